#pragma once

namespace Pellumo {

// The SDK access model's switch of interstitial adverts (PellumoModel
// implements it); cinematics turn them off while they play.
class IInterstitialsSwitch {
public:
    virtual ~IInterstitialsSwitch() = default;
    virtual void SetInterstitialsEnabled(bool enabled) = 0;
};

}  // namespace Pellumo
