#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ScratchDirectory.h"

namespace washtown::testing {

// The shipped assets, seen through links, but for one town whose every
// surface never counts as clean (its threshold lies below any dirt left): the
// wash bot washes each to the last speck and then gives it up. The game run
// while it lives reads these assets.
class UnwashableTown {
public:
    explicit UnwashableTown(const std::string& scene) : folder_(ScratchDirectory::ForCurrentTest("unwashable")) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(WASHTOWN_SOURCE_DIR) / "assets";
        const fs::path assets = folder_.path();
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        fs::create_directory(assets / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != scene + ".json") fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());

        nlohmann::json town = nlohmann::json::parse(std::ifstream(shipped / "scenes" / (scene + ".json")));
        int surfaces = 0;
        for (nlohmann::json& object : town["objects"]) {
            if (!object.contains("components")) continue;
            for (nlohmann::json& component : object["components"])
                if (component["type"] == "Washable") {
                    component["fields"]["threshold"] = -1.0;
                    ++surfaces;
                }
        }
        EXPECT_GT(surfaces, 0) << scene;
        std::ofstream(assets / "scenes" / (scene + ".json")) << town.dump();
        setenv("WASHTOWN_ASSETS", assets.c_str(), 1);
    }
    ~UnwashableTown() { unsetenv("WASHTOWN_ASSETS"); }

private:
    ScratchDirectory folder_;
};

}  // namespace washtown::testing
