/*
 * Runs the real radio panel and go window from their templates in a headless host and checks what
 * a player would see and hear. Panel sets the message's state in the fake radio, instantiates the
 * template and binds it to a view model; tests then click buttons by path, step frames and read
 * back texts, active flags and the audio source. Calls the windows make on the radio end up in
 * `radio.calls`. Most timing rests on one ratio: a 12 s recording over 60 characters gives 0.2 s
 * per character.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/radio/IRadioModel.h"
#include "crafting/radio/RadioData.h"
#include "crafting/radio/RadioGoWindow.h"
#include "crafting/radio/RadioViewModels.h"
#include "crafting/radio/RadioWindow.h"
#include "hud/anim/TimeSliceOscilloscopeBars.h"
#include "hud/windows/RegisterHudWindowTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterPlatformAudioTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/widgets/UIButton.h"

namespace CraftingTests {
namespace RadioWindowsTestsLocal {

using Tundralis::RadioState;

// A missing file fails the test but still returns an empty string. EXPECT is used because gtest's
// ASSERT macros return without a value and don't compile in a function that returns one.
std::string RadioTemplate(const std::string& name) {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / (name + ".json"));
    EXPECT_TRUE(in.good()) << "no template " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The radio model as the windows see it: a state per listen-task GUID, a
// fixed progress, and the calls it got.
struct FakeRadio : Tundralis::IRadioModel {
    // Calls are recorded and nothing else happens, so a panel stays up after its back button is
    // clicked and can be clicked again.
    void ShowRadioWindow() override { calls.push_back("show"); }
    void HideRadioWindow(bool radioPlayed) override { calls.push_back(radioPlayed ? "hide played" : "hide unplayed"); }
    Engine::Transform* RadioSpotTransform() const override { return nullptr; }
    // A GUID with no entry reads as Undefined, the same answer as for a state set to Undefined.
    RadioState GetRadioState(const std::string& radioTaskId) const override {
        const auto found = states.find(radioTaskId);
        return found != states.end() ? found->second : RadioState::Undefined;
    }
    std::pair<int, int> GetRadioProgress() const override { return progress; }
    // Yields the name of the message's listen asset. For the fixture's message that is "listen",
    // the key under which Panel stores the state.
    std::string RadioTaskId(const Tundralis::RadioData& data) const override {
        return data.StartRadioTaskSettings() != nullptr ? data.StartRadioTaskSettings()->GetName() : std::string();
    }
    std::map<std::string, RadioState> states;
    std::pair<int, int> progress{0, 0};
    std::vector<std::string> calls;
};

// The shipped radio templates drawn headless, over one message of a 12 s
// recording and a 60-character text.
class RadioWindowsTest : public ::testing::Test {
protected:
    RadioWindowsTest() {
        // Types are registered and template files written before a test loads a template, since
        // loading has to find both the file and the component types it names.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Engine::RegisterPlatformAudioTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterCraftingTypes(types);
        Tundralis::UI::RegisterHudWindowTypes(types);
        for (const char* name : {"RadioWindow", "RadioGoWindow"})
            host.WriteContent(std::string("templates/") + name + ".json", RadioTemplate(name));
        host.GetRuntime().CreateScene("Base");
        listenTask.SetName("listen");
        clip = std::make_unique<Engine::AudioClip>("message", 12.0f, 48000);
        message._startRadioTask = &listenTask;
        message._clip = clip.get();
        // Replaces five characters with five, so the length stays 60 and the first second of
        // typing spells "Hello".
        message._text = std::string(60, 'x').replace(0, 5, "Hello");
        // Both numbers are exact in binary, so the expected "47.5, -122.25" doesn't depend on
        // rounding.
        message._xCoordinate = 47.5;
        message._yCoordinate = -122.25;
    }
    // The time scale is global and one test sets it to 0; without this reset, later tests would
    // run with game time frozen.
    ~RadioWindowsTest() override { Engine::Time::SetTimeScale(1.0f); }

    // Returns null when the template or its window component is missing, which is why callers
    // assert on the result first. The view model gets the address of `message`, so a test changes
    // the message or `radio.progress` before calling this.
    Tundralis::RadioWindow* Panel(RadioState state, bool withData = true) {
        radio.states["listen"] = state;
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("RadioWindow"));
        panel = made != nullptr ? made->GetComponent<Tundralis::RadioWindow>() : nullptr;
        if (panel == nullptr) return nullptr;
        // The template is instantiated directly through the runtime, so the Created notification
        // is sent by hand, ahead of Init.
        panel->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        panel->Init(std::make_shared<Tundralis::RadioWindowViewModel>(radio, withData ? &message : nullptr));
        return panel;
    }
    // The path is relative to the panel's root, and Panel must have succeeded first. A path that
    // leads nowhere gives null.
    Engine::GameObject* At(const std::string& path) const {
        Engine::Transform* found = panel->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // A missing object also reads as inactive, so a mistyped path satisfies an EXPECT_FALSE.
    bool Active(const std::string& path) const { return At(path) != nullptr && At(path)->IsActiveSelf(); }
    std::string Text(const std::string& path) const {
        auto* text = At(path) != nullptr ? At(path)->GetComponent<Engine::Text>() : nullptr;
        // The path goes into the result so that a failed comparison names the object that has no
        // text.
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // Invokes the click event itself, with no pointer input. The button must exist; there is no
    // null check.
    void Click(const std::string& path) const { At(path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke(); }
    Engine::AudioSource* Speaker() const { return At("Panel/Speaker")->GetComponent<Engine::AudioSource>(); }
    Tundralis::UI::TimeSliceOscilloscopeBars* Bars() const {
        return At("Panel/Speaker")->GetComponent<Tundralis::UI::TimeSliceOscilloscopeBars>();
    }

    // What the window refers to outlives the host, whose scene disables it last.
    Engine::ScriptableObject listenTask;
    std::unique_ptr<Engine::AudioClip> clip;
    Tundralis::RadioData message;
    FakeRadio radio;
    Tests::TestHost host;
    // Points into the host's scene, which owns the window; null until Panel is called.
    Tundralis::RadioWindow* panel = nullptr;
};

// ---- opening ----

struct OpenCase {
    const char* name;
    RadioState state;
    bool withData;
    const char* stateText;
    bool play, replay;
    const char* container;
};

// gtest prints parameters through this overload; without it a failure would show the struct as raw
// bytes.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class RadioWindowOpenTest : public RadioWindowsTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(RadioWindowOpenTest, ShowsTheMessagesStateAndItsButtons) {
    const OpenCase& c = GetParam();
    ASSERT_NE(Panel(c.state, c.withData), nullptr);
    EXPECT_EQ(Text("Panel/State"), c.stateText);
    EXPECT_TRUE(Active("Panel/State"));
    EXPECT_EQ(Active("Panel/Message/Play"), c.play);
    EXPECT_EQ(Active("Panel/Replay"), c.replay);
    EXPECT_FALSE(Active("Panel/Replay/Inactive"));
    EXPECT_FALSE(Active("Panel/SoundBars"));
    for (const char* container : {"Panel/Message", "Panel/Playing", "Panel/NoMessages"})
        EXPECT_EQ(Active(container), std::string(container) == c.container) << container;
    // With the no-messages container up, the coordinates, text and clip are left unchecked. That
    // covers the finished message, which does have data, as well as the case with none.
    if (std::string(c.container) != "Panel/NoMessages") {
        EXPECT_EQ(Text("Panel/Coordinates/Layout/Value"), "47.5, -122.25");
        EXPECT_EQ(Text("Panel/Text"), message.AudioText());
        EXPECT_EQ(Speaker()->GetClip(), clip.get());
    }
}

// State and data count separately. An Undefined state keeps the message container but offers no
// button, while ToPlay without data still ends in the no-messages container.
INSTANTIATE_TEST_SUITE_P(
    Radio, RadioWindowOpenTest,
    ::testing::Values(OpenCase{"NewMessage", RadioState::ToPlay, true, "1 MESSAGE\nRECEIVED", true, false, "Panel/Message"},
                      OpenCase{"HeardMessage", RadioState::Played, true, "1 OLD MESSAGE", false, true, "Panel/Message"},
                      OpenCase{"UnplacedMessage", RadioState::Undefined, true, "NO NEW MESSAGES", false, false, "Panel/Message"},
                      OpenCase{"FinishedMessage", RadioState::Finished, true, "NO NEW MESSAGES", false, false, "Panel/NoMessages"},
                      OpenCase{"NoMessage", RadioState::ToPlay, false, "NO NEW MESSAGES", false, false, "Panel/NoMessages"}),
    [](const auto& info) { return std::string(info.param.name); });

// `progress` is a position and a total. The fill is their quotient while the total is positive, as
// in 2 / 5 = 0.4; a zero total expects 0 and a negative one a full bar. The label prints the raw
// pair in each case.
struct ProgressBarCase {
    const char* name;
    std::pair<int, int> progress;
    float fill;
    const char* text;
};

void PrintTo(const ProgressBarCase& c, std::ostream* out) { *out << c.name; }

class RadioProgressBarTest : public RadioWindowsTest, public ::testing::WithParamInterface<ProgressBarCase> {};

TEST_P(RadioProgressBarTest, TheFinishedPanelFillsTheBarBetweenMessages) {
    radio.progress = GetParam().progress;
    ASSERT_NE(Panel(RadioState::Finished), nullptr);
    EXPECT_FLOAT_EQ(At("Panel/NoMessages/Progress/Fill")->GetComponent<Engine::Image>()->GetFillAmount(), GetParam().fill);
    EXPECT_EQ(Text("Panel/NoMessages/Progress/Label"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Radio, RadioProgressBarTest,
                         ::testing::Values(ProgressBarCase{"PartWay", {2, 5}, 0.4f, "2/5"},
                                           // No task between messages: nothing to divide by.
                                           ProgressBarCase{"NoRadioTasks", {4, 0}, 0.0f, "4/0"},
                                           // Every message heard: the next lies nowhere.
                                           ProgressBarCase{"AllHeard", {1, -2}, 1.0f, "1/-2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- playing ----

TEST_F(RadioWindowsTest, PlayTypesTheTextOverTheRecordingsLength) {
    ASSERT_NE(Panel(RadioState::ToPlay), nullptr);
    Click("Panel/Message/Play");
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(Text("Panel/Text"), "");
    EXPECT_FALSE(Active("Panel/State"));
    EXPECT_FALSE(Active("Panel/Message/Play"));
    EXPECT_TRUE(Active("Panel/Replay"));
    EXPECT_TRUE(Active("Panel/Replay/Inactive"));
    EXPECT_FALSE(At("Panel/Replay")->GetComponent<Brask::UICore::UIButton>()->Interactable());
    EXPECT_TRUE(Active("Panel/SoundBars"));
    EXPECT_TRUE(Active("Panel/Playing"));
    EXPECT_FALSE(Active("Panel/Message"));
    EXPECT_TRUE(Speaker()->IsPlaying());
    EXPECT_TRUE(Bars()->IsRunning());

    // One character each 0.2 s of game time.
    host.StepFrames(11, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), "Hello");
    // Now at 2.1 s, which is ten whole characters.
    host.StepFrames(10, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), message.AudioText().substr(0, 10));

    // A tap on replay while it plays changes nothing.
    Click("Panel/Replay");
    EXPECT_EQ(Text("Panel/Text"), message.AudioText().substr(0, 10));
    host.StepFrames(100, 0.1f);  // the end of the recording at 12 s
    EXPECT_EQ(Text("Panel/Text"), message.AudioText());
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_FALSE(Speaker()->IsPlaying());
    EXPECT_FALSE(Bars()->IsRunning());
    EXPECT_TRUE(At("Panel/Replay")->GetComponent<Brask::UICore::UIButton>()->Interactable());
    EXPECT_TRUE(Active("Panel/Replay/Inactive"));

    // Replay types again from empty.
    Click("Panel/Replay");
    EXPECT_EQ(Text("Panel/Text"), "");
    EXPECT_TRUE(panel->IsPlaying());
}

TEST_F(RadioWindowsTest, TheRecordingRunsOnRealTimeAndTheTextOnGameTime) {
    ASSERT_NE(Panel(RadioState::ToPlay), nullptr);
    Click("Panel/Message/Play");
    // Game time stops while frames keep passing in real time. After 50 frames, 5 s of the
    // recording have run and not one character is typed.
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(50, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), "");
    EXPECT_TRUE(panel->IsPlaying());
    // 121 frames in all make 12.1 s of real time, just past the recording's end.
    host.StepFrames(71, 0.1f);
    // Stopped on time: the whole text at once.
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_EQ(Text("Panel/Text"), message.AudioText());
}

TEST_F(RadioWindowsTest, HidingThePanelCutsPlaybackShortWithTheWholeText) {
    ASSERT_NE(Panel(RadioState::ToPlay), nullptr);
    Click("Panel/Message/Play");
    host.StepFrames(10, 0.1f);
    // Cut off at 1 s, with 11 seconds of the recording left. Disabling the window has to stop the
    // sound and finish the text by itself.
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_EQ(Text("Panel/Text"), message.AudioText());
    EXPECT_FALSE(Speaker()->IsPlaying());
    // 13 s more, longer than the whole recording, shows that no typing is left running that could
    // overwrite the text.
    host.StepFrames(130, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), message.AudioText());
}

TEST_F(RadioWindowsTest, BackReportsWhetherTheMessageWasPlayedInThisShowing) {
    ASSERT_NE(Panel(RadioState::ToPlay), nullptr);
    // Clicked before any playback, so the first report is "hide unplayed".
    Click("Panel/Back");
    Click("Panel/Message/Play");
    host.StepFrames(3, 0.1f);
    // After 0.3 s of playback the message already counts as played, and switching the panel off
    // and on doesn't undo that; a new Init does.
    panel->GetGameObject()->SetActive(false);  // stopped early
    panel->GetGameObject()->SetActive(true);
    Click("Panel/Back");
    // A pooled panel shown again starts unplayed.
    panel->Init(std::make_shared<Tundralis::RadioWindowViewModel>(radio, &message));
    Click("Panel/Back");
    EXPECT_EQ(radio.calls, (std::vector<std::string>{"hide unplayed", "hide played", "hide unplayed"}));
}

TEST_F(RadioWindowsTest, TheCoordinatesButtonCopiesTheCoordinates) {
    ASSERT_NE(Panel(RadioState::Played), nullptr);
    // The clipboard is shared by the whole process, so it is emptied first; text left by another
    // test could otherwise satisfy the check.
    Engine::Clipboard::SetText("");
    Click("Panel/Coordinates");
    EXPECT_EQ(Engine::Clipboard::GetText(), "47.5, -122.25");
}

TEST_F(RadioWindowsTest, AMultiByteTextIsTypedByWholeCharacters) {
    message._text = "Пр";  // two characters of two bytes each
    ASSERT_NE(Panel(RadioState::ToPlay), nullptr);
    Click("Panel/Message/Play");
    // Two characters over 12 s take 6 s each. 6.1 s gives the first one, and 12.1 s is past the
    // end, where the whole text stands.
    host.StepFrames(61, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), "П");
    host.StepFrames(60, 0.1f);
    EXPECT_EQ(Text("Panel/Text"), "Пр");
}

TEST_F(RadioWindowsTest, TheGoWindowsButtonOpensTheRadio) {
    // Built without Panel, so `panel` stays null and the path helpers can't be used here.
    Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("RadioGoWindow"));
    ASSERT_NE(made, nullptr);
    auto* window = made->GetComponent<Tundralis::RadioGoWindow>();
    ASSERT_NE(window, nullptr);
    window->Init(std::make_shared<Tundralis::RadioGoWindowViewModel>(radio));
    made->GetTransform().Find("Panel/UseRadio")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    // A disabled go window must ignore its button: the second click adds no second "show" to the
    // list.
    made->SetActive(false);
    made->GetTransform().Find("Panel/UseRadio")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(radio.calls, std::vector<std::string>{"show"});
}

}  // namespace RadioWindowsTestsLocal
}  // namespace CraftingTests
