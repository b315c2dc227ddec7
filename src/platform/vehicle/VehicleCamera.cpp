/*
 * Places the lens behind the target in stages: orbit angle, wanted position, smoothing, wall
 * check, then look direction. The smoothing starts from the lens's own last position, so a lens
 * pulled in by a wall eases back out.
 */
#include "platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"

namespace wt {

WT_REGISTER_COMPONENT(VehicleCamera);

void VehicleCamera::Reflect(TypeBuilder<VehicleCamera>& t) {
    t.Base<VirtualCamera>()
        .Field("target", &VehicleCamera::target)
        .Field("distance", &VehicleCamera::distance)
        .Field("height", &VehicleCamera::height)
        .Field("lookHeight", &VehicleCamera::lookHeight)
        .Field("smoothing", &VehicleCamera::smoothing)
        .Field("lookAheadPerKmh", &VehicleCamera::lookAheadPerKmh)
        .Field("orbitSpeed", &VehicleCamera::orbitSpeed)
        .Field("orbitReturn", &VehicleCamera::orbitReturn)
        .Field("wallMargin", &VehicleCamera::wallMargin);
}

void VehicleCamera::SetTarget(GameObject* vehicle) {
    target = vehicle;
    // Makes the next Aim jump straight to the new target instead of gliding across from the old
    // one.
    placed_ = false;
    orbit_ = 0.0f;
}

void VehicleCamera::Aim(float deltaTime) {
    GameObject* car = target.get();
    if (!car) return;
    const Transform& body = car->transform();
    const float look = Input::GetAxis("Mouse X");
    // remainder keeps the angle within -180 to 180, so the decay takes the shorter way back.
    if (look != 0.0f) orbit_ = std::remainder(orbit_ + look * orbitSpeed, 360.0f);
    else orbit_ *= std::exp(-orbitReturn * deltaTime);

    // Heading only: the camera does not roll or pitch with the body.
    const glm::vec3 forward = body.forward();
    const float yaw = std::atan2(forward.x, forward.z) + glm::radians(orbit_);
    const glm::vec3 behind(-std::sin(yaw), 0.0f, -std::cos(yaw));
    const glm::vec3 wanted = body.position() + behind * distance + glm::vec3(0.0f, height, 0.0f);
    Transform& lens = transform();
    // The exponential makes the catch-up independent of frame rate: at smoothing 5, a 0.02 s step
    // covers about 9.5% of the gap.
    const float catchUp = placed_ ? 1.0f - std::exp(-smoothing * deltaTime) : 1.0f;
    glm::vec3 position = glm::mix(lens.position(), wanted, catchUp);
    placed_ = true;

    const auto* controller = car->GetComponent<VehicleController>();
    const float ahead = controller ? controller->forwardSpeed() * lookAheadPerKmh : 0.0f;
    const glm::vec3 focus = body.position() + glm::vec3(0.0f, lookHeight, 0.0f) + forward * ahead;
    const glm::vec3 pivot = body.position() + glm::vec3(0.0f, lookHeight, 0.0f);
    const glm::vec3 toLens = position - pivot;
    RaycastHit hit;
    // The ray starts above the car, not at the lens, and runs wallMargin past it to catch a wall
    // just behind. With a reach of 7 and a wall at 5, the lens ends up 4.7 from the pivot.
    if (const float reach = glm::length(toLens);
        reach > 0.0f && Physics::RaycastIgnoring(*car, pivot, toLens, hit, reach + wallMargin))
        position = pivot + toLens / reach * std::max(0.0f, hit.distance - wallMargin);
    lens.SetPosition(position);
    if (glm::length(focus - position) > 1e-3f) lens.LookAt(focus);
}

}  // namespace wt
