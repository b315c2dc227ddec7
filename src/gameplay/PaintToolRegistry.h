#pragma once
#include <functional>
#include <map>

#include "platform/engine/Engine.h"

namespace washtown {

class Washable;

// Washable surfaces by the collider on their own object: the spray looks up
// what its ray hit. A surface leaves when it is destroyed.
class PaintToolRegistry {
public:
    // Fails (with an error line) when the surface has no collider or its collider is taken.
    bool Add(Washable& washable);
    void Remove(const Washable& washable);
    Washable* Find(const wt::Collider* collider) const;
    void ForEach(const std::function<void(Washable&)>& visit) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<const wt::Collider*, wt::Ref<Washable>> entries_;
};

}  // namespace washtown
