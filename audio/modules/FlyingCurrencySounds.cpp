/*
 * Resolves an item id to a spawn or count sound and plays it at once or through one of two
 * independent ring queues. Queued calls choose their sound immediately, store it with its
 * transform and delay, and start a routine if none is running for that queue. The routine drains
 * the ring until it is empty and then ends, so a later call starts a new one. Disabling or
 * destroying the module stops both routines and discards what was waiting.
 */
#include "audio/modules/FlyingCurrencySounds.h"

#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/core/AudioWaitCache.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

void FlyingCurrencyData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    const Engine::FieldReader defaults = fields.Child("DefaultsSounds");
    ReadAsset(defaults, "Spawn", DefaultsSounds.Spawn);
    ReadAsset(defaults, "Count", DefaultsSounds.Count);
    // Cleared so that reading again replaces the mappings. Their authored order is kept, which
    // matters because Choose stops at the first match.
    FlyingResourceMappings.clear();
    const std::size_t count = fields.ArraySize("FlyingResourceMappings");
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("FlyingResourceMappings", i);
        ItemSoundPair pair;
        pair.ItemId = entry.String("ItemId");
        const Engine::FieldReader sound = entry.Child("Sound");
        ReadAsset(sound, "Spawn", pair.Sound.Spawn);
        ReadAsset(sound, "Count", pair.Sound.Count);
        FlyingResourceMappings.push_back(std::move(pair));
    }
}

void FlyingCurrencySounds::ReadFields(Engine::FieldReader& fields) {
    const std::string address = fields.String("sounds");
    // An empty address, a missing catalogue or a failed load leaves the current table as it is.
    if (address.empty()) return;
    if (Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent()) {
        _soundsHandle = catalogue->LoadAsset<FlyingCurrencyData>(address);
        if (_soundsHandle.IsValid()) sounds = _soundsHandle.ResultAs<FlyingCurrencyData>();
    }
}

// Gives null when there is no table or when the default is unset too; Play ignores a null sound.
SoundEffect* FlyingCurrencySounds::Choose(std::string_view itemId, bool count) const {
    if (sounds == nullptr) return nullptr;
    for (const ItemSoundPair& pair : sounds->FlyingResourceMappings) {
        if (pair.ItemId != itemId) continue;
        if (SoundEffect* own = count ? pair.Sound.Count : pair.Sound.Spawn) return own;
        break;  // the first mapping decides; without its sound, the default
    }
    return count ? sounds->DefaultsSounds.Count : sounds->DefaultsSounds.Spawn;
}

void FlyingCurrencySounds::Play(SoundEffect* sound, Engine::Transform* atTransform, bool hasTransform) {
    IAudioPlayback* playback = Audio::Playback();
    if (sound == nullptr || playback == nullptr) return;
    if (hasTransform) {
        if (atTransform != nullptr) playback->Play(SoundPlayRequest::Create3D(sound, atTransform));
        return;  // its transform went meanwhile
    }
    playback->Play(SoundPlayRequest::Create2D(sound).WithContext(SoundContext::Of(this)));
}

void FlyingCurrencySounds::CountSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) {
    Play(Choose(itemId, true), atTransform, atTransform != nullptr);
}

void FlyingCurrencySounds::SpawnSoundNoQueue(std::string_view itemId, Engine::Transform* atTransform) {
    Play(Choose(itemId, false), atTransform, atTransform != nullptr);
}

void FlyingCurrencySounds::CountSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                                            float delayInBetweenQueued) {
    Enqueue(_count, Choose(itemId, true), atTransform, delayInBetweenQueued);
}

void FlyingCurrencySounds::SpawnSoundQueued(std::string_view itemId, Engine::Transform* atTransform,
                                            float delayInBetweenQueued) {
    Enqueue(_spawn, Choose(itemId, false), atTransform, delayInBetweenQueued);
}

void FlyingCurrencySounds::Enqueue(Queue& queue, SoundEffect* sound, Engine::Transform* atTransform, float delay) {
    // At head 3 and size 10, slot 3 is cleared, head becomes 4 and size 9; the new item then goes
    // to (4 + 9) % 10 = 3, the slot just freed.
    if (queue.size == MaxQueueSize) {  // full: the oldest goes
        queue.items[queue.head] = {};
        queue.head = (queue.head + 1) % MaxQueueSize;
        --queue.size;
    }
    QueuedItem& item = queue.items[(queue.head + queue.size) % MaxQueueSize];
    item.Sound = sound;
    item.AtTransform = atTransform;
    // Remembers that the sound was meant to be 3D, so a transform lost during the wait gives
    // silence and not a 2D sound.
    item.hasTransform = atTransform != nullptr;
    item.Delay = std::max(delay, 0.0f);
    ++queue.size;
    // A running routine finds the new item by itself; starting a second would play the queue at
    // double pace. While the component is inactive the item is stored but no routine starts.
    if (queue.processing || !IsActiveAndEnabled()) return;
    queue.processing = true;
    queue.routine = StartRoutine(Process(&queue));
}

Engine::Routine FlyingCurrencySounds::Process(Queue* queue) {
    while (queue->size > 0) {
        // Taken out and its slot cleared before the wait, so calls that queue more during the wait
        // find head and size consistent.
        QueuedItem item = std::move(queue->items[queue->head]);
        queue->items[queue->head] = {};
        queue->head = (queue->head + 1) % MaxQueueSize;
        --queue->size;
        Play(item.Sound, item.AtTransform.Get(), item.hasTransform);
        // An item without a sound still waits out its delay. Every pass yields, so two queued
        // sounds are not started in the same pass.
        if (item.Delay > 0.0f) co_yield AudioWaitCache::ForSeconds(item.Delay);
        else co_yield nullptr;
    }
    queue->processing = false;
    queue->routine = {};
}

void FlyingCurrencySounds::Forget() {
    // A stopped routine never reaches its own reset, so processing is cleared here; left true, it
    // would keep Enqueue from starting a routine again.
    for (Queue* queue : {&_spawn, &_count}) {
        StopRoutine(queue->routine);
        queue->routine = {};
        queue->items = {};
        queue->head = 0;
        queue->size = 0;
        queue->processing = false;
    }
}

void FlyingCurrencySounds::OnDisable() { Forget(); }

void FlyingCurrencySounds::DestroyModule() {
    Forget();
    AudioModuleBase::DestroyModule();
}

}  // namespace KorvaneAudio
