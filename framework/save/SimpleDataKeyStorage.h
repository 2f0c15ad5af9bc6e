#pragma once

#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/core/OrderedMap.h"

namespace Brask {

// Which simple keys each data group loads. A simple key outside its group's
// list is never read back, even when the file holds it. Built on first use.
class SimpleDataKeyStorage {
public:
    // The listed groups only, in table order, each with its keys in order.
    static const Engine::OrderedMap<DataGroupKey, std::vector<SimpleDataKey>>& SimpleKeysByGroup();
    // Every member of AllDataGroupKeys (in that order) with its key texts;
    // empty for groups that keep everything under composite keys.
    static const Engine::OrderedMap<DataGroupKey, DataKeysHelper::KeySet>& SimpleKeysStringsByGroup();
    // The group's key texts; the shared empty set for a number that is no member.
    static const DataKeysHelper::KeySet& GetSimpleKeysOfGroup(DataGroupKey group);
};

}  // namespace Brask
