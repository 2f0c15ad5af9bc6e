/*
 * Reads the authored drop tables and turns a killed enemy into items. The settings map an enemy
 * class to a list of drop data, and each kind of data has one provider that decides whether it
 * yields a drop. CollectDrops joins the two by exact runtime type; GetDrops returns the result,
 * while ResolveDrop hands it to the items model. The gem provider rolls its chance on each call,
 * so asking GetDrops first does not predict what ResolveDrop will give.
 */
#include "combat/population/EnemiesDropModel.h"

#include <algorithm>
#include <string>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyRagdoll.h"
#include "combat/population/EnemiesDropSettings.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "player/destructibles/Item3d.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/world/DropFields.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/EnemiesRemoteSettings.h"

namespace Tundralis::Gameplay::Enemies {

// ---- settings ----

void EnemiesResourcesDropData::ReadFields(Engine::FieldReader& fields) {
    DropData = ReadDropItem(fields.Child("DropData"));
}

void EnemiesGemsDropData::ReadFields(Engine::FieldReader& fields) { DropData = fields.Bool("DropData"); }

void EnemiesDropSettings::ReadFields(Engine::FieldReader& fields) {
    // Reading again replaces the old entries instead of adding to them.
    _entries.clear();
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    for (std::size_t i = 0, n = fields.ArraySize("_enemiesDropData"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_enemiesDropData", i);
        EnemiesDropDataPerType perType;
        perType.EnemyType = SerializableType::GetTypeFromStr(entry.String("EnemyType"));
        for (std::size_t j = 0, m = entry.ArraySize("EnemiesDropData"); j < m; ++j) {
            const Engine::FieldReader data = entry.Element("EnemiesDropData", j);
            const std::string typeName = data.String("$type");
            // The named class is checked against the drop data base before an object of it is
            // made; the error names the element by index, such as EnemiesDropData[1].
            if (!types.Is(typeName, typeid(EnemiesDropData)))
                entry.Fail("EnemiesDropData[" + std::to_string(j) + "]", "'" + typeName + "' is no enemy drop data");
            std::shared_ptr<EnemiesDropData> made = types.Create<EnemiesDropData>(typeName);
            Engine::FieldReader dataFields = data.Child("fields");
            made->ReadFields(dataFields);
            perType.EnemiesDropData.push_back(std::move(made));
        }
        _entries.push_back(std::move(perType));
    }
}

// The class must match exactly, so an entry for a base class does not cover its subclasses.
// Entries whose type did not resolve are passed over, and of two entries for the same class the
// first wins.
const EnemiesDropSettings::EnemiesDropDataPerType* EnemiesDropSettings::TryGetDropDataForEnemy(
    std::type_index enemyType) const {
    for (const auto& entry : _entries)
        if (entry.EnemyType && *entry.EnemyType == enemyType) return &entry;
    return nullptr;
}

// ---- providers ----

std::optional<ItemDropConfig> ResourceDropProvider::GetDrops(const EnemiesDropData& dataForEnemy) {
    // The exact type test is what makes the static_cast below valid.
    if (typeid(dataForEnemy) != typeid(EnemiesResourcesDropData)) return std::nullopt;
    return static_cast<const EnemiesResourcesDropData&>(dataForEnemy).DropData;
}

GemsDropProvider::GemsDropProvider(IModelsHolder* models)
    : _settingsModel(models != nullptr ? models->Get<SettingsModel>(true) : nullptr) {}

std::optional<ItemDropConfig> GemsDropProvider::GetDrops(const EnemiesDropData& dataForEnemy) {
    if (typeid(dataForEnemy) != typeid(EnemiesGemsDropData)) return std::nullopt;
    // For gems the authored value is only a switch; amount and chance come from GetGemDrop.
    if (!static_cast<const EnemiesGemsDropData&>(dataForEnemy).DropData) return std::nullopt;
    return GetGemDrop();
}

std::optional<ItemDropConfig> GemsDropProvider::GetGemDrop() const {
    int amount = DefaultAmount;
    float probability = DefaultProbability;
    // Read at each roll, so changed remote values count from the next kill; without them the
    // defaults hold.
    if (_settingsModel != nullptr && _settingsModel->HasRemote())
        if (const EnemiesRemoteSettings* remote = _settingsModel->Remote().Enemies()) {
            amount = remote->AmountOfGemsToDrop();
            probability = remote->EnemyGemsDropPropability();
        }
    probability = std::clamp(probability, 0.0f, 1.0f);
    // At a chance of 0.25 a roll of 0.2 drops the gems and one of 0.6 does not. A remote chance of
    // 1.4 has been clamped to 1 by now.
    if (Engine::Random::Value() > probability) return std::nullopt;
    return ItemDropConfig(ItemId::Gems, amount);
}

// ---- the model ----

EnemiesDropModel::EnemiesDropModel(IModelsHolder& models, const EnemiesDropSettings* settings, ItemsDropModel* itemsDrop)
    : _itemsDropModel(itemsDrop != nullptr ? itemsDrop : models.Get<ItemsDropModel>(true)),
      _settingsModel(models.Get<SettingsModel>(true)),
      _settings(settings),
      _modelsHolder(models) {
    // Settings passed in win over the local ones. If neither exists the pointer stays null and
    // CollectDrops reports no entry.
    if (_settings == nullptr && _settingsModel != nullptr)
        _settings = _settingsModel->Local().EnemyDropSettings<EnemiesDropSettings>();
    // A new kind of drop data needs its own pair here, or CollectDrops skips it.
    _dropTypePerProvider.emplace_back(typeid(EnemiesResourcesDropData), std::make_unique<ResourceDropProvider>(&models));
    _dropTypePerProvider.emplace_back(typeid(EnemiesGemsDropData), std::make_unique<GemsDropProvider>(&models));
}

EnemiesDropModel::~EnemiesDropModel() = default;

// An enemy whose class has an entry but whose rolls all failed gets a config with an empty list,
// not none.
std::optional<ItemsDropConfig> EnemiesDropModel::GetDrops(const Enemy& enemy) const {
    std::vector<ItemDropConfig> drops;
    if (!CollectDrops(enemy, drops)) return std::nullopt;
    return ItemsDropConfig(std::move(drops));
}

bool EnemiesDropModel::CollectDrops(const Enemy& enemy, std::vector<ItemDropConfig>& drops) const {
    drops.clear();
    if (_settings == nullptr || !enemy.EnemyType()) return false;
    const auto* entry = _settings->TryGetDropDataForEnemy(*enemy.EnemyType());
    if (entry == nullptr) return false;
    for (const auto& data : entry->EnemiesDropData) {
        if (!data) continue;
        // Through this reference to a polymorphic base, typeid yields the class of the object
        // itself, which is the key of the provider list.
        const EnemiesDropData& kind = *data;
        const std::type_index kindType = typeid(kind);
        // Exactly the registered class: a subclass of a drop kind has no provider.
        auto provider = std::find_if(_dropTypePerProvider.begin(), _dropTypePerProvider.end(),
                                     [kindType](const auto& pair) { return pair.first == kindType; });
        if (provider == _dropTypePerProvider.end()) continue;
        if (std::optional<ItemDropConfig> drop = provider->second->GetDrops(kind)) drops.push_back(*drop);
    }
    return true;
}

void EnemiesDropModel::ResolveDrop(Enemy& enemy) {
    std::vector<ItemDropConfig> nested;
    // A drop can lead to another kill before the loop below has finished. That inner call fills
    // its own list, because refilling _drops would destroy the one the outer call is still
    // walking.
    std::vector<ItemDropConfig>& drops = _resolving ? nested : _drops;
    const bool outermost = !_resolving;
    _resolving = true;
    // Clears the flag on each way out, early returns included. Only the outermost call may do so:
    // if an inner one did, the next kill would take _drops while it is still in use.
    struct Done {
        bool& resolving;
        bool outermost;
        ~Done() {
            if (outermost) resolving = false;
        }
    } done{_resolving, outermost};
    if (!CollectDrops(enemy, drops) || drops.empty()) {
        Engine::Log::Warning("There is no drops config for " +
                                 (enemy.EnemyType() ? EntitiesSpawnSystem::SpawnTypeName(*enemy.EnemyType())
                                                    : std::string("Enemy")),
                             &enemy);
        return;
    }
    if (_itemsDropModel == nullptr) return;
    auto* ragdoll = enemy.GetEnemyComponentOfType<EnemyRagdoll>();
    const glm::vec3 position = enemy.GetTransform()->GetPosition();
    for (const ItemDropConfig& drop : drops) {
        // Only the number of flying pickups is capped, as the drop itself is passed on with its
        // full amount: 20 items fly as 8 pickups, 3 items as 3.
        const float pickups = static_cast<float>(std::min(drop.Amount(), Max3dDropCount));
        const auto& flying = _itemsDropModel->Drop3dItem(drop, position, DropSource, pickups);
        // Without a ragdoll there is no body to keep apart from the pickups, but the remaining
        // drops are still handed out.
        if (ragdoll == nullptr) continue;
        for (const Engine::Ref<Item3d>& item : flying)
            if (Item3d* live = item.Get())
                if (Engine::Collider* collider = live->GetCollider()) ragdoll->IgnoreCollisionWithCollider(*collider);
    }
}

}  // namespace Tundralis::Gameplay::Enemies
