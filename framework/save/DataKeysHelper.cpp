/*
 * Builds the texts under which saved keys are stored, and fixes the order in which groups are
 * visited. The shared tables are function-local statics, made on first use from the member lists
 * of the enumerations and then handed out by reference.
 */
#include "framework/save/DataKeysHelper.h"

#include <algorithm>
#include <cstdint>

#include "framework/save/GlobalDataKey.h"

namespace Brask {

namespace {

template <typename E>
Engine::OrderedMap<E, std::string> NamesOf(const std::vector<E>& members) {
    Engine::OrderedMap<E, std::string> names;
    names.reserve(members.size());
    for (E member : members) names.insert(member, std::string(NameOf(member)));
    return names;
}

}  // namespace

const DataKeysHelper::KeySet& DataKeysHelper::EmptyHashSet() {
    static const KeySet empty;
    return empty;
}

const std::vector<DataGroupKey>& DataKeysHelper::AllDataGroupKeys() {
    static const std::vector<DataGroupKey> all = [] {
        auto members = DataGroupKeyMembers();
        // Comparing as unsigned turns None's -1 into 4294967295, so it lands after 53 instead of
        // before 0.
        std::stable_sort(members.begin(), members.end(), [](DataGroupKey a, DataGroupKey b) {
            return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
        });
        return members;
    }();
    return all;
}

const Engine::OrderedMap<SimpleDataKey, std::string>& DataKeysHelper::SimpleKeysStrings() {
    static const auto names = NamesOf(SimpleDataKeyMembers());
    return names;
}

const Engine::OrderedMap<CompositeDataKey, std::string>& DataKeysHelper::CompositeKeysStrings() {
    static const auto names = NamesOf(CompositeDataKeyMembers());
    return names;
}

const std::string& DataKeysHelper::SimpleKeyToString(SimpleDataKey key) { return SimpleDataKeyExtensions::GetString(key); }

const std::string& DataKeysHelper::CompositeKeyToString(CompositeDataKey key) {
    return CompositeDataKeyExtensions::GetString(key);
}

// Uses the group's name where GroupCompositeKeysKey uses its number: CraftModel gives
// "DataVersion_CraftModel" here and "DataGroupCompositeKey_5" there. The trailing underscore of
// each prefix is part of the enum member's own name.
std::string DataKeysHelper::DataVersionKey(DataGroupKey group) {
    std::string key(NameOf(GlobalDataKey::DataVersion_));
    key += ToString(group);
    return key;
}

std::string DataKeysHelper::GroupCompositeKeysKey(DataGroupKey group) {
    std::string key(NameOf(CompositeDataKey::DataGroupCompositeKey_));
    key += std::to_string(static_cast<std::int32_t>(group));
    return key;
}

}  // namespace Brask
