/*
 * Checks the washer's spray from aiming to cleaned texels. The Spray fixture builds a nozzle with
 * a water particle system, and its tests either call Wash directly and count clean texels, or
 * switch firing on and run frames to see the nozzle, the jet and the sound follow. AddSurface
 * places something that can be washed, while Wall places a bare collider that merely stands in the
 * way. The last test uses a mission instead and watches the wall's completed fraction grow.
 */
#include <algorithm>

#include "gameplay/ControllerManager.h"
#include "platform/assets/MeshFactory.h"
#include "platform/physics/BoxCollider.h"
#include "support/MissionRig.h"
#include "support/TestClips.h"
#include "washing/GunScript.h"
#include "washing/Shower.h"

namespace washtown::testing {
namespace {

int CleanTexels(const wt::Paintable& paintable) {
    // A surface without a paint texture counts as having no clean texels, so callers can ask
    // before anything was painted.
    if (!paintable.paintTexture()) return 0;
    const auto& texels = paintable.paintTexture()->texels;
    int clean = 0;
    // Texels are four bytes each, and one counts when all four equal the clean colour exactly. A
    // partly cleaned texel is left out.
    for (std::size_t i = 0; i + 3 < texels.size(); i += 4)
        clean += glm::u8vec4(texels[i], texels[i + 1], texels[i + 2], texels[i + 3]) == kClean ? 1 : 0;
    return clean;
}

// A nozzle at the origin spraying along +Z, and surfaces placed in its way.
class Spray : public HeadlessWorld {
protected:
    Spray() {
        nozzle = &world.CreateObject("Nozzle");
        wt::GameObject& water = world.CreateObject("Water", &nozzle->transform());
        // A roll other than zero lets the flip test tell restoring the starting roll from
        // resetting it to zero.
        water.transform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        particles = &water.AddComponent<wt::ParticleSystem>();
        particles->duration = 5.0f;
        shower = &nozzle->AddComponent<Shower>();
        shower->shootPoint = nozzle;
        shower->waterShowerVFX = particles;
    }

    struct Surface {
        Washable* washable;
        wt::Paintable* paintable;
        wt::PaintSphere* tool;
    };

    Surface AddSurface(float x, float z) {
        PaintedSurface painted(wt::MeshFactory::Box(glm::vec3(1.0f)), 32);
        painted.object->transform().SetPosition({x, 0.0f, z});
        painted.object->AddComponent<wt::BoxCollider>();
        auto& washable = painted.object->AddComponent<washtown::Washable>();
        washable.cleaned = &MakeSphere(0.3f);
        washable.fullMudTexture = painted.look;
        // The tool and the mud texture are assigned before Init is called, so it finds both in
        // place.
        washable.Init();
        return {&washable, painted.paintable, washable.cleaned.get()};
    }

    // Has a collider but no Washable, so it blocks the ray without being a surface to paint. At z
    // = 1.5 it spans 1.4 to 1.6, well before the near face at 2.5 of a box placed at z = 3.
    void Wall(float x, float z) {
        wt::GameObject& wall = world.CreateObject("Wall");
        wall.transform().SetPosition({x, 0.0f, z});
        wall.AddComponent<wt::BoxCollider>().SetSize({3.0f, 3.0f, 0.2f});
    }

    wt::GameObject* nozzle = nullptr;
    wt::ParticleSystem* particles = nullptr;
    Shower* shower = nullptr;
};

TEST_F(Spray, PaintsOnlyTheNearestRegisteredSurfaceWhoseToolIsUsable) {
    struct Case {
        const char* what;
        bool wallInFront;
        bool nearToolUsable;
        bool nearPainted;
    };
    const Case cases[] = {
        {"the nearer of two surfaces", false, true, true},
        {"nothing behind a wall", true, true, false},
        {"not a surface whose tool is not usable, nor the one behind it", false, false, false},
    };
    float lane = 0.0f;  // each case in a lane of its own
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Surfaces and walls of earlier cases stay in the world. Ten units between lanes keep the
        // 3 wide walls and 1 wide boxes out of each other's way.
        lane += 10.0f;
        nozzle->transform().SetPosition({lane, 0.0f, 0.0f});
        const Surface near = AddSurface(lane, 3.0f);
        const Surface far = AddSurface(lane, 6.0f);
        if (c.wallInFront) Wall(lane, 1.5f);
        // An unusable tool does not make the surface transparent: it still stops the ray, so the
        // far surface stays dirty too.
        near.tool->initialized = c.nearToolUsable;
        Frames(1);
        // The return value has to agree with the texels: true exactly when the near surface was
        // painted.
        EXPECT_EQ(shower->Wash(), c.nearPainted);
        EXPECT_EQ(CleanTexels(*near.paintable) > 0, c.nearPainted);
        EXPECT_EQ(CleanTexels(*far.paintable), 0);
    }
}

// The nozzle sits beside the eye and need not point where the player looks:
// the water goes where the crosshair is, and the nozzle turns to send it there.
TEST_F(Spray, PaintsWhatTheCrosshairCoversAndTurnsTheNozzleToIt) {
    wt::GameObject& eye = world.CreateObject("Eye");
    eye.transform().SetPosition({0.0f, 0.0f, -0.5f});
    eye.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // looks along +X
    shower->fpsCamera = &eye.AddComponent<wt::Camera>();
    nozzle->transform().SetPosition({0.3f, -0.2f, 0.0f});  // and points along +Z
    // Lies on the eye's line of sight, z = -0.5. The other surface lies on the nozzle's own line,
    // x = 0.3, so whichever gets paint shows which direction was used.
    const Surface looked = AddSurface(3.0f, -0.5f);
    const Surface pointed = AddSurface(0.3f, 3.0f);
    Frames(1);
    EXPECT_TRUE(shower->Wash());
    EXPECT_GT(CleanTexels(*looked.paintable), 0);
    EXPECT_EQ(CleanTexels(*pointed.paintable), 0) << "the nozzle's own direction does not decide";

    // The turned nozzle and the jet's length are read after a frame with firing on, not after the
    // direct call to Wash.
    shower->fire = true;
    Frames(1);
    const glm::vec3 hit(2.5f, 0.0f, -0.5f);  // the near face of the looked-at box
    const glm::vec3 toHit = glm::normalize(hit - nozzle->transform().position());
    // The dot product of two unit vectors is 1 when they point the same way. The tolerance allows
    // less than one degree.
    EXPECT_NEAR(glm::dot(nozzle->transform().forward(), toHit), 1.0f, 1e-4f);
    // Lifetime times speed is how far a particle flies. From the nozzle to the hit the offset is
    // (2.2, 0.2, -0.5), about 2.26 units.
    EXPECT_NEAR(particles->startLifetime * particles->startSpeed, glm::distance(hit, nozzle->transform().position()), 1e-3f)
        << "the jet ends where the water lands";
}

TEST_F(Spray, AHitOnAnUnregisteredColliderKeepsTheLastTool) {
    const Surface surface = AddSurface(0.0f, 3.0f);
    Frames(1);
    ASSERT_TRUE(shower->Wash());
    EXPECT_EQ(shower->p3dPaintSphere.get(), surface.tool);
    // The wall now takes the hit in front of the surface. Wash reports that nothing was painted,
    // yet the tool found earlier must not be cleared.
    Wall(0.0f, 1.5f);
    EXPECT_FALSE(shower->Wash());
    EXPECT_EQ(shower->p3dPaintSphere.get(), surface.tool);
}

TEST_F(Spray, FlippingToVerticalTwiceAddsTwoQuarterTurnsAndHorizontalRestoresTheRoll) {
    Frames(1);
    EXPECT_NEAR(shower->horizontalShowerAngle, 10.0f, 1e-3f);
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // threshold accepts a difference of about half a degree.
    const auto same = [](const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; };
    const wt::Transform& water = particles->transform();
    // Each call adds 90 degrees to the current roll, even when the mode is vertical already: 10,
    // 100, 190. Horizontal goes straight back to the 10 read at the start instead of turning back
    // step by step.
    shower->FlipParticlesAngle(wt::ShowerMode::Vertical);
    EXPECT_TRUE(same(water.localRotation, wt::QuaternionFromEuler({0.0f, 0.0f, 100.0f})));
    shower->FlipParticlesAngle(wt::ShowerMode::Vertical);
    EXPECT_TRUE(same(water.localRotation, wt::QuaternionFromEuler({0.0f, 0.0f, 190.0f})));
    shower->FlipParticlesAngle(wt::ShowerMode::Horizontal);
    EXPECT_TRUE(same(water.localRotation, wt::QuaternionFromEuler({0.0f, 0.0f, 10.0f})));
    EXPECT_EQ(shower->showerMode, wt::ShowerMode::Horizontal);
}

TEST_F(Spray, TheFireToggleStopsTheSoundAtOnceWhileTheJetRunsOut) {
    auto& manager = world.CreateObject("Controller").AddComponent<ControllerManager>();
    auto& gun = nozzle->AddComponent<GunScript>();
    gun.shower = shower;
    gun.spray_sound_source = &nozzle->AddComponent<wt::AudioSource>();
    gun.spray_sound_source->clip = SilentClip("spray", 10.0f);
    gun.spray_sound_source->loop = true;
    particles->duration = 20.0f;
    manager.toggleFire = true;
    Frames(2);
    EXPECT_TRUE(shower->fire);
    EXPECT_TRUE(gun.spray_sound_source->isPlaying());
    EXPECT_TRUE(particles->isPlaying());
    // While firing, the jet sits two seconds before its end: 20 - 2 = 18. After the toggle goes
    // off it plays on to 19, so it is still running one frame later and has stopped after another
    // 1.1 s.
    EXPECT_NEAR(particles->time(), 18.0f, 0.05f);

    manager.toggleFire = false;
    Frames(1);
    EXPECT_FALSE(gun.spray_sound_source->isPlaying());
    EXPECT_TRUE(particles->isPlaying());
    Seconds(1.1f);  // the jet stops at duration - 1
    EXPECT_FALSE(particles->isPlaying());
}

// End to end: the fire toggle on, the nozzle aimed at a mission's wall; the
// wall's cleaned fraction rises through the real ray, paint and counter.
class SprayMission : public MissionRig {};

TEST_F(SprayMission, SprayingAWallRaisesItsCleanedFraction) {
    Build(1);
    Surface& wall = surfaces_[0];
    mission->Begin();
    wt::GameObject& rig = world.CreateObject("Washer");
    const glm::vec3 target = wall.object->transform().position();
    rig.transform().SetPosition(target + glm::vec3(0.0f, 0.0f, -3.0f));
    auto& shower = rig.AddComponent<Shower>();
    shower.shootPoint = &rig;
    rig.AddComponent<GunScript>().shower = &shower;
    // Nothing calls Wash here. The toggle has to reach the shower through the controller and the
    // gun script.
    controller->toggleFire = true;
    Frames(2);
    // The fraction after spraying one spot is the baseline that the sweep below must exceed.
    const float first = wall.washable->completedPercentage;
    EXPECT_GT(first, 0.0f);
    for (float x : {-0.3f, 0.0f, 0.3f}) {
        rig.transform().SetPosition(target + glm::vec3(x, 0.2f, -3.0f));
        Frames(2);
    }
    EXPECT_GT(wall.washable->completedPercentage, first);
    // A few spots cannot cover the whole wall, so a full fraction would mean the count is too
    // generous.
    EXPECT_LT(wall.washable->completedPercentage, 1.0f);
}

}  // namespace
}  // namespace washtown::testing
