/*
 * Gives a timed stateful object its loot box parts: a lid that is set straight to its looted
 * rotation when the box is restored finished, and a list of items thrown out at the box's position
 * before the state change is requested. The lid and the loot come from the template fields or from
 * the setters.
 */
#include "upgrades/stateful/DefaultLootBoxUpgradableBehaviour.h"

#include <limits>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "player/destructibles/ItemDropConfig.h"
#include "player/destructibles/ItemsDropModel.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

void DefaultLootBoxUpgradableBehaviour::ReadFields(Engine::FieldReader& fields) {
    StatefulObjectWithTimerBehaviour::ReadFields(fields);
    fields.Reference("_boxLidTransform", _boxLidTransform);
    _boxLidLootedRotation = fields.Rotation("_boxLidLootedRotation");
    _defaultDropSettings = Gameplay::Tasks::ItemPairFields::ReadPairs(fields, "_defaultDropSettings");
}

void DefaultLootBoxUpgradableBehaviour::SetLid(Engine::Transform* lid, const glm::quat& lootedRotation) {
    _boxLidTransform = Engine::Ref<Engine::Transform>(lid);
    _boxLidLootedRotation = lootedRotation;
}

void DefaultLootBoxUpgradableBehaviour::OnLoadedWithAllStateFinished() {
    if (Engine::Transform* lid = _boxLidTransform.Get()) lid->SetLocalRotation(_boxLidLootedRotation);
}

void DefaultLootBoxUpgradableBehaviour::DropLootBoxItems() {
    // Works on a copy, so replacing the loot during the drops cannot disturb the loop.
    const std::vector<ItemTypeAmountPair> items = _defaultDropSettings;
    DropItems(items);
}

void DefaultLootBoxUpgradableBehaviour::DropItems(const std::vector<ItemTypeAmountPair>& items) {
    // Without a drops model no items appear, yet the state change is still requested below, as it
    // is for an empty list.
    if (auto* drops = GetModel<Gameplay::ItemsDropModel>()) {
        const glm::vec3 position = GetTransform()->GetPosition();
        // Pairs are dropped one by one and not merged, so a repeated id gives separate drops.
        for (const ItemTypeAmountPair& pair : items)
            drops->Drop3dItem(Gameplay::ItemDropConfig(pair.Id(), pair.Amount()), position, DropSource,
                              std::numeric_limits<float>::max());
    }
    OnStateChangeRequested(false);
}

}  // namespace Tundralis
