/*
 * Turns the state of a pass into the texts, flags and stage rows a window binds to. Refresh
 * recomputes them all from the pass, while RefreshTimeLeft touches just the time text; the watch
 * set up in the constructor calls either one. Claim and Buy set no property themselves: they pass
 * the request on, and the window changes with the next refresh.
 */
#include "passes/ui/PassWindowViewModelBase.h"

#include <string>

#include "crafting/idleloot/IStoreBuyer.h"
#include "framework/TimeSpan.h"
#include "items/inventory/InventoryModel.h"
#include "passes/BattlePassSettings.h"
#include "passes/PassModelBase.h"
#include "passes/ui/PassStageRowViewModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

PassWindowViewModelBase::PassWindowViewModelBase(PassModelBase& pass, TimeModel* timeModel,
                                                 InventoryModel* inventoryModel, std::string name, IStoreBuyer* store)
    : _pass(pass), _name(std::move(name)), _store(store) {
    // Both callbacks hold a bare this, so the watch has to be reset before the object goes;
    // Dispose does that, and the destructor calls it again.
    _watch.Watch(_pass, timeModel, inventoryModel, [this] { Refresh(); }, [this] { RefreshTimeLeft(); });
    Refresh();
    // Set after the first Refresh, because the derived class is not built yet and its OnRefreshed
    // could not be reached.
    _constructed = true;
}

PassWindowViewModelBase::~PassWindowViewModelBase() { PassWindowViewModelBase::Dispose(); }

void PassWindowViewModelBase::Dispose() {
    _watch.Reset();
}

std::pair<int, int> PassWindowViewModelBase::NextClaimableStage() const {
    const BattlePassSettings* settings = _pass.Settings();
    if (settings == nullptr) return {-1, -1};
    // Tiers are the outer loop, so with stage 4 of tier 0 and stage 0 of tier 1 both claimable the
    // result is {0, 4}.
    for (size_t tier = 0; tier < settings->tiers.size(); ++tier) {
        const int stages = static_cast<int>(settings->tiers[tier].stages.size());
        for (int stage = 0; stage < stages; ++stage)
            if (_pass.CanClaimStage(static_cast<int>(tier), stage)) return {static_cast<int>(tier), stage};
    }
    return {-1, -1};
}

void PassWindowViewModelBase::Claim() {
    const auto [tier, stage] = NextClaimableStage();
    if (stage >= 0) _pass.TryClaimStage(tier, stage);
}

void PassWindowViewModelBase::Buy() {
    const StoreProductName product = _pass.PaidTierProduct();
    if (_store == nullptr || product == StoreProductName::None || _pass.IsPaidTierBought()) return;
    // The purchase's event refreshes the window; the answer may come after it is gone.
    _store->BuyProduct(product, [](bool) {});
}

void PassWindowViewModelBase::Refresh() {
    const int number = _pass.CurrentNumber();
    _titleText.SetValue(number > 0 ? _name + " " + std::to_string(number) : _name);
    const BattlePassSettings* settings = _pass.Settings();
    const int tokens = _pass.Tokens();
    const int reached = _pass.ReachedStages();
    const int total = settings != nullptr ? static_cast<int>(settings->requirements.size()) : 0;
    // Without settings, or on a negative answer, the text drops its target: 7 tokens of 10 read
    // "7/10", otherwise just "7".
    const int next = settings != nullptr ? settings->TokensToReachStage(reached) : -1;
    _tokensText.SetValue(next >= 0 ? std::to_string(tokens) + "/" + std::to_string(next) : std::to_string(tokens));
    _stagesText.SetValue(std::to_string(reached) + "/" + std::to_string(total));
    // The rows are made once per table; each refresh updates them in place.
    if (_stages.Count() != total) {
        _stages.Clear();
        for (int stage = 0; stage < total; ++stage) _stages.Add(std::make_shared<PassStageRowViewModel>(_pass, stage));
    } else {
        // The cast holds because rows are added nowhere but in the branch above.
        for (int stage = 0; stage < total; ++stage) static_cast<PassStageRowViewModel&>(*_stages[stage]).Refresh();
    }
    _isClaimAvailable.SetValue(NextClaimableStage().second >= 0);
    const StoreProductName product = _pass.PaidTierProduct();
    // The same three conditions guard Buy, so change them together.
    const bool forSale = _store != nullptr && product != StoreProductName::None && !_pass.IsPaidTierBought();
    _isBuyAvailable.SetValue(forSale);
    _priceText.SetValue(forSale ? _store->GetPrice(product) : std::string());
    RefreshTimeLeft();
    if (_constructed) OnRefreshed();
}

void PassWindowViewModelBase::RefreshTimeLeft() {
    _timeLeftText.SetValue(PassWatch::TimeLeftText(_pass.SecondsLeft(), _pass.CurrentPass().has_value()));
}

}  // namespace Tundralis::UI
