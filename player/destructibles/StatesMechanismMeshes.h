#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "player/destructibles/StatesMechanism.h"

namespace Engine {
class GameObject;
class Mesh;
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A mesh and an optional object per state.
class StatesMechanismMeshes : public StatesMechanism {
public:
    ENGINE_CLASS(StatesMechanismMeshes, StatesMechanism)
    struct State {
        std::shared_ptr<const Engine::Mesh> Mesh;
        Engine::Ref<Engine::GameObject> WorldObject;
    };

    int StatesCount() const override { return static_cast<int>(_states.size()); }
    // Clamped to the first or last state; nothing without states.
    void SwitchState(int stateIndex) override;
    void SetStates(std::vector<State> states) { _states = std::move(states); }
    void SetTargets(Engine::MeshFilter* filter, Engine::SkinnedMeshRenderer* skinned);
    // `_meshFilter`, `_skinnedMeshRenderer`, `_states`: [{"Mesh": "name", "WorldObject": "path"}].
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<State> _states;
};

}  // namespace Tundralis::Gameplay
