// Position, rotation and scale relative to a parent; world values are derived on demand.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// Declares a tree node that stores its position, rotation and scale relative to its parent. World
// getters combine these up the parent chain at each call, so a write to a local field shows at
// once in the node and its descendants, and world setters convert back to local values. The links
// are plain pointers that own nothing, and Scene and GameObject can reach them as friends.
enum class Space { World, Self };

class Transform final : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    vec3 localPosition{0, 0, 0};
    // The w part comes first, so this is the identity rotation.
    quat localRotation{1, 0, 0, 0};
    vec3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays (the usual choice).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Gives this transform itself when it has no parent.
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // This is the live list: reparenting or reordering children while looping over it invalidates
    // the iterators, so loop over a copy then.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const; // true for itself too
    // A descendant by a path of names ("Body/Fork"); the first match in child order.
    Transform* Find(std::string_view path) const;

    vec3 position() const;
    void SetPosition(vec3 p);
    quat rotation() const;
    void SetRotation(quat q);
    vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(vec3 e) { SetRotation(Euler(e)); }
    vec3 localEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(vec3 e) { localRotation = Euler(e); }
    vec3 lossyScale() const;

    // Only rotation is applied, so scale does not change the length of these axes.
    vec3 forward() const { return rotation() * math::Forward; }
    vec3 right() const { return rotation() * math::Right; }
    vec3 up() const { return rotation() * math::Up; }

    vec3 TransformPoint(vec3 local) const;
    vec3 InverseTransformPoint(vec3 world) const;
    // Ignores scale and position; TransformVector is the one that applies scale.
    vec3 TransformDirection(vec3 local) const { return rotation() * local; }
    vec3 InverseTransformDirection(vec3 world) const { return glm::inverse(rotation()) * world; }
    vec3 TransformVector(vec3 local) const;

    void Translate(vec3 delta, Space space = Space::Self);
    void Rotate(vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(vec3 axis, float degrees, Space space = Space::Self);
    void LookAt(vec3 worldPoint, vec3 worldUp = math::Up);

    glm::mat4 localToWorldMatrix() const;

private:
    friend class Scene;
    friend class GameObject;
    // Leaves the transform in neither a child list nor the roots, so a caller that keeps it must
    // link it again.
    void DetachFromParent();
    Transform* parent_ = nullptr;
    // Their order is the sibling order that GetChild, GetSiblingIndex and Find go by.
    std::vector<Transform*> children_;
};

} // namespace engine
