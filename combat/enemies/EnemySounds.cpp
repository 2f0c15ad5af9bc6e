/*
 * Turns an enemy's events into 3D sounds played at its transform. Effects come either from
 * addresses in the fields, loaded through the asset catalogue, or straight from code. Init
 * subscribes to the enemy's event controller and Dispose drops those subscriptions, so sounds
 * follow events only between the two. The handlers all end in one play helper that tolerates an
 * unset effect.
 */
#include "combat/enemies/EnemySounds.h"

#include <string>

#include "audio/playback/SoundEffect.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyEventController.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// A sound named by its address; null when unset or not found.
KorvaneAudio::SoundEffect* LoadEffect(const Engine::FieldReader& fields, std::string_view field,
                                      std::vector<Engine::AssetHandle>& handles) {
    const std::string address = fields.String(field);
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (address.empty() || catalogue == nullptr) return nullptr;
    Engine::AssetHandle handle = catalogue->LoadAsset<KorvaneAudio::SoundEffect>(address);
    if (!handle.IsValid()) return nullptr;
    // The effect pointer has to be taken before the handle is moved into the list, because the
    // moved-from handle can no longer be relied on to give it.
    auto* effect = handle.ResultAs<KorvaneAudio::SoundEffect>();
    handles.push_back(std::move(handle));
    return effect;
}

}  // namespace

void EnemySounds::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    // Handles of an earlier read are dropped first, so reading the fields again does not pile them
    // up.
    _handles.clear();
    _bodyHit = LoadEffect(fields, "_bodyHit", _handles);
    _bodyHitAddon = LoadEffect(fields, "_bodyHitAddon", _handles);
    _death = LoadEffect(fields, "_death", _handles);
    _attack = LoadEffect(fields, "_attack", _handles);
    _dealDamageToChar = LoadEffect(fields, "_dealDamageToChar", _handles);
    _agro = LoadEffect(fields, "_agro", _handles);
}

// Overwrites all six effects, nulls included, so a member left at its default silences that sound.
// No handle is stored for them, so this class does not keep these assets loaded.
void EnemySounds::SetEffects(const Effects& effects) {
    _bodyHit = effects.bodyHit;
    _bodyHitAddon = effects.bodyHitAddon;
    _death = effects.death;
    _attack = effects.attack;
    _dealDamageToChar = effects.dealDamageToChar;
    _agro = effects.agro;
}

void EnemySounds::SetBodyHitAddon(KorvaneAudio::SoundEffect* effect) { _bodyHitAddon = effect; }

void EnemySounds::Init(InitValues& values) {
    EnemyComponent::Init(values);
    Subscribe();
}

void EnemySounds::Dispose() {
    Unsubscribe();
    EnemyComponent::Dispose();
}

void EnemySounds::Subscribe() {
    // An enemy without an event controller gets no subscriptions and stays silent.
    EnemyEventController* events = Values().Events;
    if (events == nullptr) return;
    // The callbacks capture this, so the subscriptions are members and do not outlive the
    // component. This one goes through the virtual handler, which lets a derived class change the
    // reaction without subscribing again.
    _onDied = Engine::Subscription(events->Died, [this](Enemy& enemy) { OnDied(enemy); });
    _onDamageCharacter = Engine::Subscription(events->DamageCharacter, [this](Enemy& enemy) { OnDamageCharacter(enemy); });
    _onAttackTriggered = Engine::Subscription(events->AttackTriggered, [this](Enemy& enemy) { OnAttackTriggered(enemy); });
    _onAggroChanged = Engine::Subscription(events->OnAggroChanged, [this](Enemy&, bool aggro) {
        if (aggro) Play(_agro);
    });
    _onDamageApplied = Engine::Subscription(events->DamageApplied, [this](Enemy&) {
        Play(_bodyHit);
        Play(_bodyHitAddon);
    });
}

void EnemySounds::Unsubscribe() {
    // Assigning an empty subscription releases the one held before; doing it twice does no harm.
    _onDied = Engine::Subscription();
    _onDamageCharacter = Engine::Subscription();
    _onAttackTriggered = Engine::Subscription();
    _onAggroChanged = Engine::Subscription();
    _onDamageApplied = Engine::Subscription();
}

void EnemySounds::OnDamageCharacter(Enemy&) { Play(_dealDamageToChar); }

void EnemySounds::OnAttackTriggered(Enemy&) { Play(_attack); }

void EnemySounds::OnDied(Enemy&) { Play(_death); }

void EnemySounds::Play(const Engine::Ref<KorvaneAudio::SoundEffect>& effect) {
    // The null check lives here so that callers can pass any effect, set or not.
    if (KorvaneAudio::SoundEffect* sound = effect.Get()) sound->Play3D(GetTransform(), nullptr, 1.0f, 1.0f);
}

}  // namespace Tundralis::Gameplay::Enemies
