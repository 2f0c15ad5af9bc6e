/*
 * Loads the authored cutscene scenarios into a map by id and looks them up for the cutscene
 * player, which copies the segments it needs. Bad zoom values are corrected while loading.
 */
#include "world/camera/FocusCameraCutsceneSettings.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

const FocusCameraCutsceneScenarioData* FocusCameraCutsceneSettings::TryGetScenarioData(
    const std::string& scenarioGuid) const {
    auto found = _datas.find(scenarioGuid);
    // The pointer leads into the map itself, so it must not be kept across another ReadFields,
    // which clears the map.
    if (found != _datas.end()) return &found->second;
    Engine::Log::Write(Engine::LogLevel::Error,
                       "There are no settings in FocusCameraCutsceneSettings scriptable for guid " + scenarioGuid);
    return nullptr;
}

void FocusCameraCutsceneSettings::ReadFields(Engine::FieldReader& fields) {
    // Cleared first, so reading again replaces the old scenarios instead of mixing with them.
    _datas.clear();
    for (size_t i = 0; i < fields.ArraySize("_datas"); ++i) {
        Engine::FieldReader entry = fields.Element("_datas", i);
        Engine::FieldReader value = entry.Child("Value");
        FocusCameraCutsceneScenarioData scenario;
        for (size_t s = 0; s < value.ArraySize("CameraCutsceneSegments"); ++s) {
            Engine::FieldReader segment = value.Element("CameraCutsceneSegments", s);
            FocusCameraCutsceneSegmentData data;
            data.TargetGuid = segment.String("TargetGuid");
            data.TrackedObjectOffset = segment.Vec3("TrackedObjectOffset");
            data.AdditionalFocusTime = segment.Float("AdditionalFocusTime");
            data.ZoomValue = segment.Float("ZoomValue", 1.0f);
            // Written as a negated comparison so that NaN is caught along with zero and negatives.
            // The zoom later divides the camera distance, so it has to be positive.
            if (!(data.ZoomValue > 0.0f)) {
                Engine::Log::Write(Engine::LogLevel::Error, GetName() + ": _datas[" + std::to_string(i) +
                                                                "].CameraCutsceneSegments[" + std::to_string(s) +
                                                                "].ZoomValue must be above 0, using 1");
                data.ZoomValue = 1.0f;
            }
            scenario.CameraCutsceneSegments.push_back(std::move(data));
        }
        // When two entries share a key, the later one replaces the earlier.
        _datas[entry.String("Key")] = std::move(scenario);
    }
}

}  // namespace Tundralis::Gameplay
