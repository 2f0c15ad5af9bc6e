/*
 * Plays a daily challenge on a real window stack and checks where the claimed items fly and that
 * they reach the inventory. The fixture joins an inventory, a UI world with shipped window
 * templates, the flying resources and the mini-game model; PlayChallenge brings the model to
 * pending rewards, either by running out the time or by leaving sniper mode. The claim then grants
 * the items and sends the wood to whichever sliding inventory is up. The model holds plain
 * pointers into the fixture, so it is disposed of first.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameRewardsWindow.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/minigame/SniperMiniGameWindow.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/SimplePool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "items/RegisterItemsTypes.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"
#include "tests/combat/ShootingRangeTestSupport.h"
#include "tests/combat/SniperMiniGameTestSupport.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/UiFixture.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace CombatTests {
namespace SniperMiniGameClaimFlightsTestsLocal {

using namespace Tundralis;
using namespace Tundralis::Gameplay;

// 2027-06-01 12:00:00 UTC.
constexpr std::int64_t T0 = 1811851200;

// Every score pays 5 gems (a currency) and 3 wood (a resource).
const char* const GemsAndWood = R"({"rewards": {"items": [{"id": 1, "itemId": "Gems", "amount": 5},
                                                          {"id": 2, "itemId": "Wood", "amount": 3}],
                                                "randomItemsOfCategory": [], "randomChanceForItems": [],
                                                "randomAmountOfItemsOfCategory": []},
                                    "baseTier": [{"minScore": 0, "rewardIds": [1, 2]}],
                                    "upgradedTier": [{"minScore": 0, "rewardIds": [1, 2]}]})";

// The HUD under the mini-game, reduced to its sliding inventory: it counts
// the times icons are sent to it.
class SlidingHud : public Brask::UICore::Window,
                   public UI::IGameplayWindow,
                   public UI::IDynamicResourcesFlightDestination {
public:
    ENGINE_CLASS(SlidingHud, Brask::UICore::Window)
    UI::IDynamicResourcesFlightDestination* DynamicResourceFlightDestination() const override { return self; }
    // Whatever the item, icons head for this window's own rect, so the count of appearances is
    // what a test looks at.
    Engine::RectTransform* GetDestination(ItemId) override { return GetComponent<Engine::RectTransform>(); }
    void StartAppear() override { ++appears; }
    void KillAppear() override {}
    // Inside a const method this points to a const object, so the accessor above could not hand
    // out a mutable destination from it. The pointer stored here keeps the mutable type.
    UI::IDynamicResourcesFlightDestination* const self = this;
    int appears = 0;
};

// Called while the FacadeWorld base is being initialised, so the types are known before that world
// receives its templates.
std::vector<std::pair<std::string, std::string>> ClaimFlightsTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is global and outlives a test, while this function runs for each case; the
    // check keeps the test's own type from being registered twice.
    if (!types.Contains("SniperMiniGameClaimFlightsTests.SlidingHud"))
        types.Register<SlidingHud>("SniperMiniGameClaimFlightsTests.SlidingHud");
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    UI::RegisterHudTypes(types);
    RegisterItemsTypes(types);
    RegisterCombatTypes(types);
    return {{"SniperMiniGameWindow", Tests::ShippedText("templates/SniperMiniGameWindow.json")},
            {"SniperMiniGameRewardsWindow", Tests::ShippedText("templates/SniperMiniGameRewardsWindow.json")},
            {"SlidingHud", UiTests::EntityTemplate("SlidingHud", "SniperMiniGameClaimFlightsTests.SlidingHud", false)}};
}

// Where a claim sends the items that are no currency.
struct ClaimCase {
    const char* name;
    bool hudUp;
    // Sniper mode is left while the challenge runs: the rewards wait outside the mini-game.
    bool leaveBeforeClaim;
    // How often the HUD's inventory is asked to slide in. One call is expected for the wood; the
    // gems are a currency and add none.
    int hudAppears;
    // Whether the mini-game window's panel has left its hidden position after the claim.
    bool miniGameInventorySlides;
};

// The mini-game model on a real window stack, with the shipped mini-game
// windows and the icon flights over it.
class SniperMiniGameClaimFlightsTest : public ItemsTests::InventoryFixture,
                                       public FacadeTests::FacadeWorld,
                                       public ::testing::WithParamInterface<ClaimCase> {
protected:
    // The host is named through FacadeWorld because InventoryFixture brings one of its own;
    // content written to the other would not be found by this window stack.
    SniperMiniGameClaimFlightsTest() : FacadeWorld(ClaimFlightsTemplates()) {
        FacadeWorld::host.WriteContent("templates/ExpeditionItemView.json",
                                       Tests::ShippedText("templates/ExpeditionItemView.json"));
        SceneObjectsRegistry::Clear();
        // The clock is fixed before the time model and the mini-game load, so the daily reset and
        // the end of the challenge are reckoned from T0 and not from the machine's date.
        Engine::Clock::Set(T0);
        timeModel = std::make_unique<TimeModel>();
        items = LoadCatalogue();
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // Writes each change as one line, such as "Wood 3 SniperMiniGameReward", so a test can
        // compare items, amounts, source and order in a single check.
        changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            granted.push_back(std::string(ItemIdText(id)) + " " + std::to_string(delta) + " " + source);
        });
        ReadJson(nlohmann::json::parse(GemsAndWood), rewards);
        // Ten seconds of challenge and no countdown: the run starts inside EnterDailyChallenge,
        // and PlayChallenge need not wait for it.
        settings.SetTiming(10, 0, 1);
        settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), {}, {});
        settings.SetDummies({}, {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
        range = builder.MakeRange({{0, MakeRow(1.5f)}});
        builder.AddPooledDummies(2);
        iconsPool = Engine::GameObject::Create("Icons")->AddComponent<Brask::SimplePool>();
        flyingModel = std::make_unique<UI::FlyingResourcesModel>(*iconsPool, items);
        flights = std::make_unique<UI::FlyingResourcesFacadeModel>(ui, *flyingModel);

        // The collaborators are borrowed pointers. The fixture owns what they point at and
        // declares the model after them, so the model is also the first to be destroyed.
        SniperMiniGameModel::Collaborators c;
        c.sniperMode = &sniper;
        c.sniperEvents = &sniper;
        c.timeModel = timeModel.get();
        c.localSettings = &settings;
        c.rewardsSettings = &rewards;
        c.rewardContext.inventoryModel = inventory.get();
        c.rewardContext.items = items;
        c.uiModel = ui;
        c.flyingResources = flights.get();
        model = std::make_unique<SniperMiniGameModel>(std::move(c));
        model->LoadSync();
    }
    // The model goes first because it uses the flights and may still hand out pending rewards
    // while it is disposed of. The device clock returns afterwards so that the fixed date does not
    // reach other tests.
    ~SniperMiniGameClaimFlightsTest() override {
        model->Dispose();
        flights->Dispose();
        Engine::Clock::UseDeviceClock();
        SceneObjectsRegistry::Clear();
    }

    // Today's run at the range, played to its end or left half-way.
    void PlayChallenge(bool leaveHalfWay) {
        sniper.Enter(range);
        Frames(3);
        model->MarkDailyUsed();
        model->EnterDailyChallenge();
        model->AddScore(1);  // a score of 0 pays nothing
        // Leaving at 5 of 10 seconds ends a challenge that is still running; advancing the full 10
        // lets the tick below end it. Moving the clock alone does nothing until that tick is
        // raised.
        Engine::Clock::Advance(leaveHalfWay ? 5.0 : 10.0);
        timeModel->SecondsTick.Raise(1);
        if (leaveHalfWay) sniper.Leave();
        // Frames are needed for the windows to open or close after the run has ended.
        Frames(3);
    }

    std::unique_ptr<TimeModel> timeModel;
    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    Engine::Subscription changes;
    std::vector<std::string> granted;
    SniperMiniGameRewardsSettings rewards;
    SniperMiniGameSettings settings;
    RangeBuilder builder;
    ShootingRangePosition* range = nullptr;
    FakeSniperMode sniper;
    Brask::SimplePool* iconsPool = nullptr;
    std::unique_ptr<UI::FlyingResourcesModel> flyingModel;
    std::unique_ptr<UI::FlyingResourcesFacadeModel> flights;
    std::unique_ptr<SniperMiniGameModel> model;
};

TEST_P(SniperMiniGameClaimFlightsTest, ItemsThatAreNoCurrencySlideIntoTheInventoryOfTheWindowUp) {
    const ClaimCase& claim = GetParam();
    SlidingHud* hud = nullptr;
    // The HUD goes up before the challenge, so in the inside case it lies beneath the mini-game
    // window and must still be passed over.
    if (claim.hudUp) {
        ui->ShowWindow<SlidingHud>();
        Frames(3);
        hud = ui->GetWindow<SlidingHud>();
        ASSERT_NE(hud, nullptr);
    }
    PlayChallenge(claim.leaveBeforeClaim);
    ASSERT_EQ(model->IsMiniGameActive(), !claim.leaveBeforeClaim);
    ASSERT_NE(ui->GetWindow<UI::SniperMiniGameRewardsWindow>(), nullptr);
    // The mini-game window's sliding panel, as long as the window is there.
    Engine::Ref<Engine::RectTransform> panel;
    float hiddenX = 0.0f;
    // After leaving, this window is gone and the block is skipped, so panel stays empty. Otherwise
    // the panel's resting x is kept to tell later whether it moved.
    if (auto* window = ui->GetWindow<UI::SniperMiniGameWindow>()) {
        ASSERT_NE(window->DynamicResourcesFlightDestination(), nullptr) << "the shipped window names its inventory";
        panel = window->DynamicResourcesFlightDestination()->GetComponent<Engine::RectTransform>();
        ASSERT_TRUE(panel);
        hiddenX = panel->GetAnchoredPosition().x;
    }
    EXPECT_EQ(static_cast<bool>(panel), !claim.leaveBeforeClaim) << "the mini-game window goes with sniper mode";
    // Ending the challenge merely sets the rewards aside; the inventory changes with the claim.
    EXPECT_TRUE(granted.empty());

    model->ClaimRewards(nullptr);
    // Twenty frames give the slide time to move the panel and the rewards window time to close.
    Frames(20);
    // The grant does not depend on a flight: the same two lines are expected even when there is no
    // inventory on screen to fly to.
    EXPECT_EQ(granted, (std::vector<std::string>{"Gems 5 SniperMiniGameReward", "Wood 3 SniperMiniGameReward"}));
    if (hud != nullptr) {
        EXPECT_EQ(hud->appears, claim.hudAppears) << "the gems fly to the bar, only the wood slides";
    }
    // An empty panel ends the test at the first operand, so the position is not read when the
    // window is gone.
    EXPECT_EQ(panel && panel->GetAnchoredPosition().x != hiddenX, claim.miniGameInventorySlides);
    EXPECT_EQ(ui->GetWindow<UI::SniperMiniGameRewardsWindow>(), nullptr);
    EXPECT_EQ(FacadeWorld::host.GetLog().Messages(Engine::LogLevel::Error), std::vector<std::string>{})
        << "the pool holds every window the claim shows";
}

// The three cases follow the choice of destination: the mini-game window while it exists, even
// with a HUD up; the HUD once the player has left; and with neither, no slide at all.
INSTANTIATE_TEST_SUITE_P(
    Claims, SniperMiniGameClaimFlightsTest,
    ::testing::Values(ClaimCase{"InsideTheMiniGameIntoItsWindow", true, false, 0, true},
                      ClaimCase{"AfterLeavingIntoTheHud", true, true, 1, false},
                      ClaimCase{"AfterLeavingWithoutAHudNowhere", false, true, 0, false}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

}  // namespace SniperMiniGameClaimFlightsTestsLocal
}  // namespace CombatTests
