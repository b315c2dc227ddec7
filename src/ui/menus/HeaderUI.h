#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace washtown {

// The bar over every menu panel: the coin balance, which follows every
// change, the cash bar into the store and the exit button.
class HeaderUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<HeaderUI>& t);

    wt::Ref<wt::Text> text_TMPro_Coins;
    wt::Ref<wt::Button> button_Exit;
    wt::Ref<wt::Button> button_CashBar;

    void OnClickExitButton();
    void OnClickCashBar();
    void OnCurrencyValueChange(int cash);

protected:
    void Start() override;

private:
    wt::ScopedConnection exitListener_;
    wt::ScopedConnection cashBarListener_;
    wt::ScopedConnection currencyListener_;
};

}  // namespace washtown
