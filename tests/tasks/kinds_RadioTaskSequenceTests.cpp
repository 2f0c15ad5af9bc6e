/*
 * Tests the adapter through which the radio model sees the session's tasks as a sequence of GUIDs
 * and indexes. RadioSession stands in for the session with fields that a test sets directly;
 * RadioTaskSequence reads it, and RadioModel reads the sequence. The fixture's assets form the
 * order signal, listen, done, and the radio settings point at the same three. Sequence has to run
 * before a test relies on the session's settings, as that list starts empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crafting/radio/RadioModel.h"
#include "crafting/radio/RadioSettings.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/RadioTaskSequence.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace RadioTaskSequenceTestsLocal {

using Tundralis::RadioState;
using Tundralis::Gameplay::Tasks::RadioTaskSequence;

// The session as the radio's sequence reads it.
struct RadioSession : Tundralis::IGameplaySessionTasks {
    Task* CurrentTask() const override { return current; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    int LatestReachedTaskIndex() const override { return 0; }
    bool CheckTaskCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    Engine::Event<>* TaskBuildCompletedEvent() override { return &built; }

    // Null stands for no current task, which the sequence reports as index -1.
    Task* current = nullptr;
    std::vector<const TaskSettings*> settings;
    std::set<std::string> completed;
    Engine::Event<Task*, Task*> changed;
    Engine::Event<> built;
};

class RadioTaskSequenceTest : public KindsFixture {
protected:
    RadioTaskSequenceTest() {
        AddTask("Signal", "CollectItemsTaskSettings", "", 11);
        AddTask("Radio", "ListenToRadioTaskSettings", "", 12);
        AddTask("Done", "UnfinishableTaskSettings", "", 13);
        AddAsset("Settings/RealRadio", "Tundralis.RadioSettings",
                 R"({"_radioSpotGuid": "spot", "_radioData": [{"_startRadioSignalTask": "Tasks/Signal",
                     "_startRadioTask": "Tasks/Radio", "_completeRadioTask": "Tasks/Done", "_text": "Hello"}]})");
    }
    const TaskSettings* Asset(const std::string& address) {
        Load();
        Engine::AssetHandle handle = catalogue.LoadAsset(address);
        // The raw pointer is read before the handle is moved away, and radioHandles then holds the
        // handle for as long as the fixture lives.
        const auto* asset = handle.ResultAs<TaskSettings>();
        radioHandles.push_back(std::move(handle));
        return asset;
    }
    const Tundralis::RadioSettings* Radio() {
        Load();
        Engine::AssetHandle handle = catalogue.LoadAsset("Settings/RealRadio");
        const auto* radio = handle.ResultAs<Tundralis::RadioSettings>();
        radioHandles.push_back(std::move(handle));
        return radio;
    }
    void Sequence() {
        session.settings = {Asset("Tasks/Signal"), Asset("Tasks/Radio"), Asset("Tasks/Done")};
        // ASSERT_EQ returns from the enclosing function, which must therefore be void; a failure
        // here leaves this helper but does not stop the calling test.
        ASSERT_EQ(session.settings[1]->Guid(), TasksTests::GuidText(12));
    }

    RadioSession session;
    std::vector<Engine::AssetHandle> radioHandles;
};

TEST_F(RadioTaskSequenceTest, ReadsTheSessionsTasksAndTheirKinds) {
    Sequence();
    RadioTaskSequence sequence(session);
    ASSERT_EQ(sequence.TaskCount(), 3);
    EXPECT_EQ(sequence.TaskGuid(0), TasksTests::GuidText(11));
    // With three tasks the valid indexes are 0 to 2. The indexes 3, -1 and 7 lie outside and give
    // an empty GUID or false instead of an error.
    EXPECT_EQ(sequence.TaskGuid(3), "");
    EXPECT_EQ(sequence.TaskGuid(-1), "");
    EXPECT_FALSE(sequence.IsListenTask(0));
    EXPECT_TRUE(sequence.IsListenTask(1));
    EXPECT_FALSE(sequence.IsListenTask(7));
    EXPECT_EQ(sequence.TaskAssetGuid(session.settings[2]), TasksTests::GuidText(13));
    Engine::ScriptableObject notATask;
    EXPECT_EQ(sequence.TaskAssetGuid(&notATask), "");
    EXPECT_EQ(sequence.TaskAssetGuid(nullptr), "");
    EXPECT_EQ(sequence.CurrentTaskIndex(), -1);
    EXPECT_FALSE(sequence.IsCurrentTaskListenTask());
    session.completed = {TasksTests::GuidText(11)};
    EXPECT_TRUE(sequence.IsTaskCompleted(TasksTests::GuidText(11)));
    EXPECT_FALSE(sequence.IsTaskCompleted(""));

    int changes = 0;
    // The session's event carries two tasks and this handler takes none, so the sequence has to
    // translate one event into the other. The build event needs no such step and is handed through
    // as the same object.
    Engine::Subscription counted(sequence.CurrentTaskChangedEvent(), [&] { ++changes; });
    session.changed.Raise(nullptr, nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sequence.TaskBuildCompletedEvent(), &session.built);
}

TEST_F(RadioTaskSequenceTest, ClosingThePanelAfterPlayingCompletesTheCurrentListenTask) {
    Sequence();
    const Tundralis::RadioSettings* radio = Radio();
    ASSERT_NE(radio, nullptr);
    auto& listen = Make<ListenToRadioTask>("Radio", 1);
    auto& other = Make<UnfinishableTask>("Done", 2);
    // With 11 done and 12 not, the listen task's message is the one waiting to be played.
    session.completed = {TasksTests::GuidText(11)};
    session.current = &listen;
    Tundralis::RadioModel model(*radio, std::make_shared<RadioTaskSequence>(session), {});
    EXPECT_EQ(model.GetRadioState(TasksTests::GuidText(12)), RadioState::ToPlay);
    ASSERT_NE(model.GetCurrentRadioData(), nullptr);
    EXPECT_EQ(model.GetCurrentRadioData()->AudioText(), "Hello");

    // Closing with false leaves the listen task open; closing with true marks it Played, and that
    // state is what completes it.
    model.HideRadioWindow(false);
    EXPECT_FALSE(listen.IsCompleted());
    model.HideRadioWindow(true);
    EXPECT_EQ(listen.State(), RadioState::Played);
    EXPECT_TRUE(listen.IsCompleted());

    // Outside a listen task nothing is marked.
    session.current = &other;
    model.HideRadioWindow(true);
    EXPECT_FALSE(other.IsCompleted());
    // The model follows the session's completed set without being told of a change: the same GUID
    // gave ToPlay above and gives Played once 12 is in the set.
    session.completed.insert(TasksTests::GuidText(12));
    EXPECT_EQ(model.GetRadioState(TasksTests::GuidText(12)), RadioState::Played);
    model.Dispose();
}

}  // namespace RadioTaskSequenceTestsLocal
}  // namespace KindsTests
