/*
 * Checks when the advert model asks the layer for a show, when it refuses, and in what order its
 * callers and listeners hear of it. Most tests set the configuration, build the model, call it,
 * move the gameplay clock and end the show from the layer's side. Order is checked through
 * journals that callbacks and events write into, and what reached the SDK through the layer's
 * recorded calls. Rules with many combinations are tables of rows, each run on a newly built
 * model.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "sdk/IInterstitialPanelPresenter.h"
#include "tests/sdk/ads_PellumoModelFixture.h"

namespace PellumoModelTestsLocal {

using AdsModelTests::PellumoModelTest;
using Tundralis::AdPlacement;
using Tundralis::ReachedTask;
using Tundralis::Scene;

// The default guid is one that FixedNumbering lists for E1, so tests that are about the index
// alone can leave it out.
ReachedTask Task(int index, const char* guid = "e1-0", const char* name = "TaskAsset") {
    return ReachedTask{index, guid, name};
}

// ---- availability poll ----

TEST_F(PellumoModelTest, ThePollRaisesOnlyChangesOncePerGameplaySecondAndNotWhilePaused) {
    // Placements that are not rewarded ones are made ready too, because the poll asks about every
    // placement. The expected order below is not the map's, which would put int_Gameplay before
    // rew_SkipCraftTime, so it shows the order in which the model asks.
    layer.rewardedReady = {{"rew_SkipCraftTime", true}, {"int_Gameplay", true}, {"None", true}};
    Build();
    std::vector<std::pair<std::string, bool>> raised;
    model->RewardedAdHasBecameAvailable().Subscribe(
        [&raised](const std::string& placement, bool available) { raised.emplace_back(placement, available); });

    model->Update();  // the first poll is due at once
    const std::vector<std::pair<std::string, bool>> first{
        {"None", true}, {"rew_SkipCraftTime", true}, {"int_Gameplay", true}};
    EXPECT_EQ(raised, first);
    // Each placement was asked once but only three events came: one that is not ready at the first
    // poll is no change.
    EXPECT_EQ(layer.rewardedQueries, Tundralis::AdPlacementCount);

    raised.clear();
    // Twelve updates in 3 s give three more polls, four with the first. Polling at each update
    // would give thirteen.
    Play(3.0f);
    EXPECT_TRUE(raised.empty()) << "nothing changed";
    EXPECT_EQ(layer.rewardedQueries, 4 * Tundralis::AdPlacementCount) << "one poll per gameplay second";

    for (int frame = 0; frame < 40; ++frame) model->Update();  // paused: the clock stands
    EXPECT_EQ(layer.rewardedQueries, 4 * Tundralis::AdPlacementCount);

    // raised was cleared after the first poll and stayed empty, so it can now hold only this
    // change.
    layer.rewardedReady["rew_SkipCraftTime"] = false;
    Play(1.0f);
    const std::vector<std::pair<std::string, bool>> change{{"rew_SkipCraftTime", false}};
    EXPECT_EQ(raised, change);
}

// ---- rewarded videos ----

TEST_F(PellumoModelTest, ARewardedVideoAnswersEachCallerOnceAroundItsEvents) {
    layer.rewardedReady = {{"rew_GetShopFreeCoins", true}};
    Build();
    std::vector<std::string> journal;
    model->OnBeforeRewarded.Subscribe([&journal] { journal.push_back("before"); });
    model->OnAfterRewarded.Subscribe([&journal] { journal.push_back("after"); });

    model->ShowRewardedVideo(AdPlacement::rew_GetShopFreeCoins,
                             [&journal](bool watched) { journal.push_back(watched ? "first:true" : "first:false"); });
    // A second request while the first is on screen is refused at once and
    // must not take the first caller's answer.
    model->ShowRewardedVideo(AdPlacement::rew_GetShopFreeCoins,
                             [&journal](bool watched) { journal.push_back(watched ? "second:true" : "second:false"); });
    layer.CloseRewarded(true);

    // The second request runs whole inside its own call: "before", the refusal, "after". The first
    // has only its "before" by then and gets its answer and its "after" at the close. Each answer
    // comes ahead of the "after" that belongs to it.
    const std::vector<std::string> expected{"before", "before", "second:false", "after", "first:true", "after"};
    EXPECT_EQ(journal, expected);
    // Both requests reached the layer, so the refusal was the layer's and the model passed it on.
    EXPECT_EQ(layer.rewardedShows, (std::vector<std::string>{"rew_GetShopFreeCoins", "rew_GetShopFreeCoins"}));
}

// ---- interstitial eligibility ----

struct EligibilityCase {
    const char* name;
    Scene scene;
    int taskIndex;  // -2: no latest reached task
    // A position in the fixture's story sequence, so 1 means E2_TheRoad.
    int sceneToStart;
    // The lowest index accepted: with 6, task 5 is refused and task 6 passes.
    int taskToStart;
    bool accepted;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already has.
class InterstitialEligibility : public PellumoModelTest, public ::testing::WithParamInterface<EligibilityCase> {};

TEST_P(InterstitialEligibility, FollowsTheScenePositionAndTheTaskIndex) {
    const EligibilityCase& row = GetParam();
    Config().sceneToStartShowInterstitials = row.sceneToStart;
    Config().taskToStartShowInterstitials = row.taskToStart;
    Build();
    const ReachedTask task = Task(row.taskIndex);
    bool called = false;
    const bool accepted = model->TryShowInterstitial(AdPlacement::int_Gameplay, row.scene,
                                                     row.taskIndex == -2 ? nullptr : &task, [&called] { called = true; });
    EXPECT_EQ(accepted, row.accepted);
    // Acceptance starts the countdown, so the interstitial counts as in progress before the layer
    // is asked for anything.
    EXPECT_EQ(model->IsInterstitialInProgress(), row.accepted);
    // A refusal drops the callback without calling it, and an accepted try keeps it for the end,
    // so in neither case has it run here.
    EXPECT_FALSE(called);
}

// In sequence both thresholds hold together: E3 is past the start scene, yet task 0 is still below
// 6 and refused. A missing task is refused even with both thresholds at 0. A scene out of sequence
// skips both checks, while DevTesting, in neither list, is refused whatever the thresholds. The
// names become part of the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, InterstitialEligibility,
    ::testing::Values(EligibilityCase{"FirstSceneRefusedWhileTheStartSceneIsLater", Scene::E1_TheBeginning, 10, 1, 6, false},
                      EligibilityCase{"StartSceneBelowTheTaskThreshold", Scene::E2_TheRoad, 5, 1, 6, false},
                      EligibilityCase{"StartSceneAtTheTaskThreshold", Scene::E2_TheRoad, 6, 1, 6, true},
                      EligibilityCase{"LaterSceneStillNeedsTheTaskThreshold", Scene::E3_TheBase, 0, 1, 6, false},
                      EligibilityCase{"LaterSceneAboveTheTaskThreshold", Scene::E3_TheBase, 9, 1, 6, true},
                      EligibilityCase{"NoLatestTaskRefusedInSequence", Scene::E2_TheRoad, -2, 0, 0, false},
                      EligibilityCase{"OutOfSequenceIgnoresTheTask", Scene::E2_Scav_Park, 0, 1, 6, true},
                      EligibilityCase{"OutOfSequenceWithoutTaskAccepted", Scene::E2_Scav_Park, -2, 1, 6, true},
                      EligibilityCase{"SceneOutsideEveryListRefused", Scene::DevTesting, 10, 0, 0, false}),
    [](const ::testing::TestParamInfo<EligibilityCase>& info) { return std::string(info.param.name); });

// With both thresholds at 0, task 3 in E1 meets the rules, so each refusal here has one cause: no
// placement, interstitials switched off, or a layer that is not ready. They are switched on again
// before the last try, or that one would be refused for the wrong reason.
TEST_F(PellumoModelTest, RefusalsComeBeforeTheRules) {
    Config().sceneToStartShowInterstitials = 0;
    Config().taskToStartShowInterstitials = 0;
    Build();
    const ReachedTask task = Task(3);
    EXPECT_FALSE(model->TryShowInterstitial(AdPlacement::None, Scene::E1_TheBeginning, &task, nullptr));
    model->SetInterstitialsEnabled(false);
    EXPECT_FALSE(model->TryShowInterstitial(AdPlacement::int_Gameplay, Scene::E1_TheBeginning, &task, nullptr));
    model->SetInterstitialsEnabled(true);
    layer.interstitialReady = false;
    EXPECT_FALSE(model->TryShowInterstitial(AdPlacement::int_Gameplay, Scene::E1_TheBeginning, &task, nullptr));
    EXPECT_FALSE(model->IsInterstitialInProgress());
}

// ---- countdown ----

class RecordingPanel final : public Tundralis::UI::IInterstitialPanelPresenter {
public:
    void ShowInterstitialPanel(const Tundralis::IInterstitialCountdown& countdown) override {
        journal.push_back("show");
        // Only the address is kept, for the test to compare with the model.
        shown = &countdown;
    }
    void InterstitialStarts() override { journal.push_back("starts"); }
    void HideInterstitialPanel() override { journal.push_back("hide"); }
    std::vector<std::string> journal;
    const Tundralis::IInterstitialCountdown* shown = nullptr;
};

TEST_F(PellumoModelTest, TheCountdownRunsOnGameplayTimeAndEndsWithTheClose) {
    Config().sceneToStartShowInterstitials = 0;
    Config().taskToStartShowInterstitials = 0;
    RecordingPanel panel;
    Build(&panel);
    std::vector<std::string> journal;
    model->OnBeforeInterstitial.Subscribe([&journal] { journal.push_back("before"); });
    model->OnAfterInterstitial.Subscribe([&journal] { journal.push_back("after"); });
    const ReachedTask task = Task(0);
    ASSERT_TRUE(model->TryShowInterstitial(AdPlacement::int_Gameplay, Scene::E1_TheBeginning, &task,
                                           [&journal] { journal.push_back("callback"); }));
    // The model is itself the countdown given to the panel, which can read the time left from it.
    EXPECT_EQ(panel.shown, model.get());
    EXPECT_FLOAT_EQ(model->InterstitialDelay(), 5.0f);

    bool secondCalled = false;
    // The refused try must not replace the first caller's callback, and its own is never called,
    // as the last line of the test checks.
    EXPECT_FALSE(model->TryShowInterstitial(AdPlacement::int_Gameplay, Scene::E1_TheBeginning, &task,
                                            [&secondCalled] { secondCalled = true; }))
        << "a second try during the countdown";

    // Two of the five seconds are gone and 3 are left. The hundred updates after that take nothing
    // off, since the clock stands still.
    Play(2.0f);
    for (int frame = 0; frame < 100; ++frame) model->Update();  // paused
    EXPECT_FLOAT_EQ(model->TimeLeftBeforeInterstitial(), 3.0f);
    EXPECT_TRUE(layer.interstitialShows.empty());

    // Brings the total to 5 s, the whole delay, and the layer is asked for the show.
    Play(3.0f);
    ASSERT_EQ(layer.interstitialShows.size(), 1u);
    EXPECT_EQ(layer.interstitialShows[0].placement, "int_Gameplay");
    EXPECT_FALSE(layer.interstitialShows[0].showAlways);
    EXPECT_TRUE(model->IsInterstitialInProgress()) << "showing until the close";
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));

    layer.CloseInterstitial();
    // The caller hears of the end before the listeners of OnAfterInterstitial do.
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "callback", "after"}));
    // Read only at the end, so this checks the order of the panel's calls and not the moment of
    // each.
    EXPECT_EQ(panel.journal, (std::vector<std::string>{"show", "starts", "hide"}));
    EXPECT_FALSE(model->IsInterstitialInProgress());
    EXPECT_FALSE(secondCalled);
}

TEST_F(PellumoModelTest, AGameplayInterstitialEndsForTheListenersPresentWhenItWasScheduled) {
    Config().sceneToStartShowInterstitials = 0;
    Config().taskToStartShowInterstitials = 0;
    Build();
    Engine::Event<> ended;
    std::vector<std::string> journal;
    const auto early = ended.Subscribe([&journal] { journal.push_back("early"); });
    // Refused: nothing is kept, a later ending owes it nothing.
    EXPECT_FALSE(model->TryShowGameplayInterstitial(Scene::E2_TheRoad, nullptr, ended));
    const ReachedTask task = Task(0);
    ASSERT_TRUE(model->TryShowGameplayInterstitial(Scene::E1_TheBeginning, &task, ended));
    ended.Subscribe([&journal] { journal.push_back("late"); });
    // By now the event itself holds only "late". The journal still ends as "early" alone, so the
    // model must take the listeners at scheduling and not look at the event again at the close.
    ended.Unsubscribe(early);
    Play(5.0f);
    ASSERT_EQ(layer.interstitialShows.size(), 1u);
    EXPECT_EQ(layer.interstitialShows[0].placement, "int_Gameplay");
    layer.CloseInterstitial();
    EXPECT_EQ(journal, (std::vector<std::string>{"early"}));
}

struct DropCase {
    const char* name;
    // The two conditions as they stand after the countdown has begun. Each row turns off one of
    // them, so either alone must be enough to drop the show.
    bool stillReady;
    bool stillEnabled;
};

class CountdownDrop : public PellumoModelTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CountdownDrop, EndsWithoutAShowAndStillRaisesTheEnd) {
    Config().sceneToStartShowInterstitials = 0;
    Config().taskToStartShowInterstitials = 0;
    Build();
    const ReachedTask task = Task(0);
    int callbacks = 0;
    int afters = 0;
    model->OnAfterInterstitial.Subscribe([&afters] { ++afters; });
    ASSERT_TRUE(model->TryShowInterstitial(AdPlacement::int_Gameplay, Scene::E1_TheBeginning, &task,
                                           [&callbacks] { ++callbacks; }));
    // The conditions change 1 s into the 5 s countdown, and the next 5 s carry it past its end.
    Play(1.0f);
    layer.interstitialReady = GetParam().stillReady;
    model->SetInterstitialsEnabled(GetParam().stillEnabled);
    Play(5.0f);
    // A caller waiting for its callback is answered exactly once though nothing was shown.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(afters, 1);
    // The layer records even the requests it refuses, so an empty list means the model noticed the
    // change itself and did not ask.
    EXPECT_TRUE(layer.interstitialShows.empty());
    EXPECT_FALSE(model->IsInterstitialInProgress());
}

INSTANTIATE_TEST_SUITE_P(Rows, CountdownDrop,
                         ::testing::Values(DropCase{"NoLongerAvailable", false, true},
                                           DropCase{"SwitchedOffByACinematic", true, false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// ---- banner ----

TEST_F(PellumoModelTest, TheBannerIsAskedForOnceFromTheThresholds) {
    Config().sceneToStartShowBanner = 1;
    Config().taskToStartShowBanner = 6;
    struct Row {
        const char* name;
        Scene scene;
        int taskIndex;  // -2: none
        bool asks;
    };
    // The task index counts only at the start position: E2 needs task 6, while E3 passes with task
    // 0 or with none. Interstitials differ here, as they need the task in later scenes too. A
    // scene out of sequence never asks for the banner.
    const Row rows[] = {
        {"position 0, late task", Scene::E1_TheBeginning, 15, false},
        {"position 1, task 5", Scene::E2_TheRoad, 5, false},
        {"position 1, no task", Scene::E2_TheRoad, -2, false},
        {"position 1, task 6", Scene::E2_TheRoad, 6, true},
        {"position 2, task 0", Scene::E3_TheBase, 0, true},
        {"position 2, no task", Scene::E3_TheBase, -2, true},
        {"out of sequence", Scene::E2_Scav_Park, 10, false},
    };
    Build();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new model for each row, because the model remembers that its banner is shown. The
        // layer lives through the whole test, so its counter is set back by hand.
        Build();
        layer.bannerShows = 0;
        const ReachedTask task = Task(row.taskIndex);
        model->TryShowBanner(row.scene, row.taskIndex == -2 ? nullptr : &task);
        // The repeated call must add nothing: a row that asks counts 1, not 2.
        model->TryShowBanner(row.scene, row.taskIndex == -2 ? nullptr : &task);
        EXPECT_EQ(layer.bannerShows, row.asks ? 1 : 0);
        EXPECT_EQ(model->IsBannerShown(), row.asks);
    }
}

TEST_F(PellumoModelTest, AutoRefreshIsSwitchedOnlyOnChangesAndOnlyWithTheOptimisation) {
    Build();
    // Refresh counts as on at the start, so the first true does nothing. Then false gives "stop",
    // the repeated false nothing, true "start", the repeated true nothing, and the last false
    // "stop".
    for (bool enable : {true, false, false, true, true, false}) model->EnableAdBannerAutoRefresh(enable);
    EXPECT_EQ(layer.refreshCalls, (std::vector<std::string>{"stop", "start", "stop"}));

    // Changed after Build, so the model has to read the flag at the call. The loop above left
    // refresh off, so the coming true is a real change and would record "start" if the flag were
    // not heeded.
    Config().enableBannerAutoRefreshOptimization = 0;
    layer.refreshCalls.clear();
    for (bool enable : {true, false}) model->EnableAdBannerAutoRefresh(enable);
    EXPECT_TRUE(layer.refreshCalls.empty());
}

// ---- rate-us, community ----

TEST_F(PellumoModelTest, AnUnknownTaskIsLoggedAndRatingIsKept) {
    Build();
    Engine::LogCapture log;
    // The index is an ordinary one but FixedNumbering does not list the guid: the task's number is
    // looked up by guid, and the error names the task by its asset name.
    const ReachedTask unknown = Task(3, "no-such-guid", "Lost_Task");
    model->TryShowRateUs(&unknown);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Task Lost_Task number not found."));

    EXPECT_FALSE(model->Data().IsAppRated());
    model->ShowRatePopup();
    EXPECT_TRUE(model->Data().IsAppRated());
    // Drops the first error, so the count below covers only the call made after rating.
    log.Clear();
    model->TryShowRateUs(&unknown);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "a rated app asks nothing more";
}

TEST_F(PellumoModelTest, TheCommunityPageIsThePrefixAndTheRemoteChannel) {
    Config().discordChannel = "abc123";
    Build();
    // The last opened address is kept outside the fixture, so one left by an earlier test could
    // otherwise satisfy the check.
    Engine::Application::ResetOpenedURL();
    model->ShowDiscordPage();
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://discord.gg/abc123");
}

}  // namespace PellumoModelTestsLocal
