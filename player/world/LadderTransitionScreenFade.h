#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "player/world/LadderTransition.h"

namespace Engine {
class AnimationClip;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Climbs behind a screen fade: the vision-block panel covers the screen over
// the clip's last second and clears over the next one; the camera snaps with
// the avatar. Fields: `_climbClip` (clip document), `_lookTarget` (path), `_characterOffset`.
class LadderTransitionScreenFade : public LadderTransition {
public:
    ENGINE_CLASS(LadderTransitionScreenFade, LadderTransition)
    static constexpr float FadeDuration = 1.0f;
    static constexpr float AlignShare = 0.3f;
    static constexpr float BlendIn = 0.2f;

    bool ShouldSnapCamera() const override { return true; }
    bool IsScreenFadeStarted() const { return _isScreenFadeStarted; }
    // The panel's cover: 0 clear, 1 covered; negative while no fade runs.
    float FadeOpacity() const { return _fadeTimer < 0.0f ? -1.0f : _opacity; }
    void SetClip(std::shared_ptr<const Engine::AnimationClip> clip) { _climbClip = std::move(clip); }
    void SetAlignment(const glm::vec3& localOffset, Engine::Transform* lookAt);
    void Stop();

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Activate() override;
    void Update() override;

private:
    void OnClipFinished();
    void StepFade(float deltaTime);
    void EndFade();

    std::shared_ptr<const Engine::AnimationClip> _climbClip;
    Engine::Ref<Engine::Transform> _lookTarget;
    glm::vec3 _characterOffset{0.0f};
    float _fadeTimer = -1.0f;
    float _opacity = 0.0f;
    bool _isScreenFadeStarted = false;
};

}  // namespace Tundralis::Gameplay
