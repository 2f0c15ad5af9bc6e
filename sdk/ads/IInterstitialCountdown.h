#pragma once

namespace Tundralis {

// The pending gameplay interstitial as its countdown panel reads it each frame.
class IInterstitialCountdown {
public:
    virtual ~IInterstitialCountdown() = default;

    // From the accepted request until the interstitial ended or was dropped.
    virtual bool IsInterstitialInProgress() const = 0;
    // Gameplay seconds until it starts; very large when nothing is pending.
    virtual float TimeLeftBeforeInterstitial() const = 0;
    // The whole countdown, in gameplay seconds.
    virtual float InterstitialDelay() const = 0;
};

}  // namespace Tundralis
