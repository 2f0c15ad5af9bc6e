#pragma once

namespace KorvaneAudio {

// The flying-currency sounds module, reached as Audio::FlyingCurrency(). Its operations come with the module; the audio core only hosts it.
class IFlyingCurrencySounds {
public:
    virtual ~IFlyingCurrencySounds() = default;
};

}  // namespace KorvaneAudio
