#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A mission's conversation panel; its parent object is shown and hidden as a whole.
class ConversationUI : public wt::Component {};

}  // namespace washtown
