#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/CinematicChunkGoal.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/timeline/SignalTrack.h"

namespace Engine {
class PlayableDirector;
class SignalAsset;
class TimelineAsset;
}  // namespace Engine

namespace Tundralis::Gameplay {

class ExpeditionCinematicModel;
class SceneCinematic;

// When an entry's designer events fire on its cinematic's timeline.
enum class EventTimeType { Start = 0, End = 1, Custom = 2 };

struct EventsPerType {
    EventTimeType _eventTimeType = EventTimeType::Start;
    float _eventTimeValue = 0.0f;
    // Raised when the playhead reaches the entry's time.
    Engine::Event<> EventsToEmit;
    // Made on first use when none is authored.
    std::shared_ptr<Engine::SignalAsset> _signalAsset;
};

// One cinematic goal's cinematic and its timed events. The entry names its
// goal by the goal's id.
struct GoalPerDirector {
    virtual ~GoalPerDirector() = default;
    SerializableGuid GoalID;
    Engine::Ref<Gameplay::SceneCinematic> SceneCinematic;
    std::vector<std::unique_ptr<Gameplay::EventsPerType>> EventsPerType;
};

// The chunk component base of the cinematic goals: it gives each goal's scene
// cinematic its own copy of the timeline with signal markers at the entries'
// times (the end one completes the goal), registers the cinematic with the
// expedition's cinematic model and arms the trigger that plays it.
class CinematicChunkGoalHandler : public ChunkGoalHandlerBase<CinematicChunkGoal, CinematicChunkGoalSettings>,
                                  public Engine::INotificationReceiver {
public:
    using HandlerBase = ChunkGoalHandlerBase<CinematicChunkGoal, CinematicChunkGoalSettings>;
    ENGINE_CLASS(CinematicChunkGoalHandler, HandlerBase)
    static constexpr float kEpsilon = 0.0001f;

    ~CinematicChunkGoalHandler() override;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;
    void OnNotify(Engine::PlayableDirector& origin, const Engine::SignalEmitter& notification,
                  Engine::Object* context) override;

    const std::vector<std::unique_ptr<GoalPerDirector>>& GoalsCinematics() const { return _goalsCinematics; }
    GoalPerDirector& AddGoalCinematic(std::unique_ptr<GoalPerDirector> entry);
    // The marker placed (or reused) for `signal` at `time`; null without a timeline.
    const Engine::SignalEmitter* EnsureEmitter(Engine::PlayableDirector& director, float time,
                                               std::shared_ptr<Engine::SignalAsset> signal, bool retroactive,
                                               bool emitOnce);
    static float GetEventTime(const EventsPerType& events, const Engine::TimelineAsset& timeline);

protected:
    void StartCinematic(GoalPerDirector& entry);
    virtual void SetupCinematicTrigger(GoalPerDirector& entry) = 0;
    virtual void DisposeCinematicTrigger(GoalPerDirector& entry) = 0;
    virtual std::vector<ICameraFocusable*> ProvideGoalTarget(GoalPerDirector* entry) = 0;
    // Reads the entries' shared fields; `make` gives the handler's entry kind.
    void ReadEntries(Engine::FieldReader& fields,
                     const std::function<std::unique_ptr<GoalPerDirector>(const Engine::FieldReader&)>& make);

private:
    struct Reaction {
        std::string key;
        std::function<void()> action;
    };

    std::shared_ptr<Engine::SignalAsset> SignalOf(EventsPerType& events);
    void AddReaction(Engine::PlayableDirector& director, const std::shared_ptr<Engine::SignalAsset>& signal,
                     std::string key, std::function<void()> action);
    void AttachCompleteGoalEvent(GoalPerDirector& entry);
    void OnCinematicCompleted(const SerializableGuid& goalId);
    GoalPerDirector* FindEntry(const SerializableGuid& goalId) const;

    std::vector<std::unique_ptr<GoalPerDirector>> _goalsCinematics;
    std::unordered_map<const Engine::PlayableDirector*, std::unordered_map<const Engine::SignalAsset*, std::vector<Reaction>>>
        _reactions;
    std::vector<std::shared_ptr<Engine::SignalAsset>> _runtimeSignalAssets;
    std::vector<std::shared_ptr<Engine::TimelineAsset>> _createdTimelines;
    ExpeditionCinematicModel* _cinematicModel = nullptr;
};

}  // namespace Tundralis::Gameplay
