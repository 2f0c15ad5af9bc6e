#pragma once

#include <glm/glm.hpp>

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace KorvaneAudio {

class IActiveListenerManager;
class SoundEffect;

// Prepares a pooled source for one sound effect (routing, priority, clip,
// pitch, loop, spatial and reverb settings) and answers whether a sound is
// close enough to the listener to be heard.
class AudioConfigurator {
public:
    explicit AudioConfigurator(IActiveListenerManager* listenerManager);

    bool IsSoundWithinMaxDistance(const SoundEffect* effect, const glm::vec3* position,
                                  const Engine::Transform* targetTransform) const;
    bool IsSoundWithinMaxDistance(const SoundEffect* effect, bool hasPosition, const glm::vec3& position,
                                  const Engine::Transform* targetTransform) const;
    bool IsSoundWithinScaledMaxDistance(const SoundEffect* effect, const glm::vec3& position,
                                        float distanceScale) const;
    float ResolveVirtualizeMaxDistance(const SoundEffect* effect) const;
    static glm::vec3 ResolveSoundPosition(const glm::vec3* position, const Engine::Transform* targetTransform);

    void ConfigureAudioSource(Engine::AudioSource* source, const SoundEffect* effect, float pitchMultiplier,
                              int clipIndex) const;
    void ConfigureSpatial(Engine::AudioSource* source, const SoundEffect* effect, bool is3D) const;
    void ConfigureReverb(const SoundEffect* effect, Engine::AudioSource* source) const;

    glm::vec3 ListenerPosition() const;

    float Default3DBlend = 1.0f;
    float Default3DMinDistance = 0.0f;
    float Default3DMaxDistance = 5.0f;
    float Default3DSpread = 180.0f;

private:
    bool Within(const SoundEffect* effect, const glm::vec3& soundPosition, float scale) const;

    IActiveListenerManager* _listenerManager;
};

}  // namespace KorvaneAudio
