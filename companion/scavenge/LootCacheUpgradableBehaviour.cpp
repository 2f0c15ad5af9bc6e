/*
 * Carries a cache from spawn through the dig to the claim. The loot in _toDrop comes from
 * SetLootCacheDrop or, when the list is still empty at Start, from the cache's own lists.
 * LootCacheSpawned closes the cache to interaction, OnDiggedUp opens it, and TryStartInteract
 * shows a window whose callback leads to LootCacheClaimed. The claim closes the cache again, drops
 * the loot and raises its event last, with _isClaimed keeping it to one run per spawn.
 */
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "companion/ui/DogLootCacheClaimViewModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/DisplayItemsWindow.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/destructibles/ItemDropConfig.h"
#include "player/destructibles/ItemsDropModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/requirements/ItemPairFields.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis {

void LootCacheUpgradableBehaviour::ReadFields(Engine::FieldReader& fields) {
    ModelsAccessibleComponent::ReadFields(fields);
    fields.Reference("_changableInteractable", _changableInteractable);
    fields.Reference("_owner", _owner);
    fields.Reference("_dogDiggingTransform", _dogDiggingTransform);
    fields.Reference("_dogWaitingForPettingTransform", _dogWaitingForPettingTransform);
    fields.Reference("_interactionCollider", _interactionCollider);
    _defaultDropSettings = Gameplay::Tasks::ItemPairFields::ReadPairs(fields, "_defaultDropSettings");
    // Cleared first because the loop appends; a second read would otherwise stack its loots on the
    // earlier ones.
    _possibleDropsCollection.clear();
    const size_t count = fields.ArraySize("_possibleDropsCollection");
    for (size_t i = 0; i < count; ++i)
        _possibleDropsCollection.emplace_back(
            Gameplay::Tasks::ItemPairFields::ReadPairs(fields.Element("_possibleDropsCollection", i), "_drop"));
}

void LootCacheUpgradableBehaviour::SetUp(StateChangeableObject* changable, Brask::UICore::UIOwner* owner,
                                         Engine::Transform* digging, Engine::Transform* waiting,
                                         Engine::Collider* interaction) {
    _changableInteractable = Engine::Ref<StateChangeableObject>(changable);
    _owner = Engine::Ref<Brask::UICore::UIOwner>(owner);
    _dogDiggingTransform = Engine::Ref<Engine::Transform>(digging);
    _dogWaitingForPettingTransform = Engine::Ref<Engine::Transform>(waiting);
    _interactionCollider = Engine::Ref<Engine::Collider>(interaction);
}

void LootCacheUpgradableBehaviour::SetDrops(std::vector<ItemTypeAmountPair> defaultDrop,
                                            std::vector<LootCacheDropCollection> possibleDrops) {
    _defaultDropSettings = std::move(defaultDrop);
    _possibleDropsCollection = std::move(possibleDrops);
}

void LootCacheUpgradableBehaviour::Start() {
    ModelsAccessibleComponent::Start();
    InitDrop();
}

void LootCacheUpgradableBehaviour::InitDrop() {
    // Loot set before Start wins. An empty list handed to SetLootCacheDrop counts as none, so the
    // cache's own lists still fill it.
    if (!_toDrop.empty()) return;
    if (_possibleDropsCollection.empty()) {
        _toDrop.insert(_toDrop.end(), _defaultDropSettings.begin(), _defaultDropSettings.end());
        return;
    }
    // One of the authored loots, each as likely.
    const auto& chosen =
        _possibleDropsCollection[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_possibleDropsCollection.size())))];
    // Range leaves out its upper bound, so with three loots the index is 0, 1 or 2. The default
    // loot is not added to the chosen one.
    _toDrop.insert(_toDrop.end(), chosen.Drop().begin(), chosen.Drop().end());
}

// Replaces earlier loot instead of adding to it, so it also overrides what InitDrop picked. The
// rare flag is passed to the claim window; the drop in LootCacheClaimed does not look at it.
void LootCacheUpgradableBehaviour::SetLootCacheDrop(const std::vector<ItemTypeAmountPair>& items, bool isRareDrop) {
    _isRareDrop = isRareDrop;
    _toDrop.assign(items.begin(), items.end());
}

// Resets both flags so that a cache claimed before can be claimed again. Loot set before this call
// is kept.
void LootCacheUpgradableBehaviour::LootCacheSpawned() {
    _isUpgraded = false;
    _isClaimed = false;
    if (StateChangeableObject* cache = _changableInteractable.Get()) cache->SetInteractability(false);
}

void LootCacheUpgradableBehaviour::OnDiggedUp() {
    if (StateChangeableObject* cache = _changableInteractable.Get()) cache->SetInteractability(true);
}

bool LootCacheUpgradableBehaviour::TryStartInteract() {
    auto* adapter = GetModel<UI::UIModelPersistentAdapter>();
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    // Nothing is claimed in this method: the loot waits for the window's callback, so without a UI
    // model the cache stays as it was.
    if (ui == nullptr) return true;
    auto viewModel = std::make_shared<Gameplay::Companion::DogLootCacheClaimViewModel>(
        GetModel<SettingsModel>(), GetModel<InventoryModel>(), _toDrop, _isRareDrop,
        // The window may outlive the cache: a destroyed cache claims nothing.
        [self = Engine::Ref<LootCacheUpgradableBehaviour>(this)] {
            if (LootCacheUpgradableBehaviour* cache = self.Get()) cache->LootCacheClaimed();
        });
    // The view model is captured by value, so the shared pointer keeps it alive even if the window
    // is set up after this method has returned.
    ui->ShowWorldWindow<UI::DisplayItemsWindow>(_owner.Get(),
                                                [viewModel](UI::DisplayItemsWindow* window) { window->Init(viewModel); });
    return true;
}

// After a claim LootCacheClaimed has already hidden the window, so it is not hidden a second time.
void LootCacheUpgradableBehaviour::EndInteraction() {
    if (!_isClaimed) HideClaimWindow();
}

void LootCacheUpgradableBehaviour::HideClaimWindow() {
    auto* adapter = GetModel<UI::UIModelPersistentAdapter>();
    if (Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr)
        ui->HideWorldWindow<UI::DisplayItemsWindow>(_owner.Get());
}

void LootCacheUpgradableBehaviour::LootCacheClaimed() {
    // A second claim of the same dig would drop the loot again.
    if (_isClaimed) return;
    // Both flags are set before any outside call. A claim or an EndInteraction set off by hiding
    // the window or by the upgrade then finds _isClaimed true and does nothing.
    _isUpgraded = true;
    _isClaimed = true;
    HideClaimWindow();
    StateChangeableObject* cache = _changableInteractable.Get();
    if (cache != nullptr) {
        cache->SetInteractability(false);
        cache->ForceMaxUpgrade();
    }
    if (auto* drops = GetModel<Gameplay::ItemsDropModel>()) {
        const glm::vec3 position = GetTransform()->GetPosition();
        // The config carries the full amount while the last argument is capped: 20 of an item pass
        // 20 and 8, 3 of an item pass 3 and 3.
        for (const ItemTypeAmountPair& pair : _toDrop)
            drops->Drop3dItem(Gameplay::ItemDropConfig(pair.Id(), pair.Amount()), position, DropSource,
                              static_cast<float>(std::min(pair.Amount(), Max3dDropCount)));
    }
    // Raised once the loot is out, so listeners see a finished claim. The event passes the cache
    // by reference: when that object is gone the loot still drops, but nothing is raised.
    if (cache != nullptr) _lootClaimed.Raise(*cache);
}

void LootCacheUpgradableBehaviour::Dispose() {
    _stateChangeRequested.Clear();
    _isUpgraded = false;
}

}  // namespace Tundralis
