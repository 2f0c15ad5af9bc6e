// The cinematic chunk goals: the timeline copy with its signal markers, the
// designer events, the completion at the end, and the two triggers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "expeditions/goals/CinematicChunkGoal.h"
#include "expeditions/goals/CinematicChunkGoalHandler.h"
#include "expeditions/goals/NpcInteracionWithCinematicChunkGoalHandler.h"
#include "expeditions/goals/SimpleCinematicChunkGoalHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/RegisterPlatformTimelineTypes.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TimelineAsset.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"
#include "world/camera/TriggerPoint.h"
#include "world/cinematics/SceneCinematic.h"

namespace ExpeditionsTests {
namespace CinematicGoalsTestsLocal {

using Tundralis::Gameplay::ChunkGoal;
using Tundralis::Gameplay::CinematicChunkGoal;
using Tundralis::Gameplay::CinematicChunkGoalSettings;
using Tundralis::Gameplay::EventsPerType;
using Tundralis::Gameplay::EventTimeType;
using Tundralis::Gameplay::GoalPerDirectorWithNpc;
using Tundralis::Gameplay::GoalPerDirectorWithTriggerPoint;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::NpcInteracionWithCinematicChunkGoalHandler;
using Tundralis::Gameplay::NpcInteraction;
using Tundralis::Gameplay::SceneCinematic;
using Tundralis::Gameplay::SimpleCinematicChunkGoalHandler;
using Tundralis::Gameplay::TriggerPoint;

// A scene cinematic of a 1 s timeline, the chunk with its handler, and the
// goals; frames of 0.1 s.
class CinematicGoalsTest : public ::testing::Test {
protected:
    // Runs after the host member is built, so the chunk is created in a live host. The scene
    // registry is static and would otherwise carry objects over from an earlier test, which is why
    // it is cleared here and again in the destructor.
    CinematicGoalsTest() {
        Engine::RegisterPlatformTimelineTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        chunk = Engine::GameObject::Create("Chunk");
    }
    // Goals are disposed in the body, while their settings, the models and the subscriptions still
    // exist. Members are then destroyed in reverse order of declaration, which frees the settings
    // before the goals, so the Dispose calls can't be left to a later point.
    ~CinematicGoalsTest() override {
        for (auto& goal : goals) goal->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Builds an object named "Cinematic " plus the id, with a director that holds a 1 s timeline
    // called "Rescue". A test that needs a missing asset has to remove it afterwards, since one is
    // assigned here every time.
    SceneCinematic* Cinematic(const std::string& id) {
        auto* object = Engine::GameObject::Create("Cinematic " + id);
        auto* director = object->AddComponent<Engine::PlayableDirector>();
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->SetName("Rescue");
        timeline->SetDuration(1.0);
        director->SetPlayableAsset(timeline);
        // Keeps the authored timeline reachable. After Init the director holds a different asset,
        // so this list is how a test can check that the original gained no tracks.
        originals.push_back(timeline);
        auto* cinematic = object->AddComponent<SceneCinematic>();
        cinematic->Setup(id, director, true);
        return cinematic;
    }
    // The id becomes the GoalID, and a cinematic entry must carry the same id for the handler to
    // pair the two. Both events of the goal write to the shared journal, so their order relative
    // to the designer events can be checked.
    CinematicChunkGoal& Goal(const std::string& id) {
        auto settings = std::make_unique<CinematicChunkGoalSettings>();
        settings->SetName("Cinematic goal " + id);
        settings->SetGoalID(SerializableGuid(id));
        goals.push_back(std::make_unique<CinematicChunkGoal>(*settings, models));
        // Moving the unique_ptr leaves the settings object at its address, so the reference handed
        // to the goal above stays valid, also when the vector grows.
        owned.push_back(std::move(settings));
        auto& goal = static_cast<CinematicChunkGoal&>(*goals.back());
        subscriptions.emplace_back(goal.Completed, [this](const SerializableGuid& g) { journal.push_back("completed " + *g.Value); });
        // The id is captured by value because this event carries no id and the parameter is gone
        // by the time the event is raised.
        subscriptions.emplace_back(goal.ProgressChanged, [this, id] { journal.push_back("progress " + id); });
        return goal;
    }
    // Adds one group of designer events to an entry. The group lives on the heap, so the returned
    // reference survives later additions and the move of the entry into the handler. The time
    // matters for Custom; Start and End are called without one, and an End group left at 0 still
    // fires at the end.
    static EventsPerType& Events(Tundralis::Gameplay::GoalPerDirector& entry, EventTimeType type, float time = 0.0f) {
        auto events = std::make_unique<EventsPerType>();
        events->_eventTimeType = type;
        events->_eventTimeValue = time;
        entry.EventsPerType.push_back(std::move(events));
        return *entry.EventsPerType.back();
    }
    // Non-owning pointers in order of creation, taken when Init is called. A goal made after that
    // call is not in the handler's list.
    std::vector<ChunkGoal*> All() const {
        std::vector<ChunkGoal*> all;
        for (const auto& goal : goals) all.push_back(goal.get());
        return all;
    }
    // Reads whatever asset the director holds now, which after Init is the runtime copy. The
    // director must have an asset, as the pointer is used without a check.
    static std::vector<double> MarkerTimes(const Engine::PlayableDirector& director) {
        std::vector<double> times;
        for (Engine::TrackAsset* track : director.GetPlayableAsset()->GetOutputTracks())
            if (auto* signals = dynamic_cast<Engine::SignalTrack*>(track))
                for (const Engine::SignalEmitter& marker : signals->GetMarkers()) times.push_back(marker.time);
        return times;
    }
    // Thirteen frames make 1.3 s, enough to pass the end of the 1 s timeline with some frames to
    // spare for the completion.
    void Frames(int count) { host.StepFrames(count, 0.1f); }

    // Declared first, so it is built before the other members and destroyed after them.
    Tests::TestHost host;
    Engine::LogCapture log;
    Tests::ModelsByType models;
    Engine::GameObject* chunk = nullptr;
    std::vector<std::shared_ptr<Engine::TimelineAsset>> originals;
    std::vector<std::unique_ptr<ChunkGoal>> goals;
    std::vector<std::unique_ptr<CinematicChunkGoalSettings>> owned;
    // Declared after the goals, so the subscriptions end before the goals they listen to are
    // destroyed.
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> journal;
};

// Covers the whole path: entry, private timeline with markers, trigger, designer events,
// completion. Four event groups and the completion would make five markers, but the End group and
// the completion share one, which leaves 0, 0.5 and twice 0.9999.
TEST_F(CinematicGoalsTest, TheTriggerPlaysAPrivateTimelineWhoseMarkersFireTheEventsAndTheEndCompletesTheGoal) {
    SceneCinematic* cinematic = Cinematic("cinematic-1");
    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<TriggerPoint>();
    CinematicChunkGoal& goal = Goal("goal-1");
    auto* handler = chunk->AddComponent<SimpleCinematicChunkGoalHandler>();
    auto entry = std::make_unique<GoalPerDirectorWithTriggerPoint>();
    entry->GoalID = SerializableGuid("goal-1");
    entry->SceneCinematic = cinematic;
    entry->TriggerPoint = trigger;
    Events(*entry, EventTimeType::Start).EventsToEmit.Subscribe([this] { journal.push_back("start"); });
    Events(*entry, EventTimeType::Custom, 0.5f).EventsToEmit.Subscribe([this] { journal.push_back("middle"); });
    // Lies beyond the 1 s timeline on purpose. It is pulled back to 0.9999 rather than dropped,
    // and so still reaches the journal.
    Events(*entry, EventTimeType::Custom, 5.0f).EventsToEmit.Subscribe([this] { journal.push_back("late"); });
    Events(*entry, EventTimeType::End).EventsToEmit.Subscribe([this] { journal.push_back("end"); });
    handler->AddGoalCinematic(std::move(entry));
    // Init comes last, after the goals and entries exist, because it matches them by id and puts
    // the copied timeline on the director.
    handler->Init(models, All());

    Engine::PlayableDirector* director = cinematic->Director();
    EXPECT_EQ(director->GetPlayableAsset()->GetName(), "Rescue (Runtime)");
    EXPECT_TRUE(director->GetPlayableAsset()->DontSave());
    EXPECT_TRUE(originals[0]->GetRootTracks().empty()) << "the authored timeline is left alone";
    ASSERT_EQ(director->GetPlayableAsset()->GetRootTracks().size(), 1u);
    EXPECT_EQ(director->GetPlayableAsset()->GetRootTracks()[0]->GetName(), "Signals");
    const std::vector<double> times = MarkerTimes(*director);
    ASSERT_EQ(times.size(), 4u) << "the end events and the completion share one marker";
    EXPECT_DOUBLE_EQ(times[0], 0.0);
    EXPECT_DOUBLE_EQ(times[1], 0.5);
    EXPECT_NEAR(times[2], 0.9999, 1e-6) << "a time past the end sits just before it";
    EXPECT_NEAR(times[3], 0.9999, 1e-6);
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")), (std::vector<ICameraFocusable*>{trigger}));

    trigger->TriggerEvent.Raise();
    EXPECT_FALSE(trigger->GetGameObject()->IsActiveSelf()) << "the trigger is used once";
    Frames(13);
    // "late" and "end" sit at the same time, so their order shows that markers at equal times fire
    // in the order they were added. The goal reports progress before completion, and both come
    // after the designer's End events.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "middle", "late", "end", "progress goal-1", "completed goal-1"}));
    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Info, "Signal fired: "));
}

// One Init call meets all three broken setups and logs an error for each, so a bad goal doesn't
// keep the handler from reaching the next one.
TEST_F(CinematicGoalsTest, AGoalWithoutEntryDirectorOrTimelineIsSkippedWithItsError) {
    Goal("goal-none");
    Goal("goal-nodirector");
    Goal("goal-notimeline");
    auto* handler = chunk->AddComponent<SimpleCinematicChunkGoalHandler>();
    auto noDirector = std::make_unique<GoalPerDirectorWithTriggerPoint>();
    noDirector->GoalID = SerializableGuid("goal-nodirector");
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<SceneCinematic>();
    bare->Setup("bare", nullptr, true);
    noDirector->SceneCinematic = bare;
    handler->AddGoalCinematic(std::move(noDirector));
    auto noTimeline = std::make_unique<GoalPerDirectorWithTriggerPoint>();
    noTimeline->GoalID = SerializableGuid("goal-notimeline");
    SceneCinematic* empty = Cinematic("empty");
    // Leaves a valid director without an asset, which sets this case apart from the null director
    // above.
    empty->Director()->SetPlayableAsset(nullptr);
    noTimeline->SceneCinematic = empty;
    handler->AddGoalCinematic(std::move(noTimeline));

    handler->Init(models, All());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No cinematic data for Cinematic goal goal-none"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No playable director assigned for Cinematic goal goal-nodirector"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No timeline assigned for Cinematic empty"));
}

// The goal starts out with its progress loaded, so playing the cinematic again must not complete
// it a second time.
TEST_F(CinematicGoalsTest, AnNpcInteractionPlaysItsCinematicAndARestoredGoalOnlyRaisesProgressWhenPlayedAgain) {
    SceneCinematic* cinematic = Cinematic("cinematic-1");
    auto* interaction = Engine::GameObject::Create("Point")->AddComponent<NpcInteraction>();
    interaction->Setup("a0a0a0a0-1111-4111-8111-000000000001", {});
    CinematicChunkGoal& goal = Goal("goal-1");
    // The journal listeners are already attached by Goal, so an event raised by the load itself
    // would show up in the journal as well.
    goal.LoadProgress(1);
    auto* handler = chunk->AddComponent<NpcInteracionWithCinematicChunkGoalHandler>();
    auto entry = std::make_unique<GoalPerDirectorWithNpc>();
    entry->GoalID = SerializableGuid("goal-1");
    entry->SceneCinematic = cinematic;
    entry->TriggerInteraction = interaction;
    handler->AddGoalCinematic(std::move(entry));
    handler->Init(models, All());
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")), (std::vector<ICameraFocusable*>{interaction}));

    // Raising the interaction's completion stands in for a finished talk with the NPC and is what
    // starts the cinematic.
    interaction->Completed.Raise(interaction->Id());
    Frames(13);
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1"}));
    EXPECT_FALSE(cinematic->Director()->GetGameObject()->IsActiveSelf()) << "the finished cinematic is put away";
    interaction->Completed.Raise(interaction->Id());  // the trigger was disarmed when it played
    Frames(13);
    // A second run would have added another progress line, so a size of 1 shows that nothing
    // played.
    EXPECT_EQ(journal.size(), 1u);
}

// The exception must stay inside the firing of its own marker: it is logged, and the timeline goes
// on to the next marker.
TEST_F(CinematicGoalsTest, AThrowingListenerIsLoggedAndStopsOnlyThatFiring) {
    SceneCinematic* cinematic = Cinematic("cinematic-1");
    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<TriggerPoint>();
    Goal("goal-1");
    auto* handler = chunk->AddComponent<SimpleCinematicChunkGoalHandler>();
    auto entry = std::make_unique<GoalPerDirectorWithTriggerPoint>();
    entry->GoalID = SerializableGuid("goal-1");
    entry->SceneCinematic = cinematic;
    entry->TriggerPoint = trigger;
    // With frames of 0.1 s, the markers at 0.2 and 0.4 fall in different frames, so the second
    // listener belongs to a separate firing.
    Events(*entry, EventTimeType::Custom, 0.2f).EventsToEmit.Subscribe([] { throw std::runtime_error("broken cue"); });
    Events(*entry, EventTimeType::Custom, 0.4f).EventsToEmit.Subscribe([this] { journal.push_back("after"); });
    handler->AddGoalCinematic(std::move(entry));
    handler->Init(models, All());

    trigger->TriggerEvent.Raise();
    Frames(13);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken cue"));
    // Looks at the first entry alone, because the goal's own progress and completion lines may
    // follow it once the timeline ends.
    EXPECT_EQ(journal.front(), "after") << "the handler keeps working";
}

}  // namespace CinematicGoalsTestsLocal
}  // namespace ExpeditionsTests
