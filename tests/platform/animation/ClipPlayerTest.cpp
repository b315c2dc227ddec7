/*
 * Checks animation from a single channel up to a whole model: sampling keys, skinning a mesh to
 * its bone, and playing clips. For playback the animator names the pose, and the clip player turns
 * it into bone positions when it is advanced. The tests advance it by hand with chosen times, so
 * each expected position can be worked out from the clips.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/ModelInstance.h"
#include "support/GlbBuilder.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

TEST(AnimationChannel, SamplesLinearStepAndSphericalKeys) {
    using Property = wt::AnimationChannel::Property;
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    struct Case {
        const char* name;
        wt::AnimationChannel channel;
        float time;
        glm::vec4 expected;
    };
    // Keys at 1 s and 3 s move x from 0 to 4, so 2 s gives 2. Times outside the keys hold the
    // nearest end value rather than extrapolating.
    const wt::AnimationChannel slide{"Bone", Property::Translation, false, {1, 3}, {{0, 0, 0, 0}, {4, 0, 0, 0}}};
    wt::AnimationChannel held = slide;
    held.step = true;
    // Rotation keys are stored as x, y, z, w, so the first one is the identity. Halfway to 90
    // degrees must be 45.
    const wt::AnimationChannel turn{"Bone", Property::Rotation, false, {0, 1}, {{0, 0, 0, 1}, wt::AsVec4(quarter)}};
    const Case cases[] = {
        {"between keys", slide, 2.0f, {2, 0, 0, 0}},
        {"before the first key", slide, 0.0f, {0, 0, 0, 0}},
        {"after the last key", slide, 9.0f, {4, 0, 0, 0}},
        {"step holds the earlier key", held, 2.9f, {0, 0, 0, 0}},
        {"step at the last key", held, 3.0f, {4, 0, 0, 0}},
        {"rotation halfway", turn, 0.5f, wt::AsVec4(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec4 value = c.channel.Sample(c.time);
        // Components are compared directly, so a quaternion of opposite sign would fail although
        // it means the same rotation.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(value[i], c.expected[i], 1e-5f);
    }
}

class SkinnedModel : public HeadlessWorld {
protected:
    SkinnedModel() {
        std::string error;
        model = wt::ParseGlb("models/Skinned.glb", GlbBuilder::SkinnedTriangle().Bytes(), error);
        // A fatal assertion cannot be used in a constructor, because it returns from the function;
        // hence the non-fatal form.
        EXPECT_TRUE(model) << error;
        root = &wt::BuildModel(world, model, world.activeScene().handle, nullptr);
        bone = &root->transform().Find("Root/Bone")->gameObject();
        player = root->GetComponent<wt::ClipPlayer>();
        animator = root->GetComponent<wt::Animator>();
    }

    std::shared_ptr<wt::Model> model;
    wt::GameObject* root = nullptr;
    wt::GameObject* bone = nullptr;
    wt::ClipPlayer* player = nullptr;
    wt::Animator* animator = nullptr;
};

TEST_F(SkinnedModel, TheMeshFollowsItsBonesInItsOwnSpace) {
    auto* skin = root->transform().Find("Root/Part")->gameObject().GetComponent<wt::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->bones.size(), 1u);
    EXPECT_EQ(skin->bones[0].get(), bone) << "bound to this copy's bone";
    // Moving the whole model must not show in the result, because the root's offset applies to
    // part and bone alike and cancels.
    root->transform().localPosition = {5, 0, 0};
    bone->transform().localPosition = {0, 1, 0};
    std::vector<glm::mat4> joints;
    skin->JointMatrices(joints);
    ASSERT_EQ(joints.size(), 1u);
    // The part sits at (-1, 2, 3) under the root; the bone at (0, 1, 0): the bone seen from the part.
    const glm::vec3 moved = joints[0] * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(moved.x, 1.0f, 1e-5f);
    EXPECT_NEAR(moved.y, -1.0f, 1e-5f);
    EXPECT_NEAR(moved.z, -3.0f, 1e-5f);
}

TEST_F(SkinnedModel, ThePosePicksTheClipAndChangesCrossFade) {
    ASSERT_TRUE(player && animator);
    EXPECT_EQ(animator->poses(), std::vector<std::string>{"Walking"}) << "every clip but Idle is a pose";
    player->crossFade = 0.5f;
    // No pose is set yet, so the Idle clip plays, which holds the bone at y = 2.
    player->Advance(0.25f);
    EXPECT_EQ(player->playing(), "Idle");
    EXPECT_NEAR(bone->transform().localPosition.y, 2.0f, 1e-5f);

    animator->SetBool("Walking", true);
    player->Advance(0.25f);  // half the fade: halfway from Idle's pose to Walking's at 0.25 s
    EXPECT_EQ(player->playing(), "Walking");
    // Walking has reached x = -0.25 and Idle has x = 0, so half weight gives -0.125. In the same
    // way y lies midway between 2 and 0.
    EXPECT_NEAR(bone->transform().localPosition.x, 0.5f * -0.25f, 1e-5f);
    EXPECT_NEAR(bone->transform().localPosition.y, 1.0f, 1e-5f);
    player->Advance(0.5f);  // faded in; the walk loops at one second
    EXPECT_NEAR(bone->transform().localPosition.x, -0.75f, 1e-5f);
    EXPECT_NEAR(bone->transform().localPosition.y, 0.0f, 1e-5f);
    // The walk's own time is now 1.25 s, which wraps to 0.25 s.
    player->Advance(0.5f);
    EXPECT_NEAR(bone->transform().localPosition.x, -0.25f, 1e-5f) << "wrapped round";

    player->loop = false;
    // Without looping the time stops at the clip's end, so x stays at its one-second value.
    player->Advance(5.0f);
    EXPECT_NEAR(bone->transform().localPosition.x, -1.0f, 1e-5f) << "holds the last frame";
}

}  // namespace
}  // namespace washtown::testing
