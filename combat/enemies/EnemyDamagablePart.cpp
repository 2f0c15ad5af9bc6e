/*
 * Scales a hit by the zone it landed on and gives the head zone its extra feedback. The enemy and
 * the body come from serialized fields or from the setters. The damage lookup goes through the
 * enemy to its settings, so a zone without an enemy passes damage on unscaled.
 */
#include "combat/enemies/EnemyDamagablePart.h"

#include <typeindex>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "combat/enemies/Enemy.h"
#include "crafting/views/IToastPresenter.h"
#include "platform/core/FieldReader.h"
#include "platform/physics/Rigidbody.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyDamagablePart::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("enemyRef", _enemyRef);
    fields.Reference("rb", _rb);
}

void EnemyDamagablePart::SetEnemy(Enemy* enemy) { _enemyRef = enemy; }

void EnemyDamagablePart::SetRigidbody(Engine::Rigidbody* body) { _rb = body; }

ICombatTarget* EnemyDamagablePart::Owner() const { return _enemyRef.Get(); }

float EnemyDamagablePart::GetDamageForPart(float baseDamage) const {
    float mult = 1.0f;
    const Enemy* enemy = _enemyRef.Get();
    // `typeid(*this)` yields the runtime class, so a head zone is looked up as EnemyHeadDamagable
    // although this code sits in the base. With 2.5 found there, 20 damage becomes 50.
    if (enemy != nullptr && enemy->Config() != nullptr) enemy->Config()->TryGetDmgMultiplierByPart(typeid(*this), mult);
    return baseDamage * mult;
}

void EnemyHeadDamagable::ResolveAdditionalEvents(IModelsHolder& models, const glm::vec3&) {
    // The toast is the HUD's; a precise hit is rare, so looking it up here costs nothing per frame.
    for (IModel* model : models.EnumerateModels()) {
        // The first model that can present toasts gets the message, and the loop ends there so
        // that one hit shows one toast.
        if (auto* toasts = dynamic_cast<UI::IToastPresenter*>(model)) {
            toasts->ShowToast("Headshot");
            break;
        }
    }
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr;
    if (sounds != nullptr && sounds->HeadshotAddon != nullptr) sounds->HeadshotAddon->Play2D({}, nullptr, 1.0f, 1.0f);
}

}  // namespace Tundralis::Gameplay::Enemies
