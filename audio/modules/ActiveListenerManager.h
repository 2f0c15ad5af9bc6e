#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "audio/modules/IActiveListenerManager.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioListener;
}

namespace KorvaneAudio {

// Holds the listener in use. Without one it searches the scene for any
// listener, at most once per second of unscaled time, and finds none in
// between.
class ActiveListenerManager : public IActiveListenerManager {
public:
    static constexpr float FallbackSearchThrottleSeconds = 1.0f;

    void SetActiveListener(Engine::AudioListener* listener);
    Engine::AudioListener* GetActiveListener();
    glm::vec3 GetListenerPosition() override;
    Engine::Transform* GetListenerTransform() override;

    int SearchCount() const { return _searches; }

private:
    Engine::Ref<Engine::AudioListener> _activeListener;
    float _lastFallbackSearchTime = -std::numeric_limits<float>::infinity();
    int _searches = 0;
};

}  // namespace KorvaneAudio
