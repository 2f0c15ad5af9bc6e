/*
 * Checks a notification strip in three layers, each fixture building on the one before: the view
 * model alone, the view on real objects, then the view with audio. A test raises the model's
 * change event; the view model turns the notice into text, icon and visibility, which the view
 * shows by sliding its root in and out. A tap goes back through the view model to the camera or to
 * the crafter screen of the facade, and both ends record what reaches them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "crafting/ICameraFocusable.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IGameplayCameraFocus.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/strips/NotificationView.h"
#include "hud/strips/NotificationViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"
#include "sdk/notifications/Notification.h"
#include "sdk/notifications/NotificationsModel.h"
#include "tests/hud/HudSoundAssets.h"
#include "tests/support/StandInCrafterNpc.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"

namespace HudTests {
namespace NotificationTestsLocal {

using Tundralis::Notification;
using Tundralis::UI::NotificationView;
using Tundralis::UI::NotificationViewModel;
using Tundralis::UI::UIFacadeModel;
using Tundralis::UI::UIFacadeRequest;
using Tundralis::UI::UIFacadeScreen;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};
class Target : public Tundralis::Gameplay::ICameraFocusable {};

// Keeps the target list of each call, while the two flags hold the values of the latest call only.
// They start as true, so a later check for false proves that a call really passed false.
class RecordingCamera : public Tundralis::Gameplay::IGameplayCameraFocus {
public:
    void FocusObject(const std::vector<Tundralis::Gameplay::ICameraFocusable*>& objects, bool shouldHideOverlay,
                     bool ignoreModifyingZone) override {
        focused.push_back(objects);
        hidOverlay = shouldHideOverlay;
        ignoredModifiers = ignoreModifyingZone;
    }
    std::vector<std::vector<Tundralis::Gameplay::ICameraFocusable*>> focused;
    bool hidOverlay = true;
    bool ignoredModifiers = true;
};

class NotificationTest : public ::testing::Test {
protected:
    NotificationTest() {
        // Screen registrations are static and outlive a fixture, so anything left by an earlier
        // test is dropped before this one registers its own.
        UIFacadeModel::UnregisterScreens();
        UIFacadeModel::RegisterScreen(UIFacadeScreen::Crafter,
                                      {[this](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                                           // The cast needs the exact type ICrafterNPC*. A request
                                           // holding a pointer to a derived class would throw
                                           // std::bad_any_cast instead of being recorded.
                                           crafters.push_back(std::any_cast<Tundralis::ICrafterNPC*>(request.arguments));
                                       },
                                       nullptr});
    }
    // The body runs before the members are destroyed, so the view model is disposed while the
    // notifications, camera and facade it was built on still exist. The screen handler captures
    // this fixture and must be unregistered before the fixture goes.
    ~NotificationTest() override {
        viewModel->Dispose();
        UIFacadeModel::UnregisterScreens();
    }

    // A null pointer means that there is no current notice any more.
    void Raise(const Notification* notification) { notifications.CurrentNotificationChanged.Raise(notification); }

    Tests::TestHost host;
    TasksTests::FakeModels models;
    UIFacadeModel facade{models};
    Tundralis::NotificationsModel notifications{{}};
    RecordingCamera camera;
    // Members are built in declaration order, so the notifications, camera and facade have to stay
    // declared above the view model that receives them.
    std::shared_ptr<NotificationViewModel> viewModel =
        std::make_shared<NotificationViewModel>(notifications, &camera, facade);
    std::vector<Tundralis::ICrafterNPC*> crafters;
    Tests::StandInCrafterNpc workshop;
    Target shed;
};

TEST_F(NotificationTest, ANoticeWithoutTargetOrWorkshopShowsButATapDoesNothing) {
    const Notification plain("Sprites/Nail", "NAIL CRAFT COMPLETE", nullptr, nullptr);
    Raise(&plain);
    EXPECT_TRUE(viewModel->IsVisible()->Value());
    EXPECT_EQ(viewModel->Text()->Value(), "NAIL CRAFT COMPLETE");
    EXPECT_EQ(viewModel->Icon()->Value(), "Sprites/Nail");
    viewModel->HandleShowButtonClick();
    EXPECT_TRUE(camera.focused.empty());
    EXPECT_TRUE(crafters.empty());
}

TEST_F(NotificationTest, TheLatestNoticeDecidesWhereATapLeads) {
    const Notification first("Sprites/Axe", "TOOL UPGRADE COMPLETED", &shed, nullptr);
    const Notification second("Sprites/Rope", "ROPE CRAFT COMPLETE", nullptr, &workshop);
    Raise(&first);
    viewModel->HandleShowButtonClick();
    ASSERT_EQ(camera.focused.size(), 1u);
    EXPECT_EQ(camera.focused[0], std::vector<Tundralis::Gameplay::ICameraFocusable*>{&shed});
    EXPECT_FALSE(camera.hidOverlay);
    EXPECT_FALSE(camera.ignoredModifiers);

    Raise(&second);
    EXPECT_EQ(viewModel->Text()->Value(), "ROPE CRAFT COMPLETE");
    viewModel->HandleShowButtonClick();
    EXPECT_EQ(crafters, std::vector<Tundralis::ICrafterNPC*>{&workshop});
    // Still one call: the second notice has a workshop but no target, so its tap opens the crafter
    // screen and leaves the camera alone.
    EXPECT_EQ(camera.focused.size(), 1u);

    // Cleared: hidden, the workshop forgotten, the last target list kept.
    Raise(nullptr);
    EXPECT_FALSE(viewModel->IsVisible()->Value());
    viewModel->HandleShowButtonClick();
    EXPECT_EQ(crafters.size(), 1u);
    EXPECT_EQ(camera.focused.size(), 1u);  // the second notice had no target: the list was emptied
}

// Builds Window > Strip > Root > Label. The view and the canvas group sit on Strip, while Root is
// the object shown and hidden, so the view itself stays active while nothing is on screen.
class NotificationViewTest : public NotificationTest {
protected:
    NotificationViewTest() {
        host.GetRuntime().CreateScene("Hud");
        auto* window = Engine::GameObject::Create("Window");
        observer = window->AddComponent<Observer>();
        auto* strip = Engine::GameObject::Create("Strip", &window->GetTransform());
        view = strip->AddComponent<NotificationView>();
        auto* rootObject = Engine::GameObject::Create("Root", &strip->GetTransform());
        root = rootObject->AddComponent<Engine::RectTransform>();
        root->SetSizeDelta({400.0f, 100.0f});
        group = strip->AddComponent<Engine::CanvasGroup>();
        button = rootObject->AddComponent<Brask::UICore::UIButton>();
        icon = rootObject->AddComponent<Engine::Image>();
        label = Engine::GameObject::Create("Label", &rootObject->GetTransform())->AddComponent<Engine::Text>();
        view->SetViews(root, group, button, icon, label);
        // The view was added to an active strip, before SetViews gave it a button. Turning the
        // strip off and on runs its enable again with the button in place; without this the taps
        // in the tests would not arrive.
        strip->SetActive(false);
        strip->SetActive(true);  // listens to its button from its enable on
        view->Init(viewModel, *observer);
    }

    // Steps of 0.1 s of game time.
    void Tenths(int count) { host.StepFrames(count, 0.1f); }

    Observer* observer = nullptr;
    NotificationView* view = nullptr;
    Engine::RectTransform* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Brask::UICore::UIButton* button = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(NotificationViewTest, SlidesInHoldsAndSlidesOutOverTwoPointEightSeconds) {
    EXPECT_FALSE(root->GetGameObject()->IsActiveSelf());  // hidden until the first notice
    // Half the strip's width plus half the screen's, to the left of the centre. A screen 1000 wide
    // would give -(400 + 1000) / 2 = -700, which puts the strip just past the edge.
    EXPECT_FLOAT_EQ(view->OutsidePositionX(), -(400.0f + float(Engine::Screen::Width())) / 2.0f);

    const Notification notice("Sprites/Nail", "NAIL CRAFT COMPLETE", &shed, nullptr);
    Raise(&notice);
    EXPECT_TRUE(root->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(group->GetBlocksRaycasts());
    EXPECT_EQ(label->GetText(), "NAIL CRAFT COMPLETE");
    EXPECT_EQ(icon->GetSprite(), "Sprites/Nail");
    // Partway through the slide in: x is still negative, so the strip enters from the left.
    Tenths(1);
    EXPECT_LT(root->GetAnchoredPosition().x, 0.0f);
    Tenths(3);
    EXPECT_FLOAT_EQ(root->GetAnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    Tenths(20);  // 2.4 s: the hold is over, the slide out starts
    EXPECT_TRUE(root->GetGameObject()->IsActiveSelf());
    // 2.6 s: inside the slide out, so the root has to stay active until the movement ends.
    Tenths(2);
    EXPECT_TRUE(root->GetGameObject()->IsActiveSelf());
    // 2.9 s, one step past the 2.8 s end, so the check doesn't hang on rounding in the summed
    // steps.
    Tenths(3);
    EXPECT_FALSE(root->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(root->GetAnchoredPosition().x, view->OutsidePositionX());
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_FALSE(view->IsAnimating());
}

TEST_F(NotificationViewTest, AClearedNoticeHidesAtOnceAndTheButtonTapsOnlyWhileEnabled) {
    const Notification notice("Sprites/Nail", "NAIL CRAFT COMPLETE", &shed, nullptr);
    Raise(&notice);
    // 0.2 s is still within the slide in, so the tap below is taken while the strip moves and the
    // clear that follows interrupts a running animation.
    Tenths(2);
    button->onClick().Invoke();
    EXPECT_EQ(camera.focused.size(), 1u);

    Raise(nullptr);
    EXPECT_FALSE(root->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(group->GetBlocksRaycasts());
    EXPECT_FALSE(view->IsAnimating());

    view->GetGameObject()->SetActive(false);
    // The target list outlasts a cleared notice, so a tap that still got through would focus the
    // shed again and make the count 2.
    button->onClick().Invoke();
    EXPECT_EQ(camera.focused.size(), 1u);
}

// The strip with the audio playing the common sounds table.
class NotificationSoundsTest : protected HudSoundAssets, public NotificationViewTest {
protected:
    NotificationSoundsTest() { StartAudio(); }
    // Clears the audio services before either base is torn down, while the sound assets and the
    // view's objects still exist.
    ~NotificationSoundsTest() override { KorvaneAudio::AudioServices::Clear(); }
};

TEST_F(NotificationSoundsTest, TheStripSoundsAsItSlidesInAndOutButNotWhenClearedAtOnce) {
    const Notification notice("Sprites/Nail", "NAIL CRAFT COMPLETE", &shed, nullptr);
    Raise(&notice);
    // An assertion rather than an expectation, because the next line indexes the first voice.
    ASSERT_EQ(VoicesOf(table.NotificationShow), 1u);
    EXPECT_FALSE(VoicesFor(table.NotificationShow)[0]->Is3D);
    EXPECT_EQ(VoicesOf(table.NotificationHide), 0u);
    Tenths(25);  // 2.5 s: the hold is over and the slide out runs
    EXPECT_EQ(VoicesOf(table.NotificationHide), 1u);
    EXPECT_EQ(VoicesOf(table.NotificationShow), 0u) << "the short clip has ended";

    // 3.5 s in all: the slide out has finished, so the next notice starts from a hidden strip.
    Tenths(10);
    Raise(&notice);
    Tenths(5);
    Raise(nullptr);  // cleared while shown: hidden at once, without the slide
    // Zero needs two things: the voice of the first slide out has ended by now, and the clear has
    // started no new one.
    EXPECT_EQ(VoicesOf(table.NotificationHide), 0u);
}

}  // namespace NotificationTestsLocal
}  // namespace HudTests
