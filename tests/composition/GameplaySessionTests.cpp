// The session's advert attempts, companion spawn gate, big objectives and its
// registration with the persistent progress models.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "composition/session/IGameplaySessionRegistrant.h"
#include "sdk/IInterstitialPresenter.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/IBigObjective.h"
#include "spine/gameplay/IBigObjectiveTaskList.h"
#include "tasks/kinds/IDestructibleObject.h"
#include "tests/composition/session_Fixtures.h"

namespace SessionTests {
namespace GameplaySessionTestsLocal {

using Tundralis::FriendshipableObjectId;
using Tundralis::TaskObjectId;

// Accepts every attempt and keeps a snapshot of the listeners for its end. Nothing ends on its
// own: a test calls the stored function when it wants the advert to finish, and the number of
// entries is the number of attempts.
class FakeInterstitials : public Tundralis::ModelBase, public Tundralis::IInterstitialPresenter {
public:
    bool TryShowGameplayInterstitial(Scene, const Tundralis::ReachedTask*, const Engine::Event<>& onEnded) override {
        endings.push_back(onEnded.Snapshot());
        return true;
    }
    std::vector<std::function<void()>> endings;
};

// Lets a test raise the destroyed event by hand and count the session's listeners on it.
class FakeGathering : public Tundralis::ModelBase, public Tundralis::IObjectDestroyedSource {
public:
    Engine::Event<Tundralis::IDestructibleObject*>& ObjectDestroyed() override { return destroyed; }
    Engine::Event<Tundralis::IDestructibleObject*> destroyed;
};

// A destroyed object reduced to its task id, which is what decides in these tests whether
// gathering it asks for an advert.
class Destructible : public Tundralis::IDestructibleObject {
public:
    explicit Destructible(TaskObjectId id) : _id(id) {}
    bool IsAlive() const override { return false; }
    TaskObjectId GetTaskObjectId() const override { return _id; }

private:
    TaskObjectId _id;
};

class FakeRegistrant : public Tundralis::ModelBase, public Tundralis::IGameplaySessionRegistrant {
public:
    void RegisterGameplaySessionModel(GameplaySessionModel* registered) override { session = registered; }
    void UnregisterGameplaySessionModel(GameplaySessionModel* leaving) override {
        // Clears the pointer only for the session it currently holds, so an older session leaving
        // late does not remove its successor.
        if (session == leaving) session = nullptr;
    }
    GameplaySessionModel* session = nullptr;
};

// Writes its name together with the session's current task, so the journal shows both when it was
// called and which task was current by then. It requires a current task.
class RecordingObjective : public Engine::Component, public Tundralis::Gameplay::IBigObjective {
public:
    void UpdateState(Tundralis::IGameplaySessionTasks& session, Tundralis::SettingsModel&, Tundralis::ScenesModel&) override {
        Journal().push_back("Objective " + GetName() + " " + session.CurrentTask()->GetTaskId());
    }
};

class RecordingTaskList : public Engine::Component, public Tundralis::Gameplay::IBigObjectiveTaskList {
public:
    void UpdateState(Tundralis::IGameplaySessionTasks&, Tundralis::SettingsModel&, Tundralis::ScenesModel&) override {
        Journal().push_back("TaskList " + GetName());
    }
};

class GameplaySession : public SessionFixture {
protected:
    // Story [1, 2] with the interstitial logic given, the advert and gathering fakes present.
    void Start(int interstitialLogic) {
        // Set before the session is built and started, so the chosen logic is in place from the
        // first frame.
        Brask::PellumoConfig::remoteConfig().interstitialLogic = interstitialLogic;
        WriteSimpleStory({1, 2});
        // The fakes are added before BuildSession so that the session can find them among the
        // models.
        interstitials = &models.Add<FakeInterstitials>();
        gathering = &models.Add<FakeGathering>();
        BuildSession();
        session->StartTaskOnLoad();
    }
    // The frames (counted from 1) on which an attempt was made.
    std::vector<int> AttemptFrames(int frames) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            // Compares the count before and after the frame, so a frame is listed once even if it
            // made several attempts.
            const size_t before = interstitials->endings.size();
            Frame();
            if (interstitials->endings.size() != before) at.push_back(frame);
        }
        return at;
    }

    FakeInterstitials* interstitials = nullptr;
    FakeGathering* gathering = nullptr;
};

// Frames of 0.25 s: the 3 s cooldown is 12 frames.
TEST_F(GameplaySession, TimedInterstitialsComeEveryThreeSecondsOnlyAfterTheGameLoaded) {
    Start(1);
    // Thirteen frames are one more than the cooldown needs, so the silence is due to the game not
    // having loaded.
    EXPECT_TRUE(AttemptFrames(13).empty());
    session->OnGameLoaded();
    // Thirty-six frames are 9 s, room for three attempts. The gaps are checked but not the frame
    // of the first attempt.
    const std::vector<int> at = AttemptFrames(36);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[1] - at[0], 12);
    EXPECT_EQ(at[2] - at[1], 12);

    Destructible plain(TaskObjectId::None);
    // Under logic 1 a gathered object adds no attempt; the timer is the only trigger.
    gathering->destroyed.Raise(&plain);
    EXPECT_EQ(interstitials->endings.size(), 3u);
}

TEST_F(GameplaySession, WithLogicZeroAGatheredObjectNoTaskPointsAtAsksAtOnce) {
    Start(0);
    Destructible plain(TaskObjectId::None);
    Destructible taskObject(static_cast<TaskObjectId>(7));
    // Id 7 differs from None, so the object counts as belonging to a task and no advert is asked
    // for.
    gathering->destroyed.Raise(&taskObject);
    EXPECT_TRUE(interstitials->endings.empty());
    // No cooldown and no wait for the game's start.
    gathering->destroyed.Raise(&plain);
    gathering->destroyed.Raise(&plain);
    EXPECT_EQ(interstitials->endings.size(), 2u);

    // Loading the game starts no timer under logic 0, even over three times the cooldown.
    session->OnGameLoaded();
    EXPECT_TRUE(AttemptFrames(36).empty());
}

// The attempt is made between the two subscriptions, and the early listener leaves before the
// advert ends. Only the early one is called, because the attempt works on its snapshot and not on
// the live list.
TEST_F(GameplaySession, AnAttemptEndsForTheListenersPresentWhenItWasMade) {
    Start(0);
    std::vector<std::string> ended;
    const auto early = session->InterstitialEnded.Subscribe([&] { ended.push_back("early"); });
    Destructible plain(TaskObjectId::None);
    gathering->destroyed.Raise(&plain);
    session->InterstitialEnded.Subscribe([&] { ended.push_back("late"); });
    session->InterstitialEnded.Unsubscribe(early);
    ASSERT_EQ(interstitials->endings.size(), 1u);
    interstitials->endings[0]();
    EXPECT_EQ(ended, std::vector<std::string>{"early"});
}

TEST_F(GameplaySession, DisposeLetsGoOfTheGatheringAndOfTheProgressModels) {
    // Added before Start, because the session registers itself while it is being built. Two
    // registrants show that all of them are served, not just the first.
    auto& daily = models.Add<FakeRegistrant>();
    auto& pass = models.Add<FakeRegistrant>();
    Start(0);
    EXPECT_EQ(daily.session, session);
    EXPECT_EQ(pass.session, session);
    // Exactly one listener, so a single unsubscription on Dispose is enough to bring the count to
    // zero.
    EXPECT_EQ(gathering->destroyed.ListenerCount(), 1u);

    session->Dispose();
    EXPECT_EQ(daily.session, nullptr);
    EXPECT_EQ(pass.session, nullptr);
    EXPECT_EQ(gathering->destroyed.ListenerCount(), 0u);
    Destructible plain(TaskObjectId::None);
    gathering->destroyed.Raise(&plain);
    EXPECT_TRUE(interstitials->endings.empty());
}

TEST_F(GameplaySession, ADisposedSessionLeavesItsSuccessorRegistered) {
    auto& daily = models.Add<FakeRegistrant>();
    Start(1);
    // Constructing the second session already replaces the first in the registrant, before the
    // first is disposed.
    GameplaySessionModel successor(models);
    EXPECT_EQ(daily.session, &successor);
    // The late Dispose passes the old session, which the registrant no longer holds, so the
    // successor stays.
    session->Dispose();
    EXPECT_EQ(daily.session, &successor);
    successor.Dispose();
    EXPECT_EQ(daily.session, nullptr);
}

struct CompanionCase {
    const char* name;
    const char* spawnConfig;
    // The expected answer once task 1 is completed and task 2 has become current.
    bool afterFirstTask;
};

// Makes googletest print the case's name in failure messages instead of its raw bytes.
void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.name; }

class GameplaySessionCompanion : public GameplaySession, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(GameplaySessionCompanion, SpawnsOnceItsConfiguredTaskIsCompleted) {
    // Written before Start so that the session is built with this case's configuration.
    Brask::PellumoConfig::remoteConfig().companionsSpawnConfig = GetParam().spawnConfig;
    Start(1);
    EXPECT_FALSE(session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion));
    // Marking the task done does not advance the story by itself; the following frame moves the
    // session to task 2.
    Current(*session).done = true;
    Frame();
    ASSERT_EQ(session->CurrentTask()->GetTaskId(), Guid(2));
    EXPECT_EQ(session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion), GetParam().afterFirstTask);
}

// The first two cases name the same companion, once by name and once by the number 0, and must
// behave alike. In the third, task 2 is current but not completed, so the answer is still no. The
// last argument turns the case name into the test's suffix, so names must be unique and contain
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Companions, GameplaySessionCompanion,
    ::testing::Values(
        CompanionCase{"ByName", R"({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"00000000-0000-0000-0000-000000000001"}]})", true},
        CompanionCase{"ByNumber", R"({"_spawnConfigs":[{"Id":0,"TaskID":"00000000-0000-0000-0000-000000000001"}]})", true},
        CompanionCase{"OnALaterTask", R"({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"00000000-0000-0000-0000-000000000002"}]})", false},
        CompanionCase{"NoneConfigured", R"({"_spawnConfigs":[]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The task list is created before the objective, yet the objective must be journalled first, so
// the order comes from the kind of component and not from creation.
TEST_F(GameplaySession, BigObjectivesThenTheirTaskListsFollowTheStoryAtStart) {
    Brask::PellumoConfig::remoteConfig().interstitialLogic = 1;
    WriteSimpleStory({1, 2});
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<Tundralis::Gameplay::GameplaySceneContext>();
    Engine::GameObject::Create("TaskBoard")->AddComponent<RecordingTaskList>();
    Engine::GameObject::Create("Tower")->AddComponent<RecordingObjective>();
    BuildSession();
    static_cast<Tundralis::ScenesModel*>(models.GetModelByType(typeid(Tundralis::ScenesModel), false))
        ->SetActiveSceneContext(context);
    // Drops whatever building the session wrote, leaving only the entries of the start itself.
    Journal().clear();
    session->StartTaskOnLoad();
    // The task's own start comes first, so the objective already sees task 1 as current when it is
    // updated.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start " + Guid(1), "Objective Tower " + Guid(1), "TaskList TaskBoard"}));
}

}  // namespace GameplaySessionTestsLocal
}  // namespace SessionTests
