#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/assets/Mesh.h"
#include "platform/engine/FieldCodec.h"

namespace wt {

// A mesh file may name a procedural shape instead of listing vertices:
//   {"primitive": "Box", "size": [1, 0.5, 2]}
//   {"primitive": "Plane", "size": [width, depth]}
//   {"primitive": "Cylinder", "radius": r, "height": h, "segments": n}
//   {"primitive": "Sphere", "radius": r, "segments": n, "rings": n}
//   {"primitive": "Capsule", "radius": r, "height": h, "segments": n, "ringsPerCap": n}
// Every shape also takes "uvScale": [u, v]; above 1 the texture repeats, which
// suits tiled floors but not paintable surfaces. Omitted parameters keep
// MeshFactory's defaults. Null, with each problem reported through `context`
// under its field, when the description is wrong.
std::shared_ptr<Mesh> BuildPrimitiveMesh(const nlohmann::json& description, FieldContext& context);

}  // namespace wt
