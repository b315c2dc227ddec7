#include "characters/ConversationUI.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(ConversationUI);

}  // namespace washtown
