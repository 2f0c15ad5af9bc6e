#pragma once

#include "expeditions/goals/ExpeditionRequirement.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/SerializableGuid.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// What every line shares: its requirement of class T, the chosen expedition
// and segment when it was made, and the saved record of played animations.
template <typename T>
class ExpeditionRequirementViewModelBase : public IExpeditionRequirementItemViewModel {
public:
    ExpeditionRequirementViewModelBase(ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
        : _expeditionRequirement(dynamic_cast<const T*>(requirement)), _uiData(data != nullptr ? &data->ExpeditionIU() : nullptr) {
        if (data != nullptr) {
            _expeditionId = data->ChoosenExpeditionId();
            _segmentId = data->ChoosenSegmentId();
        }
    }

    bool IsAnimationActive() override { return CheckAnimationState(); }
    const T* Requirement() const { return _expeditionRequirement; }

protected:
    // Plays once per requirement and segment: the first ask marks it played.
    bool CheckAnimationState() {
        if (_uiData == nullptr || _expeditionRequirement == nullptr) return false;
        try {
            const Brask::Guid expedition = _expeditionId.ToGuid();
            const Brask::Guid segment = _segmentId.ToGuid();
            const Brask::Guid requirement = _expeditionRequirement->RequirementId().ToGuid();
            if (!_uiData->CheckIRequirementItemAnimationState(expedition, segment, requirement)) return false;
            _uiData->SetRequirementItemAnimated(expedition, segment, requirement);
            return true;
        } catch (const Brask::GuidFormatError&) {
            return false;  // an id that is no GUID has no record to keep
        }
    }

    const T* _expeditionRequirement;
    SerializableGuid _expeditionId;
    SerializableGuid _segmentId;
    ExpeditionsControllerModelData::ExpeditionsIUData* _uiData;
};

}  // namespace Tundralis::Gameplay
