/*
 * Loads an expedition's segments and its NPC settings from asset fields and answers lookups by
 * segment id. ReadFields gathers the entries and passes them to SetSegments, which drops repeated
 * ids, so segments set in code follow the same rule as authored ones. Both reference lookups go
 * through TryGetReference, and the order of the stored list gives each segment its index.
 */
#include "expeditions/hub/ExpeditionSettings.h"

#include <unordered_set>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "scavenges/NpcSettings.h"

namespace Tundralis::Gameplay {

void ExpeditionSettings::ReadFields(Engine::FieldReader& fields) {
    // The local starts as null, so a read that sets nothing clears NPC settings held from before.
    NpcSettings* npc = nullptr;
    ReadAsset(fields, "_npcSettings", npc);
    _npcSettings = npc;
    std::vector<ExpeditionSegmentsData> segments;
    const size_t count = fields.ArraySize("_expeditionSegmentsRefs");
    segments.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_expeditionSegmentsRefs", i);
        ExpeditionSegmentsData data;
        data.Id = SerializableGuid(entry.String("Id"));
        data.InfoDataRef = ExpeditionSegmentInfoDataReference::Read(entry, "InfoDataRef");
        data.ContentDataRef = ExpeditionSegmentContentDataReference::Read(entry, "ContentDataRef");
        segments.push_back(std::move(data));
    }
    SetSegments(std::move(segments));
}

void ExpeditionSettings::SetSegments(std::vector<ExpeditionSegmentsData> segments) {
    _expeditionSegmentsRefs.clear();
    _expeditionSegmentsRefs.reserve(segments.size());
    std::unordered_set<std::string> seen;
    for (ExpeditionSegmentsData& data : segments) {
        // A missing id counts as the empty text, so of several segments without an id only the
        // first is kept. The text is copied before data is moved from below.
        const std::string id = data.Id.Value.value_or("");
        if (!seen.insert(id).second) {
            Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(DuplicateSegmentMessage, id));
            continue;
        }
        _expeditionSegmentsRefs.push_back(std::move(data));
    }
}

Tundralis::NpcType ExpeditionSettings::NpcType() const {
    return _npcSettings != nullptr ? _npcSettings->NpcType() : Tundralis::NpcType::None;
}

std::string ExpeditionSettings::NpcSprite() const {
    return _npcSettings != nullptr ? _npcSettings->Portrait() : std::string();
}

// The member pointer chooses between the info and the content reference, so both lookups share one
// search and the same messages.
template <typename Reference>
bool ExpeditionSettings::TryGetReference(const SerializableGuid& segmentId, Reference ExpeditionSegmentsData::*member,
                                         Reference& reference) const {
    // Reset before the search, so after a false result the caller holds an empty reference and not
    // an earlier one.
    reference = Reference();
    const std::string idText = segmentId.Value.value_or("");
    for (const ExpeditionSegmentsData& data : _expeditionSegmentsRefs) {
        if (!(data.Id == segmentId)) continue;
        const Reference& found = data.*member;
        // A listed segment without a valid key ends the search with its own message, which tells a
        // missing asset from an unknown segment. Going on would be pointless, as SetSegments has
        // dropped later entries with the same id.
        if (!found.RuntimeKeyIsValid()) {
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(NullReferenceMessage, idText));
            return false;
        }
        reference = found;
        return true;
    }
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoSegmentMessage, idText));
    return false;
}

bool ExpeditionSettings::TryGetExpeditionInfoDataRefById(const SerializableGuid& segmentId,
                                                         ExpeditionSegmentInfoDataReference& reference) const {
    return TryGetReference(segmentId, &ExpeditionSegmentsData::InfoDataRef, reference);
}

bool ExpeditionSettings::TryGetExpeditionContentDataRefById(const SerializableGuid& segmentId,
                                                            ExpeditionSegmentContentDataReference& reference) const {
    return TryGetReference(segmentId, &ExpeditionSegmentsData::ContentDataRef, reference);
}

// Counts positions after duplicates were dropped: authored as A, A, B, the segment B has index 1,
// not 2. Unlike the reference lookups, a miss is not logged.
int ExpeditionSettings::GetSegmentIndexById(const SerializableGuid& segmentId) const {
    for (size_t i = 0; i < _expeditionSegmentsRefs.size(); ++i)
        if (_expeditionSegmentsRefs[i].Id == segmentId) return static_cast<int>(i);
    return -1;
}

}  // namespace Tundralis::Gameplay
