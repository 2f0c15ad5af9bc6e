/*
 * Checks a task that asks for a craft at one workshop: its ingredient lines, its completion and
 * its camera target. The fixture holds the item catalogue and the recipes as JSON, and loads them
 * when the real craft model is first needed. Tests then drive that model through crafts by moving
 * a fixed clock, while the inventory and a fake for flying items supply the amounts. Tasks have to
 * be declared before the settings are loaded, so tests that call Crafts() early or use two tasks
 * declare them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/IMultiCrafter.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/Clock.h"
#include "tasks/kinds/CraftItemTask.h"
#include "tasks/requirements/CraftTaskRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace CraftItemTestsLocal {

using Tundralis::CraftModel;
using Tundralis::CrafterId;
using Tundralis::WorkshopId;

using Lines = std::vector<std::pair<ItemId, int>>;

// A fixed starting time for the engine clock, so that craft durations do not depend on when the
// test runs.
constexpr std::int64_t T0 = 1'800'000'000;

// Stands in for the crafter in the scene. It is both a crafter, as which it is registered, and
// something the camera can focus, as which the task returns it.
class FakeCrafter : public Engine::Component, public Tundralis::IMultiCrafter, public ICameraFocusable {
public:
    const Tundralis::IObjectLockableByTask* LockableObject() const override { return nullptr; }
};

// Nails from wood (listed twice) and metal at the mechanic's workshop, a rope
// without ingredients at the bolts workshop, a batch of three plywood at the
// kitchen; the mechanic's workshops belong to the mechanic.
class CraftItemTest : public KindsFixture {
protected:
    CraftItemTest() {
        Engine::Clock::Set(T0);
        // The texts are only stored here. Load(), called from Crafts(), reads them, so they must
        // be complete before the first call.
        catalogueJson = R"({
            "_resources": [
                {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
                {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
                {"_id": "Nail", "_namePlural": "Nails", "_icon": "Sprites/Nail"},
                {"_id": "Rope", "_namePlural": "Rope"},
                {"_id": "Plywood", "_namePlural": "Plywood"}]
        })";
        craftType = "Tundralis.CraftSettings";
        craftFields = R"({
            "_items": [
                {"_itemId": "Nail", "_workshopId": "MechanicCraft_Nails", "_duration": 10,
                 "_requirements": {"_items": [{"_id": "Wood", "_count": 2}, {"_id": "Metal", "_count": 1},
                                              {"_id": "Wood", "_count": 3}]}},
                {"_itemId": "Rope", "_workshopId": "MechanicCraft_Bolts", "_duration": 10}],
            "_bigCrafterItems": [
                {"_itemId": "Plywood", "_workshopId": "KitchenFood_Steak", "_duration": 10, "_itemAmountToCraft": 3,
                 "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}]})";
        flying = &models.Add<FakeFlyingResources>();
    }
    // The clock is global, so the fixed time would otherwise carry over into tests that run later
    // in the same process.
    ~CraftItemTest() override { Engine::Clock::UseDeviceClock(); }

    void Declare(const std::string& workshop, const std::string& name, bool everCrafted = false) {
        // Each declared task gets the next number, starting at 1, so that two tasks in one test do
        // not share it.
        AddTask(name, "CraftItemTaskSettings",
                R"("_workshop": ")" + workshop + R"(", "_checkIfEverCrafted": )" + (everCrafted ? "true" : "false"),
                ++_guid);
        _declared.push_back(name);
    }
    CraftItemTask& Task(const std::string& workshop = "MechanicCraft_Nails", const std::string& name = "Craft",
                        bool everCrafted = false) {
        // A name that is already declared is not declared again. In that case the workshop and the
        // flag passed here have no effect, and the settings from Declare() apply.
        if (std::find(_declared.begin(), _declared.end(), name) == _declared.end())
            Declare(workshop, name, everCrafted);
        // The craft model has to be among the models before the task is made.
        Crafts();
        return Make<CraftItemTask>(name);
    }
    // Builds the craft model on the first call and returns the same one afterwards. Load() comes
    // first because the model is made from the craft settings. Both mechanic workshops lead to one
    // crafter; the kitchen is left out on purpose, which the camera test relies on.
    CraftModel& Crafts() {
        Load();
        if (crafts == nullptr) {
            CraftModel::Collaborators collaborators;
            collaborators.craftersByWorkshop.insert(WorkshopId::MechanicCraft_Nails, CrafterId::MechanicCraft);
            collaborators.craftersByWorkshop.insert(WorkshopId::MechanicCraft_Bolts, CrafterId::MechanicCraft);
            crafts = &models.Add<CraftModel>(*craftSettings, *inventory, std::move(collaborators));
            crafts->LoadSync();
        }
        return *crafts;
    }
    // Starts, finishes and claims one craft at the workshop.
    void CraftAndClaim(WorkshopId workshop, ItemId product) {
        Crafts().StartCraft(workshop, product, 1);
        // The recipes take 10, so 60 is well past the end. Update must run after the clock moves
        // and before the claim, because it is what lets the model notice that the craft is
        // finished.
        Engine::Clock::Advance(60);
        crafts->Update();
        crafts->ClaimCraftResult(workshop);
    }

    static Lines LinesOf(const CraftItemTask& task) { return RequiredLines<CraftTaskRequirement>(task); }
    static bool AllMet(const CraftItemTask& task) { return AllLinesMet(task); }

    FakeFlyingResources* flying = nullptr;
    CraftModel* crafts = nullptr;
    Brask::BraskLogCapture log;

private:
    int _guid = 0;
    std::vector<std::string> _declared;
};

TEST_F(CraftItemTest, AnIngredientListedTwiceIsOneLineOfTheSummedAmount) {
    CraftItemTask& task = Task();
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    // Wood is listed as 2 and again as 3, which makes one line of 5. It keeps the place of its
    // first entry, ahead of metal.
    EXPECT_EQ(LinesOf(task), (Lines{{ItemId::Wood, 5}, {ItemId::Metal, 1}}));
    EXPECT_FALSE(AllMet(task));
    inventory->Add(ItemId::Wood, 4, "Test");
    auto& wood = *task.TaskRequirements()->at(0);
    EXPECT_FALSE(wood.IsCompleted().Value());
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_TRUE(wood.IsCompleted().Value());
    // One of the 5 wood is still flying, so 4 count and a line that was met opens again.
    flying->SetPending(ItemId::Wood, 1);
    EXPECT_FALSE(wood.IsCompleted().Value());
}

TEST_F(CraftItemTest, AWorkshopAlreadyCraftingSkipsTheRepeatedEntryAndMeetsEveryLine) {
    // Declared ahead of Crafts(), which loads the settings. The later Task() call finds the name
    // and just makes the task.
    Declare("MechanicCraft_Nails", "Craft");
    Crafts();
    inventory->Add(ItemId::Wood, 5, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails), nullptr);
    CraftItemTask& task = Task();
    task.Start();
    // While the workshop is crafting, the second wood entry is skipped rather than added, so the
    // line shows 2 and not 5.
    EXPECT_EQ(LinesOf(task), (Lines{{ItemId::Wood, 2}, {ItemId::Metal, 1}}));
    EXPECT_TRUE(AllMet(task));
    // While it crafts, the inventory does not reopen the lines.
    inventory->Remove(ItemId::Wood, 100, "Test");
    EXPECT_TRUE(AllMet(task));
}

TEST_F(CraftItemTest, OnlyACraftStartedAtItsOwnWorkshopMeetsTheLines) {
    CraftItemTask& task = Task();
    task.Start();
    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 1);
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Bolts), nullptr);
    EXPECT_FALSE(AllMet(task));
    inventory->Add(ItemId::Wood, 5, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    // The wood is taken out again before the craft starts, so the wood line cannot be met by what
    // is held. Only the craft at the task's own workshop can explain the result below.
    inventory->Remove(ItemId::Wood, 5, "Test");
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails), nullptr) << "the craft did not start";
    EXPECT_TRUE(AllMet(task));
}

// One completion case. The amount held includes the items in flight, so the task counts held less
// inFlight; claimedCrafts is how many crafts are finished and claimed before the task starts.
struct ProductCase {
    const char* name;
    WorkshopId workshop;
    ItemId product;
    bool everCrafted;
    int held;
    int inFlight;
    int claimedCrafts;
    bool completed;
};

class CraftItemCompletionTest : public CraftItemTest, public testing::WithParamInterface<ProductCase> {};

TEST_P(CraftItemCompletionTest, CompletesOnTheProductInTheRecipesAmount) {
    const ProductCase& c = GetParam();
    CraftItemTask& task = Task(Tundralis::WorkshopIdText(c.workshop), "Craft", c.everCrafted);
    const WorkshopId workshop = c.workshop;
    for (int i = 0; i < c.claimedCrafts; ++i) {
        // Enough for one round of nails: 2 + 3 wood and 1 metal.
        inventory->Add(ItemId::Wood, 5, "Test");
        inventory->Add(ItemId::Metal, 1, "Test");
        CraftAndClaim(workshop, c.product);
    }
    // Whatever the claims gave, the test sets what is held now.
    inventory->Remove(c.product, inventory->GetAmount(c.product), "Test");
    inventory->Add(c.product, c.held, "Test");
    flying->SetPending(c.product, c.inFlight);
    task.Start();
    EXPECT_EQ(task.IsCompleted(), c.completed);
}

// A batch of plywood is 3, so 2 held are too few and 3 complete the task. One nail held and still
// in flight counts as none. With the ever-crafted flag the amount held is ignored: one claimed
// craft is enough with nothing held, and 5 nails without a craft are not.
INSTANTIATE_TEST_SUITE_P(
    Products, CraftItemCompletionTest,
    testing::Values(ProductCase{"OneHeldProduct", WorkshopId::MechanicCraft_Nails, ItemId::Nail, false, 1, 0, 0, true},
                    ProductCase{"NoProduct", WorkshopId::MechanicCraft_Nails, ItemId::Nail, false, 0, 0, 0, false},
                    ProductCase{"AProductStillFlyingIsNotYetHeld", WorkshopId::MechanicCraft_Nails, ItemId::Nail, false, 1, 1,
                                0, false},
                    ProductCase{"ABatchShortOfItsAmount", WorkshopId::KitchenFood_Steak, ItemId::Plywood, false, 2, 0, 0, false},
                    ProductCase{"AWholeBatch", WorkshopId::KitchenFood_Steak, ItemId::Plywood, false, 3, 0, 0, true},
                    ProductCase{"EverCraftedCountsCraftsNotTheHeldAmount", WorkshopId::MechanicCraft_Nails, ItemId::Nail, true,
                                0, 0, 1, true},
                    ProductCase{"EverCraftedWithoutACraftIsNotDone", WorkshopId::MechanicCraft_Nails, ItemId::Nail, true, 5, 0,
                                0, false}),
    [](const testing::TestParamInfo<ProductCase>& info) { return std::string(info.param.name); });

TEST_F(CraftItemTest, AWorkshopWithoutARecipeHasNoListAndIsLoggedOncePerTask) {
    CraftItemTask& task = Task("Workbench_Shovel");
    task.Start();
    EXPECT_EQ(task.TaskRequirements(), nullptr);
    // Completion is polled repeatedly, as a running game would do, to show that the message is not
    // written again on each poll.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(task.IsCompleted());
    int logged = 0;
    for (const auto& entry : log.Entries())
        if (entry.message == "Craft settings for workshop Workbench_Shovel not found") ++logged;
    EXPECT_EQ(logged, 1);
}

TEST_F(CraftItemTest, TheCameraTargetIsTheWorkshopsCrafterAndNothingWithoutOne) {
    // Both tasks are declared before the first Task() call loads the settings.
    Declare("MechanicCraft_Nails", "Craft");
    Declare("KitchenFood_Steak", "Batch");
    CraftItemTask& task = Task();
    CraftItemTask& batch = Task("KitchenFood_Steak", "Batch");
    // The workshop has a crafter, but none is registered in the scene yet, so the answer is a
    // single null and one message.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    EXPECT_EQ(messages.size(), 1u);
    auto* mechanic = Spawn<FakeCrafter>("Mechanic");
    SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(static_cast<int>(CrafterId::MechanicCraft), mechanic);
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{mechanic});
    // No crafter is mapped to the kitchen workshop, so there is nothing to look up and the list is
    // empty instead of holding a null.
    EXPECT_TRUE(batch.ProvideCameraTarget()->empty());
    EXPECT_EQ(task.GetLogString(), "Craft item of workshop id: MechanicCraft_Nails");
}

}  // namespace CraftItemTestsLocal
}  // namespace KindsTests
