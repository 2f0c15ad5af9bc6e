/*
 * Drives the combat stat view model on its own, then the real panel through a StatsReportModel on
 * the persistent UI. A ReportChange opens the panel at once with the old number, and stepped
 * frames carry it through grow, count, shrink and fade until the report closes and the panel is
 * gone. The panel tests sample the visible text frame by frame, so their frame counts depend on
 * the fixture's Frame length and the animation's durations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/modules/AudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/anim/StatViewAnimationController.h"
#include "hud/inventory/CombatStatReportPanel.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/CombatStatReportPanelViewModel.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "sdk/statistics/StatsReportModel.h"
#include "tests/hud/HudWorld.h"

namespace HudTests {
namespace CombatStatReportPanelTestsLocal {

using Tundralis::CombatStat;
using Tundralis::CombatStatReportPanelViewModel;
using Tundralis::UI::CombatStatReportPanel;

// ---- the view model ----

class CombatStatReportViewModel : public ::testing::Test {
protected:
    Tests::TestHost host;
    Tundralis::InventoryModel inventory{static_cast<const Tundralis::ItemsSettings*>(nullptr), nullptr};
    std::vector<CombatStat> completed;
    // Holds a reference to inventory and a callback that writes to completed, so both are declared
    // above it and outlive it. The final 40 is the value the first update is compared with.
    CombatStatReportPanelViewModel viewModel{CombatStat::WeaponPower, inventory, Tundralis::ItemViewSettings{},
                                             [this](CombatStat stat) { completed.push_back(stat); }, 40};
};

TEST_F(CombatStatReportViewModel, ANewValueIsRaisedBeforeItBecomesThePreviousOneAndAnEqualOneIsIgnored) {
    std::vector<std::pair<int, int>> seen;  // (new, previous as the subscriber reads it)
    viewModel.NewValue().Changed.Subscribe(
        [this, &seen] { seen.emplace_back(viewModel.NewValue().Value(), viewModel.PreviousValue()); });
    // 40 equals the starting value, so nothing is raised. 55 then gives (55, 40), the repeated 55
    // is dropped, and 0 gives (0, 55).
    viewModel.UpdateValue(40);
    viewModel.UpdateValue(55);
    viewModel.UpdateValue(55);
    viewModel.UpdateValue(0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{55, 40}, {0, 55}}));
    EXPECT_EQ(viewModel.PreviousValue(), 0);
    viewModel.HandleAnimationCompleted();
    EXPECT_EQ(completed, std::vector<CombatStat>{CombatStat::WeaponPower});
}

TEST_F(CombatStatReportViewModel, AFirstReportOfZeroIsRaisedThoughTheValueStartedAtZero) {
    int raised = 0;
    viewModel.NewValue().Changed.Subscribe([&raised] { ++raised; });
    // Zero differs from the starting 40, so it counts as a change and must raise exactly once.
    viewModel.UpdateValue(0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(viewModel.PreviousValue(), 0);
}

// ---- the panel over the stats report, on the persistent UI ----

// Frames of 0.05 s: grow 0.1 s, count 1 s, shrink 0.2 s, fade 0.25 s.
class CombatStatReportPanelTest : public HudFixture {
protected:
    static constexpr float Frame = 0.05f;

    void SetUp() override {
        MakeModels();
        inventory.LoadSync();
        adapter->CombatStatReport().SetModels([this] {
            return Tundralis::UI::CombatStatReportPanelPresenter::Models{&inventory, settings.get()};
        });
        resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
        up.SetName("CpUp");
        down.SetName("CpDown");
        // The table points at the fixture's own effects, so tests can tell which tick was chosen
        // by comparing addresses.
        table.CpUp = &up;
        table.CpDown = &down;
        resources->SetSounds(&table);
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioResources>(resources);
        report = std::make_unique<Tundralis::StatsReportModel>(nullptr, adapter->CombatStatReportPanel());
    }
    void TearDown() override {
        // The report goes first, while the panel it was given and the registered audio resources
        // are still there.
        report.reset();
        KorvaneAudio::AudioServices::Clear();
    }

    CombatStatReportPanel* Panel() const { return adapter->CombatStatReport().Panel(); }
    Engine::Text* Value() const {
        // Dereferences Panel() unchecked, so call it only while the panel is open.
        return Panel()->GetGameObject()->GetTransform().Find("Holder/Stat/Value")->GetGameObject()->GetComponent<Engine::Text>();
    }
    // Steps `frames` frames, noting each new number the panel shows.
    void Watch(int frames) {
        // Samples after each step and skips repeats of the last number, so shown holds the
        // sequence of distinct texts. It stops early once the panel has closed, because Value()
        // would then have nothing to read.
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, Frame);
            if (Panel() == nullptr) return;
            const std::string text = Value()->GetText();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
    }

    Tundralis::InventoryModel inventory{static_cast<const Tundralis::ItemsSettings*>(nullptr), nullptr};
    KorvaneAudio::AudioResources* resources = nullptr;
    KorvaneAudio::Sounds table;
    KorvaneAudio::SoundEffect up;
    KorvaneAudio::SoundEffect down;
    std::unique_ptr<Tundralis::StatsReportModel> report;
    std::vector<std::string> shown;
};

const Engine::Color Gain = Engine::Color(0x3F / 255.0f, 0xD2 / 255.0f, 0x4A / 255.0f, 1.0f);
const Engine::Color Loss = Engine::Color(0xE0 / 255.0f, 0x47 / 255.0f, 0x3C / 255.0f, 1.0f);

// The tolerance is below one 8-bit colour step (1/255 is about 0.0039), so a channel off by one
// still fails. Alpha is not compared.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

TEST_F(CombatStatReportPanelTest, AGainCountsUpInTheGainColourWithTheUpTickThenFadesAndThePanelHides) {
    report->ReportChange(CombatStat::WeaponPower, 40, 55);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(ui->HasOverlayingPanel<CombatStatReportPanel>());
    EXPECT_EQ(Value()->GetText(), "40");
    ExpectColor(Value()->GetColor(), Gain);
    EXPECT_EQ(Panel()->TextUpdateSfx(), &up);
    // Panel() returns null after the hide, so the panel and its canvas group are fetched now for
    // the checks that follow.
    CombatStatReportPanel* panel = Panel();
    auto* group = panel->GetGameObject()->GetComponent<Engine::CanvasGroup>();
    Watch(4);
    EXPECT_GT(panel->GetGameObject()->GetTransform().Find("Holder")->GetLocalScale().x, 1.1f);
    // 25 frames make 1.25 s: past grow and count (1.1 s) but still inside the shrink, which ends
    // at 1.3 s. The text is therefore final and white while alpha is still 1 and the report still
    // open.
    Watch(21);  // the count is over
    EXPECT_EQ(shown.back(), "55");
    EXPECT_EQ(Value()->GetColor(), Engine::Color::White());
    EXPECT_EQ(report->OpenReports(), 1u);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    // 37 frames make 1.85 s, beyond the full 1.55 s run.
    Watch(12);
    EXPECT_EQ(report->OpenReports(), 0u);
    EXPECT_FALSE(ui->HasOverlayingPanel<CombatStatReportPanel>());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(CombatStatReportPanelTest, ALossCountsDownInTheLossColourWithTheDownTick) {
    report->ReportChange(CombatStat::WeaponPower, 55, 40);
    ASSERT_NE(Panel(), nullptr);
    ExpectColor(Value()->GetColor(), Loss);
    EXPECT_EQ(Panel()->TextUpdateSfx(), &down);
    Watch(25);
    EXPECT_EQ(shown.back(), "40");
    EXPECT_EQ(shown.front(), "55");
}

TEST_F(CombatStatReportPanelTest, ASecondReportDuringTheCountRestartsFromTheLastValueOnTheSamePanel) {
    report->ReportChange(CombatStat::WeaponPower, 40, 55);
    CombatStatReportPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* first = panel->ViewModel();
    Watch(10);
    // The first count is 0.5 s in. The restart shows 55, the previous value passed here, whatever
    // number the interrupted count had reached.
    report->ReportChange(CombatStat::WeaponPower, 55, 60);
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(panel->ViewModel(), first) << "no new view model while the stat's report runs";
    EXPECT_EQ(Value()->GetText(), "55");
    shown.clear();
    Watch(25);
    EXPECT_EQ(shown, (std::vector<std::string>{"55", "56", "57", "58", "59", "60"}));
    Watch(12);
    EXPECT_EQ(Panel(), nullptr);
    // A later report opens the panel again with a new view model.
    report->ReportChange(CombatStat::WeaponPower, 60, 61);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(report->OpenReports(), 1u);
}

TEST_F(CombatStatReportPanelTest, CountingFromZeroToThreeShowsHalvesRoundedToEven) {
    report->ReportChange(CombatStat::WeaponPower, 0, 3);
    ASSERT_NE(Panel(), nullptr);
    Watch(25);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3"}));
    // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The sequence
    // above would look the same with ties rounded up, so the helper is checked directly.
    for (const auto& [value, text] : std::vector<std::pair<float, int>>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}})
        EXPECT_EQ(Tundralis::UI::StatViewAnimationController::CountShown(value), text) << value;
}

TEST_F(CombatStatReportPanelTest, ADisabledPanelStopsItsCountWithoutCompletingIt) {
    report->ReportChange(CombatStat::WeaponPower, 40, 55);
    CombatStatReportPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Watch(6);
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(panel->IsAnimating());
    // 40 frames are 2 s, longer than the whole 1.55 s animation, so a count that had survived the
    // deactivation would have completed by now.
    host.StepFrames(40, Frame);
    EXPECT_EQ(report->OpenReports(), 1u) << "a killed count does not report completion";
}

TEST_F(CombatStatReportPanelTest, WithoutAnInventoryNoReportIsMade) {
    // Replaces the models provider from SetUp with an empty one. The report count must stay at 0,
    // since no panel exists that could complete it.
    adapter->CombatStatReport().SetModels({});
    report->ReportChange(CombatStat::WeaponPower, 40, 55);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(report->OpenReports(), 0u);
}

}  // namespace CombatStatReportPanelTestsLocal
}  // namespace HudTests
