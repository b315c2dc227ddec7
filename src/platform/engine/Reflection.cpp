/*
 * Looks up reflected types by name and, within a type, its fields, methods and events. Component
 * classes enter a name-keyed map through Add, and the stored pointers refer to descriptions owned
 * elsewhere, which must outlive the map's use.
 */
#include "platform/engine/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/engine/Log.h"

namespace wt {

namespace {
// Linear search; if a name is listed twice, the first entry wins. The pointer refers into the
// vector, so it lasts only while the list is unchanged.
template <class Info>
const Info* FindByName(const std::vector<Info>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Info& info) { return info.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// A function-local static exists from the first call on, so static initializers in other source
// files can register types in any order.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindByName(fields, field); }
const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindByName(methods, method); }
const EventInfo* TypeInfo::FindEvent(std::string_view event) const { return FindByName(events, event); }

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails. The demangled buffer is malloc'ed, hence the
    // free, which accepts null.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces outside any template argument list: wt::Foo<wt::Bar> -> Foo<wt::Bar>.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

bool TypeRegistry::Add(const TypeInfo& type) {
    auto [it, added] = Types().emplace(type.name, &type);
    // Adding the same description again is silent but still returns false; with a different one,
    // the first registered keeps the name.
    if (!added && it->second != &type) Log::Error("Two component classes share the name " + type.name);
    return added;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types()) all.push_back(type);
    return all;
}

}  // namespace wt
