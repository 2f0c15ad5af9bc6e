#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "scavenges/content/ProgressableAbilityUnlockType.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One unlock of a progressable level's ability entry (authored as {"$type", "fields"}).
class IProgressableAbilityUnlock {
public:
    virtual ~IProgressableAbilityUnlock() = default;
    virtual ProgressableAbilityUnlockType UnlockType() const = 0;
    virtual void ReadFields(const Engine::FieldReader& fields) = 0;
};

// Switches an ability on.
class UnlockAbilityAction : public IProgressableAbilityUnlock {
public:
    UnlockAbilityAction() = default;
    explicit UnlockAbilityAction(ProgressableAbilityUnlockType type) : _unlockType(type) {}
    ProgressableAbilityUnlockType UnlockType() const override { return _unlockType; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    ProgressableAbilityUnlockType _unlockType = ProgressableAbilityUnlockType::None;
};

// Changes an ability by a percentage of its base.
class ModifyAbilityAction : public IProgressableAbilityUnlock {
public:
    ModifyAbilityAction() = default;
    ModifyAbilityAction(ProgressableAbilityUnlockType type, float modifier)
        : _unlockType(type), _modifierRelativeToBaseInPercents(modifier) {}
    ProgressableAbilityUnlockType UnlockType() const override { return _unlockType; }
    float ModifierRelativeToBaseInPercents() const { return _modifierRelativeToBaseInPercents; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    ProgressableAbilityUnlockType _unlockType = ProgressableAbilityUnlockType::None;
    float _modifierRelativeToBaseInPercents = 0.0f;
};

// Lets the dog attack one enemy class; `_enemyType` names the class as authored.
class UnlockSpecificEnemyAttack : public IProgressableAbilityUnlock {
public:
    UnlockSpecificEnemyAttack() = default;
    explicit UnlockSpecificEnemyAttack(std::string enemyType) : _enemyType(std::move(enemyType)) {}
    ProgressableAbilityUnlockType UnlockType() const override {
        return ProgressableAbilityUnlockType::DogSpecificEnemyAttackAbility;
    }
    const std::string& EnemyType() const { return _enemyType; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    std::string _enemyType;
};

// The unlocks a progressable gains at one level.
struct ProgressableAbilitySettings {
    int _level = 0;
    std::vector<std::unique_ptr<IProgressableAbilityUnlock>> _unlocks;
};

}  // namespace Tundralis
