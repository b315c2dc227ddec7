#include "platform/assets/RecordTypes.h"

#include <map>

namespace wt {
namespace {
std::map<std::string, RecordTypes::Validator, std::less<>>& Types() {
    static std::map<std::string, RecordTypes::Validator, std::less<>> types;
    return types;
}
}  // namespace

bool RecordTypes::Add(std::string name, Validator validate) {
    Types()[std::move(name)] = validate;
    return true;
}

RecordTypes::Validator RecordTypes::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

}  // namespace wt
