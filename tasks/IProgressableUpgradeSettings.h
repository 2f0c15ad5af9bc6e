#pragma once

#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

enum class ProgressableId : int;

// The progressables' upgrade tables and icons as story tasks read them (ProgressablesSettings implements it).
class IProgressableUpgradeSettings {
public:
    virtual ~IProgressableUpgradeSettings() = default;

    // The RequiredItems of the upgrade that reaches that level; null when the
    // progressable or that level has none.
    virtual const std::vector<ItemTypeAmountPair>* GetUpgradeForLevel(ProgressableId id, int level) const = 0;
    // The progressable's icon; empty for one the settings do not list.
    virtual std::string ProgressableIcon(ProgressableId) const { return {}; }
    // Its title; empty for one the settings do not list.
    virtual std::string ProgressableTitle(ProgressableId) const { return {}; }
    // A survivor's name and the picture of its upgrade view; empty for other progressables.
    virtual std::string NpcProgressableName(ProgressableId) const { return {}; }
    virtual std::string ProgressableUpgradeViewIcon(ProgressableId) const { return {}; }
};

}  // namespace Tundralis
