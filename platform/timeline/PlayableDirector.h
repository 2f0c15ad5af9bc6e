#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {

class PlayableBehaviour;
class TimelineAsset;
class TrackAsset;

// Plays a timeline on the scene: advanced by the frame's game time while its
// object is active, it switches the objects bound to activation tracks,
// records the clip each animation track plays and drives the behaviours of
// custom clips. A playback ends at the timeline's end (wrap None), by Stop
// or when the object is deactivated; Stopped is raised once per playback.
class PlayableDirector : public Component {
public:
    ENGINE_CLASS(PlayableDirector, Component)
    enum class PlayState { Paused = 0, Playing = 1 };
    enum class WrapMode { Hold = 0, Loop = 1, None = 2 };

    PlayableDirector();
    ~PlayableDirector() override;

    TimelineAsset* GetPlayableAsset() const { return _asset.get(); }
    // Replaces the timeline (a running playback stops first); bindings to
    // tracks of the old timeline are dropped.
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    void Play();
    // Ends the playback: behaviours are paused, the graph goes, time is 0.
    void Stop();
    void Pause();
    PlayState GetState() const { return _state; }
    double GetTime() const { return _time; }
    void SetTime(double time) { _time = time; }
    double GetDuration() const;
    // Raised once when a playback ends (end, Stop, deactivation).
    Event<PlayableDirector*> Stopped;
    Event<PlayableDirector*> Played;

    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    // Named references the clips resolve through the director.
    void SetReferenceValue(const std::string& name, Object* value);
    Object* GetReferenceValue(const std::string& name) const;

    // Builds the graph again from the timeline (behaviours are made anew).
    void RebuildGraph();
    bool IsGraphValid() const { return _graphValid; }
    // Applies the timeline at the current time without advancing it.
    void Evaluate();
    // How many times the graph was evaluated (tests read it back).
    int EvaluationCount() const { return _evaluations; }
    // The clip an animation track plays now; empty when none.
    std::string PlayingAnimationClip(const TrackAsset* track) const;

    // `playOnAwake`, `wrapMode` ("Hold"/"Loop"/"None"), `timeline` (a timeline
    // document: name, duration, tracks), `bindings` ([{track, object}]: a
    // track named by its name path "Group/Track", an object by scene path),
    // `references` ([{name, object}]).
    void ReadFields(FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct ClipState {
        const TrackAsset* track = nullptr;
        size_t clip = 0;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };
    struct AuthoredBinding {
        std::string track;
        Ref<GameObject> object;
    };
    struct AuthoredReference {
        std::string name;
        Ref<GameObject> object;
    };

    void BuildGraph();
    void DestroyGraph();
    // Notifies the receivers of the signal markers passed since the last call.
    void FireSignals(double time);
    void EvaluateAt(double time);
    void EndPlayback();
    void ApplyAuthoredBindings();

    std::shared_ptr<TimelineAsset> _asset;
    WrapMode _wrapMode = WrapMode::None;
    bool _playOnAwake = false;
    PlayState _state = PlayState::Paused;
    bool _inPlayback = false;
    double _time = 0.0;
    bool _graphValid = false;
    int _evaluations = 0;
    std::vector<ClipState> _clips;
    std::unordered_map<const TrackAsset*, Ref<Object>> _bindings;
    std::unordered_map<const TrackAsset*, std::string> _animationClips;
    std::unordered_map<std::string, Ref<Object>> _references;
    std::vector<AuthoredBinding> _authoredBindings;
    std::vector<AuthoredReference> _authoredReferences;
    // Signals: the time up to which markers have fired in this playback, the
    // emit-once markers fired, and the notifications of one pass (reused).
    struct PendingSignal {
        Ref<Object> receiver;
        SignalEmitter marker;
    };
    double _signalsUpTo = -1.0;
    std::set<std::pair<const TrackAsset*, size_t>> _firedOnce;
    std::vector<PendingSignal> _pendingSignals;
};

}  // namespace Engine
