#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/game/AudioModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IExpeditionsController.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/IStorePurchasesRestorer.h"
#include "hud/facade/SettingsScreen.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SettingsWindow.h"
#include "hud/windows/SettingsWindowViewModel.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/IPrivacyConsentPopup.h"
#include "sdk/device/GraphicsQualityModel.h"
#include "sdk/device/HapticModel.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/models/ModelBase.h"
#include "spine/root/Game.h"
#include "tests/tasks/TasksTestSupport.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "world/temperature/UnitModel.h"

namespace HudTests {
namespace SettingsWindowTestsLocal {

using Level = Tundralis::GraphicsQualityModel::QualityLevel;
using Tundralis::Gameplay::TemperatureUnit;
using Tundralis::UI::SettingsWindowViewModel;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The expedition and scavenge sides, the store's pages and the leave summary.
class Expeditions : public Tundralis::ModelBase,
                    public Tundralis::Gameplay::Expeditions::IExpeditionActivity,
                    public Tundralis::Gameplay::Expeditions::IExpeditionsController {
public:
    bool IsExpeditionActive() const override { return active; }
    // Records the request and drops the callback, so the expedition stays active and nothing that
    // waits for the exit will run.
    void TryExitExpedition(std::function<void()>) override { Journal().push_back("expedition exit"); }
    // The run's side of the controller; the settings window never reaches it.
    SerializableGuid ChoosenExpeditionID() const override { return {}; }
    SerializableGuid ChoosenSegmentID() const override { return {}; }
    const Tundralis::Gameplay::Expeditions::IExpeditionSettings* PreloadedChoosenSettings() const override {
        return nullptr;
    }
    std::int32_t ChoosenExpeditionSegmentsCount() const override { return -1; }
    Tundralis::Gameplay::ExpeditionsControllerModelData* ControllerData() override { return nullptr; }
    void SetIsExpeditionActive(bool value) override { active = value; }
    void OnExpeditionLoaded(const SerializableGuid&, const SerializableGuid&) override {}
    bool active = false;
};

// `active` alone decides whether a scavenge is running; the tests set it directly and the loaded
// event is never raised here.
class Scavenges : public Tundralis::ModelBase,
                  public Tundralis::IActiveScavengeSource,
                  public Tundralis::IScavengeLeaveSummary {
public:
    bool IsScavengeActive() const override { return active; }
    // Null even while a scavenge is active, which is the situation the "InAScavengeWithoutItsTask"
    // case describes.
    Tundralis::Gameplay::Tasks::Task* ActiveScavengeTask() const override { return nullptr; }
    Engine::Event<Tundralis::Scavenge*>& ScavengeLoadedEvent() override { return loaded; }
    void ShowScavengeLeaveWindow() override { Journal().push_back("scavenge leave summary"); }
    bool active = false;
    Engine::Event<Tundralis::Scavenge*> loaded;
};

// One object plays four roles. The view model fixture passes it in by pointer as support and
// community page; the window fixture adds it to the model holder, where it is found by interface.
class Pages : public Tundralis::ModelBase,
              public Tundralis::ISupportPageOpener,
              public Tundralis::ICommunityPageOpener,
              public Tundralis::IStorePurchasesRestorer,
              public Tundralis::IPrivacyConsentPopup {
public:
    void ShowGdpr() override { Journal().push_back("consent popup"); }
    void ShowSupportPage() override { Journal().push_back("support page"); }
    void ShowDiscordPage() override { Journal().push_back("community page"); }
    void RestorePurchases() override { Journal().push_back("restore purchases"); }
};

class SettingsViewModelTest : public ::testing::Test {
protected:
    SettingsViewModelTest() { Journal().clear(); }
    // One test overrides the device identifier, which is global, so it is put back after every
    // test.
    ~SettingsViewModelTest() override { Engine::DeviceInfo::Reset(); }

    // Each call stands for one opening of the menu. The lambdas capture the fixture and read
    // `segmentDone` and `discord` when they are called, so a test can change them after the view
    // model exists, and the view model must not be used after the fixture is gone.
    std::shared_ptr<SettingsWindowViewModel> Make() {
        SettingsWindowViewModel::Collaborators c;
        c.audio = &audio;
        c.haptic = &haptic;
        c.quality = &quality;
        c.units = &units;
        c.support = &pages;
        c.community = &pages;
        c.expeditions = &expeditions;
        c.expeditionExit = &expeditions;
        c.scavenges = &scavenges;
        c.isActiveExpeditionSegmentCompleted = [this] { return segmentDone; };
        c.showScavengeLeaveWindow = [this] { scavenges.ShowScavengeLeaveWindow(); };
        // Pausing is journalled as well, so an unexpected pause or resume would break the exact
        // journal comparisons below.
        c.pause = [](bool pause) { Journal().push_back(pause ? "pause" : "resume"); };
        c.isDiscordEnabled = [this] { return discord; };
        c.appVersion = [] { return std::string("1.4.2"); };
        return std::make_shared<SettingsWindowViewModel>(std::move(c));
    }

    Tundralis::Gameplay::AudioModel audio;
    Tundralis::HapticModel haptic;
    Tundralis::GraphicsQualityModel quality{nullptr};
    Tundralis::Gameplay::UnitModel units;
    Pages pages;
    Expeditions expeditions;
    Scavenges scavenges;
    bool segmentDone = false;
    bool discord = true;
};

// The first three flags are the world's state, `visible` and `completed` the expected look of the
// button, and `onClick` the entire journal expected after one click.
struct LeaveCase {
    const char* name;
    bool expedition;
    bool scavenge;
    bool segmentDone;
    bool visible;
    bool completed;
    std::vector<std::string> onClick;
    friend void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }
};

class LeaveAreaButton : public SettingsViewModelTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveAreaButton, ShowsInsideAnExpeditionOrAScavengeAndLeavesThroughIt) {
    // The state is set before Make because the completed look is settled when the view model is
    // built.
    expeditions.active = GetParam().expedition;
    scavenges.active = GetParam().scavenge;
    segmentDone = GetParam().segmentDone;
    auto model = Make();
    EXPECT_EQ(model->IsLeaveAreaButtonVisible(), GetParam().visible);
    EXPECT_EQ(model->IsLeaveAreaButtonStateCompleted(), GetParam().completed);
    model->HandleLeaveAreaButtonClick();
    EXPECT_EQ(Journal(), GetParam().onClick);
}

// An active expedition with its segment done gives a visible button in its completed look, while
// the click is the same exit as for an unfinished one. At home the button is hidden, and a click
// on it must leave the journal empty.
INSTANTIATE_TEST_SUITE_P(
    Settings, LeaveAreaButton,
    ::testing::Values(LeaveCase{"AtHome", false, false, false, false, false, {}},
                      LeaveCase{"OnAnUnfinishedExpedition", true, false, false, true, false, {"expedition exit"}},
                      LeaveCase{"OnAFinishedExpedition", true, false, true, true, true, {"expedition exit"}},
                      LeaveCase{"InAScavengeWithoutItsTask", false, true, false, true, false, {"scavenge leave summary"}}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsViewModelTest, TheCompletedLookIsFixedWhenTheMenuOpens) {
    expeditions.active = true;
    auto model = Make();
    // Set after the first view model was built, so that one keeps its unfinished look while a
    // second one, made now, picks up the change.
    segmentDone = true;
    EXPECT_FALSE(model->IsLeaveAreaButtonStateCompleted());
    EXPECT_TRUE(Make()->IsLeaveAreaButtonStateCompleted()) << "the next opening shows it";
}

TEST_F(SettingsViewModelTest, EachSwitchChangesItsOwnModel) {
    auto model = Make();
    // The starting values are read from the models instead of assumed, so the checks hold whatever
    // the defaults are. Music is compared after the sound switch to show that the two do not
    // affect each other.
    const bool sounds = audio.IsSoundsEnabled(), music = audio.IsMusicEnabled(), vibrations = haptic.IsHapticEnabled();
    model->HandleSoundToggleClick();
    EXPECT_EQ(model->IsSoundEnabled(), !sounds);
    EXPECT_EQ(model->IsMusicEnabled(), music);
    model->HandleMusicToggleClick();
    EXPECT_EQ(audio.IsMusicEnabled(), !music);
    model->HandleVibrationsToggleClick();
    EXPECT_EQ(model->IsHapticEnabled(), !vibrations);
    model->HandleQualityButtonClick(Level::Low);
    EXPECT_EQ(quality.Quality(), Level::Low);
    EXPECT_EQ(model->Quality(), Level::Low);
    model->HandleTemperatureUnitButtonClick(TemperatureUnit::Imperial);
    EXPECT_EQ(units.CurrentUnits(), TemperatureUnit::Imperial);
    EXPECT_EQ(model->TemperatureUnits(), TemperatureUnit::Imperial);
}

TEST_F(SettingsViewModelTest, ThePagesOpenAndTheDeviceIdIsCopied) {
    Engine::DeviceInfo::SetDeviceUniqueIdentifier("device-42");
    auto model = Make();
    model->HandleSupportButtonClick();
    model->HandleDiscordButtonClick();
    model->HandleCopyTokenButtonClick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"support page", "community page"}));
    EXPECT_EQ(Engine::Clipboard::GetText(), "device-42");
    EXPECT_EQ(model->AppVersion(), "1.4.2");
    EXPECT_TRUE(model->IsDiscordEnabled());
    // In contrast to the completed look of the leave button, this is asked anew each time: the
    // same view model changes its answer.
    discord = false;
    EXPECT_FALSE(model->IsDiscordEnabled());
}

TEST_F(SettingsViewModelTest, WithoutItsModelsTheMenuReadsOffAndItsControlsDoNothing) {
    // A default set of collaborators: the models are absent, while a few callbacks have built-in
    // answers, such as the one that shows the community button. The getters must fall back to
    // defaults and the clicks must return without reaching anything.
    auto model = std::make_shared<SettingsWindowViewModel>(SettingsWindowViewModel::Collaborators{});
    EXPECT_FALSE(model->IsSoundEnabled());
    EXPECT_FALSE(model->IsLeaveAreaButtonVisible());
    EXPECT_TRUE(model->IsDiscordEnabled()) << "the built-in default shows the community button";
    EXPECT_EQ(model->Quality(), Tundralis::GraphicsQualityModel::DefaultQuality);
    EXPECT_EQ(model->AppVersion(), "");
    model->HandleSoundToggleClick();
    model->HandleLeaveAreaButtonClick();
    model->HandleRestorePurchasesButtonClick();
    model->HandleSupportButtonClick();
    EXPECT_TRUE(Journal().empty());
}

// --- the window through the facade ---

std::string Toggle(const std::string& name, const std::string& group = "") {
    // Builds the JSON for one toggle. Toggle("Low", "Quality") adds "_togglesGroup": "Quality" to
    // the fields; without a group the fields object stays empty, as for the independent switches.
    // Names go in unescaped, so they must not contain quotes.
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform"},
        {"$type": "Brask.UICore.UIToggle", "fields": {)" +
           (group.empty() ? std::string() : R"("_togglesGroup": ")" + group + R"(")") + "}}]}";
}
std::string Button(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Brask.UICore.UIButton"}]})";
}

std::vector<std::pair<std::string, std::string>> SettingsTemplates() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // The registry is process-wide, so one type from each set serves as the sign that the whole
    // set has been registered already.
    if (!types.Contains("Engine.Text")) Engine::RegisterPlatformUiTypes(types);
    if (!types.Contains("Brask.UICore.UIToggle")) Brask::UICore::RegisterUiFrameworkTypes(types);
    types.Register<Tundralis::UI::SettingsWindow>("Tundralis.UI.SettingsWindow");
    // The window's fields refer to its children by name, so a renamed child must be renamed there
    // too. The order inside "_toggles" fixes the indexes that the test reads: Low 0, Medium 1,
    // High 2, and Celsius 0, Fahrenheit 1.
    const std::string settings = R"({"name": "Settings", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 10]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Tundralis.UI.SettingsWindow", "fields": {"_canvas": ".",
            "_lowToggle": "Low", "_mediumToggle": "Medium", "_highToggle": "High", "_qualitySetting": "Quality",
            "_soundsToggle": "Sounds", "_musicToggle": "Music", "_vibrationsToggle": "Vibrations",
            "_celsiusToggle": "Celsius", "_fahrenheitToggle": "Fahrenheit", "_temperatureUnitsSetting": "Units",
            "_versionNumber": "Version", "_closeButton": "Close", "_supportButton": "Support", "_restorePurchasesButton": "Restore",
            "_discordButton": "Discord", "_gdprButton": "Privacy", "_leaveAreaButton": "Leave"}}],
      "children": [)" +
        Toggle("Low", "Quality") + "," + Toggle("Medium", "Quality") + "," + Toggle("High", "Quality") + "," +
        R"({"name": "Quality", "components": [{"$type": "Brask.UICore.UITogglesGroup", "fields": {"_toggles": ["Low", "Medium", "High"]}}]},)" +
        Toggle("Sounds") + "," + Toggle("Music") + "," + Toggle("Vibrations") + "," + Toggle("Celsius", "Units") + "," +
        Toggle("Fahrenheit", "Units") + "," +
        R"({"name": "Units", "components": [{"$type": "Brask.UICore.UITogglesGroup", "fields": {"_toggles": ["Celsius", "Fahrenheit"]}}]},)" +
        R"({"name": "Version", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]},)" +
        Button("Close") + "," + Button("Support") + "," + Button("Restore") + "," + Button("Discord") + "," + Button("Privacy") + "," +
        R"({"name": "Leave", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
            {"$type": "Brask.UICore.UIButtonWithVisuals", "fields": {"_activeSprite": "Done", "_inActiveSprite": "Open", "_buttonImage": "Leave"}}]}]})";
    return {{"Settings", settings}};
}

class SettingsWindowTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // Screens are registered statically, so any left over are dropped before the settings screen
    // is added. The holder has no expedition or scavenge model, which is why the leave button is
    // expected to be hidden. The facade is built last, from the filled holder.
    SettingsWindowTest() : FacadeWorld(SettingsTemplates()) {
        Journal().clear();
        Tundralis::UI::UIFacadeModel::UnregisterScreens();
        Tundralis::UI::RegisterSettingsScreen();
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        audio = &models.Add<Tundralis::Gameplay::AudioModel>();
        quality = &models.Add<Tundralis::GraphicsQualityModel>(nullptr);
        units = &models.Add<Tundralis::Gameplay::UnitModel>();
        models.Add<Pages>();
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
    }
    ~SettingsWindowTest() override {
        Tundralis::UI::UIFacadeModel::UnregisterScreens();
        // The pause state is global too. A test that stops at a failed assertion before tapping
        // Close would otherwise leave the game paused for the tests after it.
        Tundralis::Game::Pause(false);
    }

    // Null while no settings window is present. Control and Tap use the result directly, so they
    // may be called only after the window has been shown.
    Tundralis::UI::SettingsWindow* Window() const { return ui->GetWindow<Tundralis::UI::SettingsWindow>(); }
    template <typename T>
    T* Control(const char* path) const {
        Engine::Transform* found = Window()->GetTransform()->Find(path);
        return found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // Also used on toggles: their objects carry a UIToggle and no separate button, and the lookup
    // for a UIButton finds it.
    void Tap(const char* path) { Control<Brask::UICore::UIButton>(path)->onClick().Invoke(); }

    TasksTests::FakeModels models;
    Tundralis::Gameplay::AudioModel* audio = nullptr;
    Tundralis::GraphicsQualityModel* quality = nullptr;
    Tundralis::Gameplay::UnitModel* units = nullptr;
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
};

TEST_F(SettingsWindowTest, ThePauseButtonsScreenShowsTheModelsStateAndPausesOnceShown) {
    // Both models are set before the screen is shown, to values whose toggles are not first in
    // their groups. Medium and Imperial must each come out as index 1, so a group left at its
    // first toggle would be noticed.
    quality->SetQualityLevel(Level::Medium);
    units->SetUnits(TemperatureUnit::Imperial);
    facade->Show(Tundralis::UI::UIFacadeScreen::Settings, {"OnTop", {}});
    // Holds right after the request, before any frame has run; the window and the pause are
    // checked only once the frames have passed.
    EXPECT_TRUE(facade->IsOnStackOrQueued(Tundralis::UI::UIFacadeScreen::Settings));
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Tundralis::Game::IsPaused()) << "paused once the show completed";
    EXPECT_EQ(Control<Brask::UICore::UIToggle>("Sounds")->IsOn(), audio->IsSoundsEnabled());
    EXPECT_EQ(Control<Brask::UICore::UITogglesGroup>("Quality")->ActiveToggleIndex(), 1);
    EXPECT_EQ(Control<Brask::UICore::UITogglesGroup>("Units")->ActiveToggleIndex(), 1);
    EXPECT_FALSE(Window()->GetTransform()->Find("Leave")->GetGameObject()->IsActiveSelf()) << "at home";
    EXPECT_TRUE(Window()->GetTransform()->Find("Discord")->GetGameObject()->IsActiveSelf());

    const bool sounds = audio->IsSoundsEnabled();
    // The tap goes from the toggle through the view model to the audio model and back. Reading
    // both ends shows that the toggle ends up matching the model after the round trip.
    Tap("Sounds");
    EXPECT_EQ(audio->IsSoundsEnabled(), !sounds);
    EXPECT_EQ(Control<Brask::UICore::UIToggle>("Sounds")->IsOn(), !sounds) << "the toggle shows the model";
    Tap("High");
    EXPECT_EQ(quality->Quality(), Level::High);
    EXPECT_EQ(Control<Brask::UICore::UITogglesGroup>("Quality")->ActiveToggleIndex(), 2);
    Tap("Celsius");
    EXPECT_EQ(units->CurrentUnits(), TemperatureUnit::Metric);
    Tap("Support");
    Tap("Restore");
    Tap("Privacy");
    // The sound, quality and unit taps leave no entry, and pausing goes to the real Game here
    // instead of the journal, so only the three page calls remain, in tapping order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"support page", "restore purchases", "consent popup"}))
        << "the store is asked again, the SDK shows its consent popup";

    // The game must be running again as soon as the tap returns, with no frame in between, while
    // the window itself needs the following frames to disappear.
    Tap("Close");
    EXPECT_FALSE(Tundralis::Game::IsPaused()) << "resumed before the hide";
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
}

}  // namespace SettingsWindowTestsLocal
}  // namespace HudTests
