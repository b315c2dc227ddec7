#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace washtown {

// The dialog the inventory opens when the balance does not cover a price:
// to the store, free coins for a rewarded ad, or close.
class NotEnoughCoinsUI : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onOpen;
        wt::GameEvent<> onClose;
    };

    static void Reflect(wt::TypeBuilder<NotEnoughCoinsUI>& t);

    wt::Ref<wt::Button> button_Shop;
    wt::Ref<wt::Button> button_FreeCoin;
    wt::Ref<wt::Button> button_Cross;
    Event events;
    const Event& Events() const { return events; }

    void OnClickStoreButton();
    void OnClickFreeCashButton();
    void OnClickCrossButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    wt::ScopedConnection shopListener_;
    wt::ScopedConnection freeCoinListener_;
    wt::ScopedConnection crossListener_;
};

}  // namespace washtown
