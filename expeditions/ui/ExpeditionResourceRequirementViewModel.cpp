/*
 * Turns an add click into a cargo reservation for the requirement's item and reports reserved
 * against required as text and state. The amounts are read from the cargo and inventory on each
 * call, so nothing here can go stale between refreshes. Views learn of changes through
 * OnForceRefreshView, raised when the inventory changes and after a reservation. The other models
 * are looked up once in the constructor, may each be absent, and are let go in Dispose, after
 * which the reserved and owned amounts read as zero.
 */
#include "expeditions/ui/ExpeditionResourceRequirementViewModel.h"

#include <algorithm>
#include <vector>

#include "expeditions/hub/ExpeditionsCargoModel.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "tasks/IItemSource.h"

namespace Tundralis::Gameplay {

ExpeditionResourceRequirementViewModel::ExpeditionResourceRequirementViewModel(IModelsHolder* models,
                                                                               ExpeditionsControllerModelData* data,
                                                                               const ExpeditionRequirement* requirement)
    : ExpeditionRequirementViewModelBase(data, requirement) {
    if (models == nullptr) return;
    _cargo = UI::FindHolderModel<ExpeditionsCargoModel>(*models);
    _inventory = UI::FindHolderModel<InventoryModel>(*models);
    _flying = UI::FindHolderModel<UI::FlyingResourcesFacadeModel>(*models);
    _itemSource = UI::FindHolderModel<IItemSource>(*models);
    _facade = UI::FindHolderModel<UI::UIFacadeModel>(*models);
    // The base class is already constructed here, so GetItemId can read the requirement.
    if (auto* settings = UI::FindHolderModel<SettingsModel>(*models))
        if (const auto* items = settings->Local().Items<ItemsSettings>()) _item = items->Get(GetItemId(), true);
    if (_inventory != nullptr)
        _itemChanged = Engine::Subscription(_inventory->ItemChanged, [this](ItemId, int, const std::string&) {
            // The changed item's id is not compared with this line's, so a change to another item
            // also asks for a redraw.
            OnForceRefreshView.Raise();
        });
}

ExpeditionResourceRequirementViewModel::~ExpeditionResourceRequirementViewModel() { Dispose(); }

// The base class casts the requirement to the resource type and gets null for another type; the
// item is then Undefined and Required gives 0.
ItemId ExpeditionResourceRequirementViewModel::GetItemId() const {
    return _expeditionRequirement != nullptr ? _expeditionRequirement->RequirementKey() : ItemId::Undefined;
}

std::int32_t ExpeditionResourceRequirementViewModel::Required() const {
    return _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0;
}

std::int32_t ExpeditionResourceRequirementViewModel::Owned() const {
    return _inventory != nullptr ? _inventory->GetAmount(GetItemId()) : 0;
}

std::int32_t ExpeditionResourceRequirementViewModel::CurrentValueSet() const {
    return _cargo != nullptr ? _cargo->GetCountOfReservedDataForExpedition(_expeditionId, _segmentId, GetItemId()) : 0;
}

std::string ExpeditionResourceRequirementViewModel::RequirementName() const {
    return _item != nullptr ? _item->NameSingular() : std::string();
}

std::string ExpeditionResourceRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}/{1}", CurrentValueSet(), Required());
}

std::string ExpeditionResourceRequirementViewModel::RequirementIcon() const {
    return _item != nullptr ? _item->Icon() : std::string();
}

bool ExpeditionResourceRequirementViewModel::IsUpdatable() const {
    return _inventory != nullptr && _inventory->Has(GetItemId());
}

void ExpeditionResourceRequirementViewModel::HandleActionButtonClick(UI::IResourcesFlightDestination* destination) {
    const std::int32_t required = Required();
    const std::int32_t reserved = CurrentValueSet();
    const std::int32_t owned = Owned();
    // With none owned there is nothing to reserve, so the click offers the missing amount: 5
    // required and 2 reserved asks for 3.
    if (owned <= 0) {
        if (_facade != nullptr)
            _facade->ShowGetMoreItemsWindow({ItemTypeAmountPair(GetItemId(), required - reserved)}, AdPlacement);
        return;
    }
    if (reserved >= required || _cargo == nullptr) return;
    // Takes what is missing, but no more than is owned: with 10 required and 4 reserved, owning 3
    // adds 3 and owning 20 adds 6. Both values are positive after the checks above, so the count
    // is at least 1.
    const std::int32_t count = std::min(required - reserved, owned);
    // The flight is for show: without a flying model or a destination the same count is still
    // reserved below.
    if (_flying != nullptr && destination != nullptr)
        _flying->StartFlightFromItemsPanel(GetItemId(), count, *destination, MaxFlyingIcons);
    _cargo->AddReservedData(_expeditionId, _segmentId, GetItemId(), count, ExpeditionsCargoModel::ReservingSource);
    // Raised by hand because this class listens to the inventory and not to the cargo.
    OnForceRefreshView.Raise();
}

// The remote setting can turn the search off, in which case the click does nothing.
void ExpeditionResourceRequirementViewModel::HandleSearchButtonClick() {
    if (_itemSource != nullptr && GeneralRemoteSettings().GoToObjectOnFix()) _itemSource->TryShowItemSource(GetItemId());
}

// The subscription goes first, so no inventory event arrives once the pointers are cleared. The
// models are not owned here, and a second call from the destructor changes nothing.
void ExpeditionResourceRequirementViewModel::Dispose() {
    _itemChanged.Reset();
    _cargo = nullptr;
    _inventory = nullptr;
    _flying = nullptr;
    _itemSource = nullptr;
    _facade = nullptr;
}

}  // namespace Tundralis::Gameplay
