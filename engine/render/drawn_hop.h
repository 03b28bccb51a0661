#pragma once
// A hop in drawing only: the drawables gathered are drawn raised along a half sine for a
// moment, while their objects, colliders and touch areas stay where they are, so whatever
// else the object takes part in goes on as before.

#include <vector>

#include "engine/core/transform.h"
#include "engine/render/drawable.h"

namespace engine {

class DrawnHop {
public:
    // `height` in the hopping object's own units.
    DrawnHop(float height, double seconds) : height_(height), seconds_(seconds) {}

    // The drawables of the subtree under `root`, its own included.
    void gather(const Transform& root);
    void add(Drawable& drawable) { drawn_.push_back(&drawable); }

    void start() { age_ = 0; }
    // Moves the hop on by `dt` seconds; `scale` turns the object's units into the world's.
    void advance(double dt, float scale);

private:
    float height_;
    double seconds_;
    std::vector<Drawable*> drawn_;
    double age_ = -1;  // seconds into the hop, negative while at rest
};

}  // namespace engine
