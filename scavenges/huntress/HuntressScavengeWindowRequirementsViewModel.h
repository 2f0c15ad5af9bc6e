#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Guid.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/HuntressScavengeWindowSectionViewModel.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionRequirement;
}

namespace Tundralis {

class HuntressScavengeEvent;
class HuntressScavengeModel;

// The current event's requirements before the hunt: a line per requirement
// (the unmet first), its fuel price and the start, which asks for what is
// missing or sends the huntress. Shown while no delivery of hers is active.
class HuntressScavengeWindowRequirementsViewModel final : public HuntressScavengeWindowSectionViewModel {
public:
    using Line = std::shared_ptr<Gameplay::IExpeditionRequirementItemViewModel>;
    static constexpr const char* MissingEventMessage = "Scavenge data for event with id {0} not found";
    static constexpr const char* CompleteAllRequirementsText = "Complete all requirements";
    static constexpr const char* GetMoreItemsPlacement = "rew_GetRes_HuntressScavenge_Popup";
    static constexpr const char* StartSource = "HuntressScavengeStart";

    HuntressScavengeWindowRequirementsViewModel(const HuntressScavengeWindowContext& context, HuntressScavengeModel& huntress,
                                                SerializableGuid source);
    ~HuntressScavengeWindowRequirementsViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& AreRequirementsMet() { return _areRequirementsMet; }
    // Enough fuel, and every requirement met.
    Brask::Reactive::IReactiveProperty<bool>& HasEnoughFuel() { return _hasEnoughFuel; }
    Brask::Reactive::IReactiveListProperty<Line>& Requirements() { return _requirements; }
    int ScavengeCost() const;

    void RefreshStartButton();
    void OnStartButton();
    void Dispose() override;

private:
    struct LineEntry {
        Line line;
        const Gameplay::Expeditions::IExpeditionRequirement* requirement = nullptr;
    };

    void SetData();
    void LoadRequirements();
    void ClearLines();
    // The resource line's item and what is not yet handed over; false for another kind.
    bool ResourceLine(const LineEntry& entry, ItemId& item, int& notApplied) const;

    HuntressScavengeWindowContext _context;
    HuntressScavengeModel& _huntress;
    SerializableGuid _source;
    Brask::Guid _curentScavengeEventId;
    const HuntressScavengeEvent* _currentScavengeEventData = nullptr;
    Brask::Reactive::ReactiveProperty<bool> _areRequirementsMet;
    Brask::Reactive::ReactiveProperty<bool> _hasEnoughFuel;
    Brask::Reactive::ReactiveListProperty<Line> _requirements;
    std::vector<LineEntry> _lines;
    std::vector<Engine::Subscription> _lineSubscriptions;
    Engine::Subscription _claimed;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis
