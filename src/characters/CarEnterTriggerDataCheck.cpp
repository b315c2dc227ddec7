#include "characters/CarEnterTrigger.h"
#include "characters/VehicleEnterExit.h"
#include "platform/scene/DataChecks.h"

namespace washtown {
namespace {

// A door trigger tells its vehicle that the player stands there; without one nobody hears it.
[[maybe_unused]] const bool registered = wt::DataChecks::Register(
    [](const std::vector<wt::GameObject*>& roots, wt::DataChecks::Kind, std::vector<wt::DataChecks::Problem>& problems) {
        for (const CarEnterTrigger* door : wt::DataChecks::All<CarEnterTrigger>(roots))
            if (!door->enterExitComponent)
                problems.push_back({&door->gameObject(), "enterExitComponent", "the door trigger reports to no VehicleEnterExit"});
    });

}  // namespace
}  // namespace washtown
