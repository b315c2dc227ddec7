#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Toggle.h"

namespace washtown {

// The desktop's way to wash: a click in the game view locks the mouse to
// look (Escape lets it go), and the left button sprays while it is held,
// through the fire toggle, so the screen shows the spray's state. The fire
// key keeps its own toggle: letting go of the button brings back whatever
// the toggle showed before the press. Clicks on a UI widget never reach here
// (the input layer gives them to the widget alone).
class MouseControls : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<MouseControls>& t);

    wt::Ref<wt::Toggle> toggle_Fire;

protected:
    void Update() override;
    void OnDisable() override { Release(); }

private:
    void Hold();
    void Release();

    bool holding_ = false;
    bool wasOn_ = false;
};

}  // namespace washtown
