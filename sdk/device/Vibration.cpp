#include "sdk/device/Vibration.h"

#include "sdk/device/AndroidVibrationService.h"

namespace Tundralis {

namespace {
struct State {
    bool enabled = false;
    IVibrationService* service = nullptr;
};

State& Current() {
    static State state;
    return state;
}

IVibrationService& DefaultService() {
    static AndroidVibrationService service;
    return service;
}
}  // namespace

bool Vibration::Enabled() { return Current().enabled; }
void Vibration::SetEnabled(bool enabled) { Current().enabled = enabled; }

void Vibration::Play(Type type) {
    if (!Current().enabled) return;
    Service().Play(type);
}

IVibrationService& Vibration::Service() { return Current().service != nullptr ? *Current().service : DefaultService(); }

void Vibration::SetService(IVibrationService* service) { Current().service = service; }

}  // namespace Tundralis
