/*
 * Holds two sources, their settings and the fade handles behind a name lookup that tells its
 * caller whether it took the request.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Component;
}  // namespace Engine

namespace KorvaneAudio {

// Single clips mapped by state name, crossfaded between two sources.
class LegacyHandler {
public:
    struct Settings {
        // Neither owned nor copied: the map must outlive this handler, and entries added later are
        // found by TryApply.
        const std::unordered_map<std::string, Engine::AudioClip*>* map = nullptr;
        float volume = 0.05f;
        float reverb = 0.75f;
        int priority = 0;
        // May be null; the sources are then created without a parent transform.
        Engine::Component* parent = nullptr;
        Engine::AudioMixerGroup* group = nullptr;
    };

    void Create(const Settings& settings);
    bool TryApply(std::string_view state, float fadeOut, float fadeIn);
    void Crossfade(Engine::AudioClip* clip, float fadeOut, float fadeIn);
    void FadeOutAndStop(float duration);
    void StopAll();
    void Rebind(Engine::AudioMixerGroup* group);
    void Destroy();

    Engine::AudioSource* SourceA() const { return _srcA.Get(); }
    Engine::AudioSource* SourceB() const { return _srcB.Get(); }
    Engine::AudioSource* Active() const { return _active.Get(); }

private:
    Engine::AudioSource* MakeSource(const char* name);
    void KillTweens();

    Settings _settings;
    Engine::Ref<Engine::AudioSource> _srcA;
    Engine::Ref<Engine::AudioSource> _srcB;
    // One of the two sources above, and still the outgoing one while a crossfade's fade-out runs.
    Engine::Ref<Engine::AudioSource> _active;
    // Becomes _active when the crossfade's _delay ends.
    Engine::Ref<Engine::AudioSource> _pendingNext;
    Engine::Tween _fadeOut;
    Engine::Tween _fadeIn;
    Engine::Tween _delay;
};

}  // namespace KorvaneAudio
