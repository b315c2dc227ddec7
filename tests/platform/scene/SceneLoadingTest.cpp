/*
 * Loads scenes, prefabs and resources from the fixture assets and compares the objects that appear
 * in the world with values known from those assets. Tests load a scene through SceneManager, look
 * its objects up by name and then read or drive their components. A synchronous load has finished
 * when the call returns, whereas an async one moves on only while frames run, so those tests step
 * frames before they check the result. References held across a load tell a destroyed object from
 * a new one of the same name.
 */
#include <gmock/gmock.h>

#include "platform/assets/Resources.h"
#include "platform/engine/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

using ::testing::ElementsAre;

class SceneLoading : public FixtureAssets {
protected:
    // The world belongs to the base fixture, which is constructed before this member, so it can be
    // bound here.
    wt::SceneManager& scenes = wt::SceneManager::Of(world);
    // Looks the object up afresh on each call. Null means either that no object has the name or
    // that it lacks the component, so tests assert on the result before they use it.
    FieldZoo* Zoo() {
        wt::GameObject* zoo = world.Find("Zoo");
        return zoo ? zoo->GetComponent<FieldZoo>() : nullptr;
    }
};

TEST_F(SceneLoading, EveryFieldTypeReadsFromSceneData) {
    ASSERT_TRUE(scenes.LoadScene("Alpha"));
    // The message is the first log line of whatever level. The check for an empty log keeps
    // front() from being called on an empty list.
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    FieldZoo* zoo = Zoo();
    ASSERT_NE(zoo, nullptr);
    EXPECT_TRUE(zoo->flag);
    EXPECT_EQ(zoo->number, -7);
    EXPECT_FLOAT_EQ(zoo->ratio, 0.25f);
    EXPECT_EQ(zoo->title, "hello");
    EXPECT_EQ(zoo->mode, SprayMode::Vertical);
    // Exact comparison works because 1.5 and -2 have exact binary values.
    EXPECT_EQ(zoo->offset, glm::vec2(1.5f, -2.0f));
    EXPECT_EQ(zoo->target, glm::vec3(1, 2, 3));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(zoo->tint, (wt::Color{0.5f, 0.25f, 1.0f, 1.0f}));
    // ElementsAre checks order too, so ids sorted into 1, 2, 3 would fail.
    EXPECT_THAT(zoo->ids, ElementsAre(3, 1, 2));
    // An ASSERT, because the lines below index into the vector and must not run if it is short.
    ASSERT_EQ(zoo->stages.size(), 2u);
    EXPECT_EQ(zoo->stages[0].name, "half");
    EXPECT_EQ(zoo->stages[0].weight, 2);
    EXPECT_EQ(zoo->stage.weight, 5);
    ASSERT_TRUE(zoo->texture);
    EXPECT_EQ(zoo->texture->width, 2);
    EXPECT_EQ(zoo->texture->texels[0], 255) << "first texel is red";
    ASSERT_TRUE(zoo->material);
    EXPECT_EQ(zoo->material->GetTexture("_TextureSample1"), zoo->texture) << "assets are shared by path";
    EXPECT_FLOAT_EQ(zoo->material->GetFloat("_FresnelPower"), 2.5f);
    ASSERT_TRUE(zoo->mesh);
    EXPECT_EQ(zoo->mesh->triangleCount(), 1u);
    ASSERT_TRUE(zoo->settings && zoo->settings->section);
    EXPECT_EQ(zoo->settings->section->count, 3) << "a record asset referencing another";
    ASSERT_TRUE(zoo->card);

    const wt::Transform& t = zoo->transform();
    EXPECT_EQ(t.localPosition, glm::vec3(1, 2, 3));
    // The angle gets a tolerance of 0.001, while the position above has to match exactly.
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
    // Zoo has a parent, so the lookup by name reaches nested objects as well as roots.
    EXPECT_EQ(t.parent()->gameObject().tag(), "GameController");
    EXPECT_EQ(t.parent()->gameObject().layer(), 3);
}

TEST_F(SceneLoading, WrittenFieldsReadBackToTheSameValues) {
    ASSERT_TRUE(scenes.LoadScene("Alpha"));
    FieldZoo* zoo = Zoo();
    ASSERT_NE(zoo, nullptr);
    FieldZoo& copy = world.CreateObject("copy").AddComponent<FieldZoo>();
    wt::FieldContext context;
    context.resolveObject = [](int) { return nullptr; };
    // Walks the reflected fields instead of a fixed list, so a field added to the type's
    // reflection is covered without a change here. Each value goes from zoo to JSON, into copy and
    // back to JSON. Comparing the two JSON values means the field types need no equality operator.
    for (const wt::FieldInfo& field : zoo->type().fields) {
        if (field.name == "other" || field.name == "counter") continue;  // references are written as paths
        const nlohmann::json written = field.write(*zoo);
        context.field = field.name;
        EXPECT_TRUE(field.read(copy, written, context)) << field.name << ": " << written.dump();
        EXPECT_EQ(field.write(copy), written) << field.name;
    }
    // The message is evaluated only on failure, when errors holds at least one entry, so front()
    // is valid.
    EXPECT_TRUE(context.errors.empty()) << context.errors.front();
}

TEST_F(SceneLoading, ReferencesListenersPrefabsAndInactiveObjectsAreWired) {
    ASSERT_TRUE(scenes.LoadScene("Alpha"));
    FieldZoo* zoo = Zoo();
    ASSERT_NE(zoo, nullptr);
    wt::GameObject* receiver = world.Find("Receiver");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(zoo->other.get(), receiver);
    EXPECT_EQ(zoo->counter.get(), receiver->GetComponent<Counter>());

    // The argument 3 plus the other listener's constant 10 gives the total of 13. The later
    // Invoke(1) adds 1 + 10 and brings it to 24.
    zoo->onFired.Invoke(3);
    zoo->onPlain.Invoke();
    Counter* counter = receiver->GetComponent<Counter>();
    EXPECT_EQ(counter->total, 13) << "one listener takes the event's argument, one its constant";
    EXPECT_EQ(counter->pings, 1);
    // The test has added no listener at run time, so this call must leave both wired ones in
    // place.
    zoo->onFired.RemoveAllListeners();
    zoo->onFired.Invoke(1);
    EXPECT_EQ(counter->total, 24) << "listeners from scene data stay";

    wt::GameObject* placed = world.Find("PlacedCard");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), glm::vec3(9, 0, 0));
    Counter* cardCounter = placed->GetComponent<Counter>();
    ASSERT_NE(cardCounter, nullptr);
    EXPECT_EQ(cardCounter->label.get(), &placed->transform().GetChild(0)->gameObject())
        << "references inside a prefab point into its own instance";

    // Searches the active scene's root objects, so Hidden has to be a root in the scene data.
    wt::GameObject* hidden = nullptr;
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (root->name() == "Hidden") hidden = root;
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetComponent<Counter>()->awakeCalls, 0) << "inactive objects are not woken";
    hidden->SetActive(true);
    // Activating the object wakes the component although the component itself is disabled, as the
    // next check shows.
    EXPECT_EQ(hidden->GetComponent<Counter>()->awakeCalls, 1);
    EXPECT_FALSE(hidden->GetComponent<Counter>()->enabled());
}

TEST_F(SceneLoading, ASceneSetsTheFieldsOfWhatItsPrefabGave) {
    ASSERT_TRUE(scenes.LoadScene("PrefabFields"));
    wt::GameObject* card = world.Find("RewiredCard");
    ASSERT_NE(card, nullptr);
    // Counts all the counters on the object; GetComponent alone would not reveal a duplicate.
    EXPECT_EQ(card->GetComponents<Counter>().size(), 1u) << "the scene's entry sets the prefab's counter, adds none";
    EXPECT_EQ(card->GetComponent<Counter>()->label.get(), world.Find("Elsewhere"));
}

TEST_F(SceneLoading, PrefabInstancesAreIndependent) {
    std::string error;
    auto prefab = wt::Assets::Load<wt::Prefab>("prefabs/Card.json", error);
    ASSERT_TRUE(prefab) << error;
    wt::GameObject& parent = world.CreateObject("list");
    // One loaded prefab is instantiated twice under the same parent, which therefore ends up with
    // two children.
    wt::GameObject* first = wt::Instantiate(*prefab, &parent.transform());
    wt::GameObject* second = wt::Instantiate(*prefab, &parent.transform());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent.transform().childCount(), 2);
    // If both instances shared one resolved reference, the second label would point at the first
    // card's child.
    EXPECT_EQ(second->GetComponent<Counter>()->label.get(), &second->transform().GetChild(0)->gameObject());
    // Creating the second instance must not wake the first one again.
    EXPECT_EQ(first->GetComponent<Counter>()->awakeCalls, 1);
}

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    auto operation = scenes.LoadSceneAsync("Alpha");
    // Cleared before any frame runs, so the load cannot activate before the hold is in place.
    operation->allowSceneActivation = false;
    // The list starts with the value before the first frame, so the limit is checked there as
    // well.
    std::vector<float> progress{operation->progress()};
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(operation->progress());
    }
    for (float p : progress) EXPECT_LE(p, 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    // During the hold nothing of the new scene can be found in the world.
    EXPECT_EQ(world.Find("Zoo"), nullptr);

    bool completed = false;
    // Added while the operation is held, so the completion cannot have been raised already.
    operation->completed.AddListener([&] { completed = true; });
    operation->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(scenes.GetActiveScene().name, "Alpha");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex, 0);
    EXPECT_NE(world.Find("Zoo"), nullptr);
}

TEST_F(SceneLoading, SingleReplacesAdditiveAddsAndKeptObjectsSurvive) {
    ASSERT_TRUE(scenes.LoadScene("Alpha"));
    wt::GameObject& kept = world.CreateObject("kept");
    world.DontDestroyOnLoad(kept);
    // These references turn false once their object is destroyed, so they can be tested after a
    // load when a plain pointer could not.
    wt::Ref<wt::GameObject> keptRef(kept);
    wt::Ref<wt::GameObject> zooRef(world.Find("Zoo"));

    // Index 1 is Beta, as the search for BetaRoot below confirms.
    auto additive = scenes.LoadSceneAsync(1, wt::LoadSceneMode::Additive);
    Frames(4);
    ASSERT_TRUE(additive->isDone());
    EXPECT_TRUE(zooRef);
    EXPECT_NE(world.Find("BetaRoot"), nullptr);
    EXPECT_EQ(scenes.GetActiveScene().name, "Alpha") << "an additive load leaves the active scene";

    // No mode is given, and the load replaces what was there, unlike the additive one above.
    auto single = scenes.LoadSceneAsync("Beta");
    Frames(4);
    ASSERT_TRUE(single->isDone());
    EXPECT_FALSE(zooRef);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(scenes.GetActiveScene().name, "Beta");
    EXPECT_EQ(world.scenes().size(), 2u) << "the new scene and the one kept across loads";
}

TEST_F(SceneLoading, ReloadByBuildIndexAndUnknownScenes) {
    ASSERT_TRUE(scenes.LoadScene("Beta"));
    wt::Ref<wt::GameObject> first(world.Find("BetaRoot"));
    auto reload = scenes.LoadSceneAsync(scenes.GetActiveScene().buildIndex);
    Frames(4);
    ASSERT_TRUE(reload->isDone());
    // The reloaded scene has an object of the same name, so only the old reference proves that the
    // first one was destroyed.
    EXPECT_FALSE(first);
    EXPECT_NE(world.Find("BetaRoot"), nullptr);

    auto missing = scenes.LoadSceneAsync("Nowhere");
    Frames(2);
    EXPECT_TRUE(missing->failed());
    EXPECT_TRUE(log.ContainsText("Scene 'Nowhere' could not be loaded"));
    EXPECT_FALSE(scenes.LoadScene(7));
    EXPECT_TRUE(log.ContainsText("No scene with build index 7"));
    EXPECT_EQ(scenes.GetActiveScene().name, "Beta") << "a failed load changes nothing";
}

TEST_F(SceneLoading, ResourcesLoadByResourcePath) {
    auto settings = wt::Resources::Load<TestSettings>("Objects/TestSettings");
    ASSERT_TRUE(settings);
    EXPECT_FLOAT_EQ(settings->speed, 4.5f);
    EXPECT_EQ(settings->label, "fast");
    EXPECT_EQ(wt::Resources::Load<TestSettings>("Objects/TestSettings"), settings) << "loaded once";
    // A missing resource gives an empty result that the caller has to test.
    EXPECT_FALSE(wt::Resources::Load<TestSettings>("Objects/Missing"));
}

}  // namespace
}  // namespace washtown::testing
