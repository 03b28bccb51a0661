// When the scene renderer draws: only when the frame can differ from the last one drawn.

#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/render/scene_fixture.h"

namespace enginetest {
namespace {

// A system that says it is busy when told to, as a playing animation does.
class Busy : public System {
public:
    bool busy() const override { return on; }
    bool on = false;
};

// A square that the cases change, and the renderer drawing onto the target in each frame.
class RedrawTest : public SceneTest {
protected:
    // The frame at the end uses up the redraw that is due at the start. Each test therefore begins
    // settled, with one frame drawn and the red square on the target.
    RedrawTest() {
        rt.addSystem(busy);
        rt.addSystem(renderer);
        renderer.setTarget(target.renderer());
        square_ = &drawable(object("Square"), square(kRed));
        frames(1);
    }
    // This body runs before the members are destroyed, so the runtime lets go of both systems
    // while they still exist.
    ~RedrawTest() override {
        rt.removeSystem(renderer);
        rt.removeSystem(busy);
    }

    SpriteRenderer& sprite() { return *square_; }
    GameObject& squareObject() { return square_->gameObject(); }

    Busy busy;
    SceneRenderer renderer;

private:
    // Points at a component owned by its object, so it must not be used once a case has destroyed
    // the square.
    SpriteRenderer* square_ = nullptr;
};

TEST_F(RedrawTest, DrawsNothingNewWhileNothingChanges) {
    const std::uint64_t drawn = renderer.framesDrawn();
    EXPECT_EQ(drawn, 1u);
    EXPECT_FALSE(renderer.needsRedraw());
    // Thirty idle frames leave the count at 1, and the pixel check then shows that skipping them
    // did not clear the target.
    frames(30);
    EXPECT_EQ(renderer.framesDrawn(), drawn);
    EXPECT_TRUE(sameRgb(seen({0, 0}), kRed)) << "the last frame stays";
}

// What a case may change.
struct Stage {
    // References to the fixture's parts, handed over because the case lambdas stand outside the
    // fixture and cannot reach its protected members.
    Runtime& rt;
    GameObject& square;
    SpriteRenderer& sprite;
    Busy& busy;
    SceneRenderer& renderer;
};

struct ChangeCase {
    const char* name;
    std::function<void(Stage&)> change;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class Change : public RedrawTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Change, DrawsTheNextFrameOnce) {
    // The order matters: the change must ask for a redraw by itself, before any frame runs, and
    // the next frame must then draw exactly once.
    Stage stage{rt, squareObject(), sprite(), busy, renderer};
    GetParam().change(stage);
    EXPECT_TRUE(renderer.needsRedraw());
    const std::uint64_t drawn = renderer.framesDrawn();
    frames(1);
    EXPECT_EQ(renderer.framesDrawn(), drawn + 1);
    // A busy system or a held pointer goes on asking for frames, so both are released before the
    // check for being settled. For the other cases these two lines change nothing. Releasing them
    // must not ask for a redraw either.
    busy.on = false;
    renderer.setPointerDown(false);
    EXPECT_FALSE(renderer.needsRedraw()) << "settled again";
    frames(3);
    EXPECT_EQ(renderer.framesDrawn(), drawn + 1);
}

// Each case makes one change to a settled scene. Some need not alter a pixel, such as adding an
// empty object or moving the camera to the end of the order, yet they still have to cause a
// redraw.
INSTANTIATE_TEST_SUITE_P(
    Changes, Change,
    ::testing::Values(
        ChangeCase{"move",
                   [](Stage& s) {
                       s.square.transform().setLocalPosition({1, 0, 0});
                   }},
        ChangeCase{"turn", [](Stage& s) { s.square.transform().setLocalRotation(10); }},
        ChangeCase{"move_the_camera",
                   [](Stage& s) {
                       // The depth stays at -10, so only the sideways move can be what triggers
                       // the redraw.
                       s.rt.findObject("Camera")->transform().setLocalPosition({1, 0, -10});
                   }},
        ChangeCase{"hide", [](Stage& s) { s.square.setActive(false); }},
        ChangeCase{"disable", [](Stage& s) { s.sprite.setEnabled(false); }},
        ChangeCase{"recolour", [](Stage& s) { s.sprite.setColor(kBlue); }},
        ChangeCase{"reshape",
                   [](Stage& s) {
                       s.sprite.setShape({.kind = ShapeKind::Rect, .w = 2, .h = 2, .fill = kRed});
                   }},
        ChangeCase{"add", [](Stage& s) { s.rt.createObject("New"); }},
        ChangeCase{"destroy", [](Stage& s) { s.square.runtime().destroy(s.square); }},
        ChangeCase{"reorder",
                   [](Stage& s) { s.rt.findObject("Camera")->transform().setAsLastSibling(); }},
        ChangeCase{"busy_system", [](Stage& s) { s.busy.on = true; }},
        ChangeCase{"pointer_down", [](Stage& s) { s.renderer.setPointerDown(true); }},
        ChangeCase{"picture_lost", [](Stage& s) { s.renderer.invalidate(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RedrawTest, DrawsAMoveInTheFrameThatMadeIt) {
    // World x = 2 lies 200 pixels right of the centre, at pixel (840, 360). The old place must
    // show sky in the same frame, so the move may not lag by one.
    sprite().gameObject().transform().setLocalPosition({2, 0, 0});
    frames(1);
    EXPECT_TRUE(sameRgb(seen({2, 0}), kRed));
    EXPECT_TRUE(sameRgb(seen({0, 0}), kSky));
}

TEST_F(RedrawTest, DrawsAfterASceneLoad) {
    scenes.scenes["Next"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
    rt.requestLoad("Next");
    // The renderer cannot show the new scene in this frame, so the redraw must still be due
    // afterwards and is drawn by the next one.
    frames(1);  // the load comes at the frame's end
    EXPECT_TRUE(renderer.needsRedraw());
    const std::uint64_t drawn = renderer.framesDrawn();
    frames(1);
    EXPECT_EQ(renderer.framesDrawn(), drawn + 1);
    EXPECT_TRUE(sameRgb(seen({0, 0}), Camera::kDefaultBackground)) << "the new scene, no camera";
}

TEST_F(RedrawTest, DrawsNowhereWithoutATarget) {
    renderer.setTarget(nullptr);
    // The move makes a redraw due. Without it the count would stand still anyway and the test
    // would prove nothing about the missing target.
    squareObject().transform().setLocalPosition({1, 0, 0});
    const std::uint64_t drawn = renderer.framesDrawn();
    frames(1);
    EXPECT_EQ(renderer.framesDrawn(), drawn);
}

// Overlays come after every object, each in the order added.
class Stamp : public Overlay {
public:
    explicit Stamp(Color c) : color(c) {}
    void draw(Painter& painter, ShapeCache&) override {
        // Overlays are placed in screen pixels, not world units. This 40 pixel square sits at the
        // screen's centre, inside the 100 pixel red square, so the centre pixel tells which was
        // drawn last.
        painter.draw({.kind = ShapeKind::Rect, .w = 40, .h = 40, .fill = color},
                     {.at = {640, 360}});
    }
    Color color;
};

TEST_F(RedrawTest, DrawsOverlaysOverTheScene) {
    // The renderer is given plain pointers to these locals, which die before the fixture does, so
    // both are removed again before the test ends.
    Stamp green(kGreen), blue(kBlue);
    renderer.addOverlay(&green);
    frames(1);
    EXPECT_TRUE(sameRgb(target.readPixel(640, 360), kGreen));
    // No object changes between these frames, so adding or removing an overlay has to cause the
    // redraw by itself.
    renderer.addOverlay(&blue);
    frames(1);
    EXPECT_TRUE(sameRgb(target.readPixel(640, 360), kBlue));
    renderer.removeOverlay(&blue);
    renderer.removeOverlay(&green);
    frames(1);
    EXPECT_TRUE(sameRgb(target.readPixel(640, 360), kRed));
}

}  // namespace
}  // namespace enginetest
