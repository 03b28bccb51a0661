#pragma once
// The values that travel with ads: where a banner stands and how big it is, the
// request a load carries, what a failure says, what a reward is worth.

#include <string>

namespace engine {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Logical screen pixels. A width of kFullWidth spans the screen; a height of 0 lets the
// service choose one that suits the screen.
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = kFullWidth;
    int height = 0;

    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize largeBanner() { return {320, 100}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    static constexpr AdSize leaderboard() { return {728, 90}; }
    // The full-width banner whose height the service chooses for the screen.
    static constexpr AdSize fullWidth() { return {kFullWidth, 0}; }

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class ScreenOrientation { Portrait, Landscape };

// What a load asks the network for. A script only ever makes the service's plain
// request; the service itself adds what the family programme requires.
struct AdRequest {
    bool childDirected = false;    // treat as directed at children
    std::string maxContentRating;  // "" no limit, "G" general audiences

    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

struct AdError {
    std::string message;
    const std::string& getMessage() const { return message; }
};

struct Reward {
    std::string type;
    double amount = 0;
};

// What an impression earned; the local network reports a nominal amount.
struct AdValue {
    long long micros = 0;
    std::string currency;
};

struct InitStatus {
    bool ready = true;
};

}  // namespace engine
