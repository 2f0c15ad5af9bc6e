#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class Animator;
class AnimationClip;
class RuntimeAnimatorController;

// Which clock advances a playing graph.
enum class DirectorUpdateMode { GameTime = 0, UnscaledGameTime = 1, Manual = 2 };

// A small animation graph: controller and clip nodes feeding mixers, and
// one weighted output bound to an animator. A playing graph is stepped after
// Update by the runtime's AnimationWorld: clip nodes advance and fire their
// events to the output animator's object while their weight through the
// mixer and the output is above 0. The controller node stands for the
// animator's own state machine, which keeps running by itself. Nothing is
// drawn, so the weights are what the game reads back.
class PlayableGraph {
public:
    using Node = int;  // -1 is no node
    static constexpr Node None = -1;

    explicit PlayableGraph(std::string name);
    ~PlayableGraph();
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    const std::string& GetName() const { return _name; }

    Node CreateMixer(int inputCount);
    Node CreateControllerNode(std::shared_ptr<const RuntimeAnimatorController> controller);
    Node CreateClipNode(std::shared_ptr<const AnimationClip> clip);
    // Frees a node and disconnects it everywhere.
    void DestroyNode(Node node);
    bool IsValid(Node node) const;

    // Puts `source` into the mixer's input slot (replacing what was there).
    void Connect(Node source, Node mixer, int input);
    void Disconnect(Node mixer, int input);
    Node GetInput(Node mixer, int input) const;
    void SetInputWeight(Node mixer, int input, float weight);
    float GetInputWeight(Node mixer, int input) const;

    // Clip nodes: seconds played.
    float GetTime(Node clip) const;
    void SetTime(Node clip, float seconds);

    // The one output: its name, its animator and the node it plays.
    void CreateOutput(std::string name, Animator* animator, Node source);
    const std::string& GetOutputName() const { return _outputName; }
    Animator* GetOutputAnimator() const { return _outputAnimator.Get(); }
    void SetOutputWeight(float weight) { _outputWeight = weight; }
    float GetOutputWeight() const { return _outputWeight; }

    void SetTimeUpdateMode(DirectorUpdateMode mode) { _updateMode = mode; }
    DirectorUpdateMode GetTimeUpdateMode() const { return _updateMode; }
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

    // Advances the clip nodes reachable from the output by `deltaTime`.
    void Evaluate(float deltaTime);

private:
    enum class Kind { Free, Mixer, Controller, Clip };
    struct NodeData {
        Kind kind = Kind::Free;
        std::vector<Node> inputs;
        std::vector<float> weights;
        std::shared_ptr<const RuntimeAnimatorController> controller;
        std::shared_ptr<const AnimationClip> clip;
        float time = 0.0f;
    };

    NodeData* Data(Node node);
    const NodeData* Data(Node node) const;
    void Advance(Node node, float weight, float deltaTime, int depth);

    std::string _name;
    std::vector<NodeData> _nodes;
    std::string _outputName;
    Ref<Animator> _outputAnimator;
    Node _outputSource = None;
    float _outputWeight = 1.0f;
    DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
    bool _playing = false;
};

}  // namespace Engine
