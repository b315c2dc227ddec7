#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypeNames.h"

namespace wt {

// Record types that asset files may hold, by name: a resource file says what
// it is with "$type", so the asset check can validate it without loading the game.
namespace RecordTypes {
using Validator = std::vector<std::string> (*)(const std::string& path);
bool Add(std::string name, std::type_index type, Validator validate);
Validator Find(std::string_view name);

template <Record R>
std::vector<std::string> Validate(const std::string& path) {
    EnsureRecordLoader<R>();
    std::string error;
    if (Assets::Load<R>(path, error)) return {};
    return {error};
}
}  // namespace RecordTypes

}  // namespace wt

#define WT_REGISTER_RECORD(Class) \
    [[maybe_unused]] static const bool wtRecord##Class = ::wt::RecordTypes::Add(#Class, typeid(Class), &::wt::RecordTypes::Validate<Class>)
