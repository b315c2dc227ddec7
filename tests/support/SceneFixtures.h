/*
 * Gives scene loading something to fill in and call: one component with a wide mix of field types,
 * another that tallies the calls it gets, and nested records. Each type describes itself in a
 * static Reflect, which pairs names with members. Members left out of Reflect cannot be set by
 * name and serve a test as plain results.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/AssetCodec.h"
#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"
#include "support/HeadlessWorld.h"

// Components and records used by the scene fixtures in tests/fixtures/assets.
namespace washtown::testing {

enum class SprayMode { Horizontal = 0, Vertical = 1 };
// The unnamed parameter only picks the overload for this enum; its value is not used.
constexpr auto EnumEntries(SprayMode) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Horizontal"sv, SprayMode::Horizontal}, std::pair{"Vertical"sv, SprayMode::Vertical}};
}

// FieldZoo holds it by value, singly and in a vector; unlike the two records below, it is not
// registered in the .cpp.
struct Stage {
    std::string name;
    int weight = 1;
    static void Reflect(wt::RecordBuilder<Stage>& r) { r.Field("name", &Stage::name).Field("weight", &Stage::weight); }
};

struct TestSection {
    int count = 0;
    static void Reflect(wt::RecordBuilder<TestSection>& r) { r.Field("count", &TestSection::count); }
};

// Holds its section through a pointer, which is null until set, so one record can refer to
// another.
struct TestSettings {
    float speed = 0.0f;
    std::string label;
    std::shared_ptr<TestSection> section;
    static void Reflect(wt::RecordBuilder<TestSettings>& r) {
        r.Field("speed", &TestSettings::speed).Field("label", &TestSettings::label).Field("section", &TestSettings::section);
    }
};

// Add and Ping are reflected as methods, while the tallies are not reflected at all, so they
// change through calls and not through field data.
class Counter : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Counter>& t) {
        t.Field("label", &Counter::label).Method("Add", &Counter::Add).Method("Ping", &Counter::Ping);
    }
    // Sums amounts instead of counting calls: Add(5) and then Add(-2) leave total at 3.
    void Add(int amount) { total += amount; }
    void Ping() { ++pings; }
    wt::Ref<wt::GameObject> label;
    int total = 0;
    int pings = 0;
    int awakeCalls = 0;

protected:
    // Counts instead of setting a flag, so a second Awake would show.
    void Awake() override { ++awakeCalls; }
};

class FieldZoo : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FieldZoo>& t);

    bool flag = false;
    int number = 0;
    float ratio = 0.0f;
    std::string title;
    SprayMode mode = SprayMode::Horizontal;
    glm::vec2 offset{0.0f};
    glm::vec3 target{0.0f};
    // The real part comes first, so this is the identity rotation.
    glm::quat turn{1, 0, 0, 0};
    wt::Color tint;
    std::vector<int> ids;
    std::vector<Stage> stages;
    Stage stage;
    // One reference to an object and one to a component, to cover both kinds.
    wt::Ref<wt::GameObject> other;
    wt::Ref<Counter> counter;
    std::shared_ptr<wt::Texture> texture;
    std::shared_ptr<wt::Material> material;
    std::shared_ptr<wt::Mesh> mesh;
    std::shared_ptr<wt::Prefab> card;
    std::shared_ptr<TestSettings> settings;
    // Its int argument fits Counter::Add; onPlain carries nothing and fits Ping.
    wt::GameEvent<int> onFired;
    wt::GameEvent<> onPlain;
};

// A world whose assets folder is tests/fixtures/assets.
class FixtureAssets : public HeadlessWorld {
protected:
    FixtureAssets();
    ~FixtureAssets() override;
};

}  // namespace washtown::testing
