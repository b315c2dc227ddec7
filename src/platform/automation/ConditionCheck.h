#pragma once
#include <optional>
#include <string>

#include "platform/automation/AutomationCommand.h"

namespace wt {

class World;

// A reflected field's value as compact JSON, or none with `why` saying what is missing.
std::optional<std::string> ReadFieldText(const World& world, const FieldPath& path, std::string& why);

struct ConditionState {
    bool holds = false;
    bool impossible = false;  // it can never hold (an order asked of values that have none)
    std::string now;          // what it found, for the answer when the wait runs out
};

ConditionState CheckCondition(World& world, const WaitCondition& condition);

}  // namespace wt
