// Transform hierarchy and world/local conversions (scale is applied per axis before rotation).
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Maintains the parent and child links and works out world values by walking up the parents at
// each call, with nothing cached. SetParent moves a transform between a parent's children and the
// scene's roots by way of DetachFromParent. World setters convert into the parent's space and
// store local values, so descendants follow without any update.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        Scene::Current().RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: a transform cannot move under its own descendant.
    if (newParent && newParent->IsChildOf(this)) return;
    // Read before detaching, since these values come from the old parent chain.
    vec3 wp = position();
    quat wr = rotation();
    vec3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(this);
    else
        Scene::Current().roots_.push_back(gameObject());
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. A parent axis of 0 cannot
        // be divided by, so the world value is kept there.
        vec3 ps = newParent ? newParent->lossyScale() : vec3(1);
        for (int i = 0; i < 3; ++i)
            localScale[i] = ps[i] != 0 ? ws[i] / ps[i] : ws[i];
    }
    // Comes last because it can run hooks, which then see the finished links and placement.
    Scene::Current().RefreshActive(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// A root's index is its place in the scene's roots, or 0 when it is not listed there.
int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>();
    if (!parent_) {
        const auto& roots = Scene::Current().roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

// The index applies after this transform is taken out: moving A to 1 in A, B, C gives B, A, C.
// Roots are not reordered.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // SetAsLastSibling relies on this clamp, as it passes the size from before the removal.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows the first match at each level and never backtracks: with two children named Body,
// "Body/Fork" searches only the first. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(vec3 p) {
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(quat q) {
    // Normalized so that rounding over many turns does not pull the quaternion away from unit
    // length.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

// A per-axis product that leaves rotation out, so it is approximate when a rotated child sits
// under an unevenly scaled parent.
vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

// With scale 2, no rotation and position (5,0,0), local (1,0,0) becomes (7,0,0), which the parent
// then maps in the same way.
vec3 Transform::TransformPoint(vec3 local) const {
    vec3 p = localPosition + localRotation * (localScale * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: the ancestors first, then this transform's offset, rotation
// and scale.
vec3 Transform::InverseTransformPoint(vec3 world) const {
    vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation) * (p - localPosition);
    for (int i = 0; i < 3; ++i)
        p[i] = localScale[i] != 0 ? p[i] / localScale[i] : 0;
    return p;
}

vec3 Transform::TransformVector(vec3 local) const {
    vec3 v = localRotation * (localScale * local);
    return parent_ ? parent_->TransformVector(v) : v;
}

// A Self move turns with the object but ignores its scale, so a length of 1 stays 1 in the world.
void Transform::Translate(vec3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(vec3 euler, Space space) {
    quat q = Euler(euler);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(vec3 axis, float degrees, Space space) {
    quat q = AngleAxis(degrees, axis);
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(vec3 worldPoint, vec3 worldUp) {
    vec3 d = worldPoint - position();
    // A point at the transform's own position gives no direction, so the rotation is kept.
    if (glm::length(d) > 1e-9f) SetRotation(LookRotation(d, worldUp));
}

// Applies scale, rotation and offset in the same order as TransformPoint, so both map a point
// alike.
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                  glm::scale(glm::mat4(1), localScale);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

} // namespace engine
