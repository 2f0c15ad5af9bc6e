/*
 * Runs the damage loop of a defended building. Enemies are put on and taken off a list of
 * attackers, and a routine begun in Start turns the length of that list into damage, step by step.
 * Each step lowers the health first and then raises the events, so listeners see the new value;
 * the events of destruction come last.
 */
#include "combat/population/DefenseObject.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "player/character/Health.h"

namespace Tundralis::Gameplay {

DefenseObject::DefenseObject() = default;
DefenseObject::~DefenseObject() = default;

void DefenseObject::ReadFields(Engine::FieldReader& fields) {
    _id = EnumField::Read(fields, "_id", DefenseObjectId::HuntressTower);
    fields.Reference("_health", _health);
    _damageTakenBaseValue = fields.Float("_damageTakenBaseValue");
}

void DefenseObject::Setup(DefenseObjectId id, Gameplay::Health* health, float damageTakenBaseValue) {
    _id = id;
    _health = health;
    _damageTakenBaseValue = damageTakenBaseValue;
}

IHealth* DefenseObject::Health() const { return _health.Get(); }

// The routine runs on the building itself: it ends with the building, and a
// building switched off takes no damage meanwhile.
void DefenseObject::Start() { _keepTakingDamageRoutine = StartRoutine(*this, KeepTakingDamage()); }

void DefenseObject::OnDestroy() {
    if (_keepTakingDamageRoutine) Engine::StopRoutine(_keepTakingDamageRoutine);
}

Engine::Routine DefenseObject::KeepTakingDamage() {
    for (;;) {
        Gameplay::Health* health = _health.Get();
        // With nobody attacking or no health left the loop idles instead of ending, so a new
        // attacker or a health reset sets the damage going again without a new routine.
        if (_destroyers.empty() || health == nullptr || health->Current() <= 0.0f) {
            co_yield nullptr;
            continue;
        }
        // Damage comes before the wait: the first attacker hurts as soon as the idle loop notices
        // it, and changes to the list during a wait count from the next step.
        TakeDamage();
        co_yield DamageTakeInterval;
    }
}

void DefenseObject::TryAddDestroyer(Enemies::Enemy& enemy) {
    const bool listed = std::any_of(_destroyers.begin(), _destroyers.end(),
                                    [&enemy](const Engine::Ref<Enemies::Enemy>& kept) { return kept.Get() == &enemy; });
    if (!listed) _destroyers.emplace_back(&enemy);
}

void DefenseObject::TryRemoveDestroyer(Enemies::Enemy& enemy) {
    std::erase_if(_destroyers, [&enemy](const Engine::Ref<Enemies::Enemy>& kept) { return kept.Get() == &enemy; });
}

float DefenseObject::GetDamageAmount() const {
    const auto count = static_cast<float>(_destroyers.size());
    // Without this an empty list would still give 0.8 of the base value, since the formula would
    // subtract one attacker's share.
    if (count < 1.0f) return 0.0f;
    // With a base of 10, one attacker deals 10 and three deal (1 + 0.2 * 2) * 10 = 14.
    return (1.0f + AdditionalDestroyersDamageMultiplier * (count - 1.0f)) * _damageTakenBaseValue;
}

void DefenseObject::ResetHealth() {
    if (Gameplay::Health* health = _health.Get()) health->Init(health->Max());
    _healthChanged.Raise(_id, 1.0f);
}

void DefenseObject::TakeDamage() {
    Gameplay::Health* health = _health.Get();
    if (health == nullptr) return;
    health->ApplyDamage(GetDamageAmount(), true);
    // A building without maximum health reports 0, never a NaN.
    _healthChanged.Raise(_id, health->Max() > 0.0f ? health->Current() / health->Max() : 0.0f);
    DamageTakenEvent.Raise();
    // The loop skips a building whose health is at zero, so the destruction is not raised again
    // until health has risen and been used up once more.
    if (health->Current() == 0.0f) {
        _destroyed.Raise(_id);
        DestroyedEvent.Raise();
    }
}

}  // namespace Tundralis::Gameplay
