#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "audio/core/AudioModuleBase.h"
#include "audio/modules/IAudioResources.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/IDestructibleSounds.h"
#include "player/world/IPropSounds.h"
#include "ui_framework/widgets/IUiClickSound.h"

namespace KorvaneAudio {

class SoundEffect;

// Hands out the common sounds table, and is the buttons' click (the table's
// Click as a 2D sound with the button as its context), the sounds of
// breakable objects and the props' own sounds.
class AudioResources : public AudioModuleBase,
                       public IAudioResources,
                       public IUiClickSound,
                       public IDestructibleSounds,
                       public IPropSounds {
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
    void PlayAt(Engine::Transform& at, std::string_view address) override;

protected:
    void InitModule() override {}
    void Awake() override;
    void OnDestroy() override;

private:
    // An object's own sound by address, loaded at its first play; none when it cannot be loaded.
    SoundEffect* AddressedSound(std::string_view address);

    Sounds* sounds = nullptr;
    Engine::AssetHandle _soundsHandle;
    struct LoadedAddressedSound {
        Engine::AssetHandle handle;
        SoundEffect* effect = nullptr;
    };
    std::unordered_map<std::string, LoadedAddressedSound> _addressedSounds;
};

}  // namespace KorvaneAudio
