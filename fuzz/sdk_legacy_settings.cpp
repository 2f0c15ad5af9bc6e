// The SDK's legacy settings file: any text gives a record, none, or a
// reading error; never a crash, and a record read twice reads the same.
#include <stdexcept>

#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoSavedSettings.h"

using Pellumo::PellumoSpace::PellumoSavedSettings;

FUZZ_TARGET(data, size) {
    try {
        const auto saved = PellumoSavedSettings::Read(Fuzz::Text(data, size));
        if (!saved) return 0;
        const auto again = PellumoSavedSettings::Read(Fuzz::Text(data, size));
        Fuzz::Check(again && again->deviceId == saved->deviceId && again->level == saved->level &&
                        again->stage == saved->stage && again->noads == saved->noads,
                    "a record read twice differed");
    } catch (const std::runtime_error&) {
        // A file that cannot be read is the caller's logged failure.
    }
    return 0;
}
