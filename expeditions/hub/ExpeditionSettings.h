#pragma once

#include <string>
#include <vector>

#include "expeditions/hub/ExpeditionSegmentsData.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "scavenges/NpcType.h"
#include "scavenges/npc/IExpeditionSettings.h"

namespace Tundralis {
class NpcSettings;
}

namespace Tundralis::Gameplay {

// One expedition: its segments in play order and the NPC it rescues.
class ExpeditionSettings : public Engine::ScriptableObject, public Expeditions::IExpeditionSettings {
public:
    ENGINE_CLASS(ExpeditionSettings, ScriptableObject)

    static inline const char* const NoSegmentMessage = "[Expedition] there is no segement asset with id {0}";
    static inline const char* const NullReferenceMessage =
        "[Expedition] Segement asset reference for id {0} is null or appears to be so";
    static inline const char* const DuplicateSegmentMessage =
        "[Expedition] segment id {0} is listed twice; the first entry is used";

    // `_expeditionSegmentsRefs`: [{"Id", "InfoDataRef", "ContentDataRef"}], `_npcSettings`: an NPC settings asset.
    // Of two segments with one id the later is dropped with a warning.
    void ReadFields(Engine::FieldReader& fields) override;
    void SetSegments(std::vector<ExpeditionSegmentsData> segments);
    void SetNpcSettings(const NpcSettings* npc) { _npcSettings = npc; }

    // None without NPC settings.
    Tundralis::NpcType NpcType() const override;
    // The portrait; empty without NPC settings.
    std::string NpcSprite() const override;
    const NpcSettings* Npc() const { return _npcSettings; }
    const std::vector<ExpeditionSegmentsData>& ExpeditionSegmentsRefs() const { return _expeditionSegmentsRefs; }

    // The segment's reference; false (logged) when the segment is not listed or names no asset.
    bool TryGetExpeditionInfoDataRefById(const SerializableGuid& segmentId,
                                         ExpeditionSegmentInfoDataReference& reference) const;
    bool TryGetExpeditionContentDataRefById(const SerializableGuid& segmentId,
                                            ExpeditionSegmentContentDataReference& reference) const override;
    // -1 when none.
    int GetSegmentIndexById(const SerializableGuid& segmentId) const;

private:
    template <typename Reference>
    bool TryGetReference(const SerializableGuid& segmentId, Reference ExpeditionSegmentsData::*member,
                         Reference& reference) const;

    std::vector<ExpeditionSegmentsData> _expeditionSegmentsRefs;
    const NpcSettings* _npcSettings = nullptr;
};

}  // namespace Tundralis::Gameplay
