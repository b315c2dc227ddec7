/*
 * Describes component classes at run time so that scene data can create them and reach their
 * members by name. TypeOf builds one description per class on first use by passing a TypeBuilder
 * to the class's Reflect function. The builder wraps member pointers in callables that take a
 * plain Component and cast it back to the concrete class; fields then go through FieldCodec, while
 * method arguments are converted from a Value. The registration macro puts the description's
 * address into TypeRegistry under the class name.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/EnumCodec.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/ListCodec.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/RecordCodec.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/GameEvent.h"
#include "platform/engine/Value.h"

namespace wt {

class Component;

struct FieldInfo {
    std::string name;
    // The component passed to these callables must be of the class that listed the entry, or
    // derived from it, since the cast behind them is unchecked.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

struct MethodInfo {
    std::string name;
    // Either 0 or 1: the builder has overloads for methods with no parameter and with one.
    int arity = 0;
    std::string parameterType;  // empty for methods without a parameter
    // False when the argument cannot be converted to the parameter type.
    std::function<bool(Component&, const Value&)> call;
};

struct EventInfo {
    std::string name;
    // Returns a reference to the event inside the component, so it is valid only as long as the
    // component is.
    std::function<GameEventBase&(Component&)> get;
};

// Everything the runtime knows of a component class: its name, a factory, and
// the one list of fields, methods and events that its Reflect function wrote.
struct TypeInfo {
    std::string name;
    // Also empty for a class without a default constructor, so test it before calling.
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventInfo> events;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const EventInfo* FindEvent(std::string_view event) const;
};

template <class T>
const TypeInfo& TypeOf();

// Handed to `T::Reflect`; member pointers of T (or of a base, through Base<B>).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Lists a base class's fields, methods and events as this class's own.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // The base's builder appends to the same TypeInfo, but its callables cast to B. Entries
        // follow call order and lookups take the first match, so a name listed before this call
        // hides the same name in the base.
        TypeBuilder<B> base(info_);
        B::Reflect(base);
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [member](Component& c, const nlohmann::json& json, FieldContext& context) {
                return FieldCodec<M>::Read(json, Self(c).*member, context);
            },
            [member](const Component& c) { return FieldCodec<M>::Write(Self(c).*member); }});
        return *this;
    }

    // A field inside a nested plain record, listed under its record's name.
    template <class R, class M>
    TypeBuilder& Field(std::string name, R T::*record, M R::*member) {
        // Two member pointers are applied in turn, first to reach the record and then the value in
        // it, so the entry reads like a direct field of the component.
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [record, member](Component& c, const nlohmann::json& json, FieldContext& context) {
                return FieldCodec<M>::Read(json, (Self(c).*record).*member, context);
            },
            [record, member](const Component& c) { return FieldCodec<M>::Write((Self(c).*record).*member); }});
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*method)()) {
        // A method without a parameter ignores the Value it is given and always reports success.
        info_.methods.push_back(MethodInfo{std::move(name), 0, "", [method](Component& c, const Value&) {
                                               (Self(c).*method)();
                                               return true;
                                           }});
        return *this;
    }

    template <class A>
    TypeBuilder& Method(std::string name, void (T::*method)(A)) {
        using P = std::remove_cvref_t<A>;
        // References and const are stripped first, so a method taking const std::string& is listed
        // with the parameter type "string".
        info_.methods.push_back(MethodInfo{std::move(name), 1, ParameterName<P>(),
                                           [method](Component& c, const Value& value) {
                                               P argument{};
                                               // On a failed conversion the method is not called,
                                               // and the false result tells the caller so.
                                               if (!ConvertArgument(value, argument)) return false;
                                               (Self(c).*method)(argument);
                                               return true;
                                           }});
        return *this;
    }

    template <class... Args>
    TypeBuilder& Event(std::string name, GameEvent<Args...> T::*event) {
        info_.events.push_back(EventInfo{std::move(name), [event](Component& c) -> GameEventBase& {
                                             return Self(c).*event;
                                         }});
        return *this;
    }

    template <class R, class... Args>
    TypeBuilder& Event(std::string name, R T::*record, GameEvent<Args...> R::*event) {
        // Same two-step access as for nested fields, yielding a reference to the event held in the
        // record.
        info_.events.push_back(EventInfo{std::move(name), [record, event](Component& c) -> GameEventBase& {
                                             return (Self(c).*record).*event;
                                         }});
        return *this;
    }

private:
    // A static_cast costs no run-time check, but it needs T to derive from Component without
    // virtual inheritance.
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }

    template <class P>
    static bool ConvertArgument(const Value& value, P& out) {
        if constexpr (std::is_enum_v<P>) {
            // Enums travel as integers, matching the "int" that ParameterName reports for them.
            int raw = 0;
            if (!ConvertValue(value, raw)) return false;
            out = static_cast<P>(raw);
            return true;
        } else {
            return ConvertValue(value, out);
        }
    }

    template <class P>
    static std::string ParameterName() {
        if constexpr (std::is_same_v<P, bool>) return "bool";
        else if constexpr (std::is_same_v<P, int> || std::is_enum_v<P>) return "int";
        else if constexpr (std::is_same_v<P, float>) return "float";
        else {
            // The condition depends on P, so this stops the build only when a method with another
            // parameter type is listed.
            static_assert(std::is_same_v<P, std::string>, "methods callable by name take bool, int, float, an enum or a string");
            return "string";
        }
    }

    // Held by reference and shared with the builders that Base creates, so the TypeInfo must
    // outlive the builder.
    TypeInfo& info_;
};

// Component classes by name, for scene data. Filled by WT_REGISTER_COMPONENT.
namespace TypeRegistry {
const TypeInfo* Find(std::string_view name);
bool Add(const TypeInfo& type);
// Lists the types in name order, as the map behind it is sorted.
std::vector<const TypeInfo*> All();
}  // namespace TypeRegistry

template <class T>
const TypeInfo& TypeOf() {
    // Built once, on the first call for T. Being static, it keeps its address, which the registry
    // stores and compares to tell a repeated registration from a name clash.
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = ShortTypeName(typeid(T).name());
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            built.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // A class without Reflect gets empty lists. So does one that merely inherits a Reflect
        // taking the base's builder: TypeBuilder<T> does not convert to it, so the class needs its
        // own Reflect that calls Base.
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
            TypeBuilder<T> builder(built);
            T::Reflect(builder);
        }
        return built;
    }();
    return info;
}

}  // namespace wt

// Makes a component class creatable by name from scene data.
#define WT_REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool wtRegistered##Class = ::wt::TypeRegistry::Add(::wt::TypeOf<Class>())
