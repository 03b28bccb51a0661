/*
 * Checks how a store page is turned into an opened link: the page picks one of two settings, the
 * link is vetted, and only then handed to the opener. The fixture fills in both links, records
 * what reaches the opener and captures the log, so each test can compare the return value, the
 * opened links and the logged lines.
 */
#include "engine/services/links.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/settings.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::LogCapture;

class StoreLinksTest : public ::testing::Test {
protected:
    StoreLinksTest() {
        settings.appStoreLink = "https://store.example.com/app";
        settings.developerStoreLink = "https://store.example.com/dev";
    }

    Settings settings;
    RecordingLinkOpener opener;
    LogCapture log;
};

TEST_F(StoreLinksTest, EachPageOpensExactlyItsOwnLink) {
    EXPECT_TRUE(openStoreLink(opener, settings, StorePage::AppPage));
    EXPECT_TRUE(openStoreLink(opener, settings, StorePage::DeveloperPage));
    EXPECT_THAT(opener.opened(),
                ElementsAre("https://store.example.com/app", "https://store.example.com/dev"));
    EXPECT_THAT(log.at(LogLevel::Info), ElementsAre("open link: https://store.example.com/app",
                                                    "open link: https://store.example.com/dev"));
}

TEST_F(StoreLinksTest, RefusesWhatIsNotAStorePage) {
    settings.developerStoreLink = "javascript:alert(1)";
    EXPECT_FALSE(openStoreLink(opener, settings, StorePage::DeveloperPage));
    settings.developerStoreLink = "";
    EXPECT_FALSE(openStoreLink(opener, settings, StorePage::DeveloperPage));
    // A value outside the enum, to check that an unknown page is refused too. Each of the three
    // refusals logs its own warning and none reaches the opener.
    EXPECT_FALSE(openStoreLink(opener, settings, static_cast<StorePage>(7)));

    EXPECT_THAT(opener.opened(), IsEmpty());
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 3u);
}

TEST_F(StoreLinksTest, ReportsAnOpenerThatFails) {
    // Accepts the call but reports failure, which must come back to the caller as false along with
    // one warning naming the link.
    struct NoBrowser : LinkOpener {
        bool open(std::string_view) override { return false; }
    } noBrowser;
    EXPECT_FALSE(openStoreLink(noBrowser, settings, StorePage::AppPage));
    EXPECT_THAT(log.at(LogLevel::Warning),
                ElementsAre("store link: could not open 'https://store.example.com/app'"));
}

}  // namespace
}  // namespace engine
