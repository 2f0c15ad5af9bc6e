#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/bar/ResourcesPanelModels.h"
#include "platform/core/Event.h"
#include "upgrades/skiptime/ISkipTimeViewModel.h"
#include "hud/buttons/PriceViewModel.h"

namespace Brask {
class RemoteGameConfig;
}

namespace Tundralis {

class ICompletionTimeProvider;
class IRewardedVideos;
class InventoryModel;
class TimeModel;

// What every skip offer is built with. Without adverts no advert is ready;
// without a shop opener a short balance only refuses.
struct SkipTimeOfferContext {
    InventoryModel* inventory = nullptr;
    TimeModel* time = nullptr;
    IRewardedVideos* adverts = nullptr;
    // The live remote configuration unless a test gives its own.
    const Brask::RemoteGameConfig* remote = nullptr;
    // Opens the shop on top at its gems category.
    std::function<void()> openGemsShop;
    // The Gems icon of the item settings.
    std::string gemsIcon;
    // What the window's currency panel reads; without an inventory and a time model it has none.
    UI::ResourcesPanelModels currencyPanel;
};

// The skip offer every timer kind shares: an advert skip and a gem skip of a
// fixed chunk, and (for milestone objects) a gem skip of everything left.
// Prices follow the remote gems-per-minute rate in single precision. A kind
// calls Start() at the end of its constructor, once its seconds are known.
class SkipTimeViewModelBase : public ISkipTimeViewModel {
public:
    static constexpr const char* SkipDescription = "SKIP <color=#42D78C><lowercase>{0}m</lowercase></color>";
    // The tag is closed here (the original text reopened it).
    static constexpr const char* SkipDescriptionWithNoTime = "SKIP <color=#42D78C>NOW</color>";

    SkipTimeViewModelBase(SkipTimeOfferContext context, const ICompletionTimeProvider& timer);
    ~SkipTimeViewModelBase() override;

    Brask::Reactive::IReactiveProperty<bool>& IsVisible() override { return _isVisible; }
    Brask::Reactive::IReactiveProperty<std::string>& SkipForAdText() override { return _skipForAdText; }
    Brask::Reactive::IReactiveProperty<std::string>& SkipForGemsText() override { return _skipForGemsText; }
    Brask::Reactive::IReactiveProperty<bool>& IsAdLoadingVisible() override { return _isAdLoadingVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipForGemsVisible() override { return _isSkipForGemsVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipForAdVisible() override { return _isSkipForAdVisible; }
    UI::PriceViewModel& SkipForGemsPriceViewModel() override { return *_skipForGemsPrice; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipAllForGemsVisible() override { return _isSkipAllForGemsVisible; }
    UI::PriceViewModel& SkipAllForGemsPriceViewModel() override { return *_skipAllForGemsPrice; }
    void HandleWatchAdButtonClick() override;
    void Dispose() override;

    virtual std::string AdPlacement() const = 0;
    virtual std::int64_t TimeToSkipForAd() const = 0;
    virtual std::int64_t TimeToSkipForGems() const = 0;
    virtual bool CanSkipAllForGems() const { return false; }
    virtual void SkipTime(std::int64_t secondsToSkip, bool withAds) = 0;

    int PriceInGems() const { return _priceInGems; }
    int SkipAllPriceInGems() const { return _skipAllPriceInGems; }
    // The gem paths of the two price buttons.
    void TrySkipTimeForGems(int priceInGems, std::int64_t secondsToSkip);
    void TrySkipChunkForGems() { TrySkipTimeForGems(_priceInGems, TimeToSkipForGems()); }
    void TrySkipAllTimeForGems();
    // The seconds tick's step, also for tests.
    void OnSecondsTick();

    // A remote seconds value as whole seconds: truncated, at least 0, saturated (NaN gives 0).
    static std::int64_t RemoteSeconds(float seconds);

protected:
    void Start(bool setupLoadingVisibility = true);
    const Brask::RemoteGameConfig& Remote() const { return *_context.remote; }
    float SecondsLeft() const;
    void UpdateVisibility();
    void UpdateButtonsVisibility();
    void UpdateDescriptionText();
    void SetupLoadingVisibility();
    void SetPriceInGems();

private:
    SkipTimeOfferContext _context;
    const ICompletionTimeProvider& _timer;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<std::string> _skipForAdText;
    Brask::Reactive::ReactiveProperty<std::string> _skipForGemsText;
    Brask::Reactive::ReactiveProperty<bool> _isAdLoadingVisible;
    Brask::Reactive::ReactiveProperty<bool> _isSkipForGemsVisible;
    Brask::Reactive::ReactiveProperty<bool> _isSkipForAdVisible;
    Brask::Reactive::ReactiveProperty<bool> _isSkipAllForGemsVisible;
    std::unique_ptr<UI::PriceViewModel> _skipForGemsPrice;
    std::unique_ptr<UI::PriceViewModel> _skipAllForGemsPrice;
    int _priceInGems = 0;
    int _skipAllPriceInGems = 0;
    std::string _skipForAdDescription;
    std::string _skipForGemsDescription;
    Engine::Subscription _advertAvailability;
    Engine::Subscription _secondsTick;
    Engine::Subscription _itemChanged;
    // Cleared on dispose, so an advert answer arriving later does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis
