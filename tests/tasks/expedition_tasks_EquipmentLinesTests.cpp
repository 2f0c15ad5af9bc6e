// Expedition requirement lines over the player's equipment: combat stats,
// upgradable items and equipment amounts, refreshed by their listeners.
#include <gtest/gtest.h>

#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "tasks/expedition_tasks/CombatStatRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tasks/expedition_tasks/UpgradableItemRequirementsTaskListener.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace EquipmentLinesTestsLocal {

using namespace ExpeditionTasksTests;
using Tundralis::CombatStat;
using Tundralis::CrafterId;

// Runs a real StartExpeditionStageTask over a segment whose requirements each test adds itself,
// with a real equipment manager behind the inventory.
class EquipmentLinesTest : public ExpeditionTasksFixture {
protected:
    // The equipment switch and the catalogue are set before LoadWithTypes, and the type table is
    // filled after it. Each Set ties a requirement class to its provider and, if given, to the
    // listener that refreshes its lines; resource amounts get no listener here. The gun starts at
    // level 1 with weapon power 10, the numbers the tests build on.
    EquipmentLinesTest() {
        withEquipment = true;
        catalogueJson = R"({
            "_resources": [{"_id": "Wood", "_namePlural": "Wood"}],
            "_guns": [
                {"_id": "Handgun_block", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
                 "_startingWeaponPower": 10, "_icon": "Sprites/Block"}]
        })";
        claims = &models.Add<FakeCraftClaims>();
        controller->loaded = true;
        AddTask("Start", "StartExpeditionTaskSettings", StageFields(false));
        LoadWithTypes();
        expeditionTypes->Set<FakeCombatStatRequirement, ExpeditionCombatStatTaskRequirementProvider,
                             CombatStatRequirementsTaskListener>();
        expeditionTypes->Set<FakeUpgradableItemRequirement, ExpeditionUpgradableItemTaskRequirementProvider,
                             UpgradableItemRequirementsTaskListener>();
        expeditionTypes->Set<FakeResourceRequirement, ExpeditionGatherResourceTaskRequirementProvider>();
    }
    // Returns the first piece with this id, so a second call for the same item need not return the
    // piece it has just created.
    Tundralis::Equipment& Own(ItemId item) {
        auto& equipment = *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
        equipment.CreateNewEquipment("Test", item, false);
        return *equipment.GetAllEquipmentWithId(item).front();
    }
    // Requirements must be in the segment before this call, because the tests read the task's
    // lines right after Start.
    StartExpeditionStageTask& Started() {
        auto& task = Make<StartExpeditionStageTask>("Start");
        task.Start();
        return task;
    }
    bool Met(StartExpeditionStageTask& task, size_t index) { return (*task.TaskRequirements())[index]->IsCompleted().Value(); }

    FakeCraftClaims* claims = nullptr;
};

TEST_F(EquipmentLinesTest, ACombatStatLineIsMetByTheStatsListenerWhenTheStatReachesTheValue) {
    controller->segment.Add<FakeCombatStatRequirement>(1, CombatStat::WeaponPower, 10, CrafterId::GunShop);
    auto& task = Started();
    EXPECT_FALSE(Met(task, 0));
    EXPECT_EQ((*task.TaskRequirements())[0]->Description(), "10");
    // Counting begins after Start, so only updates caused by the new gun are seen. Its starting
    // power of 10 equals the required 10, which is enough.
    KindsTests::RaiseCounter updates(task.RequirementsUpdated());
    Own(ItemId::Handgun_block);
    EXPECT_TRUE(Met(task, 0));
    EXPECT_GT(updates.count, 0);
}

TEST_F(EquipmentLinesTest, AnUpgradablePieceHeldWhenMadeCountsItsLevelAfterAClaimAtItsCrafter) {
    Tundralis::Equipment& gun = Own(ItemId::Handgun_block);
    controller->segment.Add<FakeUpgradableItemRequirement>(1, ItemId::Handgun_block, 2, CrafterId::GunShop);
    auto& task = Started();
    EXPECT_FALSE(Met(task, 0));
    EXPECT_EQ((*task.TaskRequirements())[0]->Icon(), "Sprites/Block");
    // The gun goes from level 1 to the required 2, but the line keeps its old result until a claim
    // at the crafter named in the requirement refreshes it.
    gun.IncreaseLevel();
    // A claim at another crafter refreshes nothing.
    claims->craftClaimed.Raise(CrafterId::Electronics);
    EXPECT_FALSE(Met(task, 0));
    claims->craftClaimed.Raise(CrafterId::GunShop);
    EXPECT_TRUE(Met(task, 0));
}

TEST_F(EquipmentLinesTest, AnEquipmentItemNotHeldWhenMadeIsMetOnceAnyPieceIsHeld) {
    controller->segment.Add<FakeUpgradableItemRequirement>(1, ItemId::Handgun_block, 5, CrafterId::GunShop);
    auto& task = Started();
    EXPECT_FALSE(Met(task, 0));
    // The new gun is only level 1 while the requirement says 5. The line was made with no piece
    // held, so owning one is enough after the next claim.
    Own(ItemId::Handgun_block);
    claims->craftClaimed.Raise(CrafterId::GunShop);
    EXPECT_TRUE(Met(task, 0));
}

TEST_F(EquipmentLinesTest, AnEquipmentAmountCountsTheFirstHeldPiece) {
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Handgun_block, 1);
    auto& task = Started();
    const auto& line = dynamic_cast<const ExpeditionGatheredResourceTaskRequirement&>(*(*task.TaskRequirements())[0]);
    EXPECT_EQ(line.GetCountRemaining(), 1);
    Own(ItemId::Handgun_block);
    // The same line object drops from 1 to 0 with no refresh in between: the remaining count is
    // worked out when asked for.
    EXPECT_EQ(line.GetCountRemaining(), 0);
}

}  // namespace EquipmentLinesTestsLocal
