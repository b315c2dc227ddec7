/*
 * Keeps two tables for the whole program, from record name to validator and from C++ type to name.
 * Add fills both while AddName fills only the second, so a type can have a name that Find does not
 * know.
 */
#include "platform/assets/RecordTypes.h"

#include <map>

namespace wt {
namespace {
struct Registry {
    std::map<std::string, RecordTypes::Validator, std::less<>> validators;
    std::map<std::type_index, std::string> names;
};

// Built on first use, so a registration run by another file's static initialiser finds it ready in
// whatever order those run.
Registry& Types() {
    static Registry registry;
    return registry;
}
}  // namespace

bool RecordTypes::Add(std::string name, std::type_index type, Validator validate) {
    AddName(type, name);
    Types().validators[std::move(name)] = validate;
    return true;
}

RecordTypes::Validator RecordTypes::Find(std::string_view name) {
    auto it = Types().validators.find(name);
    return it == Types().validators.end() ? nullptr : it->second;
}

void RecordTypes::AddName(std::type_index type, std::string name) { Types().names[type] = std::move(name); }

// The view points into the stored string, so naming the same type again can invalidate it.
std::string_view RecordTypes::NameOf(std::type_index type) {
    auto it = Types().names.find(type);
    return it == Types().names.end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace wt
