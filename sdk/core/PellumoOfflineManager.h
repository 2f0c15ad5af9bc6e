#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// Adds up the real time during which the SDK back end could not be reached
// and reports it as "offline_time" once it answers again. Process-wide; the
// tracking loop is stepped by the manager on the frame loop.
class PellumoOfflineManager {
public:
    static inline float WaitForSecounds = 10.0f;

    static void StartTracking();
    static void CancelOfflineTask();
    // One pass of the loop: asks the server time unless a request is out.
    static void OfflineTimeTracker();
    static void HandleServerTime(std::int64_t serverTime);
    static std::string FormatTimeForAnalytics(float seconds);
    static void SendEvent(std::string_view context);
    static bool IsServerOffline(std::int64_t serverTime) { return serverTime == -1; }

    // Called each frame: runs a pass every 1000 ms of real time while tracking.
    static void Step();
    static bool IsTracking();
    static bool IsServerOfflineNow();
    static float StartTime();

    static void Reset();
};

}  // namespace Pellumo::PellumoSpace
