#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A mission's conversation panel; its parent object is shown and hidden as a whole.
class ConversationUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ConversationUI>& t);

    struct Event {
        wt::GameEvent<> onDialogesComplete;
        wt::GameEvent<> onClickNextDialogue;
    };
    Event& Events() { return events; }

    Event events;
};

}  // namespace washtown
