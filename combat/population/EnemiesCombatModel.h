#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "combat/IEnemiesCombatModel.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Collider;
}

namespace Tundralis {
class HapticModel;
class IPerkStats;
class ScenesModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {
class WorldSpaceUIModel;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay {
class Character;
class IVisualEffects;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::SoundWaveDetection {
class SoundWaveSource;
class SoundWavesDetectorModel;
}  // namespace Tundralis::Gameplay::SoundWaveDetection

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// Every live enemy as a group (gameplay row 26): the only place an enemy's
// bite hurts the avatar, the followers (aggro on the player) and seekers
// (focus on the player), the attack and death effects, the dead enemy's
// health bar hidden, deaths published once, and the avatar's gunshot wave
// forcing encounters on the nearest enemies.
class EnemiesCombatModel final : public ModelBase, public Brask::IDisposable, public IEnemiesCombatModel {
public:
    static constexpr int DefaultGunSoundWaveMaxEnemies = 4;

    struct Collaborators {
        EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel = nullptr;
        UI::WorldSpaceUIModel* worldSpaceUI = nullptr;
        IVisualEffects* visualEffects = nullptr;
        HapticModel* haptics = nullptr;
        const IPerkStats* perks = nullptr;
        SoundWaveDetection::SoundWavesDetectorModel* soundWaves = nullptr;
        SettingsModel* settings = nullptr;
        Character* character = nullptr;
    };

    explicit EnemiesCombatModel(const Collaborators& collaborators);
    ~EnemiesCombatModel() override;

    Engine::Event<Enemy&> EnemyDied;
    Engine::Event<int> FollowersAmountAdjusted;
    Engine::Event<bool> OnSeekersStateChanged;

    const std::unordered_set<Enemy*>& Followers() const override { return _followers; }
    bool IsFollower(const Enemy& enemy) const override { return _followers.contains(const_cast<Enemy*>(&enemy)); }
    const std::unordered_set<Enemy*>& Seekers() const { return _seekers; }
    Engine::Event<Enemy&>& EnemyDiedEvent() override { return EnemyDied; }
    Engine::Event<bool>& SeekersStateChanged() override { return OnSeekersStateChanged; }
    bool ListensToGunshots() const { return _gunSoundSource.IsAlive(); }

    // Dps x clamp(1 - damage resistance, 0, 1), unrounded.
    float GetFinalDamage(const Enemy& enemy) const;
    void Dispose() override;

private:
    struct Watched {
        Engine::Ref<Enemy> enemy;
        Engine::Subscription died;
        Engine::Subscription damageCharacter;
        Engine::Subscription attackStarted;
        Engine::Subscription aggroChanged;
        Engine::Subscription focusChanged;
        bool dead = false;  // its death is published; the next life is a new entry
    };

    void OnEnemySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnEnemyReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnEnemyDied(Enemy& enemy);
    void DoDamageToCharacter(Enemy& enemy);
    void OnAttackStarted(Enemy& enemy, int attemptIndex);
    void AdjustFollowersAmount(Enemy& enemy, bool aggro);
    void AdjustSeekersAmount(Enemy& enemy, bool focus);
    void OnGunshotSoundWave(std::span<Engine::Collider* const> colliders);
    void DisposeEnemy(Enemy& enemy);
    void UpdateTargetHealthBar(Character& character);
    int GunshotMaxEnemies() const;

    Collaborators _c;
    Engine::Ref<Character> _character;
    std::unordered_set<Enemy*> _followers;
    std::unordered_set<Enemy*> _seekers;
    std::unordered_map<const Enemy*, Watched> _watched;
    Engine::Ref<SoundWaveDetection::SoundWaveSource> _gunSoundSource;
    Engine::Subscription _spawned;
    Engine::Subscription _released;
    Engine::Subscription _gunshots;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay::Enemies
