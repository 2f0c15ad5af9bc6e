#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Vibrator.h"
#include "sdk/device/IVibrationService.h"

namespace Tundralis {

// The presets on the Android vibrator: one-shots and waveforms, with
// amplitudes from API level 26 on (older devices take the plain duration or
// pattern).
class AndroidVibrationService final : public IVibrationService {
public:
    static constexpr int AmplitudeApiLevel = 26;

    static constexpr std::int64_t LIGHT_DURATION = 20;
    static constexpr int LIGHT_AMPLITUDE = 40;
    static constexpr std::int64_t MEDIUM_DURATION = 40;
    static constexpr int MEDIUM_AMPLITUDE = 120;
    static constexpr std::int64_t HEAVY_DURATION = 80;
    static constexpr int HEAVY_AMPLITUDE = 255;

    static const std::vector<std::int64_t> SuccessPattern;
    static const std::vector<int> SuccessAmplitude;
    static const std::vector<std::int64_t> WarningPattern;
    static const std::vector<int> WarningAmplitude;
    static const std::vector<std::int64_t> FailurePattern;
    static const std::vector<int> FailureAmplitude;

    // The API level is read from the device's operating-system text.
    AndroidVibrationService();
    explicit AndroidVibrationService(const std::string& operatingSystem);

    // The three characters after the first "-" as an integer ("API-29 ..."
    // gives 29); 0 when the text has no such number, so such a device gets
    // the calls every API level has.
    static int ReadApiLevel(const std::string& operatingSystem);

    int ApiLevel() const { return _apiLevel; }
    const std::optional<Engine::VibrationEffect>& LastEffect() const { return _lastEffect; }

    void Play(Vibration::Type type) override;

private:
    void OneShot(std::int64_t duration, int amplitude);
    void Waveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    // The vibrator, asked for once it is first needed; null when the device has none.
    Engine::Vibrator* GetVibrator();

    int _apiLevel = 0;
    Engine::Vibrator* _vibrator = nullptr;
    std::optional<Engine::VibrationEffect> _lastEffect;
};

}  // namespace Tundralis
