/*
 * Connects the player's fight to the dog: combat state changes choose the dog's target, and
 * animation events decide the moment its hits land. Everything starts in OnCompanionSpawned, which
 * hooks up these event sources once the dog exists. The target itself lives in the dog's attack
 * state data, so each hit reads it afresh through DogTarget. A hit then passes through a range
 * check, damage scaling, the damage itself, its display and finally the events.
 */
#include "companion/combat/DogCompanionCombatModel.h"

#include <limits>

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/player/CharacterCombatModel.h"
#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/config/CompanionConfig.h"
#include "companion/spawn/CompanionStateData.h"
#include "companion/spawn/CompanionsSpawnModel.h"
#include "companion/states/AttackStateDataContainer.h"
#include "framework/SerializableType.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/core/Transform.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/character/IHealth.h"
#include "scavenges/content/FriendshipUpgradeType.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "scavenges/defence/CombatDamage.h"
#include "scavenges/defence/ICombatTarget.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressablesModel.h"
#include "world/IEnemyHealthBars.h"

namespace Tundralis::Gameplay::Companion {

// Without a spawn model no dog is ever taken and the model stays idle. A dog already present is
// taken directly, since waiting for its spawn event would miss it; otherwise the handler filters
// out other companions.
DogCompanionCombatModel::DogCompanionCombatModel(Collaborators collaborators) : _c(collaborators) {
    if (_c.spawn == nullptr) return;
    if (Companion* dog = _c.spawn->GetCompanion(FriendshipableObjectId::DogCompanion)) {
        OnCompanionSpawned(*dog);
        return;
    }
    _spawned = Engine::Subscription(_c.spawn->CompanionSpawned, [this](Companion& companion) {
        if (companion.GetFriendshipableObjectId() == FriendshipableObjectId::DogCompanion) OnCompanionSpawned(companion);
    });
}

DogCompanionCombatModel::~DogCompanionCombatModel() { Dispose(); }

void DogCompanionCombatModel::OnCompanionSpawned(Companion& companion) {
    // Stops listening for spawns, so the first dog taken stays the one this model drives.
    _spawned = Engine::Subscription();
    _companion = &companion;
    // Without an animation there are no hit events, so such a dog can hold a target but deals no
    // damage through this model.
    if (CompanionAnimation* animation = companion.Animation()) {
        _meleeHit = Engine::Subscription(animation->MeleeHitAnimationEventHappened, [this] { OnMeleeHit(); });
        _rangeHit = Engine::Subscription(animation->RangeHitAnimationEventHappened, [this] { OnRangeHit(); });
    }
    if (AttackStateDataContainer* attack = FindStateData<AttackStateDataContainer>(companion)) {
        attack->CompanionCombatModel = this;
        // Taken once: a later dog bed level changes it only in the next scene.
        attack->CooldownReduceInPercent =
            _c.progressables != nullptr ? _c.progressables->GetMaxModifierOfModifyAbility(
                                              ProgressableId::DogBedLevel,
                                              ProgressableAbilityUnlockType::DogAbbilityTriggerInterval)
                                        : 0.0f;
    }
    // This is what drives SetCompanionsTarget; without a player combat model the dog gets no
    // target from here.
    if (_c.characterCombat != nullptr)
        _combatState = Engine::Subscription(_c.characterCombat->StateChanged(),
                                            [this](CharacterCombatState state) { SetCompanionsTarget(state); });
}

void DogCompanionCombatModel::SetCompanionsTarget(CharacterCombatState state) {
    Companion* dog = _companion.Get();
    // A dog without the attack state never fights.
    if (dog == nullptr || FindStateData<AttackStateDataContainer>(*dog) == nullptr) return;
    // Null is a valid outcome: IsAllowedToAttackTarget rejects it, and a null passed to
    // SetCombatTarget below clears the dog's target.
    Enemies::ICombatTarget* target = _c.characterCombat != nullptr ? _c.characterCombat->CurrentTarget() : nullptr;
    const bool fighting = state == CharacterCombatState::InCombat || state == CharacterCombatState::Shooting ||
                          state == CharacterCombatState::Melee;
    // A state outside the three fighting ones, or an enemy not yet unlocked, takes the current
    // target away instead of leaving the old one in place.
    dog->SetCombatTarget(fighting && IsAllowedToAttackTarget(target) ? target : nullptr);
}

bool DogCompanionCombatModel::IsAllowedToAttackTarget(const Enemies::ICombatTarget* currentTarget) const {
    // The cast turns both a null target and a target that is no enemy into null, so both are
    // refused, as is everything when there is no progressables model.
    const auto* enemy = dynamic_cast<const Enemies::Enemy*>(currentTarget);
    if (enemy == nullptr || _c.progressables == nullptr) return false;
    const std::optional<std::type_index> enemyType = enemy->EnemyType();
    // An enemy reporting no type is refused here, so the comparison in the loop always has a real
    // type to match against.
    if (!enemyType) return false;
    for (const IProgressableAbilityUnlock* unlock : _c.progressables->GetUnlockedAbilitiesOfType(
             ProgressableId::DogBedLevel, ProgressableAbilityUnlockType::DogSpecificEnemyAttackAbility)) {
        const auto* attack = dynamic_cast<const UnlockSpecificEnemyAttack*>(unlock);
        // The unlock stores the enemy class as text, so it is resolved to a type first. The types
        // must be equal; an unlock for a base class does not cover classes derived from it.
        if (attack != nullptr && SerializableType::GetTypeFromStr(attack->EnemyType()) == enemyType) return true;
    }
    return false;
}

Enemies::ICombatTarget* DogCompanionCombatModel::DogTarget() const {
    Companion* dog = _companion.Get();
    const auto* attack = dog != nullptr ? FindStateData<AttackStateDataContainer>(*dog) : nullptr;
    return attack != nullptr ? attack->Target : nullptr;
}

bool DogCompanionCombatModel::IsInMeleeAttackRangeToTarget(float distanceModifier) const {
    Companion* dog = _companion.Get();
    Enemies::ICombatTarget* target = DogTarget();
    // A target implies a dog, because DogTarget gives null without one; that is why dog is used
    // below without its own check.
    if (target == nullptr || !target->IsAlive() || target->Transform() == nullptr) return false;
    const float reach = dog->Config().MeleeAttackRange() * distanceModifier;
    const glm::vec3 offset = target->Transform()->GetPosition() - dog->GetTransform()->GetPosition();
    // Squared lengths avoid a square root. The smallest positive float as the limit lets a
    // difference of exactly zero pass: with range 2 and modifier 1.5 the reach is 3, and a target
    // 3 away gives 9 - 9 = 0, which counts as within reach.
    return glm::dot(offset, offset) - reach * reach < std::numeric_limits<float>::denorm_min();
}

float DogCompanionCombatModel::GetMultipliedDamageAccordingToFriendshipLvl(float baseDamage) const {
    // The friendship model answers 1 without an active upgrade, so even then the dog deals 1 % more.
    const float modifier =
        _c.friendship != nullptr ? _c.friendship->GetUpgradeMultiplier(FriendshipableObjectId::DogCompanion,
                                                                       FriendshipUpgradeType::AttackDamageModifier)
                                 : 1.0f;
    // The modifier is a percentage added on top: base 50 with modifier 20 gives 50 * 1.2 = 60, and
    // with the fallback of 1 it gives 50.5.
    return baseDamage * (1.0f + modifier / 100.0f);
}

// Reach is tested when the animation event fires, not when the attack began, so a target that has
// moved away by then takes no damage.
void DogCompanionCombatModel::OnMeleeHit() {
    Companion* dog = _companion.Get();
    if (dog == nullptr || !IsInMeleeAttackRangeToTarget(dog->Config().MeleeDoDamageDistanceMultiplier())) return;
    DoDamageToTarget(GetMultipliedDamageAccordingToFriendshipLvl(dog->Config().MeleeDamage()), false);
}

void DogCompanionCombatModel::OnRangeHit() {
    Companion* dog = _companion.Get();
    // The lunge's reach is measured from the melee range too.
    if (dog == nullptr || !IsInMeleeAttackRangeToTarget(dog->Config().RangeDoDamageDistanceMultiplier())) return;
    // Same path as the bite, but with the range damage and the lunge flag that TargetHit passes
    // on.
    DoDamageToTarget(GetMultipliedDamageAccordingToFriendshipLvl(dog->Config().RangeDamage()), true);
}

void DogCompanionCombatModel::DoDamageToTarget(float damage, bool lunge) {
    Companion* dog = _companion.Get();
    Enemies::ICombatTarget* target = DogTarget();
    // A dead target is skipped, so a late animation event neither damages it nor reports the kill
    // twice.
    if (dog == nullptr || target == nullptr || !target->IsAlive()) return;
    const Enemies::CombatDamage hit(damage, false, 0.0f, target->MainDamageablePart(), dog->GetTransform(),
                                    RemoteConfigSource::Live().globalDeathBlowForce);
    const bool wasAlive = target->IsAlive();
    target->ApplyDamage(hit, false, false, true);
    // Must follow ApplyDamage, because PresentHit looks at whether the target survived.
    PresentHit(*target, hit.Value, hit.IsCrit);
    TargetHit.Raise(*target, lunge, hit.Value);
    // Raised after TargetHit, so listeners hear of the hit before the kill. Only targets that are
    // enemies count as kills.
    if (wasAlive && !target->IsAlive() && dynamic_cast<Enemies::Enemy*>(target) != nullptr) _onEnemyKilled.Raise();
}

void DogCompanionCombatModel::PresentHit(Enemies::ICombatTarget& target, float value, bool isCrit) {
    IHealth* health = target.Health();
    UI::IWorldSpaceUIOwner* owner = target.WorldSpaceUIOwner();
    // The number comes before the alive check below, so a killing hit still shows its damage but
    // no flash, effect or health bar.
    if (health != nullptr && owner != nullptr && _c.views != nullptr)
        _c.views->ShowDamageNumber(*owner, DamageNumberLifetime, value, isCrit);
    if (!target.IsAlive()) return;
    target.Flash();
    if (_c.effects != nullptr)
        if (Engine::Transform* transform = target.Transform()) {
            const auto* object = dynamic_cast<const Engine::Object*>(&target);
            // A target that is no engine object gets owner id 0.
            const int ownerId = object != nullptr ? static_cast<int>(object->GetInstanceId()) : 0;
            _c.effects->Play(
                VisualEffectInfo(ownerId, target.DamageReceivedEffect(), transform->GetPosition(), transform, false));
        }
    if (health == nullptr || owner == nullptr) return;
    // The health bar service takes precedence and the views are only the fallback when it is
    // absent. Binding happens only when ShowEnemyHealthBar answers true.
    if (_c.healthBars != nullptr) {
        if (_c.healthBars->ShowEnemyHealthBar(*owner, HealthBarLifetime, true))
            _c.healthBars->BindHealthBar(*owner, *health);
    } else if (_c.views != nullptr) {
        _c.views->ShowHealthBar(*owner, HealthBarLifetime, *health);
    }
}

// Assigning empty subscriptions drops the old ones, so no handler of this model is called
// afterwards. It can run twice, as the destructor calls it again.
void DogCompanionCombatModel::Dispose() {
    _combatState = Engine::Subscription();
    _meleeHit = Engine::Subscription();
    _rangeHit = Engine::Subscription();
    _spawned = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay::Companion
