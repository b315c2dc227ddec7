#pragma once
#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

#include "platform/engine/World.h"

namespace wt {

// The enabled components of one type in one world, in the order they were
// attached (so enabling again does not move one): a type's OnEnable adds it
// and its OnDisable removes it, and a system reads its components without
// walking the object tree.
template <class T>
class EnabledList {
public:
    static EnabledList& Of(World& world) { return world.instances().State<EnabledList>(); }

    void Add(T& item) {
        const auto later = std::upper_bound(items_.begin(), items_.end(), item.sequence(),
                                            [](std::uint64_t sequence, const T* listed) { return sequence < listed->sequence(); });
        items_.insert(later, &item);
    }
    void Remove(T& item) { std::erase(items_, &item); }

    // Those not destroyed: one destroyed this frame stays listed until its
    // OnDisable at the frame's end, but no system should see it.
    auto live() const {
        return std::views::filter(items_, [](const T* item) { return !item->destroyed(); });
    }
    // Every listed one, the destroyed-this-frame included.
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

// For a listed type's OnEnable and OnDisable.
template <class T>
void Enlist(T& item) {
    EnabledList<T>::Of(item.gameObject().world()).Add(item);
}
template <class T>
void Delist(T& item) {
    EnabledList<T>::Of(item.gameObject().world()).Remove(item);
}

}  // namespace wt
