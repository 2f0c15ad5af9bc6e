/*
 * Builds the skins tab's data: SkinsViewModel picks the sets to list, and a SkinsSetViewModel
 * makes a cell for each piece it can show. Each set listens to the manager's EquipmentCreated
 * event and swaps the matching cells, which notifies the row through the list property. Clicking a
 * cell leads to OpenSkin, which shows the skin window on top with a fresh view model.
 */
#include "hud/inventory/SkinsViewModel.h"

#include <utility>

#include "framework/TextFormat.h"
#include "hud/inventory/IBattlePassSkinSets.h"
#include "hud/inventory/SkinWindow.h"
#include "hud/inventory/SkinWindowViewModel.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// The inventory is dereferenced in the initialiser list, so it must not be null. Without an
// EquipmentManager the set keeps its title but has no cells and no subscription.
SkinsSetViewModel::SkinsSetViewModel(const EquipmentSetSettings& set, const SkinsContext& context)
    : _set(&set), _c(context), _manager(dynamic_cast<EquipmentManager*>(context.inventory->EquipmentManager())) {
    _name = set.Name;
    if (_c.battlePass != nullptr) {
        const std::string current = _c.battlePass->CurrentBattlePassGuid();
        // The empty check keeps a set without a related pass from being titled as active when no
        // pass runs. For pass 7 and a set named Frost the title reads "Active Battle Pass 7 -
        // Frost", coloured up to the dash.
        if (!current.empty() && current == set.RelatedBattlePassGuid)
            _name = Brask::TextFormat::Format("<color=#A6D950>Active Battle Pass {0} -</color> {1}",
                                              _c.battlePass->GetNumber(current), set.Name);
    }
    if (_manager == nullptr) return;
    for (ItemId id : set.Pieces) {
        const std::vector<Equipment*> owned = _manager->GetAllEquipmentWithId(id);
        // A piece not owned is shown by a display instance the manager does not hold.
        Equipment* piece = !owned.empty() ? owned.front() : _manager->CreateDisplayEquipment(id);
        if (piece != nullptr) _skinViewModels.Add(MakeCell(*piece, !owned.empty()));
    }
    _created = Engine::Subscription(_manager->EquipmentCreated,
                                    _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                                        OnEquipmentCreated(equipment);
                                    }));
}

SkinsSetViewModel::~SkinsSetViewModel() = default;

void SkinsSetViewModel::Dispose() {
    // Marks the token dead before the subscription is dropped, so the guarded handler is already
    // off when the event is released.
    _alive.Kill();
    _created.Reset();
}

bool SkinsSetViewModel::IsPurchaseAllowed() const {
    // An empty function is tested first, because calling it would throw.
    if (_c.areAllSkinSetsAvailable && _c.areAllSkinSetsAvailable()) return true;
    return _c.battlePass != nullptr && _c.battlePass->CheckWasBattlePassCompleted(_set->RelatedBattlePassGuid);
}

// The purchase permission is worked out when the cell is made and is not refreshed in it; an owned
// piece skips that check. The pass is captured by itself, so showing its window does not go
// through this object.
std::shared_ptr<IHidableEquipmentItemViewModel> SkinsSetViewModel::MakeCell(IEquipment& piece, bool owned) {
    IBattlePassSkinSets* pass = _c.battlePass;
    return std::make_shared<HidableEquipmentItemViewModel>(
        piece, *_c.inventory, _c.settings, true, !owned, owned || IsPurchaseAllowed(),
        [this](IItem& item) { OpenSkin(item); }, false, [pass] {
            if (pass != nullptr) pass->ShowBattlePassWindow();
        });
}

void SkinsSetViewModel::OnEquipmentCreated(IEquipment& equipment) {
    // Runs through the whole list without stopping at a match, so a piece listed twice has both
    // cells replaced. The index is kept: for pieces A, B and C, creating B changes only the cell
    // at 1.
    for (int i = 0; i < _skinViewModels.Count(); ++i) {
        const auto& cell = _skinViewModels[i];
        if (cell->PreviewItemId() != equipment.Id()) continue;
        // The old cell is disposed while the list still holds it; after Set the reference would
        // stand for the new cell.
        cell->Dispose();
        _skinViewModels.Set(i, MakeCell(equipment, true));
    }
}

void SkinsSetViewModel::OpenSkin(IItem& item) {
    // An item that is not equipment opens nothing.
    auto* skin = dynamic_cast<IEquipment*>(&item);
    if (skin == nullptr || _c.ui == nullptr) return;
    // Whether it can be bought is read again now.
    auto viewModel =
        std::make_shared<SkinWindowViewModel>(*skin, _c.ui, *_c.inventory, _c.settings, _c.store, IsPurchaseAllowed());
    _c.ui->ShowWindow<SkinWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                  [viewModel](SkinWindow* window) { window->Init(viewModel); });
}

SkinsViewModel::SkinsViewModel(const SkinsContext& context) {
    if (context.battlePass == nullptr || context.settings.equipmentSets == nullptr) return;
    const std::string current = context.battlePass->CurrentBattlePassGuid();
    // Without a current pass the tab stays empty, even when all sets are available.
    if (current.empty()) return;
    const bool all = context.areAllSkinSetsAvailable && context.areAllSkinSetsAvailable();
    const auto& sets = context.settings.equipmentSets->Sets();
    // Walks backwards to put the last set first: with A, B and C, where A is completed and C is
    // current, the list is C, A.
    for (auto set = sets.rbegin(); set != sets.rend(); ++set)
        if (all || context.battlePass->CheckWasBattlePassCompleted(set->RelatedBattlePassGuid) ||
            set->RelatedBattlePassGuid == current)
            _setViewModels.push_back(std::make_shared<SkinsSetViewModel>(*set, context));
}

}  // namespace Tundralis::UI
