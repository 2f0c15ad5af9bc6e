#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// An upgradable scene object's level (UpgradableObject implements it).
class IUpgradableObjectLevel {
public:
    virtual ~IUpgradableObjectLevel() = default;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    // A normal level change plays the level's effects; an initialisation does not.
    virtual void SetLevel(int level, bool isInitialization) = 0;
    // (the new level) after each upgrade.
    virtual Engine::Event<int>& UpgradedEvent() = 0;
};

}  // namespace Tundralis
