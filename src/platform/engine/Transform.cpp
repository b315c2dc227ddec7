/*
 * Derives world-space values on demand by walking up the parent chain. Nothing is cached, so a
 * write to the public local fields shows at the next read, and each read costs time in proportion
 * to depth. World-space setters convert into the parent's space and store only local values. A
 * change of parent goes through World::Reparent, which also updates scene and lifecycle, while
 * sibling order is edited here.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wt {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.world().Reparent(*this, parent, worldPositionStays);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// A root reports 0, whatever its place among the roots of its scene.
int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removal comes first, so the index counts places among the remaining siblings: in A, B, C,
    // moving A to 1 gives B, A, C.
    std::erase(siblings, this);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

void Transform::SetAsLastSibling() {
    // The count is one too high once this child is taken out, and the clamp in SetSiblingIndex
    // turns it into the end.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.destroyed() || child->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // If the rest of the path is not under this child, the search goes on to later siblings of
        // the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Also true for the transform itself, since the walk starts there.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

glm::mat4 Transform::localMatrix() const {
    return glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
           glm::scale(glm::mat4(1.0f), localScale);
}

// The chain is walked in a loop: deep hierarchies must not run out of stack.
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 matrix = localMatrix();
    for (const Transform* t = parent_; t; t = t->parent_) matrix = t->localMatrix() * matrix;
    return matrix;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    glm::quat world = localRotation;
    for (const Transform* t = parent_; t; t = t->parent_) world = t->localRotation * world;
    return world;
}

void Transform::SetRotation(const glm::quat& world) {
    // Taking the parent's rotation off the left leaves the local part, as rotation() multiplies
    // parents on the left.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

// Multiplies axis by axis and leaves rotation out, so it is not exact below a rotated parent with
// uneven scale.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 scale = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) scale *= t->localScale;
    return scale;
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuaternionFromEuler(degrees); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses rotation only, so the length of the vector is kept whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - position();
    // A target within a millionth of a unit gives no usable direction, and normalizing it could
    // divide by zero; the rotation stays as it was.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // quatLookAtLH looks down +Z, which is our forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m = Ry * Rx * Rz; m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // The arcsine yields only -90 to 90 degrees, so angles may come back as another triple for the
    // same rotation: (100, 0, 0) reads as (80, 180, 180).
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, Y and Z turn about the same axis and cannot be told apart, so
        // Y takes the whole turn: (90, 30, 10) reads as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    return degrees;
}

}  // namespace wt
