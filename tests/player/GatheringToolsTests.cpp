/*
 * Checks how the factory turns item settings into tools and how the gathering settings answer for
 * tool kinds and level caps. The fixture configures caps for two scenes and tuning for the main
 * tool and the shovel, leaving the flamethrower out so that the fallback can be tested. Damage and
 * level come from the item settings, while cast distance and angle come from the entry of the
 * tool's kind. The remote config is shared by the whole process, so the fixture saves it and puts
 * it back around each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "framework/PellumoConfig.h"
#include "items/catalogue/FlamethrowerItemSettings.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "player/gathering/FlameThrower.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolItemFactory.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ShovelTool.h"
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace GatheringToolsTestsLocal {

using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;
using Tundralis::Scene;
using namespace Tundralis::Gameplay;

GatheringToolTypeSettings Kind(GatheringToolType type, float distance, float angle) {
    GatheringToolTypeSettings settings;
    settings.Type = type;
    settings.RaycastDistance = distance;
    settings.CastAngle = angle;
    settings.DealsAoeDamage = false;
    return settings;
}

// The item settings classes differ by tool kind but share these setters, so one template fills
// them all. Class and type argument are chosen separately, and the caller has to keep them
// matching.
template <typename T>
std::unique_ptr<T> ToolSettings(ItemId id, GatheringToolType type, float regular, float strong) {
    auto settings = std::make_unique<T>();
    settings->SetId(id);
    settings->SetType(type);
    settings->SetDamage({{GatheringDamage::Regular, regular}, {GatheringDamage::Strong, strong}});
    return settings;
}

class GatheringToolsTest : public ::testing::Test {
protected:
    // The config is copied before the body runs and before a test can change it. Each cap entry
    // lists the scene, then the main tool cap, then the shovel cap.
    GatheringToolsTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        toolsSettings.Set({{Scene::E1_TheBeginning, 2, 0}, {Scene::E2_TheRoad, 6, 3}},
                          {Kind(GatheringToolType::Main, 1.75f, 90.0f), Kind(GatheringToolType::Shovel, 1.5f, 60.0f)});
    }
    // Runs after a failed assertion as well, so a changed multiplier does not leak into later
    // tests.
    ~GatheringToolsTest() override { Brask::PellumoConfig::remoteConfig() = _savedConfig; }

    Tests::TestHost host;
    GatheringToolsSettings toolsSettings;
    Tundralis::GatheringToolsRemoteSettings remote;
    // Holds pointers to the two settings objects above, so it must stay declared after them.
    GatheringToolItemFactory factory{&toolsSettings, &remote};

private:
    Brask::RemoteGameConfig _savedConfig;
};

// The strong damage is 16 for both axe and shovel: the axe gives 16 * 2.5 = 40, the shovel stays
// at 16. The flamethrower's regular 10 is unchanged too.
TEST_F(GatheringToolsTest, OnlyTheMainToolFollowsTheGlobalDamageMultiplier) {
    Brask::PellumoConfig::remoteConfig().gatheringToolDamageMultiplier = 2.5f;
    auto axe = ToolSettings<Tundralis::MainToolItemSettings>(ItemId::GatheringTool0, GatheringToolType::Main, 10, 16);
    auto shovel = ToolSettings<Tundralis::ShovelToolItemSettings>(ItemId::Shovel0, GatheringToolType::Shovel, 10, 16);
    auto flame = ToolSettings<Tundralis::FlamethrowerItemSettings>(ItemId::FlameThrowerT0L0,
                                                                   GatheringToolType::Flamethrower, 10, 16);
    auto mainTool = factory.CreateTool(GatheringToolType::Main, *axe, 1, 1, true, false);
    auto shovelTool = factory.CreateTool(GatheringToolType::Shovel, *shovel, 1, 1, true, false);
    auto flameTool = factory.CreateTool(GatheringToolType::Flamethrower, *flame, 1, 1, true, false);
    // The casts check which concrete class the factory picked, and they guard the reference casts
    // below, which would throw on a wrong type.
    ASSERT_NE(dynamic_cast<GatheringTool*>(mainTool.get()), nullptr);
    ASSERT_NE(dynamic_cast<ShovelTool*>(shovelTool.get()), nullptr);
    ASSERT_NE(dynamic_cast<FlameThrower*>(flameTool.get()), nullptr);
    EXPECT_EQ(dynamic_cast<GatheringToolBase&>(*mainTool).GetDamage(GatheringDamage::Strong), 40.0f);
    EXPECT_EQ(dynamic_cast<GatheringToolBase&>(*shovelTool).GetDamage(GatheringDamage::Strong), 16.0f);
    EXPECT_EQ(dynamic_cast<GatheringToolBase&>(*flameTool).GetDamage(GatheringDamage::Regular), 10.0f);
    // The melee hit uses the combat damage, not multiplied.
    EXPECT_EQ(dynamic_cast<GatheringTool&>(*mainTool).CombatDamageValue(), 10.0f);
}

// The level 2 and the id come from the shovel's own settings; the distance 1.5 and the angle 60
// come from the Shovel entry given to the fixture.
TEST_F(GatheringToolsTest, ToolsAnswerTheirLevelAndTheTuningOfTheirKind) {
    auto shovel = ToolSettings<Tundralis::ShovelToolItemSettings>(ItemId::Shovel2, GatheringToolType::Shovel, 1, 2);
    shovel->SetLevel(2);
    auto tool = factory.CreateTool(GatheringToolType::Shovel, *shovel, 1, 1, true, false);
    const auto& base = dynamic_cast<GatheringToolBase&>(*tool);
    EXPECT_EQ(base.Level(), 2);
    EXPECT_EQ(base.Type(), GatheringToolType::Shovel);
    EXPECT_EQ(base.CastDistance(), 1.5f);
    EXPECT_EQ(base.CastAngle(), 60.0f);
    EXPECT_FALSE(base.DealsAoeDamage());
    EXPECT_EQ(base.Id(), ItemId::Shovel2);
}

// The requested kind has to fit the class of the settings. A mismatch yields null and an error, so
// callers must be ready for a null tool.
TEST_F(GatheringToolsTest, SettingsOfAnotherKindMakeNoTool) {
    auto shovel = ToolSettings<Tundralis::ShovelToolItemSettings>(ItemId::Shovel0, GatheringToolType::Shovel, 1, 2);
    EXPECT_EQ(factory.CreateTool(GatheringToolType::Main, *shovel, 1, 1, true, false), nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Settings of item Shovel0 are no Main tool settings"));
}

// The shovel entry is last in the fixture's list, so it answers for the missing flamethrower and
// an error is logged. An empty list has nothing to fall back on and gives null.
TEST_F(GatheringToolsTest, AKindWithoutSettingsFallsBackToTheLastConfiguredOne) {
    const GatheringToolTypeSettings* flame = toolsSettings.GetSettingsForType(GatheringToolType::Flamethrower);
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->Type, GatheringToolType::Shovel);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Gathering tool type Flamethrower is not configurated."));
    GatheringToolsSettings empty;
    EXPECT_EQ(empty.GetSettingsForType(GatheringToolType::Main), nullptr);
}

// With configured false the case runs against settings without any entries; logged says whether
// both cap errors are expected.
struct CapCase {
    std::string name;
    bool configured;
    Scene scene;
    int mainCap;
    int shovelCap;
    bool logged;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CapTest : public GatheringToolsTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, ComesFromTheSceneOrTheLastListedOne) {
    const CapCase& c = GetParam();
    GatheringToolsSettings none;
    const GatheringToolsSettings& settings = c.configured ? toolsSettings : none;
    EXPECT_EQ(settings.GetMainToolCap(c.scene), c.mainCap);
    EXPECT_EQ(settings.GetShovelCap(c.scene), c.shovelCap);
    const std::string scene(Brask::EnumName(c.scene));
    // Each getter logs its own message, so both must have been called before the log is read.
    EXPECT_EQ(host.GetLog().Contains(Engine::LogLevel::Error,
                                     "Gathering tool level cap is not setup for scene " + scene + "."),
              c.logged);
    EXPECT_EQ(host.GetLog().Contains(Engine::LogLevel::Error, "Shovel level cap is not setup for scene " + scene + "."),
              c.logged);
}

// E3 is not listed and takes the values of E2, the last entry: 6 and 3, with errors. With no
// entries at all the cap is the largest int, which in effect means no limit.
INSTANTIATE_TEST_SUITE_P(
    GatheringToolsSettings, CapTest,
    ::testing::Values(CapCase{"ListedScene", true, Scene::E1_TheBeginning, 2, 0, false},
                      CapCase{"UnlistedSceneTakesTheLast", true, Scene::E3_TheBase, 6, 3, true},
                      CapCase{"NoCapsAtAll", false, Scene::E1_TheBeginning, std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::max(), true}),
    [](const auto& info) { return info.param.name; });

}  // namespace GatheringToolsTestsLocal
}  // namespace PlayerTests
