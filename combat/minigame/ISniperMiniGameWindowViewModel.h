/*
 * Abstract contract between the range's window and the state behind it. Values that change while
 * the window is open are handed out as reactive properties, the others as plain getters, and the
 * player's actions come back as calls.
 */
#pragma once

#include <functional>
#include <string>

#include "combat/minigame/TimerChange.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// What the shooting-range window shows and does.
class ISniperMiniGameWindowViewModel {
public:
    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~ISniperMiniGameWindowViewModel() = default;

    virtual Brask::Reactive::IReactiveProperty<bool>* AreElementsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* ShowDailyChallengeContent() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsDailyAvailable() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsTryAgainAvailable() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsTryAgainExhausted() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* ResetTimeText() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* CountdownText() = 0;
    virtual Brask::Reactive::IReactiveProperty<TimerChange>* TimeLeft() = 0;
    virtual Brask::Reactive::IReactiveProperty<int>* Score() = 0;
    // A plain value, not a property: a change is not announced, so a reader has to ask again.
    virtual int ChallengeDuration() const = 0;
    virtual void StartDailyChallenge() = 0;
    virtual void TryAgainDailyChallenge() = 0;
    virtual bool IsUpgradePurchased() const = 0;
    // Buys the upgrade; `upgradePurchased` runs only when the purchase went through.
    virtual void HandleReviewUpgradePurchased(std::function<void()> upgradePurchased) = 0;
    virtual bool IsReviewContentVisible() const = 0;
    virtual std::string UpgradeButtonPriceLabel() const = 0;
};

}  // namespace Tundralis::UI
