#include "washing/Shower.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "washing/Washable.h"
#include "washing/WashableRegistry.h"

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
        .Method("FlipParticlesAngle", &Shower::FlipParticlesAngle)
        .Method("RestartScene", &Shower::RestartScene);
}

namespace {
constexpr float kFirstFrameParticleTime = 0.15f;
constexpr float kQuarterTurn = 90.0f;
}  // namespace

void Shower::Start() {
    if (waterShowerVFX) {
        horizontalShowerAngle = waterShowerVFX->transform().localEulerAngles().z;
        waterShowerVFX->SetTime(kFirstFrameParticleTime);
    }
    showerMode = wt::ShowerMode::Horizontal;
}

void Shower::Update() {
    UpdateParticles();
    if (fire) Wash();
}

// Held at 90% of a cycle while spraying; after that the jet runs out its
// last second before it stops.
void Shower::UpdateParticles() const {
    if (!waterShowerVFX) return;
    const float duration = waterShowerVFX->duration;
    if (fire) {
        waterShowerVFX->Play();
        waterShowerVFX->SetTime(duration + duration * -0.1f);
    } else if (waterShowerVFX->time() >= duration - 1.0f) {
        waterShowerVFX->Stop();
    }
}

bool Shower::Wash() {
    if (!shootPoint) return false;
    const wt::Transform& nozzle = shootPoint->transform();
    wt::RaycastHit hit;
    if (!wt::Physics::Raycast(nozzle.position(), nozzle.forward(), hit)) return false;
    Washable* surface = WashableRegistry::Of(gameObject().world()).Find(hit.collider);
    if (!surface) return false;
    return PaintSurface(*surface, hit.point, hit.normal);
}

bool Shower::PaintSurface(Washable& surface, const glm::vec3& point, const glm::vec3& normal) {
    p3dPaintSphere = surface.PaintTool();
    wt::PaintSphere* tool = p3dPaintSphere.get();
    if (tool && !tool->initialized) return false;
    wt::Paintable* paintable = surface.Paintable();
    if (!paintable) return false;
    const glm::vec3 up = fpsCamera ? fpsCamera->transform().up() : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::quat rotation = glm::quatLookAtLH(-normal, up);
    if (tool) return tool->PaintOn(*paintable, point, rotation);
    return p3dPaintDecal && p3dPaintDecal->PaintOn(*paintable, point, rotation);
}

void Shower::FlipParticlesAngle(wt::ShowerMode mode) {
    showerMode = mode;
    if (!waterShowerVFX) return;
    wt::Transform& particles = waterShowerVFX->transform();
    glm::vec3 euler = particles.localEulerAngles();
    euler.z = mode == wt::ShowerMode::Vertical ? euler.z + kQuarterTurn : horizontalShowerAngle;
    particles.SetLocalEulerAngles(euler);
}

void Shower::RestartScene() {
    wt::World& world = gameObject().world();
    wt::SceneManager::Of(world).LoadSceneAsync(world.activeScene().buildIndex);
}

}  // namespace washtown
