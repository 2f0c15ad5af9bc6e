#pragma once

#include <memory>

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

class VoicePool;
struct Voice;

// The handle of one playing instance, kept by callers to test whether it
// still plays and to stop it. A handle outliving its pool resolves to none.
class VoiceHandle {
public:
    VoiceHandle() = default;
    VoiceHandle(int voiceId, const VoicePool* pool, std::weak_ptr<const void> poolAlive)
        : _voiceId(voiceId), _pool(pool), _poolAlive(std::move(poolAlive)) {}

    static VoiceHandle Invalid() { return VoiceHandle(); }

    int VoiceId() const { return _voiceId; }
    bool IsValid() const { return Resolve() != nullptr; }
    Voice* Resolve() const;
    Engine::AudioSource* AudioSource() const;  // none while virtual
    Voice* ResolveForPool(const VoicePool* pool) const;

private:
    const VoicePool* LivePool() const;

    int _voiceId = 0;
    const VoicePool* _pool = nullptr;
    std::weak_ptr<const void> _poolAlive;
};

}  // namespace KorvaneAudio
