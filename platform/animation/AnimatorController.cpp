/*
 * Turns a parsed JSON controller document into an AnimatorController, and answers clip lookups by
 * index or by name on the result. Parse works in one pass and in a fixed order: parameters first,
 * then each layer's states, then that layer's transitions, because later parts refer to earlier
 * ones by name. Those names become indices into the controller's vectors, so the finished data
 * holds no name references between its parts. Reader supplies the typed field access, and its
 * failures leave as ContentError, so a caller gets either a complete controller or an exception.
 */
#include "platform/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

// Goes through Controller(), which an override controller forwards to the one it wraps. The list
// therefore holds the underlying controller's clips, without replacements; ResolveClip is the call
// that honours overrides.
const std::vector<std::shared_ptr<const AnimationClip>>& RuntimeAnimatorController::GetAnimationClips() const {
    return Controller().Clips();
}

// Defined here rather than in the header, where StateMachineBehaviour is only declared: destroying
// the vector of unique_ptr needs the complete type.
AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// An index outside the list gives null, which covers the -1 of a state without a clip. The pointer
// is borrowed from the controller's shared_ptr.
const AnimationClip* AnimatorController::ResolveClip(int index) const {
    return index >= 0 && index < static_cast<int>(_clips.size()) ? _clips[static_cast<size_t>(index)].get() : nullptr;
}

// Linear search with an exact, case-sensitive match; the first hit wins. Entries are dereferenced
// unchecked, which relies on Parse refusing null clips.
int AnimatorController::ClipIndex(std::string_view clipName) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i]->GetName() == clipName) return static_cast<int>(i);
    return -1;
}

namespace {

using nlohmann::json;

// Typed access to optional and required fields. A missing optional field yields a fallback, while
// a field that is present with the wrong type, including JSON null, fails. It holds the file name
// by reference, so that string must outlive the reader.
struct Reader {
    const std::string& file;

    // Being noreturn, it lets callers use an iterator or a pointer right after the check that
    // guards it.
    [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& message) const {
        throw ContentError(file, path, field, message);
    }

    // Returns a reference into the document, so nothing is copied and the document must stay alive
    // while it is used. The shared static empty array gives a missing key something valid to refer
    // to, and loops over it simply do not run.
    const json& Array(const json& object, const char* key, const std::string& path) const {
        static const json empty = json::array();
        const auto it = object.find(key);
        if (it == object.end()) return empty;
        if (!it->is_array()) Fail(path, key, "expected an array");
        return *it;
    }

    // An optional text that is missing and one written as "" both come back empty, so callers
    // treat the two alike. Required means present: an empty string passes.
    std::string Text(const json& object, const char* key, const std::string& path, bool required) const {
        const auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(path, key, "missing");
            return {};
        }
        if (!it->is_string()) Fail(path, key, "expected a text");
        return it->get<std::string>();
    }

    float Number(const json& object, const char* key, const std::string& path, float fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) Fail(path, key, "expected a number");
        return UntrustedJson::Float(*it);
    }

    bool Flag(const json& object, const char* key, const std::string& path, bool fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) Fail(path, key, "expected true or false");
        return it->get<bool>();
    }
};

// Exact spelling only. On false the output keeps its earlier value, so the caller has to test the
// result.
bool ParseType(const std::string& text, AnimatorControllerParameterType& type) {
    if (text == "Float") type = AnimatorControllerParameterType::Float;
    else if (text == "Int") type = AnimatorControllerParameterType::Int;
    else if (text == "Bool") type = AnimatorControllerParameterType::Bool;
    else if (text == "Trigger") type = AnimatorControllerParameterType::Trigger;
    else return false;
    return true;
}

// Same contract as ParseType: false for an unknown word, with the mode left as it was.
bool ParseMode(const std::string& text, AnimatorConditionMode& mode) {
    if (text == "If") mode = AnimatorConditionMode::If;
    else if (text == "IfNot") mode = AnimatorConditionMode::IfNot;
    else if (text == "Greater") mode = AnimatorConditionMode::Greater;
    else if (text == "Less") mode = AnimatorConditionMode::Less;
    else if (text == "Equals") mode = AnimatorConditionMode::Equals;
    else if (text == "NotEqual") mode = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

}  // namespace

// The controller is built in a local shared_ptr and returned at the very end, so an exception part
// way through discards everything gathered so far.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const json& document, const std::string& file,
                                                              const ClipLoader& loadClip) {
    const Reader read{file};
    if (!document.is_object()) read.Fail("", "", "a controller is a JSON object");
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = read.Text(document, "name", "", false);
    std::unordered_map<std::string, int> parameterByName;

    const json& parameters = read.Array(document, "parameters", "");
    for (size_t i = 0; i < parameters.size(); ++i) {
        const json& entry = parameters[i];
        const std::string path = "parameters[" + std::to_string(i) + "]";
        if (!entry.is_object()) read.Fail(path, "", "expected an object");
        AnimatorControllerParameter parameter;
        parameter.name = read.Text(entry, "name", path, true);
        // Text has already established that the key exists and holds a string. The message depends
        // on that, since operator[] on a const json does not add a missing key.
        if (!ParseType(read.Text(entry, "type", path, true), parameter.type))
            read.Fail(path, "type", "unknown parameter type '" + entry["type"].get<std::string>() + "'");
        // Conditions name their parameter, so a repeated name would make the reference ambiguous.
        if (parameterByName.count(parameter.name) != 0)
            read.Fail(path, "name", "parameter '" + parameter.name + "' is listed twice");
        parameter.nameHash = Animator::StringToHash(parameter.name);
        // Without a default the struct's own zero or false stands. Bool and Trigger take a JSON
        // boolean, Float and Int a number: "default": 1 on a Bool fails.
        if (const auto value = entry.find("default"); value != entry.end()) {
            const bool isBool = parameter.type == AnimatorControllerParameterType::Bool ||
                                parameter.type == AnimatorControllerParameterType::Trigger;
            if (isBool ? !value->is_boolean() : !value->is_number())
                read.Fail(path, "default", "the default does not fit the parameter type");
            if (isBool) parameter.defaultBool = value->get<bool>();
            else if (parameter.type == AnimatorControllerParameterType::Int) parameter.defaultInt = value->get<int>();
            else parameter.defaultFloat = UntrustedJson::Float(*value);
        }
        // The size is read before the push, so it equals the index the parameter is about to get.
        parameterByName.emplace(parameter.name, static_cast<int>(controller->_parameters.size()));
        controller->_parameters.push_back(std::move(parameter));
    }

    // Declared outside the layer loop so that layers share it: a path used by several states is
    // loaded once and gives them the same clip index.
    std::unordered_map<std::string, int> clipByPath;
    const json& layers = read.Array(document, "layers", "");
    if (layers.empty()) read.Fail("", "layers", "a controller needs at least one layer");
    for (size_t l = 0; l < layers.size(); ++l) {
        const json& layerEntry = layers[l];
        AnimatorControllerLayer layer;
        const std::string layerPath = "layers[" + std::to_string(l) + "]";
        if (!layerEntry.is_object()) read.Fail(layerPath, "", "expected an object");
        layer.name = read.Text(layerEntry, "name", layerPath, true);
        // From here on the layer name serves as the path in error messages, and it also goes into
        // each state's full path hash, so two layers may not share one.
        for (const AnimatorControllerLayer& other : controller->_layers)
            if (other.name == layer.name) read.Fail(layer.name, "name", "layer '" + layer.name + "' is listed twice");
        // The first layer counts fully unless told otherwise, while later ones start at 0 and stay
        // without influence until given a weight.
        layer.defaultWeight = read.Number(layerEntry, "weight", layer.name, l == 0 ? 1.0f : 0.0f);

        std::unordered_map<std::string, int> stateByName;
        const json& states = read.Array(layerEntry, "states", layer.name);
        // This also guarantees that the default state index 0 refers to an existing state.
        if (states.empty()) read.Fail(layer.name, "states", "a layer needs at least one state");
        for (size_t s = 0; s < states.size(); ++s) {
            const json& stateEntry = states[s];
            const std::string fallbackPath = layer.name + "/states[" + std::to_string(s) + "]";
            if (!stateEntry.is_object()) read.Fail(fallbackPath, "", "expected an object");
            AnimatorState state;
            state.name = read.Text(stateEntry, "name", fallbackPath, true);
            const std::string statePath = layer.name + "/" + state.name;
            if (stateByName.count(state.name) != 0) read.Fail(statePath, "name", "state '" + state.name + "' is listed twice");
            state.nameHash = Animator::StringToHash(state.name);
            // The hashed path uses a dot while error paths use a slash: state "Run" in layer
            // "Base" hashes "Base.Run" but is reported as "Base/Run".
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            state.speed = read.Number(stateEntry, "speed", statePath, 1.0f);
            const std::string clipPath = read.Text(stateEntry, "clip", statePath, false);
            // A state may have no clip; its index then stays -1 and ResolveClip answers null.
            if (!clipPath.empty()) {
                auto known = clipByPath.find(clipPath);
                if (known == clipByPath.end()) {
                    std::shared_ptr<const AnimationClip> clip;
                    try {
                        // A loader can fail by throwing or by returning null. Both end as an error
                        // at this state's clip field, so the message points to the controller that
                        // asked for the clip.
                        clip = loadClip(clipPath);
                    } catch (const ContentError& error) {
                        read.Fail(statePath, "clip", "clip '" + clipPath + "': " + error.what());
                    }
                    if (!clip) read.Fail(statePath, "clip", "unknown clip '" + clipPath + "'");
                    // Override slots are addressed by clip name, so two different clips may not
                    // share one. The pointer comparison lets the same clip object through when it
                    // is reached by a second path.
                    for (const auto& other : controller->_clips)
                        if (other->GetName() == clip->GetName() && other != clip)
                            read.Fail(statePath, "clip", "two clips are named '" + clip->GetName() + "'");
                    // The size before the push is the new clip's index, so this line has to come
                    // before the push_back.
                    known = clipByPath.emplace(clipPath, static_cast<int>(controller->_clips.size())).first;
                    controller->_clips.push_back(std::move(clip));
                }
                state.clip = known->second;
            }
            const json& behaviours = read.Array(stateEntry, "behaviours", statePath);
            for (size_t b = 0; b < behaviours.size(); ++b) {
                const std::string field = "behaviours[" + std::to_string(b) + "]";
                const json& entry = behaviours[b];
                if (!entry.is_object()) read.Fail(statePath, field, "expected an object");
                const std::string typeName = read.Text(entry, "$type", statePath, true);
                std::unique_ptr<StateMachineBehaviour> behaviour;
                try {
                    behaviour = TypeRegistry::Global().Create<StateMachineBehaviour>(typeName);
                } catch (const TypeError&) {
                    read.Fail(statePath, field + ".$type", "unknown behaviour type '" + typeName + "'");
                }
                const auto fields = entry.find("fields");
                // Absent fields are passed as a null pointer, otherwise as a pointer into the
                // document.
                FieldReader reader(fields == entry.end() ? nullptr : &*fields, nullptr, statePath, field + ".fields");
                try {
                    behaviour->ReadFields(reader);
                } catch (const ContentError& error) {
                    // Rethrown to add this file and the state's path, keeping the field that the
                    // inner error named.
                    throw ContentError(file, statePath, error.Field(), error.what());
                }
                // The state borrows the behaviour and the controller owns it. The raw pointer is
                // taken before the move and remains valid, because moving a unique_ptr does not
                // move the object it points to.
                state.behaviours.push_back(behaviour.get());
                controller->_behaviours.push_back(std::move(behaviour));
            }
            const int index = static_cast<int>(layer.states.size());
            stateByName.emplace(state.name, index);
            // Both hashes lead to the same index, so a state can be found by its short name or by
            // "Layer.State".
            layer.stateByHash.emplace(state.nameHash, index);
            layer.stateByHash.emplace(state.fullPathHash, index);
            layer.states.push_back(std::move(state));
        }
        const std::string defaultState = read.Text(layerEntry, "defaultState", layer.name, false);
        // Without the field the layer starts in its first state, index 0.
        if (!defaultState.empty()) {
            const auto found = stateByName.find(defaultState);
            if (found == stateByName.end()) read.Fail(layer.name, "defaultState", "unknown state '" + defaultState + "'");
            layer.defaultState = found->second;
        }

        // Read after all the layer's states, so a transition may lead to a state listed anywhere
        // in the layer. No state is added from here on, which keeps indices and references into
        // layer.states valid.
        const json& transitions = read.Array(layerEntry, "transitions", layer.name);
        for (size_t t = 0; t < transitions.size(); ++t) {
            const json& entry = transitions[t];
            const std::string path = layer.name + "/transitions[" + std::to_string(t) + "]";
            if (!entry.is_object()) read.Fail(path, "", "expected an object");
            const std::string from = read.Text(entry, "from", path, true);
            const std::string to = read.Text(entry, "to", path, true);
            AnimatorStateTransition transition;
            const auto destination = stateByName.find(to);
            if (destination == stateByName.end()) read.Fail(path, "to", "unknown state '" + to + "'");
            transition.destination = destination->second;
            transition.hasExitTime = read.Flag(entry, "hasExitTime", path, false);
            transition.exitTime = read.Number(entry, "exitTime", path, 1.0f);
            transition.duration = read.Number(entry, "duration", path, 0.0f);
            transition.offset = read.Number(entry, "offset", path, 0.0f);
            transition.canTransitionToSelf = read.Flag(entry, "canTransitionToSelf", path, false);
            // Zero is allowed and is also the default.
            if (transition.duration < 0.0f) read.Fail(path, "duration", "the duration may not be negative");
            const json& conditions = read.Array(entry, "conditions", path);
            for (size_t c = 0; c < conditions.size(); ++c) {
                const std::string conditionPath = path + "/conditions[" + std::to_string(c) + "]";
                const json& conditionEntry = conditions[c];
                if (!conditionEntry.is_object()) read.Fail(conditionPath, "", "expected an object");
                AnimatorCondition condition;
                const std::string parameter = read.Text(conditionEntry, "parameter", conditionPath, true);
                const auto known = parameterByName.find(parameter);
                if (known == parameterByName.end())
                    read.Fail(conditionPath, "parameter", "unknown parameter '" + parameter + "'");
                condition.parameter = known->second;
                const auto type = controller->_parameters[static_cast<size_t>(condition.parameter)].type;
                const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
                const std::string mode = read.Text(conditionEntry, "mode", conditionPath, false);
                // An omitted mode follows the parameter type: If for Bool and Trigger, Greater for
                // Float and Int. With the default threshold of 0, a bare Float condition means
                // "greater than 0".
                if (mode.empty()) condition.mode = flag ? AnimatorConditionMode::If : AnimatorConditionMode::Greater;
                else if (!ParseMode(mode, condition.mode))
                    read.Fail(conditionPath, "mode", "unknown condition mode '" + mode + "'");
                // If and IfNot go with Bool and Trigger, the other modes with Float and Int.
                // "Greater" on a Bool is refused, and so is "If" on a Float.
                const bool flagMode = condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
                if (flag != flagMode) read.Fail(conditionPath, "mode", "the mode does not fit parameter '" + parameter + "'");
                condition.threshold = read.Number(conditionEntry, "threshold", conditionPath, 0.0f);
                // Collects the parameters as a bit set: conditions on parameters 0 and 3 give 1 |
                // 8 = 9. Parameter 70 sets bit 63, which it shares with the others from index 63
                // up.
                transition.reads |= ParameterBit(condition.parameter);
                transition.conditions.push_back(condition);
            }
            // "Any" is tested before the state names, so as a source it means the any-state list
            // even if a state bears that name.
            if (from == "Any") {
                layer.anyStateTransitions.push_back(std::move(transition));
            } else {
                const auto source = stateByName.find(from);
                if (source == stateByName.end()) read.Fail(path, "from", "unknown state '" + from + "'");
                AnimatorState& state = layer.states[static_cast<size_t>(source->second)];
                // Updated before the transition is moved into the state's list.
                state.hasExitTimeTransition = state.hasExitTimeTransition || transition.hasExitTime;
                state.transitions.push_back(std::move(transition));
            }
        }
        // Computed once all transitions are in, since an any-state transition counts for every
        // state of the layer and may be listed last. Example: the any-state conditions read
        // parameter 1 (bit 2), one transition of the state reads parameter 0 (bit 1) and another
        // with an exit time reads parameter 2. The state's waitsOn is 2 | 1 = 3; the exit-time
        // transition is left out and shows in hasExitTimeTransition instead.
        std::uint64_t anyStateReads = 0;
        for (const AnimatorStateTransition& transition : layer.anyStateTransitions) anyStateReads |= transition.reads;
        for (AnimatorState& state : layer.states) {
            state.waitsOn = anyStateReads;
            for (const AnimatorStateTransition& transition : state.transitions)
                if (!transition.hasExitTime) state.waitsOn |= transition.reads;
        }
        controller->_layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace Engine
