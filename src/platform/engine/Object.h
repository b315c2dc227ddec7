#pragma once
#include <cstdint>

namespace wt {

// A generational id: a slot index and the generation the slot had when the
// object was registered. Generation 0 never names an object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Anything a handle can point at: scene objects and components. The id reads
// as absent from the moment the object is destroyed, though its memory is
// released only at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    bool alive() const;

    // Process-wide lookup by id; null once the object is destroyed.
    static Object* Find(ObjectId id);

protected:
    friend class World;
    // Makes every handle to this object read as absent from now on.
    void Retire();

private:
    ObjectId id_;
};

}  // namespace wt
