#pragma once

#include <string>

#include "crafting/IInteractable.h"
#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/INavmeshUpdater.h"

namespace Engine {
class Collider;
}

namespace Tundralis::Gameplay {

class DoorAnimation;
class InteractableLock;

// A door that opens for whoever stands in its trigger (player, dog, enemies)
// and closes after the last has left. A lock on the same object keeps it shut
// and its movement block on; the vision block is on while the door is shut.
// Fields: `_animation`, `_movementBlock`, `_visionBlock` (paths), `_openSound`
// and `_closeSound` (sound effect addresses, optional).
class Door : public Engine::Component, public IInteractable, public INavmeshUpdater {
public:
    ENGINE_CLASS(Door, Component)
    static inline const char* const MissingMovementBlockMessage = "_movementBlock for doors is null";
    static inline const char* const MissingVisionBlockMessage = "vision block is not assigned to the door ";
    static inline const char* const MissingBoundsMessage = "[Door] No valid movement-block bounds. ";

    bool IsInteractable() const override { return true; }

    void Open(bool forward);
    void Close();

    bool HasLock() const { return _hasLock; }
    bool IsLocked() const;
    int OpenCount() const { return _openCount; }
    bool IsPlayerInteracting() const { return _playerInteracting; }

    // INavmeshUpdater
    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override;

    // Test and content seams, before the object first becomes active.
    void SetParts(DoorAnimation* animation, Engine::Collider* movementBlock, Engine::Collider* visionBlock);
    void SetSounds(std::string openSound, std::string closeSound);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLockStatusChanged(bool isLocked);
    bool CacheMovementBlockBounds();
    void SetVisionBlockActive(bool active);
    void SetMovementBlockByLock();
    void PlaySound(const std::string& address);

    Engine::Ref<DoorAnimation> _animation;
    Engine::Ref<Engine::Collider> _movementBlock;
    Engine::Ref<Engine::Collider> _visionBlock;
    Engine::Ref<InteractableLock> _lock;
    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
    Engine::Subscription _lockStatus;
    std::string _openSound;
    std::string _closeSound;
    Engine::Bounds _cachedMovementBlockBounds;
    int _openCount = 0;
    bool _hasLock = false;
    bool _playerInteracting = false;
    bool _forward = false;
    bool _hasCachedMovementBlockBounds = false;
    bool _missingMovementBlockBoundsLogged = false;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
