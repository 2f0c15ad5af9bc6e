/*
 * Plays a timeline on a scene's objects. Awake resolves the authored bindings, BuildGraph makes
 * one behaviour for each custom clip, and Update evaluates the tracks at the current time, fires
 * the signals passed and then advances the time. A playback lasts from Play to Stop and spans
 * pauses: _inPlayback marks it, while _state says whether time is running. Bindings, clip states
 * and signal history refer to tracks by raw pointer, so they are meaningful only for the asset
 * they were made from.
 */
#include "platform/timeline/PlayableDirector.h"

#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TimelineAsset.h"

namespace Engine {

namespace {

// Every track that plays: muted tracks and their subtrees are left out.
template <typename Visit>
void ForEachPlayingTrack(const TrackAsset& track, Visit& visit) {
    // Returning before the children are reached is what mutes the whole subtree.
    if (track.IsMuted()) return;
    visit(track);
    for (const auto& child : track.GetChildTracks()) ForEachPlayingTrack(*child, visit);
}

// Takes the visitor by value and passes it down by reference, so one visitor object serves the
// whole walk.
template <typename Visit>
void ForEachPlayingTrack(const TimelineAsset& timeline, Visit visit) {
    for (const auto& track : timeline.GetRootTracks()) ForEachPlayingTrack(*track, visit);
}

// The track named by a path of names from a root ("Group/Track").
const TrackAsset* FindByNamePath(const TimelineAsset& timeline, const std::string& path) {
    // For "Group/Track" the first pass finds Group among the roots and the second finds Track
    // among its children. The first of equal names wins, and muted tracks are found too. An empty
    // piece, as after a trailing slash, only matches a track with an empty name.
    const std::vector<std::unique_ptr<TrackAsset>>* level = &timeline.GetRootTracks();
    const TrackAsset* found = nullptr;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t slash = path.find('/', begin);
        const std::string name = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        found = nullptr;
        for (const auto& track : *level)
            if (track->GetName() == name) {
                found = track.get();
                break;
            }
        if (found == nullptr || slash == std::string::npos) return found;
        level = &found->GetChildTracks();
        begin = slash + 1;
    }
    return found;
}

// A track may be bound to an object or to one of its components; anything else, null included,
// gives null.
GameObject* AsGameObject(Object* bound) {
    if (auto* object = dynamic_cast<GameObject*>(bound)) return object;
    if (auto* component = dynamic_cast<Component*>(bound)) return component->GetGameObject();
    return nullptr;
}

}  // namespace

PlayableDirector::PlayableDirector() = default;
// Defined where PlayableBehaviour is a complete type, which destroying the clip states needs. It
// sends no pause callbacks; OnDestroy does that.
PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::ReadFields(FieldReader& fields) {
    _playOnAwake = fields.Bool("playOnAwake");
    const std::string wrap = fields.String("wrapMode", "None");
    // An unknown wrap mode reads as None.
    _wrapMode = wrap == "Hold" ? WrapMode::Hold : wrap == "Loop" ? WrapMode::Loop : WrapMode::None;
    if (fields.Has("timeline")) {
        auto timeline = std::make_shared<TimelineAsset>();
        FieldReader document = fields.Child("timeline");
        timeline->ReadFields(document);
        _asset = std::move(timeline);
    }
    // Sized before reading: the deferred references point into the entries.
    _authoredBindings.assign(fields.ArraySize("bindings"), {});
    for (size_t i = 0; i < _authoredBindings.size(); ++i) {
        FieldReader entry = fields.Element("bindings", i);
        _authoredBindings[i].track = entry.String("track");
        entry.Reference("object", _authoredBindings[i].object);
    }
    _authoredReferences.assign(fields.ArraySize("references"), {});
    for (size_t i = 0; i < _authoredReferences.size(); ++i) {
        FieldReader entry = fields.Element("references", i);
        _authoredReferences[i].name = entry.String("name");
        entry.Reference("object", _authoredReferences[i].object);
    }
}

// Turns the names read by ReadFields into entries keyed by track. An authored entry replaces a
// value set earlier for the same name or track, and a path that matches no track is skipped.
void PlayableDirector::ApplyAuthoredBindings() {
    for (const AuthoredReference& reference : _authoredReferences)
        _references[reference.name] = Ref<Object>(reference.object.Get());
    if (_asset == nullptr) return;
    for (const AuthoredBinding& binding : _authoredBindings)
        if (const TrackAsset* track = FindByNamePath(*_asset, binding.track))
            _bindings[track] = Ref<Object>(binding.object.Get());
}

void PlayableDirector::Awake() {
    ApplyAuthoredBindings();
    // Play comes last because building the graph hands this director to CreatePlayable, which may
    // ask for the references and bindings.
    if (_playOnAwake) Play();
}

// The old asset is released last, after everything that points to its tracks has been dropped. The
// second DestroyGraph covers a graph that a Stopped listener may have built during Stop.
// References are keyed by name, not by track, and stay.
void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    Stop();
    DestroyGraph();
    _bindings.clear();
    _animationClips.clear();
    _asset = std::move(asset);
}

double PlayableDirector::GetDuration() const { return _asset != nullptr ? _asset->GetDuration() : 0.0; }

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (track != nullptr) _bindings[track] = Ref<Object>(value);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    const auto it = _bindings.find(track);
    return it != _bindings.end() ? it->second.Get() : nullptr;
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* value) { _references[name] = Ref<Object>(value); }

Object* PlayableDirector::GetReferenceValue(const std::string& name) const {
    const auto it = _references.find(name);
    return it != _references.end() ? it->second.Get() : nullptr;
}

// Answers from the last evaluation; empty when the track held no clip then or the graph has been
// destroyed since.
std::string PlayableDirector::PlayingAnimationClip(const TrackAsset* track) const {
    const auto it = _animationClips.find(track);
    return it != _animationClips.end() ? it->second : std::string();
}

// Clears the clip states without pausing them, so a graph with playing clips must go through
// DestroyGraph first, as RebuildGraph does. Muting is read here for custom clips: changing it
// later shows only after a rebuild, while the other tracks check it on each pass.
void PlayableDirector::BuildGraph() {
    _clips.clear();
    _graphValid = _asset != nullptr;
    if (_asset == nullptr) return;
    ForEachPlayingTrack(*_asset, [this](const TrackAsset& track) {
        const auto& clips = track.GetClips();
        for (size_t i = 0; i < clips.size(); ++i) {
            // Clips without an asset belong to no behaviour; activation and animation tracks are
            // handled directly in EvaluateAt.
            if (clips[i].asset == nullptr) continue;
            ClipState state;
            state.track = &track;
            state.clip = i;
            state.behaviour = clips[i].asset->CreatePlayable(*this);
            if (state.behaviour != nullptr) _clips.push_back(std::move(state));
        }
    });
}

void PlayableDirector::DestroyGraph() {
    // Moved out first: a pause callback may stop or rebuild this director.
    std::vector<ClipState> clips = std::move(_clips);
    _clips.clear();
    _graphValid = false;
    _animationClips.clear();
    for (ClipState& state : clips)
        if (state.playing) {
            state.playing = false;
            state.behaviour->OnBehaviourPause();
        }
}

void PlayableDirector::RebuildGraph() {
    DestroyGraph();
    BuildGraph();
}

// Applies the current time without advancing it or firing signals, and works while the director is
// not playing.
void PlayableDirector::Evaluate() {
    if (!_graphValid) BuildGraph();
    EvaluateAt(_time);
}

void PlayableDirector::EvaluateAt(double time) {
    if (_asset == nullptr) return;
    ++_evaluations;
    // Activation and animation tracks are applied before the custom clips, so behaviours meet
    // objects already in the state for this time.
    ForEachPlayingTrack(*_asset, [this, time](const TrackAsset& track) {
        const bool activation = dynamic_cast<const ActivationTrack*>(&track) != nullptr;
        const bool animation = dynamic_cast<const AnimationTrack*>(&track) != nullptr;
        if (!activation && !animation) return;
        const TimelineClip* held = nullptr;
        // Where clips overlap, the first in the track's list wins.
        for (const TimelineClip& clip : track.GetClips())
            if (clip.Holds(time)) {
                held = &clip;
                break;
            }
        if (activation) {
            // An activation track switches its object off whenever no clip holds the time, gaps
            // between clips included.
            if (GameObject* object = AsGameObject(GetGenericBinding(&track))) object->SetActive(held != nullptr);
        } else if (held != nullptr) {
            _animationClips[&track] = held->animationClip.empty() ? held->displayName : held->animationClip;
        } else {
            _animationClips.erase(&track);
        }
    });
    for (size_t i = 0; i < _clips.size() && _graphValid; ++i) {
        ClipState& state = _clips[i];
        const TimelineClip& clip = state.track->GetClips()[state.clip];
        const bool holds = clip.Holds(time);
        // The playing flag turns "inside the clip" into single enter and leave callbacks. A clip
        // entered on this pass gets OnBehaviourPlay and then ProcessFrame at once; at time 3.5 a
        // clip that starts at 2 receives 1.5.
        if (holds && !state.playing) {
            state.playing = true;
            state.behaviour->OnBehaviourPlay();
        }
        if (holds) {
            state.behaviour->ProcessFrame(time - clip.start);
        } else if (state.playing) {
            state.playing = false;
            state.behaviour->OnBehaviourPause();
        }
    }
}

void PlayableDirector::Play() {
    if (_asset == nullptr) return;
    if (!_graphValid) BuildGraph();
    _state = PlayState::Playing;
    // Resuming from a pause skips this block, so Played is not raised again and the signal history
    // carries on.
    if (!_inPlayback) {
        // Set before Played is raised, so a listener that calls Play does not raise it a second
        // time. The -1 below lets a marker at time 0 count as passed.
        _inPlayback = true;
        // Markers before a later start fire only when retroactive.
        _signalsUpTo = _time > 0.0 ? _time : -1.0;
        // Cleared for each playback but not on a loop, so an emitOnce marker fires once however
        // often the timeline wraps.
        _firedOnce.clear();
        Played.Raise(this);
    }
}

void PlayableDirector::FireSignals(double time) {
    if (_asset == nullptr) return;
    _pendingSignals.clear();
    const double from = _signalsUpTo;
    ForEachPlayingTrack(*_asset, [this, time, from](const TrackAsset& track) {
        const auto* signals = dynamic_cast<const SignalTrack*>(&track);
        if (signals == nullptr) return;
        auto* receiver = dynamic_cast<INotificationReceiver*>(GetGenericBinding(&track));
        // Markers without a receiver are not recorded as fired, so a retroactive one can still
        // fire once a receiver is bound.
        if (receiver == nullptr) return;
        const auto& markers = signals->GetMarkers();
        for (size_t i = 0; i < markers.size(); ++i) {
            const SignalEmitter& marker = markers[i];
            if (marker.time > time) continue;
            const bool passed = marker.time > from;
            const std::pair<const TrackAsset*, size_t> key{&track, i};
            const bool fired = _firedOnce.count(key) != 0;
            // The window excludes its start and includes its end: going from 1.0 to 1.5 fires
            // markers at 1.2 and 1.5 but not at 1.0. A retroactive marker at 0.5 in a playback
            // begun at 2 is not in the window, yet fires on the first pass because it has not
            // fired before.
            if (!(passed || (marker.retroactive && !fired)) || (marker.emitOnce && fired)) continue;
            _firedOnce.insert(key);
            _pendingSignals.push_back({Ref<Object>(GetGenericBinding(&track)), marker});
        }
    });
    // Moved on before anyone is notified, so a receiver that stops and replays the director keeps
    // the fresh value that Play sets.
    _signalsUpTo = time;
    // Notified after the walk: a receiver may stop or change this director
    // (or play it again); the list keeps its room for the next pass.
    std::vector<PendingSignal> pending;
    pending.swap(_pendingSignals);
    // The reference is resolved again for each signal, as an earlier receiver may have changed the
    // scene; one that no longer yields a receiver is skipped.
    for (const PendingSignal& signal : pending)
        if (auto* receiver = dynamic_cast<INotificationReceiver*>(signal.receiver.Get()))
            receiver->OnNotify(*this, signal.marker, this);
    pending.clear();
    if (_pendingSignals.capacity() < pending.capacity()) _pendingSignals.swap(pending);
}

// Keeps the time, the graph and the playback. With the playing flags cleared, the first evaluation
// after a resume calls OnBehaviourPlay again for the clips it is inside.
void PlayableDirector::Pause() {
    if (_state != PlayState::Playing) return;
    _state = PlayState::Paused;
    for (ClipState& state : _clips)
        if (state.playing) {
            state.playing = false;
            state.behaviour->OnBehaviourPause();
        }
}

// Time and state are reset before the callbacks, so Stopped listeners see a director at rest at
// time 0.
void PlayableDirector::Stop() {
    _state = PlayState::Paused;
    _time = 0.0;
    DestroyGraph();
    EndPlayback();
}

void PlayableDirector::EndPlayback() {
    if (!_inPlayback) return;
    // Cleared before the event, so a listener that calls Stop does not raise Stopped again;
    // stopping an idle director raises nothing.
    _inPlayback = false;
    Stopped.Raise(this);
}

void PlayableDirector::Update() {
    if (_state != PlayState::Playing) return;
    const double duration = GetDuration();
    if (_time >= duration) {
        if (_wrapMode == WrapMode::None) {
            // The markers up to the very end still fire before the playback ends.
            FireSignals(duration);
            // Tested again because a receiver may have paused or stopped the director. A paused
            // one is left alone and ends on the first update after it resumes.
            if (_state == PlayState::Playing && _inPlayback) Stop();
            return;
        }
        // With a duration of 5, time 5.02 wraps to 0.02, and resetting the signal mark lets
        // markers from 0 on fire again. A zero duration takes the Hold branch, since fmod by zero
        // gives NaN.
        if (_wrapMode == WrapMode::Loop && duration > 0.0) {
            _time = std::fmod(_time, duration);
            _signalsUpTo = -1.0;
        } else {
            // Hold pins the time at the end and keeps evaluating there; the director stays in the
            // Playing state until something stops or pauses it.
            _time = duration;
        }
    }
    // Evaluated before the time advances, so the first update of a playback shows its start time
    // itself.
    EvaluateAt(_time);
    if (_state == PlayState::Playing) FireSignals(_time);
    _time += Time::DeltaTime();
}

// Ends a paused playback as well as a running one.
void PlayableDirector::OnDisable() {
    if (_inPlayback) Stop();
}

// Playing behaviours still get their pause callback, but Stopped is not raised from here.
void PlayableDirector::OnDestroy() {
    _state = PlayState::Paused;
    DestroyGraph();
    _inPlayback = false;
}

}  // namespace Engine
