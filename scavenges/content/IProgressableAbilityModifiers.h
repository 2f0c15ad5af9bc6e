#pragma once

#include "scavenges/content/ProgressableAbilityUnlockType.h"
#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {

// The unlocked abilities' modifiers as other features read them (the progressables model implements it).
class IProgressableAbilityModifiers {
public:
    virtual ~IProgressableAbilityModifiers() = default;

    // The highest modifier of the progressable's unlocked abilities of that kind; 0 when none.
    virtual float GetMaxModifierOfModifyAbility(ProgressableId id, ProgressableAbilityUnlockType type) const = 0;
};

}  // namespace Tundralis
