/*
 * Reads the list of expeditions from the asset's fields and answers lookups by id. ReadFields
 * builds the entries and hands them to SetExpeditions, which drops repeated ids, so each lookup
 * has at most one entry per id text to find. The order of the list is kept throughout, because
 * indices and the id list are taken from it.
 */
#include "expeditions/hub/ExpeditionsCollection.h"

#include <unordered_set>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay {

void ExpeditionsCollection::ReadFields(Engine::FieldReader& fields) {
    ReadAsset(fields, "_expeditionActivateTaskSettings", _expeditionActivateTaskSettings);
    std::vector<ExpeditionData> expeditions;
    const size_t count = fields.ArraySize("_expeditions");
    expeditions.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_expeditions", i);
        ExpeditionData data;
        data._id = SerializableGuid(entry.String("_id"));
        data.ExpeditionSettingsReference.reference = Engine::AssetReference::Read(entry, "ExpeditionSettingsReference");
        data.ExpeditionSettingsReference.assetName = entry.String("assetName");
        expeditions.push_back(std::move(data));
    }
    SetExpeditions(std::move(expeditions));
}

// Replaces the whole list, so references handed out earlier by TryGetExpeditionRefById no longer
// hold.
void ExpeditionsCollection::SetExpeditions(std::vector<ExpeditionData> expeditions) {
    _expeditions.clear();
    _expeditions.reserve(expeditions.size());
    std::unordered_set<std::string> seen;
    for (ExpeditionData& data : expeditions) {
        // Ids are compared as exact text. Entries without an id all get the same fallback text, so
        // the second of them counts as a duplicate.
        const std::string id = data._id.Value.value_or("");
        // insert reports false when the id is already in the set, which makes the first entry win.
        if (!seen.insert(id).second) {
            Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(DuplicateIdMessage, id));
            continue;
        }
        _expeditions.push_back(std::move(data));
    }
}

std::vector<SerializableGuid> ExpeditionsCollection::ExpeditionsIds() const {
    std::vector<SerializableGuid> ids;
    ids.reserve(_expeditions.size());
    for (const ExpeditionData& data : _expeditions) ids.push_back(data._id);
    return ids;
}

bool ExpeditionsCollection::TryGetExpeditionRefById(const SerializableGuid& id,
                                                    const SettingsReference*& reference) const {
    for (const ExpeditionData& data : _expeditions)
        if (data._id == id) {
            // Points into the list and is not a copy, so it is good only while the list stays
            // unchanged.
            reference = &data.ExpeditionSettingsReference;
            return true;
        }
    reference = nullptr;
    return false;
}

int ExpeditionsCollection::TryGetExpeditionIndex(const SerializableGuid& id) const {
    for (size_t i = 0; i < _expeditions.size(); ++i)
        if (_expeditions[i]._id == id) return static_cast<int>(i);
    // Zero is also the index of the first entry; a caller who must tell an unknown id apart should
    // use TryGetExpeditionRefById.
    return 0;
}

}  // namespace Tundralis::Gameplay
