/*
 * Loads a table that maps each requirement class to its provider, item view model and listener
 * classes, and answers lookups in it. The entries are kept in a vector, and a map keyed by
 * requirement type points into that vector. ReadFields and SetEntries both end in BuildMap, so the
 * two stay in step, and the three TryGet methods share Find.
 */
#include "expeditions/goals/ExpeditionRequirementTypeDataSettings.h"

#include <string>

#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionRequirementTypeDataSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Collected in a local list first, so the current table stays intact until each entry has been
    // read.
    std::vector<DataTypesPerRequirementType> entries;
    const size_t count = fields.ArraySize("_dataTypesPerRequirementType");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_dataTypesPerRequirementType", i);
        DataTypesPerRequirementType types;
        types.ExpeditionRequirementType = SerializableType::GetTypeFromStr(entry.String("ExpeditionRequirementType"));
        types.ProviderType = SerializableType::GetTypeFromStr(entry.String("ProviderType"));
        types.ItemViewModelType = SerializableType::GetTypeFromStr(entry.String("ItemViewModelType"));
        types.ListenerType = SerializableType::GetTypeFromStr(entry.String("ListenerType"));
        entries.push_back(types);
    }
    SetEntries(std::move(entries));
}

void ExpeditionRequirementTypeDataSettings::SetEntries(std::vector<DataTypesPerRequirementType> entries) {
    _dataTypesPerRequirementType = std::move(entries);
    // The map still holds pointers into the former entries at this point, so it must be rebuilt
    // before any lookup.
    BuildMap();
}

void ExpeditionRequirementTypeDataSettings::BuildMap() {
    _dataTypesPerRequirementTypeDict.clear();
    // An entry without a requirement type gets no key and can't be found. try_emplace leaves an
    // existing key alone: with two entries for one type, at positions 0 and 3, lookups give the
    // one at 0.
    for (const DataTypesPerRequirementType& entry : _dataTypesPerRequirementType)
        if (entry.ExpeditionRequirementType) _dataTypesPerRequirementTypeDict.try_emplace(*entry.ExpeditionRequirementType, &entry);
}

const ExpeditionRequirementTypeDataSettings::DataTypesPerRequirementType* ExpeditionRequirementTypeDataSettings::Find(
    std::type_index type) const {
    // Matches the exact type only; a class derived from a listed one is not found through its
    // base.
    auto found = _dataTypesPerRequirementTypeDict.find(type);
    return found != _dataTypesPerRequirementTypeDict.end() ? found->second : nullptr;
}

bool ExpeditionRequirementTypeDataSettings::TryGetProviderType(std::type_index type,
                                                               std::optional<std::type_index>& providerType) const {
    const auto* entry = Find(type);
    // The out value is overwritten in either case, so nothing from an earlier call remains. The
    // result tells whether the kind is listed, not whether it has a provider: a listed kind with
    // no provider type gives true and nullopt.
    providerType = entry != nullptr ? entry->ProviderType : std::nullopt;
    return entry != nullptr;
}

bool ExpeditionRequirementTypeDataSettings::TryGetWindowItemViewModelType(
    std::type_index type, std::optional<std::type_index>& requirementViewModelType) const {
    const auto* entry = Find(type);
    requirementViewModelType = entry != nullptr ? entry->ItemViewModelType : std::nullopt;
    return entry != nullptr;
}

bool ExpeditionRequirementTypeDataSettings::TryGetListenerType(std::type_index type,
                                                               std::optional<std::type_index>& listenerType) const {
    const auto* entry = Find(type);
    listenerType = entry != nullptr ? entry->ListenerType : std::nullopt;
    return entry != nullptr;
}

}  // namespace Tundralis::Gameplay
