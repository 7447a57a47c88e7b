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

// Past this share of the frame, one whole redraw costs less than many areas.
constexpr double kMaxRedrawShare = 0.5;
// How long a frame may be left for its pictures before the drawing waits for them.
constexpr uint64_t kMaxHoldMs = 250;
// The textures kept. The software renderer's are copies at the output's size:
// room for the pictures of four screens, the page shown and the one before.
// A GPU's are the pictures themselves, in its own memory: room for the pages'
// backgrounds and what they draw.
constexpr size_t kMinTextureBytes = size_t(8) << 20;
constexpr size_t kScreensOfTextures = 4;
constexpr size_t kGpuTextureBytes = size_t(64) << 20;

Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

uint32_t argbOf(const Rgba& c) {
    return uint32_t(channel(c.a)) << 24 | uint32_t(channel(c.r)) << 16 |
           uint32_t(channel(c.g)) << 8 | channel(c.b);
}

bool software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

int flipOf(const DrawItem& item) {
    return (item.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (item.mirrorY ? SDL_FLIP_VERTICAL : 0);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer),
      sprites_(renderer),
      labels_(renderer, fonts, software(renderer)),
      prescale_(software(renderer)) {}

SceneRenderer::~SceneRenderer() {
    last_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
}

Letterbox SceneRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

SceneRenderer::PixelRect SceneRenderer::toPixels(const Rect& r) const {
    Vec2 topLeft = box_.toPixels({r.left, r.top});
    return {topLeft.x, topLeft.y, r.width() * box_.scale, r.height() * box_.scale};
}

// The frame's texture, at the output's size; true when it was made anew.
bool SceneRenderer::ensureFrame(int w, int h) {
    if (frame_ && frameW_ == w && frameH_ == h) return false;
    if (frame_) SDL_DestroyTexture(frame_);
    // SDL's software renderer copies the frame to the window fastest in the window's own format.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format =
        prescale_ && window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    frame_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, std::max(w, 1),
                               std::max(h, 1));
    frameW_ = w;
    frameH_ = h;
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

bool SceneRenderer::draw(Object& root, bool wait) {
    box_ = letterbox();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const size_t screen = size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4;
    sprites_.setBudget(prescale_ ? std::max(kMinTextureBytes, kScreensOfTextures * screen)
                                 : kGpuTextureBytes);
    const uint64_t ticks = SDL_GetTicks64();
    sprites_.beginFrame(frames_, wait || (heldSince_ && ticks - heldSince_ >= kMaxHoldMs));
    std::vector<DrawOp> now = collect(root);
    if (sprites_.pending()) {
        // The textures made meanwhile are kept: the next try needs only the rest.
        if (!heldSince_) heldSince_ = std::max<uint64_t>(ticks, 1);
        redrawn_ = 0;
        return false;
    }
    heldSince_ = 0;
    bool fresh = ensureFrame(w, h);
    const SDL_Rect whole{0, 0, w, h};
    std::vector<SDL_Rect> areas;
    if (!frame_ || fresh || whole_ || !changedAreas(last_, now, whole, kMaxRedrawShare, areas))
        areas = {whole};
    redrawn_ = 0;
    if (!areas.empty()) {
        // Without a frame texture (a renderer without targets) the output is drawn whole.
        if (frame_) SDL_SetRenderTarget(renderer_, frame_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& area : areas) {
            // Black under everything, as a whole frame starts.
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_RenderFillRect(renderer_, &area);
            for (const DrawOp& op : now)
                if (SDL_HasIntersection(&op.bounds, &area)) paint(op, area);
            redrawn_ += long(area.w) * area.h;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (frame_) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        }
    }
    last_ = std::move(now);
    whole_ = !frame_;
    labels_.endFrame();
    sprites_.endFrame();
    ++frames_;
    return !areas.empty();
}

Picture SceneRenderer::readFrame(bool canvasOnly) {
    SDL_Rect area{0, 0, frameW_, frameH_};
    if (canvasOnly) {
        // The canvas's whole pixels: a column or row half under a bar stays out
        // (with a hair of slack for the scale's rounding).
        constexpr float kSlack = 0.01f;
        const Vec2 topLeft = box_.toPixels({kCanvasRect.left, kCanvasRect.top});
        const Vec2 bottomRight = box_.toPixels({kCanvasRect.right, kCanvasRect.bottom});
        const int left = int(std::ceil(topLeft.x - kSlack)),
                  top = int(std::ceil(topLeft.y - kSlack));
        const int right = int(std::floor(bottomRight.x + kSlack)),
                  bottom = int(std::floor(bottomRight.y + kSlack));
        const SDL_Rect canvas{left, top, right - left, bottom - top};
        if (!SDL_IntersectRect(&canvas, &area, &area)) return {};
    }
    Picture p;
    p.width = area.w;
    p.height = area.h;
    p.channels = 3;
    p.pixels.resize(size_t(p.width) * p.height * 3);
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    bool read = !p.pixels.empty() && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24,
                                                          p.pixels.data(), p.width * 3) == 0;
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    return read ? p : Picture{};
}

void SceneRenderer::paint(const DrawOp& op, const SDL_Rect& area) {
    SDL_Rect clip;
    if (SDL_IntersectRect(&op.clip, &area, &clip) == SDL_FALSE) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureColorMod(op.texture, Uint8(op.mod >> 16), Uint8(op.mod >> 8), Uint8(op.mod));
    SDL_SetTextureAlphaMod(op.texture, Uint8(op.mod >> 24));
    SDL_SetTextureBlendMode(op.texture, op.blend);
    if (op.flip)
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.to, 0, nullptr,
                          SDL_RendererFlip(op.flip));
    else
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.to);
}

std::vector<DrawOp> SceneRenderer::collect(Object& root) {
    listing_.clear();
    const std::vector<DrawItem> items = drawList(root);
    for (size_t i = firstSeen(items); i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // Scrolled out of its view: nothing of it would show, so no texture is made for it.
        if (item.clipped && item.rect.intersect(item.clip).empty()) continue;
        const Object& o = *item.object;
        auto* image = o.get<Image>();
        auto* slider = o.get<Slider>();
        auto* label = o.get<Label>();
        bool drawsImage = image && image->enabled && image->sprite;
        bool drawsSlider = slider && slider->enabled;
        bool drawsLabel = label && label->enabled && !label->text.empty();
        if (!drawsImage && !drawsSlider && !drawsLabel) continue;
        setClip(item);
        if (drawsImage) addImage(item);
        if (drawsSlider) addSlider(item);
        if (drawsLabel) addLabel(item);
    }
    return std::move(listing_);
}

// Whatever lies under an opaque picture that covers the whole canvas is never
// seen: a page behind the table, the table behind an open page.
size_t SceneRenderer::firstSeen(const std::vector<DrawItem>& items) {
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        auto* image = item.object->get<Image>();
        if (!image || !image->enabled || !image->sprite || image->color.a < 1 ||
            image->preserveAspect || item.clipped ||
            item.rect.intersect(kCanvasRect) != kCanvasRect)
            continue;
        if (sprites_.opaque(*image->sprite)) return i;
    }
    return 0;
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
    clip_ = clip;
}

void SceneRenderer::add(DrawOp op) {
    if (!op.texture) return;
    op.clip = clip_;
    if (placeBounds(op)) listing_.push_back(std::move(op));
}

void SceneRenderer::addSprite(const std::shared_ptr<const Sprite>& sprite, const Rgba& colour,
                              const PixelRect& to, const DrawItem& item) {
    int flip = flipOf(item);
    DrawOp op;
    op.source = sprite.get();
    op.keep = sprite;
    op.mod = argbOf(colour);
    auto blendFor = [&](const SpriteTexture& t) {
        return t.opaque && colour.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    };
    if (prescale_) {
        int x0 = int(std::lround(to.x)), y0 = int(std::lround(to.y));
        int w = int(std::lround(to.x + to.w)) - x0, h = int(std::lround(to.y + to.h)) - y0;
        if (w <= 0 || h <= 0) return;
        // A picture blown up far past the screen is left to SDL, which scales only what shows.
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        if (int64_t(w) * h <= 4 * int64_t(outW) * outH) {
            SpriteTexture t = sprites_.scaled(*sprite, w, h, flip);
            if (t.texture) {
                op.texture = t.texture;
                op.blend = blendFor(t);
                op.to = {float(x0), float(y0), float(w), float(h)};
                op.variant = uint32_t(flip);  // mirrored into the copy, not as it draws
                add(std::move(op));
                return;
            }
        }
    }
    SpriteTexture t = sprites_.full(*sprite);
    if (!t.texture || to.w <= 0 || to.h <= 0) return;
    op.texture = t.texture;
    op.blend = blendFor(t);
    op.to = {to.x, to.y, to.w, to.h};
    op.flip = flip;
    add(std::move(op));
}

void SceneRenderer::addImage(const DrawItem& item) {
    const Image& image = *item.object->get<Image>();
    if (image.color.a <= 0) return;
    PixelRect to = toPixels(item.rect);
    if (image.preserveAspect && image.sprite->height() > 0 && to.h > 0) {
        float aspect = float(image.sprite->width()) / float(image.sprite->height());
        float w = std::min(to.w, to.h * aspect), h = std::min(to.h, to.w / aspect);
        to = {to.x + (to.w - w) / 2, to.y + (to.h - h) / 2, w, h};
    }
    addSprite(image.sprite, image.color, to, item);
}

// The track fills the object's rectangle; the fill runs from the start of the
// track to the handle; the handle is drawn at its picture's size.
void SceneRenderer::addSlider(const DrawItem& item) {
    const Object& o = *item.object;
    const Slider& slider = *o.get<Slider>();
    PixelRect track = toPixels(item.rect);
    Vec2 at = box_.toPixels(PointerInput::sliderPoint(o, slider.fraction()));
    if (slider.track) addSprite(slider.track, {}, track, item);
    if (slider.fill) {
        PixelRect part = track;
        part.w = item.mirrorX ? track.x + track.w - at.x : at.x - track.x;
        if (item.mirrorX) part.x = at.x;
        addSprite(slider.fill, slider.fillColor, part, item);
    }
    if (slider.handle) {
        Placement p = placementOf(o);
        float w = slider.handle->width() * std::abs(p.scale.x) * box_.scale;
        float h = slider.handle->height() * std::abs(p.scale.y) * box_.scale;
        addSprite(slider.handle, {}, {at.x - w / 2, at.y - h / 2, w, h}, item);
    }
}

void SceneRenderer::addLabel(const DrawItem& item) {
    const Label& label = *item.object->get<Label>();
    if (label.color.a <= 0) return;
    PixelRect box = toPixels(item.rect);
    Placement p = placementOf(*item.object);
    float pixelsPerUnit = box_.scale * std::abs(p.scale.y);
    const float left = label.marginLeft * box_.scale * std::abs(p.scale.x);
    box.x += left;
    box.w = std::max(0.0f, box.w - left - label.marginRight * box_.scale * std::abs(p.scale.x));
    LabelTexture made = labels_.get(label, pixelsPerUnit, int(std::floor(box.w)));
    if (!made.texture) return;
    float w = float(made.width), h = float(made.height);
    float x = label.align == Align::Left    ? box.x
              : label.align == Align::Right ? box.x + box.w - w
                                            : box.x + (box.w - w) / 2;
    float y = label.valign == VAlign::Top      ? box.y
              : label.valign == VAlign::Bottom ? box.y + box.h - h
                                               : box.y + (box.h - h) / 2;
    DrawOp op;
    op.texture = made.texture;
    op.source = made.text;
    op.variant = made.argb;
    op.mod = made.coloured ? 0xFFFFFFFF : argbOf(label.color);
    // Whole pixels keep the glyphs sharp.
    op.to = {std::round(x), std::round(y), w, h};
    op.flip = flipOf(item);
    add(std::move(op));
}

}  // namespace pt
