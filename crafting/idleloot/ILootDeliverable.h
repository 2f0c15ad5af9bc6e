#pragma once

#include "framework/SerializableGuid.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

class IModelsHolder;

// A loot delivery's source (the huntress): registered in the scene objects'
// registry as an interface GUID owner under its id.
class ILootDeliverable {
public:
    virtual ~ILootDeliverable() = default;

    virtual const SerializableGuid& Id() const = 0;
    // Opens the source's own window.
    virtual void InvokeDeliverableUI(IModelsHolder& modelsHolder) = 0;
    virtual Engine::Transform* Placement() const = 0;
    // Where the compact badge is shown; null when none.
    virtual Brask::UICore::UIOwner* LootDeliverableUIOwner() const = 0;
};

// A scene object tied to a delivery source, told when a delivery starts and finishes.
// Registered in the scene objects' registry without an id.
class ILootDeliverableLockable {
public:
    virtual ~ILootDeliverableLockable() = default;

    virtual ILootDeliverable* RelatedLootDeliverable() const = 0;
    virtual void OnStartGeneration() = 0;
    virtual void OnFinishGeneration() = 0;
};

}  // namespace Tundralis
