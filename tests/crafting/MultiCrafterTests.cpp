/*
 * Drives a multi-crafter through the workshops of a loaded stall and checks what the player would
 * see: marker, busy and resting objects, progress stages and workbench highlight. Tests change a
 * workshop's state or percent, and the crafter reacts through its handlers. The trade tests
 * instead call the crafter directly and check when a one-time trader closes. Crafters register in
 * a static registry shared by the whole process, so each test has to leave it empty.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/CraftInfoSettings.h"
#include "crafting/MailmanMapWorkshopInfo.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "platform/assets/AssetCatalogue.h"
#include "tests/crafting/CrafterSceneSupport.h"

namespace CraftingTests {
namespace MultiCrafterTestsLocal {

using Tundralis::ProcessingState;
using Tundralis::WorkshopId;

// Expected WorkbenchLayers() text while highlighted. Both numbers change together, so a drawer
// that is not active has to be highlighted as well.
constexpr const char* Highlighted = "12,12";
constexpr const char* Plain = "0,0";

// Member order matters: the catalogue is built from the host's runtime, so host comes first, and
// destruction in reverse order removes the stall before either of them.
class MultiCrafterTest : public ::testing::Test {
protected:
    MultiCrafterTest() { MechanicStall::RegisterTypes(); }
    // The destructor body runs before the members are destroyed, so the registry is emptied while
    // the stall still exists and no entry leaks into the next test.
    ~MultiCrafterTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Call this first in each test, as the stall's crafter and workshops are used right after it.
    // The NPC asset is written before the stall loads, and the first test relies on it for a
    // non-null NpcSettings().
    void Load(bool oneTimeCraft = false) {
        SettingsTests::WriteSettingsContent(host, {MechanicStall::NpcAsset("Npc/Mechanic")});
        stall.Load(host, oneTimeCraft);
    }

    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    MechanicStall stall;
    Brask::BraskLogCapture log;
};

TEST_F(MultiCrafterTest, OnCreationTheCrafterRegistersUnderItsIdAndShowsItIsInteractable) {
    Load();
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::Get<Tundralis::IMultiCrafter>(3, true), stall.crafter);
    EXPECT_TRUE(stall.crafter->IsInteractable());
    EXPECT_TRUE(stall.Active("Mechanic/Marker"));
    ASSERT_EQ(stall.crafter->WorkshopsInfo().size(), 3u);
    EXPECT_EQ(stall.crafter->WorkshopsInfo()[1]->WorkshopId(), WorkshopId::MechanicCraft_Bolts);
    EXPECT_NE(stall.crafter->NpcSettings(), nullptr);
    EXPECT_EQ(stall.WorkbenchLayers(), Plain);
}

// Another workshop still crafting keeps the crafter busy and highlighted through walls.
TEST_F(MultiCrafterTest, AWorkshopTurningIdleWhileAnotherRunsChangesNothing) {
    Load();
    stall.nails->SetState(ProcessingState::InProgress);
    stall.bolts->SetState(ProcessingState::InProgress);
    stall.bolts->SetState(ProcessingState::Idle);

    EXPECT_TRUE(stall.Active("Mechanic/Busy"));
    EXPECT_FALSE(stall.Active("Mechanic/Resting"));
    EXPECT_EQ(stall.WorkbenchLayers(), Highlighted) << "the inactive drawer is highlighted too";
}

// Stages() reads as three flags with one set at a time while work is shown: 100 at 10 percent, 010
// at 60 percent, 001 once complete and 000 after the claim.
TEST_F(MultiCrafterTest, TheLastCraftCompletingShowsTheFullStageAndStaysHighlightedUntilTheClaim) {
    Load();
    stall.nails->SetState(ProcessingState::InProgress);
    stall.nails->SetPercent(10);
    EXPECT_EQ(stall.Stages(), "100");

    stall.nails->SetState(ProcessingState::Complete);
    EXPECT_EQ(stall.Stages(), "001");
    EXPECT_FALSE(stall.Active("Mechanic/Busy"));
    EXPECT_TRUE(stall.Active("Mechanic/Resting"));
    EXPECT_EQ(stall.WorkbenchLayers(), Highlighted);

    // Going from Complete to Idle stands for the claim, and only then do the stage and the
    // highlight go away.
    stall.nails->SetState(ProcessingState::Idle);
    EXPECT_EQ(stall.Stages(), "000");
    EXPECT_EQ(stall.WorkbenchLayers(), Plain);
}

TEST_F(MultiCrafterTest, OnlyARunningWorkshopsPercentMovesTheStages) {
    Load();
    stall.nails->SetState(ProcessingState::InProgress);
    stall.nails->SetPercent(60);
    EXPECT_EQ(stall.Stages(), "010");
    stall.bolts->SetPercent(100);  // bolts rest
    EXPECT_EQ(stall.Stages(), "010");
    // A percent below zero still selects the first stage instead of clearing all three.
    stall.nails->SetPercent(-150);
    EXPECT_EQ(stall.Stages(), "100");
}

// Disabled, it drops its workshop handlers.
TEST_F(MultiCrafterTest, ADisabledCrafterNoLongerFollowsItsWorkshops) {
    Load();
    stall.nails->SetState(ProcessingState::Idle);
    // Fixes the starting point: Busy is off here, so a handler still attached would visibly turn
    // it on when nails start below.
    ASSERT_FALSE(stall.Active("Mechanic/Busy"));
    stall.crafter->SetEnabled(false);
    stall.nails->SetState(ProcessingState::InProgress);
    EXPECT_FALSE(stall.Active("Mechanic/Busy"));
    EXPECT_EQ(stall.WorkbenchLayers(), Plain);
}

// One run of trades: the workshops are traded in the listed order, and interactable is expected
// from both the crafter and its marker.
struct TradeCase {
    const char* name;
    bool oneTimeCraft;
    std::vector<WorkshopId> traded;
    bool interactable;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TradeCase& trade, std::ostream* out) { *out << trade.name; }

// Uses WithParamInterface rather than TestWithParam because MultiCrafterTest already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class MultiCrafterTradeTest : public MultiCrafterTest, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(MultiCrafterTradeTest, AOneTimeTraderClosesOnceEveryWorkshopWasTraded) {
    Load(GetParam().oneTimeCraft);
    for (WorkshopId workshop : GetParam().traded) stall.crafter->SetWorkshopTraded(workshop);
    EXPECT_EQ(stall.crafter->IsInteractable(), GetParam().interactable);
    EXPECT_EQ(stall.Active("Mechanic/Marker"), GetParam().interactable);
}

// Distinct workshops count, not calls. In OneTimeTraderWithOneLeft three calls cover only nails
// and bolts, so lockpics are still open and the trader stays interactable. Without the one-time
// flag, trading all three closes nothing.
INSTANTIATE_TEST_SUITE_P(
    Trades, MultiCrafterTradeTest,
    ::testing::Values(
        TradeCase{"OneTimeTraderAfterAllThree", true,
                  {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::MechanicCraft_Lockpics},
                  false},
        TradeCase{"OneTimeTraderWithOneLeft", true,
                  {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::MechanicCraft_Bolts},
                  true},
        TradeCase{"RegularCrafterAfterAllThree", false,
                  {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::MechanicCraft_Lockpics},
                  true}),
    [](const ::testing::TestParamInfo<TradeCase>& info) { return std::string(info.param.name); });

TEST_F(MultiCrafterTest, TradingAWorkshopTheCrafterDoesNotOfferIsLoggedAndChangesNothing) {
    Load(true);
    for (WorkshopId workshop : {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts})
        stall.crafter->SetWorkshopTraded(workshop);
    // Two of the three offered workshops are traded by now. If this foreign one counted as the
    // third, the one-time trader would close, which the last check rules out.
    stall.crafter->SetWorkshopTraded(WorkshopId::MechanicCraft_Battery);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Trying to set workshop traded MechanicCraft_Battery for workshop that doesn't exist"));
    EXPECT_TRUE(stall.crafter->IsInteractable());
}

// The NPC map's entries: the asset's workshop and product win over the entry's own fields.
TEST(MailmanMapWorkshopInfoTest, TheAssetWinsOverTheEntrysOwnFields) {
    const nlohmann::json assetFields = {{"Id", "MechanicCraft_Battery"}, {"Product", "Nail"}};
    Engine::FieldReader assetReader(&assetFields, nullptr, "CraftInfo");
    Tundralis::CraftInfoSettings asset;
    asset.ReadFields(assetReader);
    // The entry gives its workshop as a number and its product by name; 401 is read as
    // MechanicCraft_Bolts below.
    const nlohmann::json entry = {{"_workshopId", 401}, {"_productId", "Wood"}};
    Engine::FieldReader entryReader(&entry, nullptr, "Map");

    // With a null asset the entry's own fields are used. The same reader then serves the second
    // read, so only the asset differs between the two results.
    const auto own = Tundralis::MailmanMapWorkshopInfo::Read(entryReader, nullptr);
    EXPECT_EQ(own.WorkshopId(), WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(own.WorkshopProduct(), Tundralis::ItemId::Wood);
    const auto withAsset = Tundralis::MailmanMapWorkshopInfo::Read(entryReader, &asset);
    EXPECT_EQ(withAsset.WorkshopId(), WorkshopId::MechanicCraft_Battery);
    EXPECT_EQ(withAsset.WorkshopProduct(), Tundralis::ItemId::Nail);
}

}  // namespace MultiCrafterTestsLocal
}  // namespace CraftingTests
