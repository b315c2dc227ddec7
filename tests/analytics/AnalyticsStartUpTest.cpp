/*
 * Starts the dependency check, loads another scene five seconds later and verifies that the
 * ad-unit events still arrive once each and on time. The fixture points the process-wide asset
 * root at the test's own scenes and restores it afterwards, so that later tests see the shipped
 * assets again.
 */
#include <string>
#include <vector>

#include "analytics/AnalyticsFixture.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"

namespace washtown::testing {
namespace {

// The ad-unit diagnostics fall due after the first scene change; they must
// still run, once each, from the walker and manager kept across the load.
class AnalyticsStartUp : public AnalyticsWorld {
protected:
    AnalyticsStartUp() {
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/tests/fixtures/analytics");
        wt::BuildList::Reload();
    }
    ~AnalyticsStartUp() override {
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::BuildList::Reload();
    }
};

TEST_F(AnalyticsStartUp, AdUnitEventsArriveTenToSeventeenSecondsAfterStartAcrossASceneLoad) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    wt::Ref<FirebaseManager> first(analytics);
    analytics->InstantiateFirebase();
    wt::ServiceWorker::WaitIdle();
    // Five seconds stay short of the first delay of ten, so all the events are still pending at
    // the load; fifteen more reach twenty, past the last one at seventeen.
    Seconds(5.0f);
    ASSERT_TRUE(wt::SceneManager::Current().LoadScene("Errands"));
    Seconds(15.0f);

    EXPECT_TRUE(first) << "the start-up manager survives the load";
    EXPECT_EQ(FirebaseManager::Instance(), first.get()) << "the scene's copy destroyed itself";
    int walkers = 0;
    // Going through the roots of all scenes finds a second walker whichever scene holds it.
    for (const wt::Scene& scene : world.scenes())
        for (wt::GameObject* root : world.RootObjects(scene.handle))
            walkers += static_cast<int>(root->GetComponentsInChildren<TaskHandler>().size());
    EXPECT_EQ(walkers, 1);

    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    ASSERT_EQ(recorded.size(), kAdUnitDiagnostics.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const AdUnitDiagnostic& diagnostic = kAdUnitDiagnostics[i];
        // The base fixture clears the identifier reader, so nothing stands between the format and
        // the final value 0.
        EXPECT_EQ(recorded[i].name, std::string(diagnostic.network) + std::string(diagnostic.format) + "0");
        EXPECT_GE(recorded[i].time, diagnostic.delay) << recorded[i].name;
        EXPECT_LT(recorded[i].time, diagnostic.delay + 3 * kFrame) << recorded[i].name;
    }
}

}  // namespace
}  // namespace washtown::testing
