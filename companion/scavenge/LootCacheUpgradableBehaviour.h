#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

class StateChangeableObject;

// One authored loot of a cache.
class LootCacheDropCollection {
public:
    LootCacheDropCollection() = default;
    explicit LootCacheDropCollection(std::vector<ItemTypeAmountPair> drop) : _drop(std::move(drop)) {}
    const std::vector<ItemTypeAmountPair>& Drop() const { return _drop; }

private:
    std::vector<ItemTypeAmountPair> _drop;
};

// The loot behaviour of a cache the dog digs up: it holds the loot (rolled by
// the spawner, or its own lists), stays shut until the dig, shows the claim
// window over the cache and, on the claim, drops the loot with the source
// "DogLootCache" and raises LootClaimed. Fields: `_changableInteractable`,
// `_owner`, `_dogDiggingTransform`, `_dogWaitingForPettingTransform`,
// `_interactionCollider` (paths), `_defaultDropSettings` (item pairs),
// `_possibleDropsCollection` ([{"_drop": pairs}]).
class LootCacheUpgradableBehaviour : public ModelsAccessibleComponent,
                                     public IStateChangeableObjectBehaviour,
                                     public ILootCacheBehaviour {
public:
    ENGINE_CLASS(LootCacheUpgradableBehaviour, ModelsAccessibleComponent)
    static constexpr int Max3dDropCount = 8;
    static constexpr const char* DropSource = "DogLootCache";

    void ReadFields(Engine::FieldReader& fields) override;

    // The loot it will give; its own lists fill it on start when the spawner set none.
    void InitDrop();
    const std::vector<ItemTypeAmountPair>& ToDrop() const { return _toDrop; }
    bool IsRareDrop() const { return _isRareDrop; }
    // The claim: last state, loot into the world, LootClaimed.
    void LootCacheClaimed();

    // ILootCacheBehaviour
    void SetLootCacheDrop(const std::vector<ItemTypeAmountPair>& items, bool isRareDrop) override;
    void LootCacheSpawned() override;
    Engine::Transform* DogDiggingTransform() const override { return _dogDiggingTransform.Get(); }
    Engine::Transform* DogWaitingForPettingTransform() const override { return _dogWaitingForPettingTransform.Get(); }
    Engine::Collider* InteractionCollider() const override { return _interactionCollider.Get(); }
    bool IsClaimed() const override { return _isClaimed; }
    StateChangeableObject* Changable() const override { return _changableInteractable.Get(); }
    void OnDiggedUp() override;
    Engine::Event<StateChangeableObject&>& LootClaimed() override { return _lootClaimed; }

    // IStateChangeableObjectBehaviour
    bool IsUpgraded() const override { return _isUpgraded; }
    void SetIsUpgraded(bool upgraded) override { _isUpgraded = upgraded; }
    // Shows the claim window over the cache; always true.
    bool TryStartInteract() override;
    void ForceInteractWindow() override {}
    // Hides the claim window unless the loot was claimed.
    void EndInteraction() override;
    // Never raised: the dig and the claim move the cache themselves.
    Engine::Event<bool>& StateChangeRequested() override { return _stateChangeRequested; }
    Brask::UICore::UIOwner* UIOwner() const override { return _owner.Get(); }
    void Dispose() override;
    void OnLoadedWithAllStateFinished() override {}

    // Code-built caches: what the template's fields would give.
    void SetUp(StateChangeableObject* changable, Brask::UICore::UIOwner* owner, Engine::Transform* digging,
               Engine::Transform* waiting, Engine::Collider* interaction);
    void SetDrops(std::vector<ItemTypeAmountPair> defaultDrop, std::vector<LootCacheDropCollection> possibleDrops);

protected:
    void Start() override;

private:
    void HideClaimWindow();

    Engine::Ref<StateChangeableObject> _changableInteractable;
    Engine::Ref<Brask::UICore::UIOwner> _owner;
    std::vector<ItemTypeAmountPair> _defaultDropSettings;
    std::vector<LootCacheDropCollection> _possibleDropsCollection;
    Engine::Ref<Engine::Transform> _dogDiggingTransform;
    Engine::Ref<Engine::Transform> _dogWaitingForPettingTransform;
    Engine::Ref<Engine::Collider> _interactionCollider;
    std::vector<ItemTypeAmountPair> _toDrop;
    bool _isRareDrop = false;
    bool _isUpgraded = false;
    bool _isClaimed = false;
    Engine::Event<bool> _stateChangeRequested;
    Engine::Event<StateChangeableObject&> _lootClaimed;
};

}  // namespace Tundralis
