#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace washtown {

class MainMenuUI;

// One theme (game mode) button of the main menu: records the theme as the
// level selection and opens the inventory; a theme coming soon does neither.
class ThemeUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ThemeUI>& t);

    wt::Ref<wt::Button> button;
    wt::Ref<MainMenuUI> mainmenu;
    int themeNo = 1;
    bool comingSoon = false;

    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    wt::ScopedConnection clickListener_;
};

}  // namespace washtown
