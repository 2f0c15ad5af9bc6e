/*
 * Switches a set of workshops and interaction points off when loot generation starts and gives
 * them back their earlier states when it finishes. Both calls arrive through the
 * ILootDeliverableLockable interface, under which the component is registered from Awake until
 * OnDestroy. A start records the states before it switches anything off, and a flag marks that a
 * record is held, so a repeated start or finish does not disturb it.
 */
#include "scavenges/huntress/HuntressScavengeLocker.h"

#include "platform/core/FieldReader.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/IProgressableWorkshop.h"

namespace Tundralis::Gameplay {

void HuntressScavengeLocker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_huntress", _huntress);
    fields.References("_huntressWorkshopItems", _huntressWorkshopItems);
    fields.References("_huntressInteractions", _huntressInteractions);
}

void HuntressScavengeLocker::Setup(HuntressNpc* huntress, std::vector<IProgressableWorkshop*> workshops,
                                   std::vector<NpcInteraction*> interactions) {
    _huntress = huntress;
    _huntressWorkshopItems.clear();
    for (IProgressableWorkshop* workshop : workshops) _huntressWorkshopItems.emplace_back(workshop);
    _huntressInteractions.clear();
    for (NpcInteraction* interaction : interactions) _huntressInteractions.emplace_back(interaction);
}

void HuntressScavengeLocker::Awake() {
    SceneObjectsRegistry::IncludeIdLessObject<ILootDeliverableLockable>(this);
    _registered = true;
}

void HuntressScavengeLocker::OnDestroy() {
    // Awake sets the flag, so a locker that never woke is not excluded, and clearing it keeps a
    // second call from excluding twice.
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeIdLessObject<ILootDeliverableLockable>(this);
    _registered = false;
}

ILootDeliverable* HuntressScavengeLocker::RelatedLootDeliverable() const {
    HuntressNpc* huntress = _huntress.Get();
    return huntress != nullptr ? static_cast<ILootDeliverable*>(huntress) : nullptr;
}

void HuntressScavengeLocker::OnStartGeneration() {
    // Has to come before the loops: afterwards the states read would be the locked ones, and the
    // finish would restore those.
    SaveStates();
    for (const auto& slot : _huntressWorkshopItems)
        if (IProgressableWorkshop* workshop = slot.Get()) workshop->SetInteractionState(false);
    for (const auto& slot : _huntressInteractions)
        if (NpcInteraction* interaction = slot.Get()) interaction->SetInteractability(false);
}

void HuntressScavengeLocker::OnFinishGeneration() { RestoreStates(); }

// Without the early return, a second start during a hunt would record the switched-off states over
// the real ones, and the finish would leave everything off.
void HuntressScavengeLocker::SaveStates() {
    // A second lock keeps the states from before the first.
    if (_hasSavedState) return;
    _previousWorkshopProductionStates.clear();
    _previousInteractionStates.clear();
    for (const auto& slot : _huntressWorkshopItems)
        if (IProgressableWorkshop* workshop = slot.Get()) _previousWorkshopProductionStates.emplace_back(slot, workshop->IsInteractable());
    for (const auto& slot : _huntressInteractions)
        if (NpcInteraction* interaction = slot.Get()) _previousInteractionStates.emplace_back(slot, interaction->IsInteractable());
    _hasSavedState = true;
}

// If one workshop was on and another off before the hunt, they come back as on and off, not both
// on. Objects gone since the record are skipped, and a state set by other code during the hunt is
// overwritten. Without a record nothing changes.
void HuntressScavengeLocker::RestoreStates() {
    if (!_hasSavedState) return;
    for (const auto& [workshop, state] : _previousWorkshopProductionStates)
        if (IProgressableWorkshop* alive = workshop.Get()) alive->SetInteractionState(state);
    for (const auto& [interaction, state] : _previousInteractionStates)
        if (NpcInteraction* alive = interaction.Get()) alive->SetInteractability(state);
    _previousWorkshopProductionStates.clear();
    _previousInteractionStates.clear();
    _hasSavedState = false;
}

}  // namespace Tundralis::Gameplay
