/*
 * Opens the shared world windows and the pause menu from the game's own templates, so a renamed
 * child or an unbound control in a template fails here. World windows are started on an owner
 * placed in front of an injected camera, and the settings screen goes through the UI facade. Since
 * windows come and go over several frames, the tests poll with FramesUntil instead of counting
 * frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/facade/SettingsScreen.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/InteractableProgressionWindow.h"
#include "hud/windows/SettingsWindow.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/ui/Text.h"
#include "player/world/LadderPoint.h"
#include "spine/root/Game.h"
#include "tests/hud/HudWorld.h"
#include "tests/tasks/TasksTestSupport.h"
#include "ui_framework/world/UIOwner.h"
#include "world/temperature/UnitModel.h"

namespace HudTests {
namespace ShippedTemplatesTestsLocal {

using Tundralis::UI::InteractableProgressionWindow;
using Tundralis::UI::SimpleButtonGoWindow;

// The game's own UI templates: the shared world windows open from them.
class ShippedWindowsTest : public HudFixture {
protected:
    ShippedWindowsTest() {
        MakeModels();
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        camera = Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();
        // Injected in the constructor, so the camera is in place before a test opens its first
        // world window.
        ui->InjectCameraForWorldWindows(camera);
    }

    // The object is activated only once it has its position and the owner has its renderer, so
    // activation sees a complete owner.
    Brask::UICore::UIOwner* Owner(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 0, 10});
        auto* owner = object->AddComponent<Brask::UICore::UIOwner>();
        owner->AddRenderer(object->AddComponent<Engine::Renderer>());
        object->SetActive(true);
        return owner;
    }

    TasksTests::FakeModels models;
    Tundralis::UI::SharedWorldWindows shared{models};
    Engine::Camera* camera = nullptr;
};

TEST_F(ShippedWindowsTest, TheLeaveAreaPromptOpensFromTheShippedTemplateWithItsText) {
    Brask::UICore::UIOwner* exit = Owner("ScavengeExit");
    shared.ShowLeaveAreaPrompt(exit);
    SimpleButtonGoWindow* prompt = nullptr;
    // The lookup writes the window into prompt as it succeeds, so prompt is set once this
    // assertion passes.
    ASSERT_TRUE(FramesUntil([&] { return ui->TryGetWorldWindow<SimpleButtonGoWindow>(exit, prompt); }));
    const Engine::Transform* label = prompt->GetGameObject()->GetTransform().Find("Panel/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "LEAVE AREA");
    shared.HideLeaveAreaPrompt(exit);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<SimpleButtonGoWindow>(exit); }));
}

TEST_F(ShippedWindowsTest, AnUnblockedLadderShowsOneSpinnerThatTurnsUntilTheClimbEnds) {
    Brask::UICore::UIOwner* owner = Owner("LadderBottom");
    auto* point = owner->GetGameObject()->AddComponent<Tundralis::Gameplay::LadderPoint>();
    Tundralis::UI::WorldWindowRow ladder;
    // The row is found by its number and not by its position in the table. If no row matches,
    // ladder stays as default-constructed and the IsFilled check stops the test before its
    // callbacks are used.
    for (const auto& row : Tundralis::UI::WorldWindowRows())
        if (row.row == 12) ladder = row;
    ASSERT_TRUE(ladder.IsFilled());
    ASSERT_TRUE(ladder.matches(*point));

    point->SetBlocked(true);
    // Nothing is returned for two different reasons in this test: here the ladder is blocked, and
    // further down the owner already has its spinner.
    EXPECT_EQ(ladder.start(*point, models), Tundralis::UI::WorldWindowStart::Nothing);
    point->SetBlocked(false);
    EXPECT_EQ(ladder.start(*point, models), Tundralis::UI::WorldWindowStart::Shown);
    InteractableProgressionWindow* spinner = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return ui->TryGetWorldWindow<InteractableProgressionWindow>(owner, spinner); }));
    EXPECT_EQ(ladder.start(*point, models), Tundralis::UI::WorldWindowStart::Nothing) << "one spinner per owner";
    const float before = spinner->Angle();
    Frames(10);
    // A falling angle means a clockwise turn, so the comparison checks the direction as well as
    // the movement.
    EXPECT_LT(spinner->Angle(), before) << "clockwise";
    ladder.end(*point, models);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<InteractableProgressionWindow>(owner); }));
}

TEST_F(ShippedWindowsTest, ThePauseMenuOpensFromTheShippedTemplateWithEveryControlBound) {
    auto& units = models.Add<Tundralis::Gameplay::UnitModel>();
    // The screen registry is static and outlives a single test. Clearing it first leaves the
    // settings screen as the one registered, whatever ran before; clearing it at the end keeps
    // that screen from later tests.
    Tundralis::UI::UIFacadeModel::UnregisterScreens();
    Tundralis::UI::RegisterSettingsScreen();
    Tundralis::UI::UIFacadeModel facade(models);
    facade.Show(Tundralis::UI::UIFacadeScreen::Settings, {"OnTop", {}});
    ASSERT_TRUE(FramesUntil([&] { return ui->GetWindow<Tundralis::UI::SettingsWindow>() != nullptr; }));
    auto* window = ui->GetWindow<Tundralis::UI::SettingsWindow>();
    ASSERT_NE(window->ViewModel(), nullptr);
    EXPECT_TRUE(FramesUntil([] { return Tundralis::Game::IsPaused(); }));
    Engine::Transform* fahrenheit = window->GetTransform()->Find("Fahrenheit");
    ASSERT_NE(fahrenheit, nullptr);
    // The click goes through the button's own event, so it has an effect only if the window bound
    // a handler to the control in the template.
    fahrenheit->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(units.CurrentUnits(), Tundralis::Gameplay::TemperatureUnit::Imperial);
    window->GetTransform()->Find("Close")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    // The pause must be lifted within the click itself, while the window may take further frames
    // to disappear.
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_TRUE(FramesUntil([&] { return ui->GetWindow<Tundralis::UI::SettingsWindow>() == nullptr; }));
    Tundralis::UI::UIFacadeModel::UnregisterScreens();
}

}  // namespace ShippedTemplatesTestsLocal
}  // namespace HudTests
