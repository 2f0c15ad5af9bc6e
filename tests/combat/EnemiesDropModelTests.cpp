/*
 * Tests which drops a killed enemy yields, from the settings of its sub-type through the enemies'
 * drop model to a real item-drop service. A test fills the settings with Drops, builds the model
 * over them, makes a wolf of a sub-type and resolves its drop. Results are read from what the
 * inventory was credited, from the pickups launched, or from the warnings in the log. Gem drops
 * depend on the global random generator, so the test on their chance seeds it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "combat/population/EnemiesDropModel.h"
#include "combat/population/EnemiesDropSettings.h"
#include "crafting/IFlyingResources.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Random.h"
#include "player/destructibles/ItemsDropModel.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/player/PickupPool.h"
#include "tests/support/CreditsInventory.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesDropModelTestsLocal {

using Tundralis::ItemId;
using Tundralis::EntitiesSpawnSystem::WolfEnemyCorrupted;
using Tundralis::EntitiesSpawnSystem::WolfEnemyNormal;
using Tundralis::Gameplay::ItemDropConfig;
using Tundralis::Gameplay::ItemsDropModel;

// Reports no resources on their way and ignores scheduled flights, so credits in the inventory
// come from the drop service alone.
class NoFlights : public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId) const override { return 0; }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    void ScheduleFlight(ItemId, int) override {}
    void ForceFinishFlight() override {}
    Engine::Event<ItemId, int> changed;
};

// A wolf of a sub-type with drop settings, killed over a real item-drop service.
class EnemyDropTest : public ::testing::Test {
protected:
    EnemyDropTest() {
        auto& types = Engine::TypeRegistry::Global();
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(types);
        pool = PlayerTests::MakePickupPool(host);
        ItemsDropModel::Collaborators collaborators;
        collaborators.inventory = &inventory;
        collaborators.pool = pool;
        collaborators.flyingResources = &flights;
        // A fixed clock keeps time from advancing between drops.
        collaborators.clock = [] { return 10.0f; };
        itemsDrop = std::make_unique<ItemsDropModel>(collaborators);
        itemsDrop->LoadAssets();
    }
    Enemy& Wolf(std::type_index subType) {
        Enemy* wolf = MakeEnemy<Enemy>("Wolf", ContractTree);
        // SetParts takes the parts as one set, so the existing health and behaviour tree are
        // passed along with the sub-type that is actually being changed.
        Enemy::Parts parts;
        parts.health = wolf->HealthComponent();
        parts.behaviorTree = wolf->BehaviorTree();
        parts.enemyType = subType;
        wolf->SetParts(parts);
        return *wolf;
    }
    EnemiesDropModel& Model() {
        model = std::make_unique<EnemiesDropModel>(models, &dropSettings, itemsDrop.get());
        return *model;
    }
    void Drops(std::type_index subType, std::vector<std::shared_ptr<EnemiesDropData>> data) {
        dropSettings.Add({subType, std::move(data)});
    }

    Tests::TestHost host;
    Tests::CreditsInventory inventory;
    NoFlights flights;
    Brask::SimplePool* pool = nullptr;
    std::unique_ptr<ItemsDropModel> itemsDrop;
    EnemiesDropSettings dropSettings;
    FakeModels models;
    std::unique_ptr<EnemiesDropModel> model;
};

TEST_F(EnemyDropTest, EachResourceEntryDropsInOrderWithItsOwnPickupsCappedAtEight) {
    Drops(typeid(WolfEnemyNormal), {std::make_shared<EnemiesResourcesDropData>(ItemDropConfig(ItemId::Wood, 20)),
                                    std::make_shared<EnemiesResourcesDropData>(ItemDropConfig(ItemId::Metal, 3))});
    Model().ResolveDrop(Wolf(typeid(WolfEnemyNormal)));
    EXPECT_EQ(inventory.added, (std::vector<Tests::Credit>{{ItemId::Wood, 20, "EnemyDrop"}, {ItemId::Metal, 3, "EnemyDrop"}}));
    // The cap of 8 pickups applies to each entry separately: min(20, 8) + min(3, 8) = 8 + 3 = 11.
    // A shared cap would have given 8. The credited amounts aren't capped, so the inventory still
    // receives the full 20 and 3.
    EXPECT_EQ(itemsDrop->LaunchedMaterials().size(), 11u) << "8 for the wood, 3 for the stone";
}

TEST_F(EnemyDropTest, AClassWithoutEntryOrOnlyAFailedGemRollDropsNothingAndSaysSo) {
    Drops(typeid(WolfEnemyNormal), {std::make_shared<EnemiesGemsDropData>(false)});
    Model().ResolveDrop(Wolf(typeid(WolfEnemyCorrupted)));
    // Uses the model made in the line before, since calling Model() again would replace it. Here
    // the sub-type has an entry but its gem data yields nothing, and that ends in the same warning
    // as having no entry.
    model->ResolveDrop(Wolf(typeid(WolfEnemyNormal)));
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"There is no drops config for WolfEnemyCorrupted",
                                        "There is no drops config for WolfEnemyNormal"}));
}

TEST_F(EnemyDropTest, GemsDropAtTheDefaultChanceOfAQuarter) {
    Drops(typeid(WolfEnemyNormal), {std::make_shared<EnemiesGemsDropData>(true)});
    Model();
    Enemy& wolf = Wolf(typeid(WolfEnemyNormal));
    // A fixed seed makes the 400 rolls repeat exactly from run to run.
    Engine::Random::InitState(11);
    int withGems = 0;
    for (int kill = 0; kill < 400; ++kill) {
        const auto drops = model->GetDrops(wolf);
        // A failed roll still returns a value, just with no items in it; an empty optional would
        // mean there is no entry for the sub-type.
        ASSERT_TRUE(drops.has_value());
        if (!drops->Items().empty()) {
            EXPECT_EQ(drops->Items().front().GetItemId(), ItemId::Gems);
            EXPECT_EQ(drops->Items().front().Amount(), 1);
            ++withGems;
        }
    }
    // At a quarter, 400 rolls give 100 gem drops on average with a standard deviation of about
    // 8.7. The bounds lie 30 to either side, roughly three and a half deviations, so chances such
    // as 0.1 or 0.5 would fall outside.
    EXPECT_GT(withGems, 70);
    EXPECT_LT(withGems, 130);
}

}  // namespace EnemiesDropModelTestsLocal
}  // namespace CombatTests
