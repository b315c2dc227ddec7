#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/FirebaseManager.h"
#include "missions/TaskHandler.h"
#include "platform/engine/DataDirectory.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/AnalyticsStore.h"
#include "platform/services/ServiceWorker.h"
#include "support/HeadlessWorld.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {

// A world with a data directory of its own, a task walker, no analytics
// service yet and an empty task list; the stand-in answers as services.json says.
class AnalyticsWorld : public HeadlessWorld {
protected:
    AnalyticsWorld() {
        wt::SetDataDirectory(dataDir);
        Reset();
        wt::Application::SetDevelopmentBuild(false);
        TaskHandler::KeepWalking();
    }
    ~AnalyticsWorld() override {
        Reset();
        wt::Application::SetDevelopmentBuild(developmentBuild_);
        wt::SetDataDirectory({});
    }

    void WriteServices(const std::string& json) { std::ofstream(wt::DataDirectory() / "services.json") << json; }
    // Destroys the current manager so the next Instance makes a new one.
    void DropManager() {
        if (FirebaseManager::instance) world.Destroy(FirebaseManager::instance->gameObject());
        Frames(1);
    }
    // Lets the stand-in's worker answer, then runs one frame to take the answer in.
    void AnswerDependencyCheck() {
        wt::ServiceWorker::WaitIdle();
        Frames(1);
    }
    std::vector<wt::AnalyticsRecord> Recorded() {
        std::string error;
        const auto store = wt::AnalyticsStore::Open(wt::AnalyticsStore::DefaultPath(), false, error);
        if (!store) return {};
        return store->Last(-1, error);
    }
    std::vector<std::string> RecordedNames() {
        std::vector<std::string> names;
        for (const wt::AnalyticsRecord& record : Recorded()) names.push_back(record.name);
        return names;
    }

    const ScratchDirectory scratch_{ScratchDirectory::ForCurrentTest("washtown-analytics")};
    const std::filesystem::path dataDir = scratch_.path();

private:
    void Reset() {
        wt::ServiceWorker::WaitIdle();
        wt::MainThreadQueue::Instance().Clear();
        TaskHandler::tasks().clear();
        FirebaseManager::instance.reset();
        FirebaseManager::adUnitIdReader() = nullptr;
    }

    bool developmentBuild_ = wt::Application::isDevelopmentBuild();
};

}  // namespace washtown::testing
