#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

// Scene-component base with one live instance per type. The derived class
// takes or refuses the instance when it wakes and gives it up when destroyed.
template <typename T>
class AudioSingleton : public Engine::Component {
public:
    ENGINE_CLASS(AudioSingleton, Component)
    static T* Instance() { return _instance; }

protected:
    static void SetInstance(T* instance) { _instance = instance; }

private:
    // Survives a whole-game reload with the persistent object it lives on.
    static inline T* _instance = nullptr;
};

}  // namespace KorvaneAudio
