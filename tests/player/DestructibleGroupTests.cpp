/*
 * Checks groups of destructible objects together with the arrows, shared shaking and hit effects
 * that hang on them. The base fixture builds trees of 100 health under one group object, along
 * with a pool that hands out arrows; tests add the group after its trees, then deal damage and
 * watch counts, events and arrows. A derived fixture adds a model fed by fake settings and a fake
 * player, which record the effects requested. Type and scene registries are shared by all tests,
 * so the fixture registers types once and clears the scene registry around each test.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/IVisualEffectsSettings.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectGroup.h"
#include "player/destructibles/DestructibleObjectGroupAnimation.h"
#include "player/destructibles/DestructibleObjectPointingArrow.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/destructibles/DestructibleVfxConstant.h"
#include "player/destructibles/DestructibleVfxModel.h"
#include "player/destructibles/DestructibleVfxObjectBased.h"
#include "player/destructibles/DestructibleVfxSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace DestructibleGroupTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;
using ArrowKind = Brask::EffectObjectPoolItemType;
using AnimationType = DestructibleObjectAnimation::Type;

// Stands in for the real blink component. It is registered under the interface's type name, which
// lets code that knows only that name create one.
class FakeBlink : public Engine::Component, public IShaderConstantBlink {
public:
    ENGINE_CLASS(FakeBlink, Component)
};

// Records the strength of each shake and counts the death notices instead of moving anything. A
// plain Play is stored as strength 1, so it can be told apart from the 0.4 of a group shake.
class RecordingAnimation : public DestructibleObjectAnimation {
public:
    void Play(Type type) override { PlayAdjusted(type, 1.0f); }
    void PlayAdjusted(Type, float v) override { strengths.push_back(v); }
    void OnDestructibleDestroyed() override { ++dropped; }
    std::vector<float> strengths;
    int dropped = 0;
};

// A group object whose children are trees of 100 health, and an effect pool
// that makes arrows from a template carrying the pointing arrow.
class GroupFixture : public ::testing::Test {
protected:
    GroupFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        // The type registry outlives a single test, so the presence of one player type is taken to
        // mean that all three sets are registered already.
        if (!types.Contains("Tundralis.Gameplay.DestructibleObjectPointingArrow")) {
            Engine::RegisterPlatformRenderTypes(types);
            Brask::RegisterFrameworkTypes(types);
            Tundralis::RegisterPlayerTypes(types);
        }
        // Asked separately, because the sets above can be present without this fake.
        if (!types.Contains(IShaderConstantBlink::ComponentTypeName))
            types.Register<FakeBlink>(IShaderConstantBlink::ComponentTypeName);
        host.WriteContent("templates/Arrow.json", R"({"name": "Arrow", "components": [
            {"$type": "Tundralis.Gameplay.DestructibleObjectPointingArrow"}]})");
        // The pool is set up before any group exists, so arrows can be taken as soon as a task is
        // activated.
        pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::EffectObjectPool>();
        pool->Settings()->SetPoolItems({Brask::PoolItem{ArrowKind::Arrow, {&host.GetRuntime().LoadTemplate("Arrow")}, 0}});
        pool->Init();
        // Two states, which is why the logging test at the end gives its tree two drop lists.
        thresholds.SetStatesHealth({0.0f, 0.5f});
        groupObject = Engine::GameObject::Create("Group");
    }
    // The body runs before the members are destroyed, so the registry is emptied while the host
    // still exists.
    ~GroupFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Builds one tree under the group object, or under another parent if given. The name doubles
    // as the guid, so names must differ within a test.
    DestructibleObject* Tree(const std::string& name, std::vector<ItemsDropConfig> drops = {},
                             Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, &(parent != nullptr ? parent : groupObject)->GetTransform());
        // Inactive while health, drops, guid and settings are filled in, so activation sees them
        // all.
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        object->AddComponent<Health>()->Init(100.0f);
        object->AddComponent<DestructibleDrop>()->Override(drops);
        auto* destructible = object->AddComponent<DestructibleObject>();
        destructible->SetGuid(name);
        destructible->SetSettings(&thresholds);
        object->SetActive(true);
        return destructible;
    }

    // Adds the group and runs one frame so that it can start. Trees are made before this call; a
    // tree killed beforehand is seen as already dead.
    DestructibleObjectGroup* Group() {
        auto* group = groupObject->AddComponent<DestructibleObjectGroup>();
        host.StepFrames(1);
        return group;
    }

    // Damage is ten times the health, and the first true skips the death delay, so the effects of
    // the death can be checked without stepping a frame.
    static void Kill(DestructibleObject* tree) { tree->ApplyDamage(1000.0f, true, true); }

    Tests::TestHost host;
    Brask::EffectObjectPool* pool = nullptr;
    DestructibleObjectSettings thresholds;
    Engine::GameObject* groupObject = nullptr;
};

TEST_F(GroupFixture, AGroupWhoseChildrenAreDeadAtStartIsCompletedAtOnceAndRaisesNothing) {
    DestructibleObject* a = Tree("a");
    DestructibleObject* b = Tree("b");
    Kill(a);
    Kill(b);
    // Added directly and not through Group(), because the listeners must be attached before the
    // first frame runs. Otherwise an event raised at start would go unnoticed.
    auto* group = groupObject->AddComponent<DestructibleObjectGroup>();
    int raised = 0;
    Engine::Subscription all(group->OnAllCompleted, [&] { ++raised; });
    Engine::Subscription child(group->OnChildDestroyed(), [&] { ++raised; });
    host.StepFrames(1);
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_EQ(group->GetClearedDestructibleCount(), 2);
    EXPECT_EQ(raised, 0);
}

TEST_F(GroupFixture, TheLastChildsDeathCompletesTheGroupAndDyingChildrenCountAsCleared) {
    DestructibleObject* a = Tree("a");
    // One tree sits a level deeper, under Row, to show that the search is not limited to direct
    // children.
    DestructibleObject* b = Tree("b", {}, Engine::GameObject::Create("Row", &groupObject->GetTransform()));
    DestructibleObject* inactive = Tree("c");
    inactive->GetGameObject()->SetActive(false);
    DestructibleObjectGroup* group = Group();
    ASSERT_EQ(group->GetTotalDestructibleCount(), 3) << "nested and inactive children count too";
    int childDestroyed = 0, completed = 0;
    Engine::Subscription child(group->OnChildDestroyed(), [&] { ++childDestroyed; });
    Engine::Subscription all(group->OnAllCompleted, [&] { ++completed; });

    // With false the death delay applies: the cleared count rises at once, while the destroyed
    // event waits.
    a->ApplyDamage(1000.0f, false, true);
    EXPECT_EQ(group->GetClearedDestructibleCount(), 1) << "counted during the death delay";
    EXPECT_EQ(childDestroyed, 0);
    // Two seconds in total, enough for the delay to run out.
    host.StepFrames(100, 0.02f);
    EXPECT_EQ(childDestroyed, 1);
    EXPECT_FALSE(group->IsCompleted());

    Kill(b);
    // The inactive tree dies last, so completion also depends on a child that is switched off.
    Kill(inactive);
    EXPECT_EQ(childDestroyed, 3);
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_EQ(completed, 1);
}

TEST_F(GroupFixture, RegistersUnderItsTaskIdUntilDestroyed) {
    Tree("a");
    // The id is set while the object is inactive, so the group already has it when it registers.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<DestructibleObjectGroup>();
    group->SetTaskId(static_cast<Tundralis::TaskObjectId>(7));
    groupObject->SetActive(true);
    host.StepFrames(1);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetTaskObject<Tundralis::IDestructibleObjectGroup>(
                  static_cast<Tundralis::TaskObjectId>(7), true),
              group);
    // The frame after this call lets the destruction take effect before the registry is asked
    // again.
    Engine::Destroy(groupObject);
    host.StepFrames(1);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetTaskObject<Tundralis::IDestructibleObjectGroup>(
                  static_cast<Tundralis::TaskObjectId>(7), true),
              nullptr);
}

TEST_F(GroupFixture, ArrowsPointOnlyAtLivingChildrenAndGoBackWhenTheirChildDies) {
    DestructibleObject* a = Tree("a");
    DestructibleObject* b = Tree("b");
    // Killed before the group starts, so activation gives two arrows for three children.
    Kill(Tree("dead"));
    DestructibleObjectGroup* group = Group();
    group->TaskActivated();
    ASSERT_EQ(group->Arrows().size(), 2u);
    auto* first = group->Arrows()[0]->GetComponent<DestructibleObjectPointingArrow>();
    EXPECT_EQ(first->Target(), a);
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());

    Kill(a);
    EXPECT_EQ(group->Arrows().size(), 1u);
    EXPECT_EQ(pool->FreeCount(ArrowKind::Arrow), 1u);
    // The released arrow is taken out of the list, so index 0 now belongs to the second tree.
    EXPECT_EQ(group->Arrows()[0]->GetComponent<DestructibleObjectPointingArrow>()->Target(), b);
}

TEST_F(GroupFixture, WithoutArrowsTaskActivationShowsNothing) {
    Tree("a");
    DestructibleObjectGroup* group = Group();
    group->SetShowArrows(false);
    group->TaskActivated();
    EXPECT_TRUE(group->Arrows().empty());
    // Zero free arrows shows that none was taken and handed back either.
    EXPECT_EQ(pool->FreeCount(ArrowKind::Arrow), 0u);
}

// An arrow that went back to the pool must stop listening to its old target. Otherwise the later
// death of that target would release the arrow from under its new owner.
TEST_F(GroupFixture, AReusedArrowIsNotReleasedByItsOldTargetsDeath) {
    DestructibleObject* old = Tree("old");
    DestructibleObjectGroup* first = Group();
    first->TaskActivated();
    // The raw pointer is kept to prove below that the second group received this very object.
    Engine::GameObject* arrow = first->Arrows().at(0).Get();
    // Only the group component is destroyed. Its tree stays alive and can die later, while the
    // arrow serves someone else.
    Engine::Destroy(groupObject->GetComponent<DestructibleObjectGroup>());
    host.StepFrames(1);
    ASSERT_EQ(pool->FreeCount(ArrowKind::Arrow), 1u) << "the destroyed group gave its arrow back";

    // Tree() and Group() work on this member, so replacing it directs them to the second group.
    groupObject = Engine::GameObject::Create("Other");
    DestructibleObject* next = Tree("next");
    DestructibleObjectGroup* second = Group();
    second->TaskActivated();
    ASSERT_EQ(second->Arrows().at(0).Get(), arrow);
    Kill(old);
    EXPECT_EQ(second->Arrows().size(), 1u);
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_EQ(arrow->GetComponent<DestructibleObjectPointingArrow>()->Target(), next);
}

TEST_F(GroupFixture, AConstantBlinkIsAddedOnlyToChildrenWithoutOne) {
    DestructibleObject* a = Tree("a");
    DestructibleObject* b = Tree("b");
    // The second tree has a blink before the group looks, so it must end with one and not two.
    b->GetGameObject()->AddComponent<FakeBlink>();
    DestructibleObjectGroup* group = Group();
    group->AddConstantBlink();
    std::vector<FakeBlink*> onA, onB;
    a->GetGameObject()->GetComponents(onA);
    b->GetGameObject()->GetComponents(onB);
    EXPECT_EQ(onA.size(), 1u);
    EXPECT_EQ(onB.size(), 1u);
}

TEST_F(GroupFixture, TheGroupAnimationShakesEveryLivingChildOncePerFrame) {
    DestructibleObject* a = Tree("a");
    DestructibleObject* b = Tree("b");
    auto* animA = a->GetGameObject()->AddComponent<RecordingAnimation>();
    auto* animB = b->GetGameObject()->AddComponent<RecordingAnimation>();
    // Has an animation but is no destructible. It still counts as a target, so there are three,
    // and it shakes with the rest.
    auto* decoration = Engine::GameObject::Create("Bush", &groupObject->GetTransform())->AddComponent<RecordingAnimation>();
    Group();
    auto* shake = groupObject->AddComponent<DestructibleObjectGroupAnimation>();
    host.StepFrames(1);
    ASSERT_EQ(shake->Targets().size(), 3u);
    EXPECT_EQ(a->Animation(), shake) << "hits on a child reach the group";

    // Both hits land in the same frame and each would shake the whole group. A single 0.4 in every
    // list shows that the second one is dropped.
    a->PlayAnimation(AnimationType::Hit);
    b->PlayAnimation(AnimationType::Hit);
    EXPECT_EQ(animA->strengths, std::vector<float>{0.4f});
    EXPECT_EQ(animB->strengths, std::vector<float>{0.4f});
    EXPECT_EQ(decoration->strengths, std::vector<float>{0.4f});

    // A new frame is needed before the group accepts another shake.
    host.StepFrames(1);
    Kill(a);
    EXPECT_EQ(animA->dropped, 1) << "a child's death reaches every animation";
    // The survivors gain a second entry. The first tree stays at one, since it is dead by now.
    b->PlayAnimation(AnimationType::Hit);
    EXPECT_EQ(animA->strengths.size(), 1u) << "a dead child no longer shakes";
    EXPECT_EQ(animB->strengths.size(), 2u);
    EXPECT_EQ(decoration->strengths.size(), 2u);
}

TEST_F(GroupFixture, AnArrowSpinsAndBobsOncePerSecondOverItsTarget) {
    // The anchors are named children of the arrow, one turning and one moving, so spin and bob can
    // be read apart. The bob runs between heights 0 and 1.
    host.WriteContent("templates/Bobbing.json", R"({"name": "Bobbing", "components": [
        {"$type": "Tundralis.Gameplay.DestructibleObjectPointingArrow", "fields": {
            "_rotationAnchor": "Spin", "_moveAnchor": "Bob", "_lookAtCamera": false, "_yBot": 0, "_yTop": 1}}],
        "children": [{"name": "Spin"}, {"name": "Bob"}]})");
    Engine::GameObject* arrow = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Bobbing"));
    auto* pointing = arrow->GetComponent<DestructibleObjectPointingArrow>();
    DestructibleObject* tree = Tree("a");
    // The tree is moved before Init, which is the call that puts the arrow over it.
    tree->GetTransform()->SetPosition({4, 0, 0});
    pointing->Init(*tree, nullptr);
    EXPECT_EQ(arrow->GetTransform().GetPosition(), glm::vec3(4, 0, 0)) << "without a UI anchor: over the object";

    Engine::Transform* bob = arrow->GetTransform().Find("Bob");
    Engine::Transform* spin = arrow->GetTransform().Find("Spin");
    host.StepFrames(5, 0.05f);  // a quarter of a second: halfway up, out-quad
    // The way up takes 0.5 s, so 0.25 s is half of it, and out-quad gives 1 - (1 - 0.5)^2 = 0.75.
    // The spin makes 200 x 0.25 = 50 degrees.
    EXPECT_NEAR(bob->GetLocalPosition().y, 0.75f, 1e-3f);
    EXPECT_NEAR(spin->GetEulerAngles().y, 50.0f, 1e-2f) << "200 degrees a second";
    host.StepFrames(5, 0.05f);
    EXPECT_NEAR(bob->GetLocalPosition().y, 1.0f, 1e-3f);
    host.StepFrames(5, 0.05f);  // on the way down again
    // The way down plays the same curve backwards, so its halfway point is 0.75 again. A fresh
    // out-quad from top to bottom would give 0.25.
    EXPECT_NEAR(bob->GetLocalPosition().y, 0.75f, 1e-3f);
}

// ---- effects ------------------------------------------------------------------

class FakeEffects : public IVisualEffects {
public:
    // The two overloads record into separate lists: constant effects arrive as a type,
    // object-based ones as a pointer to settings. Keeping the pointer lets a test tell which entry
    // was chosen and not just what it contains.
    void Play(const VisualEffectInfo& info) override { types.push_back(info.Type); }
    void Play(const DestructibleVfxInfo& info) override { settings.push_back(info.Settings); }
    std::vector<VisualEffectType> types;
    std::vector<const DestructibleVfxSettings*> settings;
};

class FakeEffectsSettings : public IVisualEffectsSettings {
public:
    bool HasEffect(VisualEffectType type) const override { return type != VisualEffectType::None; }
    // The hit table is left empty by these tests, so hits get the default entry; only the destroy
    // table has an item of its own, for wood.
    const DestructibleVfxSettings* GetHitVfx(ItemId item) const override { return Find(hit, item, &defaultHit); }
    const DestructibleVfxSettings* GetDestroyVfx(ItemId item) const override {
        return Find(destroy, item, &defaultDestroy);
    }
    const DestructibleVfxSettings* GetSnowHitVfx() const override { return &snowHit; }
    const DestructibleVfxSettings* GetSnowDestroyVfx() const override { return &snowDestroy; }

    // Returns a pointer into the table, or the fallback if the item has no entry. Elements of a
    // std::map stay in place when others are added, so recorded pointers remain valid for later
    // comparison.
    static const DestructibleVfxSettings* Find(const std::map<ItemId, DestructibleVfxSettings>& table, ItemId item,
                                               const DestructibleVfxSettings* fallback) {
        auto found = table.find(item);
        return found != table.end() ? &found->second : fallback;
    }

    std::map<ItemId, DestructibleVfxSettings> hit, destroy;
    DestructibleVfxSettings defaultHit, defaultDestroy, snowHit, snowDestroy;
};

class VfxFixture : public GroupFixture {
protected:
    VfxFixture() : model(&settings, &effects) {
        host.WriteContent("templates/Chips.json", R"({"name": "Chips"})");
        chips = &host.GetRuntime().LoadTemplate("Chips");
        // Death effects need a template to be played, so the default, snow and wood entries get
        // one. Hit entries have none and are played all the same.
        for (auto* entry : {&settings.defaultDestroy, &settings.snowDestroy}) entry->Template = chips;
        settings.destroy[ItemId::Wood].Template = chips;
    }

    // Adds the effect component to a finished tree and runs one frame so that it is started before
    // any damage arrives.
    template <typename Vfx>
    Vfx* WithVfx(DestructibleObject* tree) {
        auto* vfx = tree->GetGameObject()->AddComponent<Vfx>();
        host.StepFrames(1);
        return vfx;
    }

    FakeEffects effects;
    FakeEffectsSettings settings;
    // Declared after the effects and settings whose addresses it receives, so it is built after
    // them and destroyed before them.
    DestructibleVfxModel model;
    const Engine::Template* chips = nullptr;
};

TEST_F(VfxFixture, AHitPlaysTheHitEffectAndTheKillingHitOnlyTheDeathEffect) {
    auto* vfx = WithVfx<DestructibleVfxConstant>(Tree("a"));
    vfx->SetEffects(VisualEffectType::DestructibleHit, VisualEffectType::DestructibleDeathWood);
    vfx->Destructible()->ApplyDamage(40.0f, false, true);
    // 40 + 60 uses up exactly the 100 health. This hit kills, so it gives the death effect and no
    // second hit effect, and it does so without waiting for the death delay.
    vfx->Destructible()->ApplyDamage(60.0f, false, true);
    EXPECT_EQ(effects.types,
              (std::vector<VisualEffectType>{VisualEffectType::DestructibleHit, VisualEffectType::DestructibleDeathWood}));
}

TEST_F(VfxFixture, AConstantTypeWithoutSettingsPlaysNothingAndADisposedModelAnswersNothing) {
    auto* vfx = WithVfx<DestructibleVfxConstant>(Tree("a"));
    // The fake settings report no effect for None, so the hit below stays silent.
    vfx->SetEffects(VisualEffectType::None, VisualEffectType::DestructibleDeathWood);
    vfx->Destructible()->ApplyDamage(10.0f, false, true);
    EXPECT_TRUE(effects.types.empty());
    model.Dispose();
    // This kills the tree, which has 90 health left. The death type does have an effect, so the
    // silence comes from the disposed model.
    vfx->Destructible()->ApplyDamage(100.0f, false, true);
    EXPECT_TRUE(effects.types.empty());
}

// One row of the table: the drop list of each state as item and amount pairs, and the item that
// should win.
struct DominantCase {
    const char* name;
    std::vector<std::vector<std::pair<ItemId, int>>> states;
    ItemId expected;
};

class DominantDrop : public VfxFixture, public ::testing::WithParamInterface<DominantCase> {};

TEST_P(DominantDrop, IsTheItemDroppedMostOverEveryState) {
    std::vector<ItemsDropConfig> drops;
    for (const auto& state : GetParam().states) {
        std::vector<ItemDropConfig> items;
        for (const auto& [item, amount] : state) items.emplace_back(item, amount);
        drops.emplace_back(items);
    }
    // The drops are in place before the component starts, so the dominant item is worked out from
    // them on its first frame.
    auto* vfx = WithVfx<DestructibleVfxObjectBased>(Tree("a", drops));
    EXPECT_EQ(vfx->DominantDrop(), GetParam().expected);
}

// In the first row wood leads the first state with 3, but metal reaches 2 + 2 = 4 over both and
// wins. In the third, metal comes first with amount 0 and must not take the lead.
INSTANTIATE_TEST_SUITE_P(
    Drops, DominantDrop,
    ::testing::Values(
        DominantCase{"SummedOverStates", {{{ItemId::Wood, 3}, {ItemId::Metal, 2}}, {{ItemId::Metal, 2}}}, ItemId::Metal},
        DominantCase{"ATieKeepsTheFirstMet", {{{ItemId::Wood, 2}}, {{ItemId::Metal, 2}}}, ItemId::Wood},
        DominantCase{"AmountsBelowOneAreLeftOut", {{{ItemId::Metal, 0}, {ItemId::Wood, 1}}, {{ItemId::Metal, 0}}},
                     ItemId::Wood},
        DominantCase{"NoDropsLeavesItUndefined", {}, ItemId::Undefined}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VfxFixture, CategoryDropsSetTheDominantDropOnceTheirListsExist) {
    DestructibleObject* tree = Tree("a");
    auto* vfx = WithVfx<DestructibleVfxObjectBased>(tree);
    ASSERT_EQ(vfx->DominantDrop(), ItemId::Undefined);
    auto* drop = tree->GetGameObject()->GetComponent<DestructibleDrop>();
    drop->Override({ItemsDropConfig({{ItemId::Metal, 4}})});
    // Raised by hand to play the moment when category lists become available; the component then
    // works out its item again.
    drop->OnConfigSetup.Raise();
    EXPECT_EQ(vfx->DominantDrop(), ItemId::Metal);
}

TEST_F(VfxFixture, ObjectBasedEffectsFollowTheDominantDropAndTheShovelAlwaysUsesSnow) {
    const std::vector<ItemsDropConfig> wood{ItemsDropConfig({{ItemId::Wood, 5}})};
    auto* woodVfx = WithVfx<DestructibleVfxObjectBased>(Tree("wood", wood));
    // Drops the same wood as the other tree, so only the required shovel can explain the snow
    // effects.
    DestructibleObject* snowPile = Tree("snow", wood);
    snowPile->SetRequiredGatheringTool(GatheringToolType::Shovel);
    auto* snowVfx = WithVfx<DestructibleVfxObjectBased>(snowPile);

    woodVfx->Destructible()->ApplyDamage(10.0f, false, true);
    woodVfx->Destructible()->ApplyDamage(90.0f, false, true);
    snowVfx->Destructible()->ApplyDamage(10.0f, false, true);
    snowVfx->Destructible()->ApplyDamage(90.0f, false, true);
    // Pointers are compared, in the order of the four hits. Hits on wood have no entry of their
    // own and use the default, while the death finds the wood entry.
    EXPECT_EQ(effects.settings,
              (std::vector<const DestructibleVfxSettings*>{&settings.defaultHit, &settings.destroy[ItemId::Wood],
                                                           &settings.snowHit, &settings.snowDestroy}));
}

TEST_F(VfxFixture, ADeathEffectWithoutTemplateIsLoggedWithTheDominantItem) {
    settings.destroy[ItemId::Wood].Template = nullptr;
    // One list per state, so the hit logs nothing else.
    auto* vfx = WithVfx<DestructibleVfxObjectBased>(
        Tree("a", {ItemsDropConfig({{ItemId::Wood, 5}}), ItemsDropConfig({{ItemId::Wood, 1}})}));
    // Started after the tree is set up, so the count below covers only what the death logs.
    Brask::BraskLogCapture log;
    Kill(vfx->Destructible());
    EXPECT_TRUE(effects.settings.empty());
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    const std::string message = log.Messages(Engine::LogLevel::Error).front();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix of the message.
    EXPECT_EQ(message.rfind("[DestructibleVfxObjectBased.SpawnDeathVfx()]", 0), 0u) << message;
    EXPECT_NE(message.find("[Wood]"), std::string::npos) << message;
}

}  // namespace DestructibleGroupTestsLocal
}  // namespace PlayerTests
