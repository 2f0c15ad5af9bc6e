#pragma once

namespace Tundralis {

class IVibrationService;

// The game's one way to vibrate: an on/off switch over one vibration service.
// Process-wide: the switch and the service survive a whole-game reload; the
// switch is off until the haptic model has loaded the player's setting.
class Vibration {
public:
    enum class Type : int {
        None = 0,
        Light = 1,
        Medium = 2,
        Heavy = 3,
        Selection = 4,
        Success = 5,
        Warning = 6,
        Failure = 7,
    };

    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Passes the preset to the service when enabled; nothing otherwise.
    static void Play(Type type);

    // The Android service unless one was put in place; null restores it.
    static IVibrationService& Service();
    static void SetService(IVibrationService* service);
};

}  // namespace Tundralis
