#pragma once

#include <deque>
#include <typeindex>
#include <vector>

#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/IChunkGoalObjectsHandler.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// A designer event tied to one goal's settings asset (kept in a deque: an
// event stays where it is while more are added).
template <typename S>
struct GoalEvent {
    const S* _goalSettings = nullptr;
    Engine::Event<> _goalEvent;

    Engine::Event<>& Event() { return _goalEvent; }
    // The goal id of the settings asset; the empty GUID without one.
    SerializableGuid GoalId() const { return _goalSettings != nullptr ? _goalSettings->GoalID() : SerializableGuid(); }
};

// The base of every goal handler: keeps the chunk's goals of class G, fires
// the events listed for a goal when it starts and completes (the completed
// one after a delay of game time when asked), hands saved values to the goal
// they belong to, and lets go of everything on Dispose.
template <typename G, typename S>
class ChunkGoalHandlerBase : public Engine::Component, public IChunkGoalObjectsHandler {
public:
    ENGINE_CLASS(ChunkGoalHandlerBase, Component)
    using GoalType = G;
    using SettingsType = S;

    std::type_index ChunkGoalType() const override { return std::type_index(typeid(G)); }

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override {
        Dispose();
        _models = &models;
        for (ChunkGoal* goal : goals) {
            auto* typed = dynamic_cast<G*>(goal);
            if (typed == nullptr) continue;
            _goals.push_back(typed);
            _subscriptions.emplace_back(typed->Started, [this](const SerializableGuid& id) { Fire(_goalsStartedEvents, id); });
            _subscriptions.emplace_back(typed->Completed, [this](const SerializableGuid& id) { OnCompleted(id); });
        }
    }
    void LoadProgress(const ChunkGoalHandlerData& record) override {
        for (G* goal : _goals)
            if (goal->GetGoalID() == record.goalID) goal->LoadProgress(record.currentValue);
    }
    void ChunkLoaded() override {}
    void OnBeforeGoalDisplayed(const SerializableGuid&) override {}
    void OnGoalDisplayed(const SerializableGuid&) override {}
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid&) override { return {}; }
    void Dispose() override {
        _subscriptions.clear();
        _goals.clear();
        _models = nullptr;
        // Every completion still waiting for its delay is cancelled.
        for (Engine::RoutineHandle& delayed : _delayed) Engine::StopRoutine(delayed);
        _delayed.clear();
    }

    const std::vector<G*>& Goals() const { return _goals; }
    std::deque<GoalEvent<S>>& GoalsStartedEvents() { return _goalsStartedEvents; }
    std::deque<GoalEvent<S>>& GoalsCompletedEvents() { return _goalsCompletedEvents; }
    void SetCompletedDelay(bool delayed, float seconds) {
        _invokeCompletedGoalWithDelay = delayed;
        _delay = seconds;
    }

protected:
    IModelsHolder* Models() const { return _models; }

private:
    static void Fire(std::deque<GoalEvent<S>>& events, const SerializableGuid& id) {
        for (GoalEvent<S>& entry : events)
            if (entry._goalSettings != nullptr && entry.GoalId() == id) {
                entry.Event().Raise();
                return;
            }
    }
    void OnCompleted(const SerializableGuid& id) {
        if (!_invokeCompletedGoalWithDelay) {
            Fire(_goalsCompletedEvents, id);
            return;
        }
        // Finished waits are dropped so the list holds only what can still fire.
        std::erase_if(_delayed, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
        _delayed.push_back(Engine::StartRoutine(*this, FireLater(this, id, _delay)));
    }
    static Engine::Routine FireLater(ChunkGoalHandlerBase* self, SerializableGuid id, float seconds) {
        co_yield Engine::WaitForSeconds(seconds);
        Fire(self->_goalsCompletedEvents, id);
    }

    std::deque<GoalEvent<S>> _goalsStartedEvents;
    std::deque<GoalEvent<S>> _goalsCompletedEvents;
    bool _invokeCompletedGoalWithDelay = false;
    float _delay = 0.0f;
    IModelsHolder* _models = nullptr;
    std::vector<G*> _goals;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::RoutineHandle> _delayed;
};

}  // namespace Tundralis::Gameplay
