/*
 * Plays one named clip at a time by keeping a pointer to it and a running time. Play picks the
 * clip, Update advances the time and ends a clip that does not loop; no transform is written and
 * no event is fired here.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

void Animation::ReadFields(FieldReader& fields) {
    _playAutomatically = fields.Bool("playAutomatically");
    _clips.clear();
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return;
    for (const std::string& path : fields.Strings("clips"))
        if (!path.empty()) _clips.push_back(AnimationWorld::For(*runtime).LoadClip(path));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip != nullptr) _clips.push_back(std::move(clip));
}

bool Animation::Play(const std::string& clipName) {
    // The first clip of that name wins, and playing it again restarts it from 0.
    for (const auto& clip : _clips)
        if (clip->GetName() == clipName) {
            _playing = clip.get();
            _currentName = clipName;
            _time = 0.0f;
            return true;
        }
    return false;
}

void Animation::Stop() { _playing = nullptr; }

bool Animation::IsPlaying(const std::string& clipName) const { return _playing != nullptr && _currentName == clipName; }

void Animation::OnEnable() {
    if (_playAutomatically && !_clips.empty()) Play(_clips.front()->GetName());
}

void Animation::Update() {
    if (_playing == nullptr) return;
    _time += Time::DeltaTime();
    if (!_playing->IsLooping() && _time >= _playing->GetLength()) {
        // With length 1.0, a step from 0.95 to 1.05 is cut back to 1.0. The length is read before
        // the pointer is cleared.
        _time = _playing->GetLength();
        _playing = nullptr;
    }
}

}  // namespace Engine
