/*
 * Keeps one engine per runtime in a process-wide table and moves its clock and enabled sources on
 * each frame. For finds or creates the engine; the frame hook's closure owns it, so it dies with
 * the hook and its destructor clears the table entry. Sources come and go through Add and Remove,
 * and each stores its own index in the list so that removal needs no search.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

namespace {
struct AudioEngineEntry {
    Runtime* runtime;
    AudioEngine* engine;
};

std::vector<AudioEngineEntry>& Engines() {
    static std::vector<AudioEngineEntry> entries;
    return entries;
}
}  // namespace

AudioEngine::AudioEngine(Runtime& runtime) : _runtime(&runtime) { _sources.reserve(512); }

AudioEngine::~AudioEngine() {
    // The runtime drops its hooks before its objects: sources outliving the
    // engine simply stop being stepped.
    for (AudioSource* source : _sources) {
        // Without this, a source destroyed later would call Remove on an engine that is gone.
        source->_engine = nullptr;
        source->_engineSlot = static_cast<std::size_t>(-1);
    }
    auto& entries = Engines();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const AudioEngineEntry& entry) { return entry.engine == this; }),
                  entries.end());
}

AudioEngine& AudioEngine::For(Runtime& runtime) {
    for (const AudioEngineEntry& entry : Engines())
        if (entry.runtime == &runtime) return *entry.engine;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioEngine> owned(new AudioEngine(runtime));
    AudioEngine* engine = owned.get();
    Engines().push_back(AudioEngineEntry{&runtime, engine});
    runtime.AddFrameHook(FramePhase::BeforeUpdate, [owned = std::move(owned)] { owned->Step(Time::UnscaledDeltaTime()); });
    return *engine;
}

AudioEngine* AudioEngine::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? &For(*runtime) : nullptr;
}

void AudioEngine::Step(float unscaledDelta) {
    // The clock moves before the sources, so Advance compares a scheduled start with the time at
    // the end of this step.
    if (unscaledDelta > 0.0f) _dspTime += unscaledDelta;
    // Index walk: a source never leaves the list while it is being stepped.
    for (size_t i = 0; i < _sources.size(); ++i) _sources[i]->Advance(unscaledDelta, _dspTime);
}

void AudioEngine::StopAll() {
    for (AudioSource* source : _sources) source->Stop();
}

void AudioEngine::Add(AudioSource& source) {
    // A source that already has an engine stays as it is, so it cannot be listed twice.
    if (source._engine != nullptr) return;
    source._engine = this;
    source._engineSlot = _sources.size();
    _sources.push_back(&source);
}

void AudioEngine::Remove(AudioSource& source) {
    if (source._engine != this) return;
    const size_t slot = source._engineSlot;
    if (slot < _sources.size()) {
        // The last source fills the gap and learns its new slot: removing slot 1 of four moves the
        // source from slot 3 to 1. When the removed source is itself the last, it is copied onto
        // itself and its slot is cleared below.
        AudioSource* last = _sources.back();
        _sources[slot] = last;
        last->_engineSlot = slot;
        _sources.pop_back();
    }
    source._engine = nullptr;
    source._engineSlot = static_cast<std::size_t>(-1);
}

}  // namespace Engine
