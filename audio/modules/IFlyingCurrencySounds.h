#pragma once

#include <string_view>

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

// The flying-currency sounds module, reached as Audio::FlyingCurrency(): the
// sound of a reward icon appearing ("spawn") and landing ("count"), chosen
// per item (its id name, such as "Coins"), at once or spaced out through a
// queue per kind. With a transform the sound is 3D and follows it.
class IFlyingCurrencySounds {
public:
    virtual ~IFlyingCurrencySounds() = default;
    virtual void CountSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                                  float delayInBetweenQueued) = 0;
    virtual void SpawnSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                                  float delayInBetweenQueued) = 0;
    virtual void CountSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) = 0;
    virtual void SpawnSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) = 0;
};

}  // namespace KorvaneAudio
