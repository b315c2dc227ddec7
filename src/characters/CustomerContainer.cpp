#include "characters/CustomerContainer.h"

namespace washtown {

WT_REGISTER_COMPONENT(CustomerContainer);

}  // namespace washtown
