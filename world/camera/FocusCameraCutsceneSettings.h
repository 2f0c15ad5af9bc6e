#pragma once

#include "platform/core/ClassBase.h"

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/ScriptableObject.h"

namespace Tundralis::Gameplay {

struct FocusCameraCutsceneSegmentData {
    std::string TargetGuid;
    glm::vec3 TrackedObjectOffset{0.0f};
    float AdditionalFocusTime = 0.0f;
    float ZoomValue = 1.0f;
};

struct FocusCameraCutsceneScenarioData {
    std::vector<FocusCameraCutsceneSegmentData> CameraCutsceneSegments;
};

// The authored focus cutscenes by scenario id.
class FocusCameraCutsceneSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(FocusCameraCutsceneSettings, Engine::ScriptableObject)
    // The scenario under that id; a missing id is logged as an error and gives null.
    const FocusCameraCutsceneScenarioData* TryGetScenarioData(const std::string& scenarioGuid) const;
    void Add(const std::string& scenarioGuid, FocusCameraCutsceneScenarioData data) { _datas[scenarioGuid] = std::move(data); }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::unordered_map<std::string, FocusCameraCutsceneScenarioData> _datas;
};

}  // namespace Tundralis::Gameplay
