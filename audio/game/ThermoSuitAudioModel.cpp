/*
 * Turns the handling events of a character's animation into a suit state and pushes that state to
 * a 3D sound, the ambient baseline and the footsteps. The constructor looks up the footsteps
 * processor and subscribes last; OnThermoSuitChanged then does the work on each event, and Dispose
 * ends the subscription and takes both overrides back.
 */
#include "audio/game/ThermoSuitAudioModel.h"

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/scene/IAmbientPresetPlayer.h"
#include "audio/scene/IFootstepsProcessor.h"
#include "platform/core/GameObject.h"
#include "player/character/CharacterAnimation.h"

namespace Tundralis::Gameplay {

namespace {

KorvaneAudio::Sounds* SoundsTable() {
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    return resources != nullptr ? resources->GetSounds() : nullptr;
}

}  // namespace

ThermoSuitAudioModel::ThermoSuitAudioModel(Engine::GameObject* character, CharacterAnimation* animation,
                                           KorvaneAudio::AmbientSoundPreset* coldPreset,
                                           Engine::ScriptableObject* thermoSuitFootsteps)
    : _character(character), _coldPreset(coldPreset), _thermoSuitFootsteps(thermoSuitFootsteps) {
    if (character == nullptr || animation == nullptr) return;
    std::vector<Engine::Component*> found;
    character->GetComponentsInChildren(found, true);
    for (Engine::Component* component : found)
        if (auto* processor = dynamic_cast<KorvaneAudio::IFootstepsProcessor*>(component)) {
            // The interface pointer makes the calls, while the component reference beside it tells
            // whether the object still lives. The first match wins.
            _footstepsProcessor = processor;
            _footstepsObject = component;
            break;
        }
    _animation = animation;
    // Read before subscribing, so a handling already under way is not taken for a start: its end
    // is merely recorded.
    _wasHandling = animation->IsHandlingThermoSuit();
    _changed = Engine::Subscription(animation->ThermoSuitChanged, [this] { OnThermoSuitChanged(); });
}

ThermoSuitAudioModel::~ThermoSuitAudioModel() { Dispose(); }

void ThermoSuitAudioModel::OnThermoSuitChanged() {
    CharacterAnimation* animation = _animation.Get();
    if (animation == nullptr) return;
    const bool handling = animation->IsHandlingThermoSuit();
    // After an initial false, the readings true, true, false, true flip the suit twice: on, then
    // off.
    if (handling == _wasHandling) return;
    _wasHandling = handling;
    if (!handling) return;  // only the start of the handling counts
    _suitOn = !_suitOn;
    Engine::GameObject* character = _character.Get();
    if (KorvaneAudio::Sounds* sounds = SoundsTable(); sounds != nullptr && character != nullptr)
        KorvaneAudio::Sounds::Play3D(_suitOn ? sounds->ThermoSuitOn : sounds->ThermoSuitOff, &character->GetTransform());
    if (KorvaneAudio::IAmbientPresetPlayer* ambience = KorvaneAudio::Audio::AmbientPresetPlayer())
        ambience->SetBaselineOverride(_suitOn ? _coldPreset : nullptr);
    if (_footstepsProcessor == nullptr || _footstepsObject.Get() == nullptr) return;
    if (_suitOn) _footstepsProcessor->SetFootstepSoundsOverride(_thermoSuitFootsteps);
    else _footstepsProcessor->ClearFootstepSoundsOverride();
}

void ThermoSuitAudioModel::Dispose() {
    // The destructor calls this again after an explicit Dispose; without the flag, that second run
    // would clear overrides set by others in between.
    if (_disposed) return;
    _disposed = true;
    // Dropped first, so no later event can put the overrides back.
    _changed = {};
    if (KorvaneAudio::IAmbientPresetPlayer* ambience = KorvaneAudio::Audio::AmbientPresetPlayer())
        ambience->SetBaselineOverride(nullptr);
    if (_footstepsProcessor != nullptr && _footstepsObject.Get() != nullptr)
        _footstepsProcessor->ClearFootstepSoundsOverride();
}

}  // namespace Tundralis::Gameplay
