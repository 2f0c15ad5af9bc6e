#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/playback/FlatMap.h"
#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

class SoundEffect;

// Pre-made audio sources of one kind (2D or 3D), children of one root
// object, handed out to voices and reset to neutral settings when they come
// back, so playing never makes a source. At most `maximumTotalVoices` are in
// use at once; at most that many returned ones are kept.
class AudioSourcePool {
public:
    AudioSourcePool(Engine::Transform* parent, const std::string& rootName, int initialSize, bool is3D,
                    int maximumTotalVoices, bool precreateAirAbsorption);
    ~AudioSourcePool();
    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    // None when disposed or when the maximum is in use. The effect is not used.
    Engine::AudioSource* GetFreeAudioSource(const SoundEffect* effect, Engine::Transform* targetTransform);
    // Returned once: a second call before the next take does nothing.
    void ForceRelease(Engine::AudioSource* source);
    void CleanupDestroyedSources();
    void Dispose();

    Engine::Transform* SourcesRoot() const;
    bool Is3D() const { return _is3D; }
    int InUseCount() const { return int(_positionTracked.Size() + _tracked2D.Size()); }
    int FreeCount() const { return int(_free.size()); }
    // The followed transform of a source in use, or none.
    Engine::Transform* FollowedTarget(const Engine::AudioSource* source) const;

    // The neutral settings every source gets on creation and on return.
    void ResetSource(Engine::AudioSource& source) const;

private:
    Engine::AudioSource* Create();
    void Take(Engine::AudioSource& source);
    void Return(Engine::AudioSource& source);
    void DestroySource(Engine::AudioSource& source);
    void Forget(Engine::AudioSource* source);

    std::vector<Engine::AudioSource*> _free;  // the bounded pool
    Engine::Ref<Engine::GameObject> _root;
    bool _is3D;
    int _maximumTotalVoices;
    bool _precreateAirAbsorption;
    std::string _baseName;
    FlatMap<Engine::AudioSource*, Engine::Ref<Engine::Transform>> _positionTracked;
    FlatMap<Engine::AudioSource*, Engine::Ref<Engine::AudioSource>> _tracked2D;
    FlatMap<Engine::AudioSource*, Engine::Ref<Engine::AudioSource>> _pendingRelease;
    FlatMap<Engine::AudioSource*, Engine::Ref<Engine::AudioSource>> _all;  // every source made and not destroyed
    std::vector<Engine::AudioSource*> _scratch;
    std::uint64_t _checkedVersion = 0;  // the hierarchy version CleanupDestroyedSources last saw
    bool _disposed = false;

    std::shared_ptr<const Engine::AudioCurve> _defaultRolloff;
    std::shared_ptr<const Engine::AudioCurve> _blend2D;
    std::shared_ptr<const Engine::AudioCurve> _blend3D;
};

}  // namespace KorvaneAudio
