#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "world/scene/PropView.h"

namespace Engine {
class AnimationClip;
}

namespace Tundralis::Gameplay {

// An NPC's prop, with the animation clips the NPC may play while holding it.
class NpcPropView : public PropView {
public:
    ENGINE_CLASS(NpcPropView, PropView)

    // The only clip when there is one, else one drawn uniformly; null without clips.
    std::shared_ptr<const Engine::AnimationClip> AnimationForProp() const;
    void SetAnimationClips(std::vector<std::shared_ptr<const Engine::AnimationClip>> clips) {
        _animationClipsForProp = std::move(clips);
    }

    // The prop view's fields and `_animationClipsForProp` (clip documents).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<std::shared_ptr<const Engine::AnimationClip>> _animationClipsForProp;
};

}  // namespace Tundralis::Gameplay
