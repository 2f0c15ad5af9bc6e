/*
 * Works out how much of an item a resource line still needs. The shared base turns the data
 * requirement into an item id and an amount, and finds the cargo model. Each of the four kinds
 * then answers GetCountRemaining by taking its own mix of held, reserved and applied amounts from
 * the required one. Results stop at zero, so a surplus never shows as a negative count.
 */
#include "tasks/expedition_tasks/ExpeditionResourceLine.h"

#include <algorithm>
#include <cstdint>

#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/expedition_tasks/ExpeditionAppliedResourceTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionGatheredResourceTaskRequirement.h"
#include "tasks/expedition_tasks/HuntressScavengeAppliedResourceTaskRequirement.h"
#include "tasks/expedition_tasks/HuntressScavengeGatheredResourceTaskRequirement.h"
#include "tasks/expedition_tasks/IExpeditionsCargo.h"
#include "tasks/expedition_tasks/IHuntressScavenges.h"
#include "tasks/expedition_tasks/OwnedItemAmount.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// A null requirement is fine here: dynamic_cast of a null pointer gives null, and the two readers
// below turn that into an undefined item and amount 0.
const Expeditions::IRequirementWithValue<ItemId>* AsItemAmount(const Expeditions::IExpeditionRequirement* requirement) {
    return dynamic_cast<const Expeditions::IRequirementWithValue<ItemId>*>(requirement);
}

ItemId ItemOf(const Expeditions::IExpeditionRequirement* requirement) {
    const auto* amount = AsItemAmount(requirement);
    return amount != nullptr ? amount->RequirementKey() : ItemId::Undefined;
}

int AmountOf(const Expeditions::IExpeditionRequirement* requirement) {
    const auto* amount = AsItemAmount(requirement);
    return amount != nullptr ? amount->Value() : 0;
}

// Callers widen the first operand to 64 bits, so the whole sum is done without int overflow before
// it is clamped: 5 required less 8 reserved is -3 and comes back as 0.
int NotBelowZero(std::int64_t value) { return static_cast<int>(std::max<std::int64_t>(0, value)); }

}  // namespace

ExpeditionResourceLine::ExpeditionResourceLine(IModelsHolder* models,
                                               const Expeditions::IExpeditionRequirement* requirement,
                                               const RequirementOwner& owner)
    : ResourceTaskRequirement(models, ItemOf(requirement), AmountOf(requirement)),
      _owner(owner),
      _expeditionRequirement(requirement),
      _expeditionCargoModel(ModelsHolderExtensions::Find<Expeditions::IExpeditionsCargo>(models)) {}

// Looks only at the inventory, so it can disagree with the remaining count: with 10 required, 6
// held and 4 reserved, a gathered line may have 0 remaining while this is false.
bool ExpeditionResourceLine::HasEnoughResourcesToCompleteRequirement() const {
    return OwnedAmount() >= _requiredAmount;
}

void ExpeditionResourceLine::Dispose() {
    ResourceTaskRequirement::Dispose();
    _expeditionRequirement = nullptr;
    _expeditionCargoModel = nullptr;
}

int ExpeditionResourceLine::ReservedCargo() const {
    return _expeditionCargoModel != nullptr
               ? _expeditionCargoModel->GetCountOfReservedDataForExpedition(_owner.expeditionId, _owner.segmentId,
                                                                            _resourceId)
               : 0;
}

int ExpeditionResourceLine::OwnedAmount() const { return OwnedItemAmount::Of(_inventoryModel, _resourceId); }

int ExpeditionAppliedResourceTaskRequirement::GetCountRemaining() const {
    return NotBelowZero(static_cast<std::int64_t>(_requiredAmount) - ReservedCargo());
}

// The base is built first, so the amount and the cargo model are ready for this comparison. It is
// made once, here, and needs an exact match; amount 0 with nothing reserved matches too.
ExpeditionGatheredResourceTaskRequirement::ExpeditionGatheredResourceTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner& owner)
    : ExpeditionResourceLine(models, requirement, owner), alreadyAppliedToCargo(ReservedCargo() == _requiredAmount) {}

int ExpeditionGatheredResourceTaskRequirement::GetCountRemaining() const {
    if (alreadyAppliedToCargo) return 0;
    // Pending items are added back because they are held but have not yet reached the HUD: 10
    // required, 6 held, 1 reserved and 2 pending leave 10 - 6 - 1 + 2 = 5.
    return NotBelowZero(static_cast<std::int64_t>(_requiredAmount) - OwnedAmount() - ReservedCargo() +
                        PendingAmount(_resourceId));
}

int HuntressScavengeGatheredResourceTaskRequirement::GetCountRemaining() const {
    // Found again on every count: the huntress's model may come later than the line.
    const auto* huntress = ModelsHolderExtensions::Find<IHuntressScavenges>(_models);
    // Applied amounts are kept per event and item here, not per segment; without the huntress's
    // model only held and pending items count.
    const int applied = huntress != nullptr ? huntress->GetAppliedResourceCount(_owner.eventId.ToGuid(), _resourceId) : 0;
    return NotBelowZero(static_cast<std::int64_t>(_requiredAmount) - OwnedAmount() - applied +
                        PendingAmount(_resourceId));
}

int HuntressScavengeAppliedResourceTaskRequirement::GetCountRemaining() const { return std::max(0, _requiredAmount); }

}  // namespace Tundralis::Gameplay::Tasks
