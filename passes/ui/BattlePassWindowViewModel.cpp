#include "passes/ui/BattlePassWindowViewModel.h"

#include <string>

#include "framework/TimeSpan.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "passes/BattlePassModel.h"
#include "passes/BattlePassSettings.h"
#include "passes/ui/BattlePassPreviewCharacterViewModel.h"
#include "passes/ui/BattlePassWindow.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

BattlePassWindowViewModel::BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel,
                                                     TimeModel* timeModel, InventoryModel* inventoryModel,
                                                     PreviewSources preview)
    : _battlePass(battlePass), _uiModel(uiModel), _preview(preview) {
    _passSubscription = Engine::Subscription(_battlePass.PassChanged, [this] { Refresh(); });
    _claimSubscription = Engine::Subscription(_battlePass.StageClaimed, [this](int, int) { Refresh(); });
    if (inventoryModel != nullptr)
        _itemSubscription =
            Engine::Subscription(inventoryModel->ItemChanged, [this](ItemId id, int, const std::string&) {
                if (id == _battlePass.TokenItem()) Refresh();
            });
    if (timeModel != nullptr)
        _tickSubscription = Engine::Subscription(timeModel->SecondsTick, [this](int) { RefreshTimeLeft(); });
    Refresh();
}

BattlePassWindowViewModel::BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel,
                                                     TimeModel* timeModel, InventoryModel* inventoryModel)
    : BattlePassWindowViewModel(battlePass, uiModel, timeModel, inventoryModel, PreviewSources()) {}

BattlePassWindowViewModel::~BattlePassWindowViewModel() { Dispose(); }

void BattlePassWindowViewModel::Dispose() {
    if (_previewCharacter != nullptr) _previewCharacter->Dispose();
    _passSubscription = Engine::Subscription();
    _claimSubscription = Engine::Subscription();
    _itemSubscription = Engine::Subscription();
    _tickSubscription = Engine::Subscription();
}

int BattlePassWindowViewModel::NextClaimableStage() const {
    const BattlePassSettings* settings = _battlePass.Settings();
    if (settings == nullptr || settings->tiers.empty()) return -1;
    const int stages = static_cast<int>(settings->tiers.front().stages.size());
    for (int stage = 0; stage < stages; ++stage)
        if (_battlePass.CanClaimStage(0, stage)) return stage;
    return -1;
}

void BattlePassWindowViewModel::Claim() {
    const int stage = NextClaimableStage();
    if (stage >= 0) _battlePass.TryClaimStage(0, stage);
}

void BattlePassWindowViewModel::Close() {
    if (_uiModel != nullptr) _uiModel->HideWindow<BattlePassWindow>();
}

void BattlePassWindowViewModel::Refresh() {
    const auto& pass = _battlePass.CurrentBattlePass();
    const int number = pass ? _battlePass.GetNumber(pass->Id) : 0;
    _titleText.SetValue(number > 0 ? "Battle Pass " + std::to_string(number) : std::string("Battle Pass"));
    const BattlePassSettings* settings = _battlePass.Settings();
    const int tokens = _battlePass.Tokens();
    const int reached = _battlePass.ReachedStages();
    const int total = settings != nullptr ? static_cast<int>(settings->requirements.size()) : 0;
    const int next = settings != nullptr ? settings->TokensToReachStage(reached) : -1;
    _tokensText.SetValue(next >= 0 ? std::to_string(tokens) + "/" + std::to_string(next) : std::to_string(tokens));
    _stagesText.SetValue(std::to_string(reached) + "/" + std::to_string(total));
    _isClaimAvailable.SetValue(NextClaimableStage() >= 0);
    RefreshTimeLeft();
    RefreshPreview();
}

void BattlePassWindowViewModel::RefreshPreview() {
    const auto& pass = _battlePass.CurrentBattlePass();
    const std::string id = pass ? pass->Id : std::string();
    if (id == _previewPass && (_previewCharacter != nullptr || id.empty())) return;
    _previewPass = id;
    if (_previewCharacter != nullptr) _previewCharacter->Dispose();
    _previewCharacter = nullptr;
    if (id.empty() || _preview.equipmentSets == nullptr) return;
    for (const EquipmentSetSettings& set : _preview.equipmentSets->Sets())
        if (set.RelatedBattlePassGuid == id) {
            _previewCharacter = std::make_shared<BattlePassPreviewCharacterViewModel>(_preview.items, _preview.character, &set);
            return;
        }
}

void BattlePassWindowViewModel::RefreshTimeLeft() {
    if (!_battlePass.CurrentBattlePass()) {
        _timeLeftText.SetValue(std::string());
        return;
    }
    _timeLeftText.SetValue(
        TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(static_cast<double>(_battlePass.SecondsLeft()))));
}

}  // namespace Tundralis::UI
