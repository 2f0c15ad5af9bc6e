#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/ItemDropConfig.h"

namespace Tundralis::Gameplay::Enemies {

// One kind of drop an enemy type leaves; read from {"$type": kind, "fields": {"DropData": ...}}.
class EnemiesDropData {
public:
    virtual ~EnemiesDropData() = default;
    virtual void ReadFields(Engine::FieldReader& fields) = 0;
};

// Authored resources: {"DropData": {"_itemId": name, "_amount": n}}.
class EnemiesResourcesDropData : public EnemiesDropData {
public:
    EnemiesResourcesDropData() = default;
    explicit EnemiesResourcesDropData(ItemDropConfig drop) : DropData(drop) {}
    void ReadFields(Engine::FieldReader& fields) override;
    ItemDropConfig DropData;
};

// Gems by chance when on: {"DropData": true}.
class EnemiesGemsDropData : public EnemiesDropData {
public:
    EnemiesGemsDropData() = default;
    explicit EnemiesGemsDropData(bool enabled) : DropData(enabled) {}
    void ReadFields(Engine::FieldReader& fields) override;
    bool DropData = false;
};

// What each enemy type drops: `_enemiesDropData`, a list of
// {"EnemyType": class, "EnemiesDropData": [drop data...]}; the first entry of a class wins.
class EnemiesDropSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EnemiesDropSettings, ScriptableObject)

    struct EnemiesDropDataPerType {
        std::optional<std::type_index> EnemyType;
        std::vector<std::shared_ptr<Enemies::EnemiesDropData>> EnemiesDropData;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void Add(EnemiesDropDataPerType entry) { _entries.push_back(std::move(entry)); }
    // The first entry of exactly that class; null when none.
    const EnemiesDropDataPerType* TryGetDropDataForEnemy(std::type_index enemyType) const;

private:
    std::vector<EnemiesDropDataPerType> _entries;
};

}  // namespace Tundralis::Gameplay::Enemies
