#pragma once

#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "scavenges/huntress/HuntressScavengeModelData.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"
#include "tasks/IExpeditionRequirement.h"

namespace Tundralis {

class IModelsHolder;

// What every requirement line of a huntress event shares: its requirement
// read as T, the event it was made for and the saved record of played
// attention animations, so that each line of each event draws attention once.
template <typename T>
class HuntressScavengeRequirementViewModelBase : public Gameplay::IExpeditionRequirementItemViewModel {
public:
    HuntressScavengeRequirementViewModelBase(IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
                                             const Gameplay::Expeditions::IExpeditionRequirement* requirement)
        : _requirement(requirement),
          _expeditionRequirement(dynamic_cast<const T*>(requirement)),
          _eventId(std::move(eventId)),
          _data(data),
          _uiData(data != nullptr ? &data->GetScavengeEventsUIData() : nullptr) {
        (void)models;
    }

    bool IsAnimationActive() override { return CheckAnimationState(); }
    const T* Requirement() const { return _expeditionRequirement; }
    const SerializableGuid& EventId() const { return _eventId; }

    // True the first time for the event and requirement, and marks it played.
    bool CheckAnimationState() {
        if (_uiData == nullptr || _requirement == nullptr) return false;
        Brask::Guid event;
        Brask::Guid requirement;
        const auto& requirementText = _requirement->RequirementId().Value;
        // An id that is no GUID has no record to keep.
        if (!_eventId.Value.has_value() || !Brask::Guid::TryParse(*_eventId.Value, event)) return false;
        if (!requirementText.has_value() || !Brask::Guid::TryParse(*requirementText, requirement)) return false;
        if (!_uiData->CheckIRequirementItemAnimationState(event, requirement)) return false;
        _uiData->SetRequirementItemAnimated(event, requirement);
        return true;
    }

protected:
    const Gameplay::Expeditions::IExpeditionRequirement* _requirement;
    const T* _expeditionRequirement;
    SerializableGuid _eventId;
    HuntressScavengeModelData* _data;
    ScavengeEventsUIData* _uiData;
};

}  // namespace Tundralis
