/*
 * Drives playback through a set of flags: Prepare marks the clip as preparing, the next Update
 * makes it prepared, starts any playback Play left pending and raises prepareCompleted, and Stop
 * clears it all.
 */
#include "platform/ui/VideoPlayer.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"

namespace Engine {

void VideoPlayer::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _clip = fields.String("clip", _clip);
    _targetTexture = fields.String("targetTexture", _targetTexture);
    _playOnAwake = fields.Bool("playOnAwake", _playOnAwake);
    const int mode = fields.Int("audioOutputMode", static_cast<int>(_audioOutputMode));
    // A number outside the enum is ignored and the current mode stays.
    if (mode >= 0 && mode <= static_cast<int>(VideoAudioOutputMode::Direct))
        _audioOutputMode = static_cast<VideoAudioOutputMode>(mode);
}

void VideoPlayer::SetClip(std::string clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (_clip.empty() || _prepared) return;
    _preparing = true;
    _targetTextureReleased = false;
}

void VideoPlayer::Play() {
    if (_clip.empty()) return;
    _paused = false;
    if (_prepared) {
        _playing = true;
        return;
    }
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void VideoPlayer::Stop() {
    _preparing = false;
    _prepared = false;
    _playWhenPrepared = false;
    _playing = false;
    _paused = false;
    _time = 0.0;
}

void VideoPlayer::Start() {
    if (_playOnAwake) Play();
}

void VideoPlayer::Update() {
    // Time advances before the preparation step, so the frame that starts pending playback adds
    // nothing to it.
    if (_playing) _time += Time::UnscaledDeltaTime();
    if (!_preparing) return;
    _preparing = false;
    _prepared = true;
    if (std::exchange(_playWhenPrepared, false)) _playing = true;
    // Raised last, so a listener sees the final flags and its own call to Stop isn't overwritten
    // here.
    prepareCompleted.Raise(this);
}

}  // namespace Engine
