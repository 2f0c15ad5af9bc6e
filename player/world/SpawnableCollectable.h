#pragma once

#include <string>

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/destructibles/ItemsDropConfig.h"
#include "player/gathering/ITouchCollectable.h"
#include "spine/spawn/ISimpleObjectSpawnable.h"

namespace Tundralis::Gameplay {

// A pooled collectable that the spawn system places on spawn points for the
// expedition goals; not saved. Registered as a GUID owner under a new GUID on
// every spawn. The sprite it shows is kept by name until sprites are drawn.
class SpawnableCollectable : public Engine::Component,
                             public IInteractable,
                             public ITouchCollectable,
                             public ICameraFocusable,
                             public EntitiesSpawnSystem::ISimpleObjectSpawnable {
public:
    ENGINE_CLASS(SpawnableCollectable, Component)
    Engine::Event<SpawnableCollectable*> Collected;

    bool IsInteractable() const override { return _isInteractable; }
    bool IsReadyToRelease() const override { return _isReadyToRelease; }
    void SetIsReadyToRelease(bool ready) override { _isReadyToRelease = ready; }
    Engine::Transform& transform() override { return *GetTransform(); }
    // Always the Collectable sub-type.
    std::type_index SpawnableType() const override;
    const std::string& Id() const { return _id; }
    const std::string& ThisSpawnablePoint() const { return _thisSpawnablePoint; }
    const ItemsDropConfig& DropForCollectable() const { return _dropForCollectable; }

    void SetVisuals(std::string sprite) { _sprite = std::move(sprite); }
    const std::string& Sprite() const { return _sprite; }
    void SetDrop(ItemsDropConfig drop) { _dropForCollectable = std::move(drop); }
    void SetPointId(std::string pointId) { _thisSpawnablePoint = std::move(pointId); }

    void OnEntitySpawned() override;
    void OnEntityReleased() override;
    // Raises Collected; the goal handler releases the object.
    void Collect();

    // ITouchCollectable: the drop is read first, since the handler clears it.
    ItemsDropConfig CollectOnTouch() override;
    glm::vec3 CollectPosition() const override;

protected:
    void OnDestroy() override;

private:
    void Unregister();

    std::string _sprite;
    ItemsDropConfig _dropForCollectable;
    std::string _id;
    std::string _thisSpawnablePoint;
    bool _isInteractable = false;
    bool _isReadyToRelease = false;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
