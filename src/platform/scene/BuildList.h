#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wt {

// The scenes of the game in build order (assets/scenes/build.json, a list of
// scene names); a scene's build index is its place in this list.
class BuildList {
public:
    static const BuildList& Get();
    // Re-reads the file (after the assets folder changes).
    static void Reload();

    int IndexOf(std::string_view name) const;  // -1 when not listed
    const std::string* NameAt(int index) const;
    int count() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& names() const { return names_; }
    const std::string& error() const { return error_; }

    static constexpr const char* kPath = "scenes/build.json";

private:
    static BuildList Load();
    std::vector<std::string> names_;
    std::string error_;
};

}  // namespace wt
