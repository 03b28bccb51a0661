#pragma once
// Where an object is: a parent, ordered children, and local position, rotation about z
// (degrees) and scale. World values are derived from the parents and cached behind a
// dirty flag.

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const;  // throws MissingReference past the end
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // Moves under a new parent (nullptr: a root of its scene). keepWorld keeps the world
    // position, rotation and scale by recomputing the local values.
    void setParent(Transform* parent, bool keepWorld = true);
    void setAsLastSibling();
    bool isChildOf(const Transform& ancestor) const;
    // The descendant at a path of child names ("Mask/Stains/stain1"), active or not.
    Transform* find(std::string_view path) const;

    // Local values.
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);
    void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

    // World values. Inline: the physics bridge and scripts read them every frame.
    Vec3 position() const {
        updateWorld();
        return worldPosition_;
    }
    float rotation() const {
        updateWorld();
        return worldRotation_;
    }
    Vec3 lossyScale() const {
        updateWorld();
        return worldScale_;
    }
    void setPosition(Vec3 world);
    void setRotation(float worldDegrees);
    // setPosition and setRotation in one: the physics bridge writes both every step.
    void setPose(Vec3 world, float worldDegrees);
    // Whether the world pose or scale may have changed since clearMoved(): lets the physics
    // bridge skip colliders that stood still. One consumer only.
    bool moved() const { return moved_; }
    void clearMoved() const {
        updateWorld();  // a clean world keeps "moved" true below a later parent change
        moved_ = false;
    }

    // Local coordinates of a world point, and back.
    // Inline: the physics bridge turns every moving body's pose into its parent's space.
    Vec3 inverseTransformPoint(Vec3 world) const {
        updateWorld();
        // Most transforms are neither turned nor scaled: spares a sin, a cos and divisions.
        if (worldRotation_ == 0 && worldScale_ == Vec3{1, 1, 1}) return world - worldPosition_;
        return inverseTurnedOrScaled(world);
    }
    Vec3 transformPoint(Vec3 local) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectLifetimes;
    friend class SceneSet;
    // Every move of a clean transform is noted as a visible change of its runtime: the
    // physics bridge counts on it to pass over steps after which nothing moved.
    void markDirty();
    // Out of line, so that the paths of a transform without children stay short.
    [[gnu::noinline]] void markChildrenDirty();
    Vec3 inverseTurnedOrScaled(Vec3 world) const;
    void updateWorld() const {
        if (dirty_) computeWorld();
    }
    void computeWorld() const;
    void detach();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable bool moved_ = true;
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace engine
