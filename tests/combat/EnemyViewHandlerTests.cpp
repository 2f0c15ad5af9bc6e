/*
 * Checks how an enemy's renderers are shown, hidden and dressed, and how a random look is picked
 * for an enemy class. ViewTest builds an enemy with two skinned renderers; its tests drive the
 * view handler directly or through the enemy's Init, Dispose and screen event, then read the
 * renderers back. A baker is added only when a test calls WithBaker, so SetVisualPreset can be
 * followed down both the baked and the direct path. PresetsTest works on the settings object
 * alone, with a fixed seed so that its draws repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemiesVisualPresetsSettings.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/enemies/IVisualLayersBaker.h"
#include "combat/enemies/VisualLayer.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyViewHandlerTestsLocal {

using Tundralis::Gameplay::IVisualLayersBaker;
using Tundralis::Gameplay::VisualLayer;
using Tundralis::EntitiesSpawnSystem::WolfEnemyCorrupted;
using Tundralis::EntitiesSpawnSystem::WolfEnemyNormal;
using Tundralis::EntitiesSpawnSystem::WolfEnemyStupid;
using Tundralis::EntitiesSpawnSystem::EnemyType;

// What the baker was asked to bake, and whether it was cleared.
class RecordingBaker : public Engine::Component, public IVisualLayersBaker {
public:
    ENGINE_CLASS(RecordingBaker, Component)
    void Bake(std::span<const VisualLayer* const> layers) override { baked.assign(layers.begin(), layers.end()); }
    void ClearBaker() override { ++cleared; }
    // Replaced by each Bake, so it holds the last call alone. It keeps the caller's pointers, not
    // copies, so the layers must outlive the checks that read them.
    std::vector<const VisualLayer*> baked;
    int cleared = 0;
};

// Meshes are named after the layer with a running index: Layer("Patched", 2) holds Patched0 and
// Patched1 and one material. The default of one mesh gives a base that can be worn without a
// baker.
VisualLayer Layer(const std::string& name, int meshes = 1) {
    VisualLayer layer;
    layer.Material = std::make_shared<Engine::Material>(nullptr, name);
    for (int i = 0; i < meshes; ++i) layer.Entries.push_back({std::make_shared<Engine::Mesh>(name + std::to_string(i))});
    return layer;
}

// A spawned wolf with a skinned body and a second renderer (its eyes).
class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        settings.Edit()._baseHp = 100.0f;
        player = MakePlayer(glm::vec3(10.0f, 0.0f, 0.0f));
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree);
        body = Engine::GameObject::Create("Body", &enemy->GetGameObject()->GetTransform())
                   ->AddComponent<Engine::SkinnedMeshRenderer>();
        // The body gets its mesh and material before Init, so the enemy already has a look of its
        // own when its first life starts. Later tests compare against these two objects.
        body->SetSharedMesh(initialMesh);
        body->SetSharedMaterials({initialMaterial});
        eyes = Engine::GameObject::Create("Eyes", &enemy->GetGameObject()->GetTransform())
                   ->AddComponent<Engine::SkinnedMeshRenderer>();
        Enemy::Parts refs;
        refs.health = enemy->HealthComponent();
        refs.behaviorTree = enemy->BehaviorTree();
        refs.renderer = body;
        enemy->SetParts(refs);
        view = enemy->EnemyView() != nullptr ? enemy->EnemyView() : enemy->GetGameObject()->GetComponent<EnemyViewHandler>();
        enemy->InjectModels(nullptr, &drops, nullptr);
        enemy->Init(player, &settings);
    }

    // Runs after the constructor has called Init, so the baker's counter holds nothing from that
    // first setup.
    void WithBaker() {
        baker = enemy->GetGameObject()->AddComponent<RecordingBaker>();
        view->SetUp({body, eyes}, baker);
    }
    // Shown and Hidden are not opposites: with one renderer on and the other off both return
    // false, so a half-switched view fails either check.
    bool Shown() const { return body->IsEnabled() && eyes->IsEnabled(); }
    bool Hidden() const { return !body->IsEnabled() && !eyes->IsEnabled(); }

    Tests::TestHost host;
    WolfSettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    RecordingDrops drops;
    EnemyViewHandler* view = nullptr;
    Engine::SkinnedMeshRenderer* body = nullptr;
    Engine::SkinnedMeshRenderer* eyes = nullptr;
    RecordingBaker* baker = nullptr;
    std::shared_ptr<const Engine::Mesh> initialMesh = std::make_shared<Engine::Mesh>("WolfBody");
    std::shared_ptr<Engine::Material> initialMaterial = std::make_shared<Engine::Material>(nullptr, "WolfFur");
};

// ---- show and hide ----

TEST_F(ViewTest, AForcedHideLocksOutTheSoftPairUntilTheNextForcedShow) {
    view->DisableView();
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(view->IsViewLocked());
    // The lock taken by DisableView stops this call. It holds until EnableView below clears it,
    // after which the soft pair works in both directions.
    view->TryEnableView();
    EXPECT_TRUE(Hidden()) << "a soft show undid a forced hide";
    view->EnableView();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(view->IsViewLocked());
    view->TryDisableView();
    EXPECT_TRUE(Hidden());
    view->TryEnableView();
    EXPECT_TRUE(Shown());
}

// The lock is taken when the forced hide finds the view shown. Here the soft hide came first, so
// DisableView changes nothing and the soft show can bring both renderers back.
TEST_F(ViewTest, AForcedHideOfASoftHiddenViewDoesNothingSoASoftShowStillWorks) {
    view->TryDisableView();
    view->DisableView();
    EXPECT_FALSE(view->IsViewLocked());
    view->TryEnableView();
    EXPECT_TRUE(Shown());
}

// The lock is already held when the screen event arrives. A handler that called EnableView for it
// would show the enemy and drop the lock.
TEST_F(ViewTest, OffScreenUsesTheSoftPair) {
    view->DisableView();
    enemy->HandleEnemyOffScreen(true);
    EXPECT_TRUE(Hidden()) << "coming on screen showed an enemy its resolver hid";
}

// Dispose must undo even a forced hide, because the same enemy object can be initialised again and
// could otherwise begin its next life invisible and locked.
TEST_F(ViewTest, AReleaseEndsShownUnlockedAndWithTheBakedMeshCleared) {
    WithBaker();
    view->DisableView();
    enemy->Dispose();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(view->IsViewLocked());
    EXPECT_EQ(baker->cleared, 1);
}

// ---- dressing ----

TEST_F(ViewTest, BaseAndAccessoryAreBakedInOrderWhenThereIsABaker) {
    WithBaker();
    const VisualLayer base = Layer("Grey");
    const VisualLayer collar = Layer("Collar");
    view->SetVisualPreset(&base, &collar);
    // Compares addresses, so the baker must receive the caller's own layers, base first, and not
    // copies.
    EXPECT_EQ(baker->baked, (std::vector<const VisualLayer*>{&base, &collar}));
    EXPECT_EQ(body->GetSharedMesh(), initialMesh) << "a baked look also replaced the mesh";
}

TEST_F(ViewTest, AnAccessoryWithoutBakerIsLoggedAndTheBaseAloneIsWorn) {
    const VisualLayer base = Layer("Grey");
    const VisualLayer collar = Layer("Collar");
    view->SetVisualPreset(&base, &collar);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "No baker for enemy Wolf"));
    EXPECT_EQ(body->GetSharedMesh(), base.Entries[0].Mesh);
    EXPECT_EQ(body->GetSharedMaterials(), std::vector<std::shared_ptr<Engine::Material>>{base.Material});
}

// A baker is present, but one mesh without an accessory needs no merging, so it goes straight onto
// the body and Bake is not called.
TEST_F(ViewTest, ABaseAloneIsWornWithoutTheBaker) {
    WithBaker();
    const VisualLayer base = Layer("Grey");
    view->SetVisualPreset(&base, nullptr);
    EXPECT_TRUE(baker->baked.empty());
    EXPECT_EQ(body->GetSharedMesh(), base.Entries[0].Mesh);
}

TEST_F(ViewTest, ASeveralMeshBaseWithoutBakerIsRefusedAndTheLookKept) {
    // Two entries cannot go onto a renderer that holds one shared mesh, so without a baker the
    // call must leave both mesh and material untouched.
    const VisualLayer base = Layer("Patched", 2);
    view->SetVisualPreset(&base, nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "No implementation for batching basee layer"));
    EXPECT_EQ(body->GetSharedMesh(), initialMesh);
    EXPECT_EQ(body->GetSharedMaterial(), initialMaterial.get());
}

TEST_F(ViewTest, TheNextSpawnWearsTheTemplatesOwnLookAgain) {
    const VisualLayer base = Layer("Grey");
    view->SetVisualPreset(&base, nullptr);
    enemy->Dispose();
    // The same object starts a second life with no new SetVisualPreset, so the original look can
    // only come from what Dispose or Init restored.
    enemy->Init(player, &settings);
    EXPECT_EQ(body->GetSharedMesh(), initialMesh);
    EXPECT_EQ(body->GetSharedMaterials(), std::vector<std::shared_ptr<Engine::Material>>{initialMaterial});
}

// ---- presets ----

class PresetsTest : public ::testing::Test {
protected:
    // The four presets cover the lookup cases: a full one, a duplicate of its type, one with
    // accessories but no base, and one with a base but no accessories.
    PresetsTest() {
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        Engine::Random::InitState(7);
        std::vector<EnemiesVisualPresetsSettings::VisualPreset> list(4);
        list[0]._enemyType = typeid(WolfEnemyNormal);
        list[0].BaseLayers = {Layer("Grey"), Layer("Brown"), Layer("Black")};
        list[0].AccessoryLayers = {Layer("Collar")};
        list[1]._enemyType = typeid(WolfEnemyNormal);  // a second preset of the type is ignored
        list[1].BaseLayers = {Layer("Pink")};
        list[2]._enemyType = typeid(WolfEnemyStupid);
        list[2].AccessoryLayers = {Layer("Collar")};
        list[3]._enemyType = typeid(WolfEnemyCorrupted);
        list[3].BaseLayers = {Layer("Rotten")};
        presets.SetPresets(std::move(list));
    }
    EnemiesVisualPresetsSettings presets;
    Tests::TestHost host;
};

TEST_F(PresetsTest, ARandomPickComesFromTheFirstPresetOfTheType) {
    std::vector<std::string> picked;
    // If the three base layers are drawn evenly, a given one is absent from 30 draws with a chance
    // of (2/3)^30, about five in a million. Both ends of the list are checked, so a range that
    // stops one short would show.
    for (int i = 0; i < 30; ++i) {
        const VisualLayer* base = nullptr;
        const VisualLayer* accessory = nullptr;
        ASSERT_TRUE(presets.TryGetRandomVisuals(typeid(WolfEnemyNormal), base, accessory));
        ASSERT_NE(accessory, nullptr);
        picked.push_back(base->Material->GetName());
    }
    EXPECT_NE(std::find(picked.begin(), picked.end(), "Grey"), picked.end());
    EXPECT_NE(std::find(picked.begin(), picked.end(), "Black"), picked.end());
    EXPECT_EQ(std::find(picked.begin(), picked.end(), "Pink"), picked.end());
}

TEST_F(PresetsTest, NoBaseLayersOrNoPresetPickNothing) {
    const VisualLayer* base = nullptr;
    const VisualLayer* accessory = nullptr;
    // Having a preset and being able to pick from it differ: this type has one, yet without base
    // layers the pick fails even though a collar is listed.
    EXPECT_TRUE(presets.DoesEnemyHavePreset(typeid(WolfEnemyStupid)));
    EXPECT_FALSE(presets.TryGetRandomVisuals(typeid(WolfEnemyStupid), base, accessory));
    EXPECT_EQ(base, nullptr);
    EXPECT_FALSE(presets.DoesEnemyHavePreset(typeid(EnemyType)));
    EXPECT_FALSE(presets.TryGetRandomVisuals(typeid(EnemyType), base, accessory));
    EXPECT_EQ(accessory, nullptr);
    // An empty accessory list gives the base alone.
    EXPECT_TRUE(presets.TryGetRandomVisuals(typeid(WolfEnemyCorrupted), base, accessory));
    EXPECT_EQ(base->Material->GetName(), "Rotten");
    EXPECT_EQ(accessory, nullptr);
}

}  // namespace EnemyViewHandlerTestsLocal
}  // namespace CombatTests
