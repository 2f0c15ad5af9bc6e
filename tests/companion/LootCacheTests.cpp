/*
 * Follows a dug loot cache from its spawn to the claim, then checks the claim window's view model
 * and the saved hint flag. The fixture wires a real loot behaviour to a four-state object and to a
 * drop model whose inventory writes down what it is given. A claim can therefore be judged by
 * three things: the object's state, the recorded items and the claim event. Tests set the cache's
 * own drops before Spawn, because the start of the behaviour reads them, and the spawner's roll
 * after it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/scavenge/CompanionGoToScavengeModelData.h"
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"
#include "companion/ui/DogLootCacheClaimViewModel.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/ModelDataUpdates.h"
#include "items/IInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "player/destructibles/ItemsDropModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace CompanionTests {
namespace LootCacheTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::CompanionGoToScavengeModelData;
using Gameplay::Companion::DogLootCacheClaimViewModel;

// Writes each added item down as one line, such as "Wood 12 DogLootCache", so that a test compares
// item, amount and source at once. It holds no stock: GetAmount answers 0 whatever was added.
class RecordingInventory : public IInventory {
public:
    void Add(ItemId id, int amount, const std::string& source) override {
        added.push_back(std::string(ItemIdName(id)) + " " + std::to_string(amount) + " " + source);
    }
    void Remove(const ItemTypeAmountPair&, const std::string&) override {}
    int GetAmount(ItemId) const override { return 0; }
    std::vector<std::string> added;
};

// A spawned cache of four states (buried, half dug, dug up, claimed) whose
// behaviour is the real loot behaviour.
class LootCacheTest : public ::testing::Test {
protected:
    LootCacheTest() {
        // The registry is shared by the whole process, so it is emptied before and after each test
        // to keep caches of other tests out.
        SceneObjectsRegistry::Clear();
        Gameplay::ItemsDropModel::Collaborators drop;
        drop.inventory = &inventory;
        drop.clock = [] { return 0.0f; };
        drops = std::make_unique<Gameplay::ItemsDropModel>(drop);
        models.Add(*drops);

        root = Engine::GameObject::Create("Cache");
        // The root stays inactive while its parts are put together, so the behaviour does not
        // start before SetUp has linked it to the cache.
        root->SetActive(false);
        std::vector<UpgradableObjectLevel*> levels;
        for (int i = 0; i < 4; ++i) {
            auto* state = Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform());
            // Only the first state, the buried one, is shown at the start.
            state->SetActive(i == 0);
            levels.push_back(state->AddComponent<UpgradableObjectLevel>());
        }
        loot = root->AddComponent<LootCacheUpgradableBehaviour>();
        cache = root->AddComponent<StateChangableObjectEntity>();
        cache->SetStates(levels);
        cache->SetBehaviourObject(root);
        cache->SetUpgradableIdValue(UpgradableObjectId::DiggableLootCache);
        loot->SetUp(cache, nullptr, nullptr, nullptr, nullptr);
        // Keeps each claimed object, so tests can check both how often the event came and for
        // which cache.
        claimed = Engine::Subscription(loot->LootClaimed(), [this](StateChangeableObject& object) {
            claims.push_back(&object);
        });
    }
    ~LootCacheTest() override { SceneObjectsRegistry::Clear(); }

    // Activates the cache: its behaviour starts (its own loot) and the object finds it.
    void Spawn() {
        root->SetActive(true);
        cache->InjectAndInit(models);
        // One frame lets the behaviour's start run, which is when its own loot is filled in.
        host.StepFrames(1);
        // After the bridge's own retriever, which answers none here: the last answer wins.
        loot->AddRetriveModels([this] { return static_cast<IModelsHolder*>(&models); });
    }

    Tests::TestHost host;
    RecordingInventory inventory;
    std::unique_ptr<Gameplay::ItemsDropModel> drops;
    Tests::ModelsByType models;
    Engine::GameObject* root = nullptr;
    LootCacheUpgradableBehaviour* loot = nullptr;
    StateChangableObjectEntity* cache = nullptr;
    Engine::Subscription claimed;
    std::vector<StateChangeableObject*> claims;
};

// Joins the pairs in their given order, for example "Gems 1, Wood 1", so a changed order counts as
// a difference. An empty list gives an empty text.
std::string Text(const std::vector<ItemTypeAmountPair>& pairs) {
    std::string text;
    for (const ItemTypeAmountPair& pair : pairs)
        text += (text.empty() ? "" : ", ") + std::string(ItemIdName(pair.Id())) + " " + std::to_string(pair.Amount());
    return text;
}

TEST_F(LootCacheTest, ItsOwnLootFillsInOnStartOnlyWhenTheSpawnerRolledNone) {
    // The default drops have to be in place before Spawn, whose frame turns them into the loot.
    loot->SetDrops({ItemTypeAmountPair(ItemId::Wood, 2)}, {});
    Spawn();
    EXPECT_EQ(Text(loot->ToDrop()), "Wood 2");
    EXPECT_FALSE(loot->IsRareDrop());

    // A second cache whose spawner rolled its loot keeps the roll.
    loot->SetLootCacheDrop({ItemTypeAmountPair(ItemId::Gems, 3)}, true);
    // The same object is used again: calling InitDrop by hand repeats the step of the start, which
    // must now leave the rolled Gems 3 and the rare flag alone.
    loot->InitDrop();
    EXPECT_EQ(Text(loot->ToDrop()), "Gems 3");
    EXPECT_TRUE(loot->IsRareDrop());
}

TEST_F(LootCacheTest, WithAuthoredCollectionsOneOfThemIsTheLootAndNeverTheDefault) {
    // The seed makes the run repeatable, but either collection is accepted, so the test does not
    // depend on the order of the random numbers.
    Engine::Random::InitState(7);
    loot->SetDrops({ItemTypeAmountPair(ItemId::Wood, 2)},
                   {LootCacheDropCollection({ItemTypeAmountPair(ItemId::Metal, 4)}),
                    LootCacheDropCollection({ItemTypeAmountPair(ItemId::Gems, 1), ItemTypeAmountPair(ItemId::Wood, 1)})});
    Spawn();
    const std::string drop = Text(loot->ToDrop());
    EXPECT_TRUE(drop == "Metal 4" || drop == "Gems 1, Wood 1") << drop;
}

TEST_F(LootCacheTest, ABuriedCacheOpensOnlyWhenDugUpAndTheClaimDropsItsLootAtTheLastState) {
    Spawn();
    loot->SetLootCacheDrop({ItemTypeAmountPair(ItemId::Wood, 12), ItemTypeAmountPair(ItemId::Gems, 1)}, false);
    // Spawning must keep the loot set just before: the claim further down still drops Wood 12 and
    // Gems 1.
    loot->LootCacheSpawned();
    EXPECT_FALSE(cache->IsInteractable()) << "buried";
    // Two steps lead from state 0, buried, to state 2, dug up. Reaching that state is not enough
    // to open the cache; OnDiggedUp has to follow.
    cache->ForceNextState();
    cache->ForceNextState();
    EXPECT_FALSE(cache->IsInteractable()) << "dug but not yet opened by the dog";
    loot->OnDiggedUp();
    EXPECT_TRUE(cache->IsInteractable());
    EXPECT_FALSE(loot->IsClaimed());

    loot->LootCacheClaimed();
    EXPECT_TRUE(loot->IsClaimed());
    EXPECT_TRUE(loot->IsUpgraded());
    // The claim itself takes the last step, from state 2 to state 3.
    EXPECT_TRUE(cache->MaxState());
    EXPECT_FALSE(cache->IsInteractable());
    EXPECT_EQ(inventory.added, (std::vector<std::string>{"Wood 12 DogLootCache", "Gems 1 DogLootCache"}));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], cache);
}

TEST_F(LootCacheTest, ASecondClaimDropsNothingMore) {
    Spawn();
    loot->SetLootCacheDrop({ItemTypeAmountPair(ItemId::Wood, 3)}, false);
    loot->OnDiggedUp();
    loot->LootCacheClaimed();
    // The repeated call must end without a drop and without an event, so a double press cannot pay
    // out twice.
    loot->LootCacheClaimed();
    EXPECT_EQ(inventory.added, (std::vector<std::string>{"Wood 3 DogLootCache"}));
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(LootCacheTest, ARespawnedCacheIsBuriedAndUnclaimedAgain) {
    Spawn();
    loot->OnDiggedUp();
    loot->LootCacheClaimed();
    // Spawning again undoes both the dig and the claim, so one object can serve as a new cache.
    loot->LootCacheSpawned();
    EXPECT_FALSE(loot->IsClaimed());
    EXPECT_FALSE(loot->IsUpgraded());
    EXPECT_FALSE(cache->IsInteractable());
}

TEST(DogLootCacheClaimViewModelTest, TheTitleTellsARareCacheAndTheButtonClaims) {
    int claimedCount = 0;
    // The fourth argument is the rare flag, which alone decides between the two titles here.
    DogLootCacheClaimViewModel rare(nullptr, nullptr, {ItemTypeAmountPair(ItemId::Wood, 2)}, true,
                                    [&claimedCount] { ++claimedCount; });
    DogLootCacheClaimViewModel normal(nullptr, nullptr, {}, false, nullptr);
    EXPECT_EQ(rare.Title(), "Rare Cache found!");
    EXPECT_EQ(normal.Title(), "Cache found!");
    EXPECT_EQ(rare.ButtonLabel(), "Claim");
    EXPECT_EQ(normal.ButtonLabel(), "Claim");
    rare.HandleButtonClick();
    EXPECT_EQ(claimedCount, 1);
    rare.HandleButtonClick();
    EXPECT_EQ(claimedCount, 1) << "one claim per window";
    normal.HandleButtonClick();  // no callback: nothing to call
    EXPECT_EQ(claimedCount, 1);
}

// The data only as far as the save reads it back.
class ScavengeButtonData : public CompanionGoToScavengeModelData {
public:
    using CompanionGoToScavengeModelData::OnDataLoaded;
    using CompanionGoToScavengeModelData::ProvideUpdates;
};

TEST(CompanionGoToScavengeModelDataTest, TheHintFlagIsSavedUnderItsKeyAndReadBackWithFalseByDefault) {
    ScavengeButtonData data;
    EXPECT_EQ(data.DataGroupKey(), Brask::DataGroupKey::CompanionGoToScavengeModel);
    data.SetIsLoaded(true);
    data.MarkButtonAsHinted();
    // These updates stand in for the save file: they go from one object into another, so the key
    // must match on writing and reading.
    const Brask::ModelDataUpdates saved = data.GatherUpdates();
    EXPECT_TRUE(saved.GetBool("WasCompanionScavengeButtonHinted", false, false));

    ScavengeButtonData restored;
    restored.OnDataLoaded(saved);
    EXPECT_TRUE(restored.WasButtonHinted());
    ScavengeButtonData fresh;
    // Empty updates are what a save without this key looks like.
    fresh.OnDataLoaded(Brask::ModelDataUpdates());
    EXPECT_FALSE(fresh.WasButtonHinted());
}

}  // namespace LootCacheTestsLocal
}  // namespace CompanionTests
