/*
 * Registers a check, when the program's static objects are set up, that reports vehicles lacking
 * the parts the controller relies on. It adds problems to the list it is given and changes no
 * object.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/DataChecks.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace wt {
namespace {

// A vehicle needs wheels to stand on and a body for them to carry.
[[maybe_unused]] const bool registered = DataChecks::Register(
    [](const std::vector<GameObject*>& roots, DataChecks::Kind, std::vector<DataChecks::Problem>& problems) {
        // The two tests are independent, so one vehicle can be reported twice.
        for (const VehicleController* vehicle : DataChecks::All<VehicleController>(roots)) {
            if (vehicle->GetComponentsInChildren<VehicleWheel>(true).empty())
                problems.push_back({&vehicle->gameObject(), "wheels", "a vehicle needs VehicleWheel children"});
            // A missing Rigidbody and a missing collider share one report.
            if (!vehicle->GetComponent<Rigidbody>() || !vehicle->GetComponent<Collider>())
                problems.push_back({&vehicle->gameObject(), "body", "a vehicle needs a Rigidbody and a collider on its own object"});
        }
    });

}  // namespace
}  // namespace wt
