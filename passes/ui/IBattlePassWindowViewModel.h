#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ICharacterViewModel;
class IPassStageRowViewModel;

// What the battle pass window shows of the running pass and what its buttons do.
class IBattlePassWindowViewModel : public Brask::IDisposable {
public:
    // "Battle Pass 2"; "Battle Pass" when none runs yet.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TitleText() = 0;
    // The largest unit of the time left ("3d", "5h"); empty without a pass.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    // Tokens held over those the next stage needs ("40/100"), or the tokens alone once all are reached.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TokensText() = 0;
    // Stages reached over all stages ("3/30").
    virtual Brask::Reactive::IReactiveProperty<std::string>& StagesText() = 0;
    // One row per stage of the pass's table, in order.
    virtual Brask::Reactive::IReactiveListProperty<std::shared_ptr<IPassStageRowViewModel>>& Stages() = 0;
    // A reached stage of a tier open to the player waits to be claimed.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    // The survivor in the running pass's skin set; null without a pass or a set for it.
    virtual std::shared_ptr<ICharacterViewModel> PreviewCharacter() const = 0;
    // The running pass's paid tiers are for sale (a product, a store, not bought yet).
    virtual Brask::Reactive::IReactiveProperty<bool>& IsBuyAvailable() = 0;
    // The store's price of the paid tiers; empty while they are not for sale.
    virtual Brask::Reactive::IReactiveProperty<std::string>& PriceText() = 0;
    // Buys the paid tiers; the store's purchase opens them.
    virtual void Buy() = 0;
    // Claims the first reached, unclaimed stage, the free tier's before the paid ones'.
    virtual void Claim() = 0;
    virtual void Close() = 0;
};

}  // namespace Tundralis::UI
