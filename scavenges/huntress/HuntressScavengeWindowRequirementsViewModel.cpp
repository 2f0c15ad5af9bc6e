/*
 * Turns the current event into requirement lines and two start flags, and acts on the start
 * button. The steps depend on each other: SetData picks the event, LoadRequirements builds lines
 * from it, and RefreshStartButton works out the flags from those lines and the fuel held. The full
 * sequence runs at construction if no delivery is active, and again when this source's delivery is
 * claimed. Between those, a fuel change or a line's own signal repeats only the last step.
 * OnStartButton refreshes the flags once more before it chooses between starting and asking for
 * what is missing.
 */
#include "scavenges/huntress/HuntressScavengeWindowRequirementsViewModel.h"

#include <algorithm>
#include <optional>
#include <typeindex>
#include <utility>

#include "crafting/idleloot/LootDeliveryGenerationSerializable.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/views/IToastPresenter.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/ItemTypeAmountPair.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengeModelData.h"
#include "scavenges/huntress/HuntressScavengesData.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"

namespace Tundralis {

HuntressScavengeWindowRequirementsViewModel::HuntressScavengeWindowRequirementsViewModel(
    const HuntressScavengeWindowContext& context, HuntressScavengeModel& huntress, SerializableGuid source)
    : _context(context), _huntress(huntress), _source(std::move(source)) {
    // Done first, since the loading and the price below read the event it picks.
    SetData();
    if (_context.deliveries != nullptr)
        _claimed = Engine::Subscription(_context.deliveries->Claimed, [this](const SerializableGuid& id) {
            if (id != _source) return;
            _isVisible.SetValue(true);
            SetData();
            LoadRequirements();
            RefreshStartButton();
        });
    if (_context.inventory != nullptr)
        _itemChanged = Engine::Subscription(_context.inventory->ItemChanged, [this](ItemId item, int, const std::string&) {
            if (item == ItemId::Fuel) RefreshStartButton();
        });
    const LootDeliveryGenerationSerializable* record =
        _context.deliveries != nullptr ? _context.deliveries->GetGeneration(_source) : nullptr;
    // No record counts as no delivery. While one is active no lines are built; the claim handler
    // loads them later.
    _isVisible.SetValue(record == nullptr || !record->IsActive());
    if (_isVisible.Value()) {
        LoadRequirements();
        RefreshStartButton();
    }
}

HuntressScavengeWindowRequirementsViewModel::~HuntressScavengeWindowRequirementsViewModel() { Dispose(); }

// A missing event costs 0, which is why OnStartButton checks for the event itself before it looks
// at the flags.
int HuntressScavengeWindowRequirementsViewModel::ScavengeCost() const {
    return _currentScavengeEventData != nullptr ? _currentScavengeEventData->ScavengePrice() : 0;
}

void HuntressScavengeWindowRequirementsViewModel::SetData() {
    _curentScavengeEventId = _huntress.CurrentScavengeEventId();
    const HuntressScavengesData* events = _huntress.ScavengesData();
    _currentScavengeEventData = events != nullptr ? events->GetScavengeEventById(_curentScavengeEventId) : nullptr;
}

// Subscriptions go first, so a line that signals while being disposed cannot call
// RefreshStartButton on a half-cleared list.
void HuntressScavengeWindowRequirementsViewModel::ClearLines() {
    _lineSubscriptions.clear();
    for (const LineEntry& entry : _lines) entry.line->Dispose();
    _lines.clear();
}

// Rebuilds every line from scratch. A missing event is logged and leaves the published list empty;
// a requirement that cannot be given a line is skipped and the rest still load.
void HuntressScavengeWindowRequirementsViewModel::LoadRequirements() {
    ClearLines();
    if (_currentScavengeEventData == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(MissingEventMessage, _curentScavengeEventId.ToString()));
        _requirements.Clear();
        return;
    }
    const auto* types = _context.settings != nullptr
                            ? _context.settings->Local().HuntressScavengesTypeSettings<Gameplay::Expeditions::IExpeditionRequirementTypeData>()
                            : nullptr;
    HuntressScavengeModelData* data = &_huntress.SaveableData();
    const SerializableGuid eventId = SerializableGuid::FromGuid(_curentScavengeEventId);
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    for (std::size_t i = 0; i < _currentScavengeEventData->RequirementsCount(); ++i) {
        const Gameplay::Expeditions::IExpeditionRequirement* requirement = _currentScavengeEventData->RequirementAt(i);
        if (requirement == nullptr || types == nullptr) continue;
        std::optional<std::type_index> lineType;
        // The lookup uses the requirement's runtime type, so the settings decide which line class
        // presents each kind and this code names none of them.
        if (!types->TryGetWindowItemViewModelType(std::type_index(typeid(*requirement)), lineType) || !lineType) continue;
        const Engine::TypeRegistry::TypeInfo* info = registry.FindByType(*lineType);
        if (info == nullptr) continue;
        Line line;
        try {
            line = registry.CreateAs<Gameplay::IExpeditionRequirementItemViewModel, IModelsHolder*, SerializableGuid,
                                     HuntressScavengeModelData*, const Gameplay::Expeditions::IExpeditionRequirement*>(*info, _context.models, eventId,
                                                                                               data, requirement);
        } catch (const Engine::TypeError& error) {
            // A line that cannot be created is logged and left out, so one bad entry does not stop
            // the others.
            Brask::BraskLogger::LogError(error.what());
            continue;
        }
        if (line == nullptr) continue;
        _lineSubscriptions.emplace_back(line->OnForceRefreshView, [this] { RefreshStartButton(); });
        _lines.push_back({std::move(line), requirement});
    }
    // Stable, so the event's order holds within each group: met A, unmet B, met C, unmet D becomes
    // B, D, A, C. Lines are sorted only on loading, so one that becomes met later keeps its place.
    std::stable_sort(_lines.begin(), _lines.end(), [](const LineEntry& a, const LineEntry& b) {
        return !a.line->IsRequirementMet() && b.line->IsRequirementMet();
    });
    std::vector<Line> shown;
    shown.reserve(_lines.size());
    for (const LineEntry& entry : _lines) shown.push_back(entry.line);
    _requirements.UpdateContent(shown);
}

// With no lines the requirements count as met. Fuel equal to the price is enough, so 5 held for a
// price of 5 passes, but without an inventory the fuel flag stays false even at price 0.
void HuntressScavengeWindowRequirementsViewModel::RefreshStartButton() {
    bool met = true;
    for (const LineEntry& entry : _lines) met = met && entry.line->IsRequirementMet();
    _areRequirementsMet.SetValue(met);
    const bool fuel = _context.inventory != nullptr && _context.inventory->GetAmount(ItemId::Fuel) >= ScavengeCost();
    _hasEnoughFuel.SetValue(fuel && met);
}

// Both casts must succeed: the requirement has to be marked as a resource and also carry a value
// keyed by item. The outputs are written only when the result is true. With 10 required and 4
// applied, notApplied is 6.
bool HuntressScavengeWindowRequirementsViewModel::ResourceLine(const LineEntry& entry, ItemId& item, int& notApplied) const {
    if (dynamic_cast<const Gameplay::Expeditions::IExpeditionResourceRequirement*>(entry.requirement) == nullptr) return false;
    const auto* valued = dynamic_cast<const Gameplay::Expeditions::IRequirementWithValue<ItemId>*>(entry.requirement);
    if (valued == nullptr) return false;
    item = valued->RequirementKey();
    notApplied = valued->Value() - _huntress.GetAppliedResourceCount(_curentScavengeEventId, item);
    return true;
}

void HuntressScavengeWindowRequirementsViewModel::OnStartButton() {
    if (_currentScavengeEventData == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(MissingEventMessage, _curentScavengeEventId.ToString()));
        return;
    }
    // Brings the flags up to date at the click, since the choice below rests on them.
    RefreshStartButton();
    const int cost = ScavengeCost();
    // This flag covers the requirements too, so no separate check of them is needed before
    // starting.
    if (_hasEnoughFuel.Value()) {
        LootDeliveryGeneratorModel* deliveries = _context.deliveries;
        // Started before the fuel is taken: a refused start costs nothing.
        if (deliveries == nullptr ||
            !deliveries->StartGenerating(_source, _currentScavengeEventData->Duration(), _currentScavengeEventData->ResourcesToCollect())) {
            Brask::BraskLogger::LogError("[Huntress Scavenge] The loot hunt " + _curentScavengeEventId.ToString() + " could not start");
            return;
        }
        if (_context.inventory != nullptr && cost > 0) _context.inventory->Remove(ItemId::Fuel, cost, StartSource);
        // The claim handler shows the section again once this hunt is claimed.
        _isVisible.SetValue(false);
        return;
    }
    auto held = [this](ItemId item) { return _context.inventory != nullptr ? _context.inventory->GetAmount(item) : 0; };
    std::vector<ItemTypeAmountPair> itemsToGet;
    std::vector<Gameplay::IExpeditionRequirementItemViewModel*> otherUnmet;
    // The window is given the full price, not the shortfall: 3 held for a price of 5 asks for 5.
    if (held(ItemId::Fuel) < cost) itemsToGet.emplace_back(ItemId::Fuel, cost);
    for (const LineEntry& entry : _lines) {
        if (entry.line->IsRequirementMet()) continue;
        ItemId item{};
        int notApplied = 0;
        if (!ResourceLine(entry, item, notApplied)) {
            otherUnmet.push_back(entry.line.get());
            continue;
        }
        // Items already held wait on their line to be handed over.
        if (notApplied - held(item) >= 1) itemsToGet.emplace_back(item, notApplied);
    }
    // Missing items come first; the toast and the line animations are used only when nothing has
    // to be obtained.
    if (!itemsToGet.empty()) {
        if (_context.facade != nullptr) _context.facade->ShowGetMoreItemsWindow(itemsToGet, GetMoreItemsPlacement);
        return;
    }
    // Reached with nothing to point out when the only open lines are resources already held in
    // full.
    if (otherUnmet.empty()) return;
    if (_context.toasts != nullptr) _context.toasts->ShowToast(CompleteAllRequirementsText);
    for (Gameplay::IExpeditionRequirementItemViewModel* line : otherUnmet) line->ShowAttentionAnimation();
}

// Drops the callbacks that capture this object, then the lines. The destructor calls it as well,
// and a repeated call finds nothing left to release.
void HuntressScavengeWindowRequirementsViewModel::Dispose() {
    _claimed = Engine::Subscription();
    _itemChanged = Engine::Subscription();
    ClearLines();
}

}  // namespace Tundralis
