#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The hints shown in turn on the scene-loading window.
class SceneLoadingTextsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SceneLoadingTextsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Seconds each text stays.
    float TextChangeInterval() const { return _textChangeInterval; }
    const std::vector<std::string>& LoadingTexts() const { return _loadingTexts; }

private:
    float _textChangeInterval = 3.0f;
    std::vector<std::string> _loadingTexts;
};

}  // namespace Tundralis
