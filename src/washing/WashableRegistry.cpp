/*
 * Maps collider ids to washables, one map per world, so that a ray's hit leads to the surface it
 * struck. Washables add themselves in Awake and leave in OnDestroy.
 */
#include "washing/WashableRegistry.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "washing/Washable.h"

namespace washtown {

WashableRegistry& WashableRegistry::Of(wt::World& world) { return world.instances().State<WashableRegistry>(); }

bool WashableRegistry::Add(Washable& washable) {
    const wt::Collider* collider = washable.GetComponent<wt::Collider>();
    if (!collider) {
        wt::Log::Error("Washable '" + washable.gameObject().path() + "' has no collider and cannot be washed");
        return false;
    }
    // emplace keeps an existing entry, so the first washable registered on a collider stays and
    // the later one is refused.
    if (!entries_.emplace(collider->id(), wt::Ref<Washable>(washable)).second) {
        wt::Log::Error("Washable '" + washable.gameObject().path() + "': its collider is already registered");
        return false;
    }
    return true;
}

void WashableRegistry::Remove(const Washable& washable) {
    // Matched by washable rather than by collider id, so no collider is needed at this point;
    // entries whose washable is already gone are dropped as well.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.get() == &washable || !entry.second; });
}

Washable* WashableRegistry::Find(const wt::Collider* collider) const {
    if (!collider) return nullptr;
    auto it = entries_.find(collider->id());
    return it == entries_.end() ? nullptr : it->second.get();
}

void WashableRegistry::ForEach(const std::function<void(Washable&)>& visit) const {
    // Visiting a copy lets `visit` add or remove entries without upsetting the loop; each
    // reference is tested just before its turn, as an earlier visit may have destroyed it.
    std::vector<wt::Ref<Washable>> snapshot;
    for (const auto& [collider, washable] : entries_) snapshot.push_back(washable);
    for (const auto& washable : snapshot)
        if (washable) visit(*washable);
}

}  // namespace washtown
