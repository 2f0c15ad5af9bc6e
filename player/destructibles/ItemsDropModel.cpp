/*
 * Splits a drop into thrown pickups while the full amount goes to the inventory in the same call.
 * Update later collects the expired pickups, starts their icon flight and returns them to the
 * pool. The pickups are only for show: losing one, or having no pool, costs the player nothing.
 * Most collaborators may be null, and the step that needs a missing one is skipped.
 */
#include "player/destructibles/ItemsDropModel.h"

#include <algorithm>
#include <cmath>

#include "crafting/IFlyingResources.h"
#include "framework/pools/SimplePool.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/IEquipmentCreator.h"
#include "items/IInventory.h"
#include "items/ItemCategory.h"
#include "platform/core/Random.h"

namespace Tundralis::Gameplay {

ItemsDropModel::ItemsDropModel(Collaborators collaborators) : _collaborators(std::move(collaborators)) {
    // Room for 64 pickups before the lists reallocate; it is not a limit.
    _launchedMaterials.reserve(64);
    _materialsToDespawn.reserve(64);
}

ItemsDropModel::~ItemsDropModel() = default;

void ItemsDropModel::Dispose() {
    if (_collaborators.flyingResources != nullptr) _collaborators.flyingResources->ForceFinishFlight();
}

void ItemsDropModel::LoadAssets() {
    // The check keeps a pool that is already set up from being prewarmed twice.
    if (_collaborators.pool != nullptr && !_collaborators.pool->IsInitialized()) _collaborators.pool->Init(PoolPrewarm);
}

const std::vector<Engine::Ref<Item3d>>& ItemsDropModel::Drop3dItem(const ItemDropConfig& config,
                                                                   const glm::vec3& position,
                                                                   const std::string& source,
                                                                   float maxCountOf3dItems) {
    // An authored or remote amount below zero never takes items away.
    const int amount = std::max(0, config.Amount());
    // The pickup count is the smaller of amount and limit, cut to a whole number. An amount of 7
    // with a limit of 3 gives count 3, per 2 and rest 1, so the shares are 2, 2 and 3. Below 1 the
    // count is 0, which also avoids the division, and nothing is thrown.
    const float limit = std::min(static_cast<float>(amount), maxCountOf3dItems);
    const int count = std::isfinite(limit) && limit >= 1.0f ? static_cast<int>(limit) : 0;
    const int per = count >= 1 ? amount / count : 0;
    const int rest = count >= 1 ? amount - per * count : 0;
    const ItemSettings* settings =
        _collaborators.items != nullptr ? _collaborators.items->Get(config.GetItemId()) : nullptr;
    const glm::vec3 scale = settings != nullptr ? settings->DroppedItemScale() : glm::vec3(1.0f);
    const float now = _collaborators.clock ? _collaborators.clock() : 0.0f;
    for (int i = 0; i < count; ++i) {
        // The last pickup takes the remainder, so the shares add up to the amount.
        const int share = i == count - 1 ? per + rest : per;
        if (_collaborators.pool != nullptr) {
            if (Item3d* pickup = _collaborators.pool->TryGet<Item3d>()) {
                // The random part spreads the despawns, so pickups of one drop need not vanish
                // together.
                const float despawn = now + Material3dLifeTime + Engine::Random::Range(0.0f, 0.5f);
                pickup->Launch(_collaborators.camera, position + glm::vec3(0.0f, 1.0f, 0.0f), despawn, config, share,
                               scale);
                _launchedMaterials.emplace_back(pickup);
            }
        }
        // Scheduled even when the pool had no pickup to give, so the pending flights cover the
        // whole amount.
        if (_collaborators.flyingResources != nullptr)
            _collaborators.flyingResources->ScheduleFlight(config.GetItemId(), share);
    }
    // Uses the amount, not the shares, so the inventory does not depend on how many pickups were
    // thrown.
    if (_collaborators.inventory != nullptr) {
        if (settings != nullptr && settings->Category() == ItemCategory::Equipment &&
            _collaborators.equipment != nullptr)
            _collaborators.equipment->CreateNewEquipment(source, config.GetItemId(), true);
        else
            _collaborators.inventory->Add(config.GetItemId(), amount, source);
    }
    return _launchedMaterials;
}

void ItemsDropModel::Drop2dItem(ItemId itemId, int itemsCount, const glm::vec3& initialPosition, bool, bool) {
    if (_collaborators.flyingResources != nullptr) _collaborators.flyingResources->ScheduleFlight(itemId, itemsCount);
    Start2dFlight(initialPosition, itemId, itemsCount, 15);
}

void ItemsDropModel::Start2dFlight(const glm::vec3&, ItemId, int, int) {
    // No gameplay window draws icons yet: every flight ends at once and the pending amounts clear.
    if (_collaborators.flyingResources != nullptr) _collaborators.flyingResources->ForceFinishFlight();
}

// Gathers the expired pickups in a second list first, because erasing from the launched list while
// looping over it would invalidate the iteration.
void ItemsDropModel::Update() {
    _materialsToDespawn.clear();
    const float now = _collaborators.clock ? _collaborators.clock() : 0.0f;
    // References whose pickup is gone are gathered too, so they leave the list; the loop below
    // then skips them.
    for (const auto& pickup : _launchedMaterials)
        if (!pickup || pickup->DespawnTime <= now) _materialsToDespawn.push_back(pickup);
    if (_materialsToDespawn.empty()) return;
    for (const auto& ref : _materialsToDespawn) {
        _launchedMaterials.erase(std::find(_launchedMaterials.begin(), _launchedMaterials.end(), ref));
        Item3d* pickup = ref.Get();
        if (pickup == nullptr) continue;
        // The position, item and share are read before the release, after which the pool may hand
        // the pickup out again.
        Start2dFlight(pickup->GetTransform()->GetPosition(), pickup->DropConfig.GetItemId(), pickup->RealAmount,
                      MaxCountOfFlyingItems);
        pickup->Stop();
        if (_collaborators.pool != nullptr) _collaborators.pool->Release(pickup);
    }
}

}  // namespace Tundralis::Gameplay
