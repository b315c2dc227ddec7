/*
 * Checks a tag by exact, case-sensitive search through the fixed list.
 */
#include "platform/engine/Tags.h"

#include <algorithm>

namespace wt {

bool IsKnownTag(std::string_view tag) { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }

}  // namespace wt
