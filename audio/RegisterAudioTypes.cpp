/*
 * Fills an Engine::TypeRegistry with the audio classes that content can name, and hooks three
 * audio models into the game's model creation. RegisterAudioTypes lets the platform add its own
 * audio types, pairs each class here with its content name and lets some classes declare clip
 * event receivers. Last, it hands over two gameplay row factories and one persistent step. The row
 * factories are passed as functions and look up what they need in GameplayRowsState when called,
 * so registration needs no session, settings or character.
 */
#include "audio/RegisterAudioTypes.h"

#include "audio/core/AudioCore.h"
#include "audio/core/DebugEnableAudio.h"
#include "audio/game/AudioModel.h"
#include "audio/game/FlameThrowerSounds.h"
#include "audio/game/GatheringToolCombatSounds.h"
#include "audio/game/GunSound.h"
#include "audio/game/PlayerSounds.h"
#include "audio/game/SniperModeWindowSounds.h"
#include "audio/game/TaskBasedMusicSwitchModel.h"
#include "audio/game/TaskToMusicMap.h"
#include "audio/game/ThermoSuitAudioModel.h"
#include "audio/mixer/AssetMixerResolver.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/AudioSourceMixerBinder.h"
#include "audio/modules/AudioPauseManager.h"
#include "audio/modules/AudioResources.h"
#include "audio/modules/DynamicListener.h"
#include "audio/modules/DynamicListenerHelper.h"
#include "audio/modules/FlyingCurrencySounds.h"
#include "audio/modules/Sounds.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicState.h"
#include "audio/music/StingerCue.h"
#include "audio/music/StingerPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/PolyGroup.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundRoutineHelper.h"
#include "audio/playback/SoundSettings3D.h"
#include "audio/scene/AcousticPropagationProcessor.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "audio/scene/AmbienceSourcePlayer.h"
#include "audio/scene/AmbientAreaId.h"
#include "audio/scene/AmbientAreaSoundData.h"
#include "audio/scene/AmbientPresetPlayer.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/AnimationSound.h"
#include "audio/scene/AnimationSoundReceiver.h"
#include "audio/scene/AudioAirAbsorption.h"
#include "audio/scene/AudioLoadingMuteObject.h"
#include "audio/scene/AudioSourceHelper.h"
#include "audio/scene/AudioSourcePauseable.h"
#include "audio/scene/CinematicAudioStateActivation.h"
#include "audio/scene/CinematicMusicClip.h"
#include "audio/scene/CinematicMusicClips.h"
#include "audio/scene/DynamicAmbienceProcessor.h"
#include "audio/scene/DynamicFootstepsAnimEventReceiver.h"
#include "audio/scene/DynamicFootstepsProcessor.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/FootstepsSurfaceId.h"
#include "audio/scene/Muffle.h"
#include "audio/scene/PropIdleSoundTrigger.h"
#include "audio/scene/RoomOcclusionId.h"
#include "audio/scene/SimpleSoundTrigger.h"
#include "audio/scene/SoundEmitter.h"
#include "audio/scene/SoundOnEnableDisable.h"
#include "audio/scene/SoundOnParticlePlay.h"
#include "audio/scene/TriggerType.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/RegisterPlatformAudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace KorvaneAudio {

namespace {

// After the session (row 31): the map of the local settings, which may be absent.
Tundralis::GameplayModelRow::Made CreateTaskBasedMusicSwitchModel(Tundralis::GameplayRowsState& state) {
    // The session is looked up by its interface, so this factory does not depend on which model
    // provides it.
    auto* session = state.FindProvider<Tundralis::IGameplaySessionTasks>();
    // The session is the one hard requirement: the model is built from a reference to it and from
    // its build-completed event. Without it an empty Made goes back and no model is constructed.
    if (session == nullptr) return {};
    // Settings are optional. With a session but no settings the model is still created, with a
    // null map; with settings but no session the function has already returned.
    auto* settings = state.Get<Tundralis::SettingsModel>(true);
    const auto* map =
        settings != nullptr ? settings->Local().TaskToMusicMap<Tundralis::Gameplay::TaskToMusicMap>() : nullptr;
    // Made takes the new model over by unique_ptr. The map may still be null at this point, so the
    // model's constructor has to accept that.
    return Tundralis::GameplayModelRow::Made::Of(std::make_unique<Tundralis::Gameplay::TaskBasedMusicSwitchModel>(
        *session, map, session->TaskBuildCompletedEvent()));
}

// The player's character when there is one; without it the model stays inert.
Tundralis::GameplayModelRow::Made CreateThermoSuitAudioModel(Tundralis::GameplayRowsState& state) {
    // Either lookup may give null. Each result is checked before use, so a missing model costs
    // only the arguments derived from it.
    auto* interaction = state.Get<Tundralis::Gameplay::CharacterInteractionModel>(true);
    auto* settings = state.Get<Tundralis::SettingsModel>(true);
    // The cold ambience is requested as an AmbientSoundPreset, while the footsteps asset below is
    // passed on as a plain ScriptableObject, with no concrete type asked for here.
    AmbientSoundPreset* cold = settings != nullptr ? settings->Local().ThermoSuitColdAmbience<AmbientSoundPreset>() : nullptr;
    Engine::ScriptableObject* footsteps = settings != nullptr ? settings->Local().ThermoSuitFootsteps() : nullptr;
    // GetCharacter returns a reference, so it can be called only with an interaction model at
    // hand. Keeping the address as a pointer lets a missing character be expressed as null.
    Tundralis::Gameplay::Character* character = interaction != nullptr ? &interaction->GetCharacter() : nullptr;
    // Unlike the music factory, this one has no early return and makes a model whatever is
    // missing. Without a character the first two arguments are null, without settings the last
    // two: settings alone give (null, null, cold, footsteps). The dynamic_cast also yields null
    // when the character has no animation or one of another class, so the animation can be missing
    // while the game object is present.
    return Tundralis::GameplayModelRow::Made::Of(std::make_unique<Tundralis::Gameplay::ThermoSuitAudioModel>(
        character != nullptr ? character->GetGameObject() : nullptr,
        character != nullptr ? dynamic_cast<Tundralis::Gameplay::CharacterAnimation*>(character->Animation()) : nullptr,
        cold, footsteps));
}

}  // namespace

// To add a component, include its header and put its Register line below the guard. The string is
// the name the type is found under, so changing it breaks content that uses the old one, while the
// C++ class can be renamed freely as long as the string stays. Where a class also declares clip
// event receivers, that call follows its registration.
void RegisterAudioTypes(Engine::TypeRegistry& types) {
    // Runs on every call, ahead of the check below, so the platform's types are requested even
    // when the audio types are already listed.
    Engine::RegisterPlatformAudioTypes(types);
    // AudioCore stands for the whole list: it is the first type registered below, so finding it
    // means an earlier call has been here. Returning keeps a repeated call on the same registry
    // from registering the types, the clip event receivers, the gameplay rows and the persistent
    // step a second time. Anything placed above this line loses that protection.
    if (types.Contains("KorvaneAudio.AudioCore")) return;
    types.Register<AudioCore>("KorvaneAudio.AudioCore");
    types.Register<AudioPlayback>("KorvaneAudio.AudioPlayback");
    types.Register<DebugEnableAudio>("KorvaneAudio.DebugEnableAudio");
    types.Register<SoundRoutineHelper>("KorvaneAudio.SoundRoutineHelper");
    types.Register<SoundEffect>("KorvaneAudio.SoundEffect");
    types.Register<SoundSettings3D>("KorvaneAudio.SoundSettings3D");
    types.Register<PolyGroup>("KorvaneAudio.PolyGroup");
    types.Register<AudioPauseManager>("KorvaneAudio.AudioPauseManager");
    types.Register<DynamicListener>("KorvaneAudio.DynamicListener");
    types.Register<DynamicListenerHelper>("KorvaneAudio.DynamicListenerHelper");
    types.Register<AudioMixerControl>("KorvaneAudio.AudioMixerControl");
    types.Register<AssetMixerResolver>("KorvaneAudio.AssetMixerResolver");
    types.Register<AudioSourceMixerBinder>("KorvaneAudio.AudioSourceMixerBinder");
    // This class has no include named after it and is declared by one of the other headers above.
    // The same goes for MusicSubState, FlyingCurrencyData, RoomOcclusionParent and several more,
    // so check for such classes before removing an include that looks unused.
    types.Register<LooseAudioSourceMixerPathResolver>("KorvaneAudio.LooseAudioSourceMixerPathResolver");
    types.Register<MusicPlayer>("KorvaneAudio.MusicPlayer");
    types.Register<MusicState>("KorvaneAudio.MusicState");
    types.Register<MusicSubState>("KorvaneAudio.MusicSubState");
    types.Register<StingerPlayer>("KorvaneAudio.StingerPlayer");
    types.Register<StingerCue>("KorvaneAudio.StingerCue");
    types.Register<AudioResources>("KorvaneAudio.AudioResources");
    types.Register<Sounds>("KorvaneAudio.Sounds");
    types.Register<FlyingCurrencySounds>("KorvaneAudio.FlyingCurrencySounds");
    types.Register<FlyingCurrencyData>("KorvaneAudio.FlyingCurrencyData");
    types.Register<AmbientPresetPlayer>("KorvaneAudio.AmbientPresetPlayer");
    types.Register<AmbientSoundPreset>("KorvaneAudio.AmbientSoundPreset");
    types.Register<AmbienceSourcePlayer>("KorvaneAudio.AmbienceSourcePlayer");
    types.Register<AcousticPropagationProcessor>("KorvaneAudio.AcousticPropagationProcessor");
    types.Register<RoomOcclusionId>("KorvaneAudio.RoomOcclusionId");
    types.Register<RoomOcclusionParent>("KorvaneAudio.RoomOcclusionParent");
    types.Register<AirAbsorptionFilterHolder>("KorvaneAudio.AirAbsorptionFilterHolder");
    types.Register<SoundEmitter>("KorvaneAudio.SoundEmitter");
    types.Register<TriggerType>("KorvaneAudio.TriggerType");
    types.Register<FootstepTriggerType>("KorvaneAudio.FootstepTriggerType");
    types.Register<AmbientTriggerType>("KorvaneAudio.AmbientTriggerType");
    types.Register<FootstepsSurfaceId>("KorvaneAudio.FootstepsSurfaceId");
    types.Register<FootstepSoundsData>("KorvaneAudio.FootstepSoundsData");
    types.Register<DynamicFootstepsProcessor>("KorvaneAudio.DynamicFootstepsProcessor");
    types.Register<DynamicFootstepsAnimEventReceiver>("KorvaneAudio.DynamicFootstepsAnimEventReceiver");
    // A static call that needs no instance of the component. It sits inside the guarded part, so
    // it runs along with the type's registration and is not repeated for the same registry.
    DynamicFootstepsAnimEventReceiver::DeclareClipEventReceivers();
    types.Register<AmbientAreaId>("KorvaneAudio.AmbientAreaId");
    types.Register<AmbientAreaSoundData>("KorvaneAudio.AmbientAreaSoundData");
    types.Register<DynamicAmbienceProcessor>("KorvaneAudio.DynamicAmbienceProcessor");
    types.Register<SoundOnParticlePlay>("KorvaneAudio.SoundOnParticlePlay");
    types.Register<SoundOnEnableDisable>("KorvaneAudio.SoundOnEnableDisable");
    types.Register<AnimationSound>("KorvaneAudio.AnimationSound");
    AnimationSound::DeclareClipEventReceivers();
    types.Register<AnimationSoundReceiver>("KorvaneAudio.AnimationSoundReceiver");
    AnimationSoundReceiver::DeclareClipEventReceivers();
    types.Register<PropIdleSoundTrigger>("KorvaneAudio.PropIdleSoundTrigger");
    types.Register<HorseAnimationEventsListener>("KorvaneAudio.HorseAnimationEventsListener");
    types.Register<AudioAirAbsorption>("KorvaneAudio.AudioAirAbsorption");
    types.Register<SimpleSoundTrigger>("KorvaneAudio.SimpleSoundTrigger");
    types.Register<AudioSourcePauseable>("KorvaneAudio.AudioSourcePauseable");
    types.Register<AudioSourceHelper>("KorvaneAudio.AudioSourceHelper");
    types.Register<CinematicAudioStateActivation>("KorvaneAudio.CinematicAudioStateActivation");
    types.Register<CinematicMusicClip>("KorvaneAudio.CinematicMusicClip");
    types.Register<CinematicMusicClips>("KorvaneAudio.CinematicMusicClips");
    types.Register<Muffle>("KorvaneAudio.Muffle");
    types.Register<AudioLoadingMuteObject>("KorvaneAudio.AudioLoadingMuteObject");
    // The name lacks the "Gameplay" part although the class lives in Tundralis::Gameplay, unlike
    // the names that follow. The string is a lookup key, so it must not be adjusted to match the
    // namespace.
    types.Register<Tundralis::Gameplay::TaskToMusicMap>("Tundralis.TaskToMusicMap");
    types.Register<Tundralis::Gameplay::GunSound>("Tundralis.Gameplay.GunSound");
    types.Register<Tundralis::Gameplay::PlayerSounds>("Tundralis.Gameplay.PlayerSounds");
    types.Register<Tundralis::Gameplay::UiEntitySounds>("Tundralis.Gameplay.UiEntitySounds");
    types.Register<Tundralis::Gameplay::UiWindowSounds>("Tundralis.Gameplay.UiWindowSounds");
    types.Register<Tundralis::Gameplay::SniperModeWindowSounds>("Tundralis.Gameplay.SniperModeWindowSounds");
    types.Register<Tundralis::Gameplay::FlameThrowerSounds>("Tundralis.Gameplay.FlameThrowerSounds");
    types.Register<Tundralis::Gameplay::GatheringToolCombatSounds>("Tundralis.Gameplay.GatheringToolCombatSounds");
    // Only the function's address is handed over; the factory is not called here. It can therefore
    // rely on the state it is given later, and must itself handle a session that is absent by
    // then.
    Tundralis::RegisterGameplayModelRow("TaskBasedMusicSwitchModel", CreateTaskBasedMusicSwitchModel);
    Tundralis::RegisterGameplayModelRow("ThermoSuitAudioModel", CreateThermoSuitAudioModel);
    // The switches' model, the 23rd persistent model.
    Tundralis::RegisterPersistentModelStep(Tundralis::PersistentModelStep::Routine(
        "AudioModel", [](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
            // The model is built without arguments, so the holder and the states switcher go
            // unnamed and unused. CreatedModel::Own receives the unique_ptr and with it the
            // ownership.
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::Gameplay::AudioModel>());
        }));
}

}  // namespace KorvaneAudio
