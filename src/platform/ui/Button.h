#pragma once
#include <functional>

#include "platform/engine/GameEvent.h"
#include "platform/ui/Selectable.h"

namespace wt {

// A pressable widget. A tap on an interactable button and Press() from code
// do the same thing: the click sound hook, then `onClick`.
class Button : public Selectable {
public:
    static void Reflect(TypeBuilder<Button>& t);

    GameEvent<> onClick;

    void Press();
    void OnPointerClick() override;

    // Run before every click's listeners; the game plays its click sound
    // here. One per world; an empty function removes it.
    static void SetClickSoundHook(std::function<void(Button&)> hook);
};

}  // namespace wt
