#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "passes/ui/IBattlePassWindowViewModel.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class BattlePassModel;
class InventoryModel;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The battle pass window's model over the battle pass: its texts follow the
// pass, the tokens and the clock until disposed.
class BattlePassWindowViewModel final : public IBattlePassWindowViewModel {
public:
    BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                              InventoryModel* inventoryModel);
    ~BattlePassWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TokensText() override { return _tokensText; }
    Brask::Reactive::IReactiveProperty<std::string>& StagesText() override { return _stagesText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    void Claim() override;
    void Close() override;
    void Dispose() override;

private:
    // The first reached, unclaimed stage of the free tier; -1 when none.
    int NextClaimableStage() const;
    void Refresh();
    void RefreshTimeLeft();

    BattlePassModel& _battlePass;
    Brask::UICore::UIModel* _uiModel;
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
