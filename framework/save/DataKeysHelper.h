#pragma once

#include <string>
#include <vector>

#include "framework/save/CompositeDataKey.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/core/OrderedMap.h"

namespace Brask {

// Cached texts of the key vocabulary and the one order in which every loop
// over all groups runs. Built on first use; read-only after that.
class DataKeysHelper {
public:
    // Key-text sets are ordered lists without repeats (their order is the
    // order in which groups load their keys).
    using KeySet = std::vector<std::string>;

    // The shared empty key set, for groups that have no keys.
    static const KeySet& EmptyHashSet();
    // Every DataGroupKey member by ascending unsigned value: DebugModel
    // (0) ... HuntressScavengeModel (53), then None (-1).
    static const std::vector<DataGroupKey>& AllDataGroupKeys();
    static const Engine::OrderedMap<SimpleDataKey, std::string>& SimpleKeysStrings();
    static const Engine::OrderedMap<CompositeDataKey, std::string>& CompositeKeysStrings();

    // Throw std::out_of_range for a number that is no member.
    static const std::string& SimpleKeyToString(SimpleDataKey key);
    static const std::string& CompositeKeyToString(CompositeDataKey key);

    // "DataVersion_" + the group's name (its number for one that is no member).
    static std::string DataVersionKey(DataGroupKey group);
    // "DataGroupCompositeKey_" + the group's number: where the list of the
    // group's composite keys is stored.
    static std::string GroupCompositeKeysKey(DataGroupKey group);
};

}  // namespace Brask
