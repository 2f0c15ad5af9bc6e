#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimatorControllerParameter.h"
#include "platform/animation/RuntimeAnimatorController.h"

namespace Engine {

class AnimationClip;
class StateMachineBehaviour;

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// The bit of a parameter in the sets of parameters conditions read; the
// parameters from the 64th on share the last bit.
constexpr std::uint64_t ParameterBit(int index) {
    return index >= 0 && index < 63 ? std::uint64_t{1} << index : std::uint64_t{1} << 63;
}

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0.0f;
};

// A transition to `destination` (a state index of the same layer), taken
// when every condition holds and, with an exit time, once the source's
// normalised time reaches it. Triggers among the conditions are consumed.
struct AnimatorStateTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalised time of the source
    float duration = 0.0f;   // seconds of cross-fade
    float offset = 0.0f;     // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
    // The bits of the parameters its conditions read (known once parsed).
    std::uint64_t reads = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the short name
    int fullPathHash = 0;  // of "Layer.State"
    int clip = -1;         // index into the controller's clips, -1 for none
    float speed = 1.0f;
    std::vector<StateMachineBehaviour*> behaviours;
    std::vector<AnimatorStateTransition> transitions;
    // Some transition out of it waits for an exit time (known once parsed).
    bool hasExitTimeTransition = false;
    // The bits of the parameters read by its transitions that wait for no
    // exit time and by the layer's any-state transitions (known once parsed).
    std::uint64_t waitsOn = 0;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::unordered_map<int, int> stateByHash;  // short-name and full-path hashes to state index
};

// A state machine asset: parameters, weighted layers of states with clips,
// speeds and behaviours, and transitions. Loaded from a content document:
// {"name", "parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}],
//  "layers": [{"name", "weight", "defaultState", "states": [{"name", "clip": <clip document path>,
//  "speed", "behaviours": [{"$type", "fields"}]}], "transitions": [{"from": <state or "Any">, "to",
//  "conditions": [{"parameter", "mode": "If|IfNot|Greater|Less|Equals|NotEqual", "threshold"}],
//  "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"}]}]}.
class AnimatorController : public RuntimeAnimatorController {
public:
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    AnimatorController();
    ~AnimatorController() override;

    // Unknown parameters, states, clips or behaviour types and repeated names
    // throw ContentError naming the file, the object path ("Layer/State") and the field.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& document, const std::string& file,
                                                     const ClipLoader& loadClip);

    const std::string& GetName() const override { return _name; }
    const AnimatorController& Controller() const override { return *this; }
    const AnimationClip* ResolveClip(int index) const override;

    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    // The clip number of a clip by its name, -1 when the controller has none.
    int ClipIndex(std::string_view clipName) const;

private:
    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorControllerLayer> _layers;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;
};

}  // namespace Engine
