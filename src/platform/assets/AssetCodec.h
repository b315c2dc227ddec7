#pragma once
#include <memory>

#include "platform/assets/Assets.h"
#include "platform/assets/RecordTypeNames.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/RecordCodec.h"

namespace wt {

// A registered record type loads only from a file that declares it in
// "$type": a file of another kind is not that asset, even if it reads as one.
inline bool DeclaresType(const nlohmann::json& json, std::type_index type, FieldContext& context) {
    const std::string_view expected = RecordTypes::NameOf(type);
    if (expected.empty()) return true;
    const auto declared = json.find("$type");
    if (declared != json.end() && declared->is_string() && declared->get<std::string>() == expected) return true;
    const std::string found = declared == json.end() ? "no \"$type\""
                              : declared->is_string() ? declared->get<std::string>()
                                                      : declared->dump();
    context.field = "$type";
    context.Fail("expected a " + std::string(expected) + ", found " + found);
    context.field.clear();
    return false;
}

// Record types (settings sections and the like) load from a JSON file of
// their fields; other asset kinds register a loader with Assets.
template <Record R>
void EnsureRecordLoader() {
    static const bool registered = [] {
        Assets::RegisterLoader(typeid(R), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
            nlohmann::json json;
            if (!Assets::ReadJsonObject(path, json, error)) return nullptr;
            auto record = std::make_shared<R>();
            FieldContext context{path, "(asset)", "", {}, {}, {}};
            if (DeclaresType(json, typeid(R), context)) ReadRecord(json, *record, context);
            if (!context.errors.empty()) {
                error = context.errors.front();
                for (std::size_t i = 1; i < context.errors.size(); ++i) error += "\n" + context.errors[i];
                return nullptr;
            }
            return record;
        });
        return true;
    }();
    (void)registered;
}

// An asset field is the asset's path relative to the assets folder, or null.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, FieldContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        if (!json.is_string()) {
            context.Fail("expected an asset path, found " + std::string(json.type_name()));
            return false;
        }
        if constexpr (Record<T>) EnsureRecordLoader<T>();
        std::string error;
        auto asset = Assets::Load<T>(json.get<std::string>(), error);
        if (!asset) {
            context.Fail("missing asset '" + json.get<std::string>() + "': " + error);
            return false;
        }
        out = std::move(asset);
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value) {
        if (!value) return nullptr;
        const std::string path = Assets::PathOf(value.get());
        return path.empty() ? nlohmann::json("(made in code)") : nlohmann::json(path);
    }
};

}  // namespace wt
