/*
 * Checks the gameplay HUD from view model to scene objects: resource bar, notification strip,
 * sliding inventory, tool booster offer, crafting strip and feature buttons. The view model makes
 * several of its parts only when the matching model is in the holder, so a test adds its models
 * first and builds the view model afterwards. The window is then made from its template and bound
 * with Init, and the tests that expect it to follow later changes send it the Created notification
 * before that. Results are read from labels, sprites and active flags found by path in the
 * window's hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/CraftingItemsView.h"
#include "crafting/views/CraftingItemView.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/bar/ResourcesPanelView.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/buttons/ExpeditionButtonView.h"
#include "hud/buttons/HintedButtonView.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/IExpeditionsHudSource.h"
#include "hud/offers/IToolDamageOfferViewModel.h"
#include "hud/offers/ToolDamageOfferView.h"
#include "hud/RegisterHudTypes.h"
#include "hud/strips/DamageReceivedView.h"
#include "hud/strips/NotificationViewModel.h"
#include "passes/RegisterPassesTypes.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "player/gathering/BoostersModel.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "sdk/notifications/Notification.h"
#include "sdk/notifications/NotificationsModel.h"
#include "tasks/IExpeditionStages.h"
#include "tests/hud/HudWorld.h"
#include "tests/hud/ResourceBarFixture.h"
#include "tests/support/ModelsByType.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace HudWindowBindingTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::GameplayWindowViewModel;

using LentModels = Tests::ModelsByType;

// Lends models to the holder by reference. They stay owned by the fixture or by the test body, so
// a test can go on changing them after the view model is built.
class HudWindowBindingTest : public HudItemsFixture {
protected:
    // `notifications` is left out here, because the first test needs a holder without it and adds
    // it halfway through.
    HudWindowBindingTest() {
        models.Add(*inventory);
        models.Add(time);
        models.Add(*renewables);
        models.Add(facade);
    }

    LentModels models;
    // Takes the holder while it is still empty, so it must be declared after `models`; the
    // constructor body then adds the facade to that same holder.
    Tundralis::UI::UIFacadeModel facade{models};
    Tundralis::NotificationsModel notifications{{}};
};

TEST_F(HudWindowBindingTest, TheHudMakesItsResourceBarAndTheStripOnlyWithANotificationsModel) {
    // Added before the view model exists, so the 40 checked below is the value the bar starts
    // with, not an update.
    inventory->Add(ItemId::Coins, 40, "Test");
    GameplayWindowViewModel hud(models);
    auto bar = hud.ResourcesPanelViewModel();
    ASSERT_NE(bar, nullptr);
    // The indexes used below rest on this order: 0 is Crystal and 2 is Coins.
    EXPECT_EQ(Names(bar->StaticItemViewModels()), (std::vector<std::string>{"Crystal", "Gems", "Coins", "Fuel"}));
    EXPECT_FALSE(bar->StaticItemViewModels()[0]->IsVisible()->Value());  // the HUD hides Crystal at 0
    EXPECT_EQ(bar->StaticItemViewModels()[2]->Amount()->Value(), "40");
    EXPECT_EQ(hud.NotificationViewModel(), nullptr);
    EXPECT_EQ(hud.OffScreenTargetIndicatorsViewModel(), nullptr);  // no gameplay scene

    hud.Dispose();
    // The inventory now holds 42 coins. The bar is still alive through the test's own pointer, so
    // a label that stays at 40 shows that disposing the HUD also cut the bar's subscription.
    inventory->Add(ItemId::Coins, 2, "Test");
    EXPECT_EQ(bar->StaticItemViewModels()[2]->Amount()->Value(), "40");  // disposed with the HUD

    models.Add(notifications);
    // A second view model is needed, since the first was built without the notifications model and
    // has no strip.
    GameplayWindowViewModel withNotices(models);
    auto strip = withNotices.NotificationViewModel();
    ASSERT_NE(strip, nullptr);
    const Tundralis::Notification notice("Sprites/Nail", "NAIL CRAFT COMPLETE", nullptr, nullptr);
    // The event carries a pointer to a local, so `notice` has to stay alive while the strip
    // handles it.
    notifications.CurrentNotificationChanged.Raise(&notice);
    EXPECT_EQ(strip->Text()->Value(), "NAIL CRAFT COMPLETE");
}

// The shipped HUD window, made from its template.
Tundralis::UI::GameplayWindow* MakeHudWindow(Tests::TestHost& host) {
    // The templates must be written before LoadTemplate asks for one, and a scene is made active
    // before the window is instantiated. The result is null when the template's root has no
    // GameplayWindow component, which is why callers check it first.
    WriteHudWindowTemplates(host);
    Engine::Runtime& runtime = host.GetRuntime();
    runtime.SetActiveScene(&runtime.CreateScene("Hud"));
    return runtime.Instantiate(runtime.LoadTemplate("GameplayWindow"))->GetComponent<Tundralis::UI::GameplayWindow>();
}

TEST_F(HudWindowBindingTest, TheWindowBindsTheBarAndLandsIconsOnItsSlots) {
    auto* window = MakeHudWindow(host);
    ASSERT_NE(window, nullptr);
    // Put in after the window is made but before its view model, so the label's 7 comes from Init
    // itself; no frame is stepped and no Created notification is sent.
    inventory->Add(ItemId::Gems, 7, "Test");
    window->Init(std::make_shared<GameplayWindowViewModel>(models));

    auto* bar = window->GetGameObject()->GetComponentInChildren<Tundralis::UI::ResourcesPanelView>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->StaticView(ItemId::Gems), nullptr);
    EXPECT_EQ(bar->StaticView(ItemId::Gems)->AmountLabel()->GetText(), "7");
    Tundralis::UI::IResourcesFlightDestination* destination = window->GetResourcesFlightDestination(ItemId::Gems);
    // An item with a slot is answered by the bar itself, and the icon's target is then the very
    // rect of that slot's icon.
    ASSERT_EQ(destination, bar);
    EXPECT_EQ(destination->GetDestination(ItemId::Gems), bar->StaticView(ItemId::Gems)->IconRect());
    EXPECT_NE(window->GetGameObject()->GetComponentInChildren<Tundralis::UI::DamageReceivedView>(), nullptr);
}

// Items the bar takes no slot for (and every item of a backpack-only reward)
// land on the HUD's sliding inventory, which waits just off the right edge.
TEST_F(HudWindowBindingTest, TheShippedSlidingInventoryLiesOffScreenUntilIconsFlyToIt) {
    auto* window = MakeHudWindow(host);
    ASSERT_NE(window, nullptr);
    window->Init(std::make_shared<GameplayWindowViewModel>(models));
    // The window returns this destination through an interface, so the cast also proves which
    // component the template carries; the positions and StartAppear are reached through it.
    auto* sliding =
        dynamic_cast<Tundralis::UI::DynamicResourcesFlightDestinationComponent*>(window->DynamicResourceFlightDestination());
    ASSERT_NE(sliding, nullptr);
    Tundralis::UI::IGameplayWindow& hud = *window;
    EXPECT_EQ(hud.DynamicResourceFlightDestination(), window->DynamicResourceFlightDestination())
        << "openers reach it through the narrow window";
    Engine::Transform& root = window->GetGameObject()->GetTransform();
    // The sliding panel moves as a whole, while icons aim at the Pivot inside it. The position
    // checks therefore read the panel and the destination check reads the pivot.
    auto* panel = root.Find("Panels/DynamicInventory")->GetGameObject()->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(sliding->GetDestination(ItemId::Gems),
              root.Find("Panels/DynamicInventory/Pivot")->GetGameObject()->GetComponent<Engine::RectTransform>());
    EXPECT_FLOAT_EQ(sliding->DisappearX(), 150.0f) << "the window's set-up read the authored hidden place";
    EXPECT_FLOAT_EQ(sliding->AppearX(), -150.0f);

    sliding->StartAppear();
    // Sixty steps of 0.01 s make 0.6 s, by which time the panel must have reached its shown place.
    host.StepFrames(60, 0.01f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().x, -150.0f);
    // Another 1.6 s pass with no further call, so the return to 150 shows that the panel slides
    // out again by itself.
    host.StepFrames(160, 0.01f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().x, 150.0f);
}

TEST_F(HudWindowBindingTest, WithTheBoostersTheWindowBindsTheToolBoosterOffer) {
    // Built before the boosters join the holder, to show that the offer depends on them. It is
    // disposed before the real view model is made.
    GameplayWindowViewModel without(models);
    EXPECT_EQ(without.ToolDamageOfferViewModel(), nullptr) << "no boosters, no offer";
    without.Dispose();

    Tundralis::Gameplay::BoostersModel::Collaborators b;
    // Time is the only collaborator the test supplies; the rest keep their defaults.
    b.time = &time;
    Tundralis::Gameplay::BoostersModel boosters(std::move(b));
    models.Add(boosters);
    auto* window = MakeHudWindow(host);
    ASSERT_NE(window, nullptr);
    // Sent before Init so that the bindings are live when ActivateBooster changes the state below,
    // with no frame stepped in between.
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    auto viewModel = std::make_shared<GameplayWindowViewModel>(models);
    ASSERT_NE(viewModel->ToolDamageOfferViewModel(), nullptr);
    window->Init(viewModel);

    auto* offer = window->GetGameObject()->GetComponentInChildren<Tundralis::UI::ToolDamageOfferView>(true);
    ASSERT_NE(offer, nullptr);
    // Compares addresses, so the view must hold the HUD's own offer view model and not merely an
    // equal one.
    EXPECT_EQ(offer->ViewModel(), viewModel->ToolDamageOfferViewModel().get());
    Engine::Transform& root = offer->GetGameObject()->GetTransform();
    // The two state objects exclude each other: the offer shows while no booster runs, and
    // activation swaps them.
    EXPECT_TRUE(root.Find("Button/OfferState")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(root.Find("Button/ActiveState")->GetGameObject()->IsActiveSelf());
    // Started elsewhere (a bought offer), the view shows the countdown at once.
    boosters.ActivateBooster(Tundralis::Gameplay::BoosterType::GatheringTool);
    EXPECT_FALSE(root.Find("Button/OfferState")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(root.Find("Button/ActiveState")->GetGameObject()->IsActiveSelf());
    // No time has passed since activation, so the label shows the booster's whole length of 180
    // seconds.
    EXPECT_EQ(root.Find("Button/ActiveState/TimeLeft")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "3m 0s");
    // The model is a local and ends before the fixture's host and holder do, so it is shut down
    // explicitly here.
    boosters.Dispose();
}

TEST_F(HudWindowBindingTest, WithACraftModelTheWindowBindsTheCraftingStripAndTheToolViews) {
    Tundralis::CraftSettings recipes;
    // A single recipe is enough: one Nail for one Wood in the nails workshop.
    recipes._items.push_back(std::make_unique<Tundralis::ItemCraftSettings>(
        ItemId::Nail, Tundralis::WorkshopId::MechanicCraft_Nails, 90.0f,
        std::vector<Tundralis::ItemCraftRequirement>{{ItemId::Wood, 1, false}}));
    // The recipe was pushed straight into _items, so the lookups have to be rebuilt before the
    // craft model uses them.
    recipes.RebuildLookups();
    Tundralis::CraftModel::Collaborators c;
    c.itemsSettings = items;
    Tundralis::CraftModel crafts(recipes, *inventory, std::move(c));
    crafts.LoadSync();
    models.Add(crafts);
    // Exactly the one Wood that a single Nail costs, so the craft started next can be paid for. It
    // is already running when the view model is built.
    inventory->Add(ItemId::Wood, 1, "Test");
    crafts.StartCraft(Tundralis::WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);

    auto* window = MakeHudWindow(host);
    ASSERT_NE(window, nullptr);
    // As the window stack makes it: its bindings follow changes from now on.
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    auto viewModel = std::make_shared<GameplayWindowViewModel>(models);
    ASSERT_NE(viewModel->CraftingItemsViewModel(), nullptr);
    ASSERT_NE(viewModel->GatheringToolViewModel(), nullptr);
    ASSERT_NE(viewModel->ShovelViewModel(), nullptr);
    window->Init(viewModel);
    // Gives the strip a frame to show its root and make its cells before they are read.
    host.StepFrames(1);

    auto* strip = window->GetGameObject()->GetComponentInChildren<Tundralis::CraftingItemsView>();
    ASSERT_NE(strip, nullptr);
    Engine::Transform& root = window->GetGameObject()->GetTransform();
    EXPECT_TRUE(root.Find("Panels/CraftingItemsView/View/Root")->GetGameObject()->IsActiveSelf());
    // One running craft gives one cell, and the cell's view model must name the workshop it was
    // started in.
    ASSERT_EQ(strip->Cells().size(), 1u);
    const auto* cell = dynamic_cast<const Tundralis::CraftingItemViewModel*>(strip->Cells()[0]->ViewModel());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Workshop(), Tundralis::WorkshopId::MechanicCraft_Nails);
    // No tool above level 0 is held: both tool views stay hidden.
    EXPECT_FALSE(root.Find("Panels/GatheringToolView/View/Root")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(root.Find("Panels/ShovelView/View/Root")->GetGameObject()->IsActiveSelf());
    // The joystick collapses the strip through the window.
    strip->HandleShowAllButtonClick();
    host.StepFrames(1);
    EXPECT_TRUE(root.Find("Panels/CraftingItemsView/View/Root/Content")->GetGameObject()->IsActiveSelf());
    window->OnJoystickPointerDown();
    host.StepFrames(1);
    EXPECT_FALSE(root.Find("Panels/CraftingItemsView/View/Root/Content")->GetGameObject()->IsActiveSelf());
}

// The controller as the expedition button reads it, and the toasts it shows.
class BindingExpeditions : public Tundralis::ModelBase,
                           public Tundralis::Gameplay::Expeditions::IExpeditionsHudSource,
                           public Tundralis::Gameplay::Expeditions::IExpeditionStages {
public:
    // Starts as true, which is what gives the button its inactive background as soon as the window
    // is bound.
    bool done = true;
    int navigationShown = 0;
    Engine::Event<> loaded;
    Engine::Event<bool> availability;
    Engine::Event<>& ExpeditionLoaded() override { return loaded; }
    const Tundralis::Gameplay::Tasks::TaskSettings* ExpeditionActivateTask() const override { return nullptr; }
    bool CheckWasChosenSegmentDone() const override { return done; }
    Engine::Event<bool>& ExpeditionAvailabilityChangedEvent() override { return availability; }
    // The co_return makes this a coroutine with no work to do, so awaiting it completes without
    // loading anything.
    Engine::Task<void> ReloadChoosenData(SerializableGuid, SerializableGuid) override { co_return; }
    const Tundralis::Gameplay::Expeditions::IExpeditionRequirementsList* ChoosenSegmentRequirements() const override {
        return nullptr;
    }
    void RefreshExpeditionAvailability() override {}
    // Counts calls in place of opening a window, so the test can tell which way a click went.
    void ShowExpeditionsNavigationWindow(Tundralis::IModelsHolder&) override { ++navigationShown; }
};

class BindingToasts : public Tundralis::ModelBase, public Tundralis::UI::IToastPresenter {
public:
    std::vector<std::string> shown;
    // Stores a copy as a string, because a string_view does not keep its text alive after the
    // call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
};

TEST_F(HudWindowBindingTest, TheShippedFeatureButtonsAreBoundAndTheExpeditionButtonShowsItsState) {
    BindingExpeditions expeditions;
    BindingToasts toasts;
    // Both are added before the view model and the window are built, so the button finds its state
    // source and its toast presenter.
    models.Add(expeditions);
    models.Add(toasts);
    auto* window = MakeHudWindow(host);
    ASSERT_NE(window, nullptr);
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);  // as the UI model makes it
    auto hud = std::make_shared<GameplayWindowViewModel>(models);
    window->Init(hud);

    Engine::GameObject* root = window->GetGameObject();
    auto* expedition = root->GetComponentInChildren<Tundralis::UI::ExpeditionButtonView>(true);
    ASSERT_NE(expedition, nullptr);
    // These three buttons are only checked for being at their path and carrying the hinted button
    // component; their behaviour is not exercised here.
    for (const char* name : {"CraftButtonView", "NpcCraftButtonView", "ScavengeButtonView"}) {
        Engine::Transform* view = root->GetTransform().Find(std::string("Panels/") + name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_NE(view->GetGameObject()->GetComponent<Tundralis::UI::HintedButtonView>(), nullptr) << name;
    }
    auto* background = expedition->GetGameObject()->GetComponent<Engine::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetSprite(), "UI/Hud/ExpeditionButtonBackgroundInactive") << "the chosen segment is done";

    expedition->GetGameObject()->SetActive(true);  // as its visibility rule would
    ASSERT_NE(expedition->Button(), nullptr);
    // With the chosen segment done, a click leads to a toast and not to the navigation window.
    expedition->Button()->onClick().Invoke();
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"No active expedition"}));
    // `done` is still true at this point, so the new background comes from the event's argument
    // and not from asking the source again.
    expeditions.availability.Raise(true);
    EXPECT_EQ(background->GetSprite(), "UI/Hud/ExpeditionButtonBackground");
    // The same button now takes the other route: the navigation count goes from 0 to 1.
    expedition->Button()->onClick().Invoke();
    EXPECT_EQ(expeditions.navigationShown, 1);
}

}  // namespace HudWindowBindingTestsLocal
}  // namespace HudTests
