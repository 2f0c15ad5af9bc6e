#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Component;
class GameObject;
class ScriptableObject;
}  // namespace Engine

namespace KorvaneAudio {
class AmbientSoundPreset;
class IFootstepsProcessor;
}  // namespace KorvaneAudio

namespace Tundralis::Gameplay {

class CharacterAnimation;

// Each start of the thermo-suit handling animation puts the suit on or takes
// it off: its sound on the character, the cold ambience as the baseline and
// the suit's footsteps while it is on. Not saved: every state starts with the
// suit off. Without a character it stays inert; without a footsteps
// processor the footsteps are left alone.
class ThermoSuitAudioModel final : public ModelBase, public Brask::IDisposable {
public:
    // The character's object (its sounds play there, its children hold the
    // footsteps processor) and its animation; either may be missing.
    ThermoSuitAudioModel(Engine::GameObject* character, CharacterAnimation* animation,
                         KorvaneAudio::AmbientSoundPreset* coldPreset, Engine::ScriptableObject* thermoSuitFootsteps);
    ~ThermoSuitAudioModel() override;

    bool IsSuitOn() const { return _suitOn; }
    void Dispose() override;

private:
    void OnThermoSuitChanged();

    Engine::Ref<Engine::GameObject> _character;
    Engine::Ref<CharacterAnimation> _animation;
    KorvaneAudio::IFootstepsProcessor* _footstepsProcessor = nullptr;
    Engine::Ref<Engine::Component> _footstepsObject;
    KorvaneAudio::AmbientSoundPreset* _coldPreset;
    Engine::ScriptableObject* _thermoSuitFootsteps;
    bool _wasHandling = false;
    bool _suitOn = false;
    bool _disposed = false;
    Engine::Subscription _changed;
};

}  // namespace Tundralis::Gameplay
