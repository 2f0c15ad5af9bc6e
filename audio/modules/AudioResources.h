#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "audio/IDestructibleSounds.h"
#include "audio/IUiClickSound.h"
#include "audio/core/AudioModuleBase.h"
#include "audio/modules/IAudioResources.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class SoundEffect;

// Hands out the common sounds table, and is the buttons' click (the table's
// Click as a 2D sound with the button as its context) and the sounds of
// breakable objects.
class AudioResources : public AudioModuleBase, public IAudioResources, public IUiClickSound, public IDestructibleSounds {
public:
    ENGINE_CLASS(AudioResources, AudioModuleBase)
    ~AudioResources() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Sounds* GetSounds() const override { return sounds; }
    void SetSounds(Sounds* table) { sounds = table; }
    std::span<const float> GetPitchScale(ScaleId scale) const override;
    void PlayClick(const Engine::Object& context) override;
    void PlayHit(Engine::Transform& at, std::string_view damageSound, bool playBaseHit) override;
    void PlayDestroy(Engine::Transform& at) override;

protected:
    void InitModule() override {}
    void Awake() override;
    void OnDestroy() override;

private:
    // An object's damage sound by address, loaded at its first hit; none when it cannot be loaded.
    SoundEffect* DamageSound(std::string_view address);

    Sounds* sounds = nullptr;
    Engine::AssetHandle _soundsHandle;
    struct LoadedDamageSound {
        Engine::AssetHandle handle;
        SoundEffect* effect = nullptr;
    };
    std::unordered_map<std::string, LoadedDamageSound> _damageSounds;
};

}  // namespace KorvaneAudio
