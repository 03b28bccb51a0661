#pragma once
// Opening web pages. Scenes never pass a URL: they name one of the two store
// pages from the settings, so a child cannot be sent anywhere else.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Settings;

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the URL to the system browser; false if it could not.
    virtual bool open(std::string_view url) = 0;
};

// For headless runs and tests: opens nothing, remembers and logs what it was asked.
class RecordingLinkOpener : public LinkOpener {
public:
    bool open(std::string_view url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

enum class StorePage { AppPage, DeveloperPage };

// Opens the settings' link for `page`. Refuses (with a warning) anything that is
// not an https:// link, in case code changed the settings after they were checked.
bool openStoreLink(LinkOpener& opener, const Settings& settings, StorePage page);

}  // namespace engine
