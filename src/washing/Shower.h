#pragma once
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/paint/PaintDecal.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/ShowerMode.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace washtown {

class Washable;

// The washer's nozzle. Every frame it turns the nozzle toward what the
// crosshair covers (the ray from the camera through the screen's middle);
// while the spray is on it keeps the water jet playing out to that point,
// splashes, mists and wets the spot, and paints the washable surface the ray
// meets first with that surface's current tool — once per frame, so the
// cleaning speed follows the frame rate.
class Shower : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Shower>& t);

    // Turns the water fan: a quarter turn of roll for Vertical, back to the
    // first frame's roll for Horizontal.
    void FlipParticlesAngle(wt::ShowerMode mode);
    void RestartScene();
    // Paints what the crosshair points at now; true when a surface took paint.
    bool Wash();
    // The nearest hit under the crosshair, if any.
    std::optional<wt::RaycastHit> CrosshairHit() const;
    // Where aiming starts: the camera's eye, or the nozzle without a camera.
    glm::vec3 AimOrigin() const;

    float horizontalShowerAngle = 0.0f;
    wt::Ref<wt::ParticleSystem> waterShowerVFX;
    wt::Ref<wt::GameObject> shootPoint;
    // Aim tuning kept for the scenes; the spray does not read it.
    glm::vec3 positionOffset{0.0f};
    float sensitivity = 1.0f;
    float lowerAngle = 35.0f;
    float upperAngle = 5.0f;
    wt::Ref<wt::PaintSphere> p3dPaintSphere;  // the tool of the surface last hit
    wt::Ref<wt::PaintDecal> p3dPaintDecal;    // paints when that tool is gone
    bool fire = false;
    wt::Ref<wt::Camera> fpsCamera;  // its up direction orients the painted shape
    wt::ShowerMode showerMode = wt::ShowerMode::Horizontal;
    // Where the water lands, all optional: droplets thrown back off the
    // surface, a soft cloud, and flat dark marks that dry off.
    wt::Ref<wt::ParticleSystem> splashVFX;
    wt::Ref<wt::ParticleSystem> mistVFX;
    wt::Ref<wt::ParticleSystem> wetMarkVFX;
    float jetReach = 12.0f;  // metres of jet when the crosshair covers nothing

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 AimDirection() const;
    void UpdateParticles() const;
    // Turns the nozzle toward the point and lets the jet run just that far.
    void AimNozzle(const glm::vec3& point) const;
    void UpdateImpact(const wt::RaycastHit* hit) const;
    bool PaintHit(const wt::RaycastHit& hit);
    bool PaintSurface(Washable& surface, const glm::vec3& point, const glm::vec3& normal);
};

}  // namespace washtown
