/*
 * Tells whether a wait condition holds in the world at this moment and puts what it found into
 * words. CheckCondition chooses the check by the variant's type. A field condition goes through
 * ReadField, from object path to component to reflected field, and then to Compare. What cannot be
 * found is reported as not holding, without being marked impossible.
 */
#include "platform/automation/ConditionCheck.h"

#include <nlohmann/json.hpp>

#include "platform/automation/ObjectPath.h"
#include "platform/engine/World.h"

namespace wt {
namespace {

std::optional<nlohmann::json> ReadField(const World& world, const FieldPath& path, std::string& why) {
    const GameObject* object = FindObjectAtPath(world, path.object);
    if (!object) {
        why = "no object " + path.object;
        return std::nullopt;
    }
    for (const auto& component : object->components()) {
        // The type name must match exactly. Destroyed components are passed over, so a live one of
        // the same type further along is still found.
        if (component->destroyed() || component->type().name != path.component) continue;
        const FieldInfo* field = component->type().FindField(path.field);
        if (!field) {
            why = path.component + " has no field " + path.field;
            return std::nullopt;
        }
        return field->write(*component);
    }
    why = path.object + " has no " + path.component;
    return std::nullopt;
}

// Quoted words are text; a bare word is JSON when it parses as JSON, else text.
nlohmann::json Expected(const ValueWord& word) {
    if (word.quoted) return word.text;
    // The false turns parse exceptions off, and bad JSON comes back discarded. So 3 becomes a
    // number and true a boolean, while Main does not parse and stays text.
    nlohmann::json value = nlohmann::json::parse(word.text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(word.text) : value;
}

ConditionState Compare(const nlohmann::json& actual, Comparison comparison, const nlohmann::json& expected) {
    ConditionState state;
    state.now = "it is " + actual.dump();
    // Both sides become doubles, so an integer field of 3 equals an expected 3.0. Integers beyond
    // 2^53 may be rounded before they are compared.
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double b = expected.get<double>();
        switch (comparison) {
            case Comparison::Equal: state.holds = a == b; break;
            case Comparison::NotEqual: state.holds = a != b; break;
            case Comparison::Less: state.holds = a < b; break;
            case Comparison::LessOrEqual: state.holds = a <= b; break;
            case Comparison::Greater: state.holds = a > b; break;
            case Comparison::GreaterOrEqual: state.holds = a >= b; break;
        }
        return state;
    }
    if (comparison == Comparison::Equal || comparison == Comparison::NotEqual) {
        // The outer == flips the result for NotEqual: for "a" against "b" the inner test is false,
        // which gives false for Equal and true for NotEqual. A string "3" and a number 3 differ.
        state.holds = (actual == expected) == (comparison == Comparison::Equal);
        return state;
    }
    state.impossible = true;
    state.now += ", and only numbers compare with <, <=, > or >=";
    return state;
}

// A missing object is neither: a mistyped path fails its wait instead of passing it.
ConditionState CheckActive(const World& world, const ObjectActiveCondition& condition) {
    const GameObject* object = FindObjectAtPath(world, condition.object);
    if (!object) return ConditionState{false, false, "there is no such object"};
    const bool active = object->activeInHierarchy();
    return ConditionState{active == condition.active, false, active ? "it is active" : "it is inactive"};
}

}  // namespace

std::optional<std::string> ReadFieldText(const World& world, const FieldPath& path, std::string& why) {
    const std::optional<nlohmann::json> value = ReadField(world, path, why);
    if (!value) return std::nullopt;
    return value->dump();
}

ConditionState CheckCondition(World& world, const WaitCondition& condition) {
    if (const auto* active = std::get_if<ObjectActiveCondition>(&condition)) return CheckActive(world, *active);
    if (const auto* scene = std::get_if<SceneCondition>(&condition)) {
        const std::string& name = world.activeScene().name;
        return ConditionState{name == scene->scene, false, "the scene is \"" + name + "\""};
    }
    // The one case left after the two tests above. std::get throws if WaitCondition gains another
    // type that has no test of its own here.
    const auto& field = std::get<FieldCondition>(condition);
    std::string why;
    const std::optional<nlohmann::json> value = ReadField(world, field.field, why);
    if (!value) return ConditionState{false, false, why};
    return Compare(*value, field.comparison, Expected(field.value));
}

}  // namespace wt
