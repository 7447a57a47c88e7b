#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace pt {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void tint(SDL_Texture* texture, const Rgba& c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), life_(std::make_shared<int>(0)), labels_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() { life_.reset(); }

Letterbox SceneRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

SceneRenderer::PixelRect SceneRenderer::toPixels(const Rect& r) const {
    Vec2 topLeft = box_.toPixels({r.left, r.top});
    return {topLeft.x, topLeft.y, r.width() * box_.scale, r.height() * box_.scale};
}

void SceneRenderer::draw(Object& root) {
    box_ = letterbox();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : drawList(root)) {
        const Object& o = *item.object;
        auto* image = o.get<Image>();
        auto* slider = o.get<Slider>();
        auto* label = o.get<Label>();
        if (!(image && image->enabled && image->sprite) && !(slider && slider->enabled) &&
            !(label && label->enabled && !label->text.empty()))
            continue;
        setClip(item);
        if (image && image->enabled && image->sprite) drawImage(item);
        if (slider && slider->enabled) drawSlider(item);
        if (label && label->enabled && !label->text.empty()) drawLabel(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    labels_.endFrame();
}

// Everything stays on the canvas (never on the bars), and inside its scroll views.
void SceneRenderer::setClip(const DrawItem& item) {
    Rect area{-kLayoutWidth / 2, -kLayoutHeight / 2, kLayoutWidth / 2, kLayoutHeight / 2};
    if (item.clipped) area = area.intersect(item.clip);
    PixelRect p = toPixels(area);
    SDL_Rect clip{int(std::lround(p.x)), int(std::lround(p.y)), int(std::lround(p.x + p.w)),
                  int(std::lround(p.y + p.h))};
    clip.w -= clip.x;
    clip.h -= clip.y;
    if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::copy(SDL_Texture* texture, const PixelRect& to, const DrawItem& item) {
    SDL_FRect dst{to.x, to.y, to.w, to.h};
    if (dst.w <= 0 || dst.h <= 0) return;
    int flip = (item.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (item.mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void SceneRenderer::drawImage(const DrawItem& item) {
    const Image& image = *item.object->get<Image>();
    if (image.color.a <= 0) return;
    SDL_Texture* texture = spriteTexture(renderer_, life_, *image.sprite);
    if (!texture) return;
    PixelRect to = toPixels(item.rect);
    if (image.preserveAspect && image.sprite->height() > 0 && to.h > 0) {
        float aspect = float(image.sprite->width()) / float(image.sprite->height());
        float w = std::min(to.w, to.h * aspect), h = std::min(to.h, to.w / aspect);
        to = {to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
    }
    tint(texture, image.color);
    copy(texture, to, item);
}

// The track fills the object's rectangle; the fill runs from the start of the
// track to the handle; the handle is drawn at its picture's size.
void SceneRenderer::drawSlider(const DrawItem& item) {
    const Object& o = *item.object;
    const Slider& slider = *o.get<Slider>();
    PixelRect track = toPixels(item.rect);
    Vec2 at = box_.toPixels(PointerInput::sliderPoint(o, slider.fraction()));
    if (slider.track)
        if (SDL_Texture* t = spriteTexture(renderer_, life_, *slider.track)) {
            tint(t, {});
            copy(t, track, item);
        }
    if (slider.fill)
        if (SDL_Texture* t = spriteTexture(renderer_, life_, *slider.fill)) {
            tint(t, slider.fillColor);
            PixelRect part = track;
            part.w = item.mirrorX ? track.x + track.w - at.x : at.x - track.x;
            if (item.mirrorX) part.x = at.x;
            copy(t, part, item);
        }
    if (slider.handle)
        if (SDL_Texture* t = spriteTexture(renderer_, life_, *slider.handle)) {
            Placement p = placementOf(o);
            float w = slider.handle->width() * std::abs(p.scale.x) * box_.scale;
            float h = slider.handle->height() * std::abs(p.scale.y) * box_.scale;
            tint(t, {});
            copy(t, {at.x - w / 2, at.y - h / 2, w, h}, item);
        }
}

void SceneRenderer::drawLabel(const DrawItem& item) {
    const Label& label = *item.object->get<Label>();
    if (label.color.a <= 0) return;
    PixelRect box = toPixels(item.rect);
    Placement p = placementOf(*item.object);
    float pixelsPerUnit = box_.scale * std::abs(p.scale.y);
    LabelTexture made = labels_.get(label, pixelsPerUnit, int(std::floor(box.w)));
    if (!made.texture) return;
    float w = float(made.width), h = float(made.height);
    float x = label.align == Align::Left    ? box.x
              : label.align == Align::Right ? box.x + box.w - w
                                            : box.x + (box.w - w) / 2;
    float y = label.valign == VAlign::Top      ? box.y
              : label.valign == VAlign::Bottom ? box.y + box.h - h
                                               : box.y + (box.h - h) / 2;
    tint(made.texture, label.color);
    // Whole pixels keep the glyphs sharp.
    copy(made.texture, {std::round(x), std::round(y), w, h}, item);
}

}  // namespace pt
