#pragma once

#include "combat/enemies/EnemySettings.h"
#include "combat/spawn/ISpawnEntityParam.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::EntitiesSpawnSystem {

// The spawn parameter classes: each restricts the points a request may use;
// the behaviour ones then act on the placed entity (on enemies only; any
// other entity is left alone).
class EntityBehaviourParam : public ISpawnEntityParam, public IEntityBehaviourParam {
public:
    void ResolveParam(ISpawnableEntity& entity, IModelsHolder& models) override;

protected:
    virtual void ResolveForEnemy(Gameplay::Enemies::Enemy& enemy, IModelsHolder& models) = 0;
};

// The enemy's wandering behaviour is activated, initialised and given its wander configuration.
class WanderingEnemy : public EntityBehaviourParam {
protected:
    void ResolveForEnemy(Gameplay::Enemies::Enemy& enemy, IModelsHolder& models) override;
};

// The enemy's sitting behaviour is activated, initialised and prepares the destructible it sits at.
class SittingEnemy : public EntityBehaviourParam {
protected:
    void ResolveForEnemy(Gameplay::Enemies::Enemy& enemy, IModelsHolder& models) override;
};

// Restrict points only.
class DiggableLootCache : public EntityBehaviourParam {
protected:
    void ResolveForEnemy(Gameplay::Enemies::Enemy&, IModelsHolder&) override {}
};

class LockedChest : public EntityBehaviourParam {
protected:
    void ResolveForEnemy(Gameplay::Enemies::Enemy&, IModelsHolder&) override {}
};

// The wolf does not join a pack: its pack membership is deactivated.
class ExcludeWolfFromPackParam : public EntityBehaviourParam {
protected:
    void ResolveForEnemy(Gameplay::Enemies::Enemy& enemy, IModelsHolder& models) override;
};

// Applies its theme's overrides to the enemy; a spawn naming one gets no default theme.
class EnemyThemeParam : public EntityBehaviourParam {
protected:
    virtual Gameplay::Enemies::EnemiesTheme _theme() const = 0;
    void ResolveForEnemy(Gameplay::Enemies::Enemy& enemy, IModelsHolder& models) override;
};

class EnemyTheme_Military_Param : public EnemyThemeParam {
public:
    ENGINE_CLASS(EnemyTheme_Military_Param, EnemyThemeParam)

protected:
    Gameplay::Enemies::EnemiesTheme _theme() const override { return Gameplay::Enemies::EnemiesTheme::Military; }
};

}  // namespace Tundralis::EntitiesSpawnSystem
