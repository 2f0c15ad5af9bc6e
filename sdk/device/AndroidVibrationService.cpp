/*
 * Turns a preset into a fixed duration and amplitude or into an alternating timing pattern, then
 * hands it to the Android vibrator. The API level is parsed once at construction and picks the
 * call at each play: plain durations and patterns below 26, effect objects from 26 on. The
 * vibrator is looked up when first needed, and the newest effect built stays in a member.
 */
#include "sdk/device/AndroidVibrationService.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/services/DeviceInfo.h"

namespace Tundralis {

// Timings are milliseconds that alternate off and on, starting with off; the amplitudes run in
// step, so their zeros fall on the pauses. Success is 20 ms at 40, a 20 ms pause, then 80 ms at
// 255. Keep both lists of a pair the same length, since Android rejects a waveform whose counts
// differ.
const std::vector<std::int64_t> AndroidVibrationService::SuccessPattern{0, 20, 20, 80};
const std::vector<int> AndroidVibrationService::SuccessAmplitude{0, 40, 0, 255};
const std::vector<std::int64_t> AndroidVibrationService::WarningPattern{0, 80, 20, 40};
const std::vector<int> AndroidVibrationService::WarningAmplitude{0, 255, 0, 120};
const std::vector<std::int64_t> AndroidVibrationService::FailurePattern{0, 40, 20, 40, 20, 80, 20, 20};
const std::vector<int> AndroidVibrationService::FailureAmplitude{0, 120, 0, 120, 0, 255, 0, 40};

AndroidVibrationService::AndroidVibrationService() : AndroidVibrationService(Engine::DeviceInfo::OperatingSystem()) {}

AndroidVibrationService::AndroidVibrationService(const std::string& operatingSystem)
    : _apiLevel(ReadApiLevel(operatingSystem)) {}

int AndroidVibrationService::ReadApiLevel(const std::string& operatingSystem) {
    const auto dash = operatingSystem.find('-');
    if (dash == std::string::npos) return 0;
    std::string digits = operatingSystem.substr(dash + 1, 3);
    // Surrounding blanks read as the number they enclose.
    const auto first = digits.find_first_not_of(' ');
    const auto last = digits.find_last_not_of(' ');
    if (first == std::string::npos) return 0;
    digits = digits.substr(first, last - first + 1);
    int level = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, error] = std::from_chars(digits.data(), end, level);
    // The whole trimmed text must be a number: "29 " has become "29" and passes, while "9 (" stops
    // at the inner blank and gives 0.
    if (error != std::errc() || ptr != end) return 0;
    return level;
}

Engine::Vibrator* AndroidVibrationService::GetVibrator() {
    // A null answer is not remembered, so a device without a vibrator is asked again at the next
    // play.
    if (_vibrator == nullptr) _vibrator = Engine::Vibrator::SystemService();
    return _vibrator;
}

void AndroidVibrationService::Play(Vibration::Type type) {
    switch (type) {
        case Vibration::Type::Light:
        case Vibration::Type::Selection:
            OneShot(LIGHT_DURATION, LIGHT_AMPLITUDE);
            break;
        case Vibration::Type::Medium:
            OneShot(MEDIUM_DURATION, MEDIUM_AMPLITUDE);
            break;
        case Vibration::Type::Heavy:
            OneShot(HEAVY_DURATION, HEAVY_AMPLITUDE);
            break;
        case Vibration::Type::Success:
            // Repeat index -1 plays the pattern once and stops.
            Waveform(SuccessPattern, SuccessAmplitude, -1);
            break;
        case Vibration::Type::Warning:
            Waveform(WarningPattern, WarningAmplitude, -1);
            break;
        case Vibration::Type::Failure:
            Waveform(FailurePattern, FailureAmplitude, -1);
            break;
        case Vibration::Type::None:
        default:
            break;
    }
}

void AndroidVibrationService::OneShot(std::int64_t duration, int amplitude) {
    Engine::Vibrator* vibrator = GetVibrator();
    if (vibrator == nullptr) {
        Engine::Log::Warning("[Vibration] The device has no vibrator: the vibration is skipped");
        return;
    }
    if (_apiLevel < AmplitudeApiLevel) {
        vibrator->Vibrate(duration);
        return;
    }
    // Stored before use, so LastEffect() shows what the newest call built, or is empty when it
    // built nothing. The plain path above leaves it untouched.
    _lastEffect = Engine::VibrationEffect::CallStatic("createOneShot", duration, amplitude);
    if (_lastEffect) vibrator->Vibrate(*_lastEffect);
}

void AndroidVibrationService::Waveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                       int repeat) {
    Engine::Vibrator* vibrator = GetVibrator();
    if (vibrator == nullptr) {
        Engine::Log::Warning("[Vibration] The device has no vibrator: the vibration is skipped");
        return;
    }
    if (_apiLevel < AmplitudeApiLevel) {
        vibrator->Vibrate(pattern, repeat);
        return;
    }
    _lastEffect = Engine::VibrationEffect::CallStatic("createWaveform", pattern, amplitudes, repeat);
    if (_lastEffect) vibrator->Vibrate(*_lastEffect);
}

}  // namespace Tundralis
