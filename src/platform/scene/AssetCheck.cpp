/*
 * Loads or builds the assets in each known folder and gathers what goes wrong into one report.
 * Scenes and prefabs are built into a throwaway world and then go through the registered data
 * checks; materials, meshes, models, textures and audio only have to load; resources go to the
 * validator registered for their kind. A failure ends the check of its own file and the run goes
 * on, so one run can report many broken files.
 */
#include "platform/scene/AssetCheck.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Model.h"
#include "platform/assets/RecordTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Reflection.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/DataChecks.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"

namespace wt {
namespace {

class Checker {
public:
    // Moves the report out at the end, so a Checker serves for one run.
    AssetCheckReport Run() {
        // Without this an asset loaded earlier would come from the cache, and a file broken since
        // then would pass.
        Assets::ClearCache();
        BuildList::Reload();
        CheckBuildList();
        // The build list lies in the scenes folder too, but it is a list of names and would fail
        // as a scene document.
        for (const std::string& path : Assets::List("scenes", ".json"))
            if (path != BuildList::kPath) CheckScene(path);
        for (const std::string& path : Assets::List("prefabs", ".json")) CheckPrefab(path);
        for (const std::string& path : Assets::List("materials", ".json")) CheckLoads<Material>(path);
        for (const std::string& path : Assets::List("meshes", ".json")) CheckLoads<Mesh>(path);
        for (const std::string& path : Assets::List("models", ".glb")) CheckLoads<Model>(path);
        for (const std::string& path : Assets::List("textures", ".png")) CheckLoads<Texture>(path);
        for (const char* extension : {".wav", ".ogg"})
            for (const std::string& path : Assets::List("audio", extension)) CheckLoads<AudioClip>(path);
        for (const std::string& path : Assets::List("resources", ".json")) CheckResource(path);
        return std::move(report_);
    }

private:
    void Error(const std::string& error) { report_.errors.push_back(error); }

    void CheckBuildList() {
        ++report_.filesChecked;
        const BuildList& list = BuildList::Get();
        if (!list.error().empty()) return Error(list.error());
        for (const std::string& name : list.names())
            if (!Assets::Exists(SceneManager::ScenePath(name)))
                Error(std::string(BuildList::kPath) + ": scene '" + name + "' has no file " + SceneManager::ScenePath(name));
    }

    void CheckDocument(const SceneDocument& document, DataChecks::Kind kind) {
        // The data checks read objects this world owns, so it must live until they have run. Each
        // document gets its own, so nothing carries over from one file to the next.
        World scratch;
        // The last argument is false so that no component wakes.
        SceneBuildResult built = BuildScene(scratch, document, scratch.activeScene().handle, nullptr, false);
        for (const std::string& error : built.errors) Error(error);
        for (const std::string& error : DataChecks::Run(document.file, built.roots, kind)) Error(error);
    }

    void CheckScene(const std::string& path) {
        ++report_.filesChecked;
        std::string text;
        std::string error;
        SceneDocument document;
        // The parse runs only after a successful read, and whichever step fails has left its
        // reason in error.
        if (!Assets::ReadFile(path, text, error) || !ParseSceneDocument(path, text, document, error)) return Error(error);
        CheckDocument(document, DataChecks::Kind::Scene);
    }

    void CheckPrefab(const std::string& path) {
        ++report_.filesChecked;
        std::string error;
        auto prefab = Assets::Load<Prefab>(path, error);
        if (!prefab) return Error(error);
        CheckDocument(prefab->document, DataChecks::Kind::Prefab);
    }

    template <class T>
    void CheckLoads(const std::string& path) {
        ++report_.filesChecked;
        std::string error;
        if (!Assets::Load<T>(path, error)) Error(error);
    }

    void CheckResource(const std::string& path) {
        ++report_.filesChecked;
        std::string text;
        std::string error;
        if (!Assets::ReadFile(path, text, error)) return Error(error);
        // With exceptions off, broken JSON gives a discarded value, which is not an object, so the
        // test below catches it as well.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string())
            return Error(path + ": a resource is an object naming its kind in \"$type\"");
        const std::string type = json["$type"].get<std::string>();
        // The lookup returns null for a kind nobody registered, so it must be tested before the
        // call.
        RecordTypes::Validator validate = RecordTypes::Find(type);
        if (!validate) return Error(path + ": field '$type': unknown resource kind '" + type + "'");
        for (const std::string& problem : validate(path)) Error(problem);
    }

    AssetCheckReport report_;
};

}  // namespace

AssetCheckReport CheckAssets() { return Checker().Run(); }

}  // namespace wt
