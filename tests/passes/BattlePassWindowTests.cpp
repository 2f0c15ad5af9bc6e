/*
 * Opens the shipped battle pass window on a window stack and checks the texts it shows, the button
 * it offers and the gems it pays. The fixture loads the model and ties it to the story, but leaves
 * it to each test to reach the gate that starts the first pass. Show puts a view model between
 * model and window. The tests then change the inventory or the clock and read the outcome from the
 * window's parts by path, without opening it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "passes/BattlePassModel.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/RegisterPassesTypes.h"
#include "passes/ui/BattlePassWindow.h"
#include "passes/ui/BattlePassWindowViewModel.h"
#include "platform/core/Transform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/widgets/UIButton.h"

namespace BattlePassWindowTestsLocal {

using Tundralis::BattlePassModel;
using Tundralis::ItemId;
using Tundralis::UI::BattlePassWindow;
using Tundralis::UI::BattlePassWindowViewModel;

// The same name goes to the model as its gate and to story.Reach, so the two must stay equal for a
// pass to start.
const char* const Gate = "gate";

// Stages at 10 and 30 tokens, each giving 5 gems; three days a pass.
const char* const WindowPassTable = R"({"durationDays": 3,
    "rewards": {"items": [{"id": 1, "itemId": "Gems", "amount": 5}]},
    "requirements": [10, 20],
    "tiers": [{"tier": "TierOne", "stages": [{"rewards": [1]}, {"rewards": [1]}]}]})";

// Runs as an argument of the FacadeWorld constructor, so the types are registered before that base
// is built. It runs again for each test, always on the one global registry.
std::vector<std::pair<std::string, std::string>> BattlePassWindowTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    Tundralis::RegisterPassesTypes(types);
    return {{"BattlePassWindow", Tests::ShippedText("templates/BattlePassWindow.json")}};
}

// The shipped window over a battle pass on a real window stack.
class BattlePassWindowTest : public PassesTests::PassesFixture, public FacadeTests::FacadeWorld {
protected:
    BattlePassWindowTest()
        : FacadeWorld(BattlePassWindowTemplates()), table(PassesTests::ReadPass(WindowPassTable)) {
        FacadeWorld::host.WriteContent("templates/PassStageRowView.json", Tests::ShippedText("templates/PassStageRowView.json"));
        local.SetBattlePasses({"first", "second"});
        battlePass = std::make_unique<BattlePassModel>(Collaborators(table, {"first", "second"}, Gate), &local);
        battlePass->LoadSync();
        battlePass->RegisterSessionTasks(&story);
    }
    // The model is disposed in the destructor body, while the other members and both base fixtures
    // are still alive.
    ~BattlePassWindowTest() override { battlePass->Dispose(); }

    BattlePassWindow* Show() {
        // The lambda below holds its own shared pointer, so the view model is alive whenever the
        // window is initialised, even after this function has returned.
        auto viewModel = std::make_shared<BattlePassWindowViewModel>(*battlePass, ui, &time, inventory.get());
        ui->ShowWindow<BattlePassWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                         [viewModel](BattlePassWindow* window) { window->Init(viewModel); });
        // The window is looked up only after a few frames, which give the stack time to bring it
        // up.
        Frames(3);
        return ui->GetWindow<BattlePassWindow>();
    }
    template <typename T>
    static T* Part(BattlePassWindow* window, const char* path) {
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject()->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(BattlePassWindow* window, const char* path) {
        auto* text = Part<Engine::Text>(window, path);
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    static bool ClaimShown(BattlePassWindow* window) {
        auto* claim = Part<Brask::UICore::UIButton>(window, "Panel/Claim");
        return claim != nullptr && claim->GetGameObject()->IsActiveSelf();
    }
    // Raises the button's click event directly and doesn't ask whether the button is shown, so a
    // hidden one can be clicked too. The path must name an existing button.
    static void Click(BattlePassWindow* window, const char* path) {
        Part<Brask::UICore::UIButton>(window, path)->onClick().Invoke();
    }

    Tundralis::BattlePassSettings table;
    Tundralis::BattlePassesLocalSettings local;
    // Declared after table and local, from which it is built, so it is destroyed before them.
    std::unique_ptr<BattlePassModel> battlePass;
};

TEST_F(BattlePassWindowTest, TheWindowFollowsThePassItsTokensAndClaimsTheFreeStages) {
    story.Reach(Gate);
    BattlePassWindow* window = Show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Title"), "Battle Pass 1");
    EXPECT_EQ(TextOf(window, "Panel/TimeLeft"), "3d");
    EXPECT_EQ(TextOf(window, "Panel/Tokens"), "0/10");
    EXPECT_EQ(TextOf(window, "Panel/Stages"), "0/2");
    EXPECT_FALSE(ClaimShown(window));

    // The stages need 10 and then 20 more tokens, so they lie at 10 and 30. With 12 tokens the
    // first is reached and the second is the next goal: "0/10" becomes "12/30" and one stage of
    // two counts.
    inventory->Add(ItemId::BattlePassToken, 12, "Test");
    EXPECT_EQ(TextOf(window, "Panel/Tokens"), "12/30");
    EXPECT_EQ(TextOf(window, "Panel/Stages"), "1/2");
    ASSERT_TRUE(ClaimShown(window));
    Click(window, "Panel/Claim");
    // One reached stage pays its 5 gems. The second click below leaves the amount at 5, so a stage
    // pays once.
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);
    EXPECT_FALSE(ClaimShown(window));
    Click(window, "Panel/Claim");  // nothing left to claim
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 5);

    // The next pass takes the tokens; the window names it.
    Engine::Clock::Set(kNow + 3 * kDay);
    // The clock now stands three days after kNow, the length of a pass, and the tick lets the
    // model and the window catch up. The 12 tokens don't carry over, so the count is back at
    // "0/10".
    time.SecondsTick.Raise(1);
    EXPECT_EQ(TextOf(window, "Panel/Title"), "Battle Pass 2");
    EXPECT_EQ(TextOf(window, "Panel/Tokens"), "0/10");

    Click(window, "Panel/Close");
    // Closing gets some frames to finish before the stack is asked for the window.
    Frames(30);
    EXPECT_EQ(ui->GetWindow<BattlePassWindow>(), nullptr);
}

TEST_F(BattlePassWindowTest, BeforeTheFirstPassTheWindowShowsNoTimeAndNothingToClaim) {
    // 50 tokens would be enough for both stages, at 10 and 30, but the gate is never reached in
    // this test. Without a running pass they count for nothing, so the stages stay at "0/2" and
    // the title has no number.
    inventory->Add(ItemId::BattlePassToken, 50, "Test");
    BattlePassWindow* window = Show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Title"), "Battle Pass");
    EXPECT_EQ(TextOf(window, "Panel/TimeLeft"), "");
    EXPECT_EQ(TextOf(window, "Panel/Stages"), "0/2");
    EXPECT_FALSE(ClaimShown(window));
}

}  // namespace BattlePassWindowTestsLocal
