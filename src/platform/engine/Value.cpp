/*
 * Names the kind a Value holds; the case numbers follow the order of the variant's alternatives.
 */
#include "platform/engine/Value.h"

namespace wt {

const char* ValueTypeName(const Value& value) {
    switch (value.index()) {
        case 0: return "nothing";
        case 1: return "bool";
        case 2: return "int";
        case 3: return "float";
        case 4: return "string";
    }
    return "unknown";
}

}  // namespace wt
