/*
 * Checks the loading window at two levels: first its view model alone, then the real window opened
 * through the adapter. Progress enters by raising ProgressChanged on the shared loading model and
 * is read back from the view model or from the bar's fill. The version comes from static
 * PellumoManager fields that the tests write directly, and support taps are counted in
 * support.opens. A window gets its view model only through Init, so showing it and initialising it
 * are separate steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hud/loading/GameEndWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/GameLoadingWindowViewModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudWorld.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace GameLoadingWindowTestsLocal {

using Pellumo::PellumoSpace::PellumoManager;
using Tundralis::UI::GameLoadingWindow;
using Tundralis::UI::GameLoadingWindowViewModel;

// GoogleTest builds a new fixture object for each test, so MakeModels runs before every test body
// and the loading model can be dereferenced there.
class GameLoadingViewModelTest : public HudFixture {
protected:
    GameLoadingViewModelTest() { MakeModels(); }
};

TEST_F(GameLoadingViewModelTest, MirrorsTheLoadingProgressUntilDisposed) {
    GameLoadingWindowViewModel viewModel(*loading);
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 0.0f);
    loading->ProgressChanged.Raise(0.25f);
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 0.25f);

    viewModel.Dispose();
    // Raised after Dispose, so the value must stay at 0.25 instead of moving to 0.8.
    loading->ProgressChanged.Raise(0.8f);
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 0.25f);
    viewModel.Dispose();  // a second one is harmless
}

TEST_F(GameLoadingViewModelTest, TheVersionIsEmptyUntilTheSdkHasStarted) {
    GameLoadingWindowViewModel viewModel(*loading);
    // Set while initialized is still false, so the empty result below comes from the flag and not
    // from a missing version. The test needs that flag to be false on entry.
    PellumoManager::appVersion = "1.4.2";
    EXPECT_EQ(viewModel.GameVersion(), "");
    PellumoManager::initialized = true;
    EXPECT_EQ(viewModel.GameVersion(), "1.4.2");
}

TEST_F(GameLoadingViewModelTest, TheSupportButtonOpensTheSupportPage) {
    GameLoadingWindowViewModel viewModel(*loading);
    viewModel.HandleSupportButtonClick();
    EXPECT_EQ(support.opens, 1);
}

// ---- the window through the real facade and its template --------------------------------

class GameLoadingWindowTest : public GameLoadingViewModelTest {
protected:
    // The callback stores the window in a local captured by reference, and frames then run until
    // it is fully visible. The null check covers frames before the callback has fired. EXPECT_TRUE
    // doesn't stop the test, and a failed cast leaves null, so callers assert on the result before
    // using it.
    GameLoadingWindow* ShowAndWait() {
        GameLoadingWindow* created = nullptr;
        adapter->ShowGameLoadingWindow([&created](Tundralis::IGameLoadingWindow& window) {
            created = dynamic_cast<GameLoadingWindow*>(&window);
        });
        EXPECT_TRUE(FramesUntil([&] { return created != nullptr && created->IsFullyVisible(); }));
        return created;
    }
    // The path is relative to the window's own transform and must name an existing child, because
    // the result of Find is dereferenced at once.
    template <typename T>
    static T* Part(const GameLoadingWindow& window, const char* path) {
        return window.GetGameObject()->GetTransform().Find(path)->GetGameObject()->template GetComponent<T>();
    }
    static Engine::Image* Bar(const GameLoadingWindow& window) { return Part<Engine::Image>(window, "ProgressBar/Fill"); }
    static Engine::Text* Version(const GameLoadingWindow& window) { return Part<Engine::Text>(window, "GameVersion"); }
    static Brask::UICore::UIButton* Support(const GameLoadingWindow& window) {
        return Part<Brask::UICore::UIButton>(window, "SupportButton");
    }
};

TEST_F(GameLoadingWindowTest, TheVersionShowsOnceTheSdkHasStartedAndIsRefreshedEveryFrame) {
    GameLoadingWindow* window = ShowAndWait();
    ASSERT_NE(window, nullptr);
    window->Init(*loading);
    PellumoManager::appVersion = "1.4.2";
    // Several frames pass so that the label has had its chance to refresh and is empty only
    // because the SDK hasn't started.
    Frames(3);
    EXPECT_EQ(Version(*window)->GetText(), "");

    PellumoManager::initialized = true;
    Frames();
    EXPECT_EQ(Version(*window)->GetText(), "1.4.2");

    // The remote configuration may name the live version later on.
    PellumoManager::appVersion = "1.4.3";
    Frames();
    EXPECT_EQ(Version(*window)->GetText(), "1.4.3");
}

TEST_F(GameLoadingWindowTest, WithoutAViewModelTheLabelStaysEmptyAndASupportTapDoesNothing) {
    // The SDK counts as started before the window is shown, which leaves the missing view model as
    // the only reason for an empty label.
    PellumoManager::initialized = true;
    PellumoManager::appVersion = "1.4.2";
    GameLoadingWindow* window = ShowAndWait();
    ASSERT_NE(window, nullptr);
    Frames(2);
    EXPECT_EQ(Version(*window)->GetText(), "");
    Support(*window)->onClick().Invoke();
    EXPECT_EQ(support.opens, 0);

    // Init comes after the window was enabled, yet the next tap counts. The total of 1 also shows
    // that the earlier tap was dropped, not held back.
    window->Init(*loading);
    Support(*window)->onClick().Invoke();
    EXPECT_EQ(support.opens, 1);
}

TEST_F(GameLoadingWindowTest, TheSupportButtonIsBoundOnlyWhileTheWindowIsEnabled) {
    GameLoadingWindow* window = ShowAndWait();
    ASSERT_NE(window, nullptr);
    window->Init(*loading);
    EXPECT_EQ(Support(*window)->onClick().ListenerCount(), 1u);

    window->GetGameObject()->SetActive(false);
    EXPECT_EQ(Support(*window)->onClick().ListenerCount(), 0u);
    Support(*window)->onClick().Invoke();
    EXPECT_EQ(support.opens, 0);

    // A count of 1 after off and on again shows that each enable is matched by a removal; a
    // leftover listener would make it 2 and open the page twice per tap.
    window->GetGameObject()->SetActive(true);
    EXPECT_EQ(Support(*window)->onClick().ListenerCount(), 1u);
}

TEST_F(GameLoadingWindowTest, TheBarFollowsTheLoadingModelAndTheReleaseDisposesTheViewModel) {
    GameLoadingWindow* window = ShowAndWait();
    ASSERT_NE(window, nullptr);
    window->Init(*loading);
    loading->ProgressChanged.Raise(0.3f);
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.3f);
    // Fetched before the release so that the same view model can still be read afterwards.
    Tundralis::UI::IGameLoadingWindowViewModel* viewModel = window->ViewModel();

    // Showing the end window is what releases the loading window. Once it exists, raising 0.9 must
    // leave both the view model and the bar at 0.3.
    adapter->ShowGameEndWindow();
    ASSERT_TRUE(FramesUntil([&] { return ui->GetWindow<Tundralis::UI::GameEndWindow>() != nullptr; }));
    loading->ProgressChanged.Raise(0.9f);
    EXPECT_FLOAT_EQ(viewModel->CurrentProgress()->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.3f);
}

TEST_F(GameLoadingWindowTest, AReshownWindowStartsEmpty) {
    PellumoManager::initialized = true;
    PellumoManager::appVersion = "1.4.2";
    GameLoadingWindow* first = ShowAndWait();
    ASSERT_NE(first, nullptr);
    first->Init(*loading);
    loading->ProgressChanged.Raise(0.6f);
    Frames();
    ASSERT_EQ(Version(*first)->GetText(), "1.4.2");

    GameLoadingWindow* second = ShowAndWait();
    // The same instance comes back, so a fill of 0 means the earlier 0.6 was cleared, not that a
    // new object was made. Init isn't called for this second showing.
    ASSERT_EQ(second, first);
    EXPECT_FLOAT_EQ(Bar(*second)->GetFillAmount(), 0.0f);
    EXPECT_EQ(Support(*second)->onClick().ListenerCount(), 1u);
}

}  // namespace GameLoadingWindowTestsLocal
}  // namespace HudTests
