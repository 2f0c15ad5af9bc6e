#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/IEnemiesDropModel.h"
#include "player/destructibles/ItemDropConfig.h"
#include "player/destructibles/ItemsDropConfig.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IModelsHolder;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class ItemsDropModel;
}

namespace Tundralis::Gameplay::Enemies {

class EnemiesDropData;
class EnemiesDropSettings;

// Turns one kind of drop data into an actual drop.
class IEnemyDropsProvider {
public:
    virtual ~IEnemyDropsProvider() = default;
    virtual std::optional<ItemDropConfig> GetDrops(const EnemiesDropData& dataForEnemy) = 0;
};

class ResourceDropProvider final : public IEnemyDropsProvider {
public:
    explicit ResourceDropProvider(IModelsHolder*) {}
    std::optional<ItemDropConfig> GetDrops(const EnemiesDropData& dataForEnemy) override;
};

// Gems (item 701) with the remote chance (0.25 by default, clamped to 0..1).
class GemsDropProvider final : public IEnemyDropsProvider {
public:
    static constexpr int DefaultAmount = 1;
    static constexpr float DefaultProbability = 0.25f;
    explicit GemsDropProvider(IModelsHolder* models);
    std::optional<ItemDropConfig> GetDrops(const EnemiesDropData& dataForEnemy) override;
    std::optional<ItemDropConfig> GetGemDrop() const;

private:
    SettingsModel* _settingsModel = nullptr;
};

// What a killed enemy leaves (gameplay row 28): each authored drop goes to
// the inventory with the source "EnemyDrop" and flies as up to 8 pickups,
// which the falling body does not knock around.
class EnemiesDropModel final : public ModelBase, public IEnemiesDropModel {
public:
    static constexpr int Max3dDropCount = 8;
    static constexpr const char* DropSource = "EnemyDrop";

    // The drop settings come from the local settings unless given.
    explicit EnemiesDropModel(IModelsHolder& models, const EnemiesDropSettings* settings = nullptr,
                              ItemsDropModel* itemsDrop = nullptr);
    ~EnemiesDropModel() override;

    void ResolveDrop(Enemy& enemy) override;
    // None when the enemy's class has no entry.
    std::optional<ItemsDropConfig> GetDrops(const Enemy& enemy) const;

private:
    // False when the enemy's class has no entry; else its drops in `out` (emptied first).
    bool CollectDrops(const Enemy& enemy, std::vector<ItemDropConfig>& out) const;

    ItemsDropModel* _itemsDropModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    const EnemiesDropSettings* _settings = nullptr;
    IModelsHolder& _modelsHolder;
    std::vector<std::pair<std::type_index, std::unique_ptr<IEnemyDropsProvider>>> _dropTypePerProvider;
    // A kill's drops, reused (a kill allocates nothing); a kill made while
    // one is resolved uses a list of its own.
    std::vector<ItemDropConfig> _drops;
    bool _resolving = false;
};

}  // namespace Tundralis::Gameplay::Enemies
