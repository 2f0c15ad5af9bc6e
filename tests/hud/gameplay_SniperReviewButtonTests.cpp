/*
 * Checks the sniper minigame's review button: when the HUD shows it, what a tap does with the
 * preview save, and how the next view model acts on the request. ReviewRequestedKey in the player
 * preferences joins the two halves. A tap loads the save into the preferences and sets the key to
 * 1; a view model made while it is 1 activates the sniper mode, waits, hides the go prompt and
 * sets the key to 0. SniperMode records both calls in order, and a test steps frames to pass the
 * wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/gameplay/IGameplayWindowBaseButtonViewModel.h"
#include "hud/gameplay/ISniperModePreview.h"
#include "hud/gameplay/SniperMingameReviewButtonViewModel.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/hud/gameplay_HudFixture.h"

namespace HudViewModelTests {
namespace SniperReviewButtonTestsLocal {

using Tundralis::UI::SniperMingameReviewButtonViewModel;

class SniperMode : public Tundralis::ModelBase, public Tundralis::ISniperModePreview {
public:
    bool hasPosition = true;
    // Holds the call and its id in one string, so a single comparison checks the order and the
    // position asked for.
    std::vector<std::string> calls;
    bool HasSniperPosition(const std::string& id) const override {
        // Other ids are refused even while hasPosition is true, so the view model has to ask for
        // the shooting range.
        return hasPosition && id == SniperMingameReviewButtonViewModel::sniperMinigameShootingRangePositionId;
    }
    void ActivateSniperModeAt(const std::string& id) override { calls.push_back("activate " + id); }
    void HideSniperPositionGoWindow(const std::string& id) override { calls.push_back("hide " + id); }
};

const std::string RangeId = SniperMingameReviewButtonViewModel::sniperMinigameShootingRangePositionId;

// The HUD over a story with the preview's remote key at task 3 and the
// saving model of the fixture.
class SniperReviewButton : public HudViewModelFixture {
protected:
    // The preferences are static and outlast a test, so they are emptied here and again in the
    // destructor; a request left at 1 would start the sniper mode in the next test.
    SniperReviewButton() {
        Remote().taskToShowSniperMinigameReview = 3;
        Engine::PlayerPrefs::DeleteAll();
    }
    ~SniperReviewButton() override { Engine::PlayerPrefs::DeleteAll(); }

    void WriteSave(const std::string& name, const std::string& text) {
        host.WriteContent("resources/Saves/" + name + ".json", text);
    }
    // One data group with a single Marker entry. The value goes into the JSON unescaped, so it
    // must hold no quotes or backslashes.
    static std::string Snapshot(const std::string& value) {
        return R"({"_dataGroups": [{"_dataGroup": 1, "_dataVersion": "1.0", "_data": [{"_k": "Marker", "_v": ")" + value +
               R"("}]}]})";
    }
};

// Visibility: the task gate and no expedition or scavenge running.
struct ReviewVisibility {
    const char* name;
    int current;
    bool expedition;
    bool scavenge;
    bool visible;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ReviewVisibility& c, std::ostream* out) { *out << c.name; }

class SniperReviewVisibility : public SniperReviewButton, public ::testing::WithParamInterface<ReviewVisibility> {};

TEST_P(SniperReviewVisibility, ShowsPastItsTaskOutsideExpeditionsAndScavenges) {
    const ReviewVisibility& c = GetParam();
    models.Add<FakeExpeditions>().active = c.expedition;
    models.Add<FakeScavenges>().active = c.scavenge;
    // The table counts tasks by number while SetCurrent() takes an index, hence the conversion.
    SetCurrent(TaskNumbered(c.current).Index());
    Tundralis::UI::GameplayWindowViewModel& vm = Build();
    ASSERT_NE(vm.SniperMinigameReviewButtonViewModel(), nullptr);
    EXPECT_EQ(vm.SniperMinigameReviewButtonViewModel()->IsVisible().Value(), c.visible);
}

// The gate at 3 is inclusive: 3 shows and 2 does not. The last two rows stand at 5, well past it,
// so only the running expedition or scavenge can hide the button. The names become part of the
// test names and must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(Hud, SniperReviewVisibility,
                         ::testing::Values(ReviewVisibility{"PastItsTask", 3, false, false, true},
                                           ReviewVisibility{"BeforeItsTask", 2, false, false, false},
                                           ReviewVisibility{"InAnExpedition", 5, true, false, false},
                                           ReviewVisibility{"InAScavenge", 5, false, true, false}),
                         [](const ::testing::TestParamInfo<ReviewVisibility>& info) { return std::string(info.param.name); });

TEST_F(SniperReviewButton, ATapLoadsTheLastPreparedSaveAndAsksForTheStart) {
    WriteSave("A_Old", Snapshot("old"));
    WriteSave("B_Range", Snapshot("range"));
    // Put in so that its absence after the tap shows that the load dropped what was there before.
    Engine::PlayerPrefs::SetString("SomethingOld", "1");
    SniperMingameReviewButtonViewModel button(models);
    ASSERT_TRUE(button.HasPreviewSave());
    button.HandleButtonClick(nullptr);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SomethingOld")) << "the save replaced the preferences";
    // The request has to survive the replacement, so it cannot be written before the old
    // preferences are dropped.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey), 1);
}

TEST_F(SniperReviewButton, WithoutAReadablePreviewSaveATapDoesNothing) {
    {
        SniperMingameReviewButtonViewModel none(models);
        EXPECT_FALSE(none.HasPreviewSave()) << "an empty folder";
        none.HandleButtonClick(nullptr);
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SniperMingameReviewButtonViewModel::ReviewRequestedKey));
    }
    // Valid JSON of the wrong shape: a number where the groups' list belongs.
    WriteSave("Broken", "{\"_dataGroups\": 7}");
    // Capturing starts before the view model is made, or an error logged while it is built would
    // be missed.
    Brask::BraskLogCapture brask;
    SniperMingameReviewButtonViewModel broken(models);
    EXPECT_FALSE(broken.HasPreviewSave());
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "preview save cannot be read"));
    broken.HandleButtonClick(nullptr);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SniperMingameReviewButtonViewModel::ReviewRequestedKey));
}

TEST_F(SniperReviewButton, TheFirstHudAfterTheReloadStartsTheSniperModeOnceAndClearsTheRequest) {
    auto& sniper = models.Add<SniperMode>();
    // Sets by hand what a tap leaves behind, so no save is needed.
    Engine::PlayerPrefs::SetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey, 1);
    auto first = std::make_unique<SniperMingameReviewButtonViewModel>(models);
    // No frame has been stepped yet, so the activation happens while the view model is being
    // built.
    EXPECT_EQ(sniper.calls, std::vector<std::string>{"activate " + RangeId});
    EXPECT_TRUE(first->IsAutoStartRunning());
    host.StepFrames(20, 0.02f);  // 0.4 s
    EXPECT_EQ(sniper.calls.size(), 1u);
    // Ten more frames make 0.6 s, so the prompt is hidden somewhere after 0.4 s and no later than
    // 0.6 s.
    host.StepFrames(10, 0.02f);
    EXPECT_EQ(sniper.calls, (std::vector<std::string>{"activate " + RangeId, "hide " + RangeId}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey), 0);
    first->Dispose();

    SniperMingameReviewButtonViewModel second(models);
    EXPECT_EQ(sniper.calls.size(), 2u) << "the request was cleared";
}

TEST_F(SniperReviewButton, ADisposedHudStopsAStartWaitingToHideThePrompt) {
    auto& sniper = models.Add<SniperMode>();
    Engine::PlayerPrefs::SetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey, 1);
    SniperMingameReviewButtonViewModel button(models);
    button.Dispose();
    // These 0.8 s are longer than the wait seen in the test above, so a start still running would
    // have hidden the prompt by now.
    host.StepFrames(40, 0.02f);
    EXPECT_EQ(sniper.calls, std::vector<std::string>{"activate " + RangeId});
    // The request is cleared at the end of the wait, so a start stopped early leaves it at 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey), 1);
}

TEST_F(SniperReviewButton, WithoutTheShootingRangeTheRequestIsDroppedWithAWarning) {
    auto& sniper = models.Add<SniperMode>();
    // Set before the view model is made, since that is when the position is asked for.
    sniper.hasPosition = false;
    Engine::PlayerPrefs::SetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey, 1);
    SniperMingameReviewButtonViewModel button(models);
    EXPECT_TRUE(sniper.calls.empty());
    // Cleared without a frame stepped: with no position there is nothing to wait for, and the next
    // view model does not try again.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SniperMingameReviewButtonViewModel::ReviewRequestedKey), 0);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "no shooting-range position"));
}

}  // namespace SniperReviewButtonTestsLocal
}  // namespace HudViewModelTests
