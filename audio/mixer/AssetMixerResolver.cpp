/*
 * Loads one mixer asset asynchronously and publishes it through MixerGuard, where
 * AudioMixerControl picks it up. Awake settles which component is the instance, Start launches
 * Initialize on that one, and LoadMixer fills a shared handle that Initialize checks before it
 * stores and publishes the mixer.
 */
#include "audio/mixer/AssetMixerResolver.h"

#include <exception>
#include <memory>

#include "audio/mixer/MixerGuard.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

namespace {

// One error naming the address when the mixer cannot be had; the mixer
// writes are then dropped for the run.
Engine::Task<void> LoadMixer(std::string key, std::shared_ptr<Engine::AssetHandle> into) {
    // Without a catalogue the handle stays empty, which Initialize handles like a failed load.
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue == nullptr) co_return;
    // A failed load is caught here so that Initialize still resumes and resets _loading, which
    // leaves a later call free to try again.
    try {
        *into = co_await catalogue->LoadAssetAsync<Engine::AudioMixer>(key);
    } catch (const std::exception& error) {
        Engine::Log::Error("[AssetMixerResolver] The mixer asset '" + key + "' did not load: " + error.what());
    }
}

}  // namespace

AssetMixerResolver::~AssetMixerResolver() {
    // The test keeps a discarded duplicate from unregistering the first resolver.
    if (_instance == this) _instance = nullptr;
}

void AssetMixerResolver::ReadFields(Engine::FieldReader& fields) {
    mixerRef = Engine::AssetReference::Read(fields, "mixerRef");
}

Engine::AudioMixer* AssetMixerResolver::Mixer() const { return _mixer.Get(); }

void AssetMixerResolver::Awake() {
    if (_instance == nullptr) {
        _instance = this;
        Engine::GameObject* object = GetGameObject();
        if (object != nullptr && object->GetParent() == nullptr)
            if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->DontDestroyOnLoad(object);
    } else if (_instance != this) {
        Engine::Destroy(GetGameObject());
    }
}

void AssetMixerResolver::Start() {
    if (_instance == this) Initialize().Forget();
}

void AssetMixerResolver::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

Engine::Task<void> AssetMixerResolver::Initialize() {
    if (_isReady || _loading || !mixerRef.RuntimeKeyIsValid()) co_return;
    _loading = true;
    // The load writes into this shared handle rather than a member, so its target stays valid even
    // if the resolver is destroyed during the wait.
    auto handle = std::make_shared<Engine::AssetHandle>();
    const std::string key = mixerRef.RuntimeKey();
    Engine::Ref<AssetMixerResolver> self(this);
    co_await LoadMixer(key, handle);
    // The task's frame outlives a destroyed resolver: touch nothing then.
    AssetMixerResolver* live = self.Get();
    if (live == nullptr) co_return;
    live->_loading = false;
    auto* mixer = handle->IsValid() ? handle->ResultAs<Engine::AudioMixer>() : nullptr;
    if (mixer == nullptr) co_return;
    // Moved only after the mixer pointer was read from it; the resolver owns the handle from here
    // on.
    live->_handle = std::move(*handle);
    live->_mixer = mixer;
    live->_isReady = true;
    MixerGuard::SetCanonical(mixer);
}

}  // namespace KorvaneAudio
