#include "platform/navigation/RoadNavigator.h"
#include "platform/navigation/RoadSurface.h"
#include "platform/scene/DataChecks.h"

namespace wt {
namespace {

// A scene with a navigator routes over its road surfaces; without any it has only straight lines.
[[maybe_unused]] const bool registered = DataChecks::Register(
    [](const std::vector<GameObject*>& roots, DataChecks::Kind kind, std::vector<DataChecks::Problem>& problems) {
        if (kind != DataChecks::Kind::Scene || !DataChecks::All<RoadSurface>(roots).empty()) return;
        for (const RoadNavigator* navigator : DataChecks::All<RoadNavigator>(roots))
            problems.push_back({&navigator->gameObject(), "roads", "the scene has no RoadSurface for routes to follow"});
    });

}  // namespace
}  // namespace wt
