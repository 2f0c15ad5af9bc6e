/*
 * Tests the lookup of drop modifiers by scene and object id in a remote document, and the fallback
 * to a built-in document when the remote text is unusable. Each test parses a text together with
 * the built-in one, builds the settings from the result and queries them. A parameterised test
 * runs several kinds of broken text through the same checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "spine/settings/remote/DropModifiersSettings.h"

namespace DropModifiersSettingsTests {
namespace DropModifiersSettingsTestsLocal {

using Tundralis::DropModifiersSettings;
using Tundralis::RemoteJsonDocument;
using Tundralis::Scene;

constexpr const char* BuiltIn =
    R"({"affectedObjects":[{"scene":"NearestTownScene","objectGuid":"bc633afa-416e-46e0-8af9-49df11adad4a","lastStateLastItemDropAddition":0}]})";

// Gives -1 when there is no entry, which keeps "not found" apart from the built-in entry's real
// value of 0.
int Addition(const DropModifiersSettings& settings, Scene scene, const std::string& guid) {
    const auto* modifier = settings.Get(scene, guid);
    return modifier != nullptr ? modifier->LastStateLastItemDropAddition : -1;
}

// Scene and id form the key together: "a" gives 2 in one scene and 5 in the other, and the later
// duplicate with 9 is ignored.
TEST(DropModifiersSettingsTest, EntriesAreFoundBySceneAndGuidAndTheFirstOfEqualKeysWins) {
    DropModifiersSettings settings(RemoteJsonDocument::Parse(R"({"affectedObjects": [
        {"scene": "E1_TheBeginning", "objectGuid": "a", "lastStateLastItemDropAddition": 2},
        {"scene": "E1_TheBeginning", "objectGuid": "a", "lastStateLastItemDropAddition": 9},
        {"scene": "E2_TheRoad", "objectGuid": "a", "lastStateLastItemDropAddition": 5}]})",
                                                             BuiltIn));
    EXPECT_EQ(Addition(settings, Scene::E1_TheBeginning, "a"), 2);
    EXPECT_EQ(Addition(settings, Scene::E2_TheRoad, "a"), 5);
    EXPECT_EQ(settings.Get(Scene::E1_TheBeginning, "b"), nullptr);
    EXPECT_EQ(settings.Get(Scene::E3_TheBase, "a"), nullptr);
}

// A wrong scene name does not cost the entry: its value of 3 is kept under PersistentScene, and
// the built-in document is not used.
TEST(DropModifiersSettingsTest, AnUnparsableSceneIsLoggedAndCountsForThePersistentScene) {
    Brask::BraskLogCapture log;
    DropModifiersSettings settings(RemoteJsonDocument::Parse(
        R"({"affectedObjects": [{"scene": "Atlantis", "objectGuid": "a", "lastStateLastItemDropAddition": 3}]})",
        BuiltIn));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Can't parse Atlantis enum value"});
    EXPECT_EQ(Addition(settings, Scene::PersistentScene, "a"), 3);
}

struct JunkCase {
    const char* name;
    const char* text;
};

class JunkDropModifiers : public ::testing::TestWithParam<JunkCase> {};

TEST_P(JunkDropModifiers, FallBackOnTheBuiltInEntry) {
    Brask::BraskLogCapture log;
    DropModifiersSettings settings(RemoteJsonDocument::Parse(GetParam().text, BuiltIn));
    EXPECT_EQ(Addition(settings, Scene::NearestTownScene, "bc633afa-416e-46e0-8af9-49df11adad4a"), 0);
    // One entry means that the built-in list replaced the remote one as a whole and nothing was
    // merged.
    ASSERT_EQ(settings.AffectedObjects().size(), 1u);
}

// One bad member is enough to reject a document: the last case has a valid scene but a text where
// the number belongs. The case names become part of the test names, for which GoogleTest accepts
// letters, digits and underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Documents, JunkDropModifiers,
                         ::testing::Values(JunkCase{"NotJson", "{affected"}, JunkCase{"AnArray", "[1, 2]"},
                                           JunkCase{"ListOfNumbers", R"({"affectedObjects": [1]})"},
                                           JunkCase{"AdditionAsText",
                                                    R"({"affectedObjects": [{"scene": "E1_TheBeginning",
                                                        "lastStateLastItemDropAddition": "many"}]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace DropModifiersSettingsTestsLocal
}  // namespace DropModifiersSettingsTests
