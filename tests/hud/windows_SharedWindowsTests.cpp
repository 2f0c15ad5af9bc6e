/*
 * Checks three pieces of shared HUD behaviour on objects built in code or from small inline JSON.
 * The destroy-task marker follows a gathering model whose tool the tests swap, and is read back
 * through its arrow and badge. The leave-area prompt is opened on a world owner through
 * SharedWorldWindows, clicked, and looked up again some frames later. Item lists go from settings
 * read out of JSON, through CreateItems, to the views that DrawItems fills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hud/IScavengeLeaveSummary.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/DestroyTaskGoWindow.h"
#include "hud/windows/DestroyTaskGoWindowViewModel.h"
#include "hud/windows/ItemsList.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "items/views/InventoryItemView.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/ShovelTool.h"
#include "spine/models/ModelBase.h"
#include "tests/tasks/TasksTestSupport.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace SharedWindowsTestsLocal {

using Tundralis::GatheringToolType;
using Tundralis::ItemId;
using Tundralis::UI::DestroyTaskGoWindow;
using Tundralis::UI::DestroyTaskGoWindowViewModel;
using Tundralis::UI::SimpleButtonGoWindow;

// --- the destroy-task marker ---

class DestroyTaskMarkerTest : public ::testing::Test {
protected:
    // The object stays inactive until the window has its parts, so nothing that runs on activation
    // meets a window without them. The Created notification is sent by hand and last, as no pool
    // makes the window here.
    DestroyTaskMarkerTest() {
        required.SetType(GatheringToolType::Main);
        required.SetLevel(3);
        required.SetIcon("Tools/Axe3");
        Engine::GameObject* object = Engine::GameObject::Create("Marker");
        object->SetActive(false);
        window = object->AddComponent<DestroyTaskGoWindow>();
        auto rect = [](const char* name) { return Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>(); };
        DestroyTaskGoWindow::Parts parts;
        parts.arrow = rect("Arrow");
        parts.lowLevel = rect("Badge");
        parts.miniArrow = rect("MiniArrow");
        parts.lowLevelText = Engine::GameObject::Create("BadgeText")->AddComponent<Engine::Text>();
        parts.toolImage = Engine::GameObject::Create("Tool")->AddComponent<Engine::Image>();
        window->SetParts(parts);
        object->SetActive(true);
        // As the UI pool makes it: its bindings live from its creation.
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        this->parts = parts;
    }

    // A main tool of that level in the player's hands.
    void HoldAxe(int level) {
        // Moving the unique_ptr into toolSettings leaves the settings at the same address, so the
        // tool built from them can go on referring to them. Earlier tools are kept as well; each
        // call appends one and makes it the current tool.
        auto settings = std::make_unique<Tundralis::MainToolItemSettings>();
        settings->SetType(GatheringToolType::Main);
        settings->SetLevel(level);
        tools.push_back(std::make_unique<Tundralis::Gameplay::GatheringTool>(*settings, nullptr, nullptr, 1, 1, true, false));
        toolSettings.push_back(std::move(settings));
        gathering.SetTool(*tools.back());
    }
    void HoldShovel(int level) {
        auto settings = std::make_unique<Tundralis::ShovelToolItemSettings>();
        settings->SetType(GatheringToolType::Shovel);
        settings->SetLevel(level);
        tools.push_back(std::make_unique<Tundralis::Gameplay::ShovelTool>(*settings, nullptr, 1, 1, true, false));
        toolSettings.push_back(std::move(settings));
        gathering.SetTool(*tools.back());
    }
    bool BadgeShown() const { return parts.lowLevel->GetGameObject()->IsActiveSelf(); }
    bool ArrowShown() const { return parts.arrow->GetGameObject()->IsActiveSelf(); }

    // Declared first, so it exists before the constructor creates any game object and is destroyed
    // after the other members.
    Tests::TestHost host;
    Tundralis::GatheringToolItemSettings required;
    Tundralis::Gameplay::CharacterGatheringModel gathering{Tundralis::Gameplay::CharacterGatheringModel::Collaborators{}};
    // Declared before tools, so on teardown the tools go before the settings they were built from.
    std::vector<std::unique_ptr<Tundralis::GatheringToolItemSettings>> toolSettings;
    std::vector<std::unique_ptr<Tundralis::Gameplay::GatheringToolBase>> tools;
    DestroyTaskGoWindow* window = nullptr;
    DestroyTaskGoWindow::Parts parts;
};

// One held level set against the required level 3. GoogleTest finds PrintTo by argument-dependent
// lookup and prints the case name instead of the raw bytes.
struct MarkerCase {
    const char* name;
    int heldLevel;  // 0: no tool of the kind
    bool badge;
    friend void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.name; }
};

class MarkerLevels : public DestroyTaskMarkerTest, public ::testing::WithParamInterface<MarkerCase> {};

// The tool is set before Init, so this covers the state taken on first binding. Badge and arrow
// are opposites: level 2 against 3 gives the badge and the bobbing mini arrow, 3 or 5 gives the
// large arrow. With 0 no tool is set at all, which counts as too low.
TEST_P(MarkerLevels, TheBadgeShowsExactlyWhileTheToolIsBelowTheRequiredLevel) {
    if (GetParam().heldLevel > 0) HoldAxe(GetParam().heldLevel);
    window->Init(std::make_shared<DestroyTaskGoWindowViewModel>(gathering, required));
    EXPECT_EQ(BadgeShown(), GetParam().badge);
    EXPECT_EQ(ArrowShown(), !GetParam().badge);
    EXPECT_EQ(window->IsArrowBobbing(), !GetParam().badge);
    EXPECT_EQ(window->IsMiniArrowBobbing(), GetParam().badge);
    EXPECT_EQ(parts.lowLevelText->GetText(), "Requires tool LVL 3");
    EXPECT_EQ(parts.toolImage->GetSprite(), "Tools/Axe3");
}

// The case names become test name suffixes, which GoogleTest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, MarkerLevels,
                         ::testing::Values(MarkerCase{"WeakerTool", 2, true}, MarkerCase{"ExactlyTheRequiredLevel", 3, false},
                                           MarkerCase{"StrongerTool", 5, false}, MarkerCase{"NoToolOfTheKind", 0, true}),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// Init runs once, so the later switches must come from the model's change of tool. Shovel level 9
// is above 3 but of the wrong kind, so the badge stays; axe level 3 just meets the requirement and
// swaps badge for arrow without a frame being run.
TEST_F(DestroyTaskMarkerTest, UpgradingTheRequiredKindSwitchesAtOnceAndAnotherKindChangesNothing) {
    HoldAxe(1);
    window->Init(std::make_shared<DestroyTaskGoWindowViewModel>(gathering, required));
    ASSERT_TRUE(BadgeShown());
    HoldShovel(9);
    EXPECT_TRUE(BadgeShown()) << "a shovel is not the tool the task needs";
    HoldAxe(3);
    EXPECT_FALSE(BadgeShown());
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(window->IsArrowBobbing());
}

// --- the leave-area prompt ---

std::string PromptTemplate() {
    // The strings in the window's fields are object paths from the template root, "." being the
    // root itself, which carries the canvas. Renaming a child means changing its path here and in
    // the tests' Find calls.
    return R"({"name": "Prompt", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Tundralis.UI.SimpleButtonGoWindow", "fields": {"_canvas": ".", "_rectTransform": "Panel",
            "_image": "Panel/Image", "_buttonStart": "Panel/Button", "_buttonText": "Panel/Button/Label"}}],
      "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [100, 50]}}],
        "children": [
          {"name": "Image", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]},
          {"name": "Button", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Brask.UICore.UIButton"}],
           "children": [{"name": "Label", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]}]}]}]})";
}

// Runs while the argument for the FacadeWorld base is evaluated, so the window type is registered
// before the base receives a template that names it.
std::vector<std::pair<std::string, std::string>> PromptTemplates() {
    Engine::TypeRegistry::Global().Register<SimpleButtonGoWindow>("Tundralis.UI.SimpleButtonGoWindow");
    return {{"Prompt", PromptTemplate()}};
}

// Counts the calls instead of opening a screen, so a test can tell one opening from none or two.
class LeaveSummary : public Tundralis::ModelBase, public Tundralis::IScavengeLeaveSummary {
public:
    void ShowScavengeLeaveWindow() override { ++shown; }
    int shown = 0;
};

class LeavePromptTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // The members are built before this body runs, so shared already exists when the adapter joins
    // models. Models added later still, like the summary in the first test, must be found too.
    LeavePromptTest() : FacadeWorld(PromptTemplates()) {
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        exit = MakeOwner("Exit", {0, 0, 10});
    }
    // Gives null when the owner has no prompt, so the same lookup proves both that it appeared and
    // that it went away. Call it again after running frames instead of keeping the old pointer.
    SimpleButtonGoWindow* Prompt() {
        SimpleButtonGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<SimpleButtonGoWindow>(exit, window) ? window : nullptr;
    }

    TasksTests::FakeModels models;
    Tundralis::UI::SharedWorldWindows shared{models};
    Brask::UICore::UIOwner* exit = nullptr;
};

TEST_F(LeavePromptTest, ThePromptReadsLeaveAreaWithoutImageAndItsButtonOpensTheSummaryAndHidesIt) {
    LeaveSummary& summary = models.Add<LeaveSummary>();
    shared.ShowLeaveAreaPrompt(exit);
    Frames(3);
    SimpleButtonGoWindow* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    Engine::GameObject* panel = prompt->GetGameObject()->GetTransform().Find("Panel")->GetGameObject();
    EXPECT_EQ(panel->GetTransform().Find("Button/Label")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "LEAVE AREA");
    // Only the Image component is switched off; its object must still exist for this lookup to
    // work.
    EXPECT_FALSE(panel->GetTransform().Find("Image")->GetGameObject()->GetComponent<Engine::Image>()->IsEnabled());

    prompt->OnButtonClicked();
    // The summary is expected during the click itself, before any frame runs, while the prompt's
    // removal is checked three frames later.
    EXPECT_EQ(summary.shown, 1);
    Frames(3);
    EXPECT_EQ(Prompt(), nullptr) << "the prompt hides on its own click";
}

// No LeaveSummary is added, so the click has nothing to open. Hiding must not depend on the
// opening, or the player would be left with a prompt that does nothing.
TEST_F(LeavePromptTest, WithoutALeaveSummaryTheClickIsLoggedAndThePromptStillHides) {
    shared.ShowLeaveAreaPrompt(exit);
    Frames(3);
    ASSERT_NE(Prompt(), nullptr);
    Prompt()->OnButtonClicked();
    Frames(3);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "leave summary cannot be opened"));
}

// --- item lists ---

class ItemListTest : public ::testing::Test {
protected:
    // Fuel gets its background type from an item entry and the currencies get theirs from a
    // category entry. Wood and Metal match neither, and the tests expect them under Common.
    ItemListTest() {
        const nlohmann::json catalogue = nlohmann::json::parse(R"({
            "_resources": [{"_id": "Wood", "_category": "Resource"}, {"_id": "Metal", "_category": "Resource"},
                           {"_id": "Fuel", "_category": "Resource"}],
            "_currencies": [{"_id": "Gems", "_category": "Currency"}, {"_id": "Coins", "_category": "Currency"}]})");
        Engine::FieldReader itemsReader(&catalogue, nullptr, "Items");
        items.ReadFields(itemsReader);
        // Unique first, then Common; currencies are Unique, Fuel has a type no entry lists.
        const nlohmann::json backgroundFields = nlohmann::json::parse(R"({
            "_types": [{"_type": "Unique", "_background": "Bg/Unique"}, {"_type": "Common", "_background": "Bg/Common"}],
            "_categories": [{"_backgroundType": "Unique", "_itemCategories": ["Currency"]}],
            "_items": [{"_backgroundType": "Legendary", "_items": ["Fuel"]}]})");
        Engine::FieldReader backgroundReader(&backgroundFields, nullptr, "Backgrounds");
        backgrounds.ReadFields(backgroundReader);
    }

    Tests::TestHost host;
    Tundralis::ItemsSettings items;
    Tundralis::ItemBackgroundSettings backgrounds;
};

TEST_F(ItemListTest, ItemsAreGroupedByBackgroundTypeInTheSettingsOrderKeepingTheirOrderWithinAType) {
    // The amounts are all different, so they label the entries after grouping. Unique takes 2, 5,
    // 7, 9 and Common takes 1, 3, 6, 8, 10; Fuel's 4 drops out, leaving nine of ten. Repeated
    // items stay separate entries and are not summed.
    const std::vector<Tundralis::ItemTypeAmountPair> shown = {
        {ItemId::Wood, 1}, {ItemId::Gems, 2}, {ItemId::Metal, 3}, {ItemId::Fuel, 4}, {ItemId::Coins, 5},
        {ItemId::Wood, 6}, {ItemId::Gems, 7}, {ItemId::Metal, 8}, {ItemId::Coins, 9}, {ItemId::Wood, 10}};
    const Tundralis::UI::ItemViewModels list = Tundralis::UI::ItemsList::CreateItems(shown, &items, &backgrounds);
    std::vector<int> amounts;
    for (const auto& item : list) amounts.push_back(item->ItemCount());
    EXPECT_EQ(amounts, (std::vector<int>{2, 5, 7, 9, 1, 3, 6, 8, 10})) << "Fuel's type is not listed: not shown";
    EXPECT_EQ(list[0]->Background()->Value(), "Bg/Unique");
    EXPECT_EQ(list[4]->Background()->Value(), "Bg/Common");
}

TEST_F(ItemListTest, ASecondDrawWithFewerItemsHidesTheSurplusViews) {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is shared by the whole process, so an earlier test may have registered the
    // platform types already.
    if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
    types.Register<Tundralis::InventoryItemView>("Tundralis.InventoryItemView");
    host.WriteContent("templates/Cell.json", R"({"name": "Cell", "components": [
        {"$type": "Engine.RectTransform"}, {"$type": "Tundralis.InventoryItemView"}]})");
    const Engine::Template& cell = host.GetRuntime().LoadTemplate("Cell");
    auto* holder = Engine::GameObject::Create("Holder")->AddComponent<Engine::RectTransform>();
    // Both draws get this same list, which is what lets the second reuse the views of the first.
    std::vector<Engine::Ref<Tundralis::InventoryItemViewComponent>> views;
    Tundralis::UI::ItemsList::DrawItems(
        Tundralis::UI::ItemsList::CreateItems({{ItemId::Wood, 1}, {ItemId::Metal, 2}, {ItemId::Gems, 3}}, &items, &backgrounds),
        views, &cell, holder, nullptr);
    ASSERT_EQ(views.size(), 3u);
    // One item meets three views: the first is bound again and the other two are switched off but
    // kept. The first view held Gems before, as Unique sorts ahead of Common, so finding Coins
    // there proves the new binding.
    Tundralis::UI::ItemsList::DrawItems(Tundralis::UI::ItemsList::CreateItems({{ItemId::Coins, 4}}, &items, &backgrounds),
                                        views, &cell, holder, nullptr);
    ASSERT_EQ(views.size(), 3u) << "no view is made or destroyed";
    EXPECT_TRUE(views[0]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(views[0]->ViewModel()->PreviewItemId(), ItemId::Coins);
    EXPECT_FALSE(views[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(views[2]->GetGameObject()->IsActiveSelf());
}

}  // namespace SharedWindowsTestsLocal
}  // namespace HudTests
