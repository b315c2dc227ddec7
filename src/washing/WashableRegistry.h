#pragma once
#include <functional>
#include <map>

#include "platform/engine/Engine.h"

namespace wt {
class Collider;
}

namespace washtown {

class Washable;

// Washable surfaces by the handle of the collider on their own object, one
// registry per world: the spray looks up what its ray hit. A surface leaves
// when it is destroyed.
class WashableRegistry {
public:
    static WashableRegistry& Of(wt::World& world);

    // Fails (with an error line) when the surface has no collider or its collider is taken.
    bool Add(Washable& washable);
    void Remove(const Washable& washable);
    Washable* Find(const wt::Collider* collider) const;
    void ForEach(const std::function<void(Washable&)>& visit) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct IdOrder {
        bool operator()(wt::ObjectId a, wt::ObjectId b) const {
            return a.index != b.index ? a.index < b.index : a.generation < b.generation;
        }
    };
    std::map<wt::ObjectId, wt::Ref<Washable>, IdOrder> entries_;
};

}  // namespace washtown
