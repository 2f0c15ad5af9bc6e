#pragma once

#include "sdk/device/HapticData.h"
#include "sdk/device/Vibration.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class IGameplayClock;

// Keeps the player's vibrations setting, applies it to Vibration and plays
// presets for gameplay and UI code, one of them rate-limited on the gameplay
// clock (so nothing repeats while the game is paused).
class HapticModel final : public ModelBase {
public:
    static constexpr Vibration::Type DefaultPreset = Vibration::Type::Light;
    static constexpr float TimeBetweenFrequentHaptic = 0.15f;

    // Without a clock the gameplay session's program-wide clock is read.
    explicit HapticModel(const IGameplayClock* gameplayClock = nullptr);

    bool IsHapticEnabled() const { return _data.IsHapticEnabled(); }
    // Flips the setting and applies it; saved with the next write of the group.
    void ToggleHaptic();

    void Play(Vibration::Type type = DefaultPreset);
    // Plays only once the gameplay clock has passed the next allowed time.
    void PlayWithCooldown(Vibration::Type type = DefaultPreset);

    ModelDataBase& SaveableData() override { return _data; }

protected:
    void OnDataLoaded() override;

private:
    float Now() const;

    const IGameplayClock* _gameplayClock;
    HapticData _data;
    float _nextFrequentHapticTime = 0.0f;
};

}  // namespace Tundralis
