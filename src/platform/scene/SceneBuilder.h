#pragma once
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/scene/SceneDocument.h"

namespace wt {

struct SceneBuildResult {
    std::vector<GameObject*> roots;   // objects of the file without a parent, in file order
    std::vector<std::string> errors;  // each names the file, object path and field
};

// Builds a document's objects into `scene` (or under `parent`): construct all,
// set fields, resolve references, wire listeners, then the creation and
// enable calls. Bad entries are reported and skipped; the rest is built.
// With `wake` false no lifecycle call runs (validation).
SceneBuildResult BuildScene(World& world, const SceneDocument& document, int scene, Transform* parent = nullptr,
                            bool wake = true);

}  // namespace wt
