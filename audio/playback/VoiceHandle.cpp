/*
 * Turns a stored voice id back into a live record, checking first that the pool still exists and
 * then asking the pool for the id.
 */
#include "audio/playback/VoiceHandle.h"

#include "audio/playback/Voice.h"
#include "audio/playback/VoicePool.h"

namespace KorvaneAudio {

const VoicePool* VoiceHandle::LivePool() const {
    // The weak pointer is tested before _pool is used, since the raw pointer may dangle once the
    // pool is gone.
    if (_pool == nullptr || _voiceId == 0 || _poolAlive.expired()) return nullptr;
    return _pool;
}

Voice* VoiceHandle::Resolve() const {
    const VoicePool* pool = LivePool();
    return pool != nullptr ? const_cast<VoicePool*>(pool)->ResolveVoice(_voiceId) : nullptr;
}

Engine::AudioSource* VoiceHandle::AudioSource() const {
    Voice* voice = Resolve();
    return voice != nullptr ? voice->GetSource() : nullptr;
}

Voice* VoiceHandle::ResolveForPool(const VoicePool* pool) const {
    // Pools may number their voices alike, so a handle from another pool must not match here.
    if (pool == nullptr || pool != _pool) return nullptr;
    return Resolve();
}

}  // namespace KorvaneAudio
