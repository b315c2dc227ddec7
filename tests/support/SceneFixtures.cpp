/*
 * Makes the fixture types known to the engine's reflection and switches the asset root for as long
 * as a FixtureAssets lives. The root is shared by the whole process, so the constructor and
 * destructor work as a pair.
 */
#include "support/SceneFixtures.h"

#include "platform/assets/Assets.h"
#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/scene/BuildList.h"

namespace washtown::testing {

WT_REGISTER_COMPONENT(Counter);
WT_REGISTER_COMPONENT(FieldZoo);
WT_REGISTER_RECORD(TestSettings);
WT_REGISTER_RECORD(TestSection);

// The strings are the names scene data uses for these members, so renaming one means changing the
// fixtures that mention it.
void FieldZoo::Reflect(wt::TypeBuilder<FieldZoo>& t) {
    t.Field("flag", &FieldZoo::flag)
        .Field("number", &FieldZoo::number)
        .Field("ratio", &FieldZoo::ratio)
        .Field("title", &FieldZoo::title)
        .Field("mode", &FieldZoo::mode)
        .Field("offset", &FieldZoo::offset)
        .Field("target", &FieldZoo::target)
        .Field("turn", &FieldZoo::turn)
        .Field("tint", &FieldZoo::tint)
        .Field("ids", &FieldZoo::ids)
        .Field("stages", &FieldZoo::stages)
        .Field("stage", &FieldZoo::stage)
        .Field("other", &FieldZoo::other)
        .Field("counter", &FieldZoo::counter)
        .Field("texture", &FieldZoo::texture)
        .Field("material", &FieldZoo::material)
        .Field("mesh", &FieldZoo::mesh)
        .Field("card", &FieldZoo::card)
        .Field("settings", &FieldZoo::settings)
        .Event("onFired", &FieldZoo::onFired)
        .Event("onPlain", &FieldZoo::onPlain);
}

FixtureAssets::FixtureAssets() {
    // The root changes before the reload, so that the build list is read from the new folder.
    wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/tests/fixtures/assets");
    wt::BuildList::Reload();
}

// Goes back to the shipped assets, not to whatever root was set before the fixture.
FixtureAssets::~FixtureAssets() {
    wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
    wt::BuildList::Reload();
}

}  // namespace washtown::testing
