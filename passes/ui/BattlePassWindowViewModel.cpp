/*
 * Keeps the battle pass window's survivor preview in step with the running pass. RefreshPreview
 * runs at construction and again from OnRefreshed, compares the running pass's id with the one
 * handled last, and replaces the preview character when they differ. The pointers in _preview are
 * borrowed and read on later refreshes too, so the settings must outlive this model.
 */
#include "passes/ui/BattlePassWindowViewModel.h"

#include <string>

#include "items/catalogue/EquipmentSetsSettings.h"
#include "passes/BattlePassModel.h"
#include "passes/ui/BattlePassPreviewCharacterViewModel.h"
#include "passes/ui/BattlePassWindow.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

BattlePassWindowViewModel::BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel,
                                                     TimeModel* timeModel, InventoryModel* inventoryModel,
                                                     PreviewSources preview, IStoreBuyer* store)
    : PassWindowViewModelBase(battlePass, timeModel, inventoryModel, Name, store),
      _battlePass(battlePass),
      _uiModel(uiModel),
      _preview(preview) {
    // Called directly because a virtual call made during the base's construction cannot reach this
    // class's OnRefreshed.
    RefreshPreview();
}

BattlePassWindowViewModel::BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel,
                                                     TimeModel* timeModel, InventoryModel* inventoryModel,
                                                     IStoreBuyer* store)
    : BattlePassWindowViewModel(battlePass, uiModel, timeModel, inventoryModel, PreviewSources(), store) {}

// The qualified name fixes which Dispose runs, as virtual dispatch would in a destructor anyway.
// An earlier explicit Dispose means the body runs twice.
BattlePassWindowViewModel::~BattlePassWindowViewModel() { BattlePassWindowViewModel::Dispose(); }

void BattlePassWindowViewModel::Dispose() {
    if (_previewCharacter != nullptr) _previewCharacter->Dispose();
    PassWindowViewModelBase::Dispose();
}

void BattlePassWindowViewModel::Close() {
    if (_uiModel != nullptr) _uiModel->HideWindow<BattlePassWindow>();
}

void BattlePassWindowViewModel::RefreshPreview() {
    const auto& pass = _battlePass.CurrentBattlePass();
    const std::string id = pass ? pass->Id : std::string();
    // An unchanged id returns early only if a character exists or no pass runs. A running pass
    // without a matching set is therefore searched for again on the next refresh.
    if (id == _previewPass && (_previewCharacter != nullptr || id.empty())) return;
    _previewPass = id;
    // Callers of PreviewCharacter may still share the old character, so it is stopped before this
    // reference is dropped.
    if (_previewCharacter != nullptr) _previewCharacter->Dispose();
    _previewCharacter = nullptr;
    if (id.empty() || _preview.equipmentSets == nullptr) return;
    for (const EquipmentSetSettings& set : _preview.equipmentSets->Sets())
        if (set.RelatedBattlePassGuid == id) {
            // The first set related to the pass wins; later matches are not looked at.
            _previewCharacter = std::make_shared<BattlePassPreviewCharacterViewModel>(_preview.items, _preview.character, &set);
            return;
        }
}

}  // namespace Tundralis::UI
