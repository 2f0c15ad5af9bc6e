#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "items/ItemTypeAmountPair.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "upgrades/stateful/StatefulObjectWithTimerBehaviour.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

// A loot box run through the one-time loop: after the claim its authored data
// (a clip event of that name) calls DropLootBoxItems once, which throws the loot into the world with the
// source "WorldChestDrop" and moves the box one state on without effects; a
// box restored emptied gets its lid turned open. Fields: `_boxLidTransform`
// (path), `_boxLidLootedRotation`, `_defaultDropSettings` (item pairs).
class DefaultLootBoxUpgradableBehaviour : public StatefulObjectWithTimerBehaviour {
public:
    ENGINE_CLASS(DefaultLootBoxUpgradableBehaviour, StatefulObjectWithTimerBehaviour)
    static constexpr const char* DropSource = "WorldChestDrop";

    void ReadFields(Engine::FieldReader& fields) override;
    void OnLoadedWithAllStateFinished() override;

    // Throws the box's loot and moves it one state on.
    virtual void DropLootBoxItems();

    const std::vector<ItemTypeAmountPair>& DefaultDropSettings() const { return _defaultDropSettings; }
    // Code-built boxes: what the template's fields would give.
    void SetLoot(std::vector<ItemTypeAmountPair> drop) { _defaultDropSettings = std::move(drop); }
    void SetLid(Engine::Transform* lid, const glm::quat& lootedRotation);

protected:
    void DropItems(const std::vector<ItemTypeAmountPair>& items);

private:
    Engine::Ref<Engine::Transform> _boxLidTransform;
    glm::quat _boxLidLootedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<ItemTypeAmountPair> _defaultDropSettings;
};

}  // namespace Tundralis
