/*
 * Changes the health value and reports damage and kills through `_healthChanged`; Init and
 * ReadFields set it silently.
 */
#include "player/character/Health.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void Health::Init(float maxHealth) {
    if (maxHealth >= 0.0f) _maxHealth = maxHealth;
    _current = maxHealth;
}

void Health::ApplyDamage(float damage, bool makeDirty) {
    _current = std::max(_current - damage, 0.0f);
    if (makeDirty) _isDirty = true;
    // With 10 left, a damage of 25 stores 0 but raises -25.
    _healthChanged.Raise(-damage);
}

void Health::Kill() {
    // Kept before zeroing, since the event reports the amount lost.
    const float had = _current;
    _current = 0.0f;
    _isDirty = true;
    _healthChanged.Raise(-had);
}

void Health::ReadFields(Engine::FieldReader& fields) {
    _maxHealth = fields.Float("_maxHealth", _maxHealth);
    _current = _maxHealth;
}

}  // namespace Tundralis::Gameplay
