#pragma once
#include <memory>

#include "platform/assets/Assets.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/RecordCodec.h"

namespace wt {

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
            ReadRecord(json, *record, context);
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
