/*
 * Keeps the tree of transforms and derives world poses from local ones when they are needed. The
 * local values are what is stored; the world values are a cache that dirty_ marks as stale.
 * Changes mark a transform and its subtree, and computeWorld() brings the parent up to date before
 * using its pose. A placed transform is listed among its parent's children or, without a parent,
 * among its scene's roots, and structural changes keep those lists in step with parent_.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// Divides axis by axis, with 0 for a zero divisor, so a parent flattened on one axis puts no
// infinity or NaN into local values: (6, 4, 1) by (2, 0, 1) gives (3, 0, 1).
Vec3 divided(Vec3 a, Vec3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingReference("'" + owner_.name() + "' has no child " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const Scene* scene = owner_.scene();
    if (!scene) return 0;
    auto it = std::find(scene->roots().begin(), scene->roots().end(), &owner_);
    return static_cast<int>(it - scene->roots().begin());
}

// A transform counts as a child of itself here; setParent() relies on that to refuse a transform
// as its own parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Leaves the object's scene pointer as it is, which lets setParent(nullptr) list the object among
// that scene's roots afterwards. Until a caller lists it again, the transform is in neither list.
void Transform::detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* scene = owner_.scene()) {
        scene->removeRoot(&owner_);
    }
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // The world pose is read before the parent changes; a dirty transform would otherwise derive
    // it from the new parent.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        owner_.setScene(parent->owner_.scene());
    } else if (Scene* scene = owner_.scene()) {
        scene->addRoot(&owner_);
    }
    // Local values are worked back from the saved pose: a world rotation of 90 under a parent at
    // 30 becomes 60, and a scale of 6 under 2 becomes 3. Without keepWorld the local values stay
    // and the object takes its place relative to the new parent.
    if (keepWorld) {
        localPosition_ = parent ? parent->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? worldRot - parent->rotation() : worldRot;
        localScale_ = parent ? divided(worldScale, parent->lossyScale()) : worldScale;
    }
    markDirty();
    owner_.hierarchyChanged();
    owner_.runtime().structureChanged();
}

void Transform::setAsLastSibling() {
    owner_.runtime().structureChanged();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->children_.push_back(this);
    } else if (Scene* scene = owner_.scene()) {
        scene->removeRoot(&owner_);
        scene->addRoot(&owner_);
    }
}

// Each part of the path is matched against direct children only, and the first child of that name
// is taken with no return to a later namesake. An empty path gives this transform, and "Mask/"
// gives the same result as "Mask".
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::markDirty() {
    // A dirty transform's whole subtree is dirty, so the walk can stop early. "Moved" is
    // only cleared on a clean transform, so it is set wherever "dirty" is.
    moved_ = true;
    if (dirty_) return;
    dirty_ = true;
    owner_.runtime().visibleChanges().note();
    if (!children_.empty()) markChildrenDirty();
}

void Transform::markChildrenDirty() {
    for (Transform* c : children_) c->markDirty();
}

void Transform::computeWorld() const {
    if (parent_) {
        // The parent's rotation and scale are read straight from its cache below, so it must be
        // current first.
        parent_->updateWorld();
        worldPosition_ = parent_->transformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        worldScale_ = scaled(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

// Only the local position is stored: under an unturned parent at (10, 0, 0) with scale 2, world
// (14, 0, 0) becomes local (2, 0, 0).
void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(float worldDegrees) {
    setLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

void Transform::setPose(Vec3 world, float worldDegrees) {
    if (parent_) {
        localPosition_ = parent_->inverseTransformPoint(world);
        localRotation_ = worldDegrees - parent_->worldRotation_;  // clean after the line above
    } else {
        localPosition_ = world;
        localRotation_ = worldDegrees;
    }
    moved_ = true;
    // When it was marked dirty, the change was noted and the subtree marked, so neither is needed
    // again.
    if (dirty_) return;  // the world pose is derived on the next read
    // A clean transform keeps its scale, and its world pose is the one given: only the
    // subtree below derives again. The physics bridge writes every moving body so.
    worldPosition_ = world;
    worldRotation_ = worldDegrees;
    owner_.runtime().visibleChanges().note();
    if (!children_.empty()) markChildrenDirty();
}

// Scales, then turns, then moves: with scale 2, rotation 180 and position (5, 0, 0), local (1, 0,
// 0) becomes (2, 0, 0), then (-2, 0, 0), then (3, 0, 0).
Vec3 Transform::transformPoint(Vec3 local) const {
    updateWorld();
    return worldPosition_ + rotateZ(scaled(local, worldScale_), worldRotation_);
}

// Undoes transformPoint() in reverse order. It reads the cached world pose without updating it, so
// the pose must be current when this is called. An axis with zero scale gives 0, as the original
// coordinate cannot be recovered.
Vec3 Transform::inverseTurnedOrScaled(Vec3 world) const {
    const Vec3 turned = rotateZ(world - worldPosition_, -worldRotation_);
    return worldScale_ == Vec3{1, 1, 1} ? turned : divided(turned, worldScale_);
}

}  // namespace engine
