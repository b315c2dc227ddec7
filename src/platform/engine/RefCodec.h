#pragma once
#include <string>
#include <type_traits>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Ref.h"

namespace wt {

std::string ShortTypeName(const char* mangled);

// Defined with GameObject: the referenced object itself, or its first component of type T.
template <class T>
T* ResolveReferenceTarget(Object& gameObject);
template <class T>
std::string ReferencePath(const T& target);

// A reference to a scene object or component is {"ref": id} with the id of
// an object in the same file, or null. It is assigned once every object of
// the file exists; a miss names the file, object and field.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& json, Ref<T>& out, FieldContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        const std::optional<int> ref = json.is_object() && json.contains("ref") ? Int32Of(json["ref"]) : std::nullopt;
        if (!ref) {
            context.Fail("expected a reference {\"ref\": id} or null");
            return false;
        }
        if (!context.resolveObject) {
            context.Fail("references to scene objects are only allowed in scenes and prefabs");
            return false;
        }
        const int id = *ref;
        context.pendingReferences.push_back(
            [&out, id, objectPath = context.objectPath, field = context.field](FieldContext& c) {
                c.objectPath = objectPath;
                c.field = field;
                Object* object = c.resolveObject(id);
                if (!object) {
                    c.Fail("dangling reference: no object with id " + std::to_string(id));
                    return;
                }
                T* target = ResolveReferenceTarget<T>(*object);
                if (!target) {
                    c.Fail("object " + std::to_string(id) + " has no " + ShortTypeName(typeid(T).name()));
                    return;
                }
                out = Ref<T>(target);
            });
        return true;
    }
    static nlohmann::json Write(const Ref<T>& value) {
        if (!value) return nullptr;
        return nlohmann::json{{"object", ReferencePath(*value)}};
    }
};

}  // namespace wt
