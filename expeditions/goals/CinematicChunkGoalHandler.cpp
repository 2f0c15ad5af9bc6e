/*
 * Turns a cinematic's timeline into a source of signals that raise designer events and complete
 * the goal. Init gives each goal's director a cloned timeline, EnsureEmitter places markers on it,
 * and AddReaction files the actions to run under the director and the signal. When a marker fires,
 * OnNotify looks up that pair and runs its actions; the end action leads through
 * OnCinematicCompleted to the goal. The lookup goes by raw pointers, so marker and reaction must
 * share one SignalAsset object. ReadEntries or AddGoalCinematic must have supplied the entries
 * before Init matches them to goals by id.
 */
#include "expeditions/goals/CinematicChunkGoalHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/Guid.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalAsset.h"
#include "platform/timeline/TimelineAsset.h"
#include "spine/models/IModelsHolder.h"
#include "world/cinematics/ExpeditionCinematicModel.h"
#include "world/cinematics/SceneCinematic.h"

namespace Tundralis::Gameplay {

namespace {

const char* TimeTypeName(EventTimeType type) {
    switch (type) {
        case EventTimeType::Start: return "Start";
        case EventTimeType::End: return "End";
        case EventTimeType::Custom: return "Custom";
    }
    return "Start";
}

// Accepts the name or the number in text form: "End" and "1" give End, "Custom" and "2" give
// Custom. A missing field or any other text gives Start.
EventTimeType ReadTimeType(const Engine::FieldReader& fields) {
    const std::string text = fields.String("_eventTimeType", "Start");
    if (text == "End" || text == "1") return EventTimeType::End;
    if (text == "Custom" || text == "2") return EventTimeType::Custom;
    return EventTimeType::Start;
}

// "RuntimeSignal_<kind>_<6 hex digits>", never saved.
std::shared_ptr<Engine::SignalAsset> NewRuntimeSignal(EventTimeType type) {
    std::string hex = Brask::Guid::NewGuid().ToString();
    // Dashes go first so that the six characters taken are digits: a GUID starting 3f2a9c01 gives
    // "RuntimeSignal_End_3f2a9c" for an End signal.
    std::erase(hex, '-');
    return std::make_shared<Engine::SignalAsset>(
        Brask::TextFormat::Format("RuntimeSignal_{0}_{1}", std::string(TimeTypeName(type)), hex.substr(0, 6)), true);
}

Engine::TimelineAsset* TimelineOf(const Engine::PlayableDirector& director) { return director.GetPlayableAsset(); }

}  // namespace

CinematicChunkGoalHandler::~CinematicChunkGoalHandler() = default;

// Entries are held by pointer, so the returned reference outlives later growth of the list, but
// not a ReadEntries call, which clears it.
GoalPerDirector& CinematicChunkGoalHandler::AddGoalCinematic(std::unique_ptr<GoalPerDirector> entry) {
    _goalsCinematics.push_back(std::move(entry));
    return *_goalsCinematics.back();
}

void CinematicChunkGoalHandler::ReadEntries(
    Engine::FieldReader& fields, const std::function<std::unique_ptr<GoalPerDirector>(const Engine::FieldReader&)>& make) {
    _goalsCinematics.clear();
    const size_t count = fields.ArraySize("_goalsCinematics");
    for (size_t i = 0; i < count; ++i) {
        Engine::FieldReader element = fields.Element("_goalsCinematics", i);
        // `make` must not return null: the entry is filled in straight away. It gets the same
        // element, so a derived kind can read its own fields there.
        std::unique_ptr<GoalPerDirector> entry = make(element);
        entry->GoalID = element.Has("_goalId") ? SerializableGuid(element.String("_goalId")) : SerializableGuid();
        element.Reference("SceneCinematic", entry->SceneCinematic);
        for (size_t e = 0, n = element.ArraySize("EventsPerType"); e < n; ++e) {
            const Engine::FieldReader events = element.Element("EventsPerType", e);
            auto timed = std::make_unique<EventsPerType>();
            timed->_eventTimeType = ReadTimeType(events);
            timed->_eventTimeValue = events.Float("_eventTimeValue");
            // Each authored name makes its own SignalAsset object. Reactions are found by pointer,
            // so two events naming the same signal still have separate reactions. An empty name
            // leaves the pointer null for SignalOf to fill.
            if (const std::string signal = events.String("_signalAsset"); !signal.empty())
                timed->_signalAsset = std::make_shared<Engine::SignalAsset>(signal);
            entry->EventsPerType.push_back(std::move(timed));
        }
        _goalsCinematics.push_back(std::move(entry));
    }
}

// For a 10 second timeline Start gives 0, End gives 9.9999 and Custom -2 gives 0. Custom 12 stays
// 12 here; EnsureEmitter pulls it inside the timeline. With a duration of 0, End is held at 0
// instead of going negative.
float CinematicChunkGoalHandler::GetEventTime(const EventsPerType& events, const Engine::TimelineAsset& timeline) {
    switch (events._eventTimeType) {
        case EventTimeType::Start: return 0.0f;
        case EventTimeType::Custom: return std::max(0.0f, events._eventTimeValue);
        case EventTimeType::End: return std::max(0.0f, static_cast<float>(timeline.GetDuration()) - kEpsilon);
    }
    return 0.0f;
}

// A made signal is stored back into the event, so later calls return the same object.
// AttachCompleteGoalEvent relies on this to share the End event's signal.
std::shared_ptr<Engine::SignalAsset> CinematicChunkGoalHandler::SignalOf(EventsPerType& events) {
    if (!events._signalAsset) events._signalAsset = NewRuntimeSignal(events._eventTimeType);
    return events._signalAsset;
}

void CinematicChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    HandlerBase::Init(models, goals);
    _cinematicModel = models.Get<ExpeditionCinematicModel>(true);
    // A goal lacking its entry, director or timeline is logged and skipped, and the others are
    // still set up. A skipped goal gets neither a completion signal nor a trigger here.
    for (CinematicChunkGoal* goal : Goals()) {
        GoalPerDirector* entry = FindEntry(goal->GetGoalID());
        if (entry == nullptr) {
            Engine::Log::Error("No cinematic data for " + goal->Settings().GetName());
            continue;
        }
        SceneCinematic* cinematic = entry->SceneCinematic.Get();
        Engine::PlayableDirector* director = cinematic != nullptr ? cinematic->Director() : nullptr;
        if (director == nullptr) {
            Engine::Log::Error("No playable director assigned for " + goal->Settings().GetName());
            continue;
        }
        Engine::TimelineAsset* timeline = TimelineOf(*director);
        if (timeline == nullptr) {
            Engine::Log::Error("No timeline assigned for " + director->GetGameObject()->GetName());
            continue;
        }
        // A private copy: the markers added here never reach the shared asset.
        std::shared_ptr<Engine::TimelineAsset> copy = timeline->Clone(timeline->GetName() + " (Runtime)");
        copy->SetDontSave(true);
        // The copy must be in place before any marker is added: EnsureEmitter and
        // AttachCompleteGoalEvent ask the director for its timeline and would otherwise change the
        // shared one.
        director->SetPlayableAsset(copy);
        _createdTimelines.push_back(copy);
        for (const std::unique_ptr<EventsPerType>& events : entry->EventsPerType) {
            std::shared_ptr<Engine::SignalAsset> signal = SignalOf(*events);
            EnsureEmitter(*director, GetEventTime(*events, *copy), signal, false, true);
            // The action keeps a bare pointer into the event, which stays put because the entry
            // owns the event through a unique_ptr. The address also serves as the key, so
            // different events on one signal keep separate actions.
            Engine::Event<>* designer = &events->EventsToEmit;
            AddReaction(*director, signal, "events:" + std::to_string(reinterpret_cast<std::uintptr_t>(designer)),
                        [designer] { designer->Raise(); });
        }
        // Comes after the designer events, so on a shared End signal their action is listed, and
        // run, before the one that completes the goal.
        AttachCompleteGoalEvent(*entry);
        cinematic->Init();
        if (_cinematicModel != nullptr) _cinematicModel->RegisterSceneCinematic(*cinematic);
        // The graph is rebuilt once the last marker is in, and the trigger is armed only after
        // that, when the cinematic is ready to play.
        director->RebuildGraph();
        SetupCinematicTrigger(*entry);
    }
}

const Engine::SignalEmitter* CinematicChunkGoalHandler::EnsureEmitter(Engine::PlayableDirector& director, float time,
                                                                      std::shared_ptr<Engine::SignalAsset> signal,
                                                                      bool retroactive, bool emitOnce) {
    Engine::TimelineAsset* timeline = TimelineOf(director);
    if (timeline == nullptr) return nullptr;
    const double duration = timeline->GetDuration();
    double at = time;
    // A time at or past the end moves just inside it: 12 on a 10 second timeline becomes 9.9999. A
    // timeline without length skips this step.
    if (duration > 0.0 && at >= duration) at = duration - kEpsilon;
    Engine::SignalTrack* track = nullptr;
    // The first signal track found is reused, along with markers it already has; a new one is
    // added only when there is none.
    for (Engine::TrackAsset* candidate : timeline->GetOutputTracks())
        if ((track = dynamic_cast<Engine::SignalTrack*>(candidate)) != nullptr) break;
    if (track == nullptr) {
        auto made = std::make_unique<Engine::SignalTrack>();
        made->SetName("Signals");
        track = static_cast<Engine::SignalTrack*>(timeline->AddRootTrack(std::move(made)));
    }
    director.SetGenericBinding(track, this);
    at = std::max(0.0, at);
    // The same signal within kEpsilon counts as the same marker: 4.0 and 4.00005 share one. A
    // reused marker keeps its own retroactive and emitOnce settings, whatever this call asked for.
    for (const Engine::SignalEmitter& marker : track->GetMarkers())
        if (marker.signal == signal && std::abs(marker.time - at) <= kEpsilon) return &marker;
    return &track->CreateMarker(at, std::move(signal), retroactive, emitOnce);
}

void CinematicChunkGoalHandler::AddReaction(Engine::PlayableDirector& director,
                                            const std::shared_ptr<Engine::SignalAsset>& signal, std::string key,
                                            std::function<void()> action) {
    if (!signal || !action) return;
    // The reaction map holds signals by raw pointer and does not keep them alive, so runtime ones
    // get an owner here. The search keeps each in the list once.
    if (signal->DontSave() &&
        std::find(_runtimeSignalAssets.begin(), _runtimeSignalAssets.end(), signal) == _runtimeSignalAssets.end())
        _runtimeSignalAssets.push_back(signal);
    // Both levels are created on first use. An action added again under its key replaces the old
    // one and moves to the end of the running order.
    std::vector<Reaction>& reactions = _reactions[&director][signal.get()];
    // An action is held once.
    std::erase_if(reactions, [&key](const Reaction& reaction) { return reaction.key == key; });
    reactions.push_back({std::move(key), std::move(action)});
}

// Needs an entry whose cinematic, director and timeline exist, which Init has checked. The first
// End event lends its signal and time, so EnsureEmitter finds the marker already placed and one
// marker serves both actions. Without an End event a new signal is placed at the same end time.
void CinematicChunkGoalHandler::AttachCompleteGoalEvent(GoalPerDirector& entry) {
    Engine::PlayableDirector* director = entry.SceneCinematic.Get()->Director();
    const Engine::TimelineAsset& timeline = *TimelineOf(*director);
    std::shared_ptr<Engine::SignalAsset> signal;
    float time = std::max(0.0f, static_cast<float>(timeline.GetDuration()) - kEpsilon);
    for (const std::unique_ptr<EventsPerType>& events : entry.EventsPerType)
        if (events->_eventTimeType == EventTimeType::End) {
            signal = SignalOf(*events);
            time = GetEventTime(*events, timeline);
            break;
        }
    if (!signal) signal = NewRuntimeSignal(EventTimeType::End);
    if (std::find(_runtimeSignalAssets.begin(), _runtimeSignalAssets.end(), signal) == _runtimeSignalAssets.end())
        _runtimeSignalAssets.push_back(signal);
    EnsureEmitter(*director, time, signal, false, true);
    // The action takes the id by value and looks the entry up when it runs, so it holds no
    // reference to the entry.
    const SerializableGuid goalId = entry.GoalID;
    AddReaction(*director, signal, "complete:" + goalId.Value.value_or(std::string()),
                [this, goalId] { OnCinematicCompleted(goalId); });
}

void CinematicChunkGoalHandler::OnNotify(Engine::PlayableDirector& origin, const Engine::SignalEmitter& notification,
                                         Engine::Object* context) {
    // Reactions are looked up under the director given as context, or under the sender when the
    // context is not a director. The logged time is the sender's either way.
    auto* director = dynamic_cast<Engine::PlayableDirector*>(context);
    if (director == nullptr) director = &origin;
    if (!notification.signal) return;
    auto byDirector = _reactions.find(director);
    if (byDirector == _reactions.end()) return;
    auto bySignal = byDirector->second.find(notification.signal.get());
    if (bySignal == byDirector->second.end()) return;
    Engine::Log::Info(Brask::TextFormat::Format("Signal fired: {0}  t={1:0.###}", notification.signal->GetName(),
                                                origin.GetTime()));
    // A copy: an action may change the reactions (a dispose clears them).
    const std::vector<Reaction> reactions = bySignal->second;
    // The catch sits outside the loop: an action that throws ends this batch and is logged, and
    // the exception does not reach the director.
    try {
        for (const Reaction& reaction : reactions) reaction.action();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what(), GetGameObject());
    }
}

void CinematicChunkGoalHandler::StartCinematic(GoalPerDirector& entry) {
    if (_cinematicModel != nullptr) _cinematicModel->OnExpeditionCinematicStarted();
    // The trigger is disposed before play begins, and this happens even when the entry's cinematic
    // is gone.
    DisposeCinematicTrigger(entry);
    if (SceneCinematic* cinematic = entry.SceneCinematic.Get()) cinematic->PlayCinematic();
}

// The model hears of the stop even if the entry can't be found. The cinematic finishes and is
// unregistered before the goal is told, so whatever the goal sets off finds that work done.
void CinematicChunkGoalHandler::OnCinematicCompleted(const SerializableGuid& goalId) {
    if (_cinematicModel != nullptr) _cinematicModel->OnExpeditionCinematicStopped();
    if (GoalPerDirector* entry = FindEntry(goalId))
        if (SceneCinematic* cinematic = entry->SceneCinematic.Get()) {
            cinematic->OnCinematicCompleted();
            if (_cinematicModel != nullptr) _cinematicModel->UnregisterSceneCinematic(*cinematic);
        }
    for (CinematicChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) {
            goal->OnCinematicDone();
            // Leaving at once means the goal list is not walked further after the goal has
            // reacted.
            return;
        }
}

// An unknown id passes null on, so ProvideGoalTarget must accept a null entry.
std::vector<ICameraFocusable*> CinematicChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    return ProvideGoalTarget(FindEntry(goalId));
}

// With duplicate ids the first entry wins; null means no match.
GoalPerDirector* CinematicChunkGoalHandler::FindEntry(const SerializableGuid& goalId) const {
    for (const std::unique_ptr<GoalPerDirector>& entry : _goalsCinematics)
        if (entry->GoalID == goalId) return entry.get();
    return nullptr;
}

void CinematicChunkGoalHandler::Dispose() {
    HandlerBase::Dispose();
    // Dropping the reactions drops actions that point at this handler and its events. A marker
    // that fires later finds nothing in OnNotify and is ignored. They go before the signals, whose
    // addresses are their keys.
    _reactions.clear();
    // The directors keep their copies; the handler lets go of its own hold.
    _createdTimelines.clear();
    _runtimeSignalAssets.clear();
}

}  // namespace Tundralis::Gameplay
