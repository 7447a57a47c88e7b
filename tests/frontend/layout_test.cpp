/*
 * Checks where objects end up, in what order they are drawn and how the canvas maps to a window.
 * Small trees are built with the fixture, and the results of worldRect, sizeOf and drawList are
 * compared with values worked out by hand; the last test needs no scene and tries Letterbox on
 * three window sizes. A position gives an object's centre relative to its parent, and a Rect is
 * written left, bottom, right, top.
 */
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FrontendFixture.h"

using namespace pt;

TEST(Layout, WorldRectFollowsPositionSizeScaleAndMirroredParents) {
    struct Case {
        const char* what;
        Vec2 parentPos, parentScale;
        float parentTurn;
        Vec2 childPos, childSize, childScale;
        Rect expected;
    };
    // Plain: centre (100, 50) and size 40 by 20 give 80 to 120 across and 40 to 60 up. A parent
    // scaled by (2, 0.5) moves the centre to (200, 25) and makes the size 80 by 10. A half turn
    // puts the centre at -100, yet left stays the smaller side; a quarter turn squeezes the width
    // to nothing.
    const Case cases[] = {
        {"plain", {0, 0}, {1, 1}, 0, {100, 50}, {40, 20}, {1, 1}, {80, 40, 120, 60}},
        {"parent moved",
         {-200, 300},
         {1, 1},
         0,
         {100, 50},
         {40, 20},
         {1, 1},
         {-120, 340, -80, 360}},
        {"parent scaled", {0, 0}, {2, 0.5f}, 0, {100, 50}, {40, 20}, {1, 1}, {160, 20, 240, 30}},
        {"own scale", {0, 0}, {1, 1}, 0, {0, 0}, {40, 20}, {0.5f, 3}, {-10, -30, 10, 30}},
        {"mirrored parent swaps sides",
         {0, 0},
         {1, 1},
         180,
         {100, 50},
         {40, 20},
         {1, 1},
         {-120, 40, -80, 60}},
        {"edge-on parent", {0, 0}, {1, 1}, 90, {100, 50}, {40, 20}, {1, 1}, {0, 40, 0, 60}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Object* parent = fixture::place(&scene.root(), "p", c.parentPos, {10, 10});
        parent->scale = c.parentScale;
        parent->rotationY = c.parentTurn;
        Object* child = fixture::place(parent, "c", c.childPos, c.childSize);
        child->scale = c.childScale;
        Rect r = worldRect(*child);
        EXPECT_NEAR(r.left, c.expected.left, 1e-3) << c.what;
        EXPECT_NEAR(r.bottom, c.expected.bottom, 1e-3) << c.what;
        EXPECT_NEAR(r.right, c.expected.right, 1e-3) << c.what;
        EXPECT_NEAR(r.top, c.expected.top, 1e-3) << c.what;
    }
}

TEST(Layout, ZeroSizeTakesThePicturesSize) {
    Scene scene;
    Object* o = fixture::place(&scene.root(), "img", {0, 0}, {0, 0});
    EXPECT_EQ(sizeOf(*o), (Vec2{0, 0})) << "no picture, no size";
    o->add<Image>()->sprite = fixture::solid(30, 12, 255, 0, 0);
    EXPECT_EQ(sizeOf(*o), (Vec2{30, 12}));
    o->size = {5, 5};
    EXPECT_EQ(sizeOf(*o), (Vec2{5, 5})) << "a set size wins";
}

TEST(Layout, DrawListOrdersCanvasesThenTreeOrderAndSkipsInactive) {
    Scene scene;
    Object& root = scene.root();
    fixture::place(&root, "loose", {}, {});
    Object* front = fixture::place(&root, "front", {}, {});
    front->add<Canvas>()->order = 10;
    fixture::place(front, "frontChild", {}, {});
    Object* back = fixture::place(&root, "back", {}, {});
    back->add<Canvas>()->order = -5;
    Object* backChild = fixture::place(back, "backChild", {}, {});
    Object* nested = fixture::place(backChild, "nested", {}, {});
    // Leaves the canvas it sits in: with order 20 it and its child are drawn last, although back
    // itself comes first.
    nested->add<Canvas>()->order = 20;
    fixture::place(nested, "nestedChild", {}, {});
    fixture::place(back, "backLast", {}, {});
    Object* tie = fixture::place(&root, "tie", {}, {});
    // Equal to front's order, so the place in the tree decides and tie follows.
    tie->add<Canvas>()->order = 10;
    fixture::place(&root, "off", {}, {})->setActive(false);
    scene.start();

    std::vector<std::string> names;
    // An object under no canvas of its own, such as loose, falls between the orders -5 and 10.
    for (const DrawItem& item : drawList(root))
        if (item.object != &root) names.push_back(item.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"back", "backChild", "backLast", "loose", "front",
                                               "frontChild", "tie", "nested", "nestedChild"}));
}

TEST(Layout, ScrollViewsClipWhatIsInsideThem) {
    Scene scene;
    Object* list = fixture::place(&scene.root(), "list", {0, 0}, {200, 100});
    list->add<ScrollView>();
    Object* inner = fixture::place(list, "inner", {0, 0}, {100, 100});
    inner->add<ScrollView>();
    Object* entry = fixture::place(inner, "entry", {0, 0}, {50, 50});
    scene.start();
    const std::vector<DrawItem> drawn = drawList(scene.root());
    // The pointers returned point into drawn, which must outlive them and stay unchanged.
    auto itemOf = [&](const Object* o) {
        auto it = std::find_if(drawn.begin(), drawn.end(),
                               [&](const DrawItem& item) { return item.object == o; });
        return it == drawn.end() ? nullptr : &*it;
    };
    const DrawItem* listItem = itemOf(list);
    const DrawItem* entryItem = itemOf(entry);
    ASSERT_TRUE(listItem && entryItem) << "both are drawn";
    EXPECT_FALSE(listItem->clipped);
    EXPECT_TRUE(entryItem->clipped);
    // list covers -100 to 100 by -50 to 50 and inner covers -50 to 50 both ways; what they share
    // is inner's own square.
    EXPECT_EQ(entryItem->clip, (Rect{-50, -50, 50, 50})) << "the two clips intersect";
}

TEST(Layout, LetterboxFitsThePortraitCanvasAndMapsBothWays) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The smaller of w / 1080 and h / 1920 is the scale, and the space left over is split evenly.
    // For 1080 by 1080 that is 0.5625, a canvas 607.5 wide, and (1080 - 607.5) / 2 = 236.25.
    const Case cases[] = {
        {540, 960, 0.5f, 0, 0},             // the default window: exact fit
        {1080, 1080, 0.5625f, 236.25f, 0},  // square: bars left and right
        {540, 1200, 0.5f, 0, 120},          // tall: bars above and below
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY) << c.w << "x" << c.h;
        Vec2 centre = box.toPixels({0, 0});
        EXPECT_FLOAT_EQ(centre.x, c.w / 2.0f);
        EXPECT_FLOAT_EQ(centre.y, c.h / 2.0f);
        Vec2 topLeft = box.toPixels({-540, 960});
        EXPECT_FLOAT_EQ(topLeft.x, c.offsetX) << "y is up in layout units, down in pixels";
        EXPECT_FLOAT_EQ(topLeft.y, c.offsetY);
        // In the 540 by 960 window this goes through pixel (331.5, 708).
        Vec2 back = box.toLayout(box.toPixels({123, -456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, -456, 1e-3);
    }
}
