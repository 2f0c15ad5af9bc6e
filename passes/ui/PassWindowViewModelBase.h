#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "passes/ui/IBattlePassWindowViewModel.h"
#include "passes/ui/PassWatch.h"
#include "platform/core/Event.h"

namespace Tundralis {
class InventoryModel;
class IStoreBuyer;
class PassModelBase;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// A pass window's model over its pass: the title with the pass's number, the
// time left, the tokens and stages, the claim of the first waiting stage (the
// free tier's before the paid ones'), following the pass, its claims,
// purchases, tokens and the clock until disposed. Closing is the window's own.
class PassWindowViewModelBase : public IBattlePassWindowViewModel {
public:
    ~PassWindowViewModelBase() override;

    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TokensText() override { return _tokensText; }
    Brask::Reactive::IReactiveProperty<std::string>& StagesText() override { return _stagesText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    Brask::Reactive::IReactiveListProperty<std::shared_ptr<IPassStageRowViewModel>>& Stages() override { return _stages; }
    Brask::Reactive::IReactiveProperty<bool>& IsBuyAvailable() override { return _isBuyAvailable; }
    Brask::Reactive::IReactiveProperty<std::string>& PriceText() override { return _priceText; }
    void Buy() override;
    std::shared_ptr<ICharacterViewModel> PreviewCharacter() const override { return nullptr; }
    void Claim() override;
    void Dispose() override;

protected:
    // name: the pass's name in the title ("Battle Pass"); store: null, nothing for sale.
    PassWindowViewModelBase(PassModelBase& pass, TimeModel* timeModel, InventoryModel* inventoryModel, std::string name,
                            IStoreBuyer* store);

    // After every refresh of the texts (not during construction).
    virtual void OnRefreshed() {}

private:
    // The first claimable (tier, stage); (-1, -1) when none.
    std::pair<int, int> NextClaimableStage() const;
    void Refresh();
    void RefreshTimeLeft();

    PassModelBase& _pass;
    std::string _name;
    bool _constructed = false;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<std::string> _tokensText;
    Brask::Reactive::ReactiveProperty<std::string> _stagesText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<IPassStageRowViewModel>> _stages;
    Brask::Reactive::ReactiveProperty<bool> _isBuyAvailable;
    Brask::Reactive::ReactiveProperty<std::string> _priceText;
    IStoreBuyer* _store;
    PassWatch _watch;
};

}  // namespace Tundralis::UI
