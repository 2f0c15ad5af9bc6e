/*
 * Runs a two-task story through the gameplay session with the real inventory, to check that
 * collecting items completes a task and that its inventory changes are applied before the next
 * task starts. The fixture registers types, writes the settings as assets, loads them over a few
 * frames and then builds the session for the E1 scene. Two subscriptions record task changes and
 * item changes as text, which the test compares in order. The fixture also changes global
 * configuration state and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/session/GameplaySessionModel.h"
#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "platform/async/Routine.h"
#include "sdk/core/PellumoManager.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/scenes/ScenesModel.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tests/composition/session_Fixtures.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace CollectTaskTestsLocal {

using Tundralis::GameplaySessionModel;

// The story of E1 run by the gameplay session over the real inventory.
class CollectSessionTest : public KindsFixture {
protected:
    // The remote config is global, so a copy is kept here and written back in the destructor for
    // the tests that follow.
    CollectSessionTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        auto& types = Engine::TypeRegistry::Global();
        // The types are registered before BuildSession, which adds assets that name their classes
        // as strings.
        Tundralis::RegisterScenesTypes(types);
        types.Register<SessionTests::StoryOrder>("SessionTests.StoryOrder");
        Pellumo::PellumoSpace::PellumoManager::initialized = true;
    }
    ~CollectSessionTest() override {
        // The session exists only if BuildSession got that far, hence the check. It is disposed
        // while the fixture's models and inventory are still alive, because base members are
        // destroyed after this body.
        if (session != nullptr) session->Dispose();
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
    }

    void BuildSession() {
        AddAsset("Lists/E1", "Tundralis.Gameplay.Tasks.TasksSettingsSequence",
                 R"({"_taskSequence": ["Tasks/Money", "Tasks/Wood"]})");
        AddAsset("Settings/Tasks", "Tundralis.Gameplay.Tasks.TasksSettings",
                 R"({"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"}]})");
        AddAsset("Settings/Story", "SessionTests.StoryOrder", "{}");
        Load(R"("Tasks": "Settings/Tasks", "GlobalProgress": "Settings/Story")");
        // Loading is a routine that advances with frames, so the host is stepped before the result
        // is checked and the session is built.
        Engine::StartRoutine(Runner(), settings->Load());
        host.StepFrames(5);
        ASSERT_TRUE(settings->IsLoaded());
        // The current scene is set before the session loads, and it matches the episode scene in
        // the settings above.
        models.Add<Tundralis::ScenesModel>(nullptr).SetCurrentScene(Tundralis::Scene::E1_TheBeginning);
        session = &models.Add<GameplaySessionModel>(models);
        session->LoadSync();
        // Subscribed after LoadSync, so only changes from then on are recorded. A missing task is
        // written as "-", which makes the end of the chain visible as "guid -> -".
        _changed = Engine::Subscription(session->CurrentTaskChanged, [this](Task* previous, Task* current) {
            changes.push_back((previous ? previous->GetTaskId() : "-") + " -> " +
                              (current ? current->GetTaskId() : "-"));
        });
        _items = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            itemChanges.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(delta) + " " + source);
        });
    }

    // The host's frame does not stand for the session's: the session is updated by hand after it,
    // once per call.
    void Frame() {
        host.StepFrames(1, 0.25f);
        session->Update();
    }

    GameplaySessionModel* session = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> itemChanges;

private:
    Brask::RemoteGameConfig _savedConfig;
    Engine::Subscription _changed;
    Engine::Subscription _items;
};

// Traces one chain of amounts: 250 money less the 100 removed leaves 150, the 5 wood added count
// towards the second task's 50, and 45 more finish it.
TEST_F(CollectSessionTest, ACollectTaskCompletesFromTheInventoryAndAppliesItsChanges) {
    AddTask("Money", "CollectItemsTaskSettings",
            R"("_resources": [{"_id": 61, "_amount": 100}],
               "_completionInventoryChanges": {"_itemsToRemove": [{"_id": 61, "_amount": 100}],
                                               "_itemsToAdd": [{"_id": 10, "_amount": 5}]})",
            1);
    AddTask("Wood", "CollectItemsTaskSettings", R"("_resources": [{"_id": 10, "_amount": 50}])", 2);
    BuildSession();
    inventory->Add(ItemId::Money, 250, "Initial");
    // Drops the entry of the initial 250, so the later comparison holds only what completing the
    // task did.
    itemChanges.clear();
    session->StartTaskOnLoad();
    ASSERT_NE(session->CurrentTask(), nullptr);
    EXPECT_EQ(session->CurrentTask()->GetTaskId(), TasksTests::GuidText(1));

    Frame();
    EXPECT_EQ(changes, std::vector<std::string>{TasksTests::GuidText(1) + " -> " + TasksTests::GuidText(2)});
    // The order matters as well: the removal is applied before the addition, and both carry the
    // completion as their source.
    EXPECT_EQ(itemChanges, (std::vector<std::string>{"Money -100 TaskCompletion", "Wood 5 TaskCompletion"}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Money), 150);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 5);
    EXPECT_EQ(session->Data().CompletedTasksGuids(), std::vector<std::string>{TasksTests::GuidText(1)});

    // The next task started after the changes and counts the wood they gave.
    auto* wood = dynamic_cast<CollectItemsTask*>(session->CurrentTask());
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->TaskRequirements(), nullptr);
    // The description shows what is still needed, 50 - 5 = 45; a task started before the reward
    // was added could have shown 50.
    EXPECT_EQ(wood->TaskRequirements()->at(0)->Description(), "45");
    // With 5 of 50 wood the task must not complete, so the number of changes stays at one.
    Frame();
    EXPECT_EQ(changes.size(), 1u);

    // Brings the wood to exactly 50, which checks that reaching the amount is enough and that it
    // need not be exceeded.
    inventory->Add(ItemId::Wood, 45, "Gathering");
    Frame();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], TasksTests::GuidText(2) + " -> -");
    EXPECT_EQ(session->CurrentTask(), nullptr);
}

}  // namespace CollectTaskTestsLocal
}  // namespace KindsTests
