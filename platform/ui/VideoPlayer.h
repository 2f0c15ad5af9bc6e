#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {

enum class VideoAudioOutputMode : int { None = 0, AudioSource = 1, Direct = 2 };

// Plays a video clip into a render texture that a UI raw image shows.
// Headless: the clip and the texture are names, decoding is instant and a
// clip has no end; preparing completes on the player's next frame
// (prepareCompleted), and the playback time advances by the unscaled delta
// while playing. Play-on-awake starts on the first frame, so a sibling's
// Awake can still turn it off.
class VideoPlayer final : public Component {
public:
    ENGINE_CLASS(VideoPlayer, Component)
    void ReadFields(FieldReader& fields) override;

    const std::string& GetClip() const { return _clip; }
    // A new clip stops the current one.
    void SetClip(std::string clip);
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    VideoAudioOutputMode GetAudioOutputMode() const { return _audioOutputMode; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { _audioOutputMode = mode; }

    const std::string& GetTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::string texture) { _targetTexture = std::move(texture); }
    // Frees the texture's memory; the next prepare makes it again.
    void ReleaseTargetTexture() { _targetTextureReleased = true; }
    bool IsTargetTextureReleased() const { return _targetTextureReleased; }

    // Starts preparing the clip (none: nothing); prepareCompleted follows.
    void Prepare();
    // Plays at once when prepared, else prepares and plays when ready.
    void Play();
    // Keeps the position.
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    bool IsPrepared() const { return _prepared; }
    bool IsPreparing() const { return _preparing; }
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    double GetTime() const { return _time; }

    Event<VideoPlayer*> prepareCompleted;

protected:
    void Start() override;
    void Update() override;

private:
    std::string _clip;
    std::string _targetTexture;
    VideoAudioOutputMode _audioOutputMode = VideoAudioOutputMode::Direct;
    bool _playOnAwake = true;
    bool _targetTextureReleased = false;
    bool _preparing = false;
    bool _prepared = false;
    bool _playWhenPrepared = false;
    bool _playing = false;
    bool _paused = false;
    double _time = 0.0;
};

}  // namespace Engine
