#pragma once
#include "platform/engine/GameEvent.h"
#include "platform/ui/Selectable.h"

namespace wt {

// An on/off switch. `graphic` (the check mark) is shown while on.
// `onValueChanged` is raised only when the value really changes, by a tap
// or by SetIsOn; SetIsOnWithoutNotify changes it silently.
class Toggle : public Selectable {
public:
    static void Reflect(TypeBuilder<Toggle>& t);

    bool isOn = false;
    Ref<Graphic> graphic;
    GameEvent<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick() override;

protected:
    void Awake() override { ShowGraphic(); }

private:
    void ShowGraphic();
};

}  // namespace wt
