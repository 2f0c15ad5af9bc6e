/*
 * Turns the chosen segment's info data into requirement lines and rewards, keeps the fuel and
 * requirement flags current, and decides what a start click does. The constructor looks up its
 * models, loads the lines, subscribes to inventory changes and only then sets the flags, since
 * both flags depend on the loaded data. Lines report their own changes through subscriptions that
 * recompute the requirement flag. A successful start drops the info data, which makes later start
 * clicks do nothing. Dispose cuts the subscriptions before it disposes the lines.
 */
#include "expeditions/ui/ExpeditionsNavigationWindowViewModel.h"

#include <algorithm>
#include <optional>
#include <set>
#include <typeindex>
#include <utility>

#include "crafting/IRadioCoordinates.h"
#include "crafting/views/IToastPresenter.h"
#include "expeditions/goals/ExpeditionRequirementTypeDataSettings.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/hub/ExpeditionSettings.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "expeditions/ui/ExpeditionNpcViewModel.h"
#include "expeditions/ui/ExpeditionRadarViewModel.h"
#include "expeditions/ui/ExpeditionResourceRequirementViewModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

using UI::FindHolderModel;

// Requirement classes without a line, told once each per run.
std::set<std::type_index>& ReportedWithoutLine() {
    // Shared by all instances of the view model, so opening the window again does not repeat a
    // warning.
    static std::set<std::type_index> reported;
    return reported;
}

}  // namespace

ExpeditionsNavigationWindowViewModel::ExpeditionsNavigationWindowViewModel(IModelsHolder& models,
                                                                           std::function<void()> onBeforeEnter)
    : _modelsHolder(models), _onBeforeEnter(std::move(onBeforeEnter)) {
    // The UI model is reached through its adapter; without the adapter the pointer stays null and
    // the close button does nothing.
    if (auto* adapter = FindHolderModel<UI::UIModelPersistentAdapter>(models)) _uiModel = adapter->GetUIModel();
    _uiFacadeModel = FindHolderModel<UI::UIFacadeModel>(models);
    _toasts = FindHolderModel<UI::IToastPresenter>(models);
    _inventoryModel = FindHolderModel<InventoryModel>(models);
    _expeditionsControllerModel = FindHolderModel<ExpeditionsControllerModel>(models);
    _expeditionRadarViewModel = std::make_unique<ExpeditionRadarViewModel>(
        _expeditionsControllerModel, FindHolderModel<IRadioCoordinates>(models), FindHolderModel<TimeModel>(models));
    // Needs the controller model looked up above, and must come before the flags are set: with no
    // lines loaded, CheckRequirements would report true.
    LoadRequirements();
    CheckExpeditionInfo();
    if (_inventoryModel != nullptr)
        _inventoryChanged = Engine::Subscription(_inventoryModel->ItemChanged,
                                                 [this](ItemId item, int delta, const std::string& source) {
                                                     OnInventoryChanged(item, delta, source);
                                                 });
    _expeditionNpcViewModel = std::make_unique<ExpeditionNpcViewModel>(_expeditionsControllerModel);
    _isEnoughFuel.SetValue(CheckFuel());
    _canStartExpedition.SetValue(CheckRequirements());
    _isAlreadyEntering = false;
}

ExpeditionsNavigationWindowViewModel::~ExpeditionsNavigationWindowViewModel() { Dispose(); }

IExpeditionRadarViewModel* ExpeditionsNavigationWindowViewModel::RadarViewModel() { return _expeditionRadarViewModel.get(); }

const IExpeditionNpcViewModel* ExpeditionsNavigationWindowViewModel::NpcViewModel() const {
    return _expeditionNpcViewModel.get();
}

void ExpeditionsNavigationWindowViewModel::CheckExpeditionInfo() {
    if (_expeditionsControllerModel == nullptr) return;
    // The index counts from 0 and the shown number from 1, so index 0 shows as 1. Without a
    // controller the number keeps its default of 1.
    _expeditionNumber = _expeditionsControllerModel->GetCurrentExpeditionIndex() + 1;
    if (const ExpeditionSettings* settings = _expeditionsControllerModel->PreloadedSettings())
        _npcToSave = settings->NpcSprite();
}

void ExpeditionsNavigationWindowViewModel::OnInventoryChanged(ItemId item, int, const std::string&) {
    // Other items reach the start flag only when a requirement line raises OnForceRefreshView.
    if (item == ItemId::Fuel) Refresh();
}

void ExpeditionsNavigationWindowViewModel::OnRequirementItemChanged() { _canStartExpedition.SetValue(CheckRequirements()); }

void ExpeditionsNavigationWindowViewModel::LoadRequirements() {
    // A borrowed pointer, reset to null once a start has gone through.
    _expeditionInfoData = _expeditionsControllerModel != nullptr ? _expeditionsControllerModel->InfoData() : nullptr;
    // Without info both lists stay empty. CheckRequirements is then true, but CheckFuel is false
    // and the start click returns early.
    if (_expeditionInfoData == nullptr) {
        Brask::BraskLogger::LogError(NoInfoMessage);
        return;
    }
    const auto* settings = FindHolderModel<SettingsModel>(_modelsHolder);
    const auto* types =
        settings != nullptr ? settings->Local().ExpeditionDataTypeSettings<ExpeditionRequirementTypeDataSettings>() : nullptr;
    // Info data was found, so the controller model is known to be present here.
    ExpeditionsControllerModelData* data = &_expeditionsControllerModel->Data();
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    for (const auto& requirement : _expeditionInfoData->SegmentRequirements()) {
        const ExpeditionRequirement* current = requirement.get();
        if (current == nullptr) continue;
        // Keyed by the runtime class of the requirement, so each requirement class can be mapped
        // to its own line class.
        const std::type_index kind(typeid(*current));
        std::optional<std::type_index> lineType;
        const Engine::TypeRegistry::TypeInfo* info = nullptr;
        // The info stays null when the settings, the mapping or the registry entry is absent.
        if (types != nullptr && types->TryGetWindowItemViewModelType(kind, lineType) && lineType)
            info = registry.FindByType(*lineType);
        std::shared_ptr<IExpeditionRequirementItemViewModel> line;
        if (info != nullptr) {
            try {
                line = registry.CreateAs<IExpeditionRequirementItemViewModel, IModelsHolder*, ExpeditionsControllerModelData*,
                                         const ExpeditionRequirement*>(*info, &_modelsHolder, data, current);
            } catch (const Engine::TypeError&) {
                line.reset();
            }
        }
        // A missing mapping, an unregistered class and a failed creation all end here. A
        // requirement left out this way has no part in CheckRequirements, which looks only at the
        // lines.
        if (line == nullptr) {
            // The insert reports true only for a class not yet in the set, so just the first
            // occurrence is logged.
            if (ReportedWithoutLine().insert(kind).second)
                Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(NoLineMessage, registry.NameOf(kind)));
            continue;
        }
        // Subscribe before the move below, which leaves the local pointer empty. The callback
        // captures this, so Dispose has to drop these subscriptions.
        _lineSubscriptions.emplace_back(line->OnForceRefreshView, [this] { OnRequirementItemChanged(); });
        _requirements.push_back(std::move(line));
    }
    // Unmet lines go first, and the stable sort keeps the given order inside both groups: met A,
    // unmet B, met C, unmet D becomes B, D, A, C. It runs once at load, so a line met later keeps
    // its place.
    std::stable_sort(_requirements.begin(), _requirements.end(), [](const auto& a, const auto& b) {
        return !a->IsRequirementMet() && b->IsRequirementMet();
    });
    for (const auto& reward : _expeditionInfoData->SegmentRewards()) {
        if (reward == nullptr) continue;
        // Each reward names its own view model class. One that is not registered or cannot be
        // created is dropped without a log entry.
        const Engine::TypeRegistry::TypeInfo* info = registry.Find(reward->TypeOfViewModel());
        if (info == nullptr) continue;
        try {
            _rewards.push_back(registry.CreateAs<IExpeditionRewardItemViewModel, IModelsHolder*, const ExpeditionReward*>(
                *info, &_modelsHolder, reward.get()));
        } catch (const Engine::TypeError&) {
        }
    }
}

int ExpeditionsNavigationWindowViewModel::CostInFuel() const {
    return _expeditionInfoData != nullptr ? _expeditionInfoData->StartSegmentPrice() : 0;
}

bool ExpeditionsNavigationWindowViewModel::CheckFuel() const {
    return _expeditionInfoData != nullptr && _inventoryModel != nullptr &&
           _inventoryModel->HasEnough(ItemId::Fuel, _expeditionInfoData->StartSegmentPrice());
}

bool ExpeditionsNavigationWindowViewModel::CheckRequirements() const {
    // True for an empty list, so a segment without requirement lines depends on fuel alone.
    return std::all_of(_requirements.begin(), _requirements.end(), [](const auto& line) { return line->IsRequirementMet(); });
}

void ExpeditionsNavigationWindowViewModel::Refresh() {
    _isEnoughFuel.SetValue(CheckFuel());
    _canStartExpedition.SetValue(CheckRequirements());
}

// Both output lists are cleared first, so callers may reuse them. The returned line pointers are
// borrowed from _requirements and must not outlive it.
bool ExpeditionsNavigationWindowViewModel::CheckIfResourcesNeeded(
    std::vector<ItemTypeAmountPair>& requiredItems, std::vector<IExpeditionRequirementItemViewModel*>& otherLines) const {
    requiredItems.clear();
    otherLines.clear();
    const bool requirementsMet = CheckRequirements();
    const bool fuelOk = CheckFuel();
    if (requirementsMet && fuelOk) return false;
    // Lists the full price and not the shortfall: with a price of 50 and 30 owned, the entry says
    // 50.
    if (!fuelOk) requiredItems.emplace_back(ItemId::Fuel, CostInFuel());
    bool anyNotApplied = false;
    if (!requirementsMet)
        for (const auto& line : _requirements) {
            if (line->IsRequirementMet()) continue;
            if (auto* resource = dynamic_cast<ExpeditionResourceRequirementViewModel*>(line.get())) {
                const int notApplied = resource->NotAppliedItemsCount();
                if (notApplied > 0) anyNotApplied = true;
                const int owned = _inventoryModel != nullptr ? _inventoryModel->GetAmount(resource->GetItemId()) : 0;
                // Lists a resource only when the inventory cannot cover what is still to be
                // applied. With 5 to apply and 3 owned, 5 is listed; with 5 owned nothing is
                // listed, but anyNotApplied is set.
                if (notApplied - owned >= 1) requiredItems.emplace_back(resource->GetItemId(), notApplied);
            } else {
                otherLines.push_back(line.get());
            }
        }
    // Fuel is sufficient here, or it would be in the list. Items that are owned but not yet
    // applied still hold the start back, with both lists empty; if no unmet resource line has
    // anything left to apply, the start may go ahead.
    if (requiredItems.empty() && otherLines.empty()) return anyNotApplied;
    return true;
}

void ExpeditionsNavigationWindowViewModel::HandleStartButtonClick() {
    if (_isAlreadyEntering || _expeditionInfoData == nullptr || _expeditionsControllerModel == nullptr) return;
    std::vector<ItemTypeAmountPair> requiredItems;
    std::vector<IExpeditionRequirementItemViewModel*> otherLines;
    if (!CheckIfResourcesNeeded(requiredItems, otherLines)) {
        // Nothing is paid and the entrance stays open unless the start goes through.
        const int price = CostInFuel();
        if (!_expeditionsControllerModel->StartExpeditionWithChosenId()) return;
        // Set before the fuel is removed and the callback runs, so a start click arriving during
        // either is ignored.
        _isAlreadyEntering = true;
        if (_inventoryModel != nullptr) _inventoryModel->Remove(ItemId::Fuel, price, FuelSource);
        // The member is emptied before the call, so the callback runs at most once. This object
        // must outlive the call, because a member is written after it.
        if (auto callback = std::exchange(_onBeforeEnter, nullptr)) callback();
        _expeditionInfoData = nullptr;
        return;
    }
    // Missing items take precedence: when both lists are filled, only the item window is offered
    // and the other lines are not pointed at on this click.
    if (!requiredItems.empty()) {
        if (_uiFacadeModel != nullptr) _uiFacadeModel->ShowGetMoreItemsWindow(requiredItems, AdPlacement);
        return;
    }
    if (!otherLines.empty()) {
        if (_toasts != nullptr) _toasts->ShowToast(CompleteAllMessage);
        for (IExpeditionRequirementItemViewModel* line : otherLines) line->ShowAttentionAnimation();
    }
}

void ExpeditionsNavigationWindowViewModel::HandleCloseButtonClick() {
    if (_uiModel != nullptr) _uiModel->HideWindow<ExpeditionsNavigationWindow>(Brask::UICore::HideInHierarchyStrategy::Default);
}

void ExpeditionsNavigationWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Goes first, so a line that raises its refresh event while being disposed no longer reaches
    // this object.
    _lineSubscriptions.clear();
    _inventoryChanged.Reset();
    // The lines are disposed but stay in the list, so RequirementLines still returns them
    // afterwards.
    for (const auto& line : _requirements) line->Dispose();
    if (_expeditionRadarViewModel != nullptr) _expeditionRadarViewModel->Dispose();
}

}  // namespace Tundralis::Gameplay
