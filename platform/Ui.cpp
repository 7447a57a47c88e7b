/*
 * Holds the behaviour of the controls: taps and drags become values and bound calls, while scroll
 * views and grids place their objects. Positions are centres with y growing upwards, relative to
 * the parent's centre. Scrolling and layout are recomputed at every update, so they follow changes
 * in size or children.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"

namespace pt {

// Starts with one line, so empty text gives one empty line; "a<br>b\n" gives "a", "b" and "".
std::vector<std::string> Label::lines() const {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            out.emplace_back();
        } else if (text.compare(i, 4, "<br>") == 0) {
            out.emplace_back();
            // Three here and one from the loop pass the four characters of the tag.
            i += 3;
        } else {
            out.back() += text[i];
        }
    }
    return out;
}

void Button::click() {
    if (!interactable || !enabled) return;
    // Copied first: a call may destroy this button's object (a list entry closing its list).
    std::vector<Call> calls = onClick;
    Object* self = object();
    for (auto& call : calls)
        if (call.fn && self) call.fn(*self);
}

void Slider::setValue(float v, bool notify) {
    if (std::isnan(v)) return;
    // The bounds may be given in reverse, but clamp needs them ordered.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding: a whole-number slider at 3 dragged to 3.4 calls nothing.
    if (v == value_) return;
    value_ = v;
    if (!notify) return;
    std::vector<ValueCall> calls = onValueChanged;
    for (auto& call : calls)
        if (call.fn && object()) call.fn(*object(), value_);
}

void Slider::dragTo(float f) {
    if (!interactable || !enabled) return;
    f = std::clamp(f, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * f, true);
}

float Slider::fraction() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

float ScrollView::maxOffset() const {
    if (!content || !object()) return 0;
    return std::max(0.0f, content->size.y - object()->size.y);
}

void ScrollView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    // At offset 0 the top edges meet: a view of 400 with content of 1000 puts its centre at -300,
    // so its top is at 200.
    if (content && object())
        content->position.y = object()->size.y / 2 - content->size.y / 2 + offset_;
}

// Dragging up (positive dy) moves the content up, showing what lies below.
void ScrollView::scrollBy(float dy) {
    scrollTo(offset_ + dy);
}

// Clamps again, since the content may have shrunk.
void ScrollView::update(float) {
    scrollTo(offset_);
}

void GridLayout::arrange() {
    Object* self = object();
    if (!self) return;
    std::vector<Object*> shown;
    for (auto& c : self->children())
        if (c->activeSelf()) shown.push_back(c.get());
    int cols = std::max(1, columns);
    // Rounds up: 5 children in 2 columns take 3 rows.
    int rows = int((shown.size() + cols - 1) / cols);
    float height = 2 * padding + rows * cell.y + std::max(0, rows - 1) * spacing.y;
    self->size.y = height;
    float left = -(cols - 1) * (cell.x + spacing.x) / 2;
    float top = height / 2 - padding - cell.y / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        int r = int(i) / cols, c = int(i) % cols;
        shown[i]->position = {left + c * (cell.x + spacing.x), top - r * (cell.y + spacing.y)};
        shown[i]->size = cell;
    }
}

}  // namespace pt
