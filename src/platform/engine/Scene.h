#pragma once
#include <string>

namespace wt {

// A loaded scene. Objects kept across scene loads live in a scene of their own.
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = true;
};

}  // namespace wt
