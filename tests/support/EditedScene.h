#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ScratchDirectory.h"

namespace washtown::testing {

// The shipped assets, seen through links, but for one scene changed by
// `edit`; the game runs started while it lives read these assets.
class EditedScene {
public:
    EditedScene(const std::string& scene, const std::function<void(nlohmann::json&)>& edit)
        : folder_(ScratchDirectory::ForCurrentTest("edited")) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(WASHTOWN_SOURCE_DIR) / "assets";
        const fs::path assets = folder_.path();
        const std::string file = scene + ".json";
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        fs::create_directory(assets / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != file) fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
        nlohmann::json data = nlohmann::json::parse(std::ifstream(shipped / "scenes" / file));
        edit(data);
        std::ofstream(assets / "scenes" / file) << data.dump();
        setenv("WASHTOWN_ASSETS", assets.c_str(), 1);
    }
    ~EditedScene() { unsetenv("WASHTOWN_ASSETS"); }

    // Every component of that type in the scene's objects.
    static void ForEachComponent(nlohmann::json& scene, const std::string& type,
                                 const std::function<void(nlohmann::json& component)>& change) {
        for (nlohmann::json& object : scene["objects"]) {
            if (!object.contains("components")) continue;
            for (nlohmann::json& component : object["components"])
                if (component["type"] == type) change(component);
        }
    }
    // The first object of that name; fails the test when there is none.
    static nlohmann::json& Object(nlohmann::json& scene, const std::string& name) {
        for (nlohmann::json& object : scene["objects"])
            if (object.value("name", "") == name) return object;
        ADD_FAILURE() << "no object " << name;
        return scene;
    }

private:
    ScratchDirectory folder_;
};

// The town with every surface never counting as clean (its threshold lies
// below any dirt left): the wash bot washes each to the last speck and then
// gives it up.
inline EditedScene UnwashableTown(const std::string& scene) {
    return EditedScene(scene, [](nlohmann::json& town) {
        EditedScene::ForEachComponent(town, "Washable", [](nlohmann::json& washable) { washable["fields"]["threshold"] = -1.0; });
    });
}

}  // namespace washtown::testing
