#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// Concurrency and delay limits shared by several sound effects.
class PolyGroup : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(PolyGroup, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    float MinimumDelayForGroup = 0.01f;
    int MaxConcurrentSoundsForGroup = 15;
    // When set the group's own delay is not applied; each effect's minimum time governs.
    bool UseSoundEffectMinimumTime = true;
};

}  // namespace KorvaneAudio
