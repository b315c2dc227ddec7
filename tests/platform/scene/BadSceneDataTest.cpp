/*
 * Runs broken scene documents, one per table row, through parsing and building, and requires the
 * error text to contain the row's message and the scene's file name. A row does not say which
 * stage rejects it: a parse error and the build's errors end up in one list that is searched as a
 * whole. A second test builds a document with two bad entries and checks that the objects and
 * components around them still exist.
 */
#include <string>

#include "platform/scene/SceneBuilder.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

struct BadData {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and use
    // only characters that GoogleTest accepts in a test name.
    const char* name;
    const char* json;
    const char* message;  // must appear in one error line
};

// FixtureAssets supplies the world that the scene is built into; the parameter interface adds
// GetParam(), which hands the test body its row.
class BadSceneData : public FixtureAssets, public ::testing::WithParamInterface<BadData> {};

TEST_P(BadSceneData, IsReportedWithFileObjectAndField) {
    wt::SceneDocument document;
    std::string error;
    std::vector<std::string> errors;
    // Parsing stops with a single error string, while building returns a list. Wrapping the parse
    // error in the same vector lets the checks below treat both alike, and the build never sees a
    // document that failed to parse.
    if (!wt::ParseSceneDocument("scenes/Broken.json", GetParam().json, document, error)) {
        errors.push_back(error);
    } else {
        errors = wt::BuildScene(world, document, world.activeScene().handle).errors;
    }
    // With no errors at all this stays empty, so both searches fail and the row is reported as
    // accepted by mistake.
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    EXPECT_NE(all.find(GetParam().message), std::string::npos) << all;
    EXPECT_NE(all.find("scenes/Broken.json"), std::string::npos) << all;
}

// The expected texts are fragments, so a row pins down only the part that matters. The rows ending
// in Past32Bits use 4294967297, which is 2^32 + 1: cut down to 32 bits it would become 1, the id
// of an existing object or a plausible argument, and the mistake would pass unnoticed. The
// overflow rows use numbers that fit a double but not a float, whose largest value is about
// 3.4e38: 1e39 for a field and 1e308 inside a vector.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneData,
    ::testing::Values(
        BadData{"MalformedJson", R"({"objects": [)", "scenes/Broken.json: malformed JSON"},
        BadData{"NoObjectList", R"({"things": []})", "expected an object with an \"objects\" list"},
        BadData{"DuplicateId", R"({"objects": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}]})",
                "object 'b', field 'id': id 1 is used twice"},
        BadData{"MissingParent", R"({"objects": [{"id": 1, "parent": 9}]})", "field 'parent': no object with id 9"},
        BadData{"ParentCycle", R"({"objects": [{"id": 1, "parent": 2}, {"id": 2, "parent": 1}]})", "cycle"},
        BadData{"UnknownComponent", R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "Nope"}]}]})",
                "object 'a', field 'components': unknown component 'Nope'"},
        BadData{"UnknownField",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "Counter", "fields": {"size": 1}}]}]})",
                "object 'a', field 'Counter.size': unknown field"},
        BadData{"WrongType",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"number": "x"}}]}]})",
                "field 'FieldZoo.number': expected an integer, found string"},
        BadData{"WrongEnumName",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"mode": "Up"}}]}]})",
                "expected one of Horizontal, Vertical"},
        BadData{"DanglingReference",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"other": {"ref": 4}}}]}]})",
                "object 'a', field 'FieldZoo.other': dangling reference: no object with id 4"},
        BadData{"ReferenceToObjectWithoutTheComponent",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"counter": {"ref": 1}}}]}]})",
                "object 1 has no Counter"},
        BadData{"MissingAsset",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"texture": "textures/none.png"}}]}]})",
                "field 'FieldZoo.texture': missing asset 'textures/none.png'"},
        BadData{"AssetOutsideTheAssetsFolder",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"mesh": "../../CMakeLists.txt"}}]}]})",
                "is not a path inside the assets folder"},
        BadData{"UnknownTag", R"({"objects": [{"id": 1, "name": "a", "tag": "Boss"}]})", "field 'tag': unknown tag 'Boss'"},
        BadData{"ListenerToUnknownMethod",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo"}, {"type": "Counter"}]}],
                    "listeners": [{"source": 1, "component": "FieldZoo", "event": "onPlain", "target": 1,
                                   "targetComponent": "Counter", "method": "Explode"}]})",
                "object 'a', field 'method': no method 'Explode' on Counter"},
        BadData{"FloatThatOverflows",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"ratio": 1e39}}]}]})",
                "object 'a', field 'FieldZoo.ratio': expected a finite number"},
        BadData{"VectorThatOverflows", R"({"objects": [{"id": 1, "name": "a", "position": [0, 1e308, 0]}]})",
                "object 'a', field 'position': expected an array of 3 finite numbers"},
        BadData{"ParentIdPast32Bits", R"({"objects": [{"id": 1, "name": "a"}, {"id": 2, "name": "b", "parent": 4294967297}]})",
                "object 'b', field 'parent': expected the id of another object"},
        BadData{"ReferenceIdPast32Bits",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"other": {"ref": 4294967297}}}]}]})",
                "object 'a', field 'FieldZoo.other': expected a reference {\"ref\": id} or null"},
        BadData{"ListenerIdPast32Bits",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo"}, {"type": "Counter"}]}],
                    "listeners": [{"source": 4294967297, "component": "FieldZoo", "event": "onPlain", "target": 1,
                                   "targetComponent": "Counter", "method": "Ping"}]})",
                "object 'listener', field 'source': needs \"source\" (an object id)"},
        BadData{"ListenerArgumentPast32Bits",
                R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo"}, {"type": "Counter"}]}],
                    "listeners": [{"source": 1, "component": "FieldZoo", "event": "onPlain", "target": 1,
                                   "targetComponent": "Counter", "method": "Add", "argument": 4294967297}]})",
                "object 'a', field 'argument': expected a bool, finite number or string"}),
    [](const ::testing::TestParamInfo<BadData>& p) { return std::string(p.param.name); });

// Object 2 carries two separate faults, an unknown component type and a label that refers to the
// absent id 8. Neither may take down the object, its Counter or object 1.
TEST_F(FixtureAssets, BadEntriesAreSkippedAndTheRestIsBuilt) {
    wt::SceneDocument document;
    std::string error;
    // The text is valid JSON of the right shape, so parsing has to succeed; both faults come to
    // light only in the build.
    ASSERT_TRUE(wt::ParseSceneDocument("scenes/Partial.json", R"({"objects": [
        {"id": 1, "name": "good", "components": [{"type": "Counter"}]},
        {"id": 2, "name": "bad", "components": [{"type": "Nope"}, {"type": "Counter", "fields": {"label": {"ref": 8}}}]}]})",
                                       document, error));
    const auto built = wt::BuildScene(world, document, world.activeScene().handle);
    // One error for 'Nope' and one for the dangling label; a higher count would mean that one
    // fault was reported twice or spread to a valid entry.
    EXPECT_EQ(built.errors.size(), 2u);
    // Fatal, because the next lines dereference the result.
    ASSERT_NE(world.Find("bad"), nullptr);
    EXPECT_NE(world.Find("bad")->GetComponent<Counter>(), nullptr);
    // The Counter is kept although its field failed, and the unresolved reference stays empty.
    EXPECT_FALSE(world.Find("bad")->GetComponent<Counter>()->label);
    EXPECT_NE(world.Find("good"), nullptr);
}

}  // namespace
}  // namespace washtown::testing
