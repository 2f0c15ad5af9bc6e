/*
 * Keeps the bookkeeping for voices: it owns the records and lists through unique_ptr and hands out
 * raw pointers to them, while several FlatMap indexes point at the same records. A voice enters
 * with a source through Allocate or without one through AllocateVirtual, and moves between the two
 * states through VirtualizeVoice and PromoteVoiceFromVirtual. Choices that depend on the playback
 * engine, such as distance tests, go out through the std::function members, so these are installed
 * before updates rely on them. Callers walk the sources through a light view over the active list.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/FlatMap.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/Voice.h"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace KorvaneAudio {

class AudioSourcePool;
class PolyGroup;
class SoundEffect;

// Every playing or virtual voice, indexed by source, id, effect, owner and
// poly group. Moves 3D sources after what they follow, releases voices whose
// sound ended, turns distant loops virtual and back, keeps the pause flags
// and steals the least audible voice when a source pool runs dry. Records,
// lists and map slots are reused, so steady play allocates nothing.
class VoicePool {
public:
    static constexpr int MaxVirtualChecksPerUpdate = 64;
    static constexpr float DefaultHysteresisRatio = 0.85f;
    static constexpr float DefaultVirtualizeFadeOut = 0.15f;
    static constexpr float DefaultPromoteFadeIn = 0.2f;

    // The sources of the active voices, read by index while walking.
    class TrackedSources {
    public:
        // Holds a list pointer and an index, so a walk needs no copy of the list. The end index is
        // taken when the loop starts, so the list must keep its length until the walk is over.
        class Iterator {
        public:
            // Skipping here lets begin() land on the first voice that has a source. For sources
            // {null, A, null, B} the walk visits 1 and 3, then stops at 4, which equals end().
            Iterator(const std::vector<Voice*>* list, std::size_t index) : _list(list), _index(index) { Skip(); }
            // Reads the list at the current index, so it must not be called on an iterator equal
            // to end().
            Engine::AudioSource* operator*() const { return (*_list)[_index]->GetSource(); }
            Iterator& operator++() {
                ++_index;
                Skip();
                return *this;
            }
            // Compares positions alone, so both sides must come from the same list.
            bool operator!=(const Iterator& other) const { return _index != other._index; }

        private:
            // The bound is tested before the element is read, which is why building an iterator at
            // size() touches no voice.
            void Skip() {
                while (_index < _list->size() && (*_list)[_index]->GetSource() == nullptr) ++_index;
            }
            const std::vector<Voice*>* _list;
            std::size_t _index;
        };
        // Borrows the list, so the view must not outlive the vector it was given.
        explicit TrackedSources(const std::vector<Voice*>* list) : _list(list) {}
        Iterator begin() const { return Iterator(_list, 0); }
        Iterator end() const { return Iterator(_list, _list->size()); }

    private:
        const std::vector<Voice*>* _list;
    };

    VoicePool(AudioSourcePool* pool2D, AudioSourcePool* pool3D, int maximumTotalVoices);
    ~VoicePool();
    // The indexes hold raw pointers into records this pool owns; a copied pool would share them
    // without owning them.
    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;

    // Callbacks the playback engine installs.
    std::function<void(Voice&)> OnVoiceReleased;
    std::function<bool(Voice&)> OnPromoteVirtualVoice;
    std::function<bool(Voice&, const glm::vec3&)> OnCheckWithinMaxDistance;
    std::function<bool(Voice&, const glm::vec3&, float)> OnCheckWithinScaledDistance;
    std::function<void(Voice&)> OnFadeOutToVirtual;

    // Counts the active list alone, so virtual voices take no capacity. With a maximum of 32, the
    // answer turns false at 32 active voices.
    bool HasCapacity() const { return int(_active.size()) < _maximumTotalVoices; }
    int MaximumTotalVoices() const { return _maximumTotalVoices; }
    Voice* Allocate(const SoundPlayRequest& request, Engine::AudioSource* source, AudioSourcePool* originPool);
    Voice* AllocateVirtual(const SoundPlayRequest& request);
    void Release(Voice* voice);
    Voice* ResolveVoice(int voiceId);

    Voice* GetVoiceForSource(const Engine::AudioSource* source);
    SoundEffect* GetEffectForSource(const Engine::AudioSource* source);
    float GetBaseVolume(const Engine::AudioSource* source);
    float GetBasePitch(const Engine::AudioSource* source);
    const std::vector<Voice*>& GetVoicesForEffect(const SoundEffect* effect) const;
    const std::vector<Voice*>& GetVoicesForOwner(const Engine::Transform* owner) const;
    const std::vector<Voice*>& GetVoicesForPolyGroup(const PolyGroup* group) const;
    int CountPlayingVoicesForEffectAndOwner(const SoundEffect* effect, const Engine::Transform* owner) const;
    int CountPlayingVoicesForEffectAndContext(const SoundEffect* effect, const SoundContext& context) const;
    int CountPlayingVoicesForEffectNearPosition(const SoundEffect* effect, const glm::vec3& position,
                                                float threshold) const;
    // Hands out the member itself, not a snapshot. A caller that releases voices while looping
    // needs its own copy, since a release changes this list.
    const std::vector<Voice*>& EnumerateActiveVoices() const { return _active; }
    const std::vector<Voice*>& GetVirtualVoices() const { return _virtual; }
    TrackedSources EnumerateTrackedSources() const { return TrackedSources(&_active); }

    void SetBaseVolume(Voice* voice, float volume);
    void SetVolumeMultiplier(Voice* voice, float multiplier);
    void SetFadeVolumeGain(Voice* voice, float gain);
    void SetBasePitch(Voice* voice, float pitch);
    void SetAcousticVolumeGain(Voice* voice, float gain);

    void PauseVoice(Voice* voice);
    void ResumeVoice(Voice* voice);
    void AutoPauseVoice(Voice* voice);
    void AutoResumeVoice(Voice* voice);
    void PauseAllVoicesGlobally();
    void ResumeAllVoicesGlobally();
    void PreventRelease(Voice* voice);
    void AllowRelease(Voice* voice);

    void StopAllVoicesOfEffect(const SoundEffect* effect);
    void UpdateVoices();
    void UpdateVirtualVoices(const glm::vec3& listenerPosition);
    Voice* TryStealVoice(int incomingStealPriority, const glm::vec3& listenerPosition);
    void VirtualizeVoice(Voice* voice);
    void PromoteVoiceFromVirtual(Voice* voice, Engine::AudioSource* source, AudioSourcePool* originPool);
    void Reset();
    void Dispose();

    AudioSourcePool* Pool2D() const { return _pool2D; }
    // A weak reference does not keep the pool alive, so a handle must test it before each use of
    // its pool pointer.
    AudioSourcePool* Pool3D() const { return _pool3D; }
    // Handles hold this to know the pool is still there.
    std::weak_ptr<const void> AliveToken() const { return _alive; }

private:
    using VoiceList = std::vector<Voice*>;

    Voice* TakeRecord();
    void Fill(Voice& voice, const SoundPlayRequest& request);
    void BindOwner(Voice& voice, const Engine::Transform* owner);
    // One template serves the effect, owner and group indexes, which differ in key type but all
    // map to a VoiceList.
    template <typename K>
    void AddTo(FlatMap<K, VoiceList*>& index, const K& key, Voice* voice);
    // True when the key's list became empty and went back to the free stack.
    template <typename K>
    bool RemoveFrom(FlatMap<K, VoiceList*>& index, const K& key, Voice* voice);
    void ReleaseWithoutSource(Voice& voice);
    void Unindex(Voice& voice);
    void RemoveFromActive(Voice* voice);
    void RemoveFromVirtual(Voice* voice);
    void PauseSource(Voice& voice);
    void ResumeIfAllowed(Voice& voice);
    bool ProcessVirtual(Voice& voice);
    // Puts the source on the target it follows, unless neither moved since.
    void Follow(Voice& voice, Engine::Transform& target, Engine::Transform& source);

    AudioSourcePool* _pool2D;
    AudioSourcePool* _pool3D;
    int _maximumTotalVoices;
    std::vector<Voice*> _active;
    std::vector<Voice*> _virtual;
    FlatMap<const Engine::AudioSource*, Voice*> _bySource;
    // Keyed by bare address, since identity is enough to find the list and the effect is not read
    // through the key.
    FlatMap<const void*, VoiceList*> _byEffect;
    FlatMap<std::uint64_t, VoiceList*> _byOwner;  // by the owner's GUID
    FlatMap<const void*, VoiceList*> _byGroup;
    FlatMap<int, Voice*> _byId;
    // This map and the next mirror each other, so an owner's entry must be added to or removed
    // from both together.
    FlatMap<const Engine::Transform*, std::uint64_t> _ownerToGuid;
    FlatMap<std::uint64_t, const Engine::Transform*> _guidToOwner;
    // Each record has its own heap block, so the raw pointers in the lists and indexes stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<Voice>> _records;  // owns every record
    std::vector<Voice*> _freeVoices;
    // The maps keep VoiceList pointers, which survive growth here for the same reason.
    std::vector<std::unique_ptr<VoiceList>> _lists;  // owns every index list
    std::vector<VoiceList*> _freeLists;
    std::vector<Voice*> _scratch;
    int _nextVoiceId = 1;
    std::uint64_t _nextOwnerGuid = 1;
    std::size_t _virtualVoiceCursor = 0;
    // The number stored is irrelevant; what counts is that the shared block expires with its last
    // strong reference.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
    const VoiceList _empty;
};

}  // namespace KorvaneAudio
