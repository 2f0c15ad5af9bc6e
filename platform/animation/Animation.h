#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

class AnimationClip;

// The simple clip player: a list of named clips, one playing at a time,
// advanced by the frame's game time; a clip that does not loop ends at its
// length. Headless, the clip playing and its time are what the game reads.
class Animation : public Component {
public:
    ENGINE_CLASS(Animation, Component)

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    // False (nothing changes) for a clip it does not hold.
    bool Play(const std::string& clipName);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(const std::string& clipName) const;
    // The clip playing, else the last one played; empty before any.
    const std::string& CurrentClipName() const { return _currentName; }
    float Time() const { return _time; }

    // `clips` (clip documents), `playAutomatically` (the first clip on enable).
    void ReadFields(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    const AnimationClip* _playing = nullptr;
    std::string _currentName;
    float _time = 0.0f;
    bool _playAutomatically = false;
};

}  // namespace Engine
