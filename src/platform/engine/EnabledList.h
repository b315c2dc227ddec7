#pragma once
#include <algorithm>
#include <vector>

#include "platform/engine/World.h"

namespace wt {

// The enabled components of one type in one world, in the order they were
// enabled: a type's OnEnable adds it and its OnDisable removes it, so a
// system reads its components without walking the object tree. A component
// destroyed this frame stays listed until its OnDisable at the frame's end.
template <class T>
class EnabledList {
public:
    static EnabledList& Of(World& world) { return world.instances().State<EnabledList>(); }

    void Add(T& item) { items_.push_back(&item); }
    void Remove(T& item) { std::erase(items_, &item); }

    const std::vector<T*>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
};

}  // namespace wt
