#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

namespace {
bool software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer),
      life_(std::make_shared<int>(0)),
      labels_(renderer, fonts, software(renderer)),
      prescale_(software(renderer)) {}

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
    clip_.reset();
    for (const DrawItem& item : drawList(root)) {
        const Object& o = *item.object;
        auto* image = o.get<Image>();
        auto* slider = o.get<Slider>();
        auto* label = o.get<Label>();
        bool drawsImage = image && image->enabled && image->sprite;
        bool drawsSlider = slider && slider->enabled;
        bool drawsLabel = label && label->enabled && !label->text.empty();
        if (!drawsImage && !drawsSlider && !drawsLabel) continue;
        setClip(item);
        if (drawsImage) drawImage(item);
        if (drawsSlider) drawSlider(item);
        if (drawsLabel) drawLabel(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    labels_.endFrame();
}

// Everything stays on the canvas (never on the bars), and inside its scroll views.
void SceneRenderer::setClip(const DrawItem& item) {
    Rect area = kCanvasRect;
    if (item.clipped) area = area.intersect(item.clip);
    PixelRect p = toPixels(area);
    SDL_Rect clip{int(std::lround(p.x)), int(std::lround(p.y)), int(std::lround(p.x + p.w)),
                  int(std::lround(p.y + p.h))};
    clip.w -= clip.x;
    clip.h -= clip.y;
    if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
    if (clip_ && SDL_RectEquals(&*clip_, &clip)) return;
    clip_ = clip;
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

void SceneRenderer::copySprite(const Sprite& sprite, const Rgba& colour, const PixelRect& to,
                               const DrawItem& item) {
    int flip = (item.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (item.mirrorY ? SDL_FLIP_VERTICAL : 0);
    auto prepare = [&](const SpriteTexture& t) {
        tint(t.texture, colour);
        SDL_SetTextureBlendMode(t.texture, t.opaque && colour.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    };
    if (prescale_) {
        int x0 = int(std::lround(to.x)), y0 = int(std::lround(to.y));
        int w = int(std::lround(to.x + to.w)) - x0, h = int(std::lround(to.y + to.h)) - y0;
        if (w <= 0 || h <= 0) return;
        // A picture blown up far past the screen is left to SDL, which scales only what shows.
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        if (int64_t(w) * h <= 4 * int64_t(outW) * outH) {
            SpriteTexture t = scaledSpriteTexture(renderer_, life_, sprite, w, h, flip);
            if (t.texture) {
                prepare(t);
                SDL_Rect dst{x0, y0, w, h};
                SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
                return;
            }
        }
    }
    SpriteTexture t = spriteTexture(renderer_, life_, sprite);
    if (!t.texture) return;
    prepare(t);
    copy(t.texture, to, item);
}

void SceneRenderer::drawImage(const DrawItem& item) {
    const Image& image = *item.object->get<Image>();
    if (image.color.a <= 0) return;
    PixelRect to = toPixels(item.rect);
    if (image.preserveAspect && image.sprite->height() > 0 && to.h > 0) {
        float aspect = float(image.sprite->width()) / float(image.sprite->height());
        float w = std::min(to.w, to.h * aspect), h = std::min(to.h, to.w / aspect);
        to = {to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
    }
    copySprite(*image.sprite, image.color, to, item);
}

// The track fills the object's rectangle; the fill runs from the start of the
// track to the handle; the handle is drawn at its picture's size.
void SceneRenderer::drawSlider(const DrawItem& item) {
    const Object& o = *item.object;
    const Slider& slider = *o.get<Slider>();
    PixelRect track = toPixels(item.rect);
    Vec2 at = box_.toPixels(PointerInput::sliderPoint(o, slider.fraction()));
    if (slider.track) copySprite(*slider.track, {}, track, item);
    if (slider.fill) {
        PixelRect part = track;
        part.w = item.mirrorX ? track.x + track.w - at.x : at.x - track.x;
        if (item.mirrorX) part.x = at.x;
        copySprite(*slider.fill, slider.fillColor, part, item);
    }
    if (slider.handle) {
        Placement p = placementOf(o);
        float w = slider.handle->width() * std::abs(p.scale.x) * box_.scale;
        float h = slider.handle->height() * std::abs(p.scale.y) * box_.scale;
        copySprite(*slider.handle, {}, {at.x - w / 2, at.y - h / 2, w, h}, item);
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
    tint(made.texture, made.coloured ? Rgba{} : label.color);
    // Whole pixels keep the glyphs sharp.
    copy(made.texture, {std::round(x), std::round(y), w, h}, item);
}

}  // namespace pt
