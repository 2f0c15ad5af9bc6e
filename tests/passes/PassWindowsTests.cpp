/*
 * Opens the shipped pass, missions and rewards windows on a window stack and drives them through
 * button clicks and frames, with pass, mission and statistics models behind them. The fixture
 * registers the UI types, reads small reward tables and builds the two pass models; the missions
 * model is added where a test asks for it. A test then reaches the gate task to start the passes,
 * adds tokens to the shared inventory and reads the effect back from named parts of the windows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/IStoreBuyer.h"
#include "framework/pools/SimplePool.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "hud/rewards/RewardsWindow.h"
#include "hud/windows/RegisterHudWindowTypes.h"
#include "items/RegisterItemsTypes.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/BattlePassModel.h"
#include "passes/DailyMissionsModel.h"
#include "passes/DailyMissionsSettings.h"
#include "passes/RegisterPassesTypes.h"
#include "passes/ScavengePassLocalSettings.h"
#include "passes/ScavengePassModel.h"
#include "passes/ui/BattlePassWindow.h"
#include "passes/ui/BattlePassWindowViewModel.h"
#include "passes/ui/DailyMissionRowView.h"
#include "passes/ui/DailyMissionsWindow.h"
#include "passes/ui/DailyMissionsWindowViewModel.h"
#include "passes/ui/PassesRewardsWindows.h"
#include "passes/ui/PassStageRowView.h"
#include "passes/ui/ScavengePassWindow.h"
#include "passes/ui/ScavengePassWindowViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "sdk/statistics/StatisticsModel.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "tests/ui_framework/UiFixture.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/widgets/UIButton.h"

namespace PassWindowsTestsLocal {

using Tundralis::DailyMissionType;
using Tundralis::ItemId;

const char* const Gate = "gate";

// A store that prices everything alike and notes what it was asked to sell.
class WindowsStore final : public Tundralis::IStoreBuyer {
public:
    // The callback is dropped uncalled, so a purchase asked for here gets no answer; a test can
    // only see that it was asked.
    void BuyProduct(Tundralis::StoreProductName product, std::function<void(bool)>) override { asked.push_back(product); }
    std::string GetPrice(Tundralis::StoreProductName) const override { return "$4.99"; }
    std::vector<Tundralis::StoreProductName> asked;
};

// Requirements add up stage by stage: 10 for the first, 10 + 20 = 30 for the second, so 12 tokens
// read as 12/30. Stages name rewards by id, and both pay out reward 1, five gems. With a single
// tier, the claims in these tests all use tier 0.
const char* const WindowsPassTable = R"({"durationDays": 3,
    "rewards": {"items": [{"id": 1, "itemId": "Gems", "amount": 5}]},
    "requirements": [10, 20],
    "tiers": [{"tier": "TierOne", "stages": [{"rewards": [1]}, {"rewards": [1]}]}]})";

// E1: a login and a two-step chain of broken objects, 10 tokens a step; milestones at 10 and 30 tokens.
const char* const WindowsMissionsTable = R"({
    "rewards": {"items": [{"id": 0, "itemId": "DailyMissionsToken", "amount": 10},
                          {"id": 1, "itemId": "Gems", "amount": 2}]},
    "progression": {"progressItemId": "DailyMissionsToken",
                    "milestones": [{"requirement": 10, "rewards": [1]}, {"requirement": 30, "rewards": [1]}]},
    "stages": [{"scene": "E1_TheBeginning",
                "missions": {"dailyLogin": [{"requirement": 1, "rewards": [0]}],
                             "breakObjects": [{"requirement": 2, "rewards": [0]}, {"requirement": 5, "rewards": [0]}]}}]})";

// The HUD under the pass windows, reduced to its sliding inventory: it notes
// each time icons are sent to it.
class SlidingHud : public Brask::UICore::Window,
                   public Tundralis::UI::IGameplayWindow,
                   public Tundralis::UI::IDynamicResourcesFlightDestination {
public:
    ENGINE_CLASS(SlidingHud, Brask::UICore::Window)
    Tundralis::UI::IDynamicResourcesFlightDestination* DynamicResourceFlightDestination() const override { return self; }
    Engine::RectTransform* GetDestination(ItemId) override { return GetComponent<Engine::RectTransform>(); }
    void StartAppear() override { ++appears; }
    void KillAppear() override {}
    // The const getter above must hand out a non-const pointer, but inside it the object is const,
    // so the pointer is kept from construction.
    Tundralis::UI::IDynamicResourcesFlightDestination* const self = this;
    int appears = 0;
};

// Called in the fixture's initializer list as FacadeWorld's argument, so the types are registered
// before that world is built.
std::vector<std::pair<std::string, std::string>> PassWindowsTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is global and outlives a test, while this runs for each test, so a second
    // registration of the name is skipped.
    if (!types.Contains("PassWindowsTests.SlidingHud")) types.Register<SlidingHud>("PassWindowsTests.SlidingHud");
    Engine::RegisterPlatformUiInputTypes(types);
    Tundralis::RegisterPassesTypes(types);
    Tundralis::RegisterItemsTypes(types);
    Tundralis::UI::RegisterHudWindowTypes(types);
    // Most windows come from the shipped JSON, so the part paths used in the tests must match
    // those templates; only the HUD is a minimal entity.
    return {{"BattlePassWindow", Tests::ShippedText("templates/BattlePassWindow.json")},
            {"RewardsWindow", Tests::ShippedText("templates/RewardsWindow.json")},
            {"ScavengePassWindow", Tests::ShippedText("templates/ScavengePassWindow.json")},
            {"DailyMissionsWindow", Tests::ShippedText("templates/DailyMissionsWindow.json")},
            {"SlidingHud", UiTests::EntityTemplate("SlidingHud", "PassWindowsTests.SlidingHud", false)}};
}

// The shipped windows of the passes and the missions on a real window stack.
class PassWindowsTest : public PassesTests::PassesFixture, public FacadeTests::FacadeWorld {
protected:
    // PassesFixture is built before FacadeWorld, and both before the members, so their state is
    // there when the body makes the models.
    PassWindowsTest() : FacadeWorld(PassWindowsTemplates()), table(PassesTests::ReadPass(WindowsPassTable)) {
        for (const char* name : {"DailyMissionRowView", "InventoryItemView", "PassStageRowView"})
            FacadeWorld::host.WriteContent(std::string("templates/") + name + ".json",
                                           Tests::ShippedText(std::string("templates/") + name + ".json"));
        local.SetBattlePasses({"first"});
        scavengeLocal.SetScavengePasses({{"s-first", ItemId::Undefined}, {"s-second", ItemId::Undefined}});
        // Both passes run on the same table, gate and story, so one Reach of the gate starts both.
        // The settings were filled first, because each model gets a pointer to its own.
        battlePass = std::make_unique<Tundralis::BattlePassModel>(Collaborators(table, {"first"}, Gate), &local);
        battlePass->LoadSync();
        battlePass->RegisterSessionTasks(&story);
        scavengePass = std::make_unique<Tundralis::ScavengePassModel>(Collaborators(table, {"s-first", "s-second"}, Gate),
                                                                      &scavengeLocal);
        scavengePass->LoadSync();
        scavengePass->RegisterSessionTasks(&story);
    }
    // This body runs before members and bases are destroyed, so the models are disposed while the
    // story, inventory and UI still exist. The missions pointer stays null unless the test called
    // MakeMissions.
    ~PassWindowsTest() override {
        battlePass->Dispose();
        scavengePass->Dispose();
        if (missions != nullptr) missions->Dispose();
    }

    // The lambda holds the view model by shared pointer and gives it to the window's Init; three
    // frames pass before the window is looked up. The lookup can give null, so tests assert on the
    // result before using it.
    template <typename W, typename VM>
    W* Show(std::shared_ptr<VM> viewModel) {
        ui->ShowWindow<W>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [viewModel](W* window) { window->Init(viewModel); });
        Frames(3);
        return ui->GetWindow<W>();
    }
    static Engine::GameObject* Part(Brask::UICore::Window* window, const std::string& path) {
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject() : nullptr;
    }
    // A missing part, or one without a Text, reads as a marker string, which keeps it apart from a
    // text that is there but blank.
    static std::string TextOf(Brask::UICore::Window* window, const std::string& path) {
        Engine::GameObject* part = Part(window, path);
        auto* text = part != nullptr ? part->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    // Reads the part's own active flag, not its parents'. A missing part also counts as not shown,
    // so a false answer alone does not prove the path is right.
    static bool Shown(Brask::UICore::Window* window, const std::string& path) {
        Engine::GameObject* part = Part(window, path);
        return part != nullptr && part->IsActiveSelf();
    }
    // The fatal assertion needs a void function; on failure it leaves only this helper, and the
    // calling test goes on.
    static void Click(Brask::UICore::Window* window, const std::string& path) {
        Engine::GameObject* part = Part(window, path);
        auto* button = part != nullptr ? part->GetComponent<Brask::UICore::UIButton>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->onClick().Invoke();
    }

    // The scene is set and the statistics are loaded before the missions model loads, so that it
    // finds the E1 stage of the table and a login already counted.
    void MakeMissions() {
        Tundralis::ReadJson(nlohmann::json::parse(WindowsMissionsTable), missionsTable);
        scenes.SetCurrentScene(Tundralis::Scene::E1_TheBeginning);
        statistics = std::make_unique<Tundralis::StatisticsModel>(time);
        statistics->LoadSync();  // the day's first login
        Tundralis::DailyMissionsModel::Collaborators c;
        c.inventory = inventory.get();
        c.time = &time;
        c.statistics = statistics.get();
        c.scenes = &scenes;
        c.settings = &missionsTable;
        // The lambda owns its copy of the gate name, so the reference it returns stays good as
        // long as the function itself is kept.
        c.gateTask = [gate = std::string(Gate)]() -> const std::string& { return gate; };
        c.rewardContext.inventoryModel = inventory.get();
        c.rewardContext.items = items;
        missions = std::make_unique<Tundralis::DailyMissionsModel>(std::move(c));
        missions->LoadSync();
        missions->RegisterSessionTasks(&story);
    }

    // The settings are declared before the models that point to them. Members are destroyed in
    // reverse order, so each model goes before what it uses; the same holds for the statistics and
    // the missions below.
    Tundralis::BattlePassSettings table;
    Tundralis::BattlePassesLocalSettings local;
    Tundralis::ScavengePassLocalSettings scavengeLocal;
    std::unique_ptr<Tundralis::BattlePassModel> battlePass;
    std::unique_ptr<Tundralis::ScavengePassModel> scavengePass;
    Tundralis::DailyMissionsSettings missionsTable;
    Tundralis::ScenesModel scenes{nullptr};
    std::unique_ptr<Tundralis::StatisticsModel> statistics;
    std::unique_ptr<Tundralis::DailyMissionsModel> missions;
};

TEST_F(PassWindowsTest, TheScavengePassWindowFollowsItsPassAndClosesItselfAlone) {
    story.Reach(Gate);
    auto* battle = Show<Tundralis::UI::BattlePassWindow>(
        std::make_shared<Tundralis::UI::BattlePassWindowViewModel>(*battlePass, ui, &time, inventory.get()));
    ASSERT_NE(battle, nullptr);
    // Outlives the pooled window, which keeps its view model until the world goes.
    static WindowsStore store;
    // A static keeps its notes between runs of the test in one process, so they are wiped first.
    store.asked.clear();
    auto* window = Show<Tundralis::UI::ScavengePassWindow>(
        std::make_shared<Tundralis::UI::ScavengePassWindowViewModel>(*scavengePass, ui, &time, inventory.get(), &store));
    ASSERT_NE(window, nullptr);
    // The battle pass window was opened without a store: nothing for sale there.
    EXPECT_FALSE(Shown(battle, "Panel/Buy"));
    ASSERT_TRUE(Shown(window, "Panel/Buy"));
    EXPECT_EQ(TextOf(window, "Panel/Buy/Price"), "$4.99");
    Click(window, "Panel/Buy");
    EXPECT_EQ(store.asked, std::vector<Tundralis::StoreProductName>{Tundralis::StoreProductName::ScavengePass});
    // Two kinds of window: the stack tells them apart.
    EXPECT_NE(static_cast<Brask::UICore::Window*>(window), static_cast<Brask::UICore::Window*>(battle));
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::BattlePassWindow>(), battle);

    EXPECT_EQ(TextOf(window, "Panel/Title"), "Scavenge Pass 1");
    EXPECT_EQ(TextOf(window, "Panel/TimeLeft"), "3d");
    EXPECT_EQ(TextOf(window, "Panel/Tokens"), "0/10");
    EXPECT_FALSE(Shown(window, "Panel/Claim"));
    // Twelve tokens pass the first stage at 10, so the counter turns to the second at 30 and one
    // stage of two counts as reached.
    inventory->Add(ItemId::ScavengePassResourceToken, 12, "Test");
    EXPECT_EQ(TextOf(window, "Panel/Tokens"), "12/30");
    EXPECT_EQ(TextOf(window, "Panel/Stages"), "1/2");
    ASSERT_TRUE(Shown(window, "Panel/Claim"));
    // The battle pass window counts its own tokens.
    EXPECT_EQ(TextOf(battle, "Panel/Tokens"), "0/10");
    Click(window, "Panel/Claim");
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    EXPECT_FALSE(Shown(window, "Panel/Claim"));

    Click(window, "Panel/Close");
    Frames(30);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::ScavengePassWindow>(), nullptr);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::BattlePassWindow>(), battle);
}

TEST_F(PassWindowsTest, TheMissionsWindowListsTheDaysMissionsAndClaimsThemAndTheMilestones) {
    MakeMissions();
    story.Reach(Gate);
    auto* window = Show<Tundralis::UI::DailyMissionsWindow>(
        std::make_shared<Tundralis::UI::DailyMissionsWindowViewModel>(*missions, ui, &time));
    ASSERT_NE(window, nullptr);
    // Each mission kind has one row: the two steps of the chain share a row, which moves to the
    // next step when claimed.
    ASSERT_EQ(window->Rows().size(), 2u);
    auto row = [window](size_t i) { return window->Rows()[i].Get(); };
    auto rowText = [&](size_t i, const char* part) {
        const Engine::Transform* found = row(i)->GetGameObject()->GetTransform().Find(part);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    };
    auto rowShown = [&](size_t i, const char* part) {
        const Engine::Transform* found = row(i)->GetGameObject()->GetTransform().Find(part);
        return found != nullptr && found->GetGameObject()->IsActiveSelf();
    };
    auto rowClaim = [&](size_t i) {
        row(i)->GetGameObject()->GetTransform().Find("Claim")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()
            ->onClick().Invoke();
    };
    // The login is complete at once because loading the statistics counted it, so its row opens at
    // 1/1, ready to claim.
    EXPECT_EQ(rowText(0, "Description"), "Log in");
    EXPECT_EQ(rowText(0, "Progress"), "1/1");
    EXPECT_TRUE(rowShown(0, "Claim"));
    EXPECT_EQ(rowText(1, "Description"), "Break objects");
    EXPECT_EQ(rowText(1, "Progress"), "0/2");
    EXPECT_FALSE(rowShown(1, "Claim"));
    EXPECT_EQ(TextOf(window, "Panel/Milestones"), "0/10");
    EXPECT_FALSE(Shown(window, "Panel/ClaimMilestone"));

    // The claim pays 10 tokens, enough for the first milestone. The login has no further step, so
    // its row turns to Done and drops its progress text.
    rowClaim(0);
    EXPECT_EQ(inventory->GetAmount(ItemId::DailyMissionsToken), 10);
    EXPECT_TRUE(rowShown(0, "Done"));
    EXPECT_FALSE(rowShown(0, "Claim"));
    EXPECT_EQ(rowText(0, "Progress"), "");
    EXPECT_EQ(TextOf(window, "Panel/Milestones"), "10/10");
    ASSERT_TRUE(Shown(window, "Panel/ClaimMilestone"));
    // Milestones measure tokens without spending them: after the first one pays two gems the count
    // is still 10, now against 30.
    Click(window, "Panel/ClaimMilestone");
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 2);
    EXPECT_FALSE(Shown(window, "Panel/ClaimMilestone"));
    EXPECT_EQ(TextOf(window, "Panel/Milestones"), "10/30");

    // The day's count beyond a step's need shows the need reached.
    statistics->DailyStatistics().SetDestroyedObjectsCount(3);
    EXPECT_EQ(rowText(1, "Progress"), "2/2");
    ASSERT_TRUE(rowShown(1, "Claim"));
    // The count belongs to the day and is not used up by a claim, so the next step starts from the
    // 3 objects already broken.
    rowClaim(1);
    EXPECT_EQ(rowText(1, "Progress"), "3/5");
    EXPECT_FALSE(rowShown(1, "Claim"));

    Click(window, "Panel/Close");
    Frames(30);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::DailyMissionsWindow>(), nullptr);
}

TEST_F(PassWindowsTest, ThePassWindowListsItsStagesAndClaimsARowsStage) {
    story.Reach(Gate);
    auto* window = Show<Tundralis::UI::BattlePassWindow>(
        std::make_shared<Tundralis::UI::BattlePassWindowViewModel>(*battlePass, ui, &time, inventory.get()));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->StageRows().size(), 2u);
    auto part = [window](size_t row, const char* path) {
        const Engine::Transform* found = window->StageRows()[row].Get()->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    };
    auto text = [&](size_t row, const char* path) { return part(row, path)->GetComponent<Engine::Text>()->GetText(); };
    auto shown = [&](size_t row, const char* path) { return part(row, path)->IsActiveSelf(); };
    // Rows show the summed requirement, so the second reads 30 and not the table's 20.
    EXPECT_EQ(text(0, "Stage"), "Stage 1");
    EXPECT_EQ(text(0, "Requirement"), "10");
    EXPECT_EQ(text(1, "Stage"), "Stage 2");
    EXPECT_EQ(text(1, "Requirement"), "30");
    EXPECT_FALSE(shown(0, "Reached"));
    EXPECT_FALSE(shown(0, "Claim"));

    inventory->Add(ItemId::BattlePassToken, 12, "Test");
    EXPECT_TRUE(shown(0, "Reached"));
    ASSERT_TRUE(shown(0, "Claim"));
    EXPECT_FALSE(shown(1, "Reached"));
    part(0, "Claim")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    EXPECT_FALSE(shown(0, "Claim"));
    EXPECT_TRUE(shown(0, "Claimed"));
    EXPECT_FALSE(shown(1, "Claimed"));
    // The next pass starts with nothing reached or claimed.
    Engine::Clock::Set(kNow + 3 * kDay);
    // The clock has moved by the three days a pass lasts, and the tick has the model notice. The
    // settings list a single battle pass, so the next one is the same entry again with fresh
    // progress.
    time.SecondsTick.Raise(1);
    EXPECT_FALSE(shown(0, "Reached"));
    EXPECT_FALSE(shown(0, "Claimed"));
}

// The rewards window of a claim shows over the pass's own window only.
TEST_F(PassWindowsTest, AStageClaimedInItsPassWindowShowsItsRewardsOverIt) {
    battlePass->SetRewardsPresenter(Tundralis::UI::PassesRewardsWindows::BattlePass(ui, nullptr, items));
    scavengePass->SetRewardsPresenter(Tundralis::UI::PassesRewardsWindows::ScavengePass(ui, nullptr, items));
    story.Reach(Gate);
    // Thirty tokens reach both stages of a pass, and a claim does not use them up, so each pass
    // has one stage left after the first claims.
    inventory->Add(ItemId::BattlePassToken, 30, "Test");
    inventory->Add(ItemId::ScavengePassResourceToken, 30, "Test");
    // Claimed elsewhere (a script, a test): nothing shows.
    ASSERT_TRUE(battlePass->TryClaimStage(0, 0));
    ASSERT_TRUE(scavengePass->TryClaimStage(0, 0));
    Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::RewardsWindow>(), nullptr);

    auto* window = Show<Tundralis::UI::BattlePassWindow>(
        std::make_shared<Tundralis::UI::BattlePassWindowViewModel>(*battlePass, ui, &time, inventory.get()));
    ASSERT_NE(window, nullptr);
    // Stage 0 was claimed above, so the button takes stage 1. That is why the direct claim of tier
    // 0, stage 1 further down is refused.
    Click(window, "Panel/Claim");
    Frames(3);
    auto* rewards = ui->GetWindow<Tundralis::UI::RewardsWindow>();
    ASSERT_NE(rewards, nullptr);
    size_t shown = 0;
    for (const auto& view : rewards->CreatedItemViews()) shown += view->GetGameObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1u);  // the stage's gems
    // Three claims of five gems: the first stage of each pass, then this one.
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 15);
    // A refused claim shows nothing more.
    ui->HideWindow<Tundralis::UI::RewardsWindow>();
    // The window has to be gone before the refused claim, or the old one would be taken for a new
    // one.
    Frames(30);
    ASSERT_EQ(ui->GetWindow<Tundralis::UI::RewardsWindow>(), nullptr);
    EXPECT_FALSE(battlePass->TryClaimStage(0, 1));
    Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::RewardsWindow>(), nullptr);
    // The battle pass window does not show the scavenge pass's rewards.
    scavengePass->TryClaimStage(0, 1);
    // The battle pass window is still open here, so this shows that the presenter looks for its
    // own pass's window and not for just any.
    Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::RewardsWindow>(), nullptr);
}

// A backpack-only reward has nowhere of its pass window to go: it slides into the HUD's inventory.
TEST_F(PassWindowsTest, ABackpackOnlyRewardFliesIntoTheHudsSlidingInventory) {
    auto* poolObject = Engine::GameObject::Create("Icons");
    Brask::SimplePool* icons = poolObject->AddComponent<Brask::SimplePool>();
    Tundralis::UI::FlyingResourcesModel flyingModel(*icons, items);
    // The facade uses the flying model, which uses the pool, so they are declared in that order
    // and the locals go away in reverse. The presenter is handed a pointer to this local, so
    // claims that show rewards belong inside this test.
    Tundralis::UI::FlyingResourcesFacadeModel flights(ui, flyingModel);
    battlePass->SetRewardsPresenter(Tundralis::UI::PassesRewardsWindows::BattlePass(ui, &flights, items));
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 30, "Test");

    // The HUD is opened first, so it lies under the pass window and is already on the stack when
    // the icons need somewhere to go.
    ui->ShowWindow<SlidingHud>();
    Frames(3);
    auto* hud = ui->GetWindow<SlidingHud>();
    ASSERT_NE(hud, nullptr);
    auto* window = Show<Tundralis::UI::BattlePassWindow>(
        std::make_shared<Tundralis::UI::BattlePassWindowViewModel>(*battlePass, ui, &time, inventory.get()));
    ASSERT_NE(window, nullptr);
    Click(window, "Panel/Claim");
    Frames(3);
    auto* rewards = ui->GetWindow<Tundralis::UI::RewardsWindow>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(hud->appears, 0) << "nothing flies before the tap";
    const Engine::Transform* tap = rewards->GetGameObject()->GetTransform().Find("TapArea");
    ASSERT_NE(tap, nullptr);
    // The tap sends the icons off within the call itself: the count is checked with no frames in
    // between.
    tap->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(hud->appears, 1) << "the stage's gems went to the HUD's inventory";
    flights.Dispose();
}

TEST_F(PassWindowsTest, AClaimedMilestoneShowsItsRewardsAndAMissionNone) {
    MakeMissions();
    missions->SetMilestoneRewardsPresenter(Tundralis::UI::PassesRewardsWindows::DailyMilestone(ui, nullptr, items));
    story.Reach(Gate);
    // The login claim must come first, since its 10 tokens are what reach milestone 0. Only
    // milestones were given a presenter, so this claim opens no window.
    ASSERT_TRUE(missions->TryClaimMission(DailyMissionType::DailyLogin));
    Frames(3);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::RewardsWindow>(), nullptr);
    ASSERT_TRUE(missions->TryClaimMilestone(0));
    Frames(3);
    auto* rewards = ui->GetWindow<Tundralis::UI::RewardsWindow>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_FALSE(rewards->CreatedItemViews().empty());
    EXPECT_TRUE(rewards->CreatedItemViews()[0]->GetGameObject()->IsActiveSelf());
}

}  // namespace PassWindowsTestsLocal
