/*
 * Checks the screen blocker at two levels: the fade logic alone, with a view model and stepped
 * game time, and the shown panel, driven through the HUD adapter. In the first, completion
 * callbacks append tags to a shared list, so one comparison shows order, repeats and absences. In
 * the second, the HUD world must be built before the adapter is used, and the results are read
 * from the blocker image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/strips/VisionBlockPanel.h"
#include "hud/strips/VisionBlockPanelPresenter.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "platform/ui/Image.h"
#include "tests/hud/HudWorld.h"

namespace HudTests {
namespace VisionBlockPanelTestsLocal {

using Engine::Ease;
using Tundralis::UI::VisionBlockPanel;
using Tundralis::UI::VisionBlockPanelViewModel;

class VisionBlockTest : public ::testing::Test {
protected:
    // Steps of 0.1 s of game time.
    void Tenths(int count) { host.StepFrames(count, 0.1f); }

    Tests::TestHost host;
    VisionBlockPanelViewModel viewModel;
    std::vector<std::string> completions;
};

TEST_F(VisionBlockTest, AFadeCoversTheScreenOnTheGameClockAndCompletesOnce) {
    viewModel.FadeOut(1.0f, Ease::Linear, [this] { completions.push_back("out"); });
    Tenths(5);
    EXPECT_NEAR(viewModel.Opacity(), 0.5f, 1e-4f);
    EXPECT_TRUE(completions.empty());
    // Six more steps reach 1.1 s, past the 1.0 s fade, so rounding in the summed 0.1 s steps
    // cannot leave it just short of its end.
    Tenths(6);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), 1.0f);
    EXPECT_EQ(completions, std::vector<std::string>{"out"});
    EXPECT_FALSE(viewModel.IsFading());

    viewModel.FadeIn(0.5f, Ease::Linear, [this] { completions.push_back("in"); });
    Tenths(6);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), 0.0f);
    EXPECT_EQ(completions, (std::vector<std::string>{"out", "in"}));
}

TEST_F(VisionBlockTest, SetOpacityOrANewFadeCancelsTheRunningFadeWithoutItsCompletion) {
    viewModel.FadeOut(1.0f, Ease::Linear, [this] { completions.push_back("first"); });
    Tenths(3);
    viewModel.SetOpacity(0.0f);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), 0.0f);
    EXPECT_FALSE(viewModel.IsFading());
    // Twelve steps outlast the 0.7 s the cancelled fade had left, so a fade still running would
    // move the opacity and push "first".
    Tenths(12);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), 0.0f);

    viewModel.Fade(0.2f, 1.0f, 1.0f, Ease::Linear, [this] { completions.push_back("second"); });
    Tenths(2);
    // This replaces a fade that has reached about 0.36 (0.2 plus a fifth of 0.8). The ten steps
    // below cover its own 0.4 s and also the 0.8 s the replaced fade had left, so a late "second"
    // would show in the list.
    viewModel.Fade(0.8f, 0.0f, 0.4f, Ease::Linear, [this] { completions.push_back("third"); });
    Tenths(10);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), 0.0f);
    EXPECT_EQ(completions, std::vector<std::string>{"third"});
}

TEST_F(VisionBlockTest, DisposeDropsTheFadeAndItsCompletion) {
    viewModel.FadeOut(0.5f, Ease::Linear, [this] { completions.push_back("out"); });
    Tenths(2);
    // About 0.4 after 0.2 s of 0.5 s; comparing with the captured value keeps rounding out of the
    // check.
    const float reached = viewModel.Opacity();
    viewModel.Dispose();
    Tenths(10);
    EXPECT_FLOAT_EQ(viewModel.Opacity(), reached);
    EXPECT_TRUE(completions.empty());
}

class VisionBlockPanelTest : public HudFixture {
protected:
    VisionBlockPanelTest() {
        MakeModels();
        Frames();
    }

    static Engine::Image* Block(VisionBlockPanel& panel) { return panel.VisionBlock(); }
};

TEST_F(VisionBlockPanelTest, ThePersistentUIShowsOneBlockerWhoseAlphaFollowsTheOpacity) {
    // The repeated call is deliberate: the single Hide further down must still be enough to remove
    // the panel.
    adapter->Show();
    adapter->Show();
    VisionBlockPanel* panel = adapter->VisionBlock().Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Block(*panel), nullptr);
    EXPECT_TRUE(ui->HasOverlayingPanel<VisionBlockPanel>());
    EXPECT_TRUE(panel->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Block(*panel)->GetAlpha(), 0.0f);

    adapter->SetOpacity(0.6f);
    EXPECT_FLOAT_EQ(Block(*panel)->GetAlpha(), 0.6f);
    EXPECT_FLOAT_EQ(Block(*panel)->GetColor().r, 0.0f);  // the authored colour stays

    adapter->Hide();
    Frames(2);
    EXPECT_EQ(adapter->VisionBlock().Panel(), nullptr);
    EXPECT_FALSE(ui->HasOverlayingPanel<VisionBlockPanel>());
    adapter->SetOpacity(1.0f);  // nothing shown: ignored
    // The pointer taken earlier still reaches the hidden panel's image, and 0.6 shows that the
    // adapter no longer writes to it.
    EXPECT_FLOAT_EQ(Block(*panel)->GetAlpha(), 0.6f);
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());
}

}  // namespace VisionBlockPanelTestsLocal
}  // namespace HudTests
