// "Showroom": a look scene for the renderer, built in code. A lit tiled
// ground, a few textured props, a car made of primitives, the water spray
// and a virtual camera circling the car.
#include <cmath>
#include <memory>

#include "app/CodeScenes.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "app/ShowroomShapes.h"
#include "platform/render/VirtualCamera.h"

namespace washtown {
namespace {

using wt::Material;
using wt::Texture;

// Turns its object about the vertical axis at a steady rate.
class ShowroomTurntable : public wt::Component {
public:
    // At 18 degrees a second a full turn takes 20 seconds.
    float degreesPerSecond = 18.0f;

protected:
    void Update() override {
        // Only the y angle changes; x and z are written back as read. Scaling by the frame's time
        // keeps the speed the same at any frame rate.
        const glm::vec3 euler = transform().localEulerAngles();
        transform().SetLocalEulerAngles({euler.x, euler.y + degreesPerSecond * wt::Time::deltaTime(), euler.z});
    }
};

// Draws 4 by 4 tiles of 64 pixels, each with grout 3 pixels wide along two of its edges. The
// pattern divides 256 evenly, so the texture repeats without a visible break.
std::shared_ptr<Texture> TileTexture() {
    auto texture = std::make_shared<Texture>(256, 256);
    texture->name = "Showroom tiles";
    for (int y = 0; y < texture->height; ++y) {
        std::uint8_t* row = texture->Row(y);
        for (int x = 0; x < texture->width; ++x) {
            const bool grout = x % 64 < 3 || y % 64 < 3;
            // A cheap repeatable noise from 0 to 12, so tiles range from 172 to 184. The products
            // stay positive and within an int at this size. The darkest channel is grout blue, 105
            // - 12 = 93, so the subtractions below can't wrap.
            const int speckle = ((x * 7919 + y * 104729) ^ (x * y)) % 13;
            const auto shade = static_cast<std::uint8_t>(grout ? 105 : 172 + speckle);
            row[x * 4 + 0] = shade;
            row[x * 4 + 1] = static_cast<std::uint8_t>(shade - 4);
            row[x * 4 + 2] = static_cast<std::uint8_t>(shade - 12);
            row[x * 4 + 3] = 255;
        }
    }
    return texture;
}

// Draws four planks, each 32 rows high, with dark seams between them and 3 dark columns at both
// the left and right edges.
std::shared_ptr<Texture> PlankTexture() {
    auto texture = std::make_shared<Texture>(128, 128);
    texture->name = "Showroom planks";
    for (int y = 0; y < texture->height; ++y) {
        std::uint8_t* row = texture->Row(y);
        for (int x = 0; x < texture->width; ++x) {
            const bool seam = y % 32 < 2 || x < 3 || x > 124;
            // The inner sine shifts the grain sideways by up to 2 radians from row to row, which
            // bends straight stripes into waves. The outer scaling brings the result into 0 to 1.
            const float grain = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.35f + std::sin(static_cast<float>(y) * 0.2f) * 2.0f);
            // Wood lies between 0.75 and 0.9 and seams at 0.35, so the brightest red is 190 * 0.9
            // = 171 and no channel overflows a byte.
            const float base = seam ? 0.35f : 0.75f + 0.15f * grain;
            row[x * 4 + 0] = static_cast<std::uint8_t>(190.0f * base);
            row[x * 4 + 1] = static_cast<std::uint8_t>(130.0f * base);
            row[x * 4 + 2] = static_cast<std::uint8_t>(70.0f * base);
            row[x * 4 + 3] = 255;
        }
    }
    return texture;
}

std::shared_ptr<Texture> StripeTexture() {
    auto texture = std::make_shared<Texture>(64, 64);
    texture->name = "Showroom stripes";
    for (int y = 0; y < texture->height; ++y) {
        std::uint8_t* row = texture->Row(y);
        for (int x = 0; x < texture->width; ++x) {
            // Bands are 8 pixels wide, making four colour pairs across 64 pixels. The last band
            // differs from the first, so the stripes go on alternating where the texture meets
            // itself round the ball.
            const bool stripe = (x / 8) % 2 == 0;
            row[x * 4 + 0] = stripe ? 240 : 30;
            row[x * 4 + 1] = stripe ? 200 : 120;
            row[x * 4 + 2] = stripe ? 40 : 220;
            row[x * 4 + 3] = 255;
        }
    }
    return texture;
}

// The texture and the fresnel power are set only when given; a power of 0 leaves the property
// unset rather than storing 0.
std::shared_ptr<Material> MakeMaterial(const char* name, glm::vec4 color, std::shared_ptr<Texture> texture = nullptr,
                                       float fresnelPower = 0.0f) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->colors["_Color"] = color;
    if (texture) material->SetTexture("_TextureSample1", std::move(texture));
    if (fresnelPower > 0.0f) material->SetFloat("_FresnelPower", fresnelPower);
    return material;
}

// `position` is local to `parent` when there is one. The object is returned so that the caller can
// turn it or adjust its components.
wt::GameObject& AddShape(wt::World& world, const char* name, std::shared_ptr<wt::Mesh> mesh,
                         std::shared_ptr<Material> material, glm::vec3 position, wt::Transform* parent = nullptr) {
    wt::GameObject& object = world.CreateObject(name, parent);
    object.transform().localPosition = position;
    object.AddComponent<wt::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<wt::MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

// Parts are placed in the car's own space and hang from its root, so the 30 degree turn carries
// them all. Parts of one kind share a material, so changing `paint` changes both body and roof.
wt::GameObject& BuildCar(wt::World& world) {
    using namespace wt::ShowroomShapes;
    wt::GameObject& car = world.CreateObject("Car");
    car.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto paint = MakeMaterial("Car paint", {0.78f, 0.1f, 0.08f, 1.0f}, nullptr, 3.0f);
    auto glass = MakeMaterial("Car glass", {0.18f, 0.26f, 0.34f, 1.0f}, nullptr, 2.0f);
    auto rubber = MakeMaterial("Tyre", {0.08f, 0.08f, 0.09f, 1.0f});
    auto chrome = MakeMaterial("Hub", {0.8f, 0.8f, 0.82f, 1.0f}, nullptr, 1.5f);
    auto lamp = MakeMaterial("Lamp", {1.0f, 0.95f, 0.7f, 1.0f});
    wt::Transform* root = &car.transform();
    AddShape(world, "Body", Box({1.9f, 0.6f, 4.2f}), paint, {0.0f, 0.75f, 0.0f}, root);
    // Spans y from 1.045 to 1.595, sinking slightly into the body, whose top is at 1.05, and into
    // the roof, which starts at 1.58. The overlaps leave no gaps.
    AddShape(world, "Cabin", Box({1.7f, 0.55f, 2.2f}), glass, {0.0f, 1.32f, -0.25f}, root);
    AddShape(world, "Roof", Box({1.72f, 0.08f, 2.0f}), paint, {0.0f, 1.62f, -0.3f}, root);
    for (float side : {-1.0f, 1.0f}) {
        // The body's front face is at z = 4.2 / 2 = 2.1, so half of the lamp's 0.06 depth sticks
        // out.
        AddShape(world, "Headlight", Box({0.45f, 0.16f, 0.06f}), lamp, {side * 0.6f, 0.85f, 2.1f}, root);
        for (float axle : {-1.35f, 1.35f}) {
            // The centre is as high as the radius, 0.42, so the wheel just touches the ground.
            wt::GameObject& wheel = AddShape(world, "Wheel", Cylinder(0.42f, 0.32f, 24), rubber,
                                             {side * 0.92f, 0.42f, axle}, root);
            // Cylinder builds along Y; a quarter turn about Z lays it along the axle.
            wheel.transform().localRotation = wt::QuaternionFromEuler({0.0f, 0.0f, 90.0f});
            // As a child of the wheel the hub takes over its turn. It is 0.02 longer, so it shows
            // by 0.01 on both sides instead of sharing the tyre's cap planes.
            AddShape(world, "Hub", Cylinder(0.24f, 0.34f, 16), chrome, {0.0f, 0.0f, 0.0f}, &wheel.transform());
        }
    }
    return car;
}

void BuildSpray(wt::World& world) {
    wt::GameObject& nozzle = world.CreateObject("Water spray");
    nozzle.transform().SetPosition({-3.2f, 1.4f, 2.6f});
    nozzle.transform().LookAt({0.0f, 0.9f, 0.4f});
    auto& spray = nozzle.AddComponent<wt::ParticleSystem>();
    spray.emissionRate = 220.0f;
    spray.startSpeed = 7.0f;
    // At speed 7 a drop covers about 4.9 units in its life, enough for the 3.9 to the point aimed
    // at. With 220 drops a second, about 154 are alive at once.
    spray.startLifetime = 0.7f;
    spray.startSize = 0.1f;
    spray.endSizeScale = 3.0f;
    spray.coneAngle = 7.0f;
    spray.gravity = 3.0f;
    spray.startColor = {0.75f, 0.88f, 1.0f, 0.65f};
    // Reaches from z -0.85 to -0.05 in the nozzle's space, ending just short of its origin, and
    // follows its aim.
    AddShape(world, "Washer lance", wt::ShowroomShapes::Box({0.08f, 0.08f, 0.8f}),
             MakeMaterial("Lance", {0.2f, 0.2f, 0.22f, 1.0f}), {0.0f, 0.0f, -0.45f}, &nozzle.transform());
}

// The orbit takes three objects: a turning pivot, a virtual camera that follows it, and the main
// camera with its CameraBrain. The pivot is separate from the car, so the view circles while the
// car stands still.
void BuildCamera(wt::World& world, wt::GameObject& car) {
    wt::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<wt::Camera>().fieldOfView = 50.0f;
    camera.AddComponent<wt::CameraBrain>();
    camera.transform().SetPosition({6.0f, 3.0f, -7.0f});

    wt::GameObject& pivot = world.CreateObject("Orbit pivot");
    pivot.transform().SetPosition({0.0f, 0.0f, 0.0f});
    pivot.transform().SetEulerAngles({0.0f, 140.0f, 0.0f});
    pivot.AddComponent<ShowroomTurntable>();

    wt::GameObject& orbit = world.CreateObject("Orbit camera");
    auto& virtualCamera = orbit.AddComponent<wt::VirtualCamera>();
    virtualCamera.follow = pivot;
    // The orbit has a radius of 8.5 and stays inside the ring of pillars at 14.
    virtualCamera.followOffset = {0.0f, 2.6f, -8.5f};
    virtualCamera.lookAt = car;
    virtualCamera.fieldOfView = 50.0f;
}

// Each prop's height is half its own size, so it stands on the ground. The small crate adds the
// big one's top: 1.2 + 0.4 = 1.6.
void BuildProps(wt::World& world) {
    using namespace wt::ShowroomShapes;
    auto planks = MakeMaterial("Crate", glm::vec4(1.0f), PlankTexture());
    auto stripes = MakeMaterial("Beach ball", glm::vec4(1.0f), StripeTexture(), 4.0f);
    auto barrel = MakeMaterial("Barrel", {0.15f, 0.45f, 0.75f, 1.0f});
    AddShape(world, "Crate", Box({1.2f, 1.2f, 1.2f}), planks, {4.2f, 0.6f, 1.5f})
        .transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    AddShape(world, "Crate", Box({0.8f, 0.8f, 0.8f}), planks, {4.4f, 1.6f, 1.4f})
        .transform().SetEulerAngles({0.0f, 55.0f, 0.0f});
    AddShape(world, "Ball", Sphere(0.7f, 32, 16), stripes, {-3.8f, 0.7f, -2.2f});
    AddShape(world, "Barrel", Cylinder(0.45f, 1.2f, 24), barrel, {3.6f, 0.6f, -2.6f});
    AddShape(world, "Barrel", Cylinder(0.45f, 1.2f, 24), barrel, {4.5f, 0.6f, -2.0f});
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, which spaces the six pillars evenly round the circle.
        const float angle = static_cast<float>(i) * 1.047f;
        AddShape(world, "Pillar", Box({0.6f, 4.0f, 0.6f}), MakeMaterial("Pillar", {0.9f, 0.88f, 0.84f, 1.0f}),
                 {std::cos(angle) * 14.0f, 2.0f, std::sin(angle) * 14.0f});
    }
}

void BuildShowroom(wt::World& world) {
    wt::GameObject& environment = world.CreateObject("Environment");
    environment.AddComponent<wt::RenderSettings>();
    wt::GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    sun.AddComponent<wt::Light>().intensity = 1.1f;

    auto ground = MakeMaterial("Ground tiles", glm::vec4(1.0f), TileTexture());
    // The texture repeats every 80 / 20 = 4 units and holds four tiles across, so one tile is 1
    // unit wide.
    AddShape(world, "Ground", wt::ShowroomShapes::Plane(80.0f, 20.0f), ground, {0.0f, 0.0f, 0.0f})
        .GetComponent<wt::MeshRenderer>()->castShadows = false;
    // The car is built before the camera, which needs it as its target.
    wt::GameObject& car = BuildCar(world);
    BuildProps(world);
    BuildSpray(world);
    BuildCamera(world, car);
}

}  // namespace

WASHTOWN_CODE_SCENE(Showroom, "Showroom", BuildShowroom);

}  // namespace washtown
