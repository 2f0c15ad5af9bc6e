/*
 * Tests the navigation window's view model, which shows a segment's requirements, fuel price,
 * reward and radar and starts the expedition on a click. Open prepares each case: it loads data
 * with the given segment info, fills the inventory and cargo, puts the models in a holder and
 * builds the window over them. Clicks then end as a start, an offer of missing items or a toast,
 * and the fixture records each of these. The later tests cover the single lines, the radar, its
 * clock and the NPC row. Settings such as the chosen segment have to be made before Open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/views/IToastPresenter.h"
#include "expeditions/ui/ExpeditionNpcViewModel.h"
#include "expeditions/ui/ExpeditionRadarViewModel.h"
#include "expeditions/ui/ExpeditionResourceRequirementViewModel.h"
#include "expeditions/ui/ExpeditionSimpleRewardItemViewModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindowViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "spine/models/ModelBase.h"
#include "tests/expeditions/HubFixture.h"
#include "tests/support/ModelsByType.h"

namespace ExpeditionsTests {
namespace ExpeditionsNavigationWindowTestsLocal {

using Tundralis::ItemTypeAmountPair;
using Tundralis::NpcType;
using Tundralis::Gameplay::ExpeditionNpcViewModel;
using Tundralis::Gameplay::ExpeditionRadarViewModel;
using Tundralis::Gameplay::ExpeditionResourceRequirementViewModel;
using Tundralis::Gameplay::ExpeditionsNavigationWindowViewModel;
using Tundralis::Gameplay::IExpeditionRequirementItemViewModel;

// Being a model as well lets it go into the models holder, where the window looks for a toast
// presenter.
class RecordedToasts : public Tundralis::ModelBase, public Tundralis::UI::IToastPresenter {
public:
    // Copies the text, since a string_view doesn't keep alive what it points to and the tests look
    // at it later.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Builds one tool requirement as serialized data, to be joined with others by commas. The id is
// fixed, so two of these in one segment would share it.
std::string Tool(int level) {
    return R"({"$type": "Tundralis.Gameplay.ExpeditionGatheringToolRequirement", "fields": {"_requirementId":
        "00000000-0000-0000-0000-00000000b001", "_requirementKey": "Main", "_value": )" + std::to_string(level) + "}}";
}

// The navigation window's view model over the test expedition, with the get-more
// offer and the toasts recorded.
class Navigation : public HubFixture {
protected:
    // The window goes first because it works on the facade and the models. The screens are
    // registered statically with a callback that holds this fixture, so they have to be
    // unregistered before the next test. The window is null if a test stopped before making it.
    ~Navigation() override {
        if (window != nullptr) window->Dispose();
        window.reset();
        facade.reset();
        Tundralis::UI::UIFacadeModel::UnregisterScreens();
    }

    // Wood is what the player holds beside the cargo. Both parts are added first and reserving
    // then takes its share out: 10 and 2 give 12, of which 2 move to the cargo and 10 stay.
    void Open(const std::string& segmentInfo, int fuel, int wood, int woodReserved = 0) {
        Load(segmentInfo);
        Choose(chosen);
        inventory->Add(ItemId::Fuel, fuel, "Test");
        inventory->Add(ItemId::Wood, wood + woodReserved, "Test");
        if (woodReserved > 0)
            cargo->AddReservedData(ExpeditionId, chosen, ItemId::Wood, woodReserved, ExpeditionsCargoModel::ReservingSource);
        // The holder has to be filled before the facade and the window are built, as both take
        // their models from it. The facade joins the holder as soon as it exists.
        models.Add(*controller);
        models.Add(*cargo);
        models.Add(*inventory);
        models.Add(*settings);
        models.Add(toasts);
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
        models.Add(*facade);
        Tundralis::UI::UIFacadeGetMoreItems getMore;
        // Writes down the items and the placement of each request and returns an empty view model.
        // Together with the show below, which does nothing, an offer leaves only its record.
        getMore.makeViewModel = [this](const std::vector<ItemTypeAmountPair>& items, const std::string& placement,
                                       Tundralis::IModelsHolder&) {
            for (const auto& item : items) offered.push_back(std::to_string(item.Amount()) + " " + std::to_string(static_cast<int>(item.Id())));
            placements.push_back(placement);
            return std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>();
        };
        getMore.show = [](std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>, Tundralis::IModelsHolder&) {};
        Tundralis::UI::UIFacadeModel::RegisterGetMoreItems(std::move(getMore));
        window = std::make_unique<ExpeditionsNavigationWindowViewModel>(models, [this] { ++entered; });
    }

    // Has to give the same text as the recording in Open: amount, space, item number.
    // Offer(ItemId::Wood, 3) is 3 10.
    std::string Offer(ItemId item, int amount) const {
        return std::to_string(amount) + " " + std::to_string(static_cast<int>(item));
    }

    // Read by Open, so a test that wants another segment sets it beforehand.
    SerializableGuid chosen = Segment1;
    Tests::ModelsByType models;
    RecordedToasts toasts;
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
    std::unique_ptr<ExpeditionsNavigationWindowViewModel> window;
    std::vector<std::string> offered;
    std::vector<std::string> placements;
    int entered = 0;
};

// One click of the start button in each state the window can be in.
struct StartCase {
    const char* name;
    int woodNeeded;
    bool toolLine;
    int fuel;
    // Wood in the inventory only. What is in the cargo is given apart as woodReserved, and just
    // that part counts towards the requirement.
    int woodOwned;
    int woodReserved;
    std::vector<std::string> offered;  // "amount itemId"
    bool toast;
    bool started;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class NavigationStart : public Navigation, public ::testing::WithParamInterface<StartCase> {};

TEST_P(NavigationStart, OffersWhatIsMissingOrStarts) {
    const StartCase& c = GetParam();
    const std::string requirements = WoodRequirement(c.woodNeeded) + (c.toolLine ? "," + Tool(2) : "");
    Open(SegmentInfo(5, requirements), c.fuel, c.woodOwned, c.woodReserved);
    int attention = 0;
    // Every line is listened to before the click. A resource line must not be the one pointed at,
    // and the count shows that at most one other line is.
    for (const auto& line : window->RequirementLines())
        line->OnAttentionAnimation.Subscribe([&attention, raw = line.get()] {
            EXPECT_EQ(dynamic_cast<ExpeditionResourceRequirementViewModel*>(raw), nullptr) << "a resource line was pointed at";
            ++attention;
        });
    window->HandleStartButtonClick();
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(toasts.shown.size(), c.toast ? 1u : 0u);
    EXPECT_EQ(attention, c.toast ? 1 : 0);
    EXPECT_EQ(window->IsAlreadyEntering(), c.started);
    EXPECT_EQ(entered, c.started ? 1 : 0);
    EXPECT_EQ(switching->IsSwitchingInProgress(), c.started);
    // Fuel is paid only when the start goes through: 5 - 5 = 0 in the first row, and unchanged in
    // the others.
    EXPECT_EQ(Amount(ItemId::Fuel), c.started ? c.fuel - 5 : c.fuel);
    // One placement even where two items are offered, so the fuel and the wood go out in a single
    // request.
    if (!c.offered.empty()) {
        EXPECT_EQ(placements, std::vector<std::string>{"rew_GetRes_Expedition_Popup"});
    }
    if (c.toast) {
        EXPECT_EQ(toasts.shown, std::vector<std::string>{"Complete all requirements"});
    }
}

// Offers name the full need, not the gap to what is owned: with 2 of 5 fuel the offer is 5, and
// with 4 of 10 wood and none applied it is 10. Twelve owned but unapplied wood gives no offer, no
// toast and no start, as the player only has to add it. An unmet line that isn't a resource gives
// the toast.
INSTANTIATE_TEST_SUITE_P(
    Navigation, NavigationStart,
    ::testing::Values(
        StartCase{"AllMet", 5, false, 5, 0, 5, {}, false, true},
        StartCase{"FuelShortAllMet", 5, false, 2, 0, 5, {"5 702"}, false, false},
        StartCase{"OneUnmetToolLine", 5, true, 5, 0, 5, {}, true, false},
        StartCase{"WoodNeededFewOwnedNoneApplied", 10, false, 5, 4, 0, {"10 10"}, false, false},
        StartCase{"WoodOwnedButNotApplied", 10, false, 5, 12, 0, {}, false, false},
        StartCase{"FuelShortAndWoodShort", 10, false, 0, 4, 0, {"5 702", "10 10"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, NothingIsPaidWhenTheStartDoesNotGoThrough) {
    Open(SegmentInfo(5, ""), 5, 0);
    // The id changes after the window is up and the held fuel covers the price, so it is the start
    // itself that refuses. The payment has to depend on its result.
    controller->SetChosenExpeditionId(UnknownId);
    window->HandleStartButtonClick();
    EXPECT_FALSE(window->IsAlreadyEntering());
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(Amount(ItemId::Fuel), 5);
}

TEST_F(Navigation, AStartGoesThroughOnce) {
    Open(SegmentInfo(5, ""), 10, 0);
    window->HandleStartButtonClick();
    // Ends the running switch, so what stops the second click is the window's own entering flag.
    // Fuel for two starts is there, and 10 - 5 = 5 shows that one was paid.
    switching->Dispose();
    window->HandleStartButtonClick();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Amount(ItemId::Fuel), 5);
    EXPECT_FALSE(switching->IsSwitchingInProgress());
}

TEST_F(Navigation, UnmetLinesComeFirstAndTheStateFollowsFuelAndLines) {
    Open(SegmentInfo(5, WoodRequirement(2, "00000000-0000-0000-0000-00000000a001") + "," + Tool(1) + "," +
                            WoodRequirement(0, "00000000-0000-0000-0000-00000000a002")),
         4, 2);
    const auto& lines = window->RequirementLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0]->IsRequirementMet());
    // Two Wood are owned, yet the line reads 0/2, because owned wood counts only once it is added
    // to the cargo.
    EXPECT_EQ(lines[0]->RequirementDescription(), "0/2");
    EXPECT_EQ(lines[1]->RequirementName(), "Axe");
    EXPECT_TRUE(lines[2]->IsRequirementMet());
    // A need of 0 is met from the start and leaves nothing to add.
    EXPECT_FALSE(lines[2]->CanBeAdded());
    EXPECT_FALSE(window->IsEnoughFuel().Value());
    // From 4 to 5 fuel against a price of 5. The value changes on the open window, without
    // building it again.
    inventory->Add(ItemId::Fuel, 1, "Test");
    EXPECT_TRUE(window->IsEnoughFuel().Value());
    EXPECT_FALSE(window->CanStartExpedition().Value());
    lines[0]->HandleActionButtonClick(nullptr);
    EXPECT_EQ(lines[0]->RequirementDescription(), "2/2");
    EXPECT_FALSE(window->CanStartExpedition().Value());  // the tool line is still unmet
    EXPECT_EQ(window->CostInFuel(), 5);
    EXPECT_EQ(window->ExpeditionNumber(), 1);
    EXPECT_EQ(window->NpcToSave(), "Sprites/Pete");
    ASSERT_EQ(window->RewardItems().size(), 1u);
    EXPECT_EQ(window->RewardItems().front()->RewardIcon(), "Sprites/Metal");
}

// The number n keeps the ids apart. It is added to 10 so that it has two digits from 0 to 89,
// which fills the last group of the id to its 12 characters: n = 3 ends in 0213.
std::string Requirement(const char* type, const std::string& fields, int n) {
    return std::string(R"({"$type": "Tundralis.Gameplay.)") + type + R"(", "fields": {"_requirementId": "00000000-0000-0000-0000-0000000002)" +
           std::to_string(10 + n) + "\", " + fields + "}}";
}

// Each kind gets its line class through the type settings; a kind the settings leave out is skipped, said once.
TEST_F(Navigation, EveryListedKindGetsItsLine) {
    const std::string requirements =
        Requirement("ExpeditionCombatStatRequirement", R"("_requirementKey": "WeaponPower", "_value": 7)", 1) + "," +
        Requirement("ExpeditionGlobalStatRequirement", R"("_requirementKey": "BaseLevel", "_value": 3)", 2) + "," +
        Requirement("ExpeditionProgressableObjectRequirement", R"("_requirementKey": "RadioLevel", "_value": 2)", 3) + "," +
        Requirement("ExpeditionUpgradableItemLevelRequirement", R"("_requirementKey": "Wood", "_value": 1)", 4) + "," +
        Requirement("ExpeditionUpgradableItemLevelRequirement", R"("_requirementKey": "Metal", "_value": 1)", 5) + "," +
        Requirement("ExpeditionUpgradableObjectRequirement", R"("_upgradableObjectId": "IceMeltBlockade")", 6) + "," +
        Requirement("ExpeditionUpgradableObjectRequirement", R"("_upgradableObjectId": "IceMeltBlockade")", 7);
    // One Wood and no Metal are owned, so the two item lines differ. Wood comes before Metal in
    // the data but after it in the window, because met lines go last.
    Open(SegmentInfo(5, requirements), 5, 1);
    std::vector<std::string> lines;
    for (const auto& line : window->RequirementLines())
        lines.push_back(line->RequirementName() + "|" + line->RequirementDescription() + "|" +
                        (line->IsRequirementMet() ? "met" : "unmet"));
    // Without an equipment manager, stats or the progressables the stat lines are unmet;
    // the item without levels counts as held when owned (Wood), not when not (Metal).
    EXPECT_EQ(lines, (std::vector<std::string>{"|7|unmet", "|lvl 3|unmet", "|lvl 2|unmet", "|lvl 1|unmet", "Log|lvl 1|met"}));
    // Two requirements of the left-out kind are listed, so a count of 1 shows that the warning is
    // given per kind and not per requirement.
    const auto warnings = brask.Messages(Engine::LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                         "[Expedition] no requirement line is set for Tundralis.Gameplay.ExpeditionUpgradableObjectRequirement; "
                         "the line is left out"),
              1);
}

TEST_F(Navigation, WithoutPreloadedInfoTheWindowIsEmpty) {
    Load();
    models.Add(*controller);
    models.Add(*inventory);
    window = std::make_unique<ExpeditionsNavigationWindowViewModel>(models, [this] { ++entered; });
    EXPECT_EQ(brask.Messages(Engine::LogLevel::Error), std::vector<std::string>{"No info preloaded"});
    EXPECT_TRUE(window->RequirementLines().empty());
    EXPECT_EQ(window->CostInFuel(), 0);
    // The price is 0 here, but that must not read as enough fuel, or a window without data would
    // look ready to start.
    EXPECT_FALSE(window->IsEnoughFuel().Value());
    window->HandleStartButtonClick();
    EXPECT_EQ(entered, 0);
}

// Disposing the window also takes its lines off the inventory. The first added Wood redraws the
// line once, and the second, after Dispose, no longer reaches it.
TEST_F(Navigation, TheLinesGoWithTheWindow) {
    Open(SegmentInfo(5, WoodRequirement(5)), 5, 1);
    int redraws = 0;
    window->RequirementLines().front()->OnForceRefreshView.Subscribe([&redraws] { ++redraws; });
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_EQ(redraws, 1);
    window->Dispose();
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_EQ(redraws, 1);
}

// Adding on a resource line of 5 with 2 already in the cargo.
struct AddCase {
    const char* name;
    // What is left in the inventory after 2 were reserved, so it is the most that the click can
    // add.
    int owned;
    const char* text;
    bool met;
    int left;
};

void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class ResourceLineAdd : public Navigation, public ::testing::WithParamInterface<AddCase> {};

TEST_P(ResourceLineAdd, ReservesWhatIsStillMissingUpToWhatIsOwned) {
    Open(SegmentInfo(5, WoodRequirement(5)), 5, GetParam().owned, 2);
    IExpeditionRequirementItemViewModel& line = *window->RequirementLines().front();
    EXPECT_EQ(line.RequirementDescription(), "2/5");
    EXPECT_EQ(line.RequirementName(), "Log");
    line.HandleActionButtonClick(nullptr);
    EXPECT_EQ(line.RequirementDescription(), GetParam().text);
    EXPECT_EQ(line.IsRequirementMet(), GetParam().met);
    EXPECT_EQ(Amount(ItemId::Wood), GetParam().left);
}

// A click adds the smaller of what is missing, 5 - 2 = 3, and what is owned. Ten owned adds 3 and
// leaves 7, while one owned adds 1 and stays short at 3/5.
INSTANTIATE_TEST_SUITE_P(Navigation, ResourceLineAdd,
                         ::testing::Values(AddCase{"TenOwned", 10, "5/5", true, 7}, AddCase{"OneOwned", 1, "3/5", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, AddingWithNoneOwnedOffersTheMissingPart) {
    Open(SegmentInfo(5, WoodRequirement(5)), 5, 0, 2);
    IExpeditionRequirementItemViewModel& line = *window->RequirementLines().front();
    EXPECT_FALSE(line.IsUpdatable());
    line.HandleActionButtonClick(nullptr);
    // With nothing to add, the click asks for the missing 5 - 2 = 3, and the cargo stays as it
    // was.
    EXPECT_EQ(offered, std::vector<std::string>{Offer(ItemId::Wood, 3)});
    EXPECT_EQ(line.RequirementDescription(), "2/5");
}

TEST_F(Navigation, ALineAnimatesTheFirstTimeItIsSeenForItsSegment) {
    Open(SegmentInfo(5, WoodRequirement(5)), 5, 0);
    IExpeditionRequirementItemViewModel& line = *window->RequirementLines().front();
    // Asking is what marks the line as seen, so the second call already answers false. A view has
    // to ask once and keep the answer.
    EXPECT_TRUE(line.IsAnimationActive());
    EXPECT_FALSE(line.IsAnimationActive());
    // A second window over the same models also answers false, so the mark outlives the window
    // that set it.
    ExpeditionsNavigationWindowViewModel again(models, nullptr);
    EXPECT_FALSE(again.RequirementLines().front()->IsAnimationActive());
    again.Dispose();
}

TEST_F(Navigation, TheRadarCountsTheStage) {
    chosen = Segment2;
    Open(SegmentInfo(5, ""), 5, 0);
    Tundralis::Gameplay::IExpeditionRadarViewModel* radar = window->RadarViewModel();
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->CurrentSegment(), "STAGE 2/3");
    // Progress counts the stages before the current one: place 1 of 3 gives 1/3, although the text
    // beside it says 2/3.
    EXPECT_FLOAT_EQ(radar->Progress(), 1.0f / 3.0f);
    EXPECT_EQ(radar->Coordinates(), "COORDS:   0   0");
    EXPECT_TRUE(radar->Timer().Value().empty());
}

// With no models the place and the count are both -1. The text shows -1 + 1 = 0 over -1, and
// progress has to be caught apart, as -1 / -1 would give a full bar.
TEST(ExpeditionRadar, WithoutASegmentCountThereIsNoProgress) {
    ExpeditionRadarViewModel radar(nullptr, nullptr, nullptr);
    EXPECT_EQ(radar.Progress(), 0.0f);
    EXPECT_EQ(radar.CurrentSegment(), "STAGE 0/-1");
}

// The clock shows hours and minutes, and minutes and seconds in the first hour after midnight.
struct ClockCase {
    const char* name;
    std::int64_t secondsOfDay;
    const char* text;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class RadarClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RadarClock, ShowsTheLocalTimeOfDay) {
    EXPECT_EQ(ExpeditionRadarViewModel::TimerText(GetParam().secondsOfDay), GetParam().text);
}

// 14 hours, 5 minutes and 9 seconds show as 14:05 with the seconds dropped. In the second row the
// hour is 0, so 12:30 means 12 minutes and 30 seconds, not half past twelve.
INSTANTIATE_TEST_SUITE_P(Navigation, RadarClock,
                         ::testing::Values(ClockCase{"Afternoon", 14 * 3600 + 5 * 60 + 9, "14:05"},
                                           ClockCase{"AfterMidnight", 12 * 60 + 30, "12:30"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row has four fixed places. Pete is the target and Policeman is rescued, and both are enabled
// with different marks. Alice and Jackie are neither, so they stay in the row disabled. Joe has no
// place, so his rescue adds nothing and Find gives null.
TEST(ExpeditionNpcs, TheTargetHasACircleAndTheRescuedACheckmark) {
    const ExpeditionNpcViewModel npcs(NpcType::Pete, {NpcType::Policeman, NpcType::Joe});
    ASSERT_EQ(npcs.Items().size(), 4u);
    const auto* policeman = npcs.Find(NpcType::Policeman);
    const auto* pete = npcs.Find(NpcType::Pete);
    ASSERT_NE(policeman, nullptr);
    ASSERT_NE(pete, nullptr);
    EXPECT_TRUE(policeman->IsEnabled() && policeman->IsPassed() && !policeman->IsTarget());
    EXPECT_TRUE(pete->IsEnabled() && pete->IsTarget() && !pete->IsPassed());
    EXPECT_FALSE(npcs.Find(NpcType::Alice)->IsEnabled());
    EXPECT_FALSE(npcs.Find(NpcType::Jackie)->IsEnabled());
    EXPECT_EQ(npcs.Find(NpcType::Joe), nullptr);
}

}  // namespace ExpeditionsNavigationWindowTestsLocal
}  // namespace ExpeditionsTests
