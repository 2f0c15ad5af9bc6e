/*
 * Answers where the listener is, from a remembered reference that is renewed on demand. Each
 * getter goes through GetActiveListener, so asking for a position or transform can itself trigger
 * a scene search.
 */
#include "audio/modules/ActiveListenerManager.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

void ActiveListenerManager::SetActiveListener(Engine::AudioListener* listener) {
    // Null or a listener about to be destroyed is ignored, so this call cannot clear the one in
    // use.
    if (listener != nullptr && !listener->IsMarkedForDestroy()) _activeListener = listener;
}

Engine::AudioListener* ActiveListenerManager::GetActiveListener() {
    if (Engine::AudioListener* listener = _activeListener.Get(); listener != nullptr && !listener->IsMarkedForDestroy())
        return listener;
    const float now = Engine::Time::UnscaledTime();
    // After a search at 10.0, a call at 10.4 returns null and one at 11.0 searches again. The
    // start value of minus infinity lets the first call through.
    if (now - _lastFallbackSearchTime < FallbackSearchThrottleSeconds) return nullptr;
    _lastFallbackSearchTime = now;
    ++_searches;
    _activeListener.Reset();
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const std::vector<Engine::AudioListener*> found = runtime->FindObjectsOfType<Engine::AudioListener>();
        if (!found.empty()) _activeListener = found.front();
    }
    return _activeListener.Get();
}

glm::vec3 ActiveListenerManager::GetListenerPosition() {
    Engine::AudioListener* listener = GetActiveListener();
    // The origin stands for no listener here; GetListenerTransform returns null instead, which
    // tells the two cases apart.
    return listener != nullptr ? listener->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

Engine::Transform* ActiveListenerManager::GetListenerTransform() {
    Engine::AudioListener* listener = GetActiveListener();
    return listener != nullptr ? listener->GetTransform() : nullptr;
}

}  // namespace KorvaneAudio
