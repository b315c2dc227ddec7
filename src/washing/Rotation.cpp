/*
 * Turns sideways pointer movement into torque about the y axis, one fixed step at a time. Awake
 * stores the body's own drag, and FixedUpdate clears it on steps where the held pointer moved and
 * puts it back on the others.
 */
#include "washing/Rotation.h"

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace washtown {

WT_REGISTER_COMPONENT(Rotation);

void Rotation::Reflect(wt::TypeBuilder<Rotation>& t) {
    t.Field("rb", &Rotation::rb)
        .Field("angularDrag", &Rotation::angularDrag)
        .Field("prevMousePos", &Rotation::prevMousePos)
        .Field("direction", &Rotation::direction)
        .Field("force", &Rotation::force);
}

void Rotation::Awake() {
    rb = GetComponent<wt::Rigidbody>();
    if (!rb) {
        wt::Log::Error("Rotation on '" + gameObject().path() + "' has no Rigidbody to spin");
        return;
    }
    angularDrag = rb->angularDrag();
}

void Rotation::RestoreDrag() const {
    if (rb) rb->SetAngularDrag(angularDrag);
}

void Rotation::FixedUpdate() {
    const glm::vec3 pointer(wt::Input::mousePosition(), 0.0f);
    if (wt::Input::GetPointer()) {
        const glm::vec3 delta = prevMousePos - pointer;
        // Previous minus current: a pointer going from x 100 to x 110 gives -10 and so direction
        // -1. Only the sign is kept, so a faster drag pushes no harder.
        direction = delta.x < 0.0f ? -1 : delta.x > 0.0f ? 1 : 0;
        if (glm::length(delta) > 0.0f && rb) {
            rb->AddTorque(glm::vec3(0.0f, 1.0f, 0.0f) * force * static_cast<float>(direction) * wt::Time::fixedDeltaTime());
            rb->SetAngularDrag(0.0f);
        } else {
            RestoreDrag();
        }
    } else {
        RestoreDrag();
    }
    // Stored while released too, so a new press is not measured from where the last drag ended.
    prevMousePos = pointer;
}

}  // namespace washtown
