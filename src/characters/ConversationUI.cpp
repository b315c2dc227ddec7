#include "characters/ConversationUI.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(ConversationUI);

void ConversationUI::Reflect(wt::TypeBuilder<ConversationUI>& t) {
    t.Event("onDialogesComplete", &ConversationUI::events, &Event::onDialogesComplete)
        .Event("onClickNextDialogue", &ConversationUI::events, &Event::onClickNextDialogue);
}

}  // namespace washtown
