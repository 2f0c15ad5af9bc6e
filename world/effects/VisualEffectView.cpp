/*
 * Gives effect templates their own behaviour: one component draws a line between two given points,
 * the other picks a state whenever it is enabled. Both read their object references from fields,
 * and both do nothing when those lead to no usable object.
 */
#include "world/effects/VisualEffectView.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/LineRenderer.h"

namespace Tundralis::Gameplay {

Engine::LineRenderer* ProjectileVisualEffect::Line() const {
    // A set _line wins; otherwise the renderer is looked up on the component's own object.
    Engine::GameObject* object = _line ? _line.Get() : GetGameObject();
    return object != nullptr ? object->GetComponent<Engine::LineRenderer>() : nullptr;
}

void ProjectileVisualEffect::SetPoints(const glm::vec3& from, const glm::vec3& to) {
    Engine::LineRenderer* line = Line();
    if (line == nullptr) return;
    // The count goes first so that points 0 and 1 exist when they are written.
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, to);
}

void ProjectileVisualEffect::ReadFields(Engine::FieldReader& fields) {
    VisualEffectView::ReadFields(fields);
    fields.Reference("line", _line);
}

void RandomizedVisualEffect::ReadFields(Engine::FieldReader& fields) {
    VisualEffectView::ReadFields(fields);
    fields.References("_states", _states);
}

void RandomizedVisualEffect::OnEnable() {
    if (_states.empty()) return;
    // The draw covers empty entries too: if it lands on one, the other states are still switched
    // off and none is shown.
    const int shown = Engine::Random::Range(0, static_cast<int>(_states.size()));
    for (size_t i = 0; i < _states.size(); ++i)
        if (Engine::GameObject* state = _states[i].Get()) state->SetActive(static_cast<int>(i) == shown);
}

}  // namespace Tundralis::Gameplay
