/*
 * Records vibration requests in memory and builds the effects they may carry. A factory checks its
 * arguments and returns an effect, which the caller passes to Vibrate; each Vibrate overload wraps
 * its arguments in a Call and hands it to Record. The availability flag and the call list live in
 * one static state that every method shares.
 */
#include "platform/services/Vibrator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {
struct VibratorState {
    // With the full room taken here, Record never has to regrow the list; clear() in Reset keeps
    // that room.
    VibratorState() { calls.reserve(Vibrator::KeptCalls); }
    Vibrator vibrator;
    bool available = true;
    std::vector<Vibrator::Call> calls;
};

VibratorState& CurrentVibrator() {
    // Built on first use and then kept at one address, so SystemService can hand out a plain
    // pointer to its vibrator.
    static VibratorState state;
    return state;
}

void Record(Vibrator::Call call) {
    std::vector<Vibrator::Call>& calls = CurrentVibrator().calls;
    // The oldest call makes room: the 257th drops the first, and the rest stay in order.
    if (calls.size() == Vibrator::KeptCalls) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}
}  // namespace

namespace {
constexpr std::string_view VibratorCreateOneShot = "createOneShot";
constexpr std::string_view VibratorCreateWaveform = "createWaveform";

// A one-shot passes 1 as the lowest and a waveform 0, since a waveform may hold silent steps. The
// default, -1, lies below both and needs its own test.
bool VibratorAmplitudeAllowed(int amplitude, int lowest) {
    return amplitude == VibrationEffect::DefaultAmplitude || (amplitude >= lowest && amplitude <= 255);
}
}  // namespace

std::optional<VibrationEffect> VibrationEffect::CallStatic(std::string_view method, std::int64_t milliseconds,
                                                           int amplitude) {
    // The name is checked first, so an unknown name gives nothing even when the arguments are bad.
    if (method != VibratorCreateOneShot) return std::nullopt;
    if (milliseconds <= 0) throw std::invalid_argument("createOneShot: the timing must be positive");
    if (!VibratorAmplitudeAllowed(amplitude, 1))
        throw std::invalid_argument("createOneShot: the amplitude must be 1 to 255 or the default");
    // Stored as a waveform of one step: 50 ms at the default gives timings {50}, amplitudes {-1}
    // and repeat -1.
    return VibrationEffect{{milliseconds}, {amplitude}, -1, VibratorCreateOneShot};
}

std::optional<VibrationEffect> VibrationEffect::CallStatic(std::string_view method, std::vector<std::int64_t> timings,
                                                           std::vector<int> amplitudes, int repeat) {
    if (method != VibratorCreateWaveform) return std::nullopt;
    if (timings.size() != amplitudes.size())
        throw std::invalid_argument("createWaveform: the timing and amplitude arrays must be of equal length");
    // none_of is true for an empty list, so empty timings are refused too. {0, 100} passes, {0, 0}
    // throws.
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; }) ||
        std::none_of(timings.begin(), timings.end(), [](std::int64_t t) { return t > 0; }))
        throw std::invalid_argument("createWaveform: the timings must not be negative and must not all be zero");
    if (!std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) { return VibratorAmplitudeAllowed(a, 0); }))
        throw std::invalid_argument("createWaveform: the amplitudes must be 0 to 255 or the default");
    // For three timings -1 to 2 pass and 3 throws. The cast keeps the comparison signed; unsigned,
    // -1 would turn into a huge number and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size()))
        throw std::invalid_argument("createWaveform: the repeat index must be -1 or inside the timings");
    return VibrationEffect{std::move(timings), std::move(amplitudes), repeat, VibratorCreateWaveform};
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

// This is the live list, not a copy: later calls and Reset change what the caller sees.
const std::vector<Vibrator::Call>& Vibrator::Calls() { return CurrentVibrator().calls; }

void Vibrator::Reset() {
    CurrentVibrator().available = true;
    CurrentVibrator().calls.clear();
}

}  // namespace Engine
