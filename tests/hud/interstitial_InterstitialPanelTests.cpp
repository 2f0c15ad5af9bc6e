/*
 * Checks the countdown panel shown before an interstitial advert: its rounding of seconds, its
 * text and bar over time, and its life from show to hide. A scripted countdown stands for the
 * advert model, and a time model updated by hand plays the frames, so a test decides exactly when
 * the panel reads a new value. The calls go through the adapter, which makes the panel and its
 * view model on a show and drops them on a hide.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hud/interstitial/InterstitialPanel.h"
#include "hud/interstitial/InterstitialPanelPresenter.h"
#include "hud/interstitial/InterstitialPanelViewModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/ads/IInterstitialCountdown.h"
#include "spine/time/TimeModel.h"
#include "tests/hud/HudWorld.h"

namespace HudTests {
namespace InterstitialPanelTestsLocal {

using Tundralis::UI::InterstitialPanel;
using Tundralis::UI::InterstitialPanelViewModel;

// The advert model's countdown as the panel reads it.
class ScriptedCountdown final : public Tundralis::IInterstitialCountdown {
public:
    bool IsInterstitialInProgress() const override { return inProgress; }
    float TimeLeftBeforeInterstitial() const override { return timeLeft; }
    float InterstitialDelay() const override { return delay; }

    // The tests change these fields between updates. The defaults describe a countdown that is
    // running and has its full five seconds left.
    bool inProgress = true;
    float timeLeft = 5.0f;
    float delay = 5.0f;
};

TEST(InterstitialPanelSecondsTest, WholeSecondsAreRoundedUpAndKeptWithinTheDelay) {
    struct Row {
        const char* name;
        float timeLeft;
        float delay;
        int seconds;
    };
    // The largest float, as a time that never comes. It is far outside the range of int, so it has
    // to be bounded by the delay before it is converted.
    const float never = std::numeric_limits<float>::max();
    // Bounding comes before rounding up: 7.0 is cut to the delay of 2.5 and then becomes 3, while
    // an overrun of -0.3 is raised to 0. A fraction such as 0.05 still counts as a whole second,
    // so 0 appears only when no time is left.
    for (const Row& row : {Row{"full countdown", 5.0f, 5.0f, 5}, Row{"just under five", 4.99f, 5.0f, 5},
                           Row{"exactly four", 4.0f, 5.0f, 4}, Row{"last fraction", 0.05f, 5.0f, 1},
                           Row{"ran out", 0.0f, 5.0f, 0}, Row{"overrun", -0.3f, 5.0f, 0},
                           Row{"nothing pending", never, 5.0f, 5}, Row{"zero delay", 2.0f, 0.0f, 0},
                           Row{"fractional delay", 7.0f, 2.5f, 3}})
        EXPECT_EQ(InterstitialPanelViewModel::SecondsLeft(row.timeLeft, row.delay), row.seconds) << row.name;
}

class InterstitialPanelTest : public HudFixture {
protected:
    InterstitialPanelTest() {
        MakeModels();
        // The adapter asks for the time model through a callable and gets this fixture's own, so
        // the countdown moves only when a test updates it.
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui, [this] { return &time; });
        Frames();
    }

    // Asked anew on each call, since a hide makes it null and another show makes a new panel. The
    // two readers below need a panel that is shown.
    InterstitialPanel* Panel() { return adapter->CountdownPanel().Panel(); }
    std::string TimerText() { return Panel()->TimerText()->GetText(); }
    float Bar() { return Panel()->ProgressBar()->GetFillAmount(); }
    // The advert model's clock moved on; the time model ticks a frame.
    void Tick(float timeLeft) {
        // The value goes in first, because the panel reads the countdown during the update.
        countdown.timeLeft = timeLeft;
        time.Update();
    }

    Tundralis::TimeModel time;
    ScriptedCountdown countdown;
};

TEST_F(InterstitialPanelTest, ThePanelCountsDownEachFrameThenShowsZeroOnceTheAdvertStarts) {
    adapter->ShowInterstitialPanel(countdown);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->TimerText(), nullptr);
    ASSERT_NE(Panel()->ProgressBar(), nullptr);
    EXPECT_TRUE(ui->HasOverlayingPanel<InterstitialPanel>());
    EXPECT_EQ(TimerText(), "5s");
    // The bar shows the share of the delay already gone, so it starts at 1 - 5 / 5 = 0.
    EXPECT_FLOAT_EQ(Bar(), 0.0f);

    Tick(2.5f);
    EXPECT_EQ(TimerText(), "3s");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    // 0.4 s rounds up to 1, and the bar is at 1 - 0.4 / 5 = 0.92.
    Tick(0.4f);
    EXPECT_EQ(TimerText(), "1s");
    EXPECT_NEAR(Bar(), 0.92f, 1e-5f);

    adapter->InterstitialStarts();
    EXPECT_EQ(TimerText(), "0s");
    // The start of the advert empties the bar instead of filling it.
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    Tick(3.0f);  // no more updates once the advert shows
    EXPECT_EQ(TimerText(), "0s");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);

    adapter->HideInterstitialPanel();
    // The panel is looked for after two frames, which gives its closing time to finish.
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(ui->HasOverlayingPanel<InterstitialPanel>());
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());
}

TEST_F(InterstitialPanelTest, AnEndedCountdownIsNoLongerReadAndANewShowStartsAFreshOne) {
    adapter->ShowInterstitialPanel(countdown);
    InterstitialPanelViewModel* first = adapter->CountdownPanel().ViewModel();
    ASSERT_NE(first, nullptr);
    Tick(1.2f);
    countdown.inProgress = false;  // ended or dropped before the panel was hidden
    // Were the countdown still read, the text would now be "4s". It keeps the "2s" that 1.2
    // rounded up to.
    Tick(4.0f);
    EXPECT_EQ(TimerText(), "2s");

    ScriptedCountdown second;
    second.timeLeft = 3.0f;
    second.delay = 3.0f;
    // Shown again with no hide between: the new countdown replaces the old one, together with its
    // view model.
    adapter->ShowInterstitialPanel(second);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(adapter->CountdownPanel().ViewModel(), first);
    EXPECT_EQ(TimerText(), "3s");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    second.timeLeft = 1.5f;
    time.Update();
    EXPECT_EQ(TimerText(), "2s");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    // The second countdown is local to this test, so the panel is hidden while that object still
    // exists.
    adapter->HideInterstitialPanel();
    adapter->HideInterstitialPanel();  // a second hide is harmless
    time.Update();
    EXPECT_EQ(adapter->CountdownPanel().ViewModel(), nullptr);
}

TEST_F(InterstitialPanelTest, WithoutAnInitialisedUINothingIsShownAndTheCallsAreHarmless) {
    // A presenter with no UI to open panels in. Each call must return without creating anything,
    // including the hide of a panel that was never shown.
    Tundralis::UI::InterstitialPanelPresenter detached(nullptr, [this] { return &time; });
    detached.ShowInterstitialPanel(countdown);
    detached.InterstitialStarts();
    EXPECT_EQ(detached.Panel(), nullptr);
    EXPECT_EQ(detached.ViewModel(), nullptr);
    detached.HideInterstitialPanel();
    EXPECT_FALSE(ui->HasOverlayingPanel<InterstitialPanel>());
}

}  // namespace InterstitialPanelTestsLocal
}  // namespace HudTests
