// A button that cannot be clicked draws dimmed, its children with it, and looks as
// before once it works again; what lies beside it keeps its colours.

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/dimming.h"
#include "engine/ui/button.h"
#include "tests/engine/render/scene_fixture.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::Dimming;

struct LockCase {
    const char* name;
    // One way to lock a button; calling it with false must undo exactly what true did.
    std::function<void(Button&, bool locked)> set;
    // Lets GoogleTest print the case by name instead of dumping the bytes of the struct.
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class LockedButtons : public SceneTest, public ::testing::WithParamInterface<LockCase> {
protected:
    // The lamp is a child of the machine and the wall is not, so one scene shows both how far the
    // dimming reaches and where it stops.
    LockedButtons() {
        GameObject& machine = object("machine");
        drawable<Image>(machine, square(kWhite, 2));
        drawable(object("lamp", {0.5f, 0}, &machine), square(kRed, 0.4f));
        button = &machine.addComponent<Button>();
        drawable(object("wall", {3, 0}), square(kBlue));
    }
    Button* button = nullptr;
};

TEST_P(LockedButtons, DrawDimmedUntilTheyWorkAgain) {
    const LockCase& c = GetParam();
    const Color dim = Dimming::kDimmed;
    // Pins the undimmed colours first, so a later match with the dimmed ones shows a change.
    draw();
    ASSERT_TRUE(sameRgb(seen({-0.5f, 0}), kWhite));
    ASSERT_TRUE(sameRgb(seen({0.5f, 0}), kRed));

    c.set(*button, true);
    draw();
    EXPECT_TRUE(sameRgb(seen({-0.5f, 0}), kWhite * dim)) << "the button's own picture";
    EXPECT_TRUE(sameRgb(seen({0.5f, 0}), kRed * dim)) << "a picture below the button";
    EXPECT_TRUE(sameRgb(seen({3, 0}), kBlue)) << "a picture beside it";

    // The same button is unlocked in place, so a dimming that stuck to the picture or its child
    // would show here.
    c.set(*button, false);
    draw();
    EXPECT_TRUE(sameRgb(seen({-0.5f, 0}), kWhite));
    EXPECT_TRUE(sameRgb(seen({0.5f, 0}), kRed));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LockedButtons,
    ::testing::Values(
        LockCase{"switched_off", [](Button& b, bool locked) { b.setEnabled(!locked); }},
        LockCase{"not_interactable", [](Button& b, bool locked) { b.interactable = !locked; }}),
    [](const auto& test) { return std::string(test.param.name); });

// A working button on a locked one, as a lock on its item, keeps its colours; what lies
// below it dims again under a locked one of its own.
TEST_F(SceneTest, AWorkingButtonOnALockedOneKeepsItsColours) {
    GameObject& item = object("item");
    drawable<Image>(item, square(kWhite, 4));
    Button& itemButton = item.addComponent<Button>();
    GameObject& lock = object("lock", {1, 0}, &item);
    drawable<Image>(lock, square(kRed, 1));
    Button& lockButton = lock.addComponent<Button>();
    drawable(object("sign", {0, 0}, &lock), square(kBlue, 0.4f));
    // Only the outer button is locked. The lock and its sign are below it in the tree, yet they
    // follow the nearest button above them, which still works.
    itemButton.setEnabled(false);
    draw();
    EXPECT_TRUE(sameRgb(seen({-1, 0}), kWhite * Dimming::kDimmed)) << "the locked item";
    // The sign's square ends at 1 + 0.2 = 1.2 and the lock's at 1.5, so 1.3 falls on the lock
    // alone.
    EXPECT_TRUE(sameRgb(seen({1.3f, 0}), kRed)) << "the working lock";
    EXPECT_TRUE(sameRgb(seen({1, 0}), kBlue)) << "a picture on the lock";

    // Both buttons are now locked, and the expected colour is dimmed once, not twice: nested locks
    // do not multiply.
    lockButton.interactable = false;
    draw();
    EXPECT_TRUE(sameRgb(seen({1.3f, 0}), kRed * Dimming::kDimmed));
    EXPECT_TRUE(sameRgb(seen({1, 0}), kBlue * Dimming::kDimmed));
}

// A label on a switched-off button dims like its shapes.
TEST_F(SceneTest, TextOnALockedButtonDims) {
    GameObject& sign = object("sign");
    ShapeDef text;
    text.kind = engine::ShapeKind::Text;
    text.w = 4;
    text.h = 2;
    text.fill = kRed;
    text.text = "HHHH";
    text.fontSize = 1.5f;
    drawable(sign, text);
    Button& b = sign.addComponent<Button>();
    // Searches the area that differs from the sky instead of sampling fixed points, since where
    // the strokes fall depends on the font. The bounds are inclusive.
    const auto anyPixel = [&](Color c) {
        const PixelBounds box = drawnBounds(target, kSky);
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                if (sameRgb(target.readPixel(x, y), c)) return true;
        return false;
    };
    draw();
    // Makes sure the glyphs have pixels of the pure fill colour, not just blended edges, or the
    // searches below would prove little.
    ASSERT_TRUE(anyPixel(kRed));
    b.setEnabled(false);
    draw();
    EXPECT_TRUE(anyPixel(kRed * Dimming::kDimmed));
    // No stroke may keep its full colour, so dimming only some of the letters fails.
    EXPECT_FALSE(anyPixel(kRed));
}

}  // namespace
}  // namespace enginetest
