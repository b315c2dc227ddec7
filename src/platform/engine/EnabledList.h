#pragma once
#include <algorithm>
#include <cstdint>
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

    // Those not destroyed, in order: one destroyed this frame stays listed
    // until its OnDisable at the frame's end, but no system should see it.
    class Live {
    public:
        using Position = typename std::vector<T*>::const_iterator;
        class Iterator {
        public:
            Iterator(Position at, Position end) : at_(at), end_(end) { SkipDestroyed(); }
            T* operator*() const { return *at_; }
            Iterator& operator++() {
                ++at_;
                SkipDestroyed();
                return *this;
            }
            bool operator==(const Iterator& other) const { return at_ == other.at_; }

        private:
            void SkipDestroyed() {
                while (at_ != end_ && (*at_)->destroyed()) ++at_;
            }
            Position at_;
            Position end_;
        };

        explicit Live(const std::vector<T*>& listed) : items_(listed) {}
        Iterator begin() const { return {items_.begin(), items_.end()}; }
        Iterator end() const { return {items_.end(), items_.end()}; }
        bool empty() const { return begin() == end(); }
        // The first one, or null.
        T* front() const { return empty() ? nullptr : *begin(); }

    private:
        const std::vector<T*>& items_;
    };
    Live live() const { return Live(items_); }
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
