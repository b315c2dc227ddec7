#pragma once
#include <functional>

#include "platform/engine/Engine.h"

namespace washtown {

// The game side of in-app purchases: which products the player owns (read
// from the preferences store on every access) and a delayed hide.
class MyIAPManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<MyIAPManager>& t);

    static inline wt::InstanceOf<MyIAPManager> instance;

    // Static so that reading ownership never needs a purchase handler in the scene.
    static bool UnlockedCoinsPack();
    static bool UnlockedRemoveAds();
    static bool UnlockedAllWeapons();
    static bool UnlockedAllVechiles();
    static bool UnlockedEverything();

    // Deactivates `obj` after `delay` seconds of game time, running `onDisable` first.
    void HideObject(wt::GameObject* obj, float delay = 0.5f, std::function<void()> onDisable = nullptr);

protected:
    void Awake() override;

private:
    wt::Routine C_HideObject(wt::Ref<wt::GameObject> obj, float delay, std::function<void()> onDisable);
};

}  // namespace washtown
