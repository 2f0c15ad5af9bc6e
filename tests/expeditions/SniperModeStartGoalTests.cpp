// The sniper-mode goals of a chunk: taking up a sniper position below the
// chunk completes the first open goal that names it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/sniper/SniperPosition.h"
#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/SniperModeStartChunkGoalHandler.h"
#include "expeditions/goals/SniperModeStartGoal.h"
#include "expeditions/goals/SniperModeStartGoalSettings.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace SniperModeStartGoalTestsLocal {

using Tundralis::Gameplay::ChunkGoal;
using Tundralis::Gameplay::ChunkGoalHandlerData;
using Tundralis::Gameplay::SniperModeStartChunkGoalHandler;
using Tundralis::Gameplay::SniperModeStartGoal;
using Tundralis::Gameplay::SniperModeStartGoalSettings;
using Tundralis::Gameplay::SniperPosition;

// The ids are all distinct, so a goal and a position can match only through the position id in the
// goal's settings.
const char* const Ridge = "3d9e1b7a-1111-4c2d-8e3f-0a1b2c3d4e01";
const char* const Tower = "3d9e1b7a-2222-4c2d-8e3f-0a1b2c3d4e02";
const char* const Elsewhere = "3d9e1b7a-3333-4c2d-8e3f-0a1b2c3d4e03";
const char* const GoalOne = "9f8e7d6c-0001-4b2a-9c3d-112233445501";
const char* const GoalTwo = "9f8e7d6c-0002-4b2a-9c3d-112233445502";
const char* const GoalThree = "9f8e7d6c-0003-4b2a-9c3d-112233445503";

// A chunk with sniper positions (two below it, one elsewhere), its goals and
// the handler; completions are journalled by goal id.
class SniperGoalTest : public ::testing::Test {
protected:
    // The registry is reached through static calls and outlives a fixture, so it is emptied before
    // the positions are made and again at the end. Otherwise positions of one test could turn up
    // in the next.
    SniperGoalTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        chunk = Engine::GameObject::Create("Chunk");
        ridge = Position("Ridge", Ridge, chunk);
        tower = Position("Tower", Tower, chunk);
        elsewhere = Position("Elsewhere", Elsewhere, nullptr);
    }
    ~SniperGoalTest() override {
        // The handler goes before the goals, because Init gave it plain pointers to them. It is
        // null when a test never called Init.
        if (handler != nullptr) handler->Dispose();
        for (auto& goal : goals) goal->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    SniperPosition* Position(const char* name, const char* guid, Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create(name, parent != nullptr ? &parent->GetTransform() : nullptr);
        // The object stays inactive until the id is set, so the component first becomes active
        // with its id already in place.
        object->SetActive(false);
        auto* position = object->AddComponent<SniperPosition>();
        position->SetSniperPositionId(SerializableGuid(guid));
        object->SetActive(true);
        return position;
    }
    SniperModeStartGoal& Goal(const char* id, const char* position) {
        auto settings = std::make_unique<SniperModeStartGoalSettings>();
        settings->SetGoalID(SerializableGuid(id));
        settings->SetSniperPositionId(SerializableGuid(position));
        goals.push_back(std::make_unique<SniperModeStartGoal>(*settings, models));
        // Moving the pointer leaves the settings object where it is, so a reference to it taken by
        // the goal's constructor stays valid.
        ownedSettings.push_back(std::move(settings));
        auto& goal = static_cast<SniperModeStartGoal&>(*goals.back());
        // An id without a value is journalled as an empty string, so it still shows up as an entry
        // in completed.
        goal.Completed.Subscribe([this](const SerializableGuid& done) { completed.push_back(done.Value.value_or("")); });
        return goal;
    }
    // Call this after the goals are made and the positions are in the state the test needs. The
    // handler gets the goal list once, in order of creation, and that order decides which goal a
    // position completes first. The fixture keeps ownership of the goals.
    void Init() {
        handler = chunk->AddComponent<SniperModeStartChunkGoalHandler>();
        std::vector<ChunkGoal*> all;
        for (auto& goal : goals) all.push_back(goal.get());
        handler->Init(models, all);
    }
    // What sniper mode raises when it starts at the position.
    static void TakeUp(SniperPosition* position) { position->SniperPositionActivated.Raise(position->SniperPositionId()); }

    // Declared first and so destroyed last, after the goals, their settings and the models.
    Tests::TestHost host;
    Tests::ModelsByType models;
    Engine::GameObject* chunk = nullptr;
    SniperPosition* ridge = nullptr;
    SniperPosition* tower = nullptr;
    SniperPosition* elsewhere = nullptr;
    SniperModeStartChunkGoalHandler* handler = nullptr;
    std::vector<std::unique_ptr<ChunkGoal>> goals;
    std::vector<std::unique_ptr<SniperModeStartGoalSettings>> ownedSettings;
    std::vector<std::string> completed;
};

TEST_F(SniperGoalTest, TakingUpTheNamedPositionCompletesItsGoalOnce) {
    SniperModeStartGoal& goal = Goal(GoalOne, Ridge);
    Init();
    // Only positions below the chunk are gathered, in the order they were created; elsewhere has
    // no parent and is missing.
    EXPECT_EQ(handler->SniperPositions(), (std::vector<SniperPosition*>{ridge, tower}));
    EXPECT_EQ(goal.GetProgress(), std::make_pair(0, 1));
    int progress = 0;
    goal.ProgressChanged.Subscribe([&] { ++progress; });
    // No goal names the tower, so taking it up completes nothing, and the handler goes on
    // listening to it.
    TakeUp(tower);
    EXPECT_TRUE(completed.empty());
    TakeUp(ridge);
    EXPECT_EQ(completed, std::vector<std::string>{GoalOne});
    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_EQ(goal.GetProgress(), std::make_pair(1, 1));
    EXPECT_EQ(progress, 1);
    // A position is let go once it has completed a goal, so taking up the ridge again below adds
    // no second completion.
    EXPECT_FALSE(handler->IsListeningTo(*ridge));
    EXPECT_TRUE(handler->IsListeningTo(*tower));
    TakeUp(ridge);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SniperGoalTest, TwoGoalsOnOnePositionCompleteOnlyTheFirstAndTheSecondNeverByThatPosition) {
    Goal(GoalOne, Ridge);
    SniperModeStartGoal& second = Goal(GoalTwo, Ridge);
    Init();
    TakeUp(ridge);
    // The first call used up the position, so the repeat does not reach the second goal, although
    // that goal is still open and names the ridge.
    TakeUp(ridge);
    EXPECT_EQ(completed, std::vector<std::string>{GoalOne});
    EXPECT_FALSE(second.CheckCompletion());
}

TEST_F(SniperGoalTest, PositionsOutsideTheChunkOrInactiveAtInitNeverComplete) {
    Goal(GoalOne, Elsewhere);
    Goal(GoalTwo, Tower);
    // The tower is inactive only while Init runs and active again before it is taken up. What
    // counts is its state when the handler gathers its positions; it is not added later.
    tower->GetGameObject()->SetActive(false);
    Init();
    tower->GetGameObject()->SetActive(true);
    TakeUp(elsewhere);
    TakeUp(tower);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(handler->SniperPositions(), std::vector<SniperPosition*>{ridge});
}

TEST_F(SniperGoalTest, ARestoredGoalIsCompleteWithoutAnEventAndPassesThePositionOnToTheNextOpenGoal) {
    SniperModeStartGoal& first = Goal(GoalOne, Ridge);
    SniperModeStartGoal& second = Goal(GoalTwo, Ridge);
    SniperModeStartGoal& third = Goal(GoalThree, Tower);
    Init();
    // A restored progress of 1 completes the first goal silently, so its id is not in the journal
    // yet. The handler then offers the ridge to the remaining goals without waiting for it to be
    // taken up.
    handler->LoadProgress(ChunkGoalHandlerData{SerializableGuid(GoalOne), 1});
    EXPECT_TRUE(first.CheckCompletion());
    // The next open goal of that position completes, and the position is let go.
    EXPECT_EQ(completed, std::vector<std::string>{GoalTwo});
    EXPECT_TRUE(second.CheckCompletion());
    EXPECT_FALSE(handler->IsListeningTo(*ridge));
    // A progress of 0 restores nothing: the third goal stays open and its position is still
    // listened to.
    handler->LoadProgress(ChunkGoalHandlerData{SerializableGuid(GoalThree), 0});
    EXPECT_FALSE(third.CheckCompletion());
    EXPECT_TRUE(handler->IsListeningTo(*tower));
    // Shown again, the restored goal reports its completion.
    first.Activate();
    // The first goal's id comes last because its event was raised only by Activate, after the
    // second goal had completed.
    EXPECT_EQ(completed, (std::vector<std::string>{GoalTwo, GoalOne}));
}

TEST_F(SniperGoalTest, TheCameraLooksAtTheGoalsPositionWhenItIsOneOfTheChunks) {
    Goal(GoalOne, Tower);
    Goal(GoalTwo, Elsewhere);
    Init();
    const auto first = handler->ProvideCameraTargets(SerializableGuid(GoalOne));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], static_cast<Tundralis::Gameplay::ICameraFocusable*>(tower));
    // Two ways to get no target: the second goal names a position outside the chunk, and the third
    // id belongs to no goal the handler was given.
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid(GoalTwo)).empty());
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid(GoalThree)).empty());
}

TEST_F(SniperGoalTest, AfterDisposalNoPositionCompletesAnything) {
    Goal(GoalOne, Ridge);
    Init();
    // The fixture's destructor disposes the handler again, so Dispose has to bear a second call.
    handler->Dispose();
    TakeUp(ridge);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(handler->IsListeningTo(*ridge));
}

}  // namespace SniperModeStartGoalTestsLocal
}  // namespace ExpeditionsTests
