/*
 * Owns the life cycle of the audio modules, from the references read from content to their
 * teardown. Awake claims the single instance and registers one resolver per interface; each
 * resolver calls the matching accessor, which goes through Lazy and initialises the module when
 * first asked. OnDestroy undoes this in turn: modules, service map, instance. The per-module flags
 * are shared by Lazy, which sets them, and TearDown, which clears them.
 */
#include "audio/core/AudioCore.h"

#include "audio/core/AudioServices.h"
#include "audio/core/DebugAudio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/IDynamicListener.h"
#include "audio/modules/IFlyingCurrencySounds.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/IStingerPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/scene/IAmbienceSourcePlayer.h"
#include "audio/scene/IAmbientPresetPlayer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

namespace {

// Casts across from a module's own interface to IAudioModule. The result is null for an object
// that does not implement it; Lazy then skips the initialisation but still sets the flag and
// returns the module.
template <typename I>
IAudioModule* AsModule(I* module) {
    return dynamic_cast<IAudioModule*>(module);
}

// The one lazy accessor: an empty (or destroyed) reference yields nothing;
// the core's flag is set only after the module's own initialisation returns.
template <typename I>
I* Lazy(const Engine::Ref<I>& reference, bool& initialized) {
    if (!reference.IsUsable()) return nullptr;
    I* module = reference.Get();
    if (!initialized) {
        if (IAudioModule* base = AsModule(module)) base->InitializeModule();
        initialized = true;
    }
    return module;
}

// Asks the module itself whether it was initialised rather than trusting the core's flag, so a
// module nobody used gets no DestroyModule call. The cast goes to AudioModuleBase because
// IsInitialized is read from there. The flag is cleared even for an empty reference.
template <typename I>
void TearDown(const Engine::Ref<I>& reference, bool& initialized) {
    if (I* module = reference.Get()) {
        auto* base = dynamic_cast<AudioModuleBase*>(module);
        if (base != nullptr && base->IsInitialized()) base->DestroyModule();
    }
    initialized = false;
}

}  // namespace

// Covers a core that goes away without OnDestroy having run. The comparison keeps a duplicate's
// destructor from clearing the live core's entry; after a normal OnDestroy it no longer matches
// and nothing happens.
AudioCore::~AudioCore() {
    if (Instance() == this) SetInstance(nullptr);
}

void AudioCore::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("playbackModule", playbackModule);
    fields.Reference("pauseManagerModule", pauseManagerModule);
    fields.Reference("listenerModule", listenerModule);
    fields.Reference("mixerControlModule", mixerControlModule);
    fields.Reference("resourcesModule", resourcesModule);
    fields.Reference("musicPlayerModule", musicPlayerModule);
    fields.Reference("ambientPresetPlayerModule", ambientPresetPlayerModule);
    fields.Reference("ambienceSourcePlayerModule", ambienceSourcePlayerModule);
    fields.Reference("stingerPlayerModule", stingerPlayerModule);
    fields.Reference("flyingCurrencyModule", flyingCurrencyModule);
    debugShowLogs = fields.Bool("debugShowLogs", debugShowLogs);
    debugShowWarnings = fields.Bool("debugShowWarnings", debugShowWarnings);
    debugShowErrors = fields.Bool("debugShowErrors", debugShowErrors);
}

// The setters only swap the reference and leave the initialised flag as it is. A module set after
// the first access would be returned without being initialised, which is why they belong before
// activation.
void AudioCore::SetPlaybackModule(AudioPlayback* module) { playbackModule = module; }
void AudioCore::SetPauseManagerModule(IAudioPauseManager* module) { pauseManagerModule = module; }
void AudioCore::SetMixerControlModule(IAudioMixerControl* module) { mixerControlModule = module; }
void AudioCore::SetMusicPlayerModule(IMusicPlayer* module) { musicPlayerModule = module; }
void AudioCore::SetListenerModule(IDynamicListener* module) { listenerModule = module; }

IAudioCore* AudioCore::GetCore() {
    AudioCore* core = Instance();
    // The instance stays set until OnDestroy, so a core already marked for destruction has to be
    // filtered out here.
    if (core == nullptr || core->IsMarkedForDestroy()) return nullptr;
    return core;
}

void AudioCore::Awake() {
    if (Instance() == nullptr) {
        SetInstance(this);
        Engine::GameObject* object = GetGameObject();
        // Only a root object is kept across scene loads here; a core placed under a parent shares
        // that parent's lifetime.
        if (object != nullptr && object->GetParent() == nullptr)
            if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->DontDestroyOnLoad(object);
    } else if (Instance() != this) {
        // Destroys the whole game object, not just this component, so anything else on the
        // duplicate's object goes with it.
        Engine::Destroy(GetGameObject());
        return;  // a duplicate registers nothing and touches no module
    }
    // Copies this core's settings into the static switches of DebugAudio. It comes after the
    // duplicate check, so a second core cannot overwrite the live one's choice.
    DebugAudio::ShowLogs = debugShowLogs;
    DebugAudio::ShowWarnings = debugShowWarnings;
    DebugAudio::ShowErrors = debugShowErrors;
    RegisterServices();
}

// Registering initialises nothing: a module is touched only when its resolver runs. The lambdas
// hold a raw this, so the map must be cleared before the core is gone, which OnDestroy does.
void AudioCore::RegisterServices() {
    AudioServices::Register<IAudioCore>([this]() -> IAudioCore* { return IsMarkedForDestroy() ? nullptr : this; });
    // Each resolver goes through the core, so a destroyed core yields nothing.
    auto live = [this] { return !IsMarkedForDestroy(); };
    AudioServices::Register<IAudioPlayback>([this, live] { return live() ? Playback() : nullptr; });
    AudioServices::Register<IAudioMixerControl>([this, live] { return live() ? MixerControl() : nullptr; });
    AudioServices::Register<IAudioResources>([this, live] { return live() ? Resources() : nullptr; });
    AudioServices::Register<IAmbientPresetPlayer>([this, live] { return live() ? AmbientPresetPlayer() : nullptr; });
    AudioServices::Register<IAmbienceSourcePlayer>([this, live] { return live() ? AmbienceSourcePlayer() : nullptr; });
    AudioServices::Register<IDynamicListener>([this, live] { return live() ? Listener() : nullptr; });
    AudioServices::Register<IMusicPlayer>([this, live] { return live() ? MusicPlayer() : nullptr; });
    AudioServices::Register<IFlyingCurrencySounds>([this, live] { return live() ? FlyingCurrency() : nullptr; });
    AudioServices::Register<IAudioPauseManager>([this, live] { return live() ? PauseManager() : nullptr; });
    AudioServices::Register<IStingerPlayer>([this, live] { return live() ? StingerPlayer() : nullptr; });
}

void AudioCore::Start() {
    // Playback is the one module made ready before anything asks for it.
    if (Instance() == this) Playback();
}

void AudioCore::OnDestroy() {
    if (Instance() != this) return;  // a duplicate leaves the live core's map alone
    // The modules are torn down while the instance is still set; clearing the map then drops the
    // resolvers that point at this core.
    TearDownModules();
    AudioServices::Clear();
    SetInstance(nullptr);
}

// The stinger, currency, ambience and music players go first, so their cleanup runs before
// playback, listener, resources, mixer and pause manager are torn down. Keep new modules ahead of
// those they use: a core accessor called for a module already torn down would initialise it again,
// as its flag is cleared.
void AudioCore::TearDownModules() {
    TearDown(stingerPlayerModule, _stingerPlayerInitialized);
    TearDown(flyingCurrencyModule, _flyingCurrencyInitialized);
    TearDown(ambientPresetPlayerModule, _ambientPresetPlayerInitialized);
    TearDown(ambienceSourcePlayerModule, _ambienceSourcePlayerInitialized);
    TearDown(musicPlayerModule, _musicPlayerInitialized);
    TearDown(playbackModule, _playbackInitialized);
    TearDown(listenerModule, _listenerInitialized);
    TearDown(resourcesModule, _resourcesInitialized);
    TearDown(mixerControlModule, _mixerControlInitialized);
    TearDown(pauseManagerModule, _pauseManagerInitialized);
}

IAudioPlayback* AudioCore::Playback() {
    // The reference holds the concrete AudioPlayback, so Lazy works on that class and the return
    // converts it to the interface, which needs the full class definition included above.
    AudioPlayback* module = Lazy(playbackModule, _playbackInitialized);
    return module;
}
IAudioMixerControl* AudioCore::MixerControl() { return Lazy(mixerControlModule, _mixerControlInitialized); }
IAudioResources* AudioCore::Resources() { return Lazy(resourcesModule, _resourcesInitialized); }
IAmbientPresetPlayer* AudioCore::AmbientPresetPlayer() {
    return Lazy(ambientPresetPlayerModule, _ambientPresetPlayerInitialized);
}
IAmbienceSourcePlayer* AudioCore::AmbienceSourcePlayer() {
    return Lazy(ambienceSourcePlayerModule, _ambienceSourcePlayerInitialized);
}
IDynamicListener* AudioCore::Listener() { return Lazy(listenerModule, _listenerInitialized); }
IMusicPlayer* AudioCore::MusicPlayer() { return Lazy(musicPlayerModule, _musicPlayerInitialized); }
IFlyingCurrencySounds* AudioCore::FlyingCurrency() { return Lazy(flyingCurrencyModule, _flyingCurrencyInitialized); }
IAudioPauseManager* AudioCore::PauseManager() { return Lazy(pauseManagerModule, _pauseManagerInitialized); }
IStingerPlayer* AudioCore::StingerPlayer() { return Lazy(stingerPlayerModule, _stingerPlayerInitialized); }

}  // namespace KorvaneAudio
