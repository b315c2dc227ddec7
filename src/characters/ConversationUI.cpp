#include "characters/ConversationUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(ConversationUI);

}  // namespace washtown
