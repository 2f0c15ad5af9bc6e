#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/scenes/Scene.h"
#include "spine/scenes/SceneTintInfo.h"

namespace Tundralis {

// The per-scene global colour tint; the first entry of a scene wins.
class GlobalTintSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(GlobalTintSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null when the scene has no tint.
    const SceneTintInfo* Get(Scene scene) const;

    const std::vector<SceneTintInfo>& Tints() const { return _tints; }

private:
    std::vector<SceneTintInfo> _tints;
    std::unordered_map<Scene, const SceneTintInfo*> _tintsByScene;
};

}  // namespace Tundralis
