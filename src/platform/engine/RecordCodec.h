/*
 * Reads and writes plain structs as JSON objects, driven by the field list their Reflect function
 * supplies. The list is built once per type and holds a reader and a writer per field, which
 * delegate to the FieldCodec of the member's type. Because a record gets a FieldCodec of its own,
 * records nest inside each other by the same route.
 */
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/FieldCodec.h"

namespace wt {

// A plain record (not a component) lists its fields in `static void Reflect(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
public:
    struct FieldEntry {
        std::string name;
        std::function<bool(R&, const nlohmann::json&, FieldContext&)> read;
        std::function<nlohmann::json(const R&)> write;
    };

    template <class M>
    RecordBuilder& Field(std::string name, M R::*member) {
        // The callables capture only the member pointer, so one shared list serves every instance
        // of R.
        fields_.push_back(FieldEntry{
            std::move(name),
            [member](R& r, const nlohmann::json& json, FieldContext& context) {
                return FieldCodec<M>::Read(json, r.*member, context);
            },
            [member](const R& r) { return FieldCodec<M>::Write(r.*member); }});
        return *this;
    }

    // A field a base class declares, listed as this record's own.
    template <class M, class B>
        requires(std::is_base_of_v<B, R> && !std::is_same_v<B, R>)
    RecordBuilder& Field(std::string name, M B::*member) {
        // When a base declares the member, &R::x has the type M B::*, which the overload above
        // cannot deduce; the cast turns it into a member pointer of R.
        return Field(std::move(name), static_cast<M R::*>(member));
    }

    static const std::vector<FieldEntry>& Fields() {
        static const std::vector<FieldEntry> fields = [] {
            RecordBuilder builder;
            R::Reflect(builder);
            return std::move(builder.fields_);
        }();
        return fields;
    }

private:
    std::vector<FieldEntry> fields_;
};

// Having a suitable Reflect is all it takes to select the record codec below.
template <class R>
concept Record = requires(RecordBuilder<R>& builder) { R::Reflect(builder); };

// Reads the fields present; an unknown field name is an error naming it.
// Keys starting with '$' describe the file, not the record.
template <Record R>
bool ReadRecord(const nlohmann::json& json, R& out, FieldContext& context) {
    if (!json.is_object()) {
        context.Fail("expected an object, found " + std::string(json.type_name()));
        return false;
    }
    const std::string outer = context.field;
    bool ok = true;
    for (const auto& [key, value] : json.items()) {
        if (!key.empty() && key.front() == '$') continue;  // file metadata such as "$type"
        // Builds a dotted path for messages: key "delay" inside field "spawn" is reported as
        // "spawn.delay".
        context.field = outer.empty() ? key : outer + "." + key;
        bool known = false;
        for (const auto& field : RecordBuilder<R>::Fields())
            if (field.name == key) {
                known = true;
                // The read stands before "&& ok" so that it still runs after an earlier failure;
                // one pass thus reports errors from several fields. Fields read successfully stay
                // assigned in out even when the result is false.
                ok = field.read(out, value, context) && ok;
            }
        if (!known) {
            context.Fail("unknown field");
            ok = false;
        }
    }
    // Restores the caller's path, or its later messages would name the last key read here.
    context.field = outer;
    return ok;
}

template <Record R>
nlohmann::json WriteRecord(const R& value) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& field : RecordBuilder<R>::Fields()) object[field.name] = field.write(value);
    return object;
}

template <Record R>
struct FieldCodec<R> {
    static bool Read(const nlohmann::json& json, R& out, FieldContext& context) { return ReadRecord(json, out, context); }
    static nlohmann::json Write(const R& value) { return WriteRecord(value); }
};

}  // namespace wt
