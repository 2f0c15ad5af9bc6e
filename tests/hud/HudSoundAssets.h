#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "audio/core/AudioRuntimeFlags.h"
#include "audio/core/AudioServices.h"
#include "audio/modules/AudioResources.h"
#include "audio/modules/IActiveListenerManager.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/Voice.h"
#include "audio/playback/VoicePool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace HudTests {

// The common sounds table the HUD's views play (each sound one short clip)
// and, once the engine world exists, a playback that plays them. Inherit it
// ahead of the fixture that owns the test host: the assets then outlive the
// engine world and its voices.
class HudSoundAssets {
public:
    HudSoundAssets() {
        table.HitLowLVL = MakeEffect("HitLowLVL");
        table.NotificationShow = MakeEffect("NotificationShow");
        table.NotificationHide = MakeEffect("NotificationHide");
    }
    ~HudSoundAssets() { KorvaneAudio::AudioServices::Clear(); }
    HudSoundAssets(const HudSoundAssets&) = delete;
    HudSoundAssets& operator=(const HudSoundAssets&) = delete;

    // After the host: the playback module and the resources with the table.
    void StartAudio() {
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::AudioRuntimeFlags::Reset();
        playback = Engine::GameObject::Create("Audio")->AddComponent<KorvaneAudio::AudioPlayback>();
        playback->SetListenerManager(&listener);
        playback->Init();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        auto* resources = Engine::GameObject::Create("Resources")->AddComponent<KorvaneAudio::AudioResources>();
        resources->SetSounds(&table);
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioResources>(resources);
    }
    const std::vector<KorvaneAudio::Voice*>& VoicesFor(const KorvaneAudio::SoundEffect* effect) const {
        return playback->GetEngine()->GetVoicePool().GetVoicesForEffect(effect);
    }
    std::size_t VoicesOf(const KorvaneAudio::SoundEffect* effect) const { return VoicesFor(effect).size(); }

    // Another one-clip effect, owned here.
    KorvaneAudio::SoundEffect* MakeEffect(const std::string& name) {
        Engine::AudioClip& clip = clips.emplace_back(name + "_Clip", 0.3f);
        KorvaneAudio::SoundEffect& effect = effects.emplace_back();
        effect.SetName(name);
        effect.Clips.push_back(&clip);
        return &effect;
    }

    KorvaneAudio::Sounds table;
    KorvaneAudio::AudioPlayback* playback = nullptr;

private:
    class Listener : public KorvaneAudio::IActiveListenerManager {
    public:
        glm::vec3 GetListenerPosition() override { return glm::vec3(0.0f); }
        Engine::Transform* GetListenerTransform() override { return nullptr; }
    };

    std::deque<Engine::AudioClip> clips;
    std::deque<KorvaneAudio::SoundEffect> effects;
    Listener listener;
};

}  // namespace HudTests
