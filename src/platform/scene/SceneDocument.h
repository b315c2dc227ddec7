#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace wt {

// A parsed scene or prefab file whose structure has been checked: a list of
// objects, each with a unique integer id and an optional parent id naming
// another object of the file, and an optional list of listeners.
struct SceneDocument {
    std::string file;
    nlohmann::json json;

    const nlohmann::json& objects() const { return json["objects"]; }
    const nlohmann::json& listeners() const;
};

// False with one error line naming the file when the text is not a scene.
bool ParseSceneDocument(const std::string& file, const std::string& text, SceneDocument& out, std::string& error);

}  // namespace wt
