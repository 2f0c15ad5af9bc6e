#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "player/world/LadderTransition.h"

namespace Engine {
class AnimationClip;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Climbs by the climbing clip: the avatar aligns over 0.3 of the clip, the
// camera is handed over 0.3 s before the arrival (and the avatar fades then
// when asked). Fields: `_clip` (clip document), `_lookAtTarget` (path),
// `_expectedLocalPosition`, `_fadeTransition`.
class LadderTransitionCharacterAnimation : public LadderTransition {
public:
    ENGINE_CLASS(LadderTransitionCharacterAnimation, LadderTransition)
    static constexpr float AlignShare = 0.3f;
    static constexpr float HandOverTime = 0.3f;
    static constexpr float CameraMoveDuration = 0.5f;
    static constexpr float FadeDuration = 0.6f;
    static constexpr float BlendIn = 0.2f;

    bool ShouldSnapCamera() const override { return false; }
    bool CameraHandedOver() const { return _cameraTransitioned; }
    void SetClip(std::shared_ptr<const Engine::AnimationClip> clip) { _clip = std::move(clip); }
    void SetAlignment(const glm::vec3& localPosition, Engine::Transform* lookAt);
    // Ends the climb at once; the clip's end moves the avatar.
    void Stop();

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Activate() override;
    void Update() override;

private:
    void OnClipFinished();

    std::shared_ptr<const Engine::AnimationClip> _clip;
    Engine::Ref<Engine::Transform> _lookAtTarget;
    glm::vec3 _expectedLocalPosition{0.0f};
    bool _fadeTransition = false;
    bool _cameraTransitioned = false;
    bool _fadeCompleted = false;
};

}  // namespace Tundralis::Gameplay
