#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/modules/IFlyingCurrencySounds.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

class SoundEffect;

struct FlyingResourceSounds {
    SoundEffect* Spawn = nullptr;
    SoundEffect* Count = nullptr;
};

struct ItemSoundPair {
    std::string ItemId;
    FlyingResourceSounds Sound;
};

// The per-item spawn and count sounds, with defaults for unmapped items.
class FlyingCurrencyData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(FlyingCurrencyData, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    FlyingResourceSounds DefaultsSounds;
    std::vector<ItemSoundPair> FlyingResourceMappings;
};

// Plays the spawn and count sounds of flying reward icons. A queue holds at
// most ten sounds (a full one drops its oldest) and plays them one after the
// other, each followed by its delay in game time (a frame when it has none),
// so the queue stands still while the game is paused.
class FlyingCurrencySounds : public AudioModuleBase,
                             public IFlyingCurrencySounds,
                             public Engine::RoutineHost<FlyingCurrencySounds> {
public:
    ENGINE_CLASS(FlyingCurrencySounds, AudioModuleBase)
    static constexpr std::size_t MaxQueueSize = 10;

    void ReadFields(Engine::FieldReader& fields) override;

    void CountSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                          float delayInBetweenQueued) override;
    void SpawnSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                          float delayInBetweenQueued) override;
    void CountSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) override;
    void SpawnSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) override;

    void SetData(FlyingCurrencyData* data) { sounds = data; }
    std::size_t QueuedCount(bool count) const { return (count ? _count : _spawn).size; }

    void DestroyModule() override;

protected:
    void InitModule() override {}
    void OnDisable() override;

private:
    struct QueuedItem {
        SoundEffect* Sound = nullptr;
        Engine::Ref<Engine::Transform> AtTransform;
        bool hasTransform = false;
        float Delay = 0.0f;
    };
    // A ring of MaxQueueSize items: queuing allocates nothing.
    struct Queue {
        std::array<QueuedItem, MaxQueueSize> items;
        std::size_t head = 0;
        std::size_t size = 0;
        bool processing = false;
        Engine::RoutineHandle routine;
    };

    SoundEffect* Choose(std::string_view itemId, bool count) const;
    void Play(SoundEffect* sound, Engine::Transform* atTransform, bool hasTransform);
    void Enqueue(Queue& queue, SoundEffect* sound, Engine::Transform* atTransform, float delay);
    Engine::Routine Process(Queue* queue);
    void Forget();

    FlyingCurrencyData* sounds = nullptr;
    Engine::AssetHandle _soundsHandle;
    Queue _spawn;  // "SpawnSoundQueue"
    Queue _count;  // "CountSoundQueue"
};

}  // namespace KorvaneAudio
