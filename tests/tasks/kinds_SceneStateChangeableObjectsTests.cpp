/*
 * Tests the task that waits for a scene object to reach its last state while listing the items
 * still needed. FakeShed plays that object: its data holds what is required and what was applied,
 * and the fixture's inventory holds what the player has. The requirement lines are worked out from
 * these and from the state index, while completion depends on MaxState. Tests choose between
 * writing state directly, which raises nothing, and calling Advance, which also raises the change
 * event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "tasks/kinds/SceneStateChangeableObjectsTask.h"
#include "tasks/requirements/UpgradeObjectTaskRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace SceneStateChangeableObjectsTestsLocal {

using Tundralis::UpgradableObjectId;

using Lines = std::vector<std::pair<ItemId, int>>;

const std::string ShedGuid = "5d1e7a00-0000-0000-0000-0000000000c1";
const std::string OtherGuid = "5d1e7a00-0000-0000-0000-0000000000c2";

class FakeStatefullData : public Tundralis::IStatefullObjectData {
public:
    Engine::OrderedMap<ItemId, int> required;
    std::map<ItemId, int> applied;
    const Engine::OrderedMap<ItemId, int>& RequiredItems() const override { return required; }
    // Fixed at false, so lines that come out as met do so by the counts or the state index, not by
    // this flag.
    bool AreAllRequiredItemsApplied() const override { return false; }
    int GetItemsRequirement(ItemId id) const override {
        int amount = 0;
        return required.TryGetValue(id, amount) ? amount : 0;
    }
    int GetAppliedItemsCount(ItemId id) const override {
        auto found = applied.find(id);
        return found != applied.end() ? found->second : 0;
    }
};

// A scene object going through `states` states, registered under its GUID.
class FakeShed : public Engine::Component,
                 public Tundralis::ISceneStateChangableObject,
                 public Tundralis::IStateChangeableObject,
                 public ICameraFocusable {
public:
    std::string guid;
    int state = 0;
    int states = 3;
    FakeStatefullData data;
    Engine::Event<> changed;

    // The GUID is stored before the object is registered, since ObjectId and GuidText answer from
    // this field.
    void Register(const std::string& id) {
        guid = id;
        SceneObjectsRegistry::IncludeGuidOwner<Tundralis::ISceneStateChangableObject>(guid, this);
    }
    void Advance() {
        // The state changes before the event goes out, so that a handler reading CurrentStateIndex
        // sees the new value.
        ++state;
        changed.Raise();
    }

    int CurrentStateIndex() const override { return state; }
    // With the default three states the indexes run from 0 to 2: state 1 gives 1 >= 2, which is
    // false, and state 2 is the last.
    bool MaxState() const override { return state >= states - 1; }
    Engine::Subscription SubscribeStateChanged(std::function<void()> handler) override {
        return Engine::Subscription(changed, std::move(handler));
    }
    Tundralis::IStatefullObjectData* ObjectData() const override { return const_cast<FakeStatefullData*>(&data); }
    UpgradableObjectId UpgradableId() const override { return UpgradableObjectId::MetalContainer; }
    std::string GuidText() const override { return guid; }
    const std::string& ObjectId() const override { return guid; }
    Engine::Event<ISceneStateChangableObject&>& AllStatesFinished() override { return finished; }
    void OnInit(const Tundralis::StateChangeableObjectSettings&, Tundralis::IModelsHolder&) override {}
    void SetupWithData(const Tundralis::ChangeableObjectSaveData&) override {}
    Tundralis::ChangeableObjectSaveData GetSavableData() const override { return {}; }

private:
    Engine::Event<ISceneStateChangableObject&> finished;
};

class SceneStateChangeableObjectsTest : public KindsFixture {
protected:
    SceneStateChangeableObjectsTest() {
        shed = Spawn<FakeShed>("Shed");
        shed->Register(ShedGuid);
        shed->data.required.insert(ItemId::Wood, 5);
        shed->data.required.insert(ItemId::Metal, 2);
    }

    // Tasks are declared before the first one is made (the content is written once).
    void Declare(const std::string& guid, bool blink, const std::string& name) {
        // Each declared task takes the next GUID number, so two tasks in one test do not share
        // one.
        AddTask(name, "SceneStateChangeableObjectsTaskSettings",
                R"("_objectId": ")" + guid + R"(", "_makeTargetBlinkConstantly": )" + (blink ? "true" : "false"),
                ++_guid);
        _declared.push_back(name);
    }
    SceneStateChangeableObjectsTask& Task(const std::string& guid = ShedGuid, bool blink = false,
                                          const std::string& name = "Fix") {
        // Declares the task on first use. For a name already declared, guid and blink are ignored,
        // so a test with several tasks calls Declare for each of them before making the first.
        if (std::find(_declared.begin(), _declared.end(), name) == _declared.end()) Declare(guid, blink, name);
        return Make<SceneStateChangeableObjectsTask>(name);
    }
    static int Blinks(const Engine::Component& component) {
        int count = 0;
        for (const auto& other : component.GetGameObject()->Components())
            if (dynamic_cast<FakeBlink*>(other.get()) != nullptr && !other->IsMarkedForDestroy()) ++count;
        return count;
    }

    static Lines Remaining(const SceneStateChangeableObjectsTask& task) {
        Lines lines;
        for (const auto& entry : *task.TaskRequirements()) {
            // The cast to a reference throws std::bad_cast when a line is of another kind, so a
            // wrong requirement type fails the test.
            const auto& line = dynamic_cast<const UpgradeObjectTaskRequirement&>(*entry);
            lines.emplace_back(line.ResourceId(), line.GetCountRemaining());
        }
        return lines;
    }
    static bool AllMet(const SceneStateChangeableObjectsTask& task) { return AllLinesMet(task); }

    FakeShed* shed = nullptr;
    Brask::BraskLogCapture log;

private:
    int _guid = 0;
    std::vector<std::string> _declared;
};

TEST_F(SceneStateChangeableObjectsTest, LinesAreTheRequiredItemsLessWhatWasHeldOrApplied) {
    SceneStateChangeableObjectsTask& task = Task();
    // Of 5 Wood 2 are already in, which leaves 3, and all 2 Metal remain. Metal held in the
    // inventory counts without a state change, so adding 2 brings that line to 0.
    shed->data.applied[ItemId::Wood] = 2;
    task.Start();
    EXPECT_EQ(Remaining(task), (Lines{{ItemId::Wood, 3}, {ItemId::Metal, 2}}));
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_EQ(Remaining(task), (Lines{{ItemId::Wood, 3}, {ItemId::Metal, 0}}));
    // Items put in later count once the object's state changes.
    shed->data.applied[ItemId::Wood] = 5;
    EXPECT_FALSE(AllMet(task));
    // The state goes from 0 to 1, past the first but short of the last, so the lines are met and
    // the task stays open. The second Advance reaches 2 and completes it.
    shed->Advance();
    EXPECT_TRUE(AllMet(task));
    EXPECT_FALSE(task.IsCompleted());
    shed->Advance();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SceneStateChangeableObjectsTest, AnObjectPastItsFirstStateMeetsEveryLineAtOnce) {
    // Nothing is applied or held here. Being past state 0 is enough to meet both lines, and they
    // stay in the list instead of being dropped.
    shed->state = 1;
    SceneStateChangeableObjectsTask& task = Task();
    task.Start();
    EXPECT_EQ(task.TaskRequirements()->size(), 2u);
    EXPECT_TRUE(AllMet(task));
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(SceneStateChangeableObjectsTest, AnObjectAtItsLastStateCompletesAtTheNextPoll) {
    // Set without raising the event, so the task can learn of it only by asking the object.
    shed->state = 2;
    SceneStateChangeableObjectsTask& task = Task();
    task.Start();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SceneStateChangeableObjectsTest, AnotherObjectsChangeLeavesTheLinesAlone) {
    auto* other = Spawn<FakeShed>("Other");
    other->Register(OtherGuid);
    SceneStateChangeableObjectsTask& task = Task();
    task.Start();
    // Written without an event, so the Metal line, at index 1 after Wood, stays open until its own
    // object reports a change. The other shed's Advance must not refresh it.
    shed->data.applied[ItemId::Metal] = 2;
    RaiseCounter updates(task.RequirementsUpdated());
    other->Advance();
    EXPECT_EQ(updates.count, 0);
    EXPECT_FALSE(task.TaskRequirements()->at(1)->IsCompleted().Value());
    shed->Advance();
    EXPECT_GT(updates.count, 0);
    EXPECT_TRUE(task.TaskRequirements()->at(1)->IsCompleted().Value());
}

TEST_F(SceneStateChangeableObjectsTest, AMissingObjectIsLoggedOnceAndTheTaskNeverCompletes) {
    SceneStateChangeableObjectsTask& task = Task(OtherGuid);
    // Checked before Start, so the search for the object and its error belong to making the task.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[SceneStateChangeableObjectsTask] No state-changeable object " + OtherGuid +
                                 " in the scene"));
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    // Without an object there are no lines, yet the list itself is not null, and having nothing
    // left to meet does not complete the task.
    EXPECT_TRUE(task.TaskRequirements()->empty());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    EXPECT_EQ(task.GetLogString(), "Fix object None with id " + OtherGuid);
}

TEST_F(SceneStateChangeableObjectsTest, TheTasksBlinkGoesOnCompletionWhileAnEarlierOneStays) {
    auto* other = Spawn<FakeShed>("Blinking");
    other->Register(OtherGuid);
    other->GetGameObject()->AddComponent<FakeBlink>();
    Declare(ShedGuid, true, "Fix");
    Declare(OtherGuid, true, "Second");
    SceneStateChangeableObjectsTask& task = Task(ShedGuid, true, "Fix");
    SceneStateChangeableObjectsTask& kept = Task(OtherGuid, true, "Second");
    task.Start();
    kept.Start();
    EXPECT_EQ(Blinks(*shed), 1);
    EXPECT_EQ(Blinks(*other), 1);
    shed->state = 2;
    other->state = 2;
    task.Complete();
    kept.Complete();
    // The first shed went from 0 blinks to 1 and back, while the other had one beforehand and
    // stays at 1 throughout, since the task removes only what it added.
    EXPECT_EQ(Blinks(*shed), 0);
    EXPECT_EQ(Blinks(*other), 1);
    EXPECT_EQ(task.GetLogString(), "Fix object 301 with id " + ShedGuid);
}

}  // namespace SceneStateChangeableObjectsTestsLocal
}  // namespace KindsTests
