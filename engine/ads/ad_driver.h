#pragma once
// A hand on the ad network from outside the game: what a child does to the ad on screen.

namespace engine {

class AdDriver {
public:
    virtual ~AdDriver() = default;
    virtual bool close() = 0;   // closes the ad on screen; false when none shows
    virtual bool reward() = 0;  // lets the rewarded video run to its end
    virtual void setFill(bool fill) = 0;
};

}  // namespace engine
