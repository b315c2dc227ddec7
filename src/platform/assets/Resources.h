#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetCodec.h"

namespace wt {

// Assets by resource path: "Objects/GameSettings" is assets/resources/Objects/GameSettings.json.
// Null when absent or invalid; the caller decides what to log.
namespace Resources {
inline std::string FilePath(const std::string& resourcePath) { return "resources/" + resourcePath + ".json"; }

template <class T>
std::shared_ptr<T> Load(const std::string& resourcePath, std::string& error) {
    if constexpr (Record<T>) EnsureRecordLoader<T>();
    return Assets::Load<T>(FilePath(resourcePath), error);
}

template <class T>
std::shared_ptr<T> Load(const std::string& resourcePath) {
    std::string error;
    return Load<T>(resourcePath, error);
}
}  // namespace Resources

}  // namespace wt
