#pragma once
// Where a physics component's Box2D part sits in the world's tables. Components keep
// this, never Box2D handles; held in a NoCopy, a copied component starts without one.

namespace engine {

struct PhysicsSlot {
    int index = -1;
    bool valid() const { return index >= 0; }
};

}  // namespace engine
