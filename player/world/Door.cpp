/*
 * Counts who stands in the doorway and opens on the first arrival and closes on the last
 * departure, unless a lock holds the door. The lock drives the movement block, and each change of
 * lock state raises a navmesh update carrying the block's bounds. Those bounds are cached from
 * Awake on, because the block's object is switched off while the door is unlocked. Open and Close
 * drive the vision block, animation and sounds.
 */
#include "player/world/Door.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/ComponentExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "player/world/DoorAnimation.h"
#include "player/world/IPropSounds.h"
#include "player/world/InteractableLock.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void Door::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_animation", _animation);
    fields.Reference("_movementBlock", _movementBlock);
    fields.Reference("_visionBlock", _visionBlock);
    _openSound = fields.String("_openSound");
    _closeSound = fields.String("_closeSound");
}

void Door::SetParts(DoorAnimation* animation, Engine::Collider* movementBlock, Engine::Collider* visionBlock) {
    _animation = animation;
    _movementBlock = movementBlock;
    _visionBlock = visionBlock;
}

void Door::SetSounds(std::string openSound, std::string closeSound) {
    _openSound = std::move(openSound);
    _closeSound = std::move(closeSound);
}

void Door::PlaySound(const std::string& address) {
    // Sounds are optional: an empty address or no current sound player leaves the door silent.
    if (address.empty()) return;
    if (KorvaneAudio::IPropSounds* sounds = KorvaneAudio::IPropSounds::Current()) sounds->PlayAt(*GetTransform(), address);
}

bool Door::IsLocked() const { return _hasLock && _lock && _lock->IsLocked(); }

void Door::Awake() {
    _lock = GetComponent<InteractableLock>();
    _hasLock = static_cast<bool>(_lock);
    // Taken before Start can switch the block off, so a later update has bounds to fall back on.
    CacheMovementBlockBounds();
    // Registered under the interface type, and OnDestroy must exclude it under that same type.
    SceneObjectsRegistry::IncludeIdLessObject<INavmeshUpdater>(this);
    _registered = true;
}

void Door::Start() {
    SetVisionBlockActive(true);
    if (_lock) _lockStatus = Engine::Subscription(_lock->OnLockStatusChange, [this](bool locked) { OnLockStatusChanged(locked); });
    if (!_movementBlock)
        Engine::Log::Error(MissingMovementBlockMessage, GetGameObject());
    else
        SetMovementBlockByLock();
    // Last, so that listeners are told after the block has been matched to the lock.
    UpdateNavmesh();
}

void Door::OnDestroy() {
    _lockStatus.Reset();
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeIdLessObject<INavmeshUpdater>(this);
    _registered = false;
}

// Does not check the block itself; the caller must have found it present.
void Door::SetMovementBlockByLock() { _movementBlock->GetGameObject()->SetActive(IsLocked()); }

// The interaction and its direction are noted even when the door is locked, so that
// OnLockStatusChanged can open it for someone already waiting. Of two openers, the first takes the
// count to 1 and plays the animation and sound, and the second just raises it to 2.
void Door::Open(bool forward) {
    _playerInteracting = true;
    _forward = forward;
    if (IsLocked()) return;
    if (_openCount < 1) {
        SetVisionBlockActive(false);
        if (_animation) _animation->Open(forward);
        PlaySound(_openSound);
    }
    ++_openCount;
}

// After two opens, the first close lowers the count to 1 and leaves the door open; the second
// reaches 0 and shuts it. While locked, neither Open nor Close touches the count.
void Door::Close() {
    _playerInteracting = false;
    if (IsLocked()) return;
    // Never below zero: an unmatched close must not leave the next opener a door that stays shut.
    const bool wasOpen = _openCount > 0;
    if (wasOpen) --_openCount;
    if (_openCount > 0) return;
    // The count is already lowered by now, so an exception from the parts is logged without
    // upsetting the bookkeeping or reaching the caller.
    try {
        SetVisionBlockActive(true);
        if (_animation) _animation->Close();
        // An unmatched close finds the door shut already: no second slam.
        if (wasOpen) PlaySound(_closeSound);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what(), GetGameObject());
    }
}

void Door::OnLockStatusChanged(bool isLocked) {
    // Open tests IsLocked again, so the lock must already read as unlocked when it raises this
    // event.
    if (!isLocked && _playerInteracting) Open(_forward);
    if (!_movementBlock) {
        Engine::Log::Error(MissingMovementBlockMessage, GetGameObject());
    } else {
        CacheMovementBlockBounds();
        _movementBlock->GetGameObject()->SetActive(isLocked);
    }
    UpdateNavmesh();
}

// The cache grows and never shrinks: a block spanning 0 to 2 on an axis and later 1 to 3 is cached
// as 0 to 3, so an update covers both the old and the new place. When no bounds can be read, the
// cache is left as it was and the result is false.
bool Door::CacheMovementBlockBounds() {
    Engine::Bounds bounds;
    if (!Brask::ComponentExtensions::TryGetColliderBounds(_movementBlock.Get(), bounds)) return false;
    if (!_hasCachedMovementBlockBounds) {
        _cachedMovementBlockBounds = bounds;
        _hasCachedMovementBlockBounds = true;
    } else {
        _cachedMovementBlockBounds.Encapsulate(bounds);
    }
    return true;
}

void Door::UpdateNavmesh() {
    if (!_movementBlock) {
        Engine::Log::Error(MissingMovementBlockMessage, GetGameObject());
        return;
    }
    const bool readNow = CacheMovementBlockBounds();
    // Cached bounds are enough, so unlocking still raises the update when the block can no longer
    // be measured.
    if (readNow || _hasCachedMovementBlockBounds) {
        _onUpdateNavmesh.Raise(_cachedMovementBlockBounds, GetGameObject());
        return;
    }
    // An unlocked door without bounds stays quiet, as its block is off anyway. A locked one logs
    // the details once, however often updates are requested.
    if (!IsLocked() || _missingMovementBlockBoundsLogged) return;
    _missingMovementBlockBoundsLogged = true;
    Engine::GameObject* block = _movementBlock->GetGameObject();
    Engine::Log::Error(std::string(MissingBoundsMessage) + "Object=" + GetGameObject()->GetName() +
                           ", Active=" + BoolText(GetGameObject()->IsActiveInHierarchy()) + ", " +
                           "MovementBlockActive=" + BoolText(block->IsActiveInHierarchy()) + ", " +
                           "MovementBlockEnabled=" + BoolText(_movementBlock->IsEnabled()),
                       GetGameObject());
}

// Bounds already cached, or a lock that is on, call for an update; without a movement block there
// is nothing to report.
bool Door::RequiresNavmeshUpdateAfterGraphLoad() const {
    return _movementBlock && (_hasCachedMovementBlockBounds || IsLocked());
}

// Failures are logged and not passed on, so Open and Close still go on to the animation and sound.
void Door::SetVisionBlockActive(bool active) {
    try {
        if (!_visionBlock) {
            Engine::Log::Error(std::string(MissingVisionBlockMessage) + GetGameObject()->GetName(), GetGameObject());
            return;
        }
        _visionBlock->GetGameObject()->SetActive(active);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what(), GetGameObject());
    }
}

}  // namespace Tundralis::Gameplay
