/*
 * Polls the server clock about once a second and turns failed answers into a running total of
 * offline seconds kept in the preferences. Step starts a pass, the pass sends one request, and its
 * answer goes to HandleServerTime, which extends the total while the server is offline and
 * otherwise sends it and sets it back to zero. The state is one static object, and a run number
 * ties an answer to the tracking run that asked for it.
 */
#include "sdk/core/PellumoOfflineManager.h"

#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "sdk/core/PellumoServerManager.h"

namespace Pellumo::PellumoSpace {

namespace {
struct PellumoOfflineManagerState {
    // While this is zero, the next offline answer only sets the start and books nothing.
    float startTime = 0.0f;
    bool isServerOffline = false;
    bool isTracking = false;
    bool pingInFlight = false;
    // Each tracking run gets its own number, so an answer of a cancelled run is dropped.
    std::uint64_t run = 0;
    double nextPassAt = 0.0;
};

PellumoOfflineManagerState& CurrentPellumoOfflineManager() {
    static PellumoOfflineManagerState state;
    return state;
}

constexpr double kLoopSeconds = 1.0;

// The stored sum comes from the preferences file: anything but a finite,
// non-negative number is no offline time.
float StoredOfflineSeconds() {
    const float stored = Engine::PlayerPrefs::GetFloat("pellumo_offlineTime", 0.0f);
    return std::isfinite(stored) && stored > 0.0f ? stored : 0.0f;
}
}  // namespace

void PellumoOfflineManager::StartTracking() {
    PellumoOfflineManagerState& state = CurrentPellumoOfflineManager();
    state.isTracking = true;
    // A second start without a cancel also gets a new number, so an answer to a ping of the
    // earlier start is ignored.
    ++state.run;
    // Due at once, so the Step below does not wait out an interval.
    state.nextPassAt = Engine::Time::RealtimeSinceStartup();
    Step();
}

void PellumoOfflineManager::CancelOfflineTask() {
    if (!PellumoRemoteConfig::gameInternalSettings.offline_time_enabled) return;
    PellumoOfflineManagerState& state = CurrentPellumoOfflineManager();
    state.isTracking = false;
    ++state.run;
}

void PellumoOfflineManager::Step() {
    PellumoOfflineManagerState& state = CurrentPellumoOfflineManager();
    if (!state.isTracking || Engine::Time::RealtimeSinceStartup() < state.nextPassAt) return;
    OfflineTimeTracker();
    state.nextPassAt = Engine::Time::RealtimeSinceStartup() + kLoopSeconds;
}

void PellumoOfflineManager::OfflineTimeTracker() {
    PellumoOfflineManagerState& state = CurrentPellumoOfflineManager();
    if (state.pingInFlight) return;
    // Set before the call, so that a callback run inside it still ends with the flag cleared.
    state.pingInFlight = true;
    const std::uint64_t run = state.run;
    PellumoServerManager::GetServerTimeAsync([run](std::int64_t serverTime) {
        PellumoOfflineManagerState& now = CurrentPellumoOfflineManager();
        // Cleared before the run check: a dropped answer must still let the next ping out, or the
        // passes would never ask again.
        now.pingInFlight = false;
        if (now.isTracking && now.run == run) HandleServerTime(serverTime);
    });
}

// With a wait of 10 s, offline answers at 100, 104 and 110 set the start to 100, book nothing,
// then add 10 to the stored sum and move the start to 110, so no second is counted twice.
void PellumoOfflineManager::HandleServerTime(std::int64_t serverTime) {
    PellumoOfflineManagerState& state = CurrentPellumoOfflineManager();
    const float now = Engine::Time::UnscaledTime();
    state.isServerOffline = IsServerOffline(serverTime);
    if (state.isServerOffline) {
        if (state.startTime == 0.0f) {
            state.startTime = now;
            return;
        }
        if (now - state.startTime < WaitForSecounds) return;
        Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", StoredOfflineSeconds() + (now - state.startTime));
        Engine::PlayerPrefs::Save();
        state.startTime = now;
        return;
    }
    const float stored = StoredOfflineSeconds();
    if (stored == 0.0f) {
        // A broken stored value is cleared rather than reported.
        if (Engine::PlayerPrefs::GetFloat("pellumo_offlineTime", 0.0f) != 0.0f) {
            Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", 0.0f);
            Engine::PlayerPrefs::Save();
        }
        return;
    }
    SendEvent(FormatTimeForAnalytics(stored));
    Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", 0.0f);
    Engine::PlayerPrefs::Save();
    state.startTime = 0.0f;
}

std::string PellumoOfflineManager::FormatTimeForAnalytics(float seconds) {
    // Half to even, as the conversion to a whole decimal does. A float past
    // the 64-bit range (or not a number) would be an undefined cast.
    if (!std::isfinite(seconds)) return "0";
    // In the default rounding mode 2.5 gives "2" and 3.5 gives "4".
    const double rounded = std::nearbyint(static_cast<double>(seconds));
    constexpr double kLimit = 9223372036854775807.0;  // 2^63, the first double past long long
    if (rounded >= kLimit) return std::to_string(std::numeric_limits<long long>::max());
    // -2^63 itself fits a long long, so this test is strict while the upper one includes the
    // limit.
    if (rounded < -kLimit) return std::to_string(std::numeric_limits<long long>::min());
    return std::to_string(static_cast<long long>(rounded));
}

void PellumoOfflineManager::SendEvent(std::string_view context) {
    PellumoPlatformManager::SendEvent("offline_time", 0, 0, context, "", "", "", "", 0.0, true);
}

bool PellumoOfflineManager::IsTracking() { return CurrentPellumoOfflineManager().isTracking; }
bool PellumoOfflineManager::IsServerOfflineNow() { return CurrentPellumoOfflineManager().isServerOffline; }
float PellumoOfflineManager::StartTime() { return CurrentPellumoOfflineManager().startTime; }

void PellumoOfflineManager::Reset() {
    CurrentPellumoOfflineManager() = PellumoOfflineManagerState{};
    // The wait lives outside the state struct, so it needs its own restore.
    WaitForSecounds = 10.0f;
}

}  // namespace Pellumo::PellumoSpace
