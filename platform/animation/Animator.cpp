/*
 * Runs the state machine of each layer of a controller: parameters are set by hash, Update
 * advances the layers, transitions test the parameters, and clips fire events into methods of the
 * game object's components. Layers with nothing to decide take short paths that only move the
 * clock, guarded by remembered facts about the state, the clips and the changed parameters. Those
 * facts must be dropped whenever the controller, the clips or the clock changes by another route.
 * Receivers of events can call back into the animator, so much of the order here exists to keep
 * its state consistent during such calls.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

// Parameters store their type as an int, so the enum values are converted once here for the
// comparisons below.
constexpr int kFloat = static_cast<int>(AnimatorControllerParameterType::Float);
constexpr int kInt = static_cast<int>(AnimatorControllerParameterType::Int);
constexpr int kBool = static_cast<int>(AnimatorControllerParameterType::Bool);
constexpr int kTrigger = static_cast<int>(AnimatorControllerParameterType::Trigger);
// Loops walked for events in one step; a huge step skips the rest.
constexpr int kMaxEventLoops = 64;

// Filled by StringToHash and read by HashName, so that warnings can print a name where callers
// pass a number. A function-local static exists from its first use, whichever caller comes first.
std::unordered_map<int, std::string>& HashNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // The name may be the short one or the full path, since either hash matches. A hash of 0 is
    // refused, so an info whose hashes are 0 matches no name. The lookup also records the name in
    // the hash table.
    const int hash = Animator::StringToHash(name);
    return hash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

// This is 32-bit FNV-1a, with the unsigned result cast to int, so hashes can be negative: "a"
// gives 3826002220, which becomes -468965076. Hashes stored elsewhere depend on this exact
// arithmetic.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast to unsigned char keeps bytes above 127 from being sign-extended, which would
        // change the upper bits of the hash on platforms where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const int result = static_cast<int>(hash);
    auto& names = HashNames();
    // The first name seen for a hash stays; a second name with the same hash does not replace it.
    // The string is copied only for a new hash.
    if (names.find(result) == names.end()) names.emplace(result, std::string(name));
    return result;
}

std::string_view Animator::HashName(int hash) {
    const auto& names = HashNames();
    // The returned view points into the table. It stays valid because entries are not erased and
    // an unordered_map does not move its elements when it grows. An unknown hash gives an empty
    // view.
    const auto it = names.find(hash);
    return it == names.end() ? std::string_view() : std::string_view(it->second);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ReadFields(FieldReader& fields) {
    const std::string path = fields.String("controller");
    // An empty path leaves the present controller alone. Loading goes through the runtime's cache,
    // so animators naming the same path share one definition.
    if (!path.empty()) {
        try {
            SetRuntimeAnimatorController(AnimationWorld::For(Runtime::Current()).LoadAnyController(path));
        } catch (const ContentError& error) {
            // Reported again as an error of this field, so the message names both the component's
            // field and the document that failed.
            fields.Fail("controller", error.what());
        }
    }
    const std::string mode = fields.String("updateMode", "Normal");
    if (mode == "Normal") _updateMode = AnimatorUpdateMode::Normal;
    else if (mode == "UnscaledTime") _updateMode = AnimatorUpdateMode::UnscaledTime;
    else fields.Fail("updateMode", "unknown update mode '" + mode + "'");
    // The present values serve as defaults, so a field left out changes nothing.
    _speed = fields.Float("speed", _speed);
    _keepStateOnDisable = fields.Bool("keepAnimatorStateOnDisable", _keepStateOnDisable);
}

void Animator::OnEnable() {
    // Without a current runtime the animator joins no world and has to be updated by its caller;
    // the receivers are prepared either way.
    if (Runtime* runtime = Runtime::TryCurrent()) AnimationWorld::For(*runtime).Add(*this);
    PrepareEventReceivers();
}

void Animator::OnDisable() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (AnimationWorld* world = AnimationWorld::Find(*runtime)) world->Remove(*this);
    // Unless the state is to be kept, parameters, layer weights and states go back to the
    // controller's defaults, so the next enable starts from the beginning.
    if (!_keepStateOnDisable) Rebind();
}

// Drops all that was derived from the old controller before reading the new one, then builds
// parameters and layers and rebinds. A null controller ends with no layers and no parameters,
// which the other methods treat as nothing to do.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    _controllerLayers = nullptr;
    // Stamps are stored as the clips epoch plus one, so 0 means not known yet and forces a fresh
    // look at the new controller's clips.
    _curvesKnownAt = 0;
    _resolvedAt = 0;
    _parameters.clear();
    _parameterIndex.clear();
    // The remembered index of the last set parameter points into the table just cleared, so it has
    // to go too.
    _setIndex = -1;
    ++_parametersVersion;
    _layers.clear();
    if (!_controller) return;
    const AnimatorController& definition = _controller->Controller();
    // A raw pointer into the definition, kept to spare the path through the controller on each
    // access. It has to be renewed together with _controller.
    _controllerLayers = definition.Layers().data();
    for (const auto& parameter : definition.Parameters()) {
        // On a duplicate hash emplace keeps the first index, but the second parameter still takes
        // its slot below. That keeps _parameters in step with the definition, whose order Rebind
        // and the transition conditions use as index.
        _parameterIndex.emplace(parameter.nameHash, static_cast<int>(_parameters.size()));
        // The size is read before the push, so it equals the index of the new parameter and its
        // bit matches that index.
        _parameters.push_back(Parameter{parameter.nameHash, static_cast<int>(parameter.type), parameter.defaultFloat,
                                        parameter.defaultInt, parameter.defaultBool,
                                        ParameterBit(static_cast<int>(_parameters.size()))});
    }
    // Sized before Rebind, which fills as many layers as it finds.
    _layers.resize(definition.Layers().size());
    // With a new controller, an event without a receiver may be warned about once more.
    _unreceivedEvents.clear();
    Rebind();
    PrepareEventReceivers();
}

void Animator::PrepareEventReceivers() {
    // Looks up the receivers of the events in the controller's clips ahead of time, so that the
    // first firing during play finds its list ready. Without a controller or an object the mark is
    // reset, so a later call does the work.
    const GameObject* object = GetGameObject();
    if (!_controller || object == nullptr) {
        _preparedFor.reset();
        return;
    }
    const auto& components = object->Components();
    // A fingerprint of the component types in their order, with the count as the seed. With two
    // components whose type hashes are 5 and 7 it is (2 * 31 + 5) * 31 + 7 = 2084; swapped it is
    // 2144, so a change of order is seen as well.
    std::size_t types = components.size();
    for (const auto& owned : components)
        if (const Component* component = owned.get()) types = types * 31 + typeid(*component).hash_code();
    // Enabling the same animator again costs just the fingerprint while neither its controller nor
    // its component types differ.
    if (_preparedFor == _controller && _preparedTypes == types) return;
    _preparedFor = _controller;
    _preparedTypes = types;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const auto* definition = ControllerLayer(static_cast<int>(layer));
        if (definition == nullptr) continue;
        for (const AnimatorState& state : definition->states) {
            const AnimationClip* clip = ClipOf(state);
            if (clip == nullptr) continue;
            // Called for its side effect, the filled entry; the index is not needed here.
            for (const AnimationEvent& event : clip->GetEvents()) (void)ReceiversOf(event.functionName, *object);
        }
    }
}

void Animator::Rebind() {
    // Puts parameters and layers back to their defaults without rebuilding the tables. It needs
    // _parameters and _layers to match the definition in size and order, as
    // SetRuntimeAnimatorController leaves them.
    if (!_controller) return;
    const AnimatorController& definition = _controller->Controller();
    for (size_t i = 0; i < _parameters.size(); ++i) {
        const auto& parameter = definition.Parameters()[i];
        _parameters[i].floatValue = parameter.defaultFloat;
        _parameters[i].intValue = parameter.defaultInt;
        _parameters[i].boolValue = parameter.defaultBool;
    }
    ++_parametersVersion;
    // Fresh layers know no quiet state.
    for (size_t i = 0; i < _layers.size(); ++i) {
        // Replacing the whole layer state also drops a pending Play, a transition under way and
        // the remembered quiet steps, none of which may outlive the reset.
        LayerState fresh;
        // The base layer ignores its default weight and gets 1; SetLayerWeight refuses to change
        // it later.
        fresh.weight = i == 0 ? 1.0f : definition.Layers()[i].defaultWeight;
        fresh.current = definition.Layers()[i].defaultState;
        _layers[i] = fresh;
    }
}

// Parameters

void Animator::WarnUnknownParameter(int hash, const char* operation) const {
    // Also used when the parameter exists with another type. The name is known only if it went
    // through StringToHash in this process; otherwise the number is printed.
    const std::string_view name = HashName(hash);
    Log::Warning(std::string("Animator.") + operation + ": parameter '" +
                     (name.empty() ? std::to_string(hash) : std::string(name)) + "' does not exist.",
                 this);
}

Animator::Parameter* Animator::FindParameter(int hash, int type, const char* operation) {
    // Remembers the last parameter set, so code that sets the same one each frame skips the map
    // lookup. The hash is compared along with the index, and a new controller resets the index.
    if (_setIndex < 0 || _setHash != hash) {
        const auto it = _parameterIndex.find(hash);
        if (it == _parameterIndex.end()) {
            WarnUnknownParameter(hash, operation);
            return nullptr;
        }
        _setHash = hash;
        _setIndex = it->second;
    }
    Parameter& parameter = _parameters[static_cast<size_t>(_setIndex)];
    // The type is tested after the lookup, on each call, because the remembered entry says nothing
    // about the type the caller wants.
    if (parameter.type != type) {
        WarnUnknownParameter(hash, operation);
        return nullptr;
    }
    return &parameter;
}

// The reading counterpart: it stays silent on a miss and leaves the remembered index alone, and
// the getters turn null into false or 0.
const Animator::Parameter* Animator::FindParameter(int hash, int type) const {
    const auto it = _parameterIndex.find(hash);
    if (it == _parameterIndex.end() || _parameters[static_cast<size_t>(it->second)].type != type) return nullptr;
    return &_parameters[static_cast<size_t>(it->second)];
}

void Animator::SetBool(int hash, bool value) {
    // A change is reported only when the value differs. Setting the same value each frame
    // therefore does not make quiet layers test their transitions again.
    if (Parameter* parameter = FindParameter(hash, kBool, "SetBool"); parameter && parameter->boolValue != value) {
        parameter->boolValue = value;
        Changed(*parameter);
    }
}
bool Animator::GetBool(int hash) const {
    // A trigger reads as the flag it is.
    const Parameter* parameter = FindParameter(hash, kBool);
    if (parameter == nullptr) parameter = FindParameter(hash, kTrigger);
    return parameter != nullptr && parameter->boolValue;
}
void Animator::SetInteger(int hash, int value) {
    if (Parameter* parameter = FindParameter(hash, kInt, "SetInteger"); parameter && parameter->intValue != value) {
        parameter->intValue = value;
        Changed(*parameter);
    }
}
int Animator::GetInteger(int hash) const {
    const Parameter* parameter = FindParameter(hash, kInt);
    return parameter == nullptr ? 0 : parameter->intValue;
}
void Animator::SetFloat(int hash, float value) {
    // NaN equals nothing, itself included, so setting it counts as a change each time.
    if (Parameter* parameter = FindParameter(hash, kFloat, "SetFloat"); parameter && !(parameter->floatValue == value)) {
        parameter->floatValue = value;
        Changed(*parameter);
    }
}
float Animator::GetFloat(int hash) const {
    const Parameter* parameter = FindParameter(hash, kFloat);
    return parameter == nullptr ? 0.0f : parameter->floatValue;
}
void Animator::SetTrigger(int hash) {
    // The flag stays up until a transition that tests it is taken or ResetTrigger lowers it.
    // Setting it twice before that has the effect of setting it once.
    if (Parameter* parameter = FindParameter(hash, kTrigger, "SetTrigger"); parameter && !parameter->boolValue) {
        parameter->boolValue = true;
        Changed(*parameter);
    }
}
void Animator::ResetTrigger(int hash) {
    if (Parameter* parameter = FindParameter(hash, kTrigger, "ResetTrigger"); parameter && parameter->boolValue) {
        parameter->boolValue = false;
        Changed(*parameter);
    }
}

// Layers

const AnimatorControllerLayer* Animator::ControllerLayer(int layer) const {
    // The single bounds check for layer numbers from callers: null covers no controller, negative
    // numbers and numbers past the end. The indexing of _layers after a non-null result relies on
    // it.
    if (_controllerLayers == nullptr || layer < 0 || layer >= static_cast<int>(_layers.size())) return nullptr;
    return _controllerLayers + layer;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < GetLayerCount(); ++i)
        if (ControllerLayer(i)->name == name) return i;
    return -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    return definition == nullptr ? std::string_view() : std::string_view(definition->name);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0.0f;
    return _layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= GetLayerCount()) return;  // the base layer stays at 1
    // Clamped to 0 to 1, so 1.5 is stored as 1 and -0.2 as 0.
    _layers[static_cast<size_t>(layer)].weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

// States

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // A negative layer number searches the layers in order, and the first one that has the state
    // takes it. This only records a request: StepLayer carries it out at the start of the layer's
    // next step, so a behaviour or an event receiver can call it in the middle of a step. A second
    // call for the same layer before then replaces the first.
    for (int i = 0; i < GetLayerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const auto& byHash = ControllerLayer(i)->stateByHash;
        const auto found = byHash.find(stateHash);
        if (found == byHash.end()) continue;
        LayerState& runtime = _layers[static_cast<size_t>(i)];
        runtime.pendingState = found->second;
        // An infinite or NaN start time would spoil the layer's clock for good, so it becomes the
        // start of the state.
        runtime.pendingNormalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
        return;
    }
    const std::string_view name = HashName(stateHash);
    Log::Warning("Animator.Play: state '" + (name.empty() ? std::to_string(stateHash) : std::string(name)) +
                     "' could not be found.",
                 this);
}

const AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    if (state.clip < 0) return nullptr;
    // Clips are resolved for the whole controller at once and again whenever the epoch moves, so
    // clips exchanged at run time are picked up by the next call. The cache is filled from a const
    // method, since it does not alter what the animator stands for.
    if (_resolvedAt != RuntimeAnimatorController::ClipsEpoch() + 1) ResolveClips();
    const auto index = static_cast<size_t>(state.clip);
    return index < _resolvedClips.size() ? _resolvedClips[index] : nullptr;
}

// Every clip number beyond the controller's clips resolves to none.
void Animator::ResolveClips() const {
    // The clip numbers are those of the underlying controller, while ResolveClip is asked of
    // _controller itself, which may be an override that answers with another clip.
    _resolvedClips.resize(_controller->Controller().Clips().size());
    for (size_t i = 0; i < _resolvedClips.size(); ++i) _resolvedClips[i] = _controller->ResolveClip(static_cast<int>(i));
    // Stamped after the fill, in the same form ClipOf compares with.
    _resolvedAt = RuntimeAnimatorController::ClipsEpoch() + 1;
}

float Animator::ClipLength(const AnimatorState& state) const {
    const AnimationClip* clip = ClipOf(state);
    // A state without a clip counts as one second long, so its normalized time equals its seconds
    // and exit times still work.
    return clip == nullptr ? 1.0f : clip->GetLength();
}

AnimatorStateInfo Animator::InfoOf(const AnimatorState& state, float time) const {
    AnimatorStateInfo info;
    const AnimationClip* clip = ClipOf(state);
    const float length = clip == nullptr ? 1.0f : clip->GetLength();
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.nameHash;
    // Not wrapped: 3 seconds into a 2 second clip gives 1.5, the second loop half done.
    info.normalizedTime = time / length;
    info.speed = state.speed;
    // The playing time at the state's speed: a 2 second clip lasts 4 at speed 0.5 and 1 at speed
    // -2. Speed 0 keeps the clip length instead of dividing by zero.
    info.length = state.speed != 0.0f ? length / std::abs(state.speed) : length;
    info.loop = clip != nullptr && clip->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    if (definition == nullptr) return {};
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    // A state index below 0 means none, so a default info is returned instead of reading before
    // the state list.
    if (runtime.current < 0) return {};
    return InfoOf(definition->states[static_cast<size_t>(runtime.current)], runtime.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    if (definition == nullptr) return {};
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    if (runtime.next < 0) return {};
    return InfoOf(definition->states[static_cast<size_t>(runtime.next)], runtime.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return ControllerLayer(layer) != nullptr && _layers[static_cast<size_t>(layer)].next >= 0;
}

float Animator::CurrentBlend(const LayerState& runtime) const {
    // The share of the current state, which falls from 1 to 0 during a transition: 0.1 elapsed of
    // 0.4 gives 0.75. Outside a transition, or in one without a duration, the current state counts
    // in full, and the early return also avoids dividing by zero.
    if (runtime.next < 0 || runtime.transitionDuration <= 0.0f) return 1.0f;
    return std::clamp(1.0f - runtime.transitionElapsed / runtime.transitionDuration, 0.0f, 1.0f);
}

void Animator::ClipInfoOf(int layer, int state, float weight, std::vector<AnimatorClipInfo>& clips) const {
    // Cleared before the checks, so a caller who reuses the vector never sees clips from an
    // earlier call. The result is empty or holds one clip.
    clips.clear();
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    if (definition == nullptr || state < 0) return;
    if (const AnimationClip* clip = ClipOf(definition->states[static_cast<size_t>(state)]))
        clips.push_back(AnimatorClipInfo{clip, weight});
}

void Animator::GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& clips) const {
    if (ControllerLayer(layer) == nullptr) return clips.clear();
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    ClipInfoOf(layer, runtime.current, CurrentBlend(runtime), clips);
}

void Animator::GetNextAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& clips) const {
    if (ControllerLayer(layer) == nullptr) return clips.clear();
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    // The rest of the current state's share, so the two weights add up to 1 during a transition.
    // Without a transition next is below 0 and the list stays empty.
    ClipInfoOf(layer, runtime.next, 1.0f - CurrentBlend(runtime), clips);
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    if (definition == nullptr) return 0;
    const int state = _layers[static_cast<size_t>(layer)].current;
    // Either 0 or 1, in line with what ClipInfoOf would put in the list.
    return state >= 0 && ClipOf(definition->states[static_cast<size_t>(state)]) != nullptr ? 1 : 0;
}

int Animator::GetNextAnimatorClipInfoCount(int layer) const {
    const AnimatorControllerLayer* definition = ControllerLayer(layer);
    if (definition == nullptr) return 0;
    const int state = _layers[static_cast<size_t>(layer)].next;
    return state >= 0 && ClipOf(definition->states[static_cast<size_t>(state)]) != nullptr ? 1 : 0;
}

// Stepping

void Animator::Update(float deltaTime) {
    // Steps the layers from the base up, then samples curves. Each layer tries the cheapest path
    // first: a clock-only step for a clip without events, then a step known to end before the next
    // event or exit time, and StepLayer for the rest.
    if (!_controller) return;
    const float delta = deltaTime * _speed;
    // Read once for all layers. If an event moves the epoch in the middle, the stamps of later
    // layers no longer match and they take the full step.
    const std::uint64_t clipsAt = RuntimeAnimatorController::ClipsEpoch() + 1;
    // The count is read afresh each round, because an event fired by one layer can replace the
    // controller.
    for (int i = 0; i < GetLayerCount(); ++i) {
        LayerState& runtime = _layers[static_cast<size_t>(i)];
        const AnimatorControllerLayer& layer = _controllerLayers[i];
        // What a steady step does when the clip has no event to fire.
        if (runtime.eventlessState >= 0 && runtime.eventlessState == runtime.current && runtime.pendingState < 0 &&
            runtime.currentEntered && runtime.next < 0 && runtime.eventlessAt == clipsAt &&
            (runtime.eventlessClip == nullptr || runtime.eventlessClip->GetEvents().empty()) && Quiet(layer, runtime)) {
            // Uses the speed remembered with the state, so this path needs neither the state's
            // definition nor its clip lookup.
            runtime.currentTime += delta * runtime.eventlessSpeed;
            continue;
        }
        if (QuietEventsStep(layer, runtime, delta, clipsAt)) continue;
        StepLayer(i, delta);
    }
    if (!_controller) return;  // an event took it away
    // Curves to sample: looked for again only when the clips may have changed.
    if (const std::uint64_t clips = RuntimeAnimatorController::ClipsEpoch() + 1; clips != _curvesKnownAt) {
        // Remembers whether any clip in any layer has curves, so controllers without them skip the
        // sampling walk until the clips epoch moves.
        _curvesKnownAt = clips;
        _anyCurves = false;
        for (int i = 0; i < GetLayerCount() && !_anyCurves; ++i)
            for (const AnimatorState& state : ControllerLayer(i)->states)
                if (const AnimationClip* clip = ClipOf(state); clip != nullptr && !clip->GetCurves().empty()) {
                    _anyCurves = true;
                    break;
                }
    }
    // Sampling waits until the layers have stepped, so it sees clocks and states after the
    // transitions of this update.
    if (GameObject* object = GetGameObject(); object != nullptr && _anyCurves) {
        for (int i = 0; i < GetLayerCount(); ++i) {
            const LayerState& runtime = _layers[static_cast<size_t>(i)];
            const AnimatorControllerLayer& definition = *ControllerLayer(i);
            // A layer without weight would add nothing, so its curves are not read.
            if (runtime.current < 0 || runtime.weight <= 0.0f) continue;
            const AnimationClip* clip = ClipOf(definition.states[static_cast<size_t>(runtime.current)]);
            if (clip == nullptr || clip->GetCurves().empty()) continue;
            float blend = 1.0f;
            if (runtime.next >= 0 && runtime.transitionDuration > 0.0f)
                blend = 1.0f - runtime.transitionElapsed / runtime.transitionDuration;
            const float length = clip->GetLength();
            // The clock of a looping state runs on without wrapping, so it is folded into the clip
            // here: 5 seconds in a 2 second clip samples at 1. A clip that does not loop gets the
            // clock as it is.
            const float time = clip->IsLooping() ? std::fmod(runtime.currentTime, length) : runtime.currentTime;
            // Layer weight and transition share multiply: weight 0.5 with 0.1 elapsed of 0.4 gives
            // 0.5 * 0.75 = 0.375.
            clip->SampleInto(object->GetTransform(), time, runtime.weight * blend);
        }
    }
}

void Animator::StepLayer(int layerIndex, float delta) {
    // One full step of a layer, in a fixed order: a requested Play, entering the state, the clocks
    // with their events, the search for a transition, its start or end, and the notes that let
    // later steps be short.
    const AnimatorControllerLayer& definition = *ControllerLayer(layerIndex);
    LayerState& runtime = _layers[static_cast<size_t>(layerIndex)];

    if (runtime.pendingState >= 0) {
        const int target = runtime.pendingState;
        // Cleared before the exit callback runs, so a Play made from inside that callback is kept
        // for the next step.
        runtime.pendingState = -1;
        if (runtime.next >= 0) runtime.next = -1;
        // A state that was requested but not yet entered gets no exit call, which keeps enter and
        // exit calls in pairs.
        if (runtime.current >= 0 && runtime.currentEntered) Exit(layerIndex, runtime.current, runtime.currentTime);
        runtime.current = target;
        // The request is in normalized time and the clock in seconds: 0.5 of a 2 second clip
        // starts at 1.
        runtime.currentTime =
            runtime.pendingNormalizedTime * ClipLength(definition.states[static_cast<size_t>(target)]);
        // Lets the entering branch below run in this same step, so the state is entered before its
        // clock moves.
        runtime.currentEntered = false;
    }
    // A layer without a default state stays idle until Play gives it one.
    if (runtime.current < 0) return;

    const AnimatorState* current = &definition.states[static_cast<size_t>(runtime.current)];
    // A steady layer: no transition under way, none that waits for an exit
    // time, the others failed on these parameters in this state, and no
    // behaviours to tell. Only its clock and its clip's events move, unless
    // an event changes a parameter.
    const bool steady = runtime.currentEntered && runtime.next < 0 && !current->hasExitTimeTransition &&
                        current->behaviours.empty() && Quiet(definition, runtime);
    if (steady) {
        const float previous = runtime.currentTime;
        runtime.currentTime += delta * current->speed;
        FireClipEvents(layerIndex, *current, previous, runtime.currentTime, false);
        // Asked again because a receiver may just have set a parameter. If the layer is still
        // quiet, the search for a transition can be skipped.
        if (Quiet(definition, runtime)) {
            if (const AnimationClip* clip = ClipOf(*current); clip == nullptr || clip->GetEvents().empty()) {
                // Notes for the clock-only path in Update: the state, the clip, the speed and the
                // clips epoch they hold for. A change of state or epoch makes them void.
                runtime.eventlessState = runtime.current;
                runtime.eventlessAt = RuntimeAnimatorController::ClipsEpoch() + 1;
                runtime.eventlessClip = clip;
                runtime.eventlessSpeed = current->speed;
            } else {
                KeepNextEvent(runtime, *current, clip);
            }
            return;
        }
        // An event changed a parameter: the transitions are tested as in any step.
        if (const AnimatorStateTransition* transition = FindTransition(definition, runtime, previous))
            BeginTransition(layerIndex, *transition);
        // Called even if no transition began; one with a duration of 0 is completed at once here.
        FinishTransition(layerIndex);
        return;
    }
    bool entering = false;
    if (!runtime.currentEntered) {
        // Set before the callback, so the state already counts as entered while the behaviours
        // run.
        runtime.currentEntered = true;
        // A fresh state also fires events lying exactly on its start time, which a running state
        // has already passed.
        entering = true;
        Enter(layerIndex, runtime.current, runtime.currentTime);
    }

    // Kept for the event range and for the exit-time test, both of which need where this step
    // began.
    const float previous = runtime.currentTime;
    runtime.currentTime += delta * current->speed;
    FireClipEvents(layerIndex, *current, previous, runtime.currentTime, entering);
    if (runtime.next >= 0) {
        const AnimatorState& next = definition.states[static_cast<size_t>(runtime.next)];
        const float nextPrevious = runtime.nextTime;
        // During a transition both states play at their own speed and fire their own events, while
        // the transition's clock below runs on the animator's delta without either state's speed.
        runtime.nextTime += delta * next.speed;
        FireClipEvents(layerIndex, next, nextPrevious, runtime.nextTime, false);
        runtime.transitionElapsed += delta;
    }

    // A transition under way is not interrupted: others are looked for only after it has ended.
    // One begun here starts with 0 elapsed and first advances in the next step.
    if (runtime.next < 0)
        if (const AnimatorStateTransition* transition = FindTransition(definition, runtime, previous))
            BeginTransition(layerIndex, *transition);
    FinishTransition(layerIndex);
    // A state left quiet whose steps have nothing but events and exit times
    // to look at: the next steps look at those alone.
    if (runtime.next < 0 && runtime.current >= 0 && runtime.pendingState < 0 && Quiet(definition, runtime))
        if (const AnimatorState& state = definition.states[static_cast<size_t>(runtime.current)]; state.behaviours.empty())
            KeepNextEvent(runtime, state, ClipOf(state));
}

// The same sums as the event firing's for a looping clip: the loop of the
// clock, the clip time in it, and the events after that time; a clip that
// does not loop fires its events by the clock itself.
void Animator::KeepNextEvent(LayerState& runtime, const AnimatorState& state, const AnimationClip* clip) {
    // Works out how far the clock may run before something happens. In a 2 second looping clip at
    // clock 5, loop is 2, loopStart 4 and start 1; with events at 0.5 and 1.5 the next one is at
    // 1.5. QuietEventsStep then needs a few comparisons instead of a search.
    const bool loops = clip != nullptr && clip->IsLooping();
    // With an infinite length the end of the loop never stops a quiet step of a clip that does not
    // loop.
    const float length = loops ? clip->GetLength() : std::numeric_limits<float>::infinity();
    const float loop = loops ? std::floor(runtime.currentTime / length) : 0.0f;
    const float loopStart = loops ? loop * length : 0.0f;
    const float start = runtime.currentTime - loopStart;
    // Without a clip both ends are null, an empty range in which the search finds nothing.
    const AnimationEvent* first = clip != nullptr ? clip->GetEvents().data() : nullptr;
    const AnimationEvent* last = clip != nullptr ? first + clip->GetEvents().size() : nullptr;
    const AnimationEvent* next =
        std::upper_bound(first, last, start, [](float time, const AnimationEvent& event) { return time < event.time; });
    runtime.eventsState = runtime.current;
    runtime.eventsAt = RuntimeAnimatorController::ClipsEpoch() + 1;
    runtime.eventsClip = clip;
    runtime.eventsCount = static_cast<std::size_t>(last - first);
    runtime.exitTimes = state.hasExitTimeTransition;
    runtime.exitEachLoop = false;
    runtime.exitAt = std::numeric_limits<float>::infinity();
    // Exit times fall into two kinds. In a looping clip one below 1 comes up in each loop and is
    // tested by crossing; the others are a single point on the unwrapped clock, so their smallest
    // is enough.
    for (const AnimatorStateTransition& transition : state.transitions) {
        if (!transition.hasExitTime) continue;
        if (loops && transition.exitTime < 1.0f) runtime.exitEachLoop = true;
        else runtime.exitAt = std::min(runtime.exitAt, transition.exitTime);
    }
    runtime.clipLoops = loops;
    runtime.clipLength = clip != nullptr ? clip->GetLength() : 1.0f;
    runtime.eventsSpeed = state.speed;
    // QuietEventsStep compares this with the clock, so a clock moved by any other path voids these
    // notes.
    runtime.eventsFrom = runtime.currentTime;
    runtime.eventsLoop = loop;
    runtime.eventsLoopStart = loopStart;
    runtime.eventsLength = length;
    // Infinity stands for no more events in this loop, and no finite step end reaches it.
    runtime.eventsNext = next == last ? std::numeric_limits<float>::infinity() : next->time;
}

bool Animator::QuietEventsStep(const AnimatorControllerLayer& layer, LayerState& runtime, float delta,
                               std::uint64_t clipsAt) const {
    // Takes the step only if it is certain that nothing happens in it. False leaves the clock as
    // it was, and StepLayer then does the whole step from the same start.
    if (runtime.eventsState < 0 || runtime.eventsState != runtime.current || runtime.pendingState >= 0 ||
        !runtime.currentEntered || runtime.next >= 0 || runtime.eventsAt != clipsAt ||
        runtime.currentTime != runtime.eventsFrom ||
        (runtime.eventsClip != nullptr && runtime.eventsClip->GetEvents().size() != runtime.eventsCount) ||
        !Quiet(layer, runtime))
        return false;
    const float to = runtime.currentTime + delta * runtime.eventsSpeed;
    // The step stays in the loop and ends before the next event: nothing fires.
    const float end = to - runtime.eventsLoopStart;
    // With loop start 4 and the next event at 1.5, going from 5 to 5.25 ends at 1.25 and is quiet;
    // going to 5.5 ends on the event and is not, since firing includes the end. The negated
    // comparisons also turn away NaN and steps that run backwards.
    if (!(to >= runtime.currentTime) || !(end <= runtime.eventsLength) || runtime.eventsNext <= end) return false;
    // Nor does it reach an exit time: no transition is tested.
    if (runtime.exitTimes) {
        const float normalized = to / runtime.clipLength;
        // Reaching a one-time exit point is enough to give up; whether the transition's conditions
        // hold is left to the full step.
        if (normalized >= runtime.exitAt) return false;
        if (runtime.exitEachLoop) {
            const float previous = runtime.currentTime / runtime.clipLength;
            for (const AnimatorStateTransition& transition : layer.states[static_cast<size_t>(runtime.current)].transitions)
                if (transition.hasExitTime && ExitReached(transition, normalized, previous, runtime.clipLoops))
                    return false;
        }
    }
    // When the new time falls in another loop, the kept start becomes NaN, which equals no clock
    // value, so the next step fails the comparison and takes the full path, where the notes are
    // made anew.
    runtime.currentTime = to;
    // The next step starts in the same loop, after the same events, or takes the whole way.
    runtime.eventsFrom =
        !runtime.clipLoops || std::floor(to / runtime.eventsLength) == runtime.eventsLoop ? to : std::nanf("");
    return true;
}

void Animator::BeginTransition(int layerIndex, const AnimatorStateTransition& transition) {
    const AnimatorControllerLayer& definition = *ControllerLayer(layerIndex);
    LayerState& runtime = _layers[static_cast<size_t>(layerIndex)];
    // Triggers are lowered before the new state is entered, so one raised again by an enter
    // callback is not lost.
    ConsumeTriggers(transition);
    runtime.next = transition.destination;
    const AnimatorState& next = definition.states[static_cast<size_t>(runtime.next)];
    // The offset is a share of the next state's clip: 0.25 of 2 seconds starts it at 0.5.
    runtime.nextTime = transition.offset * ClipLength(next);
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = transition.duration;
    // The next state is entered as the transition starts, not as it ends, so both states are
    // active for its duration.
    Enter(layerIndex, runtime.next, runtime.nextTime);
    // An empty range with its start included: it fires just the events that lie exactly on the
    // starting time.
    FireClipEvents(layerIndex, next, runtime.nextTime, runtime.nextTime, true);
}

void Animator::FinishTransition(int layerIndex) {
    LayerState& runtime = _layers[static_cast<size_t>(layerIndex)];
    // Elapsed and duration both 0 pass this test, so a transition without a duration ends in the
    // step that began it.
    if (runtime.next >= 0 && runtime.transitionElapsed >= runtime.transitionDuration) {
        // The exit callback sees the old state's final time, so it runs before the fields are
        // overwritten.
        Exit(layerIndex, runtime.current, runtime.currentTime);
        runtime.current = runtime.next;
        // The clock is carried over, so the new state continues where it played during the blend
        // and no event range is repeated.
        runtime.currentTime = runtime.nextTime;
        // BeginTransition has already entered this state; a false here would make the next step
        // enter it a second time.
        runtime.currentEntered = true;
        runtime.next = -1;
        runtime.transitionElapsed = runtime.transitionDuration = 0.0f;
    }
    // Update callbacks come last, so behaviours see the outcome of this step's transitions. The
    // second state is told as well while the blend lasts.
    Updated(layerIndex, runtime.current, runtime.currentTime);
    if (runtime.next >= 0) Updated(layerIndex, runtime.next, runtime.nextTime);
}

const AnimatorStateTransition* Animator::FindTransition(const AnimatorControllerLayer& layer, LayerState& runtime,
                                                        float previousTime) const {
    // Transitions that wait for no exit time hold or fail on the parameters
    // alone: once all failed, each fails again until a parameter it reads or
    // the state changes.
    const bool quiet = runtime.quietState == runtime.current;
    const std::uint64_t changed = runtime.changedSinceQuiet;
    for (const AnimatorStateTransition& transition : layer.anyStateTransitions) {
        // Without this a condition that stays true would restart the same state in each step.
        if (!transition.canTransitionToSelf && transition.destination == runtime.current) continue;
        if (quiet && (transition.reads & changed) == 0) continue;
        if (ConditionsHold(transition)) return &transition;
    }
    const AnimatorState& current = layer.states[static_cast<size_t>(runtime.current)];
    const AnimationClip* clip = ClipOf(current);
    const float length = clip == nullptr ? 1.0f : clip->GetLength();
    const float normalized = runtime.currentTime / length;
    const float previous = previousTime / length;
    const bool loops = clip != nullptr && clip->IsLooping();
    for (const AnimatorStateTransition& transition : current.transitions) {
        if (transition.hasExitTime) {
            // Transitions with an exit time are not covered by the quiet memory, since the passing
            // of time alone can make them hold.
            if (!ExitReached(transition, normalized, previous, loops)) continue;
        } else if (quiet && (transition.reads & changed) == 0) {
            continue;
        }
        if (ConditionsHold(transition)) return &transition;
    }
    // Reached only when no transition held. Clearing the changed bits earlier would lose changes
    // that a later test still has to see.
    runtime.quietState = runtime.current;
    runtime.changedSinceQuiet = 0;
    return nullptr;
}

bool Animator::ExitReached(const AnimatorStateTransition& transition, float normalized, float previous, bool loops) {
    // With exit time 0.75, a step from 1.7 to 1.8 gives floor(1.05) = 1 against floor(0.95) = 0
    // and counts; the next step to 1.9 gives 1 on both sides and does not. The last test covers
    // exit time 0 at the very start, where no whole number is crossed.
    if (loops && transition.exitTime < 1.0f)
        // Once per loop, as the time passes the exit point of that loop.
        return std::floor(normalized - transition.exitTime) > std::floor(previous - transition.exitTime) ||
               (previous == 0.0f && transition.exitTime == 0.0f);
    // Here the point stays reached: an exit time of 1.5 holds from the middle of the second loop
    // on, and the conditions may come true later.
    return normalized >= transition.exitTime;
}

bool Animator::QuietAfterChanges(const AnimatorControllerLayer& layer, LayerState& runtime) const {
    // Decides whether a layer stays quiet although parameters have changed, by testing only the
    // transitions that read one of them.
    const std::uint64_t changed = runtime.changedSinceQuiet;
    const AnimatorState& state = layer.states[static_cast<size_t>(runtime.current)];
    // If the changed bits and the bits this state waits on do not overlap, as with 0100 and 0011,
    // no transition needs testing.
    if ((changed & state.waitsOn) != 0) {
        for (const AnimatorStateTransition& transition : layer.anyStateTransitions)
            if ((transition.reads & changed) != 0 &&
                (transition.canTransitionToSelf || transition.destination != runtime.current) && ConditionsHold(transition))
                return false;
        for (const AnimatorStateTransition& transition : state.transitions)
            if (!transition.hasExitTime && (transition.reads & changed) != 0 && ConditionsHold(transition)) return false;
    }
    // Cleared only on the quiet result. When a transition holds, the bits remain, and
    // FindTransition uses them to know what to test.
    runtime.changedSinceQuiet = 0;
    return true;
}

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    // All conditions must hold. An empty list therefore holds, which is how a transition that
    // waits only for its exit time gets through.
    for (const AnimatorCondition& condition : transition.conditions) {
        // The index comes from the definition, which is why _parameters must keep the definition's
        // order.
        const Parameter& parameter = _parameters[static_cast<size_t>(condition.parameter)];
        const float number = parameter.type == kInt ? static_cast<float>(parameter.intValue) : parameter.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = parameter.boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !parameter.boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    // Run only for the transition being taken, so triggers that other transitions test stay up.
    for (const AnimatorCondition& condition : transition.conditions) {
        Parameter& parameter = _parameters[static_cast<size_t>(condition.parameter)];
        if (parameter.type != kTrigger || !parameter.boolValue) continue;
        parameter.boolValue = false;
        // Lowering a trigger is a parameter change like any other, so the layers' quiet memory has
        // to hear of it.
        Changed(parameter);
    }
}

void Animator::Notify(int layerIndex, int state, float time, Callback callback) {
    const AnimatorState& definition = ControllerLayer(layerIndex)->states[static_cast<size_t>(state)];
    // Most of the cost lies in building the info, so states without behaviours leave first. The
    // info is built once, and the behaviours are called in list order with the same copy.
    if (definition.behaviours.empty()) return;
    const AnimatorStateInfo info = InfoOf(definition, time);
    for (StateMachineBehaviour* behaviour : definition.behaviours) (behaviour->*callback)(*this, info, layerIndex);
}

void Animator::Enter(int layerIndex, int state, float time) {
    Notify(layerIndex, state, time, &StateMachineBehaviour::OnStateEnter);
}
void Animator::Exit(int layerIndex, int state, float time) {
    Notify(layerIndex, state, time, &StateMachineBehaviour::OnStateExit);
}
void Animator::Updated(int layerIndex, int state, float time) {
    Notify(layerIndex, state, time, &StateMachineBehaviour::OnStateUpdate);
}

// Events

void Animator::FireClipEvents(int layerIndex, const AnimatorState& state, float from, float to, bool includeStart) {
    // The range runs from the previous clock to the new one, in unwrapped seconds. Its start is
    // left out unless includeStart is set, because the step before has already fired events lying
    // on its own end.
    const AnimationClip* clip = ClipOf(state);
    if (clip == nullptr || clip->GetEvents().empty()) return;
    // Silent on layers that do not count (the base layer always counts).
    if (layerIndex > 0 && _layers[static_cast<size_t>(layerIndex)].weight <= 0.0f) return;
    if (to < from) return;  // backwards play fires nothing
    const float length = clip->GetLength();
    const LayerState& runtime = _layers[static_cast<size_t>(layerIndex)];
    // Compared by address, since this method serves both states of a transition and the event
    // needs the weight of the one that raised it.
    const bool isCurrent = &state == &ControllerLayer(layerIndex)->states[static_cast<size_t>(runtime.current)];
    const float blend = CurrentBlend(runtime);
    const float weight = isCurrent ? blend : 1.0f - blend;
    // The events are sorted by time: the first one in the range is searched
    // for, not walked to, so a long clip's step costs its events fired.
    const std::vector<AnimationEvent>& events = clip->GetEvents();
    // With events at 0.5 and 1, a range from 0.5 to 1 fires the second alone, or both when
    // inclusive. The end always belongs to the range.
    const auto fireRange = [&](float start, float end, bool inclusive) {
        auto at = inclusive ? std::lower_bound(events.begin(), events.end(), start,
                                               [](const AnimationEvent& event, float time) { return event.time < time; })
                            : std::upper_bound(events.begin(), events.end(), start,
                                               [](float time, const AnimationEvent& event) { return time < event.time; });
        // The info is taken at the event's own time in the clip, not at the end of the step, so a
        // long step still reports where each event lies.
        for (; at != events.end() && !(at->time > end); ++at) FireEvent(*at, *clip, weight, InfoOf(state, at->time));
    };
    if (!clip->IsLooping()) {
        // A clip that has ended keeps its clock running but has nothing left to fire.
        if (from > length) return;
        fireRange(from, std::min(to, length), includeStart);
        return;
    }
    // For a 2 second clip going from 3.5 to 4.5, cycle is 1, start 1.5 and end 2.5, so the first
    // round covers 1.5 to 2. The second has cycle 2 and covers 0 to 0.5.
    float cycle = std::floor(from / length);
    float start = from - cycle * length;
    bool inclusive = includeStart;
    for (int loop = 0; loop < kMaxEventLoops; ++loop) {
        const float end = to - cycle * length;
        fireRange(start, std::min(end, length), inclusive);
        if (end <= length) break;
        cycle += 1.0f;
        start = 0.0f;
        // A new loop begins exactly at 0, which no earlier range has covered, so events at 0 must
        // be included.
        inclusive = true;
    }
}

std::uint64_t Animator::ComponentTypesGeneration(const GameObject& object) {
    // The number returned rises when the object's list of component types changes, and receiver
    // lists are stamped with it. The hierarchy version is the cheap first test; when it has moved,
    // the types are compared, so a change on some other object does not void the lists.
    if (_componentTypesAt == GameObject::HierarchyVersion()) return _componentTypesGeneration;
    const auto& components = object.Components();
    bool same = components.size() == _componentTypes.size();
    for (size_t i = 0; same && i < components.size(); ++i) {
        const Component* component = components[i].get();
        // Empty slots are recorded as null, so the positions still match the component list, which
        // receivers are indexed by.
        same = _componentTypes[i] == (component != nullptr ? &typeid(*component) : nullptr);
    }
    if (!same) {
        _componentTypes.clear();
        for (const auto& owned : components) {
            const Component* component = owned.get();
            _componentTypes.push_back(component != nullptr ? &typeid(*component) : nullptr);
        }
        ++_componentTypesGeneration;
    }
    _componentTypesAt = GameObject::HierarchyVersion();
    return _componentTypesGeneration;
}

size_t Animator::ReceiversOf(const std::string& functionName, const GameObject& object) {
    // Finds or creates the entry for a method name and refreshes it if needed. The index is
    // returned because a reference would dangle once another new name makes the vector grow.
    size_t index = 0;
    while (index < _eventReceivers.size() && _eventReceivers[index].functionName != functionName) ++index;
    if (index == _eventReceivers.size()) _eventReceivers.push_back(EventReceivers{functionName, {}, 0, 0});
    EventReceivers& entry = _eventReceivers[index];
    const MethodRegistry& methods = MethodRegistry::Global();
    const std::uint64_t types = ComponentTypesGeneration(object);
    // Both the component types and the registered methods must be as they were at the lookup; a
    // change of either rebuilds the list.
    if (entry.typesAt == types && entry.methodsAt == methods.Version()) return index;
    entry.receivers.clear();
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (const Component* component = components[i].get())
            if (const MethodInfo* method = methods.FindCallable(typeid(*component), functionName))
                entry.receivers.push_back(EventReceiver{static_cast<std::uint32_t>(i), method});
    entry.typesAt = types;
    entry.methodsAt = methods.Version();
    return index;
}

void Animator::FireEvent(const AnimationEvent& event, const AnimationClip& clip) {
    // Fired outside any state: full weight and an empty state info.
    FireEvent(event, clip, 1.0f, AnimatorStateInfo{});
}

void Animator::FireEvent(const AnimationEvent& event, const AnimationClip& clip, float weight,
                         const AnimatorStateInfo& state) {
    GameObject* object = GetGameObject();
    if (object == nullptr) return;
    // The whole event, with where it comes from, only for receivers that take
    // it: built in a kept buffer (no allocation once it has room), or in a
    // local one when a receiver fires another event from inside this one.
    AnimationEvent* whole = nullptr;
    // Holds the event for a receiver that takes it whole while an outer event is using the kept
    // buffer. Overwriting that buffer would change the event under the receiver still running.
    std::optional<AnimationEvent> nested;
    const bool outermost = !_firingWholeEvent;
    bool received = false;
    const MethodRegistry& methods = MethodRegistry::Global();
    const auto& components = object->Components();
    // Picks the value to pass from the method's declared parameter, so one event can reach methods
    // of different shapes on different components. A method without a parameter gets the empty
    // value.
    const auto call = [&](Component& component, const MethodInfo& method) {
        MethodValue value;
        switch (method.parameter) {
            case MethodParameterKind::Int:
            case MethodParameterKind::Enum: value = event.intParameter; break;
            case MethodParameterKind::Float: value = event.floatParameter; break;
            case MethodParameterKind::String: value = event.stringParameter; break;
            case MethodParameterKind::Object: value = event.objectReferenceParameter; break;
            case MethodParameterKind::Animator: value = this; break;
            case MethodParameterKind::AnimationEvent:
                // Filled for the first receiver that wants it and shared by the later ones of this
                // firing.
                if (whole == nullptr) {
                    whole = outermost ? &_wholeEvent : &nested.emplace();
                    *whole = event;
                    whole->animatorClipInfo = AnimatorClipInfo{&clip, weight};
                    whole->animatorStateInfo = state;
                    if (outermost) _firingWholeEvent = true;
                }
                // The receiver gets a pointer into the buffer, good for the duration of the call;
                // the next event overwrites it.
                value = static_cast<const AnimationEvent*>(whole);
                break;
            default: break;
        }
        // Noted before the call, so the warning below concerns only events that found no method at
        // all.
        received = true;
        method.invoke(component, value);
    };
    // The kept receivers while the components and the methods stay as they
    // were; once a receiver changes either, the rest are looked up as they come.
    // Read by index: an event fired from a receiver may add entries.
    const size_t entry = ReceiversOf(event.functionName, *object);
    // Both versions are read before the first call, as the state in which the list of receivers
    // holds.
    const std::uint64_t hierarchy = GameObject::HierarchyVersion();
    const std::uint64_t declared = methods.Version();
    size_t next = 0;
    for (size_t k = 0; k < _eventReceivers[entry].receivers.size(); ++k) {
        if (GameObject::HierarchyVersion() != hierarchy || methods.Version() != declared) break;
        // Copied, because a nested event may add entries and move the vectors while the method
        // runs.
        const EventReceiver receiver = _eventReceivers[entry].receivers[k];
        // Where the slower walk below takes over. With receivers at 1 and 4, if the first one adds
        // a component, the walk starts at 2, so the first is not called twice and a new one at the
        // end is reached.
        next = receiver.component + 1;
        call(*components[receiver.component], *receiver.method);
    }
    // The size is read again in each round here, and methods are looked up directly, so further
    // changes by the receivers are followed.
    if (GameObject::HierarchyVersion() != hierarchy || methods.Version() != declared)
        for (size_t i = next; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (component == nullptr) continue;
            if (const MethodInfo* method = methods.FindCallable(typeid(*component), event.functionName))
                call(*component, *method);
        }
    if (outermost) _firingWholeEvent = false;
    // Warned once per method name until a new controller is set, so a looping clip does not fill
    // the log.
    if (!received && _unreceivedEvents.find(event.functionName) == _unreceivedEvents.end()) {
        _unreceivedEvents.insert(event.functionName);
        Log::Warning("Animation event '" + event.functionName + "' of clip '" + clip.GetName() + "' on '" +
                         object->GetPath() + "' has no receiver.",
                     this);
    }
}

}  // namespace Engine
