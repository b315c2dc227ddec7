#pragma once
#include <string>
#include <string_view>
#include <typeindex>

namespace wt {

// The name a resource file gives its record type in "$type", by C++ type.
namespace RecordTypes {
void AddName(std::type_index type, std::string name);
// Empty for a type that was never registered.
std::string_view NameOf(std::type_index type);
}  // namespace RecordTypes

}  // namespace wt
