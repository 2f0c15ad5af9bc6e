/*
 * Tests the crafting HUD in two layers over a real inventory and craft model: first the view
 * models on their own, then the views made from the shipped templates. A test starts a craft,
 * moves the fixed clock by hand, and calls Update on the model or UpdateProgress on a view model
 * before it reads the published values. Toasts, skip windows and workshop jumps go to small fakes
 * that record them as strings. The view tests also let a frame pass before they look at the
 * objects.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/BoosterType.h"
#include "crafting/views/CraftingItemsView.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/CraftingItemView.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/IHeldToolsSource.h"
#include "crafting/views/IScavengeActivity.h"
#include "crafting/views/IToastPresenter.h"
#include "crafting/views/IToolBooster.h"
#include "crafting/views/ToolView.h"
#include "crafting/views/ToolViewModel.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/RemoteGameConfig.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace CraftingTests {
namespace CraftingViewsTestsLocal {

using Events = std::vector<std::string>;

// The nail and the level 2 axe have icons, which are the ones compared below. The tools are of
// level 0 and 2 because the tool view hides a level 0 tool.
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

// Craft skips are recorded by workshop name; the other two kinds are ignored.
struct SkipWindows : ISkipTimeWindows {
    void ShowCraftSkip(WorkshopId workshop) override { opened.push_back(WorkshopIdText(workshop)); }
    void ShowIdleLootSkip(IdleLootGeneratorGroupId) override {}
    void ShowLootDeliverySkip(const SerializableGuid&) override {}
    Events opened;
};

// Changing main tells nobody. A test has to raise changed afterwards for a view to ask again.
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
    // The order matters: the clock is fixed before the models below are made, the catalogue is
    // loaded before the inventory that uses it, and the craft model comes last because it takes
    // both recipes and inventory. The 100 Wood covers the crafts started here; the dearest set,
    // one nail and three ropes, costs 2 + 3 = 5.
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
        // The recipes were added to the list directly, not through ReadFields, so the lookups have
        // to be built by hand.
        recipes.RebuildLookups();
        CraftModel::Collaborators c;
        c.itemsSettings = catalogue;
        crafts = std::make_unique<CraftModel>(recipes, *tools, std::move(c));
        crafts->LoadSync();
    }
    // The clock is global; left fixed, it would stop time for later tests.
    ~CraftingViewsTest() override { Engine::Clock::UseDeviceClock(); }
    static std::int64_t Now() { return Engine::Clock::UtcNowSeconds(); }
    // Hands out raw pointers to the fixture's members and a callback that captures this, so view
    // models built from it must not outlive the fixture. Each context refers to the same fakes,
    // which lets a test change them after the view model is built.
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
    // Declared after the inventory and recipes it is built from, so it is destroyed before them.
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

    // The axe craft keeps running through the whole test: after 20 s it still has 55 of its 75 s
    // left, and the cogs go out all the same once the rope is done.
    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    EXPECT_FALSE(strip.IsVisible().Value());
    EXPECT_TRUE(strip.ItemsViewModels().Value()->empty());

    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 1);
    EXPECT_TRUE(strip.IsVisible().Value());
    EXPECT_TRUE(strip.IsCogsIconVisible().Value());
    EXPECT_FALSE(strip.IsBubbleVisible().Value());
    ASSERT_EQ(strip.ItemsViewModels().Value()->size(), 1u);  // the axe upgrade is a gathering tool: no cell

    // Exactly one rope's duration, so a craft with no time left counts as finished.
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
    // Kept to compare: the collapse empties this very list, while the next opening publishes
    // another one instead of refilling it.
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
    // 12000 - 11999 leaves 1 s. The craft model isn't updated in this test, so the cell must work
    // out time and progress from the clock when UpdateProgress is called.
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
    // Set after the cell was built, so the cell must ask at the click and not remember an earlier
    // answer.
    scavenge.active = true;
    cell.HandleSkipTimeClick();
    cell.HandleShowWorkshopButtonClick();
    EXPECT_EQ(toasts.shown, (Events{"Leave area to interact.", "Leave area to interact."}));
    EXPECT_TRUE(skipWindows.opened.empty());
    EXPECT_TRUE(shown.empty());

    // The same cell works again once the scavenge is over, and the refused clicks are not
    // replayed: each list below gets one entry.
    scavenge.active = false;
    cell.HandleSkipTimeClick();
    cell.HandleShowWorkshopButtonClick();
    EXPECT_EQ(skipWindows.opened, (Events{"MechanicCraft_Nails"}));
    EXPECT_EQ(shown, (Events{"MechanicCraft_Nails"}));
    cell.Dispose();
}

TEST_F(CraftingViewsTest, ACraftWithoutARecipeShowsAFullBarNotNaN) {
    // The record goes straight into the saved data, for a workshop that none of the three recipes
    // uses. It still has 50 s to run but no known duration to divide by, hence the full bar.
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

// 75 s is 1 * 60 + 15, and 3700 s is 61 * 60 + 40, with no hours split off. Below 60 s the text
// loses the colon and the padding.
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
    // The raised tool is null, so the view has to get its new state from the held-tools source,
    // not from the event.
    held.changed.Raise(nullptr);
    EXPECT_TRUE(view.IsVisible().Value());
    EXPECT_EQ(view.CurrentLevelText().Value(), "2");
    EXPECT_EQ(view.CurrentToolIcon().Value(), "Sprites/Items/Axe2");

    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    EXPECT_TRUE(view.IsUpgradingStateVisible().Value());
    view.UpdateProgress();
    EXPECT_EQ(view.TimeLeft().Value(), "01:15");
    // 75 - 16 = 59 s, just past the point where the text changes from minutes and seconds to the
    // largest unit.
    Engine::Clock::Advance(16);
    view.UpdateProgress();
    EXPECT_EQ(view.TimeLeft().Value(), "59s");
    EXPECT_TRUE(view.IsSkipTimeVisible().Value());
    view.HandleSkipTimeClick();
    EXPECT_EQ(skipWindows.opened, (Events{"Workbench_Axe"}));

    // booster.active is still false, so the boost state must come from the event's own value.
    boosterChanged.Raise(tool.boosterType, true);
    EXPECT_TRUE(view.IsBoostActive().Value());
    // 16 + 59 = 75 s completes the upgrade. Updating the model is enough to move the view to its
    // finished state; UpdateProgress isn't called again.
    Engine::Clock::Advance(59);
    crafts->Update();
    EXPECT_FALSE(view.IsUpgradingStateVisible().Value());
    EXPECT_TRUE(view.IsUpgradingCompleteStateVisible().Value());
    view.Dispose();
}

// ---- the views, from the shipped templates ----

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

class CraftingHudViewsTest : public CraftingViewsTest {
protected:
    // Types are registered before a template is instantiated, because templates name their
    // component classes. The shipped templates are copied into the host's own content, so the
    // tests run against the real layouts and depend on the object paths in them. ASSERT can't be
    // used in a constructor, so a missing file is reported by EXPECT and the test goes on.
    CraftingHudViewsTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        RegisterCraftingTypes(types);
        for (const char* name : {"CraftingItemsView", "CraftingItemView", "ToolView"}) {
            std::ifstream in(Tests::ShippedContentDir() / "templates" / (std::string(name) + ".json"));
            EXPECT_TRUE(in.good()) << "no template " << name;
            std::stringstream text;
            text << in.rdbuf();
            host.WriteContent(std::string("templates/") + name + ".json", text.str());
        }
        host.GetRuntime().CreateScene("Hud");
        hud = Engine::GameObject::Create("Hud");
        observer = hud->AddComponent<Observer>();
    }
    // Puts the new object under the HUD. Null means that nothing was instantiated or that its top
    // object has no V, so callers assert before use.
    template <typename V>
    V* Make(const char* name) {
        Engine::Runtime& runtime = host.GetRuntime();
        Engine::GameObject* made = runtime.Instantiate(runtime.LoadTemplate(name), &hud->GetTransform());
        return made != nullptr ? made->GetComponent<V>() : nullptr;
    }
    // Paths are relative to the view's own object; a cell's paths thus start at the cell, not at
    // the strip.
    static Engine::GameObject* At(Engine::Component& view, const std::string& path) {
        Engine::Transform* found = view.GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // A missing object counts as not shown. Only the object's own flag is read, so a part inside a
    // hidden parent can count as shown.
    static bool Shown(Engine::Component& view, const std::string& path) {
        Engine::GameObject* object = At(view, path);
        return object != nullptr && object->IsActiveSelf();
    }
    // A missing text gives a marker with its path, so a failed comparison tells where it looked.
    static std::string TextAt(Engine::Component& view, const std::string& path) {
        Engine::GameObject* object = At(view, path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // Fires the button's event directly, without pointer input; the path must lead to an object
    // with a UIButton.
    static void Click(Engine::Component& view, const std::string& path) {
        At(view, path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }
    void Frame() { host.StepFrames(1); }

    Engine::GameObject* hud = nullptr;
    Observer* observer = nullptr;
};

TEST_F(CraftingHudViewsTest, TheStripDrawsACellPerRecordAndReusesItsCellsAfterACollapse) {
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 3);
    auto* strip = Make<CraftingItemsView>("CraftingItemsView");
    ASSERT_NE(strip, nullptr);
    strip->Init(std::make_shared<CraftingItemsViewModel>(Context()), *observer);
    Frame();
    EXPECT_TRUE(Shown(*strip, "Root"));
    EXPECT_TRUE(Shown(*strip, "Root/ShowAll/Cogs"));
    EXPECT_FALSE(Shown(*strip, "Root/ShowAll/Bubble"));
    EXPECT_FALSE(Shown(*strip, "Root/Content"));
    // The cells are drawn while collapsed too: the holder itself stays active.
    ASSERT_EQ(strip->Cells().size(), 2u);
    // Kept to show that the same cell object serves the rebuilt list.
    CraftingItemView* first = strip->Cells()[0].Get();

    Click(*strip, "Root/ShowAll");
    Frame();
    EXPECT_TRUE(Shown(*strip, "Root/Content"));
    ASSERT_EQ(strip->Cells().size(), 2u) << "the rebuilt list reuses the cells";
    EXPECT_EQ(strip->Cells()[0].Get(), first);
    CraftingItemView& nails = *strip->Cells()[0].Get();
    CraftingItemView& rope = *strip->Cells()[1].Get();
    EXPECT_EQ(TextAt(nails, "Count"), "1");
    EXPECT_EQ(TextAt(nails, "Crafting/TimeLeft"), "3h");
    EXPECT_EQ(At(nails, "Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Items/Nail");
    EXPECT_TRUE(Shown(nails, "Crafting"));
    EXPECT_TRUE(Shown(nails, "Crafting/Skip"));
    EXPECT_TRUE(Shown(nails, "Crafting/SkipLabel"));
    EXPECT_FALSE(Shown(nails, "Complete"));
    EXPECT_EQ(TextAt(rope, "Count"), "3");

    strip->OnJoystickInput();
    Frame();
    EXPECT_FALSE(Shown(*strip, "Root/Content"));
    // Three ropes at 20 s take 60 s, while the nails run on. Claiming removes the rope's record,
    // so the next list has one entry and the second cell is switched off, not destroyed.
    Engine::Clock::Advance(60);
    crafts->Update();
    crafts->ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    Click(*strip, "Root/ShowAll");
    Frame();
    ASSERT_EQ(strip->Cells().size(), 2u) << "no new cell is made while enough exist";
    EXPECT_EQ(strip->Cells()[0].Get(), &nails);
    EXPECT_TRUE(nails.GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(rope.GetGameObject()->IsActiveSelf());
}

TEST_F(CraftingHudViewsTest, ACellsButtonsOpenTheSkipWindowAndLeadToTheWorkshop) {
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    auto* strip = Make<CraftingItemsView>("CraftingItemsView");
    ASSERT_NE(strip, nullptr);
    strip->Init(std::make_shared<CraftingItemsViewModel>(Context()), *observer);
    strip->HandleShowAllButtonClick();
    Frame();
    ASSERT_EQ(strip->Cells().size(), 1u);
    CraftingItemView& cell = *strip->Cells()[0].Get();
    Click(cell, "Crafting/Skip");
    // One entry in each list below shows that neither click sets off the other button's action.
    cell.GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();  // the whole cell
    EXPECT_EQ(skipWindows.opened, (Events{"MechanicCraft_Nails"}));
    EXPECT_EQ(shown, (Events{"MechanicCraft_Nails"}));
}

TEST_F(CraftingHudViewsTest, TheToolViewShowsTheHeldToolItsUpgradeAndTakesFlyingIcons) {
    HeldTools held;
    Booster booster;
    Engine::Event<Gameplay::BoosterType, bool> boosterChanged;
    held.main = dynamic_cast<const GatheringToolItemSettings*>(catalogue->Get(ItemId::GatheringTool2));
    ToolViewModel::Tool tool;
    tool.held = &held;
    tool.booster = &booster;
    tool.boosterChanged = &boosterChanged;
    // Started before the view model exists, which must pick up the running upgrade by itself.
    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    auto* view = Make<ToolView>("ToolView");
    ASSERT_NE(view, nullptr);
    auto viewModel = std::make_shared<ToolViewModel>(Context(), tool);
    view->Init(viewModel, *observer);
    viewModel->UpdateProgress();
    Frame();
    EXPECT_TRUE(Shown(*view, "Root"));
    EXPECT_EQ(TextAt(*view, "Root/Level"), "2");
    EXPECT_EQ(At(*view, "Root/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Items/Axe2");
    EXPECT_TRUE(Shown(*view, "Root/Upgrading"));
    EXPECT_EQ(TextAt(*view, "Root/Upgrading/TimeLeft"), "01:15");
    EXPECT_FALSE(Shown(*view, "Root/Glow"));
    boosterChanged.Raise(tool.boosterType, true);
    Frame();
    EXPECT_TRUE(Shown(*view, "Root/Glow"));

    Click(*view, "Root/Upgrading/Skip");
    EXPECT_EQ(skipWindows.opened, (Events{"Workbench_Axe"}));
    Engine::RectTransform* icon = At(*view, "Root/Icon")->GetComponent<Engine::RectTransform>();
    // A resource and the tool itself both fly to the tool's icon, so neither needs a target of its
    // own.
    EXPECT_EQ(view->GetDestination(ItemId::Wood), icon);
    EXPECT_EQ(view->GetDestination(ItemId::GatheringTool2), icon);
}

}  // namespace CraftingViewsTestsLocal
}  // namespace CraftingTests
