/*
 * Follows reserved cargo through its life: reserving takes items out of the inventory, starting a
 * run puts them back and counts what is spent, and the exit takes out what is left. The first
 * tests use ExpeditionCargo alone, CargoRun works the cargo model against the inventory, and
 * CargoSave reads and writes the saved values. Reserved and used amounts are stored side by side,
 * and what moves in or out is reserved minus used, but not less than 0. Each segment also records
 * whether its cargo is in the inventory, so a repeated bring-back adds nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "expeditions/hub/ExpeditionCargo.h"
#include "expeditions/hub/ExpeditionsCargoModelData.h"
#include "framework/save/ModelDataUpdates.h"
#include "tests/expeditions/HubFixture.h"

namespace ExpeditionsTests {
namespace ExpeditionCargoTestsLocal {

using Tundralis::Gameplay::CargoData;
using Tundralis::Gameplay::ExpeditionCargo;
using Tundralis::Gameplay::ExpeditionsCargoModelData;

constexpr const char* Reserving = ExpeditionsCargoModel::ReservingSource;

// Reservation changes on one segment's list, each from an empty cargo.
struct ReserveCase {
    const char* name;
    std::vector<int> changes;  // Wood, one after the other
    // Tells a missing entry from one lowered to zero, as the reserved amount reads 0 for both.
    bool hasEntry;
    int reserved;
};

void PrintTo(const ReserveCase& c, std::ostream* os) { *os << c.name; }

class CargoReservations : public ::testing::TestWithParam<ReserveCase> {};

TEST_P(CargoReservations, KeepOneEntryPerItemAndNeverGoBelowZero) {
    ExpeditionCargo cargo;
    // Without this entry, the cases that add no wood would leave no list to look up, and the null
    // check below would fail.
    cargo.TryAddReservedAmount(Segment1, ItemId::Metal, 1);  // the list exists
    for (int change : GetParam().changes) cargo.TryAddReservedAmount(Segment1, ItemId::Wood, change);
    const auto* list = cargo.TryGetSegmentCargo(Segment1);
    ASSERT_NE(list, nullptr);
    const auto wood = std::count_if(list->begin(), list->end(), [](const CargoData& e) { return e.ItemId == ItemId::Wood; });
    EXPECT_EQ(wood, GetParam().hasEntry ? 1 : 0);
    EXPECT_EQ(cargo.TryGetReservedAmount(Segment1, ItemId::Wood), GetParam().reserved);
}

// 4 and then 3 share one entry of 7. 3 and then -5 would make -2 but stops at 0, and the entry
// stays in the list.
INSTANTIATE_TEST_SUITE_P(
    Cargo, CargoReservations,
    ::testing::Values(ReserveCase{"FourThenThreeMore", {4, 3}, true, 7},
                      ReserveCase{"ZeroForAMissingEntryAddsNothing", {0}, false, 0},
                      ReserveCase{"NegativeForAMissingEntryAddsNothing", {-2}, false, 0},
                      ReserveCase{"LoweredBelowZeroStopsAtZero", {3, -5}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test starts with 10 wood reserved and none in the inventory. The wood is added before it is
// reserved, since reserving takes it out.
class CargoRun : public HubFixture {
protected:
    void SetUp() override {
        Load();
        Choose(Segment1);
        inventory->Add(ItemId::Wood, 10, "Test");
        cargo->AddReservedData(ExpeditionId, Segment1, ItemId::Wood, 10, Reserving);
    }
    // Returns -1 when there is no wood entry, so that is not mistaken for nothing used. The
    // segment must have a cargo list, because the pointer is dereferenced unchecked; SetUp
    // provides one for Segment1.
    int Used() const {
        for (const CargoData& entry : *cargo->Data().GetExpeditionCargo(ExpeditionId, Segment1))
            if (entry.ItemId == ItemId::Wood) return entry.UsedAmount;
        return -1;
    }
};

TEST_F(CargoRun, ReservingTakesTheItemsOutAndTheRunPutsThemBack) {
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    // The reservation keeps its 10 while the items are out; only the inventory went down.
    EXPECT_EQ(cargo->GetCountOfReservedDataForExpedition(ExpeditionId, Segment1, ItemId::Wood), 10);
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    EXPECT_EQ(Amount(ItemId::Wood), 10);
    EXPECT_TRUE(cargo->IsCountingUse());
}

// 10 reserved, some spent during the run: the exit takes out what is left, the next run brings that back.
struct UseCase {
    const char* name;
    int ownedBesides;
    int spent;
    int leftAfterExit;
    int used;
    int broughtByNextRun;
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes through WithParamInterface because CargoRun already has the Test base.
class CargoUse : public CargoRun, public ::testing::WithParamInterface<UseCase> {};

TEST_P(CargoUse, ExitTakesOutOnlyTheRemainder) {
    const UseCase& c = GetParam();
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    // The player's own wood goes on top of the cargo already brought in. Both lie in one pile, so
    // spending cannot tell them apart.
    inventory->Add(ItemId::Wood, c.ownedBesides, "EnemyDrop");
    inventory->Remove(ItemId::Wood, c.spent, "Crafting");
    cargo->RemoveCargoFromInventory(ExpeditionId, Segment1);
    EXPECT_EQ(Amount(ItemId::Wood), c.leftAfterExit);
    EXPECT_EQ(Used(), c.used);
    // Spending raises the used amount and leaves the reservation at 10.
    EXPECT_EQ(cargo->GetCountOfReservedDataForExpedition(ExpeditionId, Segment1, ItemId::Wood), 10);
    // Own wood may still be there, so the next run's share is measured as a difference.
    const int before = Amount(ItemId::Wood);
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    EXPECT_EQ(Amount(ItemId::Wood) - before, c.broughtByNextRun);
}

// FourSpent: 10 - 4 leaves 6, the exit takes those 6, and the next run brings 6.
// TwelveSpentTwoOfThemOwned: 10 + 2 - 12 leaves 0; used is 12, more than the 10 reserved, so the
// remainder counts as 0 both ways. NoneSpentWithOwnWoodBeside: of 13, the exit takes 10 and leaves
// the player's 3.
INSTANTIATE_TEST_SUITE_P(
    Cargo, CargoUse,
    ::testing::Values(UseCase{"FourSpent", 0, 4, 0, 4, 6},
                      // 2 of the 12 were the player's own: nothing is made at the exit, nothing taken next time.
                      UseCase{"TwelveSpentTwoOfThemOwned", 2, 12, 0, 12, 0},
                      UseCase{"NoneSpentWithOwnWoodBeside", 3, 0, 3, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CargoRun, WhileOutOfTheInventoryNothingCountsAsUsed) {
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    cargo->RemoveCargoFromInventory(ExpeditionId, Segment1);
    EXPECT_FALSE(cargo->IsCountingUse());
    // Adding and spending 5 while the cargo is out concerns only the player's own wood. If it
    // counted as used, the bring-back would return 5 and not 10.
    inventory->Add(ItemId::Wood, 5, "Test");
    inventory->Remove(ItemId::Wood, 5, "Crafting");
    cargo->BringBackCargoToInventory(ExpeditionId, Segment1);
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(Amount(ItemId::Wood), 10);
    // A second bring-back while the cargo is in adds nothing.
    cargo->BringBackCargoToInventory(ExpeditionId, Segment1);
    EXPECT_EQ(Amount(ItemId::Wood), 10);
}

// A run that never reached its exit leaves the cargo in the inventory. Taking it out at the hub
// start keeps the next run from finding it there and the player from holding it meanwhile.
TEST_F(CargoRun, AHubStartTakesOutTheCargoOfARunTheGameClosedIn) {
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    const std::string saved = cargo->Data().GetCargo(ExpeditionId)->ToJson();
    // The restarted game: the inventory was saved with the cargo in it.
    ExpeditionCargo read = ExpeditionCargo::FromJson(saved);
    // This copy only shows that the in-inventory mark survives saving. The removal below works on
    // the live cargo, which still carries the same mark.
    EXPECT_TRUE(read.IsInInventory(Segment1));
    cargo->RemoveStrandedCargo();
    EXPECT_EQ(Amount(ItemId::Wood), 0);
    cargo->ExpeditionStarted(ExpeditionId, Segment1);
    EXPECT_EQ(Amount(ItemId::Wood), 10);
}

// Each of the two calls logs one error of its own. The whole list is compared, so an error logged
// earlier, even by SetUp, would fail the test.
TEST_F(CargoRun, ASegmentWithoutCargoIsReportedAndTouchesNothing) {
    cargo->ExpeditionStarted(ExpeditionId, Segment2);
    cargo->RemoveCargoFromInventory(ExpeditionId, Segment2);
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Sth went wrong cargo for the expedition " + *ExpeditionId.Value + " don't exists",
                                        "Cargo data for the expedition " + *ExpeditionId.Value + " don't exists"}));
    EXPECT_FALSE(cargo->IsCountingUse());
    // The 10 wood reserved for Segment1 must not be brought in for Segment2.
    EXPECT_EQ(Amount(ItemId::Wood), 0);
}

// Reads and writes the group as the load sequence does.
class OpenCargoData : public ExpeditionsCargoModelData {
public:
    using ExpeditionsCargoModelData::ExpeditionsCargoModelData;
    using ExpeditionsCargoModelData::OnDataLoaded;
    // Data filled by hand has not been through a load, so it is marked as loaded before the
    // updates are gathered.
    Brask::ModelDataUpdates Written() {
        SetIsLoaded(true);
        return GatherUpdates();
    }
};

class CargoSave : public HubFixture {
protected:
    void SetUp() override { Load(); }
    // Builds the group that OnDataLoaded takes, with each value as raw text, so a test can feed in
    // text the game would not write.
    static Brask::ModelDataUpdates Group(const std::vector<std::pair<std::string, std::string>>& values) {
        Brask::ModelDataUpdates group(Brask::DataGroupKey::ExpeditionsCargoModel, Brask::Version());
        for (const auto& [key, text] : values) group.Add(key, Brask::DataValue(text));
        return group;
    }
    std::string Key() const { return ExpeditionsCargoModelData::KeyOf(ExpeditionId); }
};

// Pins the exact saved text, since existing saves must stay readable. The segment key holds quote
// characters of its own, which appear escaped inside the JSON key, and wood is stored as the
// number 10.
TEST_F(CargoSave, OneIndentedValuePerExpeditionUnderItsKeyReadsBack) {
    OpenCargoData data(controller->Collection());
    data.AddReservedResourceToData(ExpeditionId, Segment1, ItemId::Wood, 4);
    data.AddUsedResourceToData(ExpeditionId, Segment1, ItemId::Wood, 1);
    const std::string text = data.Written().GetString(Key(), "<missing>", false);
    EXPECT_EQ(Key(), "SingleExpeditionCargo_e0000000-0000-0000-0000-000000000001");
    EXPECT_EQ(text, "{\n  \"ExpeditionSegmentsCargo\": {\n    \"\\\"" + *Segment1.Value +
                        "\\\"\": [\n      {\n        \"ItemId\": 10,\n        \"ReservedAmount\": 4,\n"
                        "        \"UsedAmount\": 1\n      }\n    ]\n  }\n}");

    // A second object does the reading, so the amounts can come only from the text.
    OpenCargoData read(controller->Collection());
    read.OnDataLoaded(Group({{Key(), text}}));
    EXPECT_EQ(read.GetCountOfReservedDataForExpedition(ExpeditionId, Segment1, ItemId::Wood), 4);
    EXPECT_EQ(read.GetExpeditionCargo(ExpeditionId, Segment1)->front().UsedAmount, 1);
}

// Saved values that are not what the game writes.
struct BadValueCase {
    const char* name;
    const char* text;
    // False when the value must be reported and kept as text; then nothing counts as reserved.
    bool readable;
    int reserved;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class CargoBadValues : public CargoSave, public ::testing::WithParamInterface<BadValueCase> {};

// Unreadable text is reported under its key, reserves nothing and is written back unchanged, so a
// failed read does not wipe the player's save.
TEST_P(CargoBadValues, AreReportedAndKeptOrReadSafely) {
    OpenCargoData data(controller->Collection());
    data.OnDataLoaded(Group({{Key(), GetParam().text}}));
    // Counts every error in the log, so SetUp must not log one, or the readable case would fail.
    const bool reported = brask.Count(Engine::LogLevel::Error) > 0;
    EXPECT_EQ(reported, !GetParam().readable);
    if (reported) {
        EXPECT_NE(brask.Messages(Engine::LogLevel::Error).front().find(Key()), std::string::npos);
    }
    EXPECT_EQ(data.GetCountOfReservedDataForExpedition(ExpeditionId, Segment1, ItemId::Wood), GetParam().reserved);
    // An unreadable value goes back into the save as it was.
    if (!GetParam().readable) {
        EXPECT_EQ(data.Written().GetString(Key(), "", false), GetParam().text);
    }
}

// KeyIsNoGuid, AmountIsText and ArrayInsteadOfObject are valid JSON of the wrong shape, so parsing
// alone does not catch them. Negative amounts are accepted and read as 0, without an error.
INSTANTIATE_TEST_SUITE_P(
    Cargo, CargoBadValues,
    ::testing::Values(BadValueCase{"NotJson", "{\"ExpeditionSegmentsCargo\": ", false, 0},
                      BadValueCase{"KeyIsNoGuid", R"({"ExpeditionSegmentsCargo": {"\"segment\"": []}})", false, 0},
                      BadValueCase{"AmountIsText", R"({"ExpeditionSegmentsCargo": {"\"5e000000-0000-0000-0000-000000000001\"": [{"ItemId": 10, "ReservedAmount": "many"}]}})", false, 0},
                      BadValueCase{"NegativeAmountsReadAsZero", R"({"ExpeditionSegmentsCargo": {"\"5e000000-0000-0000-0000-000000000001\"": [{"ItemId": 10, "ReservedAmount": -4, "UsedAmount": -1}]}})", true, 0},
                      BadValueCase{"ArrayInsteadOfObject", "[1, 2]", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// UnknownId is not in the collection, so its cargo gets no entry among the loaded data, but its
// text must survive the next save.
TEST_F(CargoSave, CargoOfAnExpeditionNoLongerListedStaysInTheSave) {
    const std::string otherKey = "SingleExpeditionCargo_" + *UnknownId.Value;
    const std::string otherText = R"({"ExpeditionSegmentsCargo": {}})";
    OpenCargoData data(controller->Collection());
    data.OnDataLoaded(Group({{otherKey, otherText}}));
    EXPECT_TRUE(data.ExpeditionsCargoDatas().empty());
    // Adds cargo for a listed expedition, so the save has to hold the new value beside the one
    // carried over.
    data.AddReservedResourceToData(ExpeditionId, Segment1, ItemId::Wood, 2);
    const Brask::ModelDataUpdates written = data.Written();
    EXPECT_EQ(written.GetString(otherKey, "", false), otherText);
    EXPECT_NE(written.GetString(Key(), "", false), "");
}

}  // namespace ExpeditionCargoTestsLocal
}  // namespace ExpeditionsTests
