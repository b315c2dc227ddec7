/*
 * Turns the text of a scene file into a checked SceneDocument. The top-level shape is tested
 * first, then one pass records each object's id and parent id, and a second pass follows those
 * links to rule out missing parents and cycles. The second pass relies on the table the first one
 * fills, so their order matters. The first problem found ends the parse with a single error line.
 */
#include "platform/scene/SceneDocument.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/FieldCodec.h"

namespace wt {

const nlohmann::json& SceneDocument::listeners() const {
    // Static, so the reference handed out for a document without listeners stays valid after the
    // call.
    static const nlohmann::json none = nlohmann::json::array();
    auto it = json.find("listeners");
    return it == json.end() ? none : *it;
}

namespace {

std::string Describe(const nlohmann::json& object, std::size_t index) {
    // Runs before the entry is known to be an object, hence the type test first. The fallback
    // index is zero-based: a third entry without a string name becomes "object #2".
    if (object.is_object() && object.contains("name") && object["name"].is_string())
        return "object '" + object["name"].get<std::string>() + "'";
    return "object #" + std::to_string(index);
}

struct Ids {
    std::vector<int> inFileOrder;
    std::unordered_map<int, int> parents;  // id -> parent id (0: none)
};

// The id of every object and its parent, or an error.
bool ReadIds(const std::string& file, const nlohmann::json& objects, Ids& ids, std::string& error) {
    std::unordered_map<int, int>& parents = ids.parents;
    parents.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& object = objects[i];
        const std::string where = file + ": " + Describe(object, i);
        if (!object.is_object()) {
            error = where + ": expected an object";
            return false;
        }
        const std::optional<int> id = object.contains("id") ? Int32Of(object["id"]) : std::nullopt;
        // Ids start at 1 because 0 stands for "no parent" in the parents table and ends the walk
        // in CheckParents.
        if (!id || *id <= 0) {
            error = where + ", field 'id': expected a positive integer id";
            return false;
        }
        int parent = 0;
        if (object.contains("parent") && !object["parent"].is_null()) {
            const std::optional<int> parentId = Int32Of(object["parent"]);
            if (!parentId || *parentId <= 0) {
                error = where + ", field 'parent': expected the id of another object";
                return false;
            }
            // Whether this parent exists can't be judged yet, since it may stand later in the
            // file.
            parent = *parentId;
        }
        ids.inFileOrder.push_back(*id);
        if (!parents.emplace(*id, parent).second) {
            error = where + ", field 'id': id " + std::to_string(*id) + " is used twice";
            return false;
        }
        if (object.contains("components") && !object["components"].is_array()) {
            error = where + ", field 'components': expected a list";
            return false;
        }
    }
    return true;
}

// Every parent exists and no chain comes back on itself. Each object is
// walked once: a walk stops at the first object an earlier walk cleared.
bool CheckParents(const std::string& file, const Ids& ids, std::string& error) {
    const std::unordered_map<int, int>& parents = ids.parents;
    enum class Mark { Unseen, OnThisWalk, Cleared };
    std::unordered_map<int, Mark> marks;
    marks.reserve(parents.size());
    std::vector<int> walk;
    // With 1 under 2 and 3 under 1, the walk from 1 clears 1 and 2, the one from 2 stops at once,
    // and the one from 3 stops at 1. If 4 and 5 name each other, the walk from 4 meets 4 again and
    // fails.
    for (const int start : ids.inFileOrder) {
        walk.clear();
        for (int id = start; id != 0;) {
            // A first lookup inserts a zero-valued Mark, which means Unseen because that
            // enumerator comes first.
            Mark& mark = marks[id];
            if (mark == Mark::Cleared) break;
            if (mark == Mark::OnThisWalk) {
                error = file + ": object with id " + std::to_string(start) + ", field 'parent': parents form a cycle";
                return false;
            }
            mark = Mark::OnThisWalk;
            walk.push_back(id);
            const int parent = parents.at(id);
            if (parent != 0 && !parents.count(parent)) {
                error = file + ": object with id " + std::to_string(id) + ", field 'parent': no object with id " +
                        std::to_string(parent);
                return false;
            }
            id = parent;
        }
        for (int id : walk) marks[id] = Mark::Cleared;
    }
    return true;
}

bool CheckObjects(const std::string& file, const nlohmann::json& objects, std::string& error) {
    Ids ids;
    return ReadIds(file, objects, ids, error) && CheckParents(file, ids, error);
}

}  // namespace

bool ParseSceneDocument(const std::string& file, const std::string& text, SceneDocument& out, std::string& error) {
    // The false turns parse exceptions off, so malformed text comes back as a discarded value.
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
    // The caller's document is left untouched unless every check has passed.
    out.file = file;
    out.json = std::move(json);
    return true;
}

}  // namespace wt
