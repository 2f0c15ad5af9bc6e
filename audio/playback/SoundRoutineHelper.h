#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

// A persistent host for the routines of audio components that are being
// disabled (their own object can no longer run them).
class SoundRoutineHelper : public Engine::Component {
public:
    ENGINE_CLASS(SoundRoutineHelper, Component)
    ~SoundRoutineHelper() override;

    static SoundRoutineHelper* Instance() { return _instance; }
    // The instance, else one found in the loaded scenes, else a new persistent one.
    static SoundRoutineHelper* GetOrCreateInstance();
    static void ResetStatic() { _instance = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { _instance = nullptr; }

private:
    // Survives scene loads with its persistent object.
    static inline SoundRoutineHelper* _instance = nullptr;
};

}  // namespace KorvaneAudio
