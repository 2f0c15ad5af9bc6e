#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/CharacterCombatState.h"
#include "sdk/statistics/IEnemyKilledSource.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IFriendshipUpgrades;
class ProgressablesModel;
}  // namespace Tundralis

namespace Tundralis::UI {
class IEnemyHealthBars;
class IGatheringFeedbackViews;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {
class CharacterCombatModel;
class IVisualEffects;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Gameplay::Companion {

class Companion;
class CompanionsSpawnModel;

// The dog fights beside the player: it takes the player's target whenever the
// player's combat state changes, when the dog bed's abilities allow attacking
// that kind of enemy; its bite and lunge land as damage within reach, scaled
// by its friendship upgrade, and show on the target; its kills are reported.
class DogCompanionCombatModel : public ModelBase, public Brask::IDisposable, public IEnemyKilledSource {
public:
    // How long the dog's damage numbers and the target's health bar show, in seconds.
    static constexpr float DamageNumberLifetime = 1.0f;
    static constexpr float HealthBarLifetime = 2.0f;

    struct Collaborators {
        CharacterCombatModel* characterCombat = nullptr;
        UI::IGatheringFeedbackViews* views = nullptr;
        UI::IEnemyHealthBars* healthBars = nullptr;
        IVisualEffects* effects = nullptr;
        ProgressablesModel* progressables = nullptr;
        const IFriendshipUpgrades* friendship = nullptr;
        CompanionsSpawnModel* spawn = nullptr;
    };

    // Takes the dog at once when it has spawned, else when it does.
    explicit DogCompanionCombatModel(Collaborators collaborators);
    ~DogCompanionCombatModel() override;

    Engine::Event<>& OnEnemyKilled() override { return _onEnemyKilled; }
    // Each hit that landed: the target, whether it was the lunge (else the bite) and the damage dealt.
    Engine::Event<Enemies::ICombatTarget&, bool, float> TargetHit;

    // Only enemies whose class a dog bed level reached so far unlocks.
    bool IsAllowedToAttackTarget(const Enemies::ICombatTarget* currentTarget) const;
    // Whether the dog's living target lies within the melee range times the modifier, the boundary included.
    bool IsInMeleeAttackRangeToTarget(float distanceModifier) const;
    // The base damage times (1 + the friendship attack upgrade in percent / 100).
    float GetMultipliedDamageAccordingToFriendshipLvl(float baseDamage) const;

    void Dispose() override;

private:
    void OnCompanionSpawned(Companion& companion);
    void SetCompanionsTarget(CharacterCombatState state);
    // The dog's combat target; null without the dog or its attack state.
    Enemies::ICombatTarget* DogTarget() const;
    void OnMeleeHit();
    void OnRangeHit();
    void DoDamageToTarget(float damage, bool lunge);
    void PresentHit(Enemies::ICombatTarget& target, float value, bool isCrit);

    Collaborators _c;
    Engine::Ref<Companion> _companion;
    Engine::Event<> _onEnemyKilled;
    Engine::Subscription _spawned;
    Engine::Subscription _combatState;
    Engine::Subscription _meleeHit;
    Engine::Subscription _rangeHit;
};

}  // namespace Tundralis::Gameplay::Companion
