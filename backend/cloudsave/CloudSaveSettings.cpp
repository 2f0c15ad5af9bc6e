/*
 * Takes the settings from the asset's fields, with the values the object already holds as
 * fallbacks, and sends the interval through its setter so that the minimum holds for loaded values
 * too.
 */
#include "backend/cloudsave/CloudSaveSettings.h"

#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::CloudSave {

void CloudSaveSettings::SetCloudSaveUploadInterval(float seconds) {
    // NaN compares false with everything, so the range test alone would let it through, as it
    // would positive infinity. 5 becomes 10; 10 stays.
    if (!std::isfinite(seconds) || seconds < MinUploadInterval) {
        Engine::Log::Warning("CloudSaveSettings: upload interval " + std::to_string(seconds) + " raised to " +
                             std::to_string(MinUploadInterval) + " seconds");
        seconds = MinUploadInterval;
    }
    _cloudSaveUploadInterval = seconds;
}

void CloudSaveSettings::ReadFields(Engine::FieldReader& fields) {
    _isCloudSaveEnabled = fields.Bool("IsCloudSaveEnabled", _isCloudSaveEnabled);
    SetCloudSaveUploadInterval(fields.Float("CloudSaveUploadInterval", _cloudSaveUploadInterval));
}

}  // namespace Tundralis::CloudSave
