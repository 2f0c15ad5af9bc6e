/*
 * Drives the sniper mode through real UI windows: a test raises interaction events or presses
 * buttons, the model changes state at once, and the windows follow over later frames. The fixture
 * joins the model to a UI root through an adapter and gives the sniper position a UI owner, under
 * which the go window is looked up. Tests therefore check the model directly but poll for windows
 * with FramesUntil. When the UI root cannot be made the fixture stops early, so each test checks
 * ui before anything else.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/RegisterAudioTypes.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/sniper/windows/SniperModeGoWindow.h"
#include "combat/sniper/windows/SniperModeWindow.h"
#include "combat/sniper/windows/SniperModeWindows.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/strips/VisionBlockPanel.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/Time.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/combat/SniperTestSupport.h"
#include "tests/expeditions/ShippedUi.h"
#include "ui_framework/controllers/FlatShowStrategy.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/UIOwner.h"

namespace CombatTests {
namespace SniperModeShippedWindowsTestsLocal {

using Tundralis::UI::SniperModeGoWindow;
using Tundralis::UI::SniperModeWindow;

// The mode over the game's own UI root with the two sniper templates: the
// windows open and close through the UI facade as the player walks in,
// enters and leaves.
class SniperShippedWindowsTest : public SniperModeFixture {
protected:
    // A constructor cannot hold a fatal gtest assertion, so a failed UI root is signalled by
    // leaving ui null and returning. In that case adapter and owner stay null too and Make() has
    // not run, which is why a test must assert on ui first.
    SniperShippedWindowsTest() {
        KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        ui = ExpeditionsTests::MakeShippedUi(host, {"SniperModeGoWindow", "SniperModeWindow", "VisionBlockPanel"},
                                             {"SniperModeGoWindow", "SniperModeWindow", "VisionBlockPanel"});
        if (ui == nullptr) return;
        ui->InjectCameraForWorldWindows(Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>());
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        Engine::GameObject* root = parts.position->GetGameObject();
        root->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        owner = root->AddComponent<Brask::UICore::UIOwner>();
        owner->AddRenderer(root->AddComponent<Engine::Renderer>());
        // Hands the position its own parts again, this time together with the UI owner made above.
        // The owner needs its renderer and the root its place before this point.
        parts.position->Setup(owner, parts.characterContainer, parts.handsContainer, parts.camera, parts.shotVfx,
                              parts.hands);
        realWindows = Tundralis::UI::SniperModeWindows::Make(models);
        Make();
    }
    ~SniperShippedWindowsTest() override {
        // Screen and multi-touch settings are static and outlive the fixture. Leaving the mode
        // switches multi-touch off, which would otherwise carry over into the next test.
        Engine::Screen::Reset();
        Engine::Time::SetMultiTouchEnabled(true);
    }
    template <typename F>
    bool FramesUntil(F done) {
        // The condition is tested before each frame, so one that already holds costs no frames. It
        // is evaluated once more for the return value, so it must bear being called again after it
        // came true.
        for (int i = 0; i < 200 && !done(); ++i) host.StepFrames(1);
        return done();
    }
    // Enters with a blackout of 0.4 s; true once the sniper window is up.
    bool EnterUnderAShortBlackout() {
        settings.TransitionCameraFadeOutDelay = 0.05f;
        settings.TransitionCameraFadeOutTime = 0.1f;
        settings.TransitionCameraFadeInDelay = 0.3f;
        settings.TransitionCameraFadeInTime = 0.1f;
        EquipSniper();
        Enter();
        return FramesUntil([&] { return ui->GetWindow<SniperModeWindow>() != nullptr; });
    }
    static std::string TextOf(Engine::Component& window, const char* path) {
        const Engine::Transform* part = window.GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "<none>";
    }
    // Callers assert that the result is not null before they press the button, since a path that
    // leads nowhere gives nullptr.
    static Brask::UICore::UIButton* ButtonOf(Engine::Component& window, const char* path) {
        const Engine::Transform* part = window.GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject()->GetComponent<Brask::UICore::UIButton>() : nullptr;
    }

    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Brask::UICore::UIOwner* owner = nullptr;
};

TEST_F(SniperShippedWindowsTest, TheGoWindowAsksForARifleThenEntersAndTheExitButtonLeaves) {
    ASSERT_NE(ui, nullptr);
    interaction->InteractionStarted.Raise(*parts.position);
    SniperModeGoWindow* go = nullptr;
    // The call both answers whether the window is there and fills go, so go may be used only after
    // this assertion has passed.
    ASSERT_TRUE(FramesUntil([&] { return ui->TryGetWorldWindow<SniperModeGoWindow>(owner, go); }));
    EXPECT_EQ(TextOf(*go, "Panel/Description"), "equip sniper rifle");
    // No frame is stepped between equipping and reading the text again: the open window has to
    // update its description during the call itself.
    EquipSniper();
    EXPECT_EQ(TextOf(*go, "Panel/Description"), "activate sniper mode?");
    Brask::UICore::UIButton* start = ButtonOf(*go, "Panel/Button");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsEnabled());
    // The press activates the mode within the call, while the sniper window may need frames to
    // open. Hence a direct check first and a polled one after it.
    start->onClick().Invoke();
    EXPECT_TRUE(model->IsActive());
    ASSERT_TRUE(FramesUntil([&] { return ui->GetWindow<SniperModeWindow>() != nullptr; }))
        << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    SniperModeWindow* window = ui->GetWindow<SniperModeWindow>();
    ASSERT_NE(window->ViewModel(), nullptr);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<SniperModeGoWindow>(owner); }));
    // The blackout passes and the window's elements come up under it.
    EXPECT_TRUE(FramesUntil([&] { return window->ViewModel()->AreElementsVisible().Value(); }));
    Brask::UICore::UIButton* exit = ButtonOf(*window, "Elements/Exit");
    ASSERT_NE(exit, nullptr);
    exit->onClick().Invoke();
    EXPECT_FALSE(model->IsActive());
    EXPECT_TRUE(FramesUntil([&] { return ui->GetWindow<SniperModeWindow>() == nullptr; }));
    // The player has not walked away, so the go window returns after the exit. It closes for good
    // only with the InteractionEnded event below.
    EXPECT_TRUE(FramesUntil([&] { return ui->WorldObjectHasWindow<SniperModeGoWindow>(owner); }));
    interaction->InteractionEnded.Raise(*parts.position);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<SniperModeGoWindow>(owner); }));
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
}

TEST_F(SniperShippedWindowsTest, TheBlackoutPanelCoversTheEntryAndGoesAway) {
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(EnterUnderAShortBlackout());
    EXPECT_TRUE(ui->HasOverlayingPanel<Tundralis::UI::VisionBlockPanel>());
    SniperModeWindow* window = ui->GetWindow<SniperModeWindow>();
    // The window is open at this moment but its elements are still held back, so opening the
    // window and revealing its content are two separate steps.
    EXPECT_FALSE(window->ViewModel()->AreElementsVisible().Value());
    EXPECT_TRUE(FramesUntil([&] { return window->ViewModel()->AreElementsVisible().Value(); }));
    EXPECT_TRUE(FramesUntil([&] { return !ui->HasOverlayingPanel<Tundralis::UI::VisionBlockPanel>(); }));
    // Checks the real Elements object as well, so that a view model value that never reached the
    // view would be noticed.
    const Engine::Transform* elements = window->GetGameObject()->GetTransform().Find("Elements");
    ASSERT_NE(elements, nullptr);
    EXPECT_TRUE(elements->GetGameObject()->IsActiveSelf());
}

// The mini-game window blacks out the same entry with a panel of its own.
TEST_F(SniperShippedWindowsTest, TheBlackoutHidesOnlyItsOwnPanel) {
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(EnterUnderAShortBlackout());
    // A second panel of the same type goes up while the mode's own may still be showing.
    // HasOverlayingPanel cannot tell them apart, so the test keeps the pointer to this one.
    auto* other = ui->ShowOverlayingPanel<Tundralis::UI::VisionBlockPanel>(Brask::UICore::FlatShowStrategy::Default);
    ASSERT_NE(other, nullptr);
    SniperModeWindow* window = ui->GetWindow<SniperModeWindow>();
    ASSERT_TRUE(FramesUntil([&] { return window->ViewModel()->AreElementsVisible().Value(); }));
    // Gives the mode's own panel time to go away. Without the wait, the next check could pass
    // merely because that panel was still up.
    host.StepFrames(60);
    EXPECT_TRUE(ui->HasOverlayingPanel<Tundralis::UI::VisionBlockPanel>());
    EXPECT_TRUE(other->GetGameObject()->IsActiveSelf());
    // Hides this one instance. That no panel of the type remains afterwards shows that the mode
    // had already removed its own.
    ui->HideOverlayingPanel(other);
    EXPECT_TRUE(FramesUntil([&] { return !ui->HasOverlayingPanel<Tundralis::UI::VisionBlockPanel>(); }));
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
}

}  // namespace SniperModeShippedWindowsTestsLocal
}  // namespace CombatTests
