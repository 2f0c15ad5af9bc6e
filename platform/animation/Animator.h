#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorClipInfo.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/AnimatorUpdateMode.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

class AnimationClip;
class AnimatorController;
class RuntimeAnimatorController;
class StateMachineBehaviour;
class GameObject;
struct AnimatorControllerLayer;
struct MethodInfo;
struct AnimatorState;
struct AnimatorStateTransition;

// Plays a controller on its object: parameters, weighted layers, states and
// transitions, clip events delivered to the object's components by method
// name (declared in the MethodRegistry), state behaviours. Every enabled
// animator is stepped once per frame after Update by its runtime's
// AnimationWorld, on scaled or unscaled time by its update mode; Update(dt)
// steps it by hand.
//
// Fields: "controller" (a controller or override controller document path),
// "updateMode" ("Normal", "UnscaledTime"), "speed", "keepAnimatorStateOnDisable".
class Animator : public Component {
public:
    ENGINE_CLASS(Animator, Component)
    Animator();
    ~Animator() override;

    // The same number for the same text for the whole process (32-bit FNV-1a).
    static int StringToHash(std::string_view name);
    // The text a hash was made from, or empty.
    static std::string_view HashName(int hash);

    const RuntimeAnimatorController* GetRuntimeAnimatorController() const { return _controller.get(); }
    const std::shared_ptr<const RuntimeAnimatorController>& GetRuntimeAnimatorControllerShared() const {
        return _controller;
    }
    // Resets parameters and layers to the new controller's defaults; null clears it.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

    // Parameters. An unknown one is warned about (by name) and nothing changes;
    // getters answer the type's zero.
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    // A trigger stays set until a transition takes it.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool HasParameter(int hash) const { return _parameterIndex.count(hash) != 0; }
    // Moves on with every change of a parameter's value, a rebind and a new
    // controller: a driver that set a value sees whether it still stands.
    std::uint64_t GetParametersVersion() const { return _parametersVersion; }

    // Layers. Layer 0 always plays at full weight.
    int GetLayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view name) const;  // -1 when none
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Plays a state (short-name or full-path hash) from a normalised time at
    // the next step (Update(0) applies it at once). Layer -1 finds the first
    // layer that has the state. The state left gets its exit, the new one its
    // enter; a transition under way is dropped.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty (hashes 0) outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clips the layer's current state (next: the state a transition
    // enters) plays, with their weights; `clips` is cleared first and keeps
    // its capacity. Empty for a state without a clip or a missing layer.
    void GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& clips) const;
    void GetNextAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& clips) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const;
    int GetNextAnimatorClipInfoCount(int layer) const;

    // Steps by `deltaTime` seconds of this animator's clock (times its speed).
    void Update(float deltaTime);

    AnimatorUpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool GetKeepAnimatorStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Parameters to their defaults, every layer to its default state.
    void Rebind();

    // Calls `functionName` on every component of the object that declares a
    // fitting method; the first unreceived name per animator is logged once.
    // Clip events and playable graphs come through here. A receiver taking
    // the whole event sees `clip` as its clip (weight 1, no state).
    void FireEvent(const AnimationEvent& event, const AnimationClip& clip);

    void ReadFields(FieldReader& fields) override;

protected:
    using Component::Update;  // the frame's Update; the pass calls Update(delta)
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int hash = 0;
        int type = 0;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        std::uint64_t bit = 0;  // ParameterBit of its index
    };
    struct LayerState {
        float weight = 1.0f;
        int current = -1;
        float currentTime = 0.0f;  // clip seconds
        bool currentEntered = false;
        int next = -1;
        float nextTime = 0.0f;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        int pendingState = -1;
        float pendingNormalizedTime = 0.0f;
        // The transitions that wait for no exit time all failed in quietState
        // (-1: not known); of those, only the ones reading a parameter among
        // changedSinceQuiet (by ParameterBit) may hold since.
        int quietState = -1;
        std::uint64_t changedSinceQuiet = 0;
        // The state a steady step found to play a clip without events (-1:
        // none), with the clips epoch (plus one) of that clip and the state's
        // speed: while it stays steady in that state, a step only moves its clock.
        int eventlessState = -1;
        std::uint64_t eventlessAt = 0;
        const AnimationClip* eventlessClip = nullptr;
        float eventlessSpeed = 1.0f;
        // The same for a quiet state without behaviours whose clip has events
        // or whose transitions wait for exit times, kept at a step's end: from
        // the clock at eventsFrom, in the loop starting at eventsLoopStart (a
        // clip that does not loop runs one endless loop), no event fires until
        // the clip time passes eventsNext (infinite: none left in that loop),
        // while the clip (eventsClip, none for a state without one) keeps its
        // eventsCount events; the exit-time transitions are tested on each
        // step by the clock's normalised time (of clipLength, looping or not):
        // those reached once the time is at exitAt by its smallest, those
        // reached once per loop (exitEachLoop) one by one.
        int eventsState = -1;
        std::uint64_t eventsAt = 0;
        const AnimationClip* eventsClip = nullptr;
        std::size_t eventsCount = 0;
        bool exitTimes = false;
        bool exitEachLoop = false;
        float exitAt = 0.0f;
        bool clipLoops = false;
        float clipLength = 1.0f;
        float eventsSpeed = 1.0f;
        float eventsFrom = 0.0f;
        float eventsLoop = 0.0f;
        float eventsLoopStart = 0.0f;
        float eventsLength = 1.0f;
        float eventsNext = 0.0f;
    };
    // Whether a step of the layer from its clock by `delta` would fire no
    // event and reach no exit time, by what the last step kept; moves the
    // clock if so.
    bool QuietEventsStep(const AnimatorControllerLayer& layer, LayerState& runtime, float delta,
                         std::uint64_t clipsAt) const;
    // Whether no transition that waits for no exit time leaves the layer's
    // current state: they all failed there, and those reading a parameter
    // changed since fail again (then none counts as changed any more).
    bool Quiet(const AnimatorControllerLayer& layer, LayerState& runtime) const {
        if (runtime.current < 0 || runtime.quietState != runtime.current) return false;
        return runtime.changedSinceQuiet == 0 || QuietAfterChanges(layer, runtime);
    }
    bool QuietAfterChanges(const AnimatorControllerLayer& layer, LayerState& runtime) const;
    // Whether a step of a state from normalised time `previous` to
    // `normalized` reaches the transition's exit time.
    static bool ExitReached(const AnimatorStateTransition& transition, float normalized, float previous, bool loops);
    // Marks a parameter's change for the layers' waiting transitions.
    void Changed(const Parameter& parameter) {
        ++_parametersVersion;
        for (LayerState& layer : _layers) layer.changedSinceQuiet |= parameter.bit;
    }
    // Keeps, after a quiet step, where the next event of its clip lies.
    static void KeepNextEvent(LayerState& runtime, const AnimatorState& state, const AnimationClip* clip);

    Parameter* FindParameter(int hash, int type, const char* operation);
    const Parameter* FindParameter(int hash, int type) const;
    void WarnUnknownParameter(int hash, const char* operation) const;
    const AnimatorControllerLayer* ControllerLayer(int layer) const;
    float ClipLength(const AnimatorState& state) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    void ResolveClips() const;
    // Makes every clip event's receivers entry once, when the animator binds
    // or is enabled, so the events fired while playing find them made (and
    // allocate nothing).
    void PrepareEventReceivers();
    AnimatorStateInfo InfoOf(const AnimatorState& state, float time) const;
    void StepLayer(int layerIndex, float deltaTime);
    // The layer starts the transition; the rest of a step: a transition that
    // ran its time ends, and the states' behaviours hear of the update.
    void BeginTransition(int layerIndex, const AnimatorStateTransition& transition);
    void FinishTransition(int layerIndex);
    const AnimatorStateTransition* FindTransition(const AnimatorControllerLayer& layer, LayerState& runtime,
                                                  float previousTime) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    void FireClipEvents(int layerIndex, const AnimatorState& state, float from, float to, bool includeStart);
    void FireEvent(const AnimationEvent& event, const AnimationClip& clip, float weight, const AnimatorStateInfo& state);
    // Weight of the current state's clips through a transition (1 outside one).
    float CurrentBlend(const LayerState& runtime) const;
    void ClipInfoOf(int layer, int state, float weight, std::vector<AnimatorClipInfo>& clips) const;
    using Callback = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    void Notify(int layerIndex, int state, float time, Callback callback);
    void Enter(int layerIndex, int state, float time);
    void Exit(int layerIndex, int state, float time);
    void Updated(int layerIndex, int state, float time);

    std::shared_ptr<const RuntimeAnimatorController> _controller;
    // The layers of its state machine, read once when the controller is set.
    const AnimatorControllerLayer* _controllerLayers = nullptr;
    // Whether any state's clip has curves, worked out at _curvesKnownAt (the
    // clips epoch plus one; 0: not known).
    std::uint64_t _curvesKnownAt = 0;
    // The controller's clip for each clip number, resolved at _resolvedAt
    // (the clips epoch plus one; 0: not resolved).
    mutable std::vector<const AnimationClip*> _resolvedClips;
    mutable std::uint64_t _resolvedAt = 0;
    bool _anyCurves = false;
    std::vector<Parameter> _parameters;
    std::unordered_map<int, int> _parameterIndex;
    // The index the setters last found for a hash (-1: none since the
    // controller was set): an animator's driver sets the same name each frame.
    int _setHash = 0;
    int _setIndex = -1;
    std::uint64_t _parametersVersion = 1;
    std::vector<LayerState> _layers;
    std::unordered_set<std::string> _unreceivedEvents;
    // What the receivers were last looked up for: the controller (held, so
    // it cannot be another at the same address) and the components' types.
    // A pooled object enabled again asks nothing anew.
    mutable std::shared_ptr<const RuntimeAnimatorController> _preparedFor;
    mutable std::size_t _preparedTypes = 0;
    // The receivers of each event name fired so far, in component order,
    // looked up for a generation of the object's component types and a
    // version of the declared methods; entries stay, so a refill after a
    // change allocates nothing.
    struct EventReceiver {
        std::uint32_t component = 0;
        const MethodInfo* method = nullptr;
    };
    struct EventReceivers {
        std::string functionName;
        std::vector<EventReceiver> receivers;
        std::uint64_t typesAt = 0;
        std::uint64_t methodsAt = 0;
    };
    // Moves on when the types of the object's components, in order, differ
    // from the last ones seen; looked at again only once the hierarchy
    // version moved (components joining or leaving move it, as does any
    // object's new parent).
    std::uint64_t ComponentTypesGeneration(const GameObject& object);
    std::vector<const std::type_info*> _componentTypes;
    std::uint64_t _componentTypesAt = 0;
    std::uint64_t _componentTypesGeneration = 1;
    // The entry of `functionName`, its receivers up to date.
    size_t ReceiversOf(const std::string& functionName, const GameObject& object);
    std::vector<EventReceivers> _eventReceivers;
    AnimationEvent _wholeEvent;  // handed to receivers taking the whole event
    bool _firingWholeEvent = false;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    float _speed = 1.0f;
    bool _keepStateOnDisable = false;
};

}  // namespace Engine
