/*
 * Lets a CharacterGatheringModel search for real colliders around the avatar and feeds it the
 * animation events that belong to a swing. Update looks for a target and starts gathering; a
 * GatheringHit event then applies damage, drops and effects to the target that was found, so a
 * test calls Update before it sends a hit. Events arrive either through the animation component's
 * AnimationEventReceived or straight through HandleAnimationEvent. Time, random draws, perks,
 * booster and input come from fields of the fixture, which makes the outcomes exact.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/IToolBooster.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "items/IInventory.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/CharacterAnimation.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ShovelTool.h"
#include "player/gathering/ToolVfxSettings.h"
#include "player/IPerkStats.h"
#include "spine/connection/IInputModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/DropModifiersSettings.h"
#include "tests/player/player_fixture.h"

namespace PlayerTests {
namespace CharacterGatheringTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;

constexpr int DestructibleLayer = 9;

class FakePerks : public Tundralis::IPerkStats {
public:
    // Answers a type other than the crit chance with the extra drop chance. Both start at 0, so
    // tests that do not set them get the plain damage and drops.
    float GetStatValue(Tundralis::PerkStatType type) const override {
        return type == Tundralis::PerkStatType::GatheringCritChance ? critChance : extraDropChance;
    }
    float critChance = 0.0f;
    float extraDropChance = 0.0f;
};

class FakeBooster : public IToolBooster {
public:
    // The flag is read at each call, so a test can switch the booster between two hits of the same
    // model.
    bool IsBoosterActive(BoosterType type) const override { return active && type == BoosterType::GatheringTool; }
    float ToolDamageMultiplier() const override { return active ? 3.0f : 1.0f; }
    bool active = false;
};

class RecordingEffects : public IVisualEffects {
public:
    void Play(const VisualEffectInfo& info) override { played.push_back(info); }
    void Play(const DestructibleVfxInfo&) override {}
    // Each request gets an object of its own, named by its order.
    Engine::GameObject* GetToolEffect(const ToolVisualEffectInfo& info) override {
        // The request is stored before the name is made, so the first effect is Effect1 and a
        // released name tells which request it came from.
        requested.push_back(info);
        return Engine::GameObject::Create("Effect" + std::to_string(requested.size()));
    }
    void ReleaseToolEffect(Engine::GameObject* effect) override { released.push_back(effect->GetName()); }
    bool CheckAutoDisableSecondaryToolEffect(GatheringToolType tool) const override {
        return autoDisableSecondary && tool == GatheringToolType::Main;
    }
    std::vector<VisualEffectInfo> played;
    std::vector<ToolVisualEffectInfo> requested;
    std::vector<std::string> released;
    bool autoDisableSecondary = false;
};

// What the avatar's rig is to the gathering: a transform to hang effects under.
class RigStandIn : public Engine::Component {};

class FakeInput : public Tundralis::IInputModel {
public:
    bool InputExists() const override { return held; }
    bool held = false;
};

GatheringToolTypeSettings Kind(GatheringToolType type, float distance, float angle, bool area) {
    GatheringToolTypeSettings settings;
    settings.Type = type;
    settings.RaycastDistance = distance;
    settings.CastAngle = angle;
    settings.DealsAoeDamage = area;
    return settings;
}

// The avatar at the origin facing +z, an axe of level 1 dealing 40 a hit, trees on the destructible layer.
class GatheringFixture : public PlayerFixture, public ::testing::Test {
protected:
    GatheringFixture() {
        // The registry is static, so it is emptied before and after a test; otherwise objects of
        // an earlier test could still be listed.
        Tundralis::SceneObjectsRegistry::Clear();
        // The shovel is listed first although its reach is shorter, so a model that kept this
        // order would fail the test for the longest reach. The indexes used below, 1 for the axe
        // and 0 for the shovel, depend on it.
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

    // The model gets dropModel and dropModifiers as plain pointers with the values they have at
    // this moment, so a test that wants either must create it before calling Model; otherwise they
    // are null. The lambdas and the pointers to the fakes read the fixture's fields later, so now,
    // draw, perks, booster and input can still change afterwards.
    std::unique_ptr<CharacterGatheringModel> Model() {
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.animation = animation;
        collaborators.input = &input;
        collaborators.toolSettings = &toolSettings;
        // The mask has the one bit of layer 9, so 1 << 9 = 512. Tree puts its objects on the same
        // layer; if the two differed, a search would find nothing.
        collaborators.destructibleLayerMask = 1 << DestructibleLayer;
        collaborators.clock = [this] { return now; };
        collaborators.random = [this] { return draw; };
        collaborators.perks = &perks;
        collaborators.drops = dropModel.get();
        collaborators.booster = &booster;
        collaborators.feedback.visualEffects = &effects;
        collaborators.dropModifiers = dropModifiers.get();
        collaborators.scene = Tundralis::Scene::E1_TheBeginning;
        auto model = std::make_unique<CharacterGatheringModel>(collaborators);
        model->SetTool(*axe);
        model->SetTool(*shovel);
        return model;
    }

    // The object is inactive while its parts are added and wakes with guid, level and settings in
    // place. The name doubles as the guid, which is what the remote drop entries match on. With
    // the default health of 80 it takes two axe hits of 40.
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
    FakePerks perks;
    FakeBooster booster;
    RecordingEffects effects;
    // Records what a drop adds: the item and amount.
    class Thrown : public Tundralis::IInventory {
    public:
        void Add(ItemId id, int amount, const std::string&) override { added.emplace_back(id, amount); }
        void Remove(const Tundralis::ItemTypeAmountPair&, const std::string&) override {}
        int GetAmount(ItemId) const override { return 0; }
        std::vector<std::pair<ItemId, int>> added;
    } thrown;
    // Declared after thrown and so destroyed before it, because the drop model can hold a pointer
    // to that inventory.
    std::unique_ptr<ItemsDropModel> dropModel;
    std::unique_ptr<Tundralis::DropModifiersSettings> dropModifiers;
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
    // This Update must not use up the cooldown: now stays at 1, and the search straight after the
    // release has to go through.
    model->Update();
    EXPECT_EQ(started, 0);
    input.held = false;
    model->Update();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(model->ToolInUse(), axe.get());
    // The gathering is ended so that a later search can start a new one. The last search ran at
    // 1.0, so 1.05 is within the 0.1 s and 1.11 is past it.
    model->InterruptGathering();
    now += 0.05f;
    model->Update();
    EXPECT_EQ(started, 1) << "within 0.1 s of the last search";
    now += 0.06f;
    model->Update();
    EXPECT_EQ(started, 2);
}

TEST_F(GatheringFixture, AHigherLevelTargetIsLeftOutWhileAnotherCandidateRemains) {
    // Both trees stand about 2.06 from the avatar and 14 degrees off its axis, inside the axe's
    // reach of 3 and its cast angle of 60. Distance therefore cannot decide between them: the
    // level does, since 5 is above the axe's 1.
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
    // A failed swing has a hit event and an end event of its own, and that hit leaves the health
    // at 80.
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringFailedHit);
    animation->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringFailedEnded);
    EXPECT_FLOAT_EQ(high->GetHealth()->Current(), 80.0f);
    // Even with the target cleared and 1 s gone, well past the cooldown, a new try does not start.
    // One Update has to see the joystick held; the try then comes on the first Update after the
    // release.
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
    // The hits come through the component's event here, which shows that the model listens to it.
    // The first takes 80 to 40 and the second to 0, which raises ObjectDestroyed and
    // GatheringStopped once each. The third finds a dead object and reports nothing.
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
    // Each of these two Updates raises GatheringStopped, though the first has already ended the
    // gathering, so a listener must cope with repeats. The main target is cleared as well.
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

// A crit doubles the value, so 40 becomes 80. The draw must be strictly below the chance: a chance
// of 0 does not crit even on a draw of 0, and a chance of 1 misses on a draw of exactly 1.
TEST_P(CritTest, OnlyTheMainToolCritsWhenTheDrawIsBelowTheChance) {
    const CritCase& c = GetParam();
    perks.critChance = c.chance;
    draw = c.draw;
    auto model = Model();
    // The cast is for the conditional operator: GatheringTool and ShovelTool are different types,
    // and one side has to be the base before both can share a type.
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

// The E1 tree "Tree" gains 4 from the remote list; the perk adds its one extra on a draw below its chance.
struct ModifierCase {
    const char* name;
    bool destroyingHit;
    float extraDropChance;
    bool ignoresPerk;
    std::vector<int> amounts;
};

class DropModifierTest : public GatheringFixture, public ::testing::WithParamInterface<ModifierCase> {
protected:
    // The list is built in the constructor so that it is there when Model takes the pointer. Two
    // entries match both scene and guid; the first, 4, wins, and the 100 neither replaces it nor
    // adds to it. The third belongs to another scene, so its 50 must not show up.
    DropModifierTest() {
        dropModifiers = std::make_unique<Tundralis::DropModifiersSettings>(Tundralis::RemoteJsonDocument::Parse(
            R"({"affectedObjects": [
                {"scene": "E1_TheBeginning", "objectGuid": "Tree", "lastStateLastItemDropAddition": 4},
                {"scene": "E1_TheBeginning", "objectGuid": "Tree", "lastStateLastItemDropAddition": 100},
                {"scene": "E2_TheRoad", "objectGuid": "Tree", "lastStateLastItemDropAddition": 50}]})",
            "{}"));
    }
};

TEST_P(DropModifierTest, OnlyTheDestroyingHitGainsTheAdditionsOnItsLastEntry) {
    const ModifierCase& c = GetParam();
    perks.extraDropChance = c.extraDropChance;
    draw = 0.5f;
    DestructibleObject* tree = Tree("Tree", {0, 0, 2});
    // The custom drops turn off the perk's share alone. The remote addition still counts, so 5
    // becomes 9 even with a perk chance of 1.
    if (c.ignoresPerk) {
        auto* custom = tree->GetGameObject()->AddComponent<CustomDropsBehaviour>();
        custom->SetIsIgnoringPerkModifier(true);
        tree->SetCustomDrops(custom);
    }
    auto model = Model();
    const std::vector<ItemDropConfig> drops{{ItemId::Metal, 2}, {ItemId::Wood, 5}};
    // The first argument is true for a hit the object survives, hence the negation. On the
    // destroying hit the last entry alone changes: Wood goes from 5 to 9 with the remote 4, and to
    // 10 when the draw of 0.5 is below the perk's chance, as with 0.6. Metal stays at 2.
    const std::vector<ItemDropConfig> result = model->TryApplyDropModifiers(!c.destroyingHit, *tree, drops);
    std::vector<int> amounts;
    for (const auto& entry : result) amounts.push_back(entry.Amount());
    EXPECT_EQ(amounts, c.amounts);
    EXPECT_EQ(result.back().GetItemId(), ItemId::Wood);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, DropModifierTest,
    ::testing::Values(ModifierCase{"SurvivingHitIsNeverChanged", false, 1.0f, false, {2, 5}},
                      ModifierCase{"DestroyingHitGainsTheFirstRemoteEntry", true, 0.0f, false, {2, 9}},
                      ModifierCase{"DestroyingHitGainsBothOnALuckyDraw", true, 0.6f, false, {2, 10}},
                      ModifierCase{"DrawAboveTheChanceGivesNoExtra", true, 0.4f, false, {2, 9}},
                      ModifierCase{"CustomDropsIgnoreThePerk", true, 1.0f, true, {2, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GatheringFixture, ARemoteSubtractionNeverMakesADropNegative) {
    dropModifiers = std::make_unique<Tundralis::DropModifiersSettings>(Tundralis::RemoteJsonDocument::Parse(
        R"({"affectedObjects": [{"scene": "E1_TheBeginning", "objectGuid": "Tree", "lastStateLastItemDropAddition": -20}]})",
        "{}"));
    DestructibleObject* tree = Tree("Tree", {0, 0, 2});
    auto model = Model();
    // 5 - 20 would be -15. The amount is held at 0, and the entry stays in the list instead of
    // being taken out.
    const auto result = model->TryApplyDropModifiers(false, *tree, {{ItemId::Wood, 5}});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].Amount(), 0);
}

TEST_F(GatheringFixture, TheDestroyingHitThrowsTheModifiedDropIntoTheInventory) {
    dropModifiers = std::make_unique<Tundralis::DropModifiersSettings>(Tundralis::RemoteJsonDocument::Parse(
        R"({"affectedObjects": [{"scene": "E1_TheBeginning", "objectGuid": "Tree", "lastStateLastItemDropAddition": 3}]})",
        "{}"));
    // A health of 40 makes the first axe hit the destroying one, which is the hit the remote
    // addition counts for.
    Tree("Tree", {0, 0, 2}, 0, 40.0f);
    ItemsDropModel::Collaborators dropCollaborators;
    dropCollaborators.inventory = &thrown;
    dropModel = std::make_unique<ItemsDropModel>(dropCollaborators);
    auto model = Model();
    model->Update();
    ASSERT_TRUE(model->IsGatheringInProgress());
    model->HandleAnimationEvent(CharacterAnimationEventType::GatheringHit);
    // The addition is part of the authored entry by the time it is thrown, so the inventory sees a
    // single Add of 8 and not a 5 and a 3.
    ASSERT_EQ(thrown.added.size(), 1u);
    EXPECT_EQ(thrown.added[0].second, 8) << "5 authored and 3 from the remote list";
}

TEST_F(GatheringFixture, BoostedAxeHitsDealThreeTimesTheDamageAndShowTheBoostedEffectAtTheHit) {
    // The health of 200 lets the tree outlive both hits: 200 - 120 leaves 80, and 80 - 40 leaves
    // 40. The booster is asked at the hit, so switching it off counts for the next one within the
    // same gathering.
    DestructibleObject* tree = Tree("Tree", {0, 0, 2}, 0, 200.0f);
    auto model = Model();
    booster.active = true;
    model->Update();
    ASSERT_TRUE(model->IsGatheringInProgress());
    model->HandleAnimationEvent(CharacterAnimationEventType::GatheringHit);
    EXPECT_FLOAT_EQ(tree->GetHealth()->Current(), 80.0f) << "40 x 3";
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(effects.played[0].Type, VisualEffectType::DestructibleBoostedHit);
    EXPECT_EQ(effects.played[0].Position, model->MainTarget.HitPosition);
    booster.active = false;
    model->HandleAnimationEvent(CharacterAnimationEventType::GatheringHit);
    EXPECT_FLOAT_EQ(tree->GetHealth()->Current(), 40.0f);
    EXPECT_EQ(effects.played.size(), 1u) << "no boosted effect without the booster";
}

// The tool particle events of the gathering animation take effects of the tool
// in use from the pool, under the avatar's rig, and give them back.
TEST_F(GatheringFixture, ToolParticleEventsShowAndReleaseTheEffectsOfTheToolInUse) {
    RigStandIn* rig = Engine::GameObject::Create("Rig")->AddComponent<RigStandIn>();
    character->SetVisual(rig);
    Tree("Tree", {0, 0, 2});
    auto model = Model();
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateToolParticles);
    EXPECT_TRUE(effects.requested.empty()) << "no tool in use yet";

    model->Update();
    ASSERT_EQ(model->ToolInUse(), axe.get());
    effects.autoDisableSecondary = true;
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateToolParticles);
    // The booster goes on between the two requests, so the primary effect was asked for as
    // unboosted and the secondary as boosted: the flag is taken when the request is made.
    booster.active = true;
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateSecondaryToolParticles);
    ASSERT_EQ(effects.requested.size(), 2u);
    EXPECT_EQ(effects.requested[0].ToolType, GatheringToolType::Main);
    EXPECT_TRUE(effects.requested[0].IsPrimary);
    EXPECT_FALSE(effects.requested[0].IsBoosted);
    EXPECT_EQ(effects.requested[0].Parent, rig->GetTransform());
    EXPECT_FALSE(effects.requested[1].IsPrimary);
    EXPECT_TRUE(effects.requested[1].IsBoosted);
    ASSERT_NE(model->CurrentToolEffect().Primary.Get(), nullptr);
    EXPECT_EQ(model->CurrentToolEffect().Primary.Get()->GetName(), "Effect1");
    EXPECT_EQ(model->CurrentToolEffect().Secondary.Get()->GetName(), "Effect2");
    EXPECT_TRUE(model->CurrentToolEffect().ShouldAutoDisableSecondary);

    // The secondary goes with the primary when the tool's settings say so.
    model->HandleAnimationEvent(CharacterAnimationEventType::DeactivateToolParticles);
    EXPECT_EQ(effects.released, (std::vector<std::string>{"Effect1", "Effect2"}));
    EXPECT_EQ(model->CurrentToolEffect().Primary.Get(), nullptr);
    EXPECT_EQ(model->CurrentToolEffect().Secondary.Get(), nullptr);
    // The secondary has already gone back together with the primary, so its own end event must not
    // release it a second time.
    model->HandleAnimationEvent(CharacterAnimationEventType::DeactivateSecondaryToolParticles);
    EXPECT_EQ(effects.released.size(), 2u) << "nothing shown, nothing released";
}

TEST_F(GatheringFixture, AnEffectShownAgainBeforeItsEndGoesBackFirstAndTheSecondaryCanStay) {
    Tree("Tree", {0, 0, 2});
    auto model = Model();
    model->Update();
    ASSERT_NE(model->ToolInUse(), nullptr);
    // Requests are numbered as they come: the secondary is Effect1, the primary Effect2 and the
    // repeated primary Effect3. Effect2 goes back when Effect3 takes its place.
    // autoDisableSecondary stays false here, so the end of the primary leaves Effect1 showing
    // until its own event.
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateSecondaryToolParticles);
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateToolParticles);
    model->HandleAnimationEvent(CharacterAnimationEventType::ActivateToolParticles);
    EXPECT_EQ(effects.released, (std::vector<std::string>{"Effect2"}));

    model->HandleAnimationEvent(CharacterAnimationEventType::DeactivateToolParticles);
    EXPECT_EQ(effects.released, (std::vector<std::string>{"Effect2", "Effect3"}));
    ASSERT_NE(model->CurrentToolEffect().Secondary.Get(), nullptr) << "not tied to the primary";
    model->HandleAnimationEvent(CharacterAnimationEventType::DeactivateSecondaryToolParticles);
    EXPECT_EQ(effects.released.back(), "Effect1");
}

}  // namespace CharacterGatheringTestsLocal
}  // namespace PlayerTests
