/*
 * Tests how transforms combine along the parent chain, and what reparenting and hiding do to
 * poses, sibling order and scripts. The fixture loads one small scene in its constructor: a canvas
 * scaled to 0.01, a rotated holder with two children under it, and a separate root. Each test
 * starts from that tree and reaches into it by path.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace enginetest {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public RuntimeTest {
protected:
    TransformTest() {
        scenes.scenes["T"] = [](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
            GameObject& canvas = r.newObject("Canvas", s, nullptr);
            canvas.transform().setLocalScale({0.01f, 0.01f, 0.01f});
            GameObject& holder = r.newObject("holder", s, &canvas.transform());
            holder.transform().setLocalPosition({100, 50, 0});
            holder.transform().setLocalRotation(90);
            GameObject& a = r.newObject("a", s, &holder.transform());
            GameObject& b = r.newObject("b", s, &holder.transform());
            GameObject& free = r.newObject("free", s, nullptr);
            free.transform().setLocalPosition({3, 4, 0});
            made = {&canvas, &holder, &a, &b, &free};
        };
        rt.loadNow("T");
    }
    // Inactive objects are found too, which the hidden canvas needs. The result is not checked, so
    // the path must exist.
    Transform& t(std::string_view path) { return rt.findObject(path, true)->transform(); }
};

TEST_F(TransformTest, WorldValuesComposeScaleRotationAndPosition) {
    Transform& a = t("Canvas/holder/a");
    a.setLocalPosition({10, 0, 0});
    // By hand: (10, 0) turned by 90 degrees is (0, 10), plus the holder's (100, 50) is (100, 60),
    // times 0.01 is (1, 0.6).
    expectNear(a.position(), {1.0f, 0.6f, 0});  // rotated 90 degrees, then scaled by 0.01
    EXPECT_FLOAT_EQ(a.rotation(), 90);
    expectNear(a.lossyScale(), {0.01f, 0.01f, 0.01f});
    t("Canvas").setLocalPosition({1, 0, 0});  // a parent's move reaches the cached child
    expectNear(a.position(), {2.0f, 0.6f, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Transform& free = t("free");
    Transform& holder = t("Canvas/holder");
    // To keep its world scale of 1 under the canvas, the local scale has to become 100, and the
    // local rotation -90.
    free.setParent(&holder, true);
    expectNear(free.position(), {3, 4, 0});
    EXPECT_FLOAT_EQ(free.rotation(), 0);
    expectNear(free.lossyScale(), {1, 1, 1});
    EXPECT_EQ(holder.childCount(), 3);
    free.setParent(nullptr, false);
    expectNear(free.position(), free.localPosition());
    EXPECT_EQ(rt.activeScene()->roots().back(), &free.gameObject());
}

TEST_F(TransformTest, LastSiblingMovesToTheEndAndCyclesAreRefused) {
    Transform& holder = t("Canvas/holder");
    Transform& a = t("Canvas/holder/a");
    a.setAsLastSibling();
    EXPECT_EQ(holder.child(1).gameObject().name(), "a");
    EXPECT_EQ(a.siblingIndex(), 1);
    // The canvas would become a child of its own grandchild; the call leaves it a root and does
    // not throw.
    t("Canvas").setParent(&a);
    EXPECT_EQ(t("Canvas").parent(), nullptr);
    EXPECT_THROW(holder.child(5), MissingReference);
}

TEST_F(TransformTest, ParentActivityReachesChildrenAndTheirScripts) {
    GameObject& a = *rt.findObject("Canvas/holder/a", true);
    auto made = std::make_shared<Recorder>();
    // Set before the component is added, because awake and enable run inside addComponent and
    // write the label.
    made->label = "a";
    auto& r = static_cast<Recorder&>(a.addComponent(made));
    EXPECT_TRUE(r.isActiveAndEnabled());
    t("Canvas").gameObject().setActive(false);
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(r.isActiveAndEnabled());
    a.transform().setParent(&t("free"));  // out from under the hidden parent
    EXPECT_TRUE(r.isActiveAndEnabled());
    // No frame runs in this test, so there is no start line; awake comes once, however often the
    // object is hidden.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"a:awake", "a:enable", "a:disable", "a:enable"}));
}

}  // namespace
}  // namespace enginetest
