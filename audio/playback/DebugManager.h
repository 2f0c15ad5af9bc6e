#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

class IActiveListenerManager;

// Floating labels naming each sound where it plays, while visual debugging
// is on. A label lives for two seconds of unscaled time.
class DebugManager {
public:
    static constexpr float DebugTextLifetimeSeconds = 2.0f;
    static constexpr float WorldTextSize = 2.0f;
    static constexpr float TextMeshSize = 20.0f;

    explicit DebugManager(IActiveListenerManager* listenerManager);

    // At the listener (the origin without one).
    void SpawnDebugText(const std::string& soundName);
    void SpawnDebugText(const std::string& soundName, const glm::vec3& position);
    // Removes labels whose time is up.
    void Update();
    void Clear();
    std::size_t LabelCount() const { return _labels.size(); }

private:
    struct Label {
        Engine::Ref<Engine::GameObject> object;
        float expiresAt = 0.0f;
    };

    IActiveListenerManager* _listenerManager;
    std::vector<Label> _labels;
};

}  // namespace KorvaneAudio
