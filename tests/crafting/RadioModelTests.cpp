/*
 * Checks RadioModel against a fake task sequence: message states, the spot's signal, progress,
 * choice of the current message, and the go and panel windows. Sequences are written as
 * space-separated task names, and a task's position in that text is the index used as the current
 * task. Tests fill in sequenceText, messages, completed and current first, then call Make(), which
 * builds the model from them. Later changes go through tasks, and some take effect only when an
 * event is raised. The fakes record window calls and task updates as strings, so the order of
 * calls is checked too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FieldReader.h"
#include "tests/crafting/RadioTestSupport.h"
#include "tests/support/CaseNames.h"

namespace CraftingTests {
namespace RadioModelTestsLocal {

using Tundralis::RadioState;

// RadioFixture is not a GoogleTest class itself, so plain tests add ::testing::Test here while the
// parameterised suites below add TestWithParam.
class RadioModelTest : public RadioFixture, public ::testing::Test {};

// ---- message states ----

struct RadioStateCase {
    const char* name;
    std::set<std::string> completed;
    RadioState expected;
};

class RadioStateTest : public RadioFixture, public ::testing::TestWithParam<RadioStateCase> {};

TEST_P(RadioStateTest, FollowsTheListenAndCompleteTasks) {
    sequenceText = "s0 Lb c2";
    // The arguments are the signal task, the listen task, the complete task and the text. The
    // model looks a message up by its listen task, here Lb.
    Message("s0", "Lb", "c2", "Hello");
    completed = GetParam().completed;
    EXPECT_EQ(Make().GetRadioState("Lb"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Radio, RadioStateTest,
                         ::testing::Values(RadioStateCase{"Waiting", {"s0"}, RadioState::ToPlay},
                                           RadioStateCase{"Heard", {"s0", "Lb"}, RadioState::Played},
                                           RadioStateCase{"Done", {"s0", "Lb", "c2"}, RadioState::Finished},
                                           // The completing task wins even when the message was never played.
                                           RadioStateCase{"DoneUnheard", {"c2"}, RadioState::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioModelTest, AMessageOutOfTheSequenceOrWithoutAnEntryIsUndefined) {
    sequenceText = "s0 Lb c2 Ld";
    Message("s0", "Lb", "elsewhere", "Far");
    Message("s0", "Lz", "c2", "Gone");
    // With Lb and c2 completed, a model that skipped the sequence check would report Lb as Played
    // and Lz as Finished instead of Undefined.
    completed = {"s0", "Lb", "c2"};
    Tundralis::RadioModel& radio = Make();
    EXPECT_EQ(radio.GetRadioState("Lb"), RadioState::Undefined);  // its complete task is not in the sequence
    EXPECT_EQ(radio.GetRadioState("Lz"), RadioState::Undefined);  // its listen task is not
    EXPECT_EQ(radio.GetRadioState("Ld"), RadioState::Undefined);  // a listen task without a message
    EXPECT_EQ(radio.GetRadioState(""), RadioState::Undefined);
}

// When two messages share a listen task the earlier one wins, and a complete task such as c2 is no
// key for a lookup.
TEST_F(RadioModelTest, TheFirstMessageOfAListenTaskIsItsOwn) {
    sequenceText = "s0 Lb c2";
    Message("s0", "Lb", "c2", "First");
    Message("s0", "Lb", "c2", "Second");
    ASSERT_NE(Make().GetData("Lb"), nullptr);
    // Make() also leaves the model in the fixture's model pointer, which is why later lines use it
    // without building again.
    EXPECT_EQ(model->GetData("Lb")->AudioText(), "First");
    EXPECT_EQ(model->GetData("c2"), nullptr);
}

// ---- the signal ----

struct SignalCase {
    const char* name;
    const char* signalTask;
    // Index into the sequence of the test below, where the digit in each task name equals its
    // position: s1 is 1 and Lb is 3.
    int current;
    std::set<std::string> completed;
    bool on;
};

class RadioSignalTest : public RadioFixture, public ::testing::TestWithParam<SignalCase> {};

TEST_P(RadioSignalTest, ShowsWhileAMessageWaits) {
    sequenceText = "t0 s1 t2 Lb t4 c5";
    Message(GetParam().signalTask, "Lb", "c5", "Hello");
    // The spot has to exist before Make(), because the model looks it up and sets its signal while
    // being built.
    Tundralis::RadioSpot* spot = Spot();
    current = GetParam().current;
    completed = GetParam().completed;
    Make();
    EXPECT_EQ(SignalOn(spot), GetParam().on);
}

// The signal is on from the signal task, index 1, through the listen task, index 3, as long as Lb
// is not completed. Reaching the signal task is enough; it need not be done. A signal task that is
// not in the sequence never turns it on.
INSTANTIATE_TEST_SUITE_P(
    Radio, RadioSignalTest,
    ::testing::Values(SignalCase{"BeforeItsSignalTask", "s1", 0, {}, false},
                      SignalCase{"SignalTaskCurrentNotDone", "s1", 1, {"t0"}, true},
                      SignalCase{"SignalTaskDoneMessageWaits", "s1", 2, {"t0", "s1"}, true},
                      SignalCase{"ListenTaskCurrent", "s1", 3, {"t0", "s1", "t2"}, true},
                      SignalCase{"MessageHeard", "s1", 4, {"t0", "s1", "t2", "Lb"}, false},
                      SignalCase{"SignalTaskOutOfTheSequence", "x9", 2, {"t0", "s1"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioModelTest, TheSignalFollowsTaskChangesAndTheFirstBuildOnly) {
    sequenceText = "t0 s1 Lb c3";
    Message("s1", "Lb", "c3", "Hello");
    Tundralis::RadioSpot* spot = Spot();
    current = 0;
    Make();
    EXPECT_FALSE(SignalOn(spot));
    tasks->completed = {"t0"};
    // Current() moves the task and tells the model, whereas assigning tasks->current below changes
    // the value silently.
    tasks->Current(1);
    EXPECT_TRUE(SignalOn(spot));

    // The build's end is heard once.
    tasks->current = 0;
    // The first built event makes the model look again, and with index 0 current the signal goes
    // off.
    tasks->built.Raise();
    EXPECT_FALSE(SignalOn(spot));
    // Index 1 switched the signal on earlier, so its staying off after this second built event
    // shows that the model no longer listens to it.
    tasks->current = 1;
    tasks->built.Raise();
    EXPECT_FALSE(SignalOn(spot));

    model->Dispose();
    // The same call turned the signal on before; after Dispose the model must not react to it.
    tasks->Current(1);
    EXPECT_FALSE(SignalOn(spot));
}

TEST_F(RadioModelTest, WithoutASpotTheRegistryReportsItAndNoGoWindowOpens) {
    sequenceText = "s0 Lb c2";
    Message("s0", "Lb", "c2", "Hello");
    current = 1;
    Tundralis::RadioModel& radio = Make();
    // Exactly one report is expected, and it comes from Make() alone, before the transform is
    // asked for.
    EXPECT_EQ(registry, std::vector<std::string>{"Object with GUID " + RadioSpotGuid + " of type IRadioSpot is not found in the registry."});
    EXPECT_EQ(radio.RadioSpotTransform(), nullptr);
    radio.ShowRadioWindow();
    radio.HideRadioWindow(true);
    // The panel does not depend on the spot: it opens and closes as usual, and only the go window
    // calls are absent.
    EXPECT_EQ(windows->calls, (std::vector<std::string>{"panel shown Hello", "panel hidden"}));
    // Lb is the current task at index 1, so closing the panel as played still updates it.
    EXPECT_EQ(tasks->updates, std::vector<std::string>{"Lb=1"});
}

// ---- progress between radio tasks ----

struct ProgressCase {
    const char* name;
    const char* sequence;
    std::set<std::string> completed;
    int current;
    // First the distance from the last heard message to the current task, then the distance from
    // there to the next listen task.
    std::pair<int, int> expected;
};

class RadioProgressTest : public RadioFixture, public ::testing::TestWithParam<ProgressCase> {};

TEST_P(RadioProgressTest, CountsFromTheLastHeardMessage) {
    sequenceText = GetParam().sequence;
    completed = GetParam().completed;
    current = GetParam().current;
    EXPECT_EQ(Make().GetRadioProgress(), GetParam().expected);
}

// The pairs fit current - heard and next - heard, with -1 standing in for a missing index.
// BetweenTwoMessages has heard 1, current 3 and next 4, giving 2 and 3. NoListenTasks gives 1 -
// (-1) = 2 and -1 - (-1) = 0. EveryMessageHeard has heard 1, current 2 and no next, giving 1 and
// -1 - 1 = -2, so the second number can be negative.
INSTANTIATE_TEST_SUITE_P(
    Radio, RadioProgressTest,
    ::testing::Values(ProgressCase{"NoListenTasks", "a b c", {"a"}, 1, {2, 0}},
                      ProgressCase{"BetweenTwoMessages", "a La b c Lb d", {"a", "La", "b"}, 3, {2, 3}},
                      ProgressCase{"AtTheNextListenTask", "a La b c Lb d", {"a", "La", "b", "c"}, 4, {3, 3}},
                      ProgressCase{"BeforeAnyMessage", "a b La c", {"a"}, 1, {2, 3}},
                      ProgressCase{"EveryMessageHeard", "a La b", {"a", "La"}, 2, {1, -2}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the current message ----

TEST_F(RadioModelTest, TheCurrentMessageIsTheListenTasksElseTheFirstHeardOrUnplaced) {
    sequenceText = "La a Lb b Lc c";
    Message("", "La", "a", "Finished");
    Message("", "Lb", "b", "Heard");
    Message("", "Lc", "c", "Waiting");
    Message("", "Lz", "z", "Unplaced");
    completed = {"La", "a", "Lb"};
    // Index 3 is task b, not a listen task, so the messages are searched in order: La is finished
    // and skipped, and Lb, heard but not finished, is taken.
    current = 3;
    EXPECT_EQ(Make().GetCurrentRadioData()->AudioText(), "Heard");
    EXPECT_EQ(model->CurrentRadioDataIndex(), 1);

    // Now Lb is finished too. Lc still waits and is passed over, so the search ends at Lz, whose
    // tasks are not in the sequence. The change shows without any event, since the state is worked
    // out on each call.
    tasks->completed.insert("b");
    EXPECT_EQ(model->GetCurrentRadioData()->AudioText(), "Unplaced");
    EXPECT_EQ(model->CurrentRadioDataIndex(), 3);

    tasks->current = 4;  // the listen task's own message, though it waits
    EXPECT_EQ(model->GetCurrentRadioData()->AudioText(), "Waiting");
    EXPECT_EQ(model->CurrentRadioDataIndex(), 2);
}

TEST_F(RadioModelTest, NoMessageQualifiesWhenAllAreFinishedOrWaiting) {
    sequenceText = "La a x Lb b";
    Message("", "La", "a", "Finished");
    Message("", "Lb", "b", "Waiting");
    completed = {"La", "a"};
    current = 2;  // not the listen task: its message waits
    Tundralis::RadioModel& radio = Make();
    EXPECT_EQ(radio.GetCurrentRadioData(), nullptr);
    // With no message to choose, the index is -1, so callers must test it before using it as a
    // position.
    EXPECT_EQ(radio.CurrentRadioDataIndex(), -1);
    radio.ShowRadioWindow();
    // The panel still opens without a message, so the window has to cope with having no data.
    EXPECT_EQ(windows->calls.back(), "panel shown <none>");
}

TEST_F(RadioModelTest, TheRadarReadsEveryMessagesCoordinatesInOrder) {
    sequenceText = "La a";
    Message("", "La", "a", "One", 47.5, -122.25);
    // Message() appends to the settings, so back() is message One only until the next Message()
    // call.
    settings._radioData.back()._fakeTargetCoordinates = {3.0f, 4.0f};
    Message("", "Lb", "b", "Two", 1.0, 2.0);
    current = 0;
    const auto& coordinates = Make().RadioData();
    ASSERT_EQ(coordinates.size(), 2u);
    EXPECT_EQ(coordinates[0].xCoordinate, 47.5);
    EXPECT_EQ(coordinates[0].yCoordinate, -122.25);
    EXPECT_EQ(coordinates[0].fakeTargetCoordinates, glm::vec2(3.0f, 4.0f));
    // Lb is not in the sequence, yet its coordinates are listed: the radar data covers messages
    // whatever their state.
    EXPECT_EQ(coordinates[1].xCoordinate, 1.0);
    EXPECT_EQ(model->CurrentRadioDataIndex(), 0);
}

TEST_F(RadioModelTest, AllRadioTasksAreCompletedWhenEveryMessageIsFinished) {
    sequenceText = "La x Lb y";
    Message("", "La", "x", "One");
    Message("", "Lb", "y", "Two");
    completed = {"La", "x", "Lb"};
    // La is finished, but Lb is only heard because y is still open, and one such message is enough
    // to keep the answer false.
    Tundralis::RadioModel& radio = Make();
    EXPECT_EQ(radio.GetAllListenTasksSettings(), (std::vector<std::string>{"La", "Lb"}));
    EXPECT_FALSE(radio.IsAllRadioTasksCompleted());
    tasks->completed.insert("y");
    EXPECT_TRUE(radio.IsAllRadioTasksCompleted());
    // A listen task without a message never finishes one.
    tasks->Set("La x Lb y Lc");
    EXPECT_FALSE(radio.IsAllRadioTasksCompleted());
    // The check walks the listen tasks of the sequence, not the messages. This sequence has none,
    // so the answer is true even though two messages exist.
    tasks->Set("a b");
    EXPECT_TRUE(radio.IsAllRadioTasksCompleted());
}

// ---- the windows ----

TEST_F(RadioModelTest, TheGoWindowFollowsTheSpotAndThePanelMarksTheMessagePlayed) {
    sequenceText = "s0 Lb c2";
    Message("s0", "Lb", "c2", "Hello");
    Tundralis::RadioSpot* spot = Spot();
    current = 1;
    Tundralis::RadioModel& radio = Make();
    ASSERT_TRUE(SignalOn(spot));
    EXPECT_EQ(radio.RadioSpotTransform(), spot->GetTransform());

    // A second interactable that is not the radio spot; events raised for it must open or close
    // nothing.
    struct Other : Tundralis::Gameplay::IInteractable {
        bool IsInteractable() const override { return true; }
    } other;
    interaction.started.Raise(other);
    interaction.started.Raise(*spot);
    const std::string go = "go shown " + RadioSpotGuid;
    const std::string hidden = "go hidden " + RadioSpotGuid;
    EXPECT_EQ(windows->calls, std::vector<std::string>{go});

    // Opening the panel first hides the go window, then shows the message, and switches the signal
    // off while the panel is up.
    radio.ShowRadioWindow();
    EXPECT_EQ(windows->calls, (std::vector<std::string>{go, hidden, "panel shown Hello"}));
    EXPECT_FALSE(SignalOn(spot));

    // Closed without playing: the task stays as it was, the signal comes back.
    radio.HideRadioWindow(false);
    EXPECT_EQ(windows->calls, (std::vector<std::string>{go, hidden, "panel shown Hello", "panel hidden", go}));
    EXPECT_TRUE(tasks->updates.empty());
    EXPECT_TRUE(SignalOn(spot));

    radio.ShowRadioWindow();
    // Closing as played sends the update for the current listen task, and the go window returns
    // just as it did after the unplayed close.
    radio.HideRadioWindow(true);
    EXPECT_EQ(tasks->updates, std::vector<std::string>{"Lb=1"});

    interaction.ended.Raise(other);
    interaction.ended.Raise(*spot);
    EXPECT_EQ(windows->calls.back(), hidden);
    // Five calls up to the first close, two for the second opening, two for its close and one for
    // leaving the spot make 10. The event for the other object adds none.
    EXPECT_EQ(windows->calls.size(), 10u);
}

TEST_F(RadioModelTest, DisposingClosesItsWindowsAndStopsListening) {
    sequenceText = "s0 Lb c2";
    Message("s0", "Lb", "c2", "Hello");
    Tundralis::RadioSpot* spot = Spot();
    current = 1;
    Make().Dispose();
    // Dispose hides both windows without checking whether they were open; neither had been shown
    // here.
    EXPECT_EQ(windows->calls, (std::vector<std::string>{"go hidden " + RadioSpotGuid, "panel hidden"}));
    interaction.started.Raise(*spot);
    // A second Dispose must do nothing, so the count stays at the two calls made by the first.
    model->Dispose();
    EXPECT_EQ(windows->calls.size(), 2u);
}

TEST_F(RadioModelTest, APlayedPanelMarksNothingOutsideAListenTask) {
    sequenceText = "s0 Lb c2";
    Message("s0", "Lb", "c2", "Hello");
    completed = {"s0", "Lb"};
    // Index 2 is c2. The heard message is still the one on display, but with no listen task
    // current, closing as played has no task to update.
    current = 2;
    Make().ShowRadioWindow();
    EXPECT_EQ(windows->calls.back(), "panel shown Hello");
    model->HideRadioWindow(true);
    EXPECT_TRUE(tasks->updates.empty());
}

// ---- settings ----

TEST(RadioSettingsTest, ReadsTheSpotAndTheMessagesInOrder) {
    // The JSON library turns a brace list made only of pairs with string keys into an object and
    // other lists into arrays, so _radioData becomes an array of two objects.
    const nlohmann::json document = {
        {"_radioSpotGuid", "spot-1"},
        {"_radioData",
         {{{"_text", "Anyone out there?"}, {"_xCoordinate", 47.5}, {"_yCoordinate", -122.25},
           {"_fakeTargetCoordinates", nlohmann::json::array({3.0, 4.0})},
           {"_fakeHomeCoordinates", nlohmann::json::array({1.0, 1.5})}},
          {{"_text", "Second"}}}}};
    Engine::FieldReader reader(&document, nullptr, "Radio");
    Tundralis::RadioSettings settings;
    settings.ReadFields(reader);
    EXPECT_EQ(settings.RadioSpotGuid(), "spot-1");
    ASSERT_EQ(settings.RadioDataCollection().size(), 2u);
    const Tundralis::RadioData& first = settings.RadioDataCollection()[0];
    EXPECT_EQ(first.AudioText(), "Anyone out there?");
    EXPECT_EQ(first.XCoordinate(), 47.5);
    EXPECT_EQ(first.yCoordinate(), -122.25);
    EXPECT_EQ(first.FakeTargetCoordinates(), glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(first.FakeHomeCoordinates(), glm::vec2(1.0f, 1.5f));
    // Task and clip are absent from the JSON and come out as null, so code using a message must
    // expect that.
    EXPECT_EQ(first.StartRadioTaskSettings(), nullptr);
    EXPECT_EQ(first.Clip(), nullptr);
    // The second message has only a text, which shows that the other fields may be left out.
    EXPECT_EQ(settings.RadioDataCollection()[1].AudioText(), "Second");
}

}  // namespace RadioModelTestsLocal
}  // namespace CraftingTests
