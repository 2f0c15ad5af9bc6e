#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "expeditions/goals/ChunkGoalModelData.h"
#include "expeditions/goals/ChunkStateData.h"
#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// The expedition controller's saved data (group ExpeditionsModel): the chosen
// expedition and segment, whether a run is in progress, one resumable record
// per segment ever loaded and which requirement lines have played their
// appearance animation. Records only grow: nothing removes one or undoes a
// done segment.
class ExpeditionsControllerModelData : public ModelDataBase {
public:
    // One segment's resumable record.
    struct ExpeditionProgress {
        SerializableGuid SegmentId;
        bool SegmentDone = false;
        bool SegmentTried = false;
        // Unset while no chunk was current: nothing to resume.
        SerializableGuid CurrentChunkID;
        std::shared_ptr<Gameplay::ChunkStateData> ChunkStateData;
        Gameplay::ChunkGoalModelData CurrentChunkGoalModelData;
        std::int32_t CurrentStopIndex = 0;
        float DrvingProgress = 0.0f;
        // The rescued NPC's type value (scavenges' NpcType); 0 is none.
        std::int32_t SavedNpcType = 0;
    };
    using ProgressPtr = std::shared_ptr<ExpeditionProgress>;

    // One expedition and its loaded segments.
    struct ExpeditionProgressWithId {
        SerializableGuid ExpeditionId;
        std::int32_t CountOfSegments = 0;
        std::vector<ProgressPtr> SegmentsProgress;

        bool TryGetSegmentProgress(const SerializableGuid& segmentId, ProgressPtr& progress) const;
        bool IsSegmentDone(const SerializableGuid& segmentId) const;
        bool WasSegmentTried(const SerializableGuid& segmentId) const;
    };

    struct ExpeditionsProgressData {
        std::vector<ExpeditionProgressWithId> ExpeditionsProgresses;

        // The first record of that expedition; null when there is none.
        ExpeditionProgressWithId* Find(const SerializableGuid& expeditionId);
        const ExpeditionProgressWithId* Find(const SerializableGuid& expeditionId) const;
        bool TryGetExpeditionWithIdData(const SerializableGuid& expeditionId, ExpeditionProgressWithId*& record);
    };

    // Which requirement lines of the expedition window have animated, by
    // expedition, segment and requirement id (canonical texts).
    class ExpeditionsIUData {
    public:
        using Requirements = Engine::OrderedMap<std::string, bool>;
        struct SegmentUIData {
            Requirements requirementsAnimatedStates;
        };
        struct ExpeditionUIData {
            Engine::OrderedMap<std::string, SegmentUIData> segments;
        };
        using Expeditions = Engine::OrderedMap<std::string, ExpeditionUIData>;

        // True while the line still has to animate. An unknown expedition gets
        // no entry; a known one gets the segment's entry made as needed.
        bool CheckIRequirementItemAnimationState(const Brask::Guid& expeditionId, const Brask::Guid& segmentId,
                                                 const Brask::Guid& requirementId);
        void SetRequirementItemAnimated(const Brask::Guid& expeditionId, const Brask::Guid& segmentId,
                                        const Brask::Guid& requirementId);
        const Expeditions& expeditions() const { return _expeditions; }
        Expeditions& expeditions() { return _expeditions; }

    private:
        Expeditions _expeditions;
    };

    static inline const char* const AlreadyInitializedMessage =
        "Progress for this expedition and segment already initialized";
    static inline const char* const SegmentAlreadyStartedMessage =
        "Try to start segment with id {0} from expedition {1} which was already started, possibly loading same segment";
    static inline const char* const NonExistantProgressMessage = "Trying to set non existant progress!";
    static inline const char* const SegmentNotStartedMessage =
        "Try to update segment with id {0} from expedition {1} which was not yet started";
    static inline const char* const ExpeditionNotStartedMessage =
        "Expedition with id {0} not started yet. That is strange !";
    static inline const char* const CompleteNotStartedMessage =
        "Try to complete segment with id {0} from expedition {1} which was not yet started";
    static inline const char* const SegmentAlreadyDoneMessage = "Segment with id {0} from expedition {1} already done";
    // Suffix of the key that keeps a stored text that could not be read.
    static inline const char* const UnreadableSuffix = "_unreadable";

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::ExpeditionsModel; }

    // Raised at the start of every write of the group.
    Engine::Event<> OnBeforeProvideUpdates;

    const SerializableGuid& ChoosenExpeditionId() const { return _choosenExpeditionId; }
    const SerializableGuid& ChoosenSegmentId() const { return _choosenSegmentId; }
    void SetChoosenExpeditionId(const Brask::Guid& id) { _choosenExpeditionId = SerializableGuid::FromGuid(id); }
    void SetChoosenSegmentId(const Brask::Guid& id) { _choosenSegmentId = SerializableGuid::FromGuid(id); }
    bool IsExpeditionActive() const { return _isExpeditionActive; }
    void SetIsExpeditionActive(bool active) { _isExpeditionActive = active; }
    ExpeditionsProgressData& ExpeditionsProgress() { return _expeditionsProgress; }
    const ExpeditionsProgressData& ExpeditionsProgress() const { return _expeditionsProgress; }
    ExpeditionsIUData& ExpeditionIU() { return _expeditionIUData; }
    const ExpeditionsIUData& ExpeditionIU() const { return _expeditionIUData; }

    // Records a loaded segment; the record object itself is kept.
    void OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId,
                            std::int32_t segmentsCount, ProgressPtr initialProgress);
    // Puts the record in place of the stored one of its segment; null is ignored.
    void SetProgress(const SerializableGuid& expeditionId, ProgressPtr progress);
    void OnExpeditionSegmentDone(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
    bool IsExpeditionCompleted(const SerializableGuid& expeditionId) const;
    bool IsExpeditionSegmentCompleted(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) const;

    // The two JSON values as written.
    std::string ProgressJson() const;
    std::string UIJson() const;
    // The same into `out` (emptied first): a save-all writes them into kept
    // buffers, so an unchanged record costs no allocation. Only a chunk's own
    // state and goal records go through the library's writer.
    void WriteProgressJson(std::string& out) const;
    void WriteUIJson(std::string& out) const;
    // Each replaces its container from a stored text: empty text changes
    // nothing; a text that cannot be read logs an error naming group and key,
    // leaves the container empty and keeps the text (written back under the
    // key + "_unreadable", so nothing is lost). A record whose "$type" is
    // unknown or of the wrong kind is skipped with a warning.
    void ReadProgress(const std::string& text);
    void ReadUI(const std::string& text);
    const std::optional<std::string>& UnreadableProgress() const { return _unreadableProgress; }
    const std::optional<std::string>& UnreadableUI() const { return _unreadableUI; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    SerializableGuid _choosenExpeditionId;
    SerializableGuid _choosenSegmentId;
    bool _isExpeditionActive = false;
    ExpeditionsProgressData _expeditionsProgress;
    ExpeditionsIUData _expeditionIUData;
    std::optional<std::string> _unreadableProgress;
    std::optional<std::string> _unreadableUI;
    std::string _progressText;  // reused by saves
    std::string _uiText;
};

}  // namespace Tundralis::Gameplay
