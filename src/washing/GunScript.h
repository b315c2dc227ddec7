#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

namespace washtown {

class Easy_FPS_Input;
class Shower;

// Firing styles of the first-person weapon kit; a washer fires PowerWahsing.
enum class GunStyles { nonautomatic = 0, automatic = 1, PowerWahsing = 2 };

constexpr auto EnumEntries(GunStyles) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"nonautomatic"sv, GunStyles::nonautomatic}, std::pair{"automatic"sv, GunStyles::automatic},
                      std::pair{"PowerWahsing"sv, GunStyles::PowerWahsing}};
}

// A weapon of the first-person kit: one washer of the catalog (`id`), held
// in its hands. Its firing step is the washer's: the spray follows the
// controller manager's fire toggle, not a held button.
class GunScript : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<GunScript>& t);

    // Hands the nozzle the weapon's camera and the toggle's state, and keeps the spray sound in step.
    void PowerWashing();

    int washerId = 0;       // the washer's catalog id, "id" in data (Object::id() is the engine's handle)
    bool unlocked = false;  // set by the inventory from the catalog
    wt::Ref<Easy_FPS_Input> input;
    wt::Ref<wt::Animator> handsAnimator;  // "changingWeapon" lowers the hands while washers change
    GunStyles currentStyle = GunStyles::PowerWahsing;
    wt::Ref<wt::Camera> weaponCamera;  // none: the camera the weapon hangs under
    wt::Ref<Shower> shower;
    wt::Ref<wt::AudioSource> spray_sound_source;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace washtown
