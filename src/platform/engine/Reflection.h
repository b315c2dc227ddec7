#pragma once
// What a Reflect list needs: the builder's members and every field codec
// but the asset one (platform/assets/AssetCodec.h). Include it where a
// Reflect list is defined, not in a component's header.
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
#include "platform/engine/TypeInfo.h"
#include "platform/engine/Value.h"

namespace wt {

namespace detail {
template <class T>
T& Self(Component& c) {
    return static_cast<T&>(c);
}
template <class T>
const T& Self(const Component& c) {
    return static_cast<const T&>(c);
}

template <class P>
bool ConvertArgument(const Value& value, P& out) {
    if constexpr (std::is_enum_v<P>) {
        int raw = 0;
        if (!ConvertValue(value, raw)) return false;
        out = static_cast<P>(raw);
        return true;
    } else {
        return ConvertValue(value, out);
    }
}

template <class P>
std::string ParameterName() {
    if constexpr (std::is_same_v<P, bool>) return "bool";
    else if constexpr (std::is_same_v<P, int> || std::is_enum_v<P>) return "int";
    else if constexpr (std::is_same_v<P, float>) return "float";
    else {
        static_assert(std::is_same_v<P, std::string>, "methods callable by name take bool, int, float, an enum or a string");
        return "string";
    }
}
}  // namespace detail

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    TypeBuilder<B> base(info_);
    B::Reflect(base);
    return *this;
}

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M T::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [member](Component& c, const nlohmann::json& json, FieldContext& context) {
            return FieldCodec<M>::Read(json, detail::Self<T>(c).*member, context);
        },
        [member](const Component& c) { return FieldCodec<M>::Write(detail::Self<T>(c).*member); }});
    return *this;
}

template <class T>
template <class R, class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, R T::*record, M R::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [record, member](Component& c, const nlohmann::json& json, FieldContext& context) {
            return FieldCodec<M>::Read(json, (detail::Self<T>(c).*record).*member, context);
        },
        [record, member](const Component& c) { return FieldCodec<M>::Write((detail::Self<T>(c).*record).*member); }});
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)()) {
    info_.methods.push_back(MethodInfo{std::move(name), 0, "", [method](Component& c, const Value&) {
                                           (detail::Self<T>(c).*method)();
                                           return true;
                                       }});
    return *this;
}

template <class T>
template <class A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)(A)) {
    using P = std::remove_cvref_t<A>;
    info_.methods.push_back(MethodInfo{std::move(name), 1, detail::ParameterName<P>(),
                                       [method](Component& c, const Value& value) {
                                           P argument{};
                                           if (!detail::ConvertArgument(value, argument)) return false;
                                           (detail::Self<T>(c).*method)(argument);
                                           return true;
                                       }});
    return *this;
}

template <class T>
template <class... Args>
TypeBuilder<T>& TypeBuilder<T>::Event(std::string name, GameEvent<Args...> T::*event) {
    info_.events.push_back(EventInfo{std::move(name), [event](Component& c) -> GameEventBase& {
                                         return detail::Self<T>(c).*event;
                                     }});
    return *this;
}

template <class T>
template <class R, class... Args>
TypeBuilder<T>& TypeBuilder<T>::Event(std::string name, R T::*record, GameEvent<Args...> R::*event) {
    info_.events.push_back(EventInfo{std::move(name), [record, event](Component& c) -> GameEventBase& {
                                         return (detail::Self<T>(c).*record).*event;
                                     }});
    return *this;
}

}  // namespace wt

// Makes a component class creatable by name from scene data.
#define WT_REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool wtRegistered##Class = ::wt::TypeRegistry::Add(::wt::TypeOf<Class>())
