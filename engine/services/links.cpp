#include "engine/services/links.h"

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace engine {
namespace {

const std::string* storeLink(const Settings& settings, StorePage page) {
    switch (page) {
        case StorePage::AppPage:
            return &settings.appStoreLink;
        case StorePage::DeveloperPage:
            return &settings.developerStoreLink;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the null makes
    // openStoreLink refuse it.
    return nullptr;
}

}  // namespace

bool RecordingLinkOpener::open(std::string_view url) {
    opened_.emplace_back(url);
    logInfo("open link: " + std::string(url));
    return true;
}

bool openStoreLink(LinkOpener& opener, const Settings& settings, StorePage page) {
    const std::string* link = storeLink(settings, page);
    if (!link) {
        logWarning("store link: unknown store page " + std::to_string(static_cast<int>(page)));
        return false;
    }
    // The match is case-sensitive, and an empty link is refused too.
    if (!link->starts_with("https://")) {
        logWarning("store link: refusing '" + *link + "': not an https:// link");
        return false;
    }
    if (opener.open(*link)) return true;
    logWarning("store link: could not open '" + *link + "'");
    return false;
}

}  // namespace engine
