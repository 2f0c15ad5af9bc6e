/*
 * Turns a state index into what the player sees, either by one active object among several or by a
 * shared mesh plus an optional object. ReadFields or the setters fill the references; SwitchState
 * then clamps the index and goes over the whole list, so its outcome does not depend on the state
 * shown before.
 */
#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/destructibles/StatesMechanismMeshes.h"
#include "player/destructibles/StatesMechanismObjects.h"

namespace Tundralis::Gameplay {

namespace {

// The count must be at least 1, because std::clamp needs its lower bound not above its upper; both
// callers return early without states. With 3 states, 7 becomes 2 and -1 becomes 0.
int Clamp(int index, size_t count) { return std::clamp(index, 0, static_cast<int>(count) - 1); }

}  // namespace

void StatesMechanismObjects::ReadFields(Engine::FieldReader& fields) { fields.References("_states", _states); }

void StatesMechanismObjects::SwitchState(int stateIndex) {
    if (_states.empty()) return;
    const int shown = Clamp(stateIndex, _states.size());
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i]) _states[i]->SetActive(static_cast<int>(i) == shown);
}

void StatesMechanismMeshes::SetTargets(Engine::MeshFilter* filter, Engine::SkinnedMeshRenderer* skinned) {
    _meshFilter = filter;
    _skinnedMeshRenderer = skinned;
}

void StatesMechanismMeshes::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_meshFilter", _meshFilter);
    fields.Reference("_skinnedMeshRenderer", _skinnedMeshRenderer);
    const size_t count = fields.ArraySize("_states");
    _states.assign(count, State{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader state = fields.Element("_states", i);
        const std::string mesh = state.String("Mesh");
        if (!mesh.empty()) _states[i].Mesh = Engine::Mesh::Named(mesh);
        state.Reference("WorldObject", _states[i].WorldObject);
    }
}

void StatesMechanismMeshes::SwitchState(int stateIndex) {
    if (_states.empty()) return;
    const int shown = Clamp(stateIndex, _states.size());
    const State& state = _states[static_cast<size_t>(shown)];
    // A state without a mesh name hands over a null mesh instead of keeping the previous one.
    if (_meshFilter) _meshFilter->SetSharedMesh(state.Mesh);
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetSharedMesh(state.Mesh);
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].WorldObject) _states[i].WorldObject->SetActive(static_cast<int>(i) == shown);
}

}  // namespace Tundralis::Gameplay
