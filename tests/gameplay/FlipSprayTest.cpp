/*
 * Sprays a muddy panel with a flattened sphere and measures the painted patch, to show that the
 * flip button turns the paint and the water effect together. The controller reaches the shower
 * through the inventory's current gun, while the paint tool takes its shape from the static shower
 * mode, so one press has to change both. A second press, or completing a mission, must bring both
 * back to the horizontal state.
 */
#include <gtest/gtest.h>

#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/assets/MeshFactory.h"
#include "support/HeadlessWorld.h"
#include "support/PaintScene.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"
#include "washing/Shower.h"

namespace washtown::testing {
namespace {

// Texels changed from the dirty look, as a box in texture space.
struct PaintedExtent {
    int width = 0;
    int height = 0;
};

PaintedExtent Extent(const wt::Paintable& paintable) {
    const wt::Texture& texture = *paintable.paintTexture();
    // The minimums start past the far edge and the maximums before the first texel, so the first
    // changed texel sets all four.
    int minX = texture.width, maxX = -1, minY = texture.height, maxY = -1;
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            const std::uint8_t* t = texture.Row(y) + x * 4;
            // A texel is four bytes, and a difference in any of them counts, so a faintly painted
            // rim belongs to the patch.
            if (glm::u8vec4(t[0], t[1], t[2], t[3]) == kMud) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    // Both bounds are inclusive, hence the extra one: texels 10 to 29 make a width of 20.
    return {maxX - minX + 1, maxY - minY + 1};
}

// A flat panel lying face up, sprayed straight down with a fan that is wide
// in one mode and tall in the other.
class FlipSpray : public HeadlessWorld {
protected:
    FlipSpray() {
        controller = &world.CreateObject("[Controller Manager]").AddComponent<ControllerManager>();
        wt::GameObject& water = world.CreateObject("Water");
        shower = &water.AddComponent<Shower>();
        shower->waterShowerVFX = &water.AddComponent<wt::ParticleSystem>();
        GunScript& washer = water.AddComponent<GunScript>();
        washer.shower = shower;
        GunInventory& inventory = world.CreateObject("FPS Rig").AddComponent<GunInventory>();
        inventory.currentGun = &washer;
        controller->fpsInventory = &inventory;
        tool = &MakeSphere(0.25f);
        // The two scales mirror each other at 1 to 0.3, a ratio above 3, which leaves room for the
        // tests' demand of more than 2.
        tool->scaleHorizontal = {1.0f, 0.3f, 1.0f};
        tool->scaleVertical = {0.3f, 1.0f, 1.0f};
        Frames(1);
    }
    // The mode is static and would otherwise stay vertical for whichever test runs next.
    ~FlipSpray() override { wt::PaintSettings::SetShowerMode(wt::ShowerMode::Horizontal); }

    PaintedExtent SprayOnce() {
        // A new panel for each spray: on a shared one the wide and the tall patch would merge and
        // neither shape could be measured.
        PaintedSurface panel(wt::MeshFactory::Plane(2.0f, 2.0f), 64);
        tool->PaintOn(*panel.paintable, glm::vec3(0.0f), Into({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
        return Extent(*panel.paintable);
    }

    ControllerManager* controller = nullptr;
    Shower* shower = nullptr;
    wt::PaintSphere* tool = nullptr;
};

TEST_F(FlipSpray, TheFlipButtonTurnsThePaintedFanAndTheWaterTogether) {
    const PaintedExtent wide = SprayOnce();
    EXPECT_GT(wide.width, 2 * wide.height);

    controller->OnClickFlipShower();
    EXPECT_EQ(wt::PaintSettings::showerMode(), wt::ShowerMode::Vertical);
    EXPECT_NEAR(shower->transform().localEulerAngles().z, 90.0f, 1e-3f);
    const PaintedExtent tall = SprayOnce();
    EXPECT_GT(tall.height, 2 * tall.width);

    controller->OnClickFlipShower();
    const PaintedExtent back = SprayOnce();
    EXPECT_EQ(back.width, wide.width);
    EXPECT_EQ(back.height, wide.height);
}

TEST_F(FlipSpray, CompletingTheMissionStopsTheSprayAndPutsTheFanBackFlat) {
    // Flipped and firing first, so that completion has both states to undo.
    controller->OnClickFlipShower();
    controller->OnToggleFire(true);
    Mission& mission = world.CreateObject("Mission (1)").AddComponent<Mission>();
    controller->OnMissionComplete(mission);
    EXPECT_FALSE(controller->toggleFire);
    EXPECT_EQ(wt::PaintSettings::showerMode(), wt::ShowerMode::Horizontal);
    EXPECT_NEAR(shower->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace washtown::testing
