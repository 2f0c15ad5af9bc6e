/*
 * Turns a SoundPlayRequest into a configured source from a 2D or a 3D pool, and later stops,
 * pauses, retunes or refreshes what plays, selected by handle, effect, owner or 3D settings. A
 * request can leave the direct path for a per-effect RequestQueue or for one of two lists of
 * delayed work, and nothing waiting there moves unless UpdatePools keeps being called. Voice
 * records, limits and fades live in parts owned here. A slot taken from the limiter stays taken
 * until it is released, so a play that is given up halfway has to hand it back.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/AudioConfigurator.h"
#include "audio/playback/AudioSourcePool.h"
#include "audio/playback/DebugManager.h"
#include "audio/playback/DelayedPlayRequest.h"
#include "audio/playback/ExecutePlayContext.h"
#include "audio/playback/FadeManager.h"
#include "audio/playback/FlatMap.h"
#include "audio/playback/SoundLimiter.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/VoiceHandle.h"
#include "audio/playback/VoicePool.h"

namespace Engine {
class AudioSource;
class Component;
class Transform;
}  // namespace Engine

namespace KorvaneAudio {

class IActiveListenerManager;
class IAudioPauseManager;
class SoundEffect;
class SoundSettings3D;

// The playback engine: decides whether a request plays now, waits in its
// effect's queue, waits a delay, starts virtual or is refused; takes and
// configures a source (stealing one when a pool is dry); registers the voice
// with the voice pool and the limiter; starts fades; and runs the after-frame
// housekeeping. Delays and queues are timers stepped by UpdatePools, so a
// play allocates nothing once the engine has warmed up.
class SoundEffectManager {
public:
    static constexpr int PurgeInterval = 300;

    SoundEffectManager(IActiveListenerManager* listenerManager, Engine::Component* routineHost,
                       Engine::Transform* parent, int initial2DSize, int initial3DSize, int maximumTotalVoices);
    ~SoundEffectManager();
    // The manager owns its pools through unique_ptr and keeps raw pointers between its own
    // members, such as the queue lists, so a copy could not stand alone. Deleting the copies also
    // rules out moves, which keeps references handed out by the accessors below valid for the
    // manager's lifetime.
    SoundEffectManager(const SoundEffectManager&) = delete;
    SoundEffectManager& operator=(const SoundEffectManager&) = delete;

    Engine::AudioSource* Play(const SoundPlayRequest& request);
    // The index counts only when forceSpecificIndex is true. The 3D calls below take owner before
    // that flag and have no context parameter, so arguments cannot be carried over in the same
    // order.
    Engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex, int index,
                                SoundContext context, Engine::Transform* owner, float pitchMultiplier,
                                float playbackCallDelay);
    Engine::AudioSource* Play3DWithPosition(SoundEffect* effect, const glm::vec3& position, float volumeMultiplier,
                                            Engine::Transform* owner, bool forceSpecificIndex, int index,
                                            float pitchMultiplier, float playbackCallDelay);
    Engine::AudioSource* Play3DWithTransform(SoundEffect* effect, Engine::Transform* target, float volumeMultiplier,
                                             Engine::Transform* owner, bool forceSpecificIndex, int index,
                                             float pitchMultiplier, float playbackCallDelay);

    void StopSound(const VoiceHandle& handle, float fadeOutDuration);
    void StopAllSoundEffects(const SoundEffect* effect);
    void FadeOutAndStop(const SoundEffect* effect, float durationOverride);
    void StopAllSoundsForOwner(const Engine::Transform* owner, float durationOverride);
    void StopSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner, float durationOverride);
    void PauseAllSoundEffects(const SoundEffect* effect);
    void PauseAllSoundsForOwner(const Engine::Transform* owner);
    void PauseSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner);
    void ResumeAllSoundEffects(const SoundEffect* effect);
    void ResumeAllSoundsForOwner(const Engine::Transform* owner);
    void ResumeSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner);
    void SetVolume(const SoundEffect* effect, float volumeMultiplier, const Engine::Transform* owner,
                   const SoundContext& context);
    void SetPitch(const SoundEffect* effect, float pitchMultiplier, const Engine::Transform* owner,
                  const SoundContext& context);
    void RefreshPlayingInstances(const SoundEffect* effect);
    void RefreshInstancesUsing3DSettings(const SoundSettings3D* settings);
    void ResetPool();
    void Cleanup();
    void UpdatePools();

    // Goes straight through _voicePool, so the pool must exist whenever this or the other voice
    // pool accessors run.
    float GetBaseVolumeOfSource(const Engine::AudioSource* source) { return _voicePool->GetBaseVolume(source); }
    SoundEffect* GetEffectForSource(const Engine::AudioSource* source) { return _voicePool->GetEffectForSource(source); }
    void SetAcousticVolumeGain(const Engine::AudioSource* source, float gain);
    VoicePool::TrackedSources EnumerateTrackedSources() const { return _voicePool->EnumerateTrackedSources(); }
    VoicePool& GetVoicePool() { return *_voicePool; }
    SoundLimiter& Limiter() { return _limiter; }
    FadeManager& Fades() { return *_fadeManager; }
    AudioConfigurator& Configurator() { return _configurator; }
    DebugManager& Debug() { return _debugManager; }
    bool IsDisposed() const { return _disposed; }
    bool VisualDebug() const { return _visualDebug; }
    void SetVisualDebug(bool enabled) { _visualDebug = enabled; }
    glm::vec3 ListenerPosition() const { return _configurator.ListenerPosition(); }
    // Counts the two delay lists but not the queues: two delayed plays and one delayed completion
    // give 3, however many requests wait in queues.
    std::size_t PendingTimerCount() const { return _delayedPlays.size() + _delayedCompletions.size(); }
    std::size_t RunningQueueCount() const { return _runningQueues.size(); }

    int DetermineClipIndex(const SoundEffect* effect, bool forceSpecificIndex, int clipIndex);

    // Writing one of these four fields changes nothing in the configurator until ApplyDefaults is
    // called.
    float Default3DBlend = 1.0f;
    float Default3DMinDistance = 0.0f;
    float Default3DMaxDistance = 5.0f;
    float Default3DSpread = 180.0f;
    // Copies the four 3D defaults into the configurator.
    void ApplyDefaults();

private:
    // Holds a whole request that has yet to be processed. The due value is a moment, not a
    // remaining span, so a delay of 0.5 asked for at 10.0 falls due at 10.5.
    struct PendingPlay {
        SoundPlayRequest request;
        double due = 0.0;  // real time
    };
    // Same timing rule as PendingPlay, but for a play that has already got as far as a
    // DelayedPlayRequest.
    struct PendingCompletion {
        DelayedPlayRequest play;
        double due = 0.0;
    };
    // Requests waiting for one effect. Its wait is on scaled time, unlike the two delay lists, so
    // slowing the game stretches it and a time scale of 0 holds it still.
    struct RequestQueue {
        Engine::Ref<SoundEffect> effect;
        const SoundEffect* key = nullptr;
        // The live items are the count entries from head onwards, wrapping at the end: with 4
        // slots, head 3 and count 2, they sit in slots 3 and 0. Index order is therefore not play
        // order, and slots outside that range hold no waiting request.
        std::vector<SoundPlayRequest> items;  // ring buffer
        std::size_t head = 0;
        std::size_t count = 0;
        bool running = false;
        float resumeAt = 0.0f;  // scaled time
        std::int64_t lastStepFrame = -1;
    };
    // Starts at -1, which is no valid clip index, so the first play has no earlier clip to compare
    // with. The Ref sits beside the raw map key because the key alone cannot tell whether the
    // effect still exists.
    struct ClipMemory {
        int last = -1;
        Engine::Ref<SoundEffect> effect;
    };

    Engine::AudioSource* PlayAudio(const SoundPlayRequest& request);
    void Enqueue(const SoundPlayRequest& request);
    // One step of a queue's routine; false when the queue is done.
    bool StepQueue(RequestQueue& queue);
    void RecycleQueue(RequestQueue& queue);
    void StartDelayedPlay(const SoundPlayRequest& request);
    // The reserved flag and the virtual voice found here are what FinalizeSlot takes in, so the
    // same variables must be passed on to it. The flag goes by reference in both because either
    // step may change whether a limiter slot is held.
    bool PrepareSlot(const SoundPlayRequest& request, bool& reserved, Voice*& virtualToReplace);
    bool FinalizeSlot(const SoundPlayRequest& request, Voice* virtualToReplace, bool& reserved);
    void Abort(ExecutePlayContext& context);
    bool ExecutePlay(ExecutePlayContext& context);
    void CompleteDelayedPlay(const DelayedPlayRequest& play);
    Voice* FindVirtualVoiceToReplace(const SoundPlayRequest& request);
    void TryAllocateVirtualVoice(const SoundPlayRequest& request);
    void AutoPauseForStoppedTime();
    void RunTimers();
    void ResetRuntimeState();
    IAudioPauseManager* PauseManager() const;

    bool PromoteVirtualVoice(Voice& voice);
    bool CheckVoiceWithinMaxDistance(Voice& voice, const glm::vec3& position);
    bool CheckVoiceWithinScaledDistance(Voice& voice, const glm::vec3& position, float scale);
    void HandleFadeOutToVirtual(Voice& voice);
    void HandleVoiceReleased(Voice& voice);

    // Held for the listener and routine work still to come; nothing reads them yet.
    [[maybe_unused]] IActiveListenerManager* _listenerManager;
    [[maybe_unused]] Engine::Component* _routineHost;
    // Members are built in this order and destroyed in reverse. Unless the destructor releases
    // them sooner, the fade manager goes first and the voice pool goes before the two source
    // pools, so keep the order when adding parts.
    std::unique_ptr<AudioSourcePool> _pool2D;
    std::unique_ptr<AudioSourcePool> _pool3D;
    std::unique_ptr<VoicePool> _voicePool;
    AudioConfigurator _configurator;
    SoundLimiter _limiter;
    std::unique_ptr<FadeManager> _fadeManager;
    DebugManager _debugManager;

    FlatMap<const SoundEffect*, ClipMemory> _clipMemory;
    std::vector<const SoundEffect*> _clipKeysToRemove;

    FlatMap<const SoundEffect*, RequestQueue*> _queues;
    std::vector<RequestQueue*> _runningQueues;
    // Sole owner of the queue objects; _queues, _runningQueues and _freeQueues hold plain pointers
    // to them. Each queue is a separate heap object, so this vector can grow without moving one,
    // but removing an entry would leave those pointers dangling.
    std::vector<std::unique_ptr<RequestQueue>> _queueStore;
    std::vector<RequestQueue*> _freeQueues;

    std::vector<PendingPlay> _delayedPlays;
    std::vector<PendingCompletion> _delayedCompletions;
    // A member rather than a local so that its capacity carries over from one use to the next. A
    // use nested inside another would overwrite its contents.
    std::vector<Voice*> _scratch;

    bool _disposed = false;
    bool _timeWasStopped = false;
    bool _visualDebug = false;
    int _purgeCounter = 0;
};

}  // namespace KorvaneAudio
