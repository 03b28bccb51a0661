#include "game/fittings/come_back.h"

#include <gtest/gtest.h>

#include "fittings_room.h"

namespace fittingstest {
namespace {

using game::ComeBack;

// The balloon row's button with a picture of its own that leaves and comes back: the
// `ComeBack` on its child "away" is called after the row, brings back the button's picture
// and `open`, which the row hides, and plays "leave" on the child's animator.
class ComingBack : public FittingsRoom {
protected:
    void SetUp() override {
        content.write(
            "animations/flight.json",
            {{"states", {{"leave", {{"length", 10}, {"tracks", {{"scale", {{0, 1}}}}}}}}}});
        place({.buttons = {"big-balon"}});
    }
    void furnish() override {
        GameObject& away = built.object("away", &button("big-balon").transform());
        Animator& animator = away.addComponent<Animator>();
        animator.controller = "flight";
        ComeBack& back = away.addComponent<ComeBack>();
        back.image = button("big-balon").getComponent<Image>();
        back.hidden.push_back(Ref(target("open")));
        back.show = animator;
        back.after = 10;
        button("big-balon").getComponent<Button>().onClick.push_back({{away.id(), -1}, "Leave"});
        target("open").setActive(true);  // the balloon's basket, shown as the place starts
    }
    ComeBack& back() { return find("Canvas/big-balon/away").getComponent<ComeBack>(); }
    bool pictured() { return button("big-balon").getComponent<Image>().enabled(); }
    bool leaving() { return find("Canvas/big-balon/away").getComponent<Animator>().isPlaying(); }
};

TEST_F(ComingBack, WhatTheRowTookComesBackTenSecondsLaterAndNotBefore) {
    press("big-balon");
    EXPECT_FALSE(pictured());
    EXPECT_FALSE(target("open").activeSelf());
    EXPECT_TRUE(leaving());
    seconds(9.9);
    EXPECT_FALSE(pictured()) << "the row's effect holds until it comes back";
    EXPECT_FALSE(target("open").activeSelf());
    seconds(0.2);
    EXPECT_TRUE(pictured());
    EXPECT_TRUE(target("open").activeSelf());
    EXPECT_TRUE(missingReferences().empty()) << ::testing::PrintToString(missingReferences());

    press("big-balon");  // back, it goes again as the row says
    EXPECT_FALSE(pictured());
    EXPECT_TRUE(leaving());
    seconds(10.1);
    EXPECT_TRUE(pictured());
}

TEST_F(ComingBack, NothingLeavesWhileTheRowLeftThePictureShown) {
    back().Leave();  // called without the row having taken the picture
    EXPECT_FALSE(leaving());
    EXPECT_FALSE(back().isInvoking("Back"));
    button("big-balon").getComponent<Image>().setEnabled(false);
    back().Leave();
    seconds(5);
    back().Leave();  // once more while away: it comes back ten seconds after the last
    seconds(9.9);
    EXPECT_FALSE(pictured());
    seconds(0.2);
    EXPECT_TRUE(pictured());
    EXPECT_FALSE(back().isInvoking("Back"));
}

}  // namespace
}  // namespace fittingstest
