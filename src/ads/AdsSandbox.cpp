/*
 * Button handlers send requests out to the popup or to MyIAPManager, and Update separately reads
 * the resulting state back from TessaroSDK, VirtualCurrency and MyIAPManager. The two halves share
 * no state of their own: no handler touches the text, so the effect of a press shows at the next
 * Update. A handler whose target is absent does nothing.
 */
#include "ads/AdsSandbox.h"

#include "ads/RewardedVideoAdPopupUI.h"
#include "ads/TessaroSDK.h"
#include "data/VirtualCurrency.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(AdsSandbox);

void AdsSandbox::Reflect(wt::TypeBuilder<AdsSandbox>& t) {
    t.Field("flagsText", &AdsSandbox::flagsText)
        .Field("rewardedPopup", &AdsSandbox::rewardedPopup)
        .Field("rewardCoins", &AdsSandbox::rewardCoins)
        .Method("OfferRewardedAd", &AdsSandbox::OfferRewardedAd)
        .Method("BuyCoinsPack", &AdsSandbox::BuyCoinsPack)
        .Method("BuyRemoveAds", &AdsSandbox::BuyRemoveAds)
        .Method("BuyAllWashers", &AdsSandbox::BuyAllWashers)
        .Method("BuyAllVehicles", &AdsSandbox::BuyAllVehicles)
        .Method("BuyEverything", &AdsSandbox::BuyEverything);
}

void AdsSandbox::OfferRewardedAd() {
    if (!rewardedPopup) return;
    // Copied so that the callback holds the number and not this component: a later change to
    // rewardCoins leaves an open offer as it was. VirtualCurrency is looked up only when the
    // callback runs, and without an instance nothing is credited.
    const int coins = rewardCoins;
    rewardedPopup->Open([coins] {
        if (VirtualCurrency::instance) VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, coins);
    });
}

// This and the four handlers below call the manager's completion handlers directly, with
// rewardCoins as the first argument.
void AdsSandbox::BuyCoinsPack() {
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteCoinsPack1(rewardCoins);
}
void AdsSandbox::BuyRemoveAds() {
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteRemoveAds(rewardCoins, nullptr);
}
void AdsSandbox::BuyAllWashers() {
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteUnlockAllWeapons(rewardCoins, nullptr);
}
void AdsSandbox::BuyAllVehicles() {
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteUnlockAllVehicles(rewardCoins, nullptr);
}
void AdsSandbox::BuyEverything() {
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteUnLockEverything(rewardCoins, nullptr);
}

namespace {
std::string Mark(bool on) { return on ? "yes" : "no"; }
// Pair(true, false) gives "yes / no"; callers must pass the flags in the order their label names
// them.
std::string Pair(bool a, bool b) { return Mark(a) + " / " + Mark(b); }
}  // namespace

void AdsSandbox::Update() {
    const TessaroSDK* sdk = TessaroSDK::instance.get();
    // Returning here leaves the text showing whatever it held before.
    if (!flagsText || !sdk) return;
    // A shown 0 can mean an empty balance or no VirtualCurrency instance.
    const int coins = VirtualCurrency::instance ? VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin) : 0;
    std::string text;
    // Appends to the captured text, so the order of calls is the order on screen: line("coins",
    // "250") adds "coins: 250" and a line break.
    auto line = [&text](const std::string& name, const std::string& value) { text += name + ": " + value + "\n"; };
    line("banner on screen (priority / normal)", Pair(sdk->isBannerAdmobShowed_P, sdk->isBannerAdmobShowed));
    line("interstitial (priority / normal)",
         Pair(sdk->IsIntersitialLoadedAdmob_P, sdk->IsIntersitialLoadedAdmob));
    line("rewarded (direct / mediation)",
         Pair(sdk->IsRewardAdLoadedAdmob, sdk->IsRewardAdLoadedApplovin));
    line("medium rectangle", Mark(sdk->mrecAdstatusLoaded));
    line("app open (loaded / showing)", Pair(sdk->IsAdAvailable(), sdk->isShowingAd));
    // Four counters in the order of the label, where P is the priority interstitial and "m. inter"
    // reads retryAttemptInterstitial.
    line("retries (banner / inter P / inter / m. inter)",
         std::to_string(sdk->retryAttemptBannerAdmob) + " / " + std::to_string(sdk->retryAttemptInterAdmob_P) + " / " +
             std::to_string(sdk->retryAttemptInterAdmob) + " / " + std::to_string(sdk->retryAttemptInterstitial));
    line("npa", sdk->NPA);
    line("ads removed", Mark(TessaroSDK::AdsRemoved()));
    line("owns coins pack", Mark(MyIAPManager::UnlockedCoinsPack()));
    line("owns ad removal", Mark(MyIAPManager::UnlockedRemoveAds()));
    line("owns all washers", Mark(MyIAPManager::UnlockedAllWeapons()));
    line("owns all vehicles", Mark(MyIAPManager::UnlockedAllVechiles()));
    line("owns everything", Mark(MyIAPManager::UnlockedEverything()));
    line("coins", std::to_string(coins));
    flagsText->SetText(text);
}

}  // namespace washtown
