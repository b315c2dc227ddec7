/*
 * Defines one dialog class with the shared buttons and handlers, and three thin offers on top of
 * it. Each offer passes its opening event and a MyIAPManager member function to the base
 * constructor, so the base needs no virtual call to know what to log or buy. The offers are
 * separate types because registration and reflection work per type.
 */
#pragma once
#include "analytics/AnalyticsEventNames.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

// A bundle offer dialog: buy now starts the bundle's purchase, which hides
// the dialog half a second after it succeeds; the cross closes it.
class BundleOfferUI : public wt::Component {
public:
    wt::Ref<wt::Button> button_Cross;
    wt::Ref<wt::Button> button_BuyNow;

    void OnClickCrossButton();
    void OnClickBuyNowButton();

protected:
    using Purchase = void (MyIAPManager::*)(int rewardCoins, wt::GameObject* objToDisable);
    // Protected, so a dialog can only be made through a derived offer that supplies both values.
    BundleOfferUI(AnalyticsEventName opened, Purchase purchase) : opened_(opened), purchase_(purchase) {}

    template <class Offer>
    static void ReflectOffer(wt::TypeBuilder<Offer>& t) {
        using ButtonField = wt::Ref<wt::Button> Offer::*;
        using Handler = void (Offer::*)();
        // Even when written as a member of Offer, an inherited member has the type of a pointer to
        // a BundleOfferUI member. The casts turn it into a pointer to a member of Offer, the type
        // this builder is made for.
        t.Field("button_Cross", static_cast<ButtonField>(&Offer::button_Cross))
            .Field("button_BuyNow", static_cast<ButtonField>(&Offer::button_BuyNow))
            .Method("OnClickCrossButton", static_cast<Handler>(&Offer::OnClickCrossButton))
            .Method("OnClickBuyNowButton", static_cast<Handler>(&Offer::OnClickBuyNowButton));
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    AnalyticsEventName opened_;
    Purchase purchase_;
    wt::ScopedConnection crossListener_;
    wt::ScopedConnection buyNowListener_;
};

class UnlockAllVehiclesUI final : public BundleOfferUI {
public:
    UnlockAllVehiclesUI()
        : BundleOfferUI(AnalyticsEvents::OfferDialogs::UnlockAllCarsOpen, &MyIAPManager::OnCompleteUnlockAllVehicles) {}
    static void Reflect(wt::TypeBuilder<UnlockAllVehiclesUI>& t) { ReflectOffer(t); }
};

class UnlockAllWeaponsUI final : public BundleOfferUI {
public:
    UnlockAllWeaponsUI()
        : BundleOfferUI(AnalyticsEvents::OfferDialogs::UnlockAllGunsOpen, &MyIAPManager::OnCompleteUnlockAllWeapons) {}
    static void Reflect(wt::TypeBuilder<UnlockAllWeaponsUI>& t) { ReflectOffer(t); }
};

class UnlockEverythingUI final : public BundleOfferUI {
public:
    UnlockEverythingUI()
        : BundleOfferUI(AnalyticsEvents::OfferDialogs::UnlockEverythingOpen, &MyIAPManager::OnCompleteUnLockEverything) {}
    static void Reflect(wt::TypeBuilder<UnlockEverythingUI>& t) { ReflectOffer(t); }
};

}  // namespace washtown
