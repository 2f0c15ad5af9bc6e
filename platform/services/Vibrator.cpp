#include "platform/services/Vibrator.h"

#include <utility>

namespace Engine {

namespace {
struct VibratorState {
    VibratorState() { calls.reserve(Vibrator::KeptCalls); }
    Vibrator vibrator;
    bool available = true;
    std::vector<Vibrator::Call> calls;
};

VibratorState& CurrentVibrator() {
    static VibratorState state;
    return state;
}

void Record(Vibrator::Call call) {
    std::vector<Vibrator::Call>& calls = CurrentVibrator().calls;
    if (calls.size() == Vibrator::KeptCalls) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}
}  // namespace

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    return VibrationEffect{{milliseconds}, {amplitude}, -1};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                                int repeat) {
    return VibrationEffect{std::move(timings), std::move(amplitudes), repeat};
}

Vibrator* Vibrator::SystemService() { return CurrentVibrator().available ? &CurrentVibrator().vibrator : nullptr; }

void Vibrator::SetAvailable(bool available) { CurrentVibrator().available = available; }

void Vibrator::Vibrate(std::int64_t milliseconds) {
    Call call;
    call.kind = Call::Kind::Duration;
    call.milliseconds = milliseconds;
    Record(std::move(call));
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Call call;
    call.kind = Call::Kind::Pattern;
    call.pattern = pattern;
    call.repeat = repeat;
    Record(std::move(call));
}

void Vibrator::Vibrate(const VibrationEffect& effect) {
    Call call;
    call.kind = Call::Kind::Effect;
    call.effect = effect;
    Record(std::move(call));
}

const std::vector<Vibrator::Call>& Vibrator::Calls() { return CurrentVibrator().calls; }

void Vibrator::Reset() {
    CurrentVibrator().available = true;
    CurrentVibrator().calls.clear();
}

}  // namespace Engine
