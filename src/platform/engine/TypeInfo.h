#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Value.h"

namespace wt {

class Component;
class GameEventBase;
struct FieldContext;
template <class... Args>
class GameEvent;
// A plain record's field list; defined in platform/engine/RecordCodec.h.
template <class R>
class RecordBuilder;

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    std::string parameterType;  // empty for methods without a parameter
    // False when the argument cannot be converted to the parameter type.
    std::function<bool(Component&, const Value&)> call;
};

struct EventInfo {
    std::string name;
    std::function<GameEventBase&(Component&)> get;
};

// Everything the runtime knows of a component class: its name, a factory, and
// the one list of fields, methods and events that its Reflect function wrote.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventInfo> events;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const EventInfo* FindEvent(std::string_view event) const;
};

// Handed to `T::Reflect`; member pointers of T (or of a base, through Base<B>).
// A component's header declares its Reflect against this; the file that
// defines the list includes "platform/engine/Reflection.h", which defines
// these members with the codecs they need.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Lists a base class's fields, methods and events as this class's own.
    template <class B>
    TypeBuilder& Base();
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member);
    // A field inside a nested plain record, listed under its record's name.
    template <class R, class M>
    TypeBuilder& Field(std::string name, R T::*record, M R::*member);
    TypeBuilder& Method(std::string name, void (T::*method)());
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*method)(A));
    template <class... Args>
    TypeBuilder& Event(std::string name, GameEvent<Args...> T::*event);
    template <class R, class... Args>
    TypeBuilder& Event(std::string name, R T::*record, GameEvent<Args...> R::*event);

private:
    TypeInfo& info_;
};

std::string ShortTypeName(const char* mangled);

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = ShortTypeName(typeid(T).name());
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            built.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
            TypeBuilder<T> builder(built);
            T::Reflect(builder);
        }
        return built;
    }();
    return info;
}

// Component classes by name, for scene data. Filled by WT_REGISTER_COMPONENT.
namespace TypeRegistry {
const TypeInfo* Find(std::string_view name);
bool Add(const TypeInfo& type);
std::vector<const TypeInfo*> All();
}  // namespace TypeRegistry

}  // namespace wt
