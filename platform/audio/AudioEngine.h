#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class AudioSource;
class Runtime;

// Steps every enabled audio source once per frame, before Update, with the
// frame's unscaled time, and keeps the DSP clock. Each runtime gets one when
// its first source is enabled (or on For), run by a frame hook that owns it.
class AudioEngine {
public:
    static AudioEngine& For(Runtime& runtime);
    // The current runtime's engine, made on first use; null without a runtime.
    static AudioEngine* Current();

    // Seconds of audio output since the engine started; advances by the
    // unscaled frame time.
    double DspTime() const { return _dspTime; }
    std::size_t SourceCount() const { return _sources.size(); }

    void Step(float unscaledDelta);
    // What an output reset does: every enabled source stops.
    void StopAll();

    ~AudioEngine();

private:
    friend class AudioSource;
    explicit AudioEngine(Runtime& runtime);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    Runtime* _runtime;
    double _dspTime = 0.0;
    std::vector<AudioSource*> _sources;
};

}  // namespace Engine
