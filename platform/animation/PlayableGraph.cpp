#include "platform/animation/PlayableGraph.h"

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {
// Graphs here are a mixer or two deep; the limit only guards against cycles.
constexpr int kMaxDepth = 16;
}  // namespace

PlayableGraph::PlayableGraph(std::string name) : _name(std::move(name)) {}

PlayableGraph::~PlayableGraph() { Stop(); }

PlayableGraph::NodeData* PlayableGraph::Data(Node node) {
    if (node < 0 || node >= static_cast<Node>(_nodes.size())) return nullptr;
    NodeData& data = _nodes[static_cast<size_t>(node)];
    return data.kind == Kind::Free ? nullptr : &data;
}

const PlayableGraph::NodeData* PlayableGraph::Data(Node node) const {
    return const_cast<PlayableGraph*>(this)->Data(node);
}

bool PlayableGraph::IsValid(Node node) const { return Data(node) != nullptr; }

namespace {

template <typename Nodes, typename Data>
int Place(Nodes& nodes, Data data) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == decltype(data.kind)::Free) {
            nodes[i] = std::move(data);
            return static_cast<int>(i);
        }
    nodes.push_back(std::move(data));
    return static_cast<int>(nodes.size() - 1);
}

}  // namespace

PlayableGraph::Node PlayableGraph::CreateMixer(int inputCount) {
    NodeData data;
    data.kind = Kind::Mixer;
    data.inputs.assign(static_cast<size_t>(inputCount > 0 ? inputCount : 0), None);
    data.weights.assign(data.inputs.size(), 0.0f);
    return Place(_nodes, std::move(data));
}

PlayableGraph::Node PlayableGraph::CreateControllerNode(std::shared_ptr<const RuntimeAnimatorController> controller) {
    NodeData data;
    data.kind = Kind::Controller;
    data.controller = std::move(controller);
    return Place(_nodes, std::move(data));
}

PlayableGraph::Node PlayableGraph::CreateClipNode(std::shared_ptr<const AnimationClip> clip) {
    NodeData data;
    data.kind = Kind::Clip;
    data.clip = std::move(clip);
    return Place(_nodes, std::move(data));
}

void PlayableGraph::DestroyNode(Node node) {
    if (Data(node) == nullptr) return;
    for (NodeData& other : _nodes)
        for (Node& input : other.inputs)
            if (input == node) input = None;
    if (_outputSource == node) _outputSource = None;
    _nodes[static_cast<size_t>(node)] = NodeData{};
}

void PlayableGraph::Connect(Node source, Node mixer, int input) {
    NodeData* target = Data(mixer);
    if (target == nullptr || Data(source) == nullptr || input < 0 || input >= static_cast<int>(target->inputs.size()))
        return;
    target->inputs[static_cast<size_t>(input)] = source;
}

void PlayableGraph::Disconnect(Node mixer, int input) {
    NodeData* target = Data(mixer);
    if (target == nullptr || input < 0 || input >= static_cast<int>(target->inputs.size())) return;
    target->inputs[static_cast<size_t>(input)] = None;
}

PlayableGraph::Node PlayableGraph::GetInput(Node mixer, int input) const {
    const NodeData* target = Data(mixer);
    if (target == nullptr || input < 0 || input >= static_cast<int>(target->inputs.size())) return None;
    return target->inputs[static_cast<size_t>(input)];
}

void PlayableGraph::SetInputWeight(Node mixer, int input, float weight) {
    NodeData* target = Data(mixer);
    if (target == nullptr || input < 0 || input >= static_cast<int>(target->weights.size())) return;
    target->weights[static_cast<size_t>(input)] = weight;
}

float PlayableGraph::GetInputWeight(Node mixer, int input) const {
    const NodeData* target = Data(mixer);
    if (target == nullptr || input < 0 || input >= static_cast<int>(target->weights.size())) return 0.0f;
    return target->weights[static_cast<size_t>(input)];
}

float PlayableGraph::GetTime(Node clip) const {
    const NodeData* data = Data(clip);
    return data == nullptr ? 0.0f : data->time;
}

void PlayableGraph::SetTime(Node clip, float seconds) {
    if (NodeData* data = Data(clip)) data->time = seconds;
}

void PlayableGraph::CreateOutput(std::string name, Animator* animator, Node source) {
    _outputName = std::move(name);
    _outputAnimator = animator;
    _outputSource = source;
}

void PlayableGraph::Play() {
    if (_playing) return;
    _playing = true;
    if (Runtime* runtime = Runtime::TryCurrent()) AnimationWorld::For(*runtime).Add(*this);
}

void PlayableGraph::Stop() {
    if (!_playing) return;
    _playing = false;
    if (Runtime* runtime = Runtime::TryCurrent())
        if (AnimationWorld* world = AnimationWorld::Find(*runtime)) world->Remove(*this);
}

void PlayableGraph::Evaluate(float deltaTime) { Advance(_outputSource, _outputWeight, deltaTime, 0); }

void PlayableGraph::Advance(Node node, float weight, float deltaTime, int depth) {
    NodeData* data = Data(node);
    if (data == nullptr || depth > kMaxDepth) return;
    if (data->kind == Kind::Mixer) {
        for (size_t i = 0; i < data->inputs.size(); ++i)
            Advance(data->inputs[i], weight * data->weights[i], deltaTime, depth + 1);
        return;
    }
    if (data->kind != Kind::Clip || !data->clip) return;
    const float from = data->time;
    data->time += deltaTime;
    Animator* animator = _outputAnimator.Get();
    if (animator == nullptr || weight <= 0.0f) return;
    const AnimationClip& clip = *data->clip;
    const float length = clip.GetLength();
    for (const AnimationEvent& event : clip.GetEvents()) {
        // Single pass: the game's custom clips do not loop.
        const float start = from, end = clip.IsLooping() ? data->time : std::min(data->time, length);
        if ((event.time > start || (from == 0.0f && event.time == 0.0f)) && event.time <= end)
            animator->FireEvent(event, clip);
    }
    if (GameObject* object = animator->GetGameObject()) clip.SampleInto(object->GetTransform(), data->time, weight);
}

}  // namespace Engine
