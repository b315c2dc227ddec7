#include "platform/scene/SceneDocument.h"

#include <map>
#include <set>

#include "platform/engine/Reflection.h"

namespace wt {

const nlohmann::json& SceneDocument::listeners() const {
    static const nlohmann::json none = nlohmann::json::array();
    auto it = json.find("listeners");
    return it == json.end() ? none : *it;
}

namespace {

std::string Describe(const nlohmann::json& object, std::size_t index) {
    if (object.is_object() && object.contains("name") && object["name"].is_string())
        return "object '" + object["name"].get<std::string>() + "'";
    return "object #" + std::to_string(index);
}

bool CheckObjects(const std::string& file, const nlohmann::json& objects, std::string& error) {
    std::map<int, int> parents;  // id -> parent id (0: none)
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& object = objects[i];
        const std::string where = file + ": " + Describe(object, i);
        if (!object.is_object()) {
            error = where + ": expected an object";
            return false;
        }
        if (!object.contains("id") || !object["id"].is_number_integer() || object["id"].get<long long>() <= 0 ||
            object["id"].get<long long>() > 0x7fffffff) {
            error = where + ", field 'id': expected a positive integer id";
            return false;
        }
        const int id = object["id"].get<int>();
        int parent = 0;
        if (object.contains("parent") && !object["parent"].is_null()) {
            if (!object["parent"].is_number_integer()) {
                error = where + ", field 'parent': expected the id of another object";
                return false;
            }
            parent = object["parent"].get<int>();
        }
        if (!parents.emplace(id, parent).second) {
            error = where + ", field 'id': id " + std::to_string(id) + " is used twice";
            return false;
        }
        if (object.contains("components") && !object["components"].is_array()) {
            error = where + ", field 'components': expected a list";
            return false;
        }
    }
    for (const auto& [id, parent] : parents) {
        std::set<int> seen{id};
        for (int p = parent; p != 0; p = parents[p]) {
            if (!parents.count(p)) {
                error = file + ": object with id " + std::to_string(id) + ", field 'parent': no object with id " +
                        std::to_string(p);
                return false;
            }
            if (!seen.insert(p).second) {
                error = file + ": object with id " + std::to_string(id) + ", field 'parent': parents form a cycle";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool ParseSceneDocument(const std::string& file, const std::string& text, SceneDocument& out, std::string& error) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = file + ": malformed JSON";
        return false;
    }
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
        error = file + ": expected an object with an \"objects\" list";
        return false;
    }
    if (json.contains("listeners") && !json["listeners"].is_array()) {
        error = file + ": field 'listeners': expected a list";
        return false;
    }
    if (!CheckObjects(file, json["objects"], error)) return false;
    out.file = file;
    out.json = std::move(json);
    return true;
}

}  // namespace wt
