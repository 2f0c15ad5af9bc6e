#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"
#include "scavenges/huntress/HuntressState.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

struct HuntressGuidHash {
    std::size_t operator()(const Brask::Guid& guid) const noexcept {
        std::size_t a = 0;
        std::size_t b = 0;
        std::memcpy(&a, guid.bytes.data(), sizeof(a));
        std::memcpy(&b, guid.bytes.data() + 8, sizeof(b));
        return a ^ (b * 0x9e3779b97f4a7c15ULL);
    }
};

// The requirement lines of one event whose attention animation was played.
class ScavengeEventUIData {
public:
    using States = Engine::OrderedMap<Brask::Guid, bool, HuntressGuidHash>;
    // False when absent.
    bool GetRequirementsAnimatedState(const Brask::Guid& requirement) const;
    void SetRequirementsAnimatedState(const Brask::Guid& requirement, bool animated);
    const States& RequirementsAnimatedStates() const { return requirementsAnimatedStates; }

    States requirementsAnimatedStates;
};

// The played animations of every event's requirement lines, saved so that
// each line draws attention once.
class ScavengeEventsUIData {
public:
    using Events = Engine::OrderedMap<Brask::Guid, ScavengeEventUIData, HuntressGuidHash>;
    // True while the line has not been animated for that event.
    bool CheckIRequirementItemAnimationState(const Brask::Guid& event, const Brask::Guid& requirement) const;
    void SetRequirementItemAnimated(const Brask::Guid& event, const Brask::Guid& requirement);

    Events scavenges;
};

// The huntress's current event and the progress of every event ever
// prepared, in the data group HuntressScavengeModel.
class HuntressScavengeModelData final : public ModelDataBase {
public:
    using HuntressScavengeState = Tundralis::HuntressScavengeState;
    using AppliedResources = Engine::OrderedMap<ItemId, int>;

    // One prepared event: its state and what the player has handed over to it.
    class ScavengeEventProgressData {
    public:
        ScavengeEventProgressData(const Brask::Guid& id, HuntressScavengeState state) : Id(id), State(state) {}
        // Prepared again: nothing handed over yet.
        void ReuseData();
        // Counts below 1 change nothing.
        void ApplyResources(ItemId item, int count);
        int GetAppliedResource(ItemId item) const;
        const AppliedResources& GetAppliedResources() const { return _appliedResources; }
        AppliedResources& GetAppliedResources() { return _appliedResources; }

        Brask::Guid Id;
        HuntressScavengeState State = HuntressScavengeState::None;

    private:
        AppliedResources _appliedResources;
    };
    using Progress = Engine::OrderedMap<Brask::Guid, ScavengeEventProgressData, HuntressGuidHash>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::HuntressScavengeModel; }

    const Brask::Guid& CurrentScavengeEventId() const { return _currentScavengeEventId; }
    void SetCurrentScavengeEventId(const Brask::Guid& id) { _currentScavengeEventId = id; }
    const Progress& ScavengeEventsProgress() const { return _scavengeEventsProgress; }
    bool TryGetDataById(const Brask::Guid& id, const ScavengeEventProgressData*& data) const;

    // The transitions; a refused one logs its error and changes nothing.
    bool TryPrepareScavengeEvent(const Brask::Guid& id);
    void OnStartScavengeEvent(const Brask::Guid& id);
    void OnScavengeEventFinished(const Brask::Guid& id);
    void OnScavengeEventClaimed(const Brask::Guid& id);
    void OnScavengeEventCompleted(const Brask::Guid& id);

    // Only while the event is prepared; counts below 1 are ignored.
    void AddAppliedResource(const Brask::Guid& id, ItemId item, int count);
    int GetAppliedResourceCount(const Brask::Guid& id, ItemId item) const;
    // The current event (only it) runs.
    bool IsAnyScavengeEventInProgress() const;
    // Recorded and out of its preparation.
    bool HasScavengeEventStarted(const SerializableGuid& id) const;

    ScavengeEventsUIData& GetScavengeEventsUIData() { return _scavengeEventsUIData; }
    const ScavengeEventsUIData& GetScavengeEventsUIData() const { return _scavengeEventsUIData; }
    void SetScavengeEventsUIData(ScavengeEventsUIData data) { _scavengeEventsUIData = std::move(data); }

    // The texts of keys 99 and 100 as saved.
    std::string ProgressJson() const;
    std::string UiDataJson() const;
    // The same texts written over `out` (a saver reusing its buffers).
    void WriteProgressJson(std::string& out) const;
    void WriteUiDataJson(std::string& out) const;
    // Each fills its table from a saved text: an empty text leaves it as it
    // is; a text not of the written form logs an error naming the key and
    // leaves it empty.
    void ReadProgress(const std::string& text);
    void ReadUiData(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    ScavengeEventProgressData* Find(const Brask::Guid& id);
    // The record in `from` moves to `to`; otherwise the two messages.
    void Move(const Brask::Guid& id, HuntressScavengeState from, HuntressScavengeState to, const char* missing,
              const char* wrongState);

    Progress _scavengeEventsProgress;
    ScavengeEventsUIData _scavengeEventsUIData;
    Brask::Guid _currentScavengeEventId;
    // Reused by every save.
    std::string _idText;
    std::string _progressText;
    std::string _uiText;
};

}  // namespace Tundralis
