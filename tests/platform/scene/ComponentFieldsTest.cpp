/*
 * Loads one scene that sets the designer fields of many components, then compares the live
 * components with what was declared. The first test walks the raw JSON beside the loaded objects,
 * reads each declared field back through reflection, and then looks for reflected fields the scene
 * left out. The next two compare chosen members with values written out in C++, so they do not
 * depend on the reflection code that writes fields back to JSON. The last one drives touch input
 * through the loaded controls. SetUp loads the scene before each test and turns every log line
 * into a failure.
 */
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchJoystick.h"
#include "platform/input/TouchLookPad.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintDecal.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Turntable.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneFixtures.h"

// scenes/Components.json declares every designer field of the render, audio,
// input and paint components (and the game's sound manager) with a value
// other than its default.
namespace washtown::testing {
namespace {

// Fields a component fills in itself; scene data has no business setting them.
const std::set<std::string> kOutputs = {"ChangeCounter.count", "ChangeCounter.total"};

// Parses the file straight from the source tree, so the comparison starts from the declared text
// and not from anything the loader produced. If the file cannot be read, the text is empty and
// parse throws, which fails the test.
nlohmann::json SceneFile() {
    std::ifstream file(WASHTOWN_SOURCE_DIR "/tests/fixtures/assets/scenes/Components.json");
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

// Linear search by id. Each object up to the match must have an "id", since operator[] on a const
// JSON object requires the key to exist. An unknown id gives a text that shows up readably in the
// failed comparison.
std::string NameOfId(const nlohmann::json& scene, int id) {
    for (const auto& object : scene["objects"])
        if (object["id"] == id) return object["name"];
    return "(no object " + std::to_string(id) + ")";
}

// Numbers within float precision; a {"ref": id} reads back as the path of that
// (root) object, with ":Type" after it for a component.
void ExpectSame(const nlohmann::json& declared, const nlohmann::json& written, const nlohmann::json& scene,
                const std::string& where) {
    // Floats do not survive a round trip exactly: 0.1 stored as a float reads back as about
    // 0.1000000015. The tolerance of 1e-6 absorbs that, and also lets a declared integer match a
    // written float.
    if (declared.is_number()) {
        ASSERT_TRUE(written.is_number()) << where << ": " << written.dump();
        EXPECT_NEAR(declared.get<double>(), written.get<double>(), 1e-6) << where;
    } else if (declared.is_array()) {
        // The size is checked first because the loop indexes written with declared's positions. A
        // failed ASSERT leaves only this call, so the caller goes on to compare the remaining
        // fields; it also requires the function to return void.
        ASSERT_TRUE(written.is_array() && written.size() == declared.size()) << where << ": " << written.dump();
        for (std::size_t i = 0; i < declared.size(); ++i)
            ExpectSame(declared[i], written[i], scene, where + "[" + std::to_string(i) + "]");
    } else if (declared.is_object() && declared.contains("ref")) {
        // This branch must come before the exact comparison, because the two sides have different
        // shapes: an id on the declared side, a path on the written one.
        ASSERT_TRUE(written.is_object() && written.contains("object")) << where << ": " << written.dump();
        const std::string path = written["object"];
        // "Surface:Paintable" is cut to "Surface". Without a colon, find returns npos and substr
        // keeps the whole path, which is the case for a reference to an object.
        EXPECT_EQ(path.substr(0, path.find(':')), NameOfId(scene, declared["ref"])) << where;
    } else {
        // Strings, booleans, null and objects without "ref" must match exactly, including any
        // numbers nested in such an object.
        EXPECT_EQ(declared, written) << where;
    }
}

// Gives each test its own freshly loaded copy of the scene, so a test may change it, as the touch
// test does.
class ComponentFields : public FixtureAssets {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // scene that did not load.
        ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("Components"));
        // Any line counts, whatever its severity. These failures are not fatal, so the body still
        // runs and can show which value is affected.
        for (const wt::LogLine& line : log.lines()) ADD_FAILURE() << line.text;
    }
    // Returns a reference, so it cannot use ASSERT, which needs a void function. It throws
    // instead; GoogleTest reports the exception as a failure of the running test, with the type
    // and object in the message.
    template <class T>
    T& Get(const char* object) {
        wt::GameObject* found = world.Find(object);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error(std::string("no ") + wt::TypeOf<T>().name + " on " + object);
        return *component;
    }
};

TEST_F(ComponentFields, EveryDeclaredFieldReadsBackAsWritten) {
    const nlohmann::json scene = SceneFile();
    // Collects field names per type over the whole scene, so two objects with the same component
    // may each declare part of its fields.
    std::map<std::string, std::set<std::string>> declaredByType;
    for (const auto& object : scene["objects"]) {
        wt::GameObject* loaded = wt::GameObject::Find(object["name"].get<std::string>());
        ASSERT_NE(loaded, nullptr) << object["name"];
        for (const auto& entry : object["components"]) {
            const std::string type = entry["type"];
            const wt::Component* component = nullptr;
            // Matches by reflected type name and keeps the last match, so a fixture object should
            // carry at most one component of each type.
            for (const auto& c : loaded->components())
                if (c->type().name == type) component = c.get();
            ASSERT_NE(component, nullptr) << type << " on " << object["name"];
            // Taken before the fields are read, so that a component declared without any fields
            // still gets an entry and has its omissions reported below.
            std::set<std::string>& declared = declaredByType[type];
            // Kept in a named variable because items() only refers to the JSON value; iterating
            // over a temporary would leave it dangling. A missing "fields" becomes an empty object
            // and the loop does nothing.
            const nlohmann::json fields = entry.value("fields", nlohmann::json::object());
            for (const auto& [name, value] : fields.items()) {
                declared.insert(name);
                const wt::FieldInfo* field = component->type().FindField(name);
                ASSERT_NE(field, nullptr) << type << "." << name;
                // field->write turns the live member back into JSON, so this covers both the
                // loading and the writing of the field.
                ExpectSame(value, field->write(*component), scene, type + "." + name);
            }
        }
    }
    // The reverse check: a newly reflected field on one of these types fails here until the scene
    // declares it or kOutputs lists it. Types that the scene does not use are not visited.
    for (const auto& [type, declared] : declaredByType)
        for (const wt::FieldInfo& field : wt::TypeRegistry::Find(type)->fields)
            if (!kOutputs.contains(type + "." + field.name)) {
                EXPECT_TRUE(declared.contains(field.name))
                    << type << "." << field.name << " is reflected but the fixture leaves it out";
            }
}

TEST_F(ComponentFields, RenderComponentsHoldTheDeclaredValues) {
    const auto& filter = Get<wt::MeshFilter>("Renderable");
    ASSERT_TRUE(filter.mesh);
    // Six faces of two triangles each.
    EXPECT_EQ(filter.mesh->triangleCount(), 12u) << "a box described by its primitive";
    const auto& renderer = Get<wt::MeshRenderer>("Renderable");
    ASSERT_EQ(renderer.materials.size(), 2u);
    EXPECT_EQ(renderer.materials[0], renderer.materials[1]) << "one material asset, shared";
    EXPECT_FLOAT_EQ(renderer.materials[0]->GetFloat("_FresnelPower"), 2.5f);
    EXPECT_FALSE(renderer.castShadows);
    EXPECT_FALSE(renderer.receiveShadows);

    const auto& camera = Get<wt::Camera>("Eye");
    // Compared as one vector so that a failure prints all four values together.
    EXPECT_EQ(std::vector<float>({camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, camera.depth}),
              std::vector<float>({40.0f, 0.3f, 250.0f, 2.0f}));

    const auto& rig = Get<wt::VirtualCamera>("Rig");
    EXPECT_EQ(rig.priority, 20);
    // References are compared by address: the id in the file must have resolved to the very object
    // in this world.
    EXPECT_EQ(rig.follow.get(), world.Find("Renderable"));
    EXPECT_EQ(rig.lookAt.get(), world.Find("Sun"));
    EXPECT_EQ(rig.followOffset, glm::vec3(1, 2, 3));
    EXPECT_FALSE(rig.offsetInTargetSpace);
    EXPECT_FLOAT_EQ(rig.fieldOfView, 35.0f);

    const auto& light = Get<wt::Light>("Sun");
    EXPECT_EQ(light.color, glm::vec3(1.0f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
    EXPECT_FALSE(light.shadows);
    EXPECT_FLOAT_EQ(light.shadowStrength, 0.3f);

    const auto& settings = Get<wt::RenderSettings>("Environment");
    EXPECT_EQ(settings.skyColor, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(settings.horizonColor, glm::vec3(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(settings.ambientColor, glm::vec3(0.7f, 0.8f, 0.9f));
    EXPECT_EQ(settings.fogColor, glm::vec3(0.25f, 0.5f, 0.75f));
    EXPECT_FALSE(settings.fog);
    EXPECT_FLOAT_EQ(settings.fogStart, 10.0f);
    EXPECT_FLOAT_EQ(settings.fogEnd, 90.0f);

    const auto& spray = Get<wt::ParticleSystem>("Spray");
    EXPECT_EQ(spray.startColor, glm::vec4(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_FALSE(spray.isPlaying()) << "playOnAwake off";
    EXPECT_EQ(spray.maxParticles, 64);
    EXPECT_FLOAT_EQ(spray.gravity, 9.5f);
    EXPECT_EQ(spray.shape, wt::ParticleShape::Stretched);
    EXPECT_FLOAT_EQ(spray.fanAngle, 6.0f);

    EXPECT_FLOAT_EQ(Get<wt::Turntable>("Pivot").degreesPerSecond, 45.0f);
}

TEST_F(ComponentFields, AudioAndPaintComponentsHoldTheDeclaredValues) {
    const auto& speaker = Get<wt::AudioSource>("Speaker");
    ASSERT_TRUE(speaker.clip);
    EXPECT_EQ(speaker.clip->name, "blip");
    EXPECT_EQ(speaker.clip->samples.size(), 80u);
    EXPECT_FLOAT_EQ(speaker.volume, 0.5f);
    EXPECT_FLOAT_EQ(speaker.pitch, 1.5f);
    EXPECT_TRUE(speaker.loop);
    EXPECT_TRUE(speaker.mute());
    EXPECT_FALSE(speaker.isPlaying()) << "playOnAwake off";

    const auto& counter = Get<wt::ChangeCounter>("Surface");
    ASSERT_TRUE(counter.referenceTexture);
    // Same texture object, not merely equal contents: two fields that name one asset share it.
    EXPECT_EQ(counter.referenceTexture, counter.maskTexture);
    // The file gives an object id, but the field holds a component, so the id must have resolved
    // to the Paintable on that object.
    EXPECT_EQ(counter.paintable.get(), &Get<wt::Paintable>("Surface"));
    EXPECT_FLOAT_EQ(counter.threshold, 0.2f);
    EXPECT_EQ(counter.downSample, 2);

    const auto& sphere = Get<wt::PaintSphere>("Brushes");
    const auto& decal = Get<wt::PaintDecal>("Brushes");
    ASSERT_TRUE(sphere.texture);
    EXPECT_EQ(sphere.texture, decal.texture);
    EXPECT_TRUE(sphere.initialized);
    EXPECT_EQ(sphere.scaleHorizontal, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(decal.depth, 0.6f);
    EXPECT_FLOAT_EQ(decal.opacity, 0.5f);
}

TEST_F(ComponentFields, TouchControlsFollowTheirComponents) {
    // The radii and buttons checked here are not set by the test; they come from the loaded touch
    // components, which feed this shared state.
    wt::TouchControls& touch = wt::InputSystem::Of(world).touch;
    EXPECT_FLOAT_EQ(touch.joystickRadius, 0.1f);
    EXPECT_FLOAT_EQ(touch.joystickArea, 0.3f);
    EXPECT_FLOAT_EQ(touch.touchSensitivity, 2.5f);
    const wt::ScreenButton* fire = touch.FindButton("Fire1");
    ASSERT_NE(fire, nullptr) << "a button without a name takes its object's";
    EXPECT_EQ(fire->min, glm::vec2(0.8f, 0.1f));
    EXPECT_EQ(fire->max, glm::vec2(0.95f, 0.3f));
    ASSERT_NE(touch.FindButton("Jump"), nullptr);

    // (0.9, 0.2) lies inside the Fire1 rectangle from (0.8, 0.1) to (0.95, 0.3). The frame must
    // run before GetButton is asked.
    touch.TouchDown(1, {0.9f, 0.2f});
    Frames(1);
    EXPECT_TRUE(wt::InputSystem::Of(world).GetButton("Fire1"));

    wt::GameObject* controls = world.Find("Controls");
    ASSERT_NE(controls, nullptr);
    // Finger 1 is still down at this point, which is what makes the released button below
    // meaningful.
    controls->SetActive(false);
    EXPECT_FALSE(touch.FindButton("Fire1")->held) << "hiding releases";
    EXPECT_FALSE(touch.FindButton("Jump")->visible);
    // New finger ids, because finger 1 was never lifted. One drags near the left edge for the
    // joystick and the other further right for the look pad; both move, so a control that took its
    // touch would read non-zero.
    touch.TouchDown(2, {0.1f, 0.5f});
    touch.TouchMove(2, {0.2f, 0.5f});
    touch.TouchDown(3, {0.6f, 0.5f});
    touch.TouchMove(3, {0.7f, 0.5f});
    EXPECT_EQ(touch.joystick(), glm::vec2(0.0f)) << "a hidden joystick ignores new touches";
    EXPECT_EQ(touch.look(), glm::vec2(0.0f)) << "a hidden look pad too";

    controls->SetActive(true);
    // A fourth finger is used because finger 2 went down while the joystick was hidden. It moves
    // 0.05 against a joystickRadius of 0.1, which gives a deflection of 0.5.
    touch.TouchDown(4, {0.1f, 0.5f});
    touch.TouchMove(4, {0.15f, 0.5f});
    EXPECT_NEAR(touch.joystick().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace washtown::testing
