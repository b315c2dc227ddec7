#pragma once
#include <string>
#include <vector>

#include "platform/scene/SceneDocument.h"

namespace washtown {

// Whether a town can be played through: every job's marker lies on the
// navigator's roads, joined to the vehicle's spawn point, with the route
// ending inside the job's checkpoint; and every surface a job must clean can
// be sprayed by a washer who starts at its washing spot, out in the open, and
// walks. Each problem reads "file: object 'path', field 'name': message".
std::vector<std::string> CheckTown(const wt::SceneDocument& town);

// CheckTown over every scene of the build list whose name starts "GamePlay Theme".
std::vector<std::string> CheckTowns();

}  // namespace washtown
