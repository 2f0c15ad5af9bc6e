/*
 * Raises a scene switch's events by hand and checks what the loading screen makes of them, first
 * in the view model alone and then in a real window shown through the adapter. HudWorld supplies
 * the switch, the settings read from JSON fields, the adapter and the frame loop. A window gets
 * PreInit in its creation callback, and only a later Init binds it to the switch. The last tests
 * cover pooling, transitions and which windows are reported back to the switch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hud/loading/GameEndWindow.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "hud/loading/SceneLoadingWindowViewModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudWorld.h"
#include "ui_framework/transitions/UITransitionFadeIn.h"
#include "ui_framework/transitions/UITransitionFadeOut.h"
#include "ui_framework/transitions/UITransitionNone.h"

namespace HudTests {
namespace SceneLoadingWindowTestsLocal {

using Tundralis::UI::SceneLoadingWindow;
using Tundralis::UI::SceneLoadingWindowViewModel;

// ---- the view model's hint texts ------------------------------------------------------

struct TextsCase {
    const char* name;
    std::optional<std::string> assetFields;  // none: no asset at all
    // The text at construction, then after each of three interval ticks.
    std::vector<std::string> shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const TextsCase& testCase, std::ostream* out) { *out << testCase.name; }

class LoadingTexts : public ::testing::TestWithParam<TextsCase> {};

TEST_P(LoadingTexts, StartOnTheFirstAndStopOnTheLast) {
    HudWorld world(GetParam().assetFields);
    world.MakeModels();
    SceneLoadingWindowViewModel viewModel(*world.switching, *world.settings);

    // Seeding the list with the text at construction gives four entries in all, one before the
    // ticks and one after each of the three.
    std::vector<std::string> shown{viewModel.CurrentLoadingText()->Value()};
    for (int tick = 0; tick < 3; ++tick) {
        // The test raises the tick itself, so no interval has to elapse and the frame loop stays
        // out of it.
        world.switching->LoadingTextChanged.Raise();
        shown.push_back(viewModel.CurrentLoadingText()->Value());
    }
    EXPECT_EQ(shown, GetParam().shown);
}

// No asset and an asset without texts fall back differently: "Loading..." against "Loading". With
// a, b, c the first two ticks move to b and c, and the third stays on c instead of wrapping round
// to a. The closing lambda builds the test name suffix, so case names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadingTexts,
    ::testing::Values(
        TextsCase{"MissingAsset", std::nullopt, {"Loading...", "Loading...", "Loading...", "Loading..."}},
        TextsCase{"EmptyList", R"({"_loadingTexts": []})", {"Loading", "Loading", "Loading", "Loading"}},
        TextsCase{"NoListField", R"({"_textChangeInterval": 2})", {"Loading", "Loading", "Loading", "Loading"}},
        TextsCase{"OneText", R"({"_loadingTexts": ["Only"]})", {"Only", "Only", "Only", "Only"}},
        TextsCase{"ThreeTextsChangeTwice", R"({"_loadingTexts": ["a", "b", "c"]})", {"a", "b", "c", "c"}}),
    [](const ::testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

// ---- the view model's progress and its end ---------------------------------------------

class SceneLoadingViewModelTest : public ::testing::Test, public HudWorld {
protected:
    // The fixture is itself the world, so tests use its models directly. Three texts leave one
    // unused after a single tick, which makes an unwanted extra tick visible as "c".
    SceneLoadingViewModelTest() : HudWorld(R"({"_loadingTexts": ["a", "b", "c"]})") { MakeModels(); }
};

TEST_F(SceneLoadingViewModelTest, FollowsTheProgressAndIsFullWhenTheSwitchCompletes) {
    SceneLoadingWindowViewModel viewModel(*switching, *settings);
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 0.0f);

    switching->ProgressChanged.Raise(0.42f);
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 0.42f);

    // No progress event for 1.0 precedes this; completion alone has to take the bar from 0.42 to
    // full.
    switching->SwitchingCompleted.Raise();
    EXPECT_FLOAT_EQ(viewModel.CurrentProgress()->Value(), 1.0f);
}

TEST_F(SceneLoadingViewModelTest, DisposeStopsFollowingAndKeepsTheTextShown) {
    auto viewModel = std::make_unique<SceneLoadingWindowViewModel>(*switching, *settings);
    switching->LoadingTextChanged.Raise();
    switching->ProgressChanged.Raise(0.3f);

    viewModel->Dispose();
    // Each of these raises would leave its own trace if a handler were still subscribed: progress
    // 0.9, the text "c", and then progress 1.0.
    switching->ProgressChanged.Raise(0.9f);
    switching->LoadingTextChanged.Raise();
    switching->SwitchingCompleted.Raise();
    EXPECT_FLOAT_EQ(viewModel->CurrentProgress()->Value(), 0.3f);
    EXPECT_EQ(viewModel->CurrentLoadingText()->Value(), "b");

    // Gone before the switch: raising afterwards reaches nothing freed.
    viewModel.reset();
    auto undisposed = std::make_unique<SceneLoadingWindowViewModel>(*switching, *settings);
    // This one is destroyed without Dispose, so destruction alone must drop the subscriptions.
    // There is no expectation after the raises; a leftover handler would show as a crash or a
    // memory checker's report.
    undisposed.reset();
    switching->ProgressChanged.Raise(0.5f);
    switching->LoadingTextChanged.Raise();
}

// ---- the window through the real facade and its template --------------------------------

class SceneLoadingWindowTest : public SceneLoadingViewModelTest {
protected:
    // Shows the window as the switch does and answers it once it is up.
    SceneLoadingWindow* ShowAndWait(bool smooth, const std::string& createdPicture) {
        // The callback writes to this local by reference, possibly some frames later, so the wait
        // for it has to stay inside this function.
        SceneLoadingWindow* created = nullptr;
        adapter->ShowSceneLoadingWindow(smooth, [&created, createdPicture](Tundralis::ISceneLoadingWindow& window) {
            created = dynamic_cast<SceneLoadingWindow*>(&window);
            window.PreInit(createdPicture);
        });
        // ASSERT macros need a void function, so a failed wait is only recorded and the result may
        // still be null; callers check it before use. The null test comes first because the window
        // may not exist during the early frames.
        EXPECT_TRUE(FramesUntil([&] { return created != nullptr && created->IsFullyVisible(); }));
        return created;
    }
    static const Engine::Image* Art(const SceneLoadingWindow& window) {
        // The parts are looked up by their child names in the template, so renaming a child there
        // means changing it here too.
        return window.GetGameObject()->GetTransform().Find("LocationArt")->GetGameObject()->GetComponent<Engine::Image>();
    }
    static const Engine::Image* Bar(const SceneLoadingWindow& window) {
        // The slash walks down a level: Fill is a child of ProgressBar.
        return window.GetGameObject()->GetTransform().Find("ProgressBar/Fill")->GetGameObject()->GetComponent<Engine::Image>();
    }
    static const Engine::Text* Label(const SceneLoadingWindow& window) {
        return window.GetGameObject()->GetTransform().Find("LoadingText")->GetGameObject()->GetComponent<Engine::Text>();
    }
};

TEST_F(SceneLoadingWindowTest, InitBindsTheBarAndTheTextToTheSwitch) {
    SceneLoadingWindow* window = ShowAndWait(false, "Sprites/Road");
    ASSERT_NE(window, nullptr);
    // The creation callback has already run PreInit once, so this also shows that repeating it
    // before Init does no harm to the binding.
    window->PreInit("Sprites/Road");
    window->Init(*switching, *settings);
    EXPECT_EQ(Label(*window)->GetText(), "a");
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.0f);

    switching->ProgressChanged.Raise(0.5f);
    switching->LoadingTextChanged.Raise();
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.5f);
    EXPECT_EQ(Label(*window)->GetText(), "b");

    // Moves the bar with no event from the switch, on top of the value the binding last wrote.
    window->SetLoadingProgress(0.75f);
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.75f);
}

TEST_F(SceneLoadingWindowTest, PreInitEmptiesBarAndTextAndKeepsTheArtWithoutAPicture) {
    SceneLoadingWindow* window = ShowAndWait(false, "Sprites/Road");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Art(*window)->GetSprite(), "Sprites/Road");
    window->Init(*switching, *settings);
    // Gives the window a filled bar and the text "a", so that the reset below has something to
    // clear.
    switching->ProgressChanged.Raise(0.6f);

    // An empty picture name means "leave the art alone", while the bar and the text are emptied
    // regardless.
    window->PreInit("");
    EXPECT_EQ(Art(*window)->GetSprite(), "Sprites/Road");
    EXPECT_FLOAT_EQ(Bar(*window)->GetFillAmount(), 0.0f);
    EXPECT_EQ(Label(*window)->GetText(), "");
}

TEST_F(SceneLoadingWindowTest, TheReusedWindowKeepsThePreviousArtAndItsOldViewModelIsDisposed) {
    SceneLoadingWindow* first = ShowAndWait(false, "Sprites/Road");
    ASSERT_NE(first, nullptr);
    first->Init(*switching, *settings);
    // Read again after the window has gone back to the pool, so the pooled window has to keep its
    // disposed view model alive until then.
    Tundralis::UI::ISceneLoadingWindowViewModel* firstViewModel = first->ViewModel();
    switching->ProgressChanged.Raise(0.4f);

    // The next screen releases it back to the pool, which disposes its view model.
    adapter->ShowGameEndWindow();
    ASSERT_TRUE(FramesUntil([&] { return ui->GetWindow<Tundralis::UI::GameEndWindow>() != nullptr; }));
    switching->ProgressChanged.Raise(0.9f);
    switching->LoadingTextChanged.Raise();
    EXPECT_FLOAT_EQ(firstViewModel->CurrentProgress()->Value(), 0.4f);
    EXPECT_EQ(firstViewModel->CurrentLoadingText()->Value(), "a");

    // A scene without art: the same instance comes back showing the old art.
    SceneLoadingWindow* second = ShowAndWait(false, "");
    // Pointer equality is what proves the window came from the pool rather than being created
    // anew.
    ASSERT_EQ(second, first);
    EXPECT_EQ(Art(*second)->GetSprite(), "Sprites/Road");
    // Only PreInit ran on this second showing, so the empty bar and text come from it and not from
    // a new binding.
    EXPECT_FLOAT_EQ(Bar(*second)->GetFillAmount(), 0.0f);
    EXPECT_EQ(Label(*second)->GetText(), "");
}

TEST_F(SceneLoadingWindowTest, SmoothShowFadesInAndEveryShowFadesOut) {
    SceneLoadingWindow* instant = ShowAndWait(false, "");
    ASSERT_NE(instant, nullptr);
    // The hide transition is a fade out even though this window was shown without one.
    EXPECT_NE(dynamic_cast<Brask::UICore::UITransitionFadeOut*>(instant->GetHideTransition()), nullptr);

    int framesToShow = 0;
    SceneLoadingWindow* smooth = nullptr;
    adapter->ShowSceneLoadingWindow(true, [&smooth](Tundralis::ISceneLoadingWindow& window) {
        smooth = dynamic_cast<SceneLoadingWindow*>(&window);
    });
    ASSERT_TRUE(FramesUntil([&] {
        // Counts how often the condition is checked, as a measure of how long the fade takes.
        ++framesToShow;
        return smooth != nullptr && smooth->IsFullyVisible();
    }));
    EXPECT_NE(dynamic_cast<Brask::UICore::UITransitionFadeOut*>(smooth->GetHideTransition()), nullptr);
    // The fade takes frames; an instant show is up the frame it starts.
    EXPECT_GT(framesToShow, 3);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty())
        << host.GetLog().Messages(Engine::LogLevel::Error).front();
}

TEST_F(SceneLoadingWindowTest, OnlyAShownSceneLoadingWindowReachesTheSwitch) {
    EXPECT_EQ(adapter->GetSceneLoadingWindowOnTop(), nullptr);
    std::vector<Tundralis::ISceneLoadingWindow*> completed;
    // The handler also runs for windows of other kinds and then receives null, which is how the
    // game end window appears in the list below.
    const Engine::SubscriptionId id = adapter->SubscribeUIEntityShowingCompleted(
        [&completed](Tundralis::ISceneLoadingWindow* window) { completed.push_back(window); });
    ASSERT_NE(id, 0u);

    SceneLoadingWindow* window = ShowAndWait(false, "");
    EXPECT_EQ(adapter->GetSceneLoadingWindowOnTop(), window);
    adapter->ShowGameEndWindow();
    ASSERT_TRUE(FramesUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed, (std::vector<Tundralis::ISceneLoadingWindow*>{window, nullptr}));
    EXPECT_EQ(adapter->GetSceneLoadingWindowOnTop(), nullptr);

    EXPECT_TRUE(adapter->UnsubscribeUIEntityShowingCompleted(id));
    // A second removal of the same id reports false, so the id is spent after the first.
    EXPECT_FALSE(adapter->UnsubscribeUIEntityShowingCompleted(id));
    // Waits until the window is fully up, so a handler that was still subscribed would have had
    // its chance to add a third entry.
    ShowAndWait(false, "");
    EXPECT_EQ(completed.size(), 2u);
}

}  // namespace SceneLoadingWindowTestsLocal
}  // namespace HudTests
