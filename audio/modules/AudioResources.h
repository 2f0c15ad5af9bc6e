#pragma once

#include "audio/IUiClickSound.h"
#include "audio/core/AudioModuleBase.h"
#include "audio/modules/IAudioResources.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// Hands out the common sounds table, and is the buttons' click: the table's
// Click as a 2D sound with the button as its context.
class AudioResources : public AudioModuleBase, public IAudioResources, public IUiClickSound {
public:
    ENGINE_CLASS(AudioResources, AudioModuleBase)
    ~AudioResources() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Sounds* GetSounds() const override { return sounds; }
    void SetSounds(Sounds* table) { sounds = table; }
    std::span<const float> GetPitchScale(ScaleId scale) const override;
    void PlayClick(const Engine::Object& context) override;

protected:
    void InitModule() override {}
    void Awake() override;
    void OnDestroy() override;

private:
    Sounds* sounds = nullptr;
    Engine::AssetHandle _soundsHandle;
};

}  // namespace KorvaneAudio
