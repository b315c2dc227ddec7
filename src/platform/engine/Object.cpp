/*
 * Keeps a process-wide table from object ids to live objects. Construction takes a slot, and
 * Retire or destruction empties it, after which lookups with the old id return null even if the
 * slot has a new occupant. Access is not locked.
 */
#include "platform/engine/Object.h"

#include <vector>

namespace wt {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Slots are reused; the generation tells an old handle from a new object.
struct Slots {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id is null
    std::vector<std::uint32_t> free;

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[index];
        slot.object = object;
        // Raised on each reuse: if slot 5 held generation 1, its next object gets {5, 2} and the
        // id {5, 1} no longer matches.
        ++slot.generation;
        return {index, slot.generation};
    }

    void Remove(ObjectId id) {
        // Makes removal repeatable: a destructor after Retire finds a stale id and cannot free the
        // slot twice or evict its new owner.
        if (Lookup(id) == nullptr) return;
        slots[id.index].object = nullptr;
        free.push_back(id.index);
    }

    Object* Lookup(ObjectId id) const {
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
};

Slots& Registry() {
    static Slots slots;
    return slots;
}

}  // namespace

Object::Object() : id_(Registry().Add(this)) {}

Object::~Object() { Registry().Remove(id_); }

bool Object::alive() const { return Registry().Lookup(id_) == this; }

Object* Object::Find(ObjectId id) { return Registry().Lookup(id); }

void Object::Retire() { Registry().Remove(id_); }

}  // namespace wt
