/*
 * Keeps the switch and the chosen service in one static state, and forwards presets only while the
 * switch is on.
 */
#include "sdk/device/Vibration.h"

#include "sdk/device/AndroidVibrationService.h"

namespace Tundralis {

namespace {
struct VibrationState {
    bool enabled = false;
    IVibrationService* service = nullptr;
};

VibrationState& CurrentVibration() {
    static VibrationState state;
    return state;
}

IVibrationService& DefaultService() {
    // Built at the first request for it, which is when the operating-system text is read.
    static AndroidVibrationService service;
    return service;
}
}  // namespace

bool Vibration::Enabled() { return CurrentVibration().enabled; }
void Vibration::SetEnabled(bool enabled) { CurrentVibration().enabled = enabled; }

void Vibration::Play(Type type) {
    if (!CurrentVibration().enabled) return;
    Service().Play(type);
}

IVibrationService& Vibration::Service() { return CurrentVibration().service != nullptr ? *CurrentVibration().service : DefaultService(); }

// The pointer is not owned: the service must stay alive until another one or null replaces it.
void Vibration::SetService(IVibrationService* service) { CurrentVibration().service = service; }

}  // namespace Tundralis
