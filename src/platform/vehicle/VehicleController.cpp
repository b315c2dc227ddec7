/*
 * Drives a Rigidbody as a ray-cast car. Each fixed step turns input into pedals, updates the
 * gearbox and steering, casts a ray per wheel for spring load, and applies spring and tyre forces
 * to the body. wheels_, axlePartner_ and the per-step contacts share one index, so they must stay
 * the same length and order. The wheels keep steering, compression and spin between steps, and
 * Update poses the visible models from them.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleWheel.h"

namespace wt {

WT_REGISTER_COMPONENT(VehicleController);

namespace {
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kStandstill = 0.5f;  // m/s: below it the brake pedal selects reverse and an idle car holds still
constexpr float kSameAxle = 0.2f;    // m of difference along the car that still counts as one axle
}  // namespace

// The drivetrain's settings are registered as if they were the controller's own fields, while its
// gear, reverse and rpm are left out, as are the pedal and steering inputs.
void VehicleController::Reflect(TypeBuilder<VehicleController>& t) {
    t.Field("canControl", &VehicleController::canControl)
        .Field("engineRunning", &VehicleController::engineRunning)
        .Field("readInputAxes", &VehicleController::readInputAxes)
        .Field("maxEngineTorque", &VehicleController::drivetrain, &Drivetrain::maxEngineTorque)
        .Field("idleRpm", &VehicleController::drivetrain, &Drivetrain::idleRpm)
        .Field("peakTorqueRpm", &VehicleController::drivetrain, &Drivetrain::peakTorqueRpm)
        .Field("maxRpm", &VehicleController::drivetrain, &Drivetrain::maxRpm)
        .Field("shiftUpRpm", &VehicleController::drivetrain, &Drivetrain::shiftUpRpm)
        .Field("shiftDownRpm", &VehicleController::drivetrain, &Drivetrain::shiftDownRpm)
        .Field("gearRatios", &VehicleController::drivetrain, &Drivetrain::gearRatios)
        .Field("reverseRatio", &VehicleController::drivetrain, &Drivetrain::reverseRatio)
        .Field("finalDrive", &VehicleController::drivetrain, &Drivetrain::finalDrive)
        .Field("topSpeed", &VehicleController::topSpeed)
        .Field("reverseTopSpeed", &VehicleController::reverseTopSpeed)
        .Field("brakeTorque", &VehicleController::brakeTorque)
        .Field("handbrakeTorque", &VehicleController::handbrakeTorque)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle)
        .Field("steerSpeed", &VehicleController::steerSpeed)
        .Field("suspensionDistance", &VehicleController::suspensionDistance)
        .Field("suspensionSpring", &VehicleController::suspensionSpring)
        .Field("suspensionDamper", &VehicleController::suspensionDamper)
        .Field("antiRoll", &VehicleController::antiRoll)
        .Field("tyreGrip", &VehicleController::tyreGrip)
        .Field("sideGrip", &VehicleController::sideGrip)
        .Field("handbrakeSideGrip", &VehicleController::handbrakeSideGrip)
        .Field("rollingResistance", &VehicleController::rollingResistance)
        .Method("SetCanControl", &VehicleController::SetCanControl)
        .Method("SetEngine", &VehicleController::SetEngine)
        .Method("KillEngine", &VehicleController::KillEngine);
}

Rigidbody* VehicleController::rigidbody() const { return GetComponent<Rigidbody>(); }

// Clears the stored inputs as well, because ReadInput returns early when readInputAxes is off and
// would leave the last values in place.
void VehicleController::SetCanControl(bool control) {
    canControl = control;
    if (!control) throttleInput = brakeInput = steerInput = 0.0f, handbrakeInput = false;
}

// Zeroes rpm at once, so WheelTorque gives nothing even before the next fixed step. On starting,
// rpm stays 0 until Follow raises it to at least idle.
void VehicleController::SetEngine(bool running) {
    engineRunning = running;
    if (!running) drivetrain.rpm = 0.0f;
}

// Uses the whole velocity, so sideways sliding and falling count too; forwardSpeed takes only the
// part along the car's nose.
float VehicleController::speed() const {
    const Rigidbody* body = rigidbody();
    return body ? glm::length(body->velocity()) * kMetresPerSecondToKmh : 0.0f;
}

float VehicleController::forwardSpeed() const {
    const Rigidbody* body = rigidbody();
    return body ? glm::dot(body->velocity(), transform().forward()) * kMetresPerSecondToKmh : 0.0f;
}

// Builds the wheel list and pairs up the axles. Wheels added later are not picked up, because
// nothing else fills these lists.
void VehicleController::Start() {
    if (!rigidbody()) Log::Error("VehicleController: '" + gameObject().path() + "' has no Rigidbody; it cannot drive");
    wheels_.clear();
    for (VehicleWheel* wheel : GetComponentsInChildren<VehicleWheel>(true)) wheels_.emplace_back(wheel);
    // Partners across an axle share the anti-roll bar: same distance along the car, other side.
    axlePartner_.assign(wheels_.size(), -1);
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        for (std::size_t j = 0; j < wheels_.size(); ++j) {
            // Compared in the car's own space, so the pairing doesn't depend on how the car stands
            // in the world. A wheel on the centre line has x = 0 and gets no partner; if several
            // wheels match, the last one is kept.
            const glm::vec3 a = transform().InverseTransformPoint(wheels_[i]->transform().position());
            const glm::vec3 b = transform().InverseTransformPoint(wheels_[j]->transform().position());
            if (i != j && std::fabs(a.z - b.z) < kSameAxle && a.x * b.x < 0.0f) axlePartner_[i] = static_cast<int>(j);
        }
    if (wheels_.empty()) Log::Error("VehicleController: '" + gameObject().path() + "' has no wheels; it cannot drive");
}

// With readInputAxes off, the inputs set by code are left untouched.
void VehicleController::ReadInput() {
    if (!readInputAxes) return;
    if (!canControl) {
        throttleInput = brakeInput = steerInput = 0.0f;
        handbrakeInput = false;
        return;
    }
    const float vertical = Input::GetAxis("Vertical");
    // The stronger of the two sources wins rather than their sum. Pulling "Vertical" to -1 gives
    // throttle 0 from that axis and brake 1 from its negation below.
    throttleInput = std::clamp(std::max(vertical, Input::GetAxis("Accelerate")), 0.0f, 1.0f);
    brakeInput = std::clamp(std::max(-vertical, Input::GetAxis("Brake")), 0.0f, 1.0f);
    steerInput = std::clamp(Input::GetAxis("Horizontal") + Input::GetAxis("SteerRight") - Input::GetAxis("SteerLeft"),
                            -1.0f, 1.0f);
    handbrakeInput = Input::GetButton("Jump") || Input::GetButton("Handbrake");
}

// Turns the two pedals into drive and brake for the current direction. Control is checked again
// here, so inputs set by code have no effect while canControl is off.
VehicleController::Pedals VehicleController::PedalsFor(float forwardMetresPerSecond) {
    const float throttle = canControl ? throttleInput : 0.0f;
    const float brake = canControl ? brakeInput : 0.0f;
    // The brake pedal held at a standstill selects reverse; the throttle selects drive again.
    if (std::fabs(forwardMetresPerSecond) < kStandstill) {
        // The direction changes only below 0.5 m/s, so braking from speed first slows the car and
        // reverses it only after that. With both pedals pressed the throttle wins and selects
        // drive.
        if (brake > 0.0f && throttle <= 0.0f) drivetrain.reverse = true;
        else if (throttle > 0.0f) drivetrain.reverse = false;
    }
    Pedals pedals;
    // In reverse the pedals swap roles. Both values stay positive, since the backward sign comes
    // from the drivetrain's negative reverse ratio.
    pedals.drive = drivetrain.reverse ? brake : throttle;
    pedals.brake = drivetrain.reverse ? throttle : brake;
    const float kmh = std::fabs(forwardMetresPerSecond) * kMetresPerSecondToKmh;
    // Only the drive is cut at top speed; nothing brakes the car, so it can still go faster
    // downhill.
    if (kmh >= (drivetrain.reverse ? reverseTopSpeed : topSpeed)) pedals.drive = 0.0f;
    // A car nobody presses holds still instead of creeping.
    if (pedals.drive <= 0.0f && std::fabs(forwardMetresPerSecond) < kStandstill) pedals.brake = 1.0f;
    return pedals;
}

void VehicleController::SteerWheels(float deltaTime) {
    // The steering limit shrinks linearly with speed. With the defaults, 80 km/h is half of top
    // speed and allows 34 - 25 * 0.5 = 21.5 degrees. The floor of 1 keeps a zero topSpeed from
    // dividing by zero.
    const float share = std::clamp(speed() / std::max(1.0f, topSpeed), 0.0f, 1.0f);
    const float reach = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * share;
    const float wanted = (canControl ? steerInput : 0.0f) * reach;
    for (const Ref<VehicleWheel>& wheel : wheels_) {
        if (!wheel || !wheel->steers) continue;
        const float step = steerSpeed * deltaTime;
        // Moves towards the wanted angle by a limited step: 140 degrees a second over 0.02 s is at
        // most 2.8 degrees.
        wheel->steerAngle += std::clamp(wanted - wheel->steerAngle, -step, step);
    }
}

// Finds the ground under each wheel and the spring force it carries. An entry whose wheel is gone
// keeps its defaults, not grounded and no load, so the indices still match wheels_.
std::vector<VehicleController::Contact> VehicleController::CastWheels(float deltaTime) {
    std::vector<Contact> contacts(wheels_.size());
    const glm::vec3 down = -transform().up();
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        VehicleWheel* wheel = wheels_[i].get();
        if (!wheel) continue;
        // The wheel's transform marks the top of the suspension travel, so the ray covers the full
        // travel plus the radius. With 0.2 m of travel and a 0.35 m radius, a hit at 0.45 m means
        // 0.1 m of compression.
        const float reach = suspensionDistance + wheel->radius;
        RaycastHit hit;
        const bool grounded = Physics::RaycastIgnoring(gameObject(), wheel->transform().position(), down, hit, reach);
        const float compression = grounded ? std::clamp(reach - hit.distance, 0.0f, suspensionDistance) : 0.0f;
        // wheel->compression still holds the previous step's value here, so this must come before
        // it is overwritten below.
        const float springSpeed = deltaTime > 0.0f ? (compression - wheel->compression) / deltaTime : 0.0f;
        wheel->grounded = grounded;
        wheel->compression = compression;
        contacts[i].grounded = grounded;
        contacts[i].point = grounded ? hit.point : glm::vec3(0.0f);
        // Damping lowers the load while the spring extends; the floor of 0 keeps the suspension
        // from pulling the car down to the ground. At rest, 0.1 m of compression gives 3500 N.
        contacts[i].load = grounded ? std::max(0.0f, suspensionSpring * compression + suspensionDamper * springSpeed) : 0.0f;
    }
    return contacts;
}

// Shifts load towards the more compressed wheel of each axle, which resists body roll.
// Compressions of 0.12 and 0.05 m give 0.07 * 8000 = 560 N, added on one side and taken from the
// other. A wheel in the air has zero compression but receives no load itself.
void VehicleController::ApplyAntiRoll(std::vector<Contact>& contacts) const {
    std::vector<float> extra(contacts.size(), 0.0f);
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const int partner = axlePartner_[i];
        if (partner < 0 || !wheels_[i] || !wheels_[static_cast<std::size_t>(partner)]) continue;
        const float difference = wheels_[i]->compression - wheels_[static_cast<std::size_t>(partner)]->compression;
        extra[i] = difference * antiRoll;
    }
    for (std::size_t i = 0; i < contacts.size(); ++i)
        if (contacts[i].grounded) contacts[i].load = std::max(0.0f, contacts[i].load + extra[i]);
}

// Derived from the body's forward speed as if the tyres rolled without slipping, so wheelspin
// never raises the rpm. Without driven wheels it returns 0 and a running engine sits at idle.
float VehicleController::DrivenWheelSpeed() const {
    const Rigidbody* body = rigidbody();
    if (!body) return 0.0f;
    float sum = 0.0f;
    int count = 0;
    for (const Ref<VehicleWheel>& wheel : wheels_)
        if (wheel && wheel->driven) {
            sum += glm::dot(body->velocity(), transform().forward()) / std::max(0.05f, wheel->radius);
            ++count;
        }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

// Applies the spring load and a friction-limited tyre force for each grounded wheel. The forces
// are worked out as the velocity change wanted within one step, so deltaTime must be the physics
// step.
void VehicleController::ApplyTyreForces(Rigidbody& body, const std::vector<Contact>& contacts, const Pedals& pedals,
                                        float deltaTime) {
    // Engine torque is shared among the driven wheels that touch the ground, so a lifted one
    // passes its share to the others.
    int driven = 0, grounded = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        if (wheels_[i] && contacts[i].grounded) {
            ++grounded;
            driven += wheels_[i]->driven ? 1 : 0;
        }
    if (grounded == 0 || deltaTime <= 0.0f) return;
    const glm::vec3 up = transform().up();
    // Divides by all wheels, grounded or not, so lifting a wheel doesn't make the others correct
    // more strongly.
    const float massShare = body.mass() / static_cast<float>(wheels_.size());
    const float driveTorque = driven ? drivetrain.WheelTorque(pedals.drive) / static_cast<float>(driven) : 0.0f;
    // Grip acts at the height of the centre of mass, so cornering does not tip the car over.
    const glm::vec3 centre = body.worldCenterOfMass();
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        VehicleWheel* wheel = wheels_[i].get();
        const Contact& contact = contacts[i];
        if (!wheel || !contact.grounded) continue;
        body.AddForceAtPosition(up * contact.load, wheel->transform().position());

        const glm::quat steer = glm::angleAxis(glm::radians(wheel->steerAngle), up);
        const glm::vec3 forward = steer * transform().forward();
        const glm::vec3 right = steer * transform().right();
        // Velocity at the contact includes the body's rotation, so a spinning car has different
        // slip at the front and rear, and the side forces damp the spin.
        const glm::vec3 velocity = body.GetPointVelocity(contact.point);
        const float along = glm::dot(velocity, forward);
        const float across = glm::dot(velocity, right);
        wheel->slip = across;

        const bool locked = wheel->handbrake && handbrakeInput && canControl;
        const float grip = locked ? handbrakeSideGrip : sideGrip;
        // The force that would remove the grip share of the sideways speed in one step. At 1 m/s,
        // with 300 kg per wheel, a 0.02 s step and grip 0.8, that is 12000 N before the friction
        // limit.
        float sideways = -across * massShare / deltaTime * grip;
        float lengthways = wheel->driven ? driveTorque / std::max(0.05f, wheel->radius) : 0.0f;
        const float brakeForce = (pedals.brake * brakeTorque + (locked ? handbrakeTorque : 0.0f)) / std::max(0.05f, wheel->radius);
        // A brake stops the wheel, it never pushes the car backwards.
        const float stopping = std::min(brakeForce, std::fabs(along) * massShare / deltaTime);
        lengthways -= std::copysign(stopping, along);
        lengthways -= along * rollingResistance;

        // Both directions share one friction budget and shrink by the same factor, so heavy
        // braking leaves less for cornering. With a limit of 3300 N, 4000 sideways and 3000
        // lengthways total 5000 and become 2640 and 1980.
        const float limit = tyreGrip * contact.load;
        const float total = std::hypot(sideways, lengthways);
        if (total > limit && total > 0.0f) {
            sideways *= limit / total;
            lengthways *= limit / total;
        }
        // Moves the contact point only along the car's up axis; its place along and across the car
        // stays, so the front tyres can still turn the car.
        const glm::vec3 at = contact.point + up * glm::dot(centre - contact.point, up);
        body.AddForceAtPosition(forward * lengthways + right * sideways, at);
    }
}

// The order matters: PedalsFor may switch to reverse, which Follow needs for the ratio; Follow
// sets the rpm that WheelTorque reads; and CastWheels must supply compressions and loads before
// anti-roll and the tyre forces use them.
void VehicleController::FixedUpdate() {
    Rigidbody* body = rigidbody();
    if (!body || body->isKinematic() || wheels_.empty()) return;
    const float deltaTime = gameObject().world().time().fixedDeltaTime;
    ReadInput();
    const float along = glm::dot(body->velocity(), transform().forward());
    const Pedals pedals = PedalsFor(along);
    drivetrain.Follow(DrivenWheelSpeed(), engineRunning);
    SteerWheels(deltaTime);
    std::vector<Contact> contacts = CastWheels(deltaTime);
    ApplyAntiRoll(contacts);
    ApplyTyreForces(*body, contacts, pedals, deltaTime);
    // The spin follows the car's forward speed, not the engine. It serves only the look of the
    // wheel here, and fmod keeps the angle small over long drives.
    for (const Ref<VehicleWheel>& wheel : wheels_)
        if (wheel) wheel->spinAngle = std::fmod(wheel->spinAngle + glm::degrees(along / std::max(0.05f, wheel->radius) * deltaTime), 360.0f);
}

// Runs per frame rather than per physics step, reading the wheel state the last fixed step left
// behind.
void VehicleController::Update() { PlaceWheelModels(); }

void VehicleController::PlaceWheelModels() const {
    for (const Ref<VehicleWheel>& wheel : wheels_) {
        if (!wheel || !wheel->model) continue;
        Transform& model = wheel->model->transform();
        // A fully compressed wheel sits at its transform; an unloaded one hangs the whole
        // suspensionDistance below it.
        const glm::vec3 drop = -transform().up() * (suspensionDistance - wheel->compression);
        model.SetPosition(wheel->transform().position() + drop);
        // Steering is applied outside the spin, so the rolling axis turns with the steered wheel.
        model.SetRotation(transform().rotation() * glm::angleAxis(glm::radians(wheel->steerAngle), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(wheel->spinAngle), glm::vec3(1, 0, 0)));
    }
}

}  // namespace wt
