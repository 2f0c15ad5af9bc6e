#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "passes/ui/IBattlePassWindowViewModel.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class BattlePassModel;
class EquipmentSetsSettings;
class ItemsSettings;
class InventoryModel;
class TimeModel;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class CharacterSettings;
}

namespace Tundralis::UI {

// The battle pass window's model over the battle pass: its texts follow the
// pass, the tokens and the clock until disposed.
class BattlePassWindowViewModel final : public IBattlePassWindowViewModel {
public:
    // What the survivor's preview is dressed from; any may be null (no preview then).
    struct PreviewSources {
        const EquipmentSetsSettings* equipmentSets = nullptr;
        const ItemsSettings* items = nullptr;
        const Gameplay::CharacterSettings* character = nullptr;
    };

    BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                              InventoryModel* inventoryModel, PreviewSources preview);
    // Without a preview.
    BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                              InventoryModel* inventoryModel);
    ~BattlePassWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TokensText() override { return _tokensText; }
    Brask::Reactive::IReactiveProperty<std::string>& StagesText() override { return _stagesText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    std::shared_ptr<ICharacterViewModel> PreviewCharacter() const override { return _previewCharacter; }
    void Claim() override;
    void Close() override;
    void Dispose() override;

private:
    // The first reached, unclaimed stage of the free tier; -1 when none.
    int NextClaimableStage() const;
    void Refresh();
    void RefreshTimeLeft();
    void RefreshPreview();

    BattlePassModel& _battlePass;
    Brask::UICore::UIModel* _uiModel;
    PreviewSources _preview;
    std::shared_ptr<ICharacterViewModel> _previewCharacter;
    std::string _previewPass;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<std::string> _tokensText;
    Brask::Reactive::ReactiveProperty<std::string> _stagesText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Engine::Subscription _passSubscription;
    Engine::Subscription _claimSubscription;
    Engine::Subscription _itemSubscription;
    Engine::Subscription _tickSubscription;
};

}  // namespace Tundralis::UI
