/*
 * Casts one ray a frame and shares its hit between the nozzle, the impact effects and, while
 * `fire` is set, the paint. To paint, the hit collider is looked up in the game's paint tools, and
 * the washable found there supplies both the tool and the paintable. Wash runs the same painting
 * path on request, with a ray of its own.
 */
#include "washing/Shower.h"

#include <cmath>

#include "gameplay/GamePlayManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(Shower);

void Shower::Reflect(wt::TypeBuilder<Shower>& t) {
    t.Field("horizontalShowerAngle", &Shower::horizontalShowerAngle)
        .Field("waterShowerVFX", &Shower::waterShowerVFX)
        .Field("shootPoint", &Shower::shootPoint)
        .Field("positionOffset", &Shower::positionOffset)
        .Field("sensitivity", &Shower::sensitivity)
        .Field("lowerAngle", &Shower::lowerAngle)
        .Field("upperAngle", &Shower::upperAngle)
        .Field("p3dPaintSphere", &Shower::p3dPaintSphere)
        .Field("p3dPaintDecal", &Shower::p3dPaintDecal)
        .Field("fire", &Shower::fire)
        .Field("fpsCamera", &Shower::fpsCamera)
        .Field("showerMode", &Shower::showerMode)
        .Field("splashVFX", &Shower::splashVFX)
        .Field("mistVFX", &Shower::mistVFX)
        .Field("wetMarkVFX", &Shower::wetMarkVFX)
        .Field("jetReach", &Shower::jetReach)
        .Method("FlipParticlesAngle", &Shower::FlipParticlesAngle)
        .Method("RestartScene", &Shower::RestartScene);
}

namespace {
constexpr float kFirstFrameParticleTime = 0.15f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kLiftOffSurface = 0.015f;  // metres: effects at the hit sit just in front of it

void PlayWhile(wt::ParticleSystem* system, bool on) {
    if (!system) return;
    if (on) system->Play();
    else system->Stop();
}

void PlaceAt(wt::ParticleSystem* system, const wt::RaycastHit& hit) {
    if (!system) return;
    wt::Transform& at = system->transform();
    at.SetPosition(hit.point + hit.normal * kLiftOffSurface);
    // A look rotation needs an up vector that is not parallel to its direction. For normals within
    // about 18 degrees of vertical (cosine 0.95), such as floors and ceilings, the x axis stands
    // in for y.
    const glm::vec3 helper = std::abs(hit.normal.y) < 0.95f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    at.SetRotation(glm::quatLookAtLH(hit.normal, helper));
}

}  // namespace

void Shower::Start() {
    if (waterShowerVFX) {
        // FlipParticlesAngle returns to this roll for Horizontal, so it is read before any turn of
        // the fan.
        horizontalShowerAngle = waterShowerVFX->transform().localEulerAngles().z;
        waterShowerVFX->SetTime(kFirstFrameParticleTime);
    }
    showerMode = wt::ShowerMode::Horizontal;
}

void Shower::Update() {
    UpdateParticles();
    const std::optional<wt::RaycastHit> hit = CrosshairHit();
    // On a miss the jet still needs an end: a point `jetReach` metres along the aim ray.
    AimNozzle(hit ? hit->point : AimOrigin() + AimDirection() * jetReach);
    UpdateImpact(hit ? &*hit : nullptr);
    if (fire && hit) PaintHit(*hit);
}

glm::vec3 Shower::AimOrigin() const {
    if (fpsCamera) return fpsCamera->transform().position();
    return shootPoint ? shootPoint->transform().position() : transform().position();
}

// Falls back in the same order as AimOrigin, so the ray's start and direction come from the same
// transform.
glm::vec3 Shower::AimDirection() const {
    if (fpsCamera) return fpsCamera->transform().forward();
    return shootPoint ? shootPoint->transform().forward() : transform().forward();
}

std::optional<wt::RaycastHit> Shower::CrosshairHit() const {
    wt::RaycastHit hit;
    // `jetReach` is not passed here: it sets the jet's length on a miss and does not limit how far
    // away a surface can be painted.
    if (!wt::Physics::Raycast(AimOrigin(), AimDirection(), hit)) return std::nullopt;
    return hit;
}

void Shower::AimNozzle(const glm::vec3& point) const {
    if (!shootPoint) return;
    wt::Transform& nozzle = shootPoint->transform();
    const glm::vec3 toPoint = point - nozzle.position();
    const float distance = glm::length(toPoint);
    // Too close to give a usable direction, and dividing by a zero length would spoil the
    // rotation; the last aim stays.
    if (distance < 1e-3f) return;
    const glm::vec3 up = fpsCamera ? fpsCamera->transform().up() : glm::vec3(0.0f, 1.0f, 0.0f);
    // Without a camera the nozzle's own forward is the aim, so it is left as it stands.
    if (fpsCamera) nozzle.SetRotation(glm::quatLookAtLH(toPoint / distance, up));
    // Lifetime is distance over speed, so particles die at the point: 6 metres at speed 12 gives
    // 0.5 seconds. A speed of zero would divide by zero, so the lifetime is then left alone.
    if (waterShowerVFX && waterShowerVFX->startSpeed > 0.0f) waterShowerVFX->startLifetime = distance / waterShowerVFX->startSpeed;
}

void Shower::UpdateImpact(const wt::RaycastHit* hit) const {
    const bool splashing = fire && hit;
    for (wt::ParticleSystem* system : {splashVFX.get(), mistVFX.get(), wetMarkVFX.get()}) {
        // Moved before playing, so that a system just switched on starts at the new spot. When the
        // splashing ends, the systems stop where they last were.
        if (splashing) PlaceAt(system, *hit);
        PlayWhile(system, splashing);
    }
}

// Held at 90% of a cycle while spraying; after that the jet runs out its
// last second before it stops.
void Shower::UpdateParticles() const {
    if (!waterShowerVFX) return;
    const float duration = waterShowerVFX->duration;
    if (fire) {
        waterShowerVFX->Play();
        // Set again on each spraying frame, which keeps the system from running to its end: a
        // duration of 5 is held at 4.5.
        waterShowerVFX->SetTime(duration + duration * -0.1f);
    } else if (waterShowerVFX->time() >= duration - 1.0f) {
        waterShowerVFX->Stop();
    }
}

// Does not look at `fire`, so a call while the spray is on paints in addition to that frame's
// Update.
bool Shower::Wash() {
    const std::optional<wt::RaycastHit> hit = CrosshairHit();
    return hit && PaintHit(*hit);
}

bool Shower::PaintHit(const wt::RaycastHit& hit) {
    // A collider without a washable takes no paint, though the splash effects still play on it.
    Washable* surface = GamePlayManager::paintTools.Find(hit.collider);
    return surface && PaintSurface(*surface, hit.point, hit.normal);
}

bool Shower::PaintSurface(Washable& surface, const glm::vec3& point, const glm::vec3& normal) {
    // Asked for on each hit, because a surface changes tools when its half-mud stage ends.
    p3dPaintSphere = surface.PaintTool();
    wt::PaintSphere* tool = p3dPaintSphere.get();
    // A tool that exists but is not armed refuses the paint outright; the decal steps in only when
    // there is no tool at all.
    if (tool && !tool->initialized) return false;
    wt::Paintable* paintable = surface.Paintable();
    if (!paintable) return false;
    const glm::vec3 up = fpsCamera ? fpsCamera->transform().up() : glm::vec3(0.0f, 1.0f, 0.0f);
    // The shape looks into the surface, against the normal, and the camera's up sets its roll
    // around that axis.
    const glm::quat rotation = glm::quatLookAtLH(-normal, up);
    if (tool) return tool->PaintOn(*paintable, point, rotation);
    return p3dPaintDecal && p3dPaintDecal->PaintOn(*paintable, point, rotation);
}

void Shower::FlipParticlesAngle(wt::ShowerMode mode) {
    showerMode = mode;
    if (!waterShowerVFX) return;
    wt::Transform& particles = waterShowerVFX->transform();
    glm::vec3 euler = particles.localEulerAngles();
    // Vertical adds to the roll the fan has now, while Horizontal restores the stored one: from 30
    // degrees to 120 and back to 30.
    euler.z = mode == wt::ShowerMode::Vertical ? euler.z + kQuarterTurn : horizontalShowerAngle;
    particles.SetLocalEulerAngles(euler);
}

void Shower::RestartScene() {
    wt::World& world = gameObject().world();
    wt::SceneManager::Of(world).LoadSceneAsync(world.activeScene().buildIndex);
}

}  // namespace washtown
