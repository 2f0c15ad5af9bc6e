#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/CharacterAnimation.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ShovelTool.h"
#include "spine/connection/IInputModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/player/player_fixture.h"

namespace PlayerTests {
namespace {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;

constexpr int DestructibleLayer = 9;

class FakeInput : public Tundralis::IInputModel {
public:
    bool InputExists() const override { return held; }
    bool held = false;
};

GatheringToolTypeSettings Kind(GatheringToolType type, float distance, float angle, bool area) {
    GatheringToolTypeSettings settings;
    settings.Type = type;
    settings.CastDistance = distance;
    settings.CastAngle = angle;
    settings.DealsAoeDamage = area;
    return settings;
}

// The avatar at the origin facing +z, an axe of level 1 dealing 40 a hit, trees on the destructible layer.
class GatheringFixture : public PlayerFixture, public ::testing::Test {
protected:
    GatheringFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        toolSettings.Set({}, {Kind(GatheringToolType::Shovel, 1.0f, 60.0f, false),
                              Kind(GatheringToolType::Main, 3.0f, 60.0f, false)});
        axeSettings.SetId(ItemId::GatheringTool1);
        axeSettings.SetType(GatheringToolType::Main);
        axeSettings.SetLevel(1);
        axeSettings.SetDamage({{GatheringDamage::Regular, 40.0f}});
        axe = std::make_unique<GatheringTool>(axeSettings, &toolSettings.SettingsForTypes()[1], nullptr, 1, 1, true,
                                              false);
        shovelSettings.SetId(ItemId::Shovel0);
        shovelSettings.SetType(GatheringToolType::Shovel);
        shovelSettings.SetDamage({{GatheringDamage::Regular, 5.0f}});
        shovel = std::make_unique<ShovelTool>(shovelSettings, &toolSettings.SettingsForTypes()[0], 1, 1, true, false);
        thresholds.SetStatesHealth({0.0f});
        animation = avatar->AddComponent<CharacterAnimation>();
    }
    ~GatheringFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    std::unique_ptr<CharacterGatheringModel> Model() {
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.animation = animation;
        collaborators.input = &input;
        collaborators.toolSettings = &toolSettings;
        collaborators.destructibleLayerMask = 1 << DestructibleLayer;
        collaborators.clock = [this] { return now; };
        collaborators.random = [this] { return draw; };
        collaborators.critChance = critChance;
        auto model = std::make_unique<CharacterGatheringModel>(collaborators);
        model->SetTool(*axe);
        model->SetTool(*shovel);
        return model;
    }

    DestructibleObject* Tree(const std::string& name, glm::vec3 position, int level = 0, float health = 80.0f) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->SetLayer(DestructibleLayer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 3.0f, 0.4f});
        object->AddComponent<Health>()->Init(health);
        object->AddComponent<DestructibleDrop>()->Override({ItemsDropConfig({{ItemId::Wood, 5}})});
        auto* tree = object->AddComponent<DestructibleObject>();
        tree->SetGuid(name);
        tree->SetLevel(level);
        tree->SetSettings(&thresholds);
        object->SetActive(true);
        return tree;
    }

    FakeInput input;
    GatheringToolsSettings toolSettings;
    Tundralis::MainToolItemSettings axeSettings;
    Tundralis::ShovelToolItemSettings shovelSettings;
    std::unique_ptr<GatheringTool> axe;
    std::unique_ptr<ShovelTool> shovel;
    DestructibleObjectSettings thresholds;
    CharacterAnimation* animation = nullptr;
    float now = 1.0f;
    float draw = 0.5f;
    float critChance = 0.0f;
};

TEST_F(GatheringFixture, ToolsAreTriedLongestReachFirst) {
    auto model = Model();
    ASSERT_EQ(model->Tools().size(), 2u);
    EXPECT_EQ(model->Tools()[0].first, GatheringToolType::Main);
    EXPECT_EQ(model->Tools()[1].first, GatheringToolType::Shovel);
}

TEST_F(GatheringFixture, AHeldJoystickHoldsBackEverySearchAndTheCooldownSpacesThem) {
    Tree("Tree", {0, 0, 2});
    auto model = Model();
    int started = 0;
    Engine::Subscription s(model->GatheringStarted(), [&] { ++started; });
    input.held = true;
    model->Update();
    EXPECT_EQ(started, 0);
    input.held = false;
    model->Update();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(model->ToolInUse(), axe.get());
    model->InterruptGathering();
    now += 0.05f;
    model->Update();
    EXPECT_EQ(started, 1) << "within 0.1 s of the last search";
    now += 0.06f;
    model->Update();
    EXPECT_EQ(started, 2);
}

TEST_F(GatheringFixture, AHigherLevelTargetIsLeftOutWhileAnotherCandidateRemains) {
    Tree("High", {-0.5f, 0, 2}, 5);
    DestructibleObject* low = Tree("Low", {0.5f, 0, 2});
    auto model = Model();
    model->Update();
    ASSERT_EQ(model->Candidates().size(), 1u);
    EXPECT_EQ(model->MainTarget.Object.Get(), low);
    EXPECT_TRUE(model->IsGatheringInProgress());
}

TEST_F(GatheringFixture, ALoneHigherLevelTargetFailsWithoutDamageAndWaitsForTheJoystick) {
    DestructibleObject* high = Tree("High", {0, 0, 2}, 5);
    auto model = Model();
    model->Update();
    EXPECT_TRUE(model->IsGatheringFailureInProgress());
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringFailedHit);
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringFailedEnded);
    EXPECT_FLOAT_EQ(high->GetHealth()->Current(), 80.0f);
    model->MainTarget = {};
    int tries = 0;
    Engine::Subscription s(model->GatheringFailureStarted(), [&] { ++tries; });
    now += 1.0f;
    model->Update();
    EXPECT_EQ(tries, 0);
    input.held = true;
    model->Update();
    input.held = false;
    model->Update();
    EXPECT_EQ(tries, 1);
}

TEST_F(GatheringFixture, HitsDamageTheMainTargetUntilItIsDestroyed) {
    DestructibleObject* tree = Tree("Tree", {0, 0, 2});
    auto model = Model();
    std::vector<Tundralis::IDestructibleObject*> destroyed;
    int stopped = 0;
    Engine::Subscription a(model->ObjectDestroyed(), [&](Tundralis::IDestructibleObject* o) { destroyed.push_back(o); });
    Engine::Subscription b(model->GatheringStopped(), [&] { ++stopped; });
    model->Update();
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringHit);
    EXPECT_FLOAT_EQ(tree->GetHealth()->Current(), 40.0f);
    EXPECT_TRUE(model->IsGatheringInProgress());
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringHit);
    EXPECT_FALSE(tree->IsAlive());
    EXPECT_EQ(destroyed, std::vector<Tundralis::IDestructibleObject*>{tree});
    EXPECT_EQ(stopped, 1);
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringHit);
    EXPECT_EQ(destroyed.size(), 1u) << "a dead object is never reported twice";
}

TEST_F(GatheringFixture, ADisabledModelStopsGatheringEveryFrame) {
    Tree("Tree", {0, 0, 2});
    auto model = Model();
    int stopped = 0;
    Engine::Subscription s(model->GatheringStopped(), [&] { ++stopped; });
    model->Update();
    model->SetEnabled(false);
    model->Update();
    model->Update();
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(model->IsGatheringInProgress());
    EXPECT_FALSE(model->MainTarget.Object);
}

struct CritCase {
    const char* name;
    float chance;
    float draw;
    bool mainTool;
    bool crit;
};

class CritTest : public GatheringFixture, public ::testing::WithParamInterface<CritCase> {};

TEST_P(CritTest, OnlyTheMainToolCritsWhenTheDrawIsBelowTheChance) {
    const CritCase& c = GetParam();
    critChance = c.chance;
    draw = c.draw;
    auto model = Model();
    const GatheringToolBase& tool = c.mainTool ? static_cast<const GatheringToolBase&>(*axe) : *shovel;
    const GatheringDamageInfo info = model->PrepareDamageInfo(GatheringDamage::Regular, tool);
    EXPECT_EQ(info.IsCrit, c.crit);
    const float base = c.mainTool ? 40.0f : 5.0f;
    EXPECT_FLOAT_EQ(info.Value, c.crit ? base * 2.0f : base);
}

INSTANTIATE_TEST_SUITE_P(Rolls, CritTest,
                         ::testing::Values(CritCase{"ChanceZeroDrawZero", 0.0f, 0.0f, true, false},
                                           CritCase{"ChanceOneDrawBelowOne", 1.0f, 0.999f, true, true},
                                           CritCase{"ChanceOneDrawExactlyOne", 1.0f, 1.0f, true, false},
                                           CritCase{"ShovelNeverCrits", 1.0f, 0.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerTests
