/*
 * Keeps a component's active flag in step with the engine's enabled state from waking to disposal.
 */
#include "combat/enemies/EnemyComponent.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyComponent::ReadFields(Engine::FieldReader& fields) { _activeAtStartup = fields.Bool("_activeAtStartup"); }

void EnemyComponent::Awake() { SetIsComponentActive(_activeAtStartup); }

void EnemyComponent::Init(InitValues& values) {
    _owner = values.enemy;
    // Stored as a copy, so later changes to the caller's struct do not show in Values().
    _initValues = values;
}

void EnemyComponent::Dispose() {
    if (!_activeAtStartup) SetIsComponentActive(false);
}

void EnemyComponent::SetIsComponentActive(bool active) {
    _isComponentActive = active;
    SetEnabled(active);
}

}  // namespace Tundralis::Gameplay::Enemies
