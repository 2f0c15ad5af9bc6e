/*
 * Tests the summary shown when the player asks to leave a scavenge, from the items gathered to the
 * widgets, the pause and the exit. The fixture starts a park scavenge, then builds a scene model
 * over the shared models holder, and that model opens the summary. Inventory additions carry a
 * reason text that decides whether they count as gathered here. The summary is fixed when it
 * opens, and it pauses the game until it is closed or the player leaves. The pause is global, so
 * each test has to hand the game back running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/IScavengeLeaveSummary.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/gameplay/LeaveScavengeButtonViewModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "items/views/IInventoryItemViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/IGatheringTool.h"
#include "scavenges/ScavengeModel.h"
#include "scavenges/ui/ScavengeLeaveWindowViewModel.h"
#include "spine/root/Game.h"
#include "tasks/RegisterTasksTypes.h"
#include "tests/expeditions/ShippedUi.h"
#include "tests/scavenges/ScavengesFixture.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/StandInTool.h"

namespace ScavengesTests {
namespace ScavengeLeaveWindowTestsLocal {

using Tundralis::ScavengeLeaveWindowViewModel;
using Tundralis::ScavengeModel;
using Tundralis::Gameplay::LeaveWithResourcesInfoWindow;

// A park scavenge copying a task that asks for 5 wood with one wood pile
// left to break, over the shipped UI with the leave summary; its scene model
// provides the summary. Backgrounds: blueprints have their own, listed after
// the common one.
class ScavengeLeaveWindow : public ScavengesFixture {
protected:
    static constexpr const char* Items = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_icon": "Sprites/Metal"}],
        "_blueprintItems": [{"_id": "PistolBlueprint", "_category": "Blueprint", "_icon": "Sprites/PistolPrint"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_icon": "Sprites/Fuel"}]
    })";

    void SetUp() override {
        // Task types are registered before Load, since the collect asset below names one of them.
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(Engine::TypeRegistry::Global());
        itemsCatalogue = Items;
        extraAssets.push_back({"Tasks/Collect", "Tundralis.Gameplay.Tasks.CollectItemsTaskSettings",
                               R"({"_id": "00000000-0000-0000-0000-0000000000c1", "_resources": [{"_id": "Wood", "_amount": 5}]})"});
        // Common is listed before Blueprint, and the summary test relies on this order for its
        // groups.
        extraAssets.push_back({"Settings/Backgrounds", "Tundralis.ItemBackgroundSettings",
                               R"({"_types": [{"_type": "Common", "_background": "Bg/Common"},
                                              {"_type": "Blueprint", "_background": "Bg/Blueprint"}],
                                   "_categories": [{"_backgroundType": "Blueprint", "_itemCategories": ["Blueprint"]}]})"});
        localExtraFields = R"(, "ItemBackground": "Settings/Backgrounds")";
        Load();
        ui = ExpeditionsTests::MakeShippedUi(host, {"LeaveWithResourcesInfoWindow", "ExpeditionItemView"},
                                             {"LeaveWithResourcesInfoWindow"});
        ASSERT_NE(ui, nullptr);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        auto* object = Engine::GameObject::Create("WoodPile");
        // Built inactive so that health, drop and guid are in place before the object becomes
        // active.
        object->SetActive(false);
        object->GetTransform().SetPosition({3, 0, 0});
        // The tests hit the pile for 100 damage, ten times this health, so a single hit breaks it.
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        object->AddComponent<Tundralis::Gameplay::DestructibleDrop>()->Override(
            {Tundralis::Gameplay::ItemsDropConfig({{ItemId::Wood, 5}})});
        pile = object->AddComponent<Tundralis::Gameplay::DestructibleObject>();
        pile->SetGuid("pile");
        object->SetActive(true);
        character = Engine::GameObject::Create("Character");
        Tundralis::ItemSourceModel::Collaborators sources;
        sources.mainTool = [this]() -> const Tundralis::Gameplay::IGatheringTool* { return &tool; };
        sources.character = &character->GetTransform();
        itemSource = std::make_unique<Tundralis::ItemSourceModel>(std::move(sources));
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(*scavenges);
        models.Add(*adapter);
        models.Add(*itemSource);

        // Fuel is added before the start, which has a cost to pay. It comes in before the scene
        // model exists, and the summary tests do not expect it in the list.
        inventory->Add(ItemId::Fuel, 5, "Test");
        scavenges->StartScavenge(Level(ScavengeType::Park, 0), Load<TaskSettings>("Tasks/Collect"));
        ASSERT_TRUE(scavenges->IsScavengeActive());
        // The scene model is built once the scavenge is active and the pile is standing.
        ScavengeModel::Collaborators c;
        c.models = &models;
        c.scavenges = scavenges.get();
        c.itemSource = itemSource.get();
        c.inventory = inventory.get();
        model = std::make_unique<ScavengeModel>(std::move(c));
        // The model is given the holder and is then put into it, which is how the HUD button can
        // reach the summary with nothing but the holder.
        models.Add(*model);
    }
    void TearDown() override {
        // SetUp can stop at an assertion before the model is made, and TearDown runs all the same.
        if (model != nullptr) model->Dispose();
        // Some tests end with the summary still open. The pause is static state, so without this
        // the next test would start paused.
        Tundralis::Game::Pause(false);
    }

    // Steps up to ten frames until the window is there and gives null if it never comes.
    LeaveWithResourcesInfoWindow* Shown() {
        for (int i = 0; i < 10 && ui->GetWindow<LeaveWithResourcesInfoWindow>() == nullptr; ++i) host.StepFrames(1);
        return ui->GetWindow<LeaveWithResourcesInfoWindow>();
    }
    static Engine::GameObject* Child(LeaveWithResourcesInfoWindow& window, const std::string& path) {
        Engine::Transform* found = window.GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    static std::string LeaveSprite(LeaveWithResourcesInfoWindow& window) {
        Engine::GameObject* leave = Child(window, "Leave");
        // A missing button gives a readable text, so the sprite comparison fails with a reason
        // instead of a crash.
        return leave != nullptr ? leave->GetComponent<Engine::Image>()->GetSprite() : "(no leave button)";
    }
    // Turns the items into texts such as "Wood 3", in list order, so one comparison covers item,
    // amount and order.
    static std::vector<std::string> Listed(const ScavengeLeaveWindowViewModel::Items& items) {
        std::vector<std::string> listed;
        for (const auto& item : items)
            listed.push_back(std::string(Brask::EnumName(item->PreviewItemId())) + " " + item->Amount()->Value());
        return listed;
    }

    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::StandInTool tool;
    Engine::GameObject* character = nullptr;
    Tundralis::Gameplay::DestructibleObject* pile = nullptr;
    // Its tool callback reads the fixture's tool, which is declared earlier and so is destroyed
    // later.
    std::unique_ptr<Tundralis::ItemSourceModel> itemSource;
    Tests::ModelsByType models;
    // Declared last and so destroyed first, while the holder and the item source it points to
    // still exist.
    std::unique_ptr<ScavengeModel> model;
};

TEST_F(ScavengeLeaveWindow, TheSummaryListsWhatWasGatheredHereByBackgroundAndPausesWhileShown) {
    // The blueprint comes in first but is expected last: Common precedes Blueprint in the
    // settings, and the order of gathering counts only within a type, here Wood before Metal.
    inventory->Add(ItemId::PistolBlueprint, 1, "EnemyDrop");
    inventory->Add(ItemId::Wood, 3, "GatheringDrop");
    inventory->Add(ItemId::Metal, 4, "TaskReward");  // not from the scene: left out
    // Metal came in as 4 and 2, but the summary shows 2, because the 4 was a task reward.
    inventory->Add(ItemId::Metal, 2, "PickUpFromGround");

    model->ShowScavengeLeaveWindow();
    model->ShowScavengeLeaveWindow();  // already asked for: one summary
    LeaveWithResourcesInfoWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    host.StepFrames(3);
    // The window holds its view model under a general type; the cast shows that this one is the
    // scavenge summary.
    auto* summary = dynamic_cast<ScavengeLeaveWindowViewModel*>(window->ViewModel());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Title(), "SCAVENGE");
    EXPECT_EQ(Listed(summary->ItemsViewModels()),
              (std::vector<std::string>{"Wood 3", "Metal 2", "PistolBlueprint 1"}))
        << "common items first, as the background settings list the types, each type in the order gathered";
    EXPECT_FALSE(summary->UseThemeImage());
    EXPECT_FALSE(summary->ShowCompletedGraphic()) << "the pile is still standing";
    EXPECT_EQ(LeaveSprite(*window), "UI/Buttons/Grey");
    EXPECT_FALSE(Child(*window, "NoItems")->IsActiveSelf());
    EXPECT_FALSE(Child(*window, "NpcAvatar")->IsActiveSelf()) << "no NPC brings a scavenge's loot";
    EXPECT_FALSE(Child(*window, "Theme")->IsActiveSelf());
    EXPECT_TRUE(Tundralis::Game::IsPaused());

    // A snapshot: what comes in while it is open is not added.
    inventory->Add(ItemId::Wood, 2, "GatheringDrop");
    // Breaks the last pile while the summary is open. Neither the list nor the completed graphic
    // may follow, as both were settled at opening.
    pile->ApplyDamage(100.0f, true, false);
    EXPECT_EQ(Listed(summary->ItemsViewModels()),
              (std::vector<std::string>{"Wood 3", "Metal 2", "PistolBlueprint 1"}));
    EXPECT_FALSE(summary->ShowCompletedGraphic());

    summary->HandleCloseButtonClick();
    host.StepFrames(3);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    // That no window is left also shows that the second request did not queue another summary
    // behind the first.
    EXPECT_EQ(ui->GetWindow<LeaveWithResourcesInfoWindow>(), nullptr);
    EXPECT_TRUE(scavenges->IsScavengeActive()) << "closing is no exit";
}

TEST_F(ScavengeLeaveWindow, AnExhaustedLocationShowsTheCompletedLeaveButton) {
    // Broken before the summary is asked for, since the completed state is taken at opening;
    // Update gives the model a turn in between.
    pile->ApplyDamage(100.0f, true, false);
    model->Update();
    model->ShowScavengeLeaveWindow();
    LeaveWithResourcesInfoWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ViewModel()->ShowCompletedGraphic());
    EXPECT_EQ(LeaveSprite(*window), "UI/Buttons/Green");
}

TEST_F(ScavengeLeaveWindow, WithNothingGatheredTheNoteShowsAndLeavingExitsTheScavenge) {
    model->ShowScavengeLeaveWindow();
    LeaveWithResourcesInfoWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    host.StepFrames(3);
    EXPECT_TRUE(window->ViewModel()->ItemsViewModels().empty());
    EXPECT_TRUE(Child(*window, "NoItems")->IsActiveSelf());
    // Asserted so that the unpaused check after the click proves a change.
    ASSERT_TRUE(Tundralis::Game::IsPaused());
    // Leaving ends the pause and the scavenge within the click itself, with no frame stepped in
    // between, whereas closing leaves the scavenge active.
    window->OnLeaveClicked();
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_FALSE(scavenges->IsScavengeActive());
}

// The HUD's leave button finds the summary among the state's models.
TEST_F(ScavengeLeaveWindow, TheHudLeaveButtonOpensTheSummary) {
    // The button gets the holder alone and has to find the scene model in it.
    Tundralis::UI::LeaveScavengeButtonViewModel button(models);
    button.HandleButtonClick();
    LeaveWithResourcesInfoWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<ScavengeLeaveWindowViewModel*>(window->ViewModel()), nullptr);
    button.Dispose();
}

TEST_F(ScavengeLeaveWindow, WithoutTheUiTheSummaryIsNotOpenedAndSaysWhy) {
    // This holder has the scavenges but no UI adapter. The fixture's own UI still exists, so a
    // window opened by mistake would be found below.
    Tests::ModelsByType bare;
    bare.Add(*scavenges);
    // The item source is left unset, as the refusal has to come before a summary is built.
    ScavengeModel::Collaborators c;
    c.models = &bare;
    c.scavenges = scavenges.get();
    c.inventory = inventory.get();
    ScavengeModel withoutUi(std::move(c));
    withoutUi.ShowScavengeLeaveWindow();
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<LeaveWithResourcesInfoWindow>(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "leave summary"));
    // TearDown disposes only the fixture's model, so this second one is disposed here, while its
    // holder is still alive.
    withoutUi.Dispose();
}

}  // namespace ScavengeLeaveWindowTestsLocal
}  // namespace ScavengesTests
