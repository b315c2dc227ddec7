#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// Where a field value comes from, so a bad value is reported with its file,
// object path and field; loaders extend it with what references need.
class Object;

struct FieldContext {
    std::string file;
    std::string objectPath;
    std::string field;
    std::vector<std::string> errors;
    // Set by scene loaders: the object with a file-local id, or null.
    std::function<Object*(int id)> resolveObject;
    // Reference assignments that wait until every object of the file exists.
    std::vector<std::function<void(FieldContext&)>> pendingReferences;

    void Fail(const std::string& message);
    // Runs the waiting reference assignments, each reported under its own field.
    void ResolveReferences();
};

// A JSON integer that fits in 32 bits, such as an object id; nothing for any other value.
std::optional<int> Int32Of(const nlohmann::json& json);

// How one field type is read from and written to JSON. Read reports through
// the context and returns false, leaving the field as it was.
template <class M, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& json, bool& out, FieldContext& context);
    static nlohmann::json Write(bool value) { return value; }
};

template <>
struct FieldCodec<int> {
    static bool Read(const nlohmann::json& json, int& out, FieldContext& context);
    static nlohmann::json Write(int value) { return value; }
};

template <>
struct FieldCodec<float> {
    static bool Read(const nlohmann::json& json, float& out, FieldContext& context);
    static nlohmann::json Write(float value) { return value; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& json, std::string& out, FieldContext& context);
    static nlohmann::json Write(const std::string& value) { return value; }
};

}  // namespace wt
