/*
 * Tests the mini-game window and its rewards window at three levels: the view model over a real
 * model, the view over parts made in code, and the shipped templates over fixed values. The
 * fixtures wire the model to the fakes and pin the clock. Two kinds of time are driven separately:
 * Step runs the host's frames, which move fades, the countdown and the gliding bar, while
 * Clock::Advance followed by a SecondsTick moves the challenge and reset timers.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/RegisterCombatTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "hud/RegisterHudTypes.h"
#include "items/RegisterItemsTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/widgets/UIButton.h"

#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameModelData.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameRewardsWindow.h"
#include "combat/minigame/SniperMiniGameRewardsWindowViewModel.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/minigame/SniperMiniGameWindow.h"
#include "combat/minigame/SniperMiniGameWindowViewModel.h"
#include "combat/player/TrackingTextPanel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"
#include "tests/combat/ShootingRangeTestSupport.h"
#include "tests/combat/SniperMiniGameTestSupport.h"
#include "tests/hud/gameplay_HudFixture.h"

namespace CombatTests {
namespace SniperMiniGameWindowsTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::UI::SniperBlackoutTiming;
using Tundralis::UI::SniperMiniGameWindowViewModel;
using Tundralis::UI::TimerChange;

// 2027-06-01 12:00:00 UTC: 14 h before the next daily reset.
constexpr std::int64_t T0 = 1811851200;

// The mini-game window's view model over the mini-game model, the HUD's
// story of twelve tasks (absolute numbers 0 to 11) and its settings model.
class SniperMiniGameWindowTest : public HudViewModelTests::HudViewModelFixture {
protected:
    // The scene registry and the clock are global, so both are put into a known state before
    // anything that reads them is built.
    SniperMiniGameWindowTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        Engine::Clock::Set(T0);
        clock = std::make_unique<Tundralis::TimeModel>();  // its reset moment from the pinned clock
        // A challenge of 10 seconds after a countdown of 3, with one advert retry a day. The
        // expected times and labels in the tests below follow from these numbers.
        settings_.SetTiming(10, 3, 1);
        settings_.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), {}, {});
        // The single row config has index 0, allows up to 3 dummies and only the static type. It
        // matches the one row, also index 0, that the range is built with below.
        settings_.SetDummies({}, {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
        range = builder.MakeRange({{0, MakeRow(1.5f)}});
        builder.AddPooledDummies(2);
        SniperMiniGameModel::Collaborators c;
        // One fake fills both sniper roles, and one store both store roles further down, so a
        // purchase made through the buyer is at once visible to the purchase query.
        c.sniperMode = &sniper;
        c.sniperEvents = &sniper;
        c.timeModel = clock.get();
        c.localSettings = &settings_;
        c.rewardsSettings = &rewards;
        c.storePurchases = &store;
        c.storeBuyer = &store;
        model = std::make_unique<SniperMiniGameModel>(std::move(c));
        model->LoadSync();
    }
    // The window goes first because it works on the model. Both may already be null, since some
    // tests drop them on their own. The device clock and an empty registry are restored so that
    // the pinned time and the scene objects do not leak into the next test.
    ~SniperMiniGameWindowTest() override {
        if (window != nullptr) window->Dispose();
        window.reset();
        if (model != nullptr) model->Dispose();
        Engine::Clock::UseDeviceClock();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Replaces any window opened before. Without a blackout argument the view model gets a null
    // timing. Note that `settings_` is the mini-game's own settings, while `settings` comes from
    // the base fixture.
    SniperMiniGameWindowViewModel& Open(const SniperBlackoutTiming* blackout = nullptr) {
        window = std::make_unique<SniperMiniGameWindowViewModel>(nullptr, model.get(), settings_, blackout, &store,
                                                                 &store, session, settings, &videos, clock.get());
        return *window;
    }

    // The members from here to `window` are ordered for destruction: the model and the window hold
    // pointers to the clock, settings and fakes, so they are declared last and destroyed first.
    std::unique_ptr<Tundralis::TimeModel> clock;
    RangeBuilder builder;
    SniperMiniGameSettings settings_;
    SniperMiniGameRewardsSettings rewards;
    ShootingRangePosition* range = nullptr;
    FakeSniperMode sniper;
    FakeUpgradeStore store;
    FakeVideos videos;
    std::unique_ptr<SniperMiniGameModel> model;
    std::unique_ptr<SniperMiniGameWindowViewModel> window;
};

TEST_F(SniperMiniGameWindowTest, TheBlackoutShowsTheElementsOnceTheScreenIsCovered) {
    // The cover starts at 0.2 s and is complete at 0.5 s; clearing starts at 1.0 s and ends at 1.3
    // s, both counted from opening. The steps below look at 0.45 s, 0.55 s and 1.45 s.
    const SniperBlackoutTiming timing{0.2f, 0.3f, Engine::Ease::Linear, 1.0f, 0.3f, Engine::Ease::Linear};
    SniperMiniGameWindowViewModel& view = Open(&timing);
    EXPECT_FALSE(view.AreElementsVisible()->Value());
    Step(host, 0.45f);
    EXPECT_FALSE(view.AreElementsVisible()->Value());
    // At 0.45 s the fade has run 0.25 of its 0.3 s, about 0.83 opaque, so the elements must still
    // be hidden.
    EXPECT_GT(view.VisionBlock()->Opacity(), 0.5f);
    Step(host, 0.1f);
    EXPECT_TRUE(view.AreElementsVisible()->Value());
    EXPECT_FLOAT_EQ(view.VisionBlock()->Opacity(), 1.0f);
    Step(host, 0.9f);  // cleared again after the fade-in delay
    EXPECT_FLOAT_EQ(view.VisionBlock()->Opacity(), 0.0f);
}

TEST_F(SniperMiniGameWindowTest, WithoutABlackoutThatClearsAfterItCoversTheElementsShowAtOnce) {
    // Here the cover would be complete only at 1.3 s while clearing starts at 0.5 s. Such a timing
    // is ignored as a whole: no vision block is made and the elements do not wait for it.
    const SniperBlackoutTiming backwards{1.0f, 0.3f, Engine::Ease::Linear, 0.5f, 0.3f, Engine::Ease::Linear};
    EXPECT_TRUE(Open(&backwards).AreElementsVisible()->Value());
    EXPECT_EQ(window->VisionBlock(), nullptr);
    // Open builds the new view model before it releases the old one, so the old one is dropped
    // here first.
    window.reset();
    EXPECT_TRUE(Open().AreElementsVisible()->Value());
}

TEST_F(SniperMiniGameWindowTest, StartingShowsTheFullBarAtOnceThenTicksAnimateItAndTheEndHidesTheContent) {
    sniper.Enter(range);
    SniperMiniGameWindowViewModel& view = Open();
    EXPECT_TRUE(view.IsDailyAvailable()->Value());
    // T0 is noon UTC, so the daily reset falls at 02:00 UTC on the next day.
    EXPECT_EQ(view.ResetTimeText()->Value(), "Resets in: 14h 0m 0s");
    // The flag in a TimerChange tells the bar to jump to the value when true and to glide there
    // when false.
    EXPECT_EQ(view.TimeLeft()->Value(), (TimerChange{0, true}));

    view.StartDailyChallenge();
    // The daily try is spent on starting, not on finishing.
    EXPECT_FALSE(model->IsDailyAvailable());
    EXPECT_TRUE(view.ShowDailyChallengeContent()->Value());
    EXPECT_FALSE(view.IsDailyAvailable()->Value());
    EXPECT_FALSE(view.IsTryAgainAvailable()->Value());
    EXPECT_EQ(view.TimeLeft()->Value(), (TimerChange{10, true}));
    std::vector<std::string> countdown;
    // Subscribed only after the start, and yet the list begins with "3": the first label is set by
    // a later frame, not inside StartDailyChallenge.
    view.CountdownText()->Changed.Subscribe([&] { countdown.push_back(view.CountdownText()->Value()); });
    // Slightly more than the 3 seconds of countdown, so that the last change, to the empty text,
    // is included.
    Step(host, 3.05f);
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1", ""}));
    // The countdown takes nothing from the challenge, which still has its full 10 seconds.
    EXPECT_EQ(view.TimeLeft()->Value(), (TimerChange{10, true}));

    // The clock has to move before the tick is raised, because the tick only makes the model read
    // it again. The reset text losing exactly one second also shows that Step left the pinned
    // clock alone.
    Engine::Clock::Advance(1.0);
    clock->SecondsTick.Raise(1);
    EXPECT_EQ(view.TimeLeft()->Value(), (TimerChange{9, false}));
    EXPECT_EQ(view.ResetTimeText()->Value(), "Resets in: 13h 59m 59s");
    Engine::Clock::Advance(9.0);
    // This is only the second tick, yet the time left falls from 9 to 0: it is worked out from the
    // clock and not by counting ticks.
    clock->SecondsTick.Raise(2);
    EXPECT_EQ(view.TimeLeft()->Value(), (TimerChange{0, true}));
    EXPECT_FALSE(view.ShowDailyChallengeContent()->Value());
}

TEST_F(SniperMiniGameWindowTest, TheRetryNeedsAWatchedAdvertAndThenTheFakeButtonStandsIn) {
    sniper.Enter(range);
    // With the daily try used, the retry is what the window offers next.
    model->MarkDailyUsed();
    SniperMiniGameWindowViewModel& view = Open();
    EXPECT_TRUE(view.IsTryAgainAvailable()->Value());
    EXPECT_FALSE(view.IsTryAgainExhausted()->Value());

    // With no video available the request ends there: nothing is shown and no retry is spent.
    videos.available = false;
    view.TryAgainDailyChallenge();
    EXPECT_TRUE(videos.shown.empty());
    videos.available = true;
    view.TryAgainDailyChallenge();
    ASSERT_EQ(videos.shown, std::vector<std::string>{"rew_PlayAgain_SniperMiniGame"});
    // A video that is not watched to the end costs nothing, so the same retry can be asked for
    // again below.
    videos.Finish(false);
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::FreePractice);
    EXPECT_EQ(model->Data().RetryUsed(), 0);

    view.TryAgainDailyChallenge();
    // Only the watched video spends the retry, and the challenge starts in the same call.
    videos.Finish(true);
    EXPECT_EQ(model->Data().RetryUsed(), 1);
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::DailyChallenge);

    // Back in free practice after the claim: the retries are used up.
    Step(host, 3.05f);
    // Covers the whole challenge in one go, so the single tick below ends it.
    Engine::Clock::Advance(10.0);
    clock->SecondsTick.Raise(1);
    model->ClaimRewards(nullptr);
    EXPECT_FALSE(view.IsDailyAvailable()->Value());
    EXPECT_FALSE(view.IsTryAgainAvailable()->Value());
    // One retry was allowed and one is used, so the exhausted state replaces the offer.
    EXPECT_TRUE(view.IsTryAgainExhausted()->Value());
}

TEST_F(SniperMiniGameWindowTest, AnAdvertAnsweringAfterTheModelIsGoneDoesNothing) {
    sniper.Enter(range);
    model->MarkDailyUsed();
    Open().TryAgainDailyChallenge();
    // The fake still holds the advert's callback while the window and then the model are
    // destroyed, which is the order a closing game can produce.
    window.reset();
    model->Dispose();
    model.reset();
    videos.Finish(true);  // must not reach the freed model
    // The model is gone, so the saved state is read into fresh data: the daily use marked earlier
    // was stored, and the late answer added no retry.
    Tundralis::Gameplay::SniperMiniGameModelData read;
    read.Load();
    EXPECT_TRUE(read.DailyUsed());
    EXPECT_EQ(read.RetryUsed(), 0);
}

TEST_F(SniperMiniGameWindowTest, TheUpgradeOfferAppearsFromTheRemoteTaskNumberWithTheStorePrice) {
    // The threshold is inclusive: tasks -1 and 4 hide the offer and task 5 shows it. The same
    // window is asked after each change, so the answer is worked out per call and not kept from
    // opening.
    Remote().taskToShowSniperMinigameReview = 5;
    SetCurrent(-1);
    EXPECT_FALSE(Open().IsReviewContentVisible());
    SetCurrent(4);
    EXPECT_FALSE(window->IsReviewContentVisible());
    SetCurrent(5);
    EXPECT_TRUE(window->IsReviewContentVisible());
    EXPECT_EQ(window->UpgradeButtonPriceLabel(), "$1.99");

    EXPECT_FALSE(window->IsUpgradePurchased());
    int bought = 0;
    store.answer = false;
    // A refused purchase must not run the callback, so the count stays at 0 here and reaches 1
    // only after the accepted one.
    window->HandleReviewUpgradePurchased([&bought] { ++bought; });
    EXPECT_EQ(bought, 0);
    store.answer = true;
    window->HandleReviewUpgradePurchased([&bought] { ++bought; });
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(window->IsUpgradePurchased());
}

TEST_F(SniperMiniGameWindowTest, TheRewardsViewModelClaimsThroughTheModel) {
    sniper.Enter(range);
    model->MarkDailyUsed();
    model->EnterDailyChallenge();
    // Runs out the countdown so that the points and the 10 seconds below fall inside the challenge
    // itself.
    Step(host, 3.05f);
    model->AddScore(3);
    Engine::Clock::Advance(10.0);
    clock->SecondsTick.Raise(1);
    // The final score stays here while the reward waits to be claimed; after the claim it reads
    // -1, which a real score of 0 could not express. The assertion stops the test early if the
    // challenge did not end.
    ASSERT_EQ(model->RewardsWindowScore(), 3);
    // Takes the pending items while the claim is still open, since the click below settles it.
    Tundralis::UI::SniperMiniGameRewardsWindowViewModel rewardsView(model.get(), settings, model->PendingItems());
    EXPECT_EQ(rewardsView.Title(), "Rewards!");
    EXPECT_EQ(rewardsView.ButtonLabel(), "Claim");
    rewardsView.HandleButtonClick(nullptr);
    EXPECT_EQ(model->RewardsWindowScore(), -1);
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::FreePractice);
}

// The window over parts made in code.
class SniperMiniGameWindowViewTest : public SniperMiniGameWindowTest {
protected:
    SniperMiniGameWindowViewTest() {
        auto* root = Engine::GameObject::Create("Window");
        // Kept inactive until the parts are set, so that the window component first becomes active
        // with them in place.
        root->SetActive(false);
        view = root->AddComponent<Tundralis::UI::SniperMiniGameWindow>();
        Tundralis::UI::SniperMiniGameWindow::Parts parts;
        countdown = Part<Engine::Text>("Countdown", root);
        timeLeft = Part<Engine::Text>("TimeLeft", root);
        slider = Part<Engine::Slider>("Slider", root);
        // A bare object without a component, because the tests only look at whether it is active.
        fakeTryAgain = Engine::GameObject::Create("FakeTryAgain", &root->GetTransform());
        parts.countdownLabel = countdown;
        parts.timeLeftLabel = timeLeft;
        parts.timeLeftSlider = slider;
        parts.fakeTryAgainButton = fakeTryAgain;
        // Only four parts are filled in; the others keep their defaults, so the window also has to
        // bind without them.
        view->SetParts(parts);
        root->SetActive(true);
        view->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);  // as the UI's pool does
    }

    // Makes a named child of the root that carries one component of the given type, and returns
    // that component.
    template <typename T>
    static T* Part(const char* name, Engine::GameObject* root) {
        return Engine::GameObject::Create(name, &root->GetTransform())->AddComponent<T>();
    }

    Tundralis::UI::SniperMiniGameWindow* view = nullptr;
    Engine::Text* countdown = nullptr;
    Engine::Text* timeLeft = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::GameObject* fakeTryAgain = nullptr;
};

TEST_F(SniperMiniGameWindowViewTest, TheBarJumpsOnEntryAndGlidesOnTicksAndTheCountdownHidesWhenEmpty) {
    sniper.Enter(range);
    // Both the daily try and the only retry are spent, which is the state in which the fake button
    // shows.
    model->MarkDailyUsed();
    model->MarkTryAgainUsed();
    // Built here and not through Open because the view takes a shared pointer. The fixture's
    // `window` stays null, and its destructor copes with that.
    auto viewModel = std::make_shared<SniperMiniGameWindowViewModel>(nullptr, model.get(), settings_, nullptr, &store,
                                                                     &store, session, settings, &videos, clock.get());
    view->Init(viewModel);
    EXPECT_TRUE(fakeTryAgain->IsActiveSelf());
    EXPECT_FALSE(countdown->GetGameObject()->IsActiveSelf());

    // Entered through the model directly, as the window has no try left to offer.
    model->EnterDailyChallenge();
    // Entering jumps the bar: 10 of 10 seconds is 1.0 without any frame having run.
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    EXPECT_EQ(timeLeft->GetText(), "10s");
    // One short step brings up the first countdown label. Together with the 3.0 s step below it
    // makes 3.05 s, just past the countdown's end, where the empty text hides the label's object.
    Step(host, 0.05f);
    EXPECT_TRUE(countdown->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(countdown->GetText(), "3");
    Step(host, 3.0f);
    EXPECT_FALSE(countdown->GetGameObject()->IsActiveSelf());

    // Half of the challenge passes, so the text changes at once to "5s" while the bar gets a new
    // target of 5 / 10 = 0.5.
    Engine::Clock::Advance(5.0);
    clock->SecondsTick.Raise(1);
    EXPECT_EQ(timeLeft->GetText(), "5s");
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);  // gliding
    // After 0.2 s the bar must be strictly between its old and new values, and after 0.4 s at the
    // target. A glide that took longer than that would fail the last check.
    Step(host, 0.2f);
    EXPECT_GT(slider->GetValue(), 0.5f);
    EXPECT_LT(slider->GetValue(), 1.0f);
    Step(host, 0.2f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
}

// A view model of fixed values, for the shipped templates.
class FixedWindowViewModel : public Tundralis::UI::ISniperMiniGameWindowViewModel {
public:
    Brask::Reactive::IReactiveProperty<bool>* AreElementsVisible() override { return &visible; }
    Brask::Reactive::IReactiveProperty<bool>* ShowDailyChallengeContent() override { return &daily; }
    Brask::Reactive::IReactiveProperty<bool>* IsDailyAvailable() override { return &available; }
    Brask::Reactive::IReactiveProperty<bool>* IsTryAgainAvailable() override { return &retry; }
    Brask::Reactive::IReactiveProperty<bool>* IsTryAgainExhausted() override { return &exhausted; }
    Brask::Reactive::IReactiveProperty<std::string>* ResetTimeText() override { return &reset; }
    Brask::Reactive::IReactiveProperty<std::string>* CountdownText() override { return &countdown; }
    Brask::Reactive::IReactiveProperty<TimerChange>* TimeLeft() override { return &timeLeft; }
    Brask::Reactive::IReactiveProperty<int>* Score() override { return &score; }
    // With the 30 seconds held in `timeLeft` this gives a bar of 30 / 60 = 0.5.
    int ChallengeDuration() const override { return 60; }
    void StartDailyChallenge() override { ++starts; }
    void TryAgainDailyChallenge() override {}
    // Bought from the start, so the template test sees the bought mark instead of the upgrade
    // button.
    bool IsUpgradePurchased() const override { return true; }
    void HandleReviewUpgradePurchased(std::function<void()>) override {}
    bool IsReviewContentVisible() const override { return true; }
    std::string UpgradeButtonPriceLabel() const override { return "$4.99"; }

    // Both retry flags are false, so the real and the fake try-again buttons should both be hidden
    // while the start button shows.
    Brask::Reactive::ReactiveProperty<bool> visible{true}, daily{true}, available{true}, retry{false}, exhausted{false};
    Brask::Reactive::ReactiveProperty<std::string> reset{std::string("Resets in: 1h 2m 3s")}, countdown{std::string("2")};
    Brask::Reactive::ReactiveProperty<TimerChange> timeLeft{TimerChange{30, true}};
    Brask::Reactive::ReactiveProperty<int> score{42};
    int starts = 0;
};

// Follows a slash-separated path of child names down from the root and gives null when nothing is
// found there.
Engine::GameObject* Find(Engine::GameObject& root, const std::string& path) {
    Engine::Transform* found = root.GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject() : nullptr;
}

TEST(ShippedSniperMiniGameWindows, TheWindowTemplateBindsEveryPartItNames) {
    Tests::TestHost host(Tests::ShippedContentDir());
    // The templates are built from registered component types of several modules, so all of these
    // calls must come before the first template is loaded.
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    Tundralis::RegisterItemsTypes(types);
    Tundralis::RegisterCombatTypes(types);
    for (const char* name : {"SniperMiniGameWindow", "SniperMiniGameRewardsWindow", "TrackingTextPanel"})
        ASSERT_NE(Engine::Instantiate(host.GetRuntime().LoadTemplate(name)), nullptr) << name;
    // The score texts' panel, shown over the hit dummies.
    EXPECT_NE(Engine::Instantiate(host.GetRuntime().LoadTemplate("TrackingTextPanel"))
                  ->GetComponent<Tundralis::UI::TrackingTextPanel>(),
              nullptr);
    Engine::GameObject* root = Engine::Instantiate(host.GetRuntime().LoadTemplate("SniperMiniGameWindow"));
    auto* window = root->GetComponent<Tundralis::UI::SniperMiniGameWindow>();
    ASSERT_NE(window, nullptr);
    // Created is sent before Init, in the same order as in the view fixture above.
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    auto viewModel = std::make_shared<FixedWindowViewModel>();
    window->Init(viewModel);
    EXPECT_TRUE(Find(*root, "Elements")->IsActiveSelf());
    EXPECT_TRUE(Find(*root, "Elements/Daily")->IsActiveSelf());
    EXPECT_TRUE(Find(*root, "Elements/Start")->IsActiveSelf());
    EXPECT_FALSE(Find(*root, "Elements/TryAgain")->IsActiveSelf());
    EXPECT_FALSE(Find(*root, "Elements/FakeTryAgain")->IsActiveSelf());
    EXPECT_EQ(Find(*root, "Elements/ResetsIn")->GetComponent<Engine::Text>()->GetText(), "Resets in: 1h 2m 3s");
    EXPECT_EQ(Find(*root, "Elements/Daily/Countdown")->GetComponent<Engine::Text>()->GetText(), "2");
    EXPECT_EQ(Find(*root, "Elements/Daily/TimeLeft")->GetComponent<Engine::Text>()->GetText(), "30s");
    // The value can be read without stepping the host because the fixed TimerChange asks for a
    // jump.
    EXPECT_FLOAT_EQ(Find(*root, "Elements/Daily/TimeBar")->GetComponent<Engine::Slider>()->GetValue(), 0.5f);
    EXPECT_EQ(Find(*root, "Elements/Daily/Score")->GetComponent<Engine::Text>()->GetText(), "42");
    EXPECT_TRUE(Find(*root, "Elements/Review")->IsActiveSelf());
    // The price text is filled in even though its parent, checked next, is hidden once the upgrade
    // is bought.
    EXPECT_EQ(Find(*root, "Elements/Review/Upgrade/Price")->GetComponent<Engine::Text>()->GetText(), "$4.99");
    EXPECT_FALSE(Find(*root, "Elements/Review/Upgrade")->IsActiveSelf());  // bought
    EXPECT_TRUE(Find(*root, "Elements/Review/Bought")->IsActiveSelf());
    // Clicks through the button's own event, so a count of exactly 1 shows that the template's
    // button is wired to the view model, and wired once.
    Find(*root, "Elements/Start")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(viewModel->starts, 1);

    Engine::GameObject* rewardsRoot = Engine::Instantiate(host.GetRuntime().LoadTemplate("SniperMiniGameRewardsWindow"));
    auto* rewards = rewardsRoot->GetComponent<Tundralis::UI::SniperMiniGameRewardsWindow>();
    ASSERT_NE(rewards, nullptr);
    rewards->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    // The model and settings may be null here because only the title and the button label are
    // taken from this view model. The score 57, the price and the not-yet-bought flag go straight
    // to Init.
    rewards->Init(std::make_shared<Tundralis::UI::SniperMiniGameRewardsWindowViewModel>(
                      nullptr, nullptr, std::vector<Tundralis::ItemTypeAmountPair>{}),
                  57, "$4.99", false);
    EXPECT_EQ(Find(*rewardsRoot, "Panel/Title")->GetComponent<Engine::Text>()->GetText(), "Rewards!");
    EXPECT_EQ(Find(*rewardsRoot, "Panel/Claim/Label")->GetComponent<Engine::Text>()->GetText(), "Claim");
    EXPECT_EQ(Find(*rewardsRoot, "Panel/Score")->GetComponent<Engine::Text>()->GetText(), "57");
    EXPECT_EQ(Find(*rewardsRoot, "Panel/Upgrade/Price")->GetComponent<Engine::Text>()->GetText(), "$4.99");
    EXPECT_TRUE(Find(*rewardsRoot, "Panel/Upgrade")->IsActiveSelf());
    EXPECT_FALSE(Find(*rewardsRoot, "Panel/Bought")->IsActiveSelf());
    rewards->UpgradePurchased.Raise();  // the bought state follows a purchase at once
    EXPECT_FALSE(Find(*rewardsRoot, "Panel/Upgrade")->IsActiveSelf());
    EXPECT_TRUE(Find(*rewardsRoot, "Panel/Bought")->IsActiveSelf());
    // Checked last so that it covers the loading and binding of both windows.
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "SniperMiniGame"));
}

}  // namespace SniperMiniGameWindowsTestsLocal
}  // namespace CombatTests
