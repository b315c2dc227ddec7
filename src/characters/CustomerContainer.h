#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The group of customers that belongs to one mission, shown while it runs.
class CustomerContainer : public wt::Component {};

}  // namespace washtown
