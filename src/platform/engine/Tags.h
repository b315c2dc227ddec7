#pragma once
#include <array>
#include <string_view>

namespace wt {

// The scene tags, in the game's order; a tag outside this list is refused.
inline constexpr std::array<std::string_view, 18> Tags = {
    "Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController",
    "CinemachineTarget", "Body", "Tire", "Vehicle", "Weapon", "SecondCamera", "BulletSpawn",
    "LevelPart", "Dummie", "WayPoint", "CheckPoint"};

bool IsKnownTag(std::string_view tag);

}  // namespace wt
