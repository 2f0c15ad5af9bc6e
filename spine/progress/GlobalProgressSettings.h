#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/scenes/Scene.h"
#include "spine/settings/IScenesSequenceSource.h"

namespace Tundralis {

// The story scenes in playing order, set by the designers.
class GlobalProgressSettings : public Engine::ScriptableObject, public IScenesSequenceSource {
public:
    ENGINE_CLASS(GlobalProgressSettings, ScriptableObject)
    // Both lists hold scene names or numbers; anything else fails the read.
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<Scene>& ScenesSequence() const override { return _scenesSequence; }
    // Scenes outside the sequence; the story progress does not read them.
    const std::vector<Scene>& ScenesOutOfSequence() const { return _scenesOutOfSequence; }

private:
    std::vector<Scene> _scenesSequence;
    std::vector<Scene> _scenesOutOfSequence;
};

}  // namespace Tundralis
