/*
 * Drives the craft, NPC craft, expedition and scavenge button view models through the events and
 * clicks they react to, then checks the press hints, toasts, facade requests and navigation calls
 * that come out. A shared fixture puts fakes and real models into one holder, builds a
 * UIFacadeModel over it and gives the buttons one hint target on the canvas. A test raises an
 * event on the camera, the item source or the expeditions fake, lets frames run, and reads the
 * buttons and the recorders. Screens are registered statically, so the fixture has to unregister
 * them before the recorder they point to is destroyed.
 */
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reactive/ComponentReactiveObserver.h"
#include <nlohmann/json.hpp>

#include "crafting/CraftersGroupId.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/buttons/CraftButtonViewModel.h"
#include "hud/buttons/ExpeditionButtonView.h"
#include "hud/buttons/ExpeditionButtonViewModel.h"
#include "hud/buttons/NpcCraftButtonViewModel.h"
#include "hud/buttons/ScavengeButtonViewModel.h"
#include "hud/facade/ScavengeMapRequest.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tasks/IExpeditionStages.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/support/ModelsByType.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/hints/PressHint.h"
#include "ui_framework/widgets/UIButton.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace HudTests {
namespace FeatureButtonViewModelsTestsLocal {

using Brask::UICore::PressHint;
using Tundralis::ScavengeType;
using Tundralis::Gameplay::Tasks::TaskHintType;
using Tundralis::UI::HintedButtonViewModel;
using Tundralis::UI::UIFacadeScreen;

// The tests need only the focus event this class inherits, so the overrides give fixed answers and
// there is no follow camera to hand out.
class ButtonsCamera : public Tundralis::ModelBase, public Tundralis::Gameplay::IGameplayCameraEvents {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::VirtualCamera* FollowVirtualCamera() const override { return nullptr; }
};

// The expeditions controller as the button sees it: availability, and the navigation window it opens.
class ButtonsExpeditions : public HudViewModelTests::FakeExpeditions,
                           public Tundralis::Gameplay::Expeditions::IExpeditionStages {
public:
    // A count rather than a flag, so a click that must not open the window shows up as a number
    // that stays put.
    int navigationShown = 0;
    // The bare co_return makes this body a coroutine, which is how it can return an Engine::Task
    // without doing any work.
    Engine::Task<void> ReloadChoosenData(SerializableGuid, SerializableGuid) override { co_return; }
    const Tundralis::Gameplay::Expeditions::IExpeditionRequirementsList* ChoosenSegmentRequirements() const override {
        return nullptr;
    }
    // Nothing to refresh: the tests set segmentDone and raise availabilityChanged themselves.
    void RefreshExpeditionAvailability() override {}
    void ShowExpeditionsNavigationWindow(Tundralis::IModelsHolder&) override { ++navigationShown; }
};

class ButtonsToasts : public Tundralis::ModelBase, public Tundralis::UI::IToastPresenter {
public:
    std::vector<std::string> shown;
    // Builds an owning string from the view, because the viewed characters need not outlive this
    // call while the tests read the list later.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
};

// A story task listing the hint types.
class HintedTaskSettings : public HudViewModelTests::HudTaskSettings {
public:
    // Fills the settings through ReadFields, the way loaded data would arrive, instead of setting
    // members directly.
    explicit HintedTaskSettings(const std::vector<std::string>& hints) {
        // nlohmann turns a braced list of pairs that start with a string into an object, and the
        // vector into an array. For {"Gameplay_Craft"} the result holds "_hintTypes":
        // ["Gameplay_Craft"]; an empty vector gives an empty array. The reader below is given a
        // pointer to this object, so it has to live until ReadFields is done.
        const nlohmann::json fields = {{"_id", "00000000-0000-0000-0000-000000000001"}, {"_hintTypes", hints}};
        Engine::FieldReader reader(&fields, nullptr, "Hinted");
        ReadFields(reader);
    }
};

// What the facade was asked to open.
struct ButtonsScreens {
    // Grows in step with arguments: index i in both lists belongs to the same request.
    std::vector<UIFacadeScreen> opened;
    std::vector<std::any> arguments;
    // The registered handler keeps this pointer, so the recorder must neither move nor be
    // destroyed while the screen is registered.
    void Register(UIFacadeScreen screen) {
        Tundralis::UI::UIFacadeModel::RegisterScreen(
            screen, {[this, screen](Tundralis::IModelsHolder&, Tundralis::UI::UIFacadeModel&,
                                    const Tundralis::UI::UIFacadeRequest& request) {
                         opened.push_back(screen);
                         arguments.push_back(request.arguments);
                     },
                     [](Tundralis::IModelsHolder&) { return false; }});
    }
};

// The four HUD buttons over a story session, the camera's task focus, the
// item-source service and the expeditions controller, their hint target on
// the facade's canvas.
class FeatureButtonViewModels : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // The other models go into the holder first, then the facade is built over it and added as
    // well, so a button made later finds the complete set. Buttons must not be made before this is
    // finished.
    FeatureButtonViewModels() {
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(toasts);
        models.Add(*adapter);
        models.Add(session);
        models.Add(camera);
        models.Add(itemSource);
        models.Add(expeditions);
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
        models.Add(*facade);
        // Requests for these three screens end in the recorder instead of opening a real window.
        for (UIFacadeScreen screen : {UIFacadeScreen::DistantNpcCraft, UIFacadeScreen::NpcMap, UIFacadeScreen::ScavengeMap})
            screens.Register(screen);
        // One target serves every button that Make builds, so hiding its object hides the button
        // as far as each of them can tell.
        Engine::GameObject* button = Engine::GameObject::Create("Button", canvasRect->GetTransform());
        target = button->AddComponent<Engine::RectTransform>();
    }
    // Runs before the members are destroyed, so no registered handler is left pointing at the
    // screens recorder, and the next test starts without these registrations.
    ~FeatureButtonViewModels() override { Tundralis::UI::UIFacadeModel::UnregisterScreens(); }

    // The current task, listing those hints.
    void CurrentTaskHints(const std::vector<std::string>& hints) {
        // The task gets a raw pointer to the settings, so both are kept as members. The settings
        // are declared first, which means the task is destroyed before them.
        taskSettings = std::make_unique<HintedTaskSettings>(hints);
        task = std::make_unique<HudViewModelTests::HudTask>(0, taskSettings.get());
        session.current = task.get();
    }
    // Hands the target over straight after construction and lets frames pass, so the test begins
    // with a button that knows where its hint goes. The caller owns the button and decides when it
    // is destroyed.
    template <typename Button>
    std::unique_ptr<Button> Make() {
        auto button = std::make_unique<Button>(models);
        button->ProvideHintRequirements(target, nullptr);
        Frames();
        return button;
    }
    // Counts by window type, not by button, so it also sees a second hint on one button and a hint
    // whose button is already gone.
    size_t Hints() const { return Active(std::type_index(typeid(PressHint))); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // facade goes before the holder it was built over, and the holder before the models added to
    // it.
    ButtonsToasts toasts;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    HudViewModelTests::FakeSession session;
    ButtonsCamera camera;
    // The real model with default collaborators, which is enough because the tests only raise its
    // focus event.
    Tundralis::ItemSourceModel itemSource{Tundralis::ItemSourceModel::Collaborators{}};
    ButtonsExpeditions expeditions;
    Tests::ModelsByType models;
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
    ButtonsScreens screens;
    Engine::RectTransform* target = nullptr;
    std::unique_ptr<HintedTaskSettings> taskSettings;
    std::unique_ptr<HudViewModelTests::HudTask> task;
};

// Which button a task's hint types light up when the camera turns to its target.
struct TaskFocusCase {
    // Becomes the last part of the gtest name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> hints;
    // The expected state of each hint. Added up as 0 or 1 they also give the number of hints on
    // screen, so CraftAndScavenge expects 2.
    bool craft, expedition, scavenge;
};

// gtest finds this by argument-dependent lookup and prints the name on failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TaskFocusCase& c, std::ostream* out) { *out << c.name; }

class TaskFocusHints : public FeatureButtonViewModels, public ::testing::WithParamInterface<TaskFocusCase> {};

TEST_P(TaskFocusHints, EachButtonHintsOnlyForItsOwnHintType) {
    const TaskFocusCase& c = GetParam();
    // The focus event carries just a bool, so the task has to be current in the session before the
    // event is raised.
    CurrentTaskHints(c.hints);
    auto craft = Make<Tundralis::UI::CraftButtonViewModel>();
    auto npc = Make<Tundralis::UI::NpcCraftButtonViewModel>();
    auto expedition = Make<Tundralis::UI::ExpeditionButtonViewModel>();
    auto scavenge = Make<Tundralis::UI::ScavengeButtonViewModel>();
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_EQ(craft->IsHintShowing(), c.craft);
    EXPECT_EQ(expedition->IsHintShowing(), c.expedition);
    EXPECT_EQ(scavenge->IsHintShowing(), c.scavenge);
    EXPECT_FALSE(npc->IsHintShowing()) << "the NPC craft button never hints by itself";
    // The total catches what the separate flags would miss, such as one button opening two hints.
    EXPECT_EQ(Hints(), static_cast<size_t>(c.craft + c.expedition + c.scavenge));
}

// The single-hint rows pair each button with its own hint type. MapLocationsOnly shows that Scav_
// types do not light the scavenge button, which reacts to Gameplay_Scavenge alone.
// CraftAndScavenge shows that one task may light two buttons at once.
INSTANTIATE_TEST_SUITE_P(
    HudButtons, TaskFocusHints,
    ::testing::Values(TaskFocusCase{"NoHints", {}, false, false, false},
                      TaskFocusCase{"Craft", {"Gameplay_Craft"}, true, false, false},
                      TaskFocusCase{"Expedition", {"Gameplay_Expedition"}, false, true, false},
                      TaskFocusCase{"Scavenge", {"Gameplay_Scavenge"}, false, false, true},
                      TaskFocusCase{"MapLocationsOnly", {"Scav_Park", "Scav_Diner"}, false, false, false},
                      TaskFocusCase{"CraftAndScavenge", {"Gameplay_Craft", "Gameplay_Scavenge"}, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureButtonViewModels, ATaskFocusHintsNoHiddenButtonAndNothingWithoutATask) {
    auto craft = Make<Tundralis::UI::CraftButtonViewModel>();
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_FALSE(craft->IsHintShowing()) << "no current task";

    CurrentTaskHints({"Gameplay_Craft"});
    // Hides the object that carries the hint target. The task now asks for a craft hint, so
    // visibility is the one thing left to hold it back.
    target->GetGameObject()->SetActive(false);
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_FALSE(craft->IsHintShowing()) << "the button is hidden";
    target->GetGameObject()->SetActive(true);
    // Raised twice with no frame in between: the second focus must reuse the hint of the first, so
    // the count below stays at 1.
    camera.OnCameraFocusOnTaskObject.Raise(true);
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_TRUE(craft->IsHintShowing());
    EXPECT_EQ(Hints(), 1u) << "a second focus restarts the hint shown";
}

TEST_F(FeatureButtonViewModels, TheCraftButtonOpensTheMechanicsAndTheNpcButtonTheMap) {
    // Brings up the craft hint first, so that the click can be seen to dismiss it.
    CurrentTaskHints({"Gameplay_Craft"});
    auto craft = Make<Tundralis::UI::CraftButtonViewModel>();
    auto npc = Make<Tundralis::UI::NpcCraftButtonViewModel>();
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    ASSERT_TRUE(craft->IsHintShowing());
    craft->HandleButtonClick();
    npc->HandleButtonClick();
    Frames(3);
    EXPECT_FALSE(craft->IsHintShowing());
    // Comparing whole lists checks the order of the clicks and that neither button opened anything
    // more. It also makes index 0 below valid.
    ASSERT_EQ(screens.opened, (std::vector<UIFacadeScreen>{UIFacadeScreen::DistantNpcCraft, UIFacadeScreen::NpcMap}));
    // The pointer form of any_cast returns null on a wrong type instead of throwing, so the
    // assertion after it can report the mismatch.
    const auto* group = std::any_cast<Tundralis::CraftersGroupId>(&screens.arguments[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(*group, Tundralis::CraftersGroupId::Mechanic);
}

TEST_F(FeatureButtonViewModels, TheExpeditionButtonFollowsAvailabilityAndOpensTheNavigationOnlyWhenActive) {
    // A finished segment makes the button start inactive, which is the state the first click
    // needs.
    expeditions.segmentDone = true;
    auto button = Make<Tundralis::UI::ExpeditionButtonViewModel>();
    EXPECT_FALSE(button->IsActive().Value());
    button->HandleButtonClick();
    EXPECT_EQ(expeditions.navigationShown, 0);
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"No active expedition"}));

    // segmentDone is still true here, so the button has to take its new state from the event and
    // not from reading the flag again.
    expeditions.availabilityChanged.Raise(true);
    EXPECT_TRUE(button->IsActive().Value());
    button->HandleButtonClick();
    EXPECT_EQ(expeditions.navigationShown, 1);
    EXPECT_EQ(toasts.shown.size(), 1u) << "no toast for an open expedition";

    // Only a newly made button reads the flag: it starts active because segmentDone is false, with
    // no event raised for it.
    expeditions.segmentDone = false;
    auto fresh = Make<Tundralis::UI::ExpeditionButtonViewModel>();
    EXPECT_TRUE(fresh->IsActive().Value()) << "starts as the chosen segment not being done";
}

TEST_F(FeatureButtonViewModels, TheScavengeMapLearnsTheHintAndTheFocusedScavengeAsItIsMade) {
    auto button = Make<Tundralis::UI::ScavengeButtonViewModel>();
    // This hint comes from the item source, with no current task. The event also tells the button
    // which scavenge is in focus.
    itemSource.FocusingOnScavengeItemSourceStarted.Raise(ScavengeType::Diner);
    Frames();
    ASSERT_TRUE(button->IsHintShowing());
    button->HandleButtonClick();
    ASSERT_EQ(screens.opened, (std::vector<UIFacadeScreen>{UIFacadeScreen::ScavengeMap}));
    const auto* request = std::any_cast<Tundralis::UI::ScavengeMapRequest>(&screens.arguments[0]);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(button->IsHintShowing()) << "the hint stays until the map is made";
    // Both callbacks are called below, and calling an empty one would throw, so they are checked
    // first.
    ASSERT_TRUE(request->wasButtonHintActive && request->created);
    EXPECT_TRUE(request->wasButtonHintActive());
    EXPECT_EQ(request->overrideHintScavengeScene, ScavengeType::Diner);
    // Plays the part of the map reporting that it has been made, which is the moment the button
    // hides its hint.
    request->created();
    Frames(3);
    EXPECT_FALSE(button->IsHintShowing());
    // The same request answered true before created() ran, so this callback reads the button's
    // present state and not a copy taken at the click.
    EXPECT_FALSE(request->wasButtonHintActive());
    EXPECT_EQ(button->FocusedItemSourceScavengeType(), ScavengeType::Diner) << "kept until the next focus";

    // A task focus resets the remembered scavenge to None, so the next request carries no
    // override.
    camera.OnCameraFocusOnTaskObject.Raise(true);
    EXPECT_EQ(button->FocusedItemSourceScavengeType(), ScavengeType::None);
    button->HandleButtonClick();
    // The second click pushed to arguments and may have moved its elements, so the request pointer
    // from before must not be used from here on.
    const auto* plain = std::any_cast<Tundralis::UI::ScavengeMapRequest>(&screens.arguments.back());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->overrideHintScavengeScene, ScavengeType::None);
    EXPECT_FALSE(plain->wasButtonHintActive());
}

TEST_F(FeatureButtonViewModels, AMapMadeAfterTheButtonIsGoneTouchesNothing) {
    auto button = Make<Tundralis::UI::ScavengeButtonViewModel>();
    itemSource.FocusingOnScavengeItemSourceStarted.Raise(ScavengeType::Park);
    Frames();
    button->HandleButtonClick();
    // The recorded request outlives the button, and its two callbacks are still called below. They
    // must notice that the button is gone.
    button.reset();
    const auto* request = std::any_cast<Tundralis::UI::ScavengeMapRequest>(&screens.arguments.at(0));
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->wasButtonHintActive());
    request->created();
    // With the button gone nothing is left to hide the hint, so it has to end by itself within
    // this time.
    Seconds(6.0f);  // the orphaned hint runs out its presses
    EXPECT_EQ(Hints(), 0u);
}

TEST_F(FeatureButtonViewModels, DisposedButtonsNoLongerFollowTheirSources) {
    CurrentTaskHints({"Gameplay_Craft", "Gameplay_Expedition", "Gameplay_Scavenge"});
    // Starts the expedition button inactive, so an availability event that still got through would
    // visibly turn it on.
    expeditions.segmentDone = true;
    auto craft = Make<Tundralis::UI::CraftButtonViewModel>();
    auto expedition = Make<Tundralis::UI::ExpeditionButtonViewModel>();
    auto scavenge = Make<Tundralis::UI::ScavengeButtonViewModel>();
    craft->Dispose();
    expedition->Dispose();
    scavenge->Dispose();
    // Each source the three buttons listen to is raised once after disposal. The view models still
    // exist, so reading them below is valid.
    camera.OnCameraFocusOnTaskObject.Raise(true);
    itemSource.FocusingOnScavengeItemSourceStarted.Raise(ScavengeType::Military);
    expeditions.availabilityChanged.Raise(true);
    Frames();
    EXPECT_FALSE(craft->IsHintShowing());
    EXPECT_FALSE(expedition->IsHintShowing());
    EXPECT_FALSE(scavenge->IsHintShowing());
    EXPECT_FALSE(expedition->IsActive().Value());
    EXPECT_EQ(scavenge->FocusedItemSourceScavengeType(), ScavengeType::None);
}

TEST_F(FeatureButtonViewModels, TheExpeditionViewShowsTheActiveOrInactiveLook) {
    expeditions.segmentDone = true;
    // The view takes shared ownership, so the unique pointer from Make is converted here, and the
    // test keeps its own reference to check the model after the window is gone.
    std::shared_ptr<Tundralis::UI::ExpeditionButtonViewModel> button = Make<Tundralis::UI::ExpeditionButtonViewModel>();
    Engine::GameObject* object = Engine::GameObject::Create("ExpeditionButton", canvasRect->GetTransform());
    // Kept inactive until the parts and the look are set, so the view is first enabled with
    // everything in place.
    object->SetActive(false);
    auto* uiButton = object->AddComponent<Brask::UICore::UIButton>();
    auto* view = object->AddComponent<Tundralis::UI::ExpeditionButtonView>();
    view->SetParts(uiButton, target);
    Tundralis::UI::ExpeditionButtonView::Look look;
    look.background = Engine::GameObject::Create("Background", &object->GetTransform())->AddComponent<Engine::Image>();
    look.icon = Engine::GameObject::Create("Icon", &object->GetTransform())->AddComponent<Engine::Image>();
    // Four different names, so that swapping active with inactive, or icon with background, would
    // fail a check.
    look.backgroundActive = "Bg/On";
    look.backgroundInactive = "Bg/Off";
    look.iconActive = "Icon/On";
    look.iconInactive = "Icon/Off";
    view->SetLook(look);
    object->SetActive(true);
    auto* observer = Engine::GameObject::Create("Observer", canvasRect->GetTransform())->AddComponent<Brask::Reactive::ComponentReactiveObserver>();
    // The checks that follow run without a frame in between, so Init itself has to apply the
    // inactive look.
    view->Init(button, nullptr, *observer);
    EXPECT_EQ(look.background->GetSprite(), "Bg/Off");
    EXPECT_EQ(look.icon->GetSprite(), "Icon/Off");
    expeditions.availabilityChanged.Raise(true);
    EXPECT_EQ(look.background->GetSprite(), "Bg/On");
    EXPECT_EQ(look.icon->GetSprite(), "Icon/On");

    uiButton->onClick().Invoke();
    EXPECT_EQ(expeditions.navigationShown, 1) << "the click reaches the view model";
    // The window's release disposes its sources: the button stops following the controller.
    Engine::Destroy(observer->GetGameObject());
    Frames();
    // False would switch the button off if it still listened. It keeps the true from the earlier
    // raise.
    expeditions.availabilityChanged.Raise(false);
    EXPECT_TRUE(button->IsActive().Value());
}

// The HUD view model makes the four buttons for the window to bind.
class HudFeatureButtons : public HudViewModelTests::HudViewModelFixture {};

TEST_F(HudFeatureButtons, TheHudMakesTheFourHintedButtons) {
    Tundralis::UI::GameplayWindowViewModel& hud = Build();
    // The getters hand out a more general type, so the cast gives null both for a missing button
    // and for one of the wrong class.
    EXPECT_NE(std::dynamic_pointer_cast<Tundralis::UI::CraftButtonViewModel>(hud.CraftButtonViewModel()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Tundralis::UI::NpcCraftButtonViewModel>(hud.NpcCraftButtonViewModel()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Tundralis::UI::ExpeditionButtonViewModel>(hud.ExpeditionButtonViewModel()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Tundralis::UI::ScavengeButtonViewModel>(hud.ScavengeButtonViewModel()), nullptr);
}

}  // namespace FeatureButtonViewModelsTestsLocal
}  // namespace HudTests
