#pragma once
// Interface components as data and behaviour; the backend draws them and feeds
// them input. Controls keep the text of what they are bound to, so a dump can
// tell what a tap will call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

struct Sprite;
class Object;

// One bound operation of a control: its text ("EditMode.CallList(\"D1\")") and the
// call itself. The call receives the control's own object, so copies of a
// template call their own components.
struct Call {
    std::string text;
    std::function<void(Object& self)> fn;
};
struct ValueCall {
    std::string text;
    std::function<void(Object& self, float value)> fn;
};

class Image : public ComponentOf<Image> {
public:
    std::shared_ptr<const Sprite> sprite;
    Rgba color;
    bool takesTaps = false;  // the hit-test stops here (a blocking layer sets it)
    bool preserveAspect = false;
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Label : public ComponentOf<Label> {
public:
    std::string text;     // "\n" and "<br>" both break a line
    float fontSize = 48;  // layout units
    Rgba color{0.2f, 0.18f, 0.2f, 1};
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Hundredths of the font size added to every line's height (negative: closer),
    // the unit in which the game's pages give their spacing.
    float lineGap = 0;
    bool bold = false;
    // A label that does not wrap is drawn smaller where its text would be wider
    // than it (a counter at its largest values), never larger than fontSize.
    bool shrinkToFit = false;
    // Layout units kept clear inside the label's box at either end (an icon on its pill).
    float marginLeft = 0, marginRight = 0;
    // Wrapped lines made as even as the breaks allow (a note of two or three lines).
    bool balanced = false;
    // The text as its lines, "<br>" and "\n" broken (wrapping is the renderer's).
    std::vector<std::string> lines() const;
};

class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    // Taps count only inside the ellipse its rect holds (a bubble), so round
    // controls packed closer than their squares each keep their own taps.
    bool round = false;
    std::vector<Call> onClick;
    void bind(std::string text, std::function<void(Object&)> fn) {
        onClick.push_back({std::move(text), std::move(fn)});
    }
    // A tap: runs every bound call in order, if the button can be used.
    void click();
};

class Slider : public ComponentOf<Slider> {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    std::shared_ptr<const Sprite> track, fill, handle;
    Rgba fillColor{0.98f, 0.72f, 0.62f, 1};
    std::vector<ValueCall> onValueChanged;
    void bind(std::string text, std::function<void(Object&, float)> fn) {
        onValueChanged.push_back({std::move(text), std::move(fn)});
    }

    float value() const { return value_; }
    // Clamps to the range; notifies the bound calls when notify is set and the value moved.
    void setValue(float v, bool notify = false);
    // A user's move to a place along the track, 0 at the left end, 1 at the right.
    void dragTo(float fraction);
    float fraction() const;

private:
    float value_ = 0;
};

// Clipped content that follows a vertical drag. The content object is the
// child that moves; its height is its size.y.
class ScrollView : public ComponentOf<ScrollView> {
public:
    Object* content = nullptr;
    float offset() const { return offset_; }
    void scrollBy(float dy);
    void scrollTo(float offset);
    float maxOffset() const;
    void update(float dt) override;

private:
    float offset_ = 0;
};

// Arranges the active children in a grid from the top edge, columns left to
// right, and grows the object's height to fit them (lists and collection pages).
class GridLayout : public ComponentOf<GridLayout> {
public:
    Vec2 cell{800, 160};
    Vec2 spacing{0, 16};
    int columns = 1;
    float padding = 16;
    void update(float) override { arrange(); }
    void arrange();
};

// Marks what the game's own captures of the screen leave out, with all it
// holds: the desktop's words on what was just done ("Copied"), which belong to
// the moment, not to the picture.
class LeftOutOfCaptures : public ComponentOf<LeftOutOfCaptures> {};

// A page's draw order: canvases draw in ascending order, their objects in tree order.
class Canvas : public ComponentOf<Canvas> {
public:
    int order = 0;
};

}  // namespace pt
