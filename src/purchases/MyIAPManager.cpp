#include "purchases/MyIAPManager.h"

#include "data/PlayerPrefKeys.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {

WT_REGISTER_COMPONENT(MyIAPManager);

void MyIAPManager::Reflect(wt::TypeBuilder<MyIAPManager>&) {}

namespace {
bool Owned(const char* key) { return wt::PrefsStore::GetInt(key, 0) == 1; }
}  // namespace

bool MyIAPManager::UnlockedCoinsPack() { return Owned(PlayerPrefKeys::iap_CoinsPack); }
bool MyIAPManager::UnlockedRemoveAds() { return Owned(PlayerPrefKeys::iap_RemoveAds); }
bool MyIAPManager::UnlockedAllWeapons() { return Owned(PlayerPrefKeys::iap_UnlockAllWeapons); }
bool MyIAPManager::UnlockedAllVechiles() { return Owned(PlayerPrefKeys::iap_UnlockAllVehicles); }

bool MyIAPManager::UnlockedEverything() {
    return Owned(PlayerPrefKeys::iap_UnlockEverything) ||
           (UnlockedCoinsPack() && UnlockedRemoveAds() && UnlockedAllWeapons() && UnlockedAllVechiles());
}

void MyIAPManager::Awake() { instance.KeepFirst(*this); }

void MyIAPManager::HideObject(wt::GameObject* obj, float delay, std::function<void()> onDisable) {
    if (!obj) return;
    StartRoutine(C_HideObject(wt::Ref<wt::GameObject>(obj), delay, std::move(onDisable)));
}

wt::Routine MyIAPManager::C_HideObject(wt::Ref<wt::GameObject> obj, float delay, std::function<void()> onDisable) {
    co_await wt::WaitForSeconds{delay};
    if (onDisable) onDisable();
    if (obj) obj->SetActive(false);
}

}  // namespace washtown
