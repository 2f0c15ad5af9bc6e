#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/ToolViewModel.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "player/gathering/BoosterType.h"
#include "player/gathering/IHeldToolsSource.h"
#include "player/gathering/IToolBooster.h"
#include "framework/RemoteGameConfig.h"
#include "hud/IToastPresenter.h"
#include "scavenges/IScavengeActivity.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "upgrades/ISkipTimeWindows.h"

namespace CraftingTests {
namespace {

using Events = std::vector<std::string>;

const char* const ToolsCatalogue = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood"}, {"_id": "Nail", "_namePlural": "Nails", "_icon": "Sprites/Items/Nail"},
        {"_id": "Rope", "_namePlural": "Rope"}],
    "_gatheringTools": [
        {"_id": "GatheringTool0", "_category": "GatheringTool", "_type": "Main", "_level": 0},
        {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2, "_icon": "Sprites/Items/Axe2"}]
})";

struct Toasts : UI::IToastPresenter {
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    Events shown;
};

struct Scavenge : IScavengeActivity {
    bool IsScavengeActive() const override { return active; }
    bool active = false;
};

struct SkipWindows : ISkipTimeWindows {
    void ShowCraftSkip(WorkshopId workshop) override { opened.push_back(WorkshopIdText(workshop)); }
    void ShowIdleLootSkip(IdleLootGeneratorGroupId) override {}
    void ShowLootDeliverySkip(const SerializableGuid&) override {}
    Events opened;
};

struct HeldTools : Gameplay::IHeldToolsSource {
    const GatheringToolItemSettings* HeldToolSettings(GatheringToolType type) const override {
        return type == GatheringToolType::Main ? main : nullptr;
    }
    Engine::Event<Gameplay::IGatheringTool*>& AnyToolChangedEvent() override { return changed; }
    const GatheringToolItemSettings* main = nullptr;
    Engine::Event<Gameplay::IGatheringTool*> changed;
};

struct Booster : Gameplay::IToolBooster {
    bool IsBoosterActive(Gameplay::BoosterType) const override { return active; }
    float ToolDamageMultiplier() const override { return 1.0f; }
    bool active = false;
};

// The HUD strip over a craft model with nails (2 Wood, 12000 s each), rope
// (1 Wood, 20 s) and the axe upgrade (a gathering tool at the axe workbench).
class CraftingViewsTest : public ItemsTests::InventoryFixture {
protected:
    CraftingViewsTest() {
        Engine::Clock::Set(IdleT0);
        catalogue = LoadCatalogue(ToolsCatalogue);
        tools = std::make_unique<InventoryModel>(catalogue, nullptr);
        tools->LoadSync();
        tools->Add(ItemId::Wood, 100, "Test");
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(
            ItemId::Nail, WorkshopId::MechanicCraft_Nails, 12000.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 2, false}}));
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(
            ItemId::Rope, WorkshopId::MechanicCraft_Bolts, 20.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}));
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(
            ItemId::GatheringTool2, WorkshopId::Workbench_Axe, 75.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}));
        recipes.RebuildLookups();
        CraftModel::Collaborators c;
        c.itemsSettings = catalogue;
        crafts = std::make_unique<CraftModel>(recipes, *tools, std::move(c));
        crafts->LoadSync();
    }
    ~CraftingViewsTest() override { Engine::Clock::UseDeviceClock(); }
    static std::int64_t Now() { return Engine::Clock::UtcNowSeconds(); }
    CraftingViewsContext Context() {
        CraftingViewsContext context;
        context.crafts = crafts.get();
        context.items = catalogue;
        context.skipWindows = &skipWindows;
        context.toast = &toasts;
        context.scavenges = &scavenge;
        context.remote = &remote;
        context.showWorkshop = [this](WorkshopId workshop) { shown.push_back(WorkshopIdText(workshop)); };
        return context;
    }

    const ItemsSettings* catalogue = nullptr;
    std::unique_ptr<InventoryModel> tools;
    CraftSettings recipes;
    std::unique_ptr<CraftModel> crafts;
    Brask::RemoteGameConfig remote;
    SkipWindows skipWindows;
    Toasts toasts;
    Scavenge scavenge;
    Events shown;
};

TEST_F(CraftingViewsTest, TheStripFollowsTheCraftsButNotTheToolWorkbenches) {
    CraftingItemsViewModel strip(Context());
    EXPECT_FALSE(strip.IsVisible().Value());
    EXPECT_FALSE(strip.IsBubbleVisible().Value());
    EXPECT_FALSE(strip.IsCogsIconVisible().Value());

    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    EXPECT_FALSE(strip.IsVisible().Value());
    EXPECT_TRUE(strip.ItemsViewModels().Value()->empty());

    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 1);
    EXPECT_TRUE(strip.IsVisible().Value());
    EXPECT_TRUE(strip.IsCogsIconVisible().Value());
    EXPECT_FALSE(strip.IsBubbleVisible().Value());
    ASSERT_EQ(strip.ItemsViewModels().Value()->size(), 1u);  // the axe upgrade is a gathering tool: no cell

    Engine::Clock::Advance(20);
    crafts->Update();
    EXPECT_TRUE(strip.IsBubbleVisible().Value());
    EXPECT_FALSE(strip.IsCogsIconVisible().Value());
    strip.Dispose();
}

TEST_F(CraftingViewsTest, AJoystickPressCollapsesTheListAndTheNextShowAllRebuildsIt) {
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    CraftingItemsViewModel strip(Context());
    strip.HandleShowAllButtonClick();
    EXPECT_TRUE(strip.IsContentVisible().Value());
    const CraftingItemViewModels list = strip.ItemsViewModels().Value();
    ASSERT_EQ(list->size(), 1u);

    strip.HandleJoystickInput();
    EXPECT_FALSE(strip.IsContentVisible().Value());
    EXPECT_TRUE(list->empty());  // emptied in place
    strip.HandleShowAllButtonClick();
    EXPECT_EQ(strip.ItemsViewModels().Value()->size(), 1u);
    EXPECT_NE(strip.ItemsViewModels().Value(), list);
    strip.Dispose();
}

TEST_F(CraftingViewsTest, ACellShowsTheLargestUnitItsCountAndTheSkipWhileTimeIsLeft) {
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    CraftingItemViewModel cell(Context(), WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(cell.TimeLeft().Value(), "3h");  // 3 h 20 min
    EXPECT_EQ(cell.ItemsCountText().Value(), "1");
    EXPECT_EQ(cell.ItemIcon().Value(), "Sprites/Items/Nail");
    EXPECT_TRUE(cell.IsCraftingStateVisible().Value());
    EXPECT_TRUE(cell.IsSkipTimeVisible().Value());
    EXPECT_FLOAT_EQ(cell.UpgradeProgress().Value(), 0.0f);
    Engine::Clock::Advance(11999);
    cell.UpdateProgress();
    EXPECT_EQ(cell.TimeLeft().Value(), "1s");
    EXPECT_TRUE(cell.IsSkipTimeVisible().Value());
    Engine::Clock::Advance(1);
    cell.UpdateProgress();
    EXPECT_FALSE(cell.IsSkipTimeVisible().Value());
    EXPECT_FLOAT_EQ(cell.UpgradeProgress().Value(), 1.0f);
    cell.Dispose();
}

TEST_F(CraftingViewsTest, DuringAScavengeTheCellsButtonsOnlyShowTheToast) {
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    CraftingItemViewModel cell(Context(), WorkshopId::MechanicCraft_Nails);
    scavenge.active = true;
    cell.HandleSkipTimeClick();
    cell.HandleShowWorkshopButtonClick();
    EXPECT_EQ(toasts.shown, (Events{"Leave area to interact.", "Leave area to interact."}));
    EXPECT_TRUE(skipWindows.opened.empty());
    EXPECT_TRUE(shown.empty());

    scavenge.active = false;
    cell.HandleSkipTimeClick();
    cell.HandleShowWorkshopButtonClick();
    EXPECT_EQ(skipWindows.opened, (Events{"MechanicCraft_Nails"}));
    EXPECT_EQ(shown, (Events{"MechanicCraft_Nails"}));
    cell.Dispose();
}

TEST_F(CraftingViewsTest, ACraftWithoutARecipeShowsAFullBarNotNaN) {
    crafts->SaveableData().CraftingItems().insert_or_assign(WorkshopId::MechanicCraft_Lockpics,
                                                            CraftingItemSerializable(ItemId::Wood, 1, Now() + 50, {}));
    CraftingItemViewModel cell(Context(), WorkshopId::MechanicCraft_Lockpics);
    EXPECT_FLOAT_EQ(cell.UpgradeProgress().Value(), 1.0f);
    cell.Dispose();
}

// ---- the tool view ----

struct ToolTimeCase {
    const char* name;
    float secondsLeft;
    const char* text;
};

class ToolTimeTextTest : public ::testing::TestWithParam<ToolTimeCase> {};

TEST_P(ToolTimeTextTest, MinutesAndSecondsFromAMinuteOnElseTheLargestUnit) {
    EXPECT_EQ(ToolViewModel::UpgradeTimeText(GetParam().secondsLeft), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, ToolTimeTextTest,
                         ::testing::Values(ToolTimeCase{"SeventyFiveSeconds", 75.0f, "01:15"},
                                           ToolTimeCase{"MoreThanAnHourStaysInMinutes", 3700.0f, "61:40"},
                                           ToolTimeCase{"UnderAMinute", 59.0f, "59s"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftingViewsTest, TheToolViewShowsAHeldToolAboveLevelZeroAndItsUpgrade) {
    HeldTools held;
    Booster booster;
    Engine::Event<Gameplay::BoosterType, bool> boosterChanged;
    held.main = dynamic_cast<const GatheringToolItemSettings*>(catalogue->Get(ItemId::GatheringTool0));
    ASSERT_NE(held.main, nullptr);
    ToolViewModel::Tool tool;
    tool.held = &held;
    tool.booster = &booster;
    tool.boosterChanged = &boosterChanged;
    ToolViewModel view(Context(), tool);
    EXPECT_EQ(view.Workbench(), WorkshopId::Workbench_Axe);
    EXPECT_FALSE(view.IsVisible().Value());  // the level-0 tool

    held.main = dynamic_cast<const GatheringToolItemSettings*>(catalogue->Get(ItemId::GatheringTool2));
    held.changed.Raise(nullptr);
    EXPECT_TRUE(view.IsVisible().Value());
    EXPECT_EQ(view.CurrentLevelText().Value(), "2");
    EXPECT_EQ(view.CurrentToolIcon().Value(), "Sprites/Items/Axe2");

    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    EXPECT_TRUE(view.IsUpgradingStateVisible().Value());
    view.UpdateProgress();
    EXPECT_EQ(view.TimeLeft().Value(), "01:15");
    Engine::Clock::Advance(16);
    view.UpdateProgress();
    EXPECT_EQ(view.TimeLeft().Value(), "59s");
    EXPECT_TRUE(view.IsSkipTimeVisible().Value());
    view.HandleSkipTimeClick();
    EXPECT_EQ(skipWindows.opened, (Events{"Workbench_Axe"}));

    boosterChanged.Raise(tool.boosterType, true);
    EXPECT_TRUE(view.IsBoostActive().Value());
    Engine::Clock::Advance(59);
    crafts->Update();
    EXPECT_FALSE(view.IsUpgradingStateVisible().Value());
    EXPECT_TRUE(view.IsUpgradingCompleteStateVisible().Value());
    view.Dispose();
}

}  // namespace
}  // namespace CraftingTests
