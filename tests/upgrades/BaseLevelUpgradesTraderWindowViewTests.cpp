/*
 * Opens the base upgrades trader window from its shipped templates over a real view model and
 * checks rows, texts and buttons by their path in the hierarchy. The fixture's constructor adds
 * the upgrades and one lock, calls Ready(), then builds and loads the upgrades model. A test picks
 * the workshops on offer through Show(), which builds the view model and runs frames until the
 * window can be fetched. From there the static helpers read parts or press buttons, while Advance
 * and Frames move crafts and redraws along.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "hud/RegisterHudTypes.h"
#include "hud/traders/BaseLevelUpgradeItemView.h"
#include "hud/traders/BaseLevelUpgradesTraderWindow.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "items/RegisterItemsTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/RegisterSpineTypes.h"
#include "tests/hud/traders_BaseLevelTraderFixture.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/BaseLevelUpgradesModel.h"
#include "upgrades/windows/BaseLevelUpgradesTraderWindowViewModel.h"

namespace UpgradesTests {
namespace BaseLevelUpgradesTraderWindowViewTestsLocal {

using namespace Tundralis;
using Tundralis::UI::BaseLevelUpgradeItemView;
using Tundralis::UI::BaseLevelUpgradesTraderWindow;

std::string ShippedTemplate(const std::string& name) { return Tests::RequiredShippedText("templates/" + name + ".json"); }

// Runs while the FacadeWorld base is being constructed, so the types are in the global registry
// before that world receives the window template.
std::vector<std::pair<std::string, std::string>> TraderTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    RegisterItemsTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    return {{"BaseLevelUpgradesTraderWindow", ShippedTemplate("BaseLevelUpgradesTraderWindow")}};
}

// The shipped window over the trader's view model: the bed and the chest open, the sofa locked by base
// level, the armchair at its last level.
class BaseLevelUpgradesTraderWindowViewTest : public HudTests::BaseLevelTraderFixture, public FacadeTests::FacadeWorld {
protected:
    BaseLevelUpgradesTraderWindowViewTest() : FacadeWorld(TraderTemplates()) {
        // The row and required-item templates are written as content files instead of being handed
        // to the base constructor with the window's. The qualified name picks the host that
        // belongs to FacadeWorld.
        FacadeWorld::host.WriteContent("templates/BaseLevelUpgradeItemView.json", ShippedTemplate("BaseLevelUpgradeItemView"));
        FacadeWorld::host.WriteContent("templates/TraderRequiredItemView.json", ShippedTemplate("TraderRequiredItemView"));
        // The fourth argument is the craft time in seconds. The chest has 30, so after Advance(10)
        // its row reads "20s", and 20 more seconds complete it.
        AddUpgrade(WorkshopId::BL_Bed, "BaseUpgrade_Bed", 2, 60, 3);
        AddUpgrade(WorkshopId::BL_Chest, "BaseUpgrade_Chest", 1, 30, 1);
        // Shares its name with BL_Chest, so the two workshops become one row. The row leads at
        // BL_Chest first and moves on to BL_Chest_2 once the first is claimed.
        AddUpgrade(WorkshopId::BL_Chest_2, "BaseUpgrade_Chest", 1, 30, 1);
        AddUpgrade(WorkshopId::BL_Sofa, "BaseUpgrade_Sofa", 1, 30, 1);
        // The trailing true is what puts the armchair at its last level, where its row has nothing
        // more to start.
        AddUpgrade(WorkshopId::BL_Armchair, "BaseUpgrade_Armchair", 1, 30, 1, true);
        // The sofa asks for base level 50, which this fixture's stats do not reach, so its row
        // shows the Locked container.
        BaseLevelUpgradeWorkshopLockSettings lock;
        lock._workshopId = WorkshopId::BL_Sofa;
        lock._baseLevelToUnlock = 50;
        recipes._baseLevelUpgradeLockSettings.push_back(lock);
        Ready();
        // The model receives plain pointers, so the stats, unlocks and recipes behind them must
        // outlive it.
        BaseLevelUpgradesModel::Collaborators c;
        c.stats = &Stats();
        c.unlocks = &unlocks;
        c.craft = &recipes;
        upgrades = std::make_unique<BaseLevelUpgradesModel>(c);
        upgrades->LoadSync();
    }
    // Drops the model first, while everything its collaborators point at still exists.
    ~BaseLevelUpgradesTraderWindowViewTest() override { upgrades.reset(); }

    // Opens the window on the given workshops and returns it, or null if it is not showing. The
    // workshops are set before the view model is built, so each test must choose them here and not
    // afterwards.
    BaseLevelUpgradesTraderWindow* Show(const std::vector<WorkshopId>& workshops) {
        trader.SetWorkshops(workshops);
        BaseLevelUpgradesTraderWindowContext c;
        // Assigns only the CraftWindowModels base part of the context; the window's own fields are
        // filled in by the lines that follow.
        static_cast<UI::CraftWindowModels&>(c) = RowContext();
        c.ui = ui;
        c.upgrades = upgrades.get();
        c.stats = &Stats();
        c.statsSettings = &statsSettings;
        auto viewModel = std::make_shared<BaseLevelUpgradesTraderWindowViewModel>(c, trader);
        // The callback holds the view model by shared pointer, so it stays alive until Init has
        // run, whether or not that happens inside this call.
        ui->ShowWindow<BaseLevelUpgradesTraderWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                      [viewModel](BaseLevelUpgradesTraderWindow* window) { window->Init(viewModel); });
        Frames(3);
        return ui->GetWindow<BaseLevelUpgradesTraderWindow>();
    }

    // A missing path fails the test but does not stop it. The helpers below then fall back to
    // false, "<no text>" or no tap, so even EXPECT_FALSE(Shown(...)) cannot pass unnoticed on a
    // misspelt path.
    static Engine::GameObject* Part(const Engine::Component& view, const char* path) {
        Engine::Transform* found = view.GetGameObject()->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Looks at the part's own active flag, so a part under a hidden parent can still count as
    // shown.
    static bool Shown(const Engine::Component& view, const char* path) {
        Engine::GameObject* part = Part(view, path);
        return part != nullptr && part->IsActiveSelf();
    }
    // The "<no text>" fallback keeps a missing label or Text component apart from a label that is
    // really empty.
    static std::string TextOf(const Engine::Component& view, const char* path) {
        Engine::GameObject* part = Part(view, path);
        Engine::Text* text = part != nullptr ? part->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<no text>");
    }
    // Raises the button's click event directly, without going through pointer input or hit
    // testing.
    static void Tap(const Engine::Component& view, const char* path) {
        Engine::GameObject* part = Part(view, path);
        if (part != nullptr) part->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }
    // Which of the four state containers of the row are shown, in authored order.
    static std::vector<bool> Containers(const BaseLevelUpgradeItemView& row) {
        // The position carries the meaning: {true, false, false, false} is a row ready to start,
        // and {false, false, true, false} is one waiting for its claim.
        return {Shown(row, "NotStarted"), Shown(row, "InProgress"), Shown(row, "Completed"), Shown(row, "Locked")};
    }

    TraderStandIn trader;
    BaseLevelUpgradeUnlocksSettings unlocks;
    // Declared after unlocks, which it points at, so member order alone would also destroy it
    // first.
    std::unique_ptr<BaseLevelUpgradesModel> upgrades;
};

// Four workshops with four different names give four rows, in the order they were passed: bed at
// 0, sofa at 2, armchair at 3.
TEST_F(BaseLevelUpgradesTraderWindowViewTest, TheWindowDrawsARowPerUpgradeWithItsLockAndMaxLevelLooks) {
    BaseLevelUpgradesTraderWindow* window =
        Show({WorkshopId::BL_Bed, WorkshopId::BL_Chest, WorkshopId::BL_Sofa, WorkshopId::BL_Armchair});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "Panel/Title"), "IMPROVEMENTS");
    EXPECT_EQ(TextOf(*window, "Panel/BaseLevel/Holder/Type"), "Base lvl");
    EXPECT_FALSE(Shown(*window, "Panel/Empty"));
    ASSERT_EQ(window->RowViews().size(), 4u);
    const BaseLevelUpgradeItemView& bed = *window->RowViews()[0].Get();
    EXPECT_EQ(TextOf(bed, "Product/Name"), "Bed");
    // The level is the one the craft would give, not the one owned. The unbuilt bed shows 1 with
    // "Build", while the chest in the next test, owned at level 1, shows 2 with "Upgrade".
    EXPECT_EQ(TextOf(bed, "Product/Level"), "<color=#A8B3C2>Lv </color><color=#FFDC7D>1</color>");
    EXPECT_EQ(TextOf(bed, "Product/StatGain"), "+2");
    EXPECT_EQ(TextOf(bed, "Product/StatUnit"), "Lvl");
    EXPECT_EQ(TextOf(bed, "NotStarted/Start/Label"), "Build");
    EXPECT_TRUE(Shown(bed, "Product/New"));
    EXPECT_EQ(Containers(bed), (std::vector<bool>{true, false, false, false}));
    ASSERT_EQ(bed.RequiredItemViews().size(), 2u);
    EXPECT_EQ(TextOf(*bed.RequiredItemViews()[0].Get(), "Name"), "Wood");
    EXPECT_EQ(TextOf(*bed.RequiredItemViews()[0].Get(), "Count"), "2");

    // A locked row also loses its New badge, which the open bed row above does have.
    const BaseLevelUpgradeItemView& sofa = *window->RowViews()[2].Get();
    EXPECT_TRUE(Shown(sofa, "Locked"));
    EXPECT_FALSE(Shown(sofa, "Product/New"));

    const BaseLevelUpgradeItemView& armchair = *window->RowViews()[3].Get();
    EXPECT_TRUE(Shown(armchair, "MaxLevel"));
    EXPECT_FALSE(Shown(armchair, "NotStarted/Start"));
    EXPECT_FALSE(Shown(armchair, "Required"));
    // The same two parts are checked on the bed, to show that it is the last level that hides them
    // and not the template.
    EXPECT_TRUE(Shown(bed, "NotStarted/Start"));
    EXPECT_TRUE(Shown(bed, "Required"));
}

TEST_F(BaseLevelUpgradesTraderWindowViewTest, ARowFollowsItsCraftAndAClaimRedrawsTheRowsInTheViewsItHas) {
    // Three workshops, but two rows, because both chest workshops belong to the same upgrade.
    BaseLevelUpgradesTraderWindow* window = Show({WorkshopId::BL_Bed, WorkshopId::BL_Chest, WorkshopId::BL_Chest_2});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->RowViews().size(), 2u);
    BaseLevelUpgradeItemView* chest = window->RowViews()[1].Get();
    // One Wood and one Metal let the chest be started, so they have to be in the inventory before
    // the tap.
    inventory->Add(ItemId::Wood, 1, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    Tap(*chest, "NotStarted/Start");
    EXPECT_EQ(Containers(*chest), (std::vector<bool>{false, true, false, false}));
    Advance(10);
    EXPECT_EQ(TextOf(*chest, "InProgress/TimeLeft"), "20s");
    // Taken while the craft is running and used twice: the claim colour must differ from it, and a
    // row ready to start must match it again.
    const Engine::Color idle = chest->GetComponent<Engine::Image>()->GetColor();

    // 10 + 20 seconds reach the chest's 30, which moves the row from InProgress to Completed.
    Advance(20);
    EXPECT_EQ(Containers(*chest), (std::vector<bool>{false, false, true, false}));
    EXPECT_NE(chest->GetComponent<Engine::Image>()->GetColor(), idle) << "the claim colour";

    Tap(*chest, "Completed/Claim");
    Frames(1);
    // The owned chest (level 1) now leads at its second workshop, drawn in the first of the same two row views.
    ASSERT_EQ(window->RowViews().size(), 2u);
    // Fetched again from RowViews because the chest has moved from index 1 to index 0. The earlier
    // pointer still refers to the view that stood second before the claim.
    const BaseLevelUpgradeItemView& first = *window->RowViews()[0].Get();
    EXPECT_EQ(TextOf(first, "Product/Name"), "Chest");
    EXPECT_EQ(TextOf(first, "NotStarted/Start/Label"), "Upgrade");
    EXPECT_EQ(TextOf(first, "Product/Level"), "<color=#A8B3C2>Lv </color><color=#FFDC7D>2</color>");
    EXPECT_EQ(Containers(first), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(first.GetComponent<Engine::Image>()->GetColor(), idle);
    // The trade is recorded against the first chest workshop, the one that was claimed, although
    // the row now stands for the second.
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::BaseLevelUpgrades, WorkshopId::BL_Chest));
    ASSERT_TRUE(window->RowViews()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(TextOf(*window->RowViews()[1].Get(), "Product/Name"), "Bed");
}

// With no workshops the window still opens, with the empty text in place of rows. After Back it
// needs a few frames before GetWindow returns null.
TEST_F(BaseLevelUpgradesTraderWindowViewTest, AnEmptyTraderShowsTheEmptyTextAndBackClosesTheWindow) {
    BaseLevelUpgradesTraderWindow* window = Show({});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "Panel/Empty"));
    EXPECT_TRUE(window->RowViews().empty());
    Tap(*window, "Panel/Back");
    Frames(3);
    EXPECT_EQ(ui->GetWindow<BaseLevelUpgradesTraderWindow>(), nullptr);
}

}  // namespace BaseLevelUpgradesTraderWindowViewTestsLocal
}  // namespace UpgradesTests
