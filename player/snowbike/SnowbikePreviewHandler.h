#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/snowbike/PreviewContext.h"

namespace Tundralis::Gameplay {

// The scene's 3D preview rig of a snowbike skin, far from the play area: its
// own camera, the bike's parent (turned by a preview's drag), the bike, the
// reward particles and the objects shown with it. Enabling is counted: the
// rig stays on while any user remains.
class SnowbikePreviewHandler : public Engine::Component {
public:
    ENGINE_CLASS(SnowbikePreviewHandler, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    static const glm::vec3 ParkedPosition;

    // What the template authors, for a rig built in code.
    struct Parts {
        Engine::Camera* previewCamera = nullptr;
        Engine::GameObject* snowbikeParent = nullptr;
        Engine::SkinnedMeshRenderer* meshRenderer = nullptr;
        Engine::GameObject* rewardParticle = nullptr;
        std::vector<Engine::GameObject*> contentToEnable;
        float rewardParticleDuration = 1.8f;
        float skinChangeDuration = 1.8f;
    };
    void SetParts(const Parts& parts);

    void SetMeshOnPreview(std::shared_ptr<const Engine::Mesh> mesh, const Engine::Color& additionalColor);
    void ClearPreview();
    void TryEnablePreview(const PreviewContext& context);
    void TryDisablePreview();
    // The particles run; after the skin-change time `rewardClaimedAnimDone`
    // runs, then the particles go. Cancelled before that, it never runs.
    void OnRewardClaimed(std::function<void()> rewardClaimedAnimDone);

    Engine::Camera* PreviewCamera() const { return _previewCamera.Get(); }
    Engine::SkinnedMeshRenderer* Renderer() const { return _meshRenderer.Get(); }
    Engine::Transform* SnowbikeParent() const { return _snowbikeParent.Get() != nullptr ? &_snowbikeParent.Get()->GetTransform() : nullptr; }
    int PreviewsCallsCount() const { return _previewsCallsCount; }
    bool IsRewardEffectRunning() const { return _rewardRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void EnablePreview(const PreviewContext& context);
    void DisablePreview();
    void CancelRewardEffect();

    Engine::Ref<Engine::Camera> _previewCamera;
    Engine::Ref<Engine::GameObject> _snowbikeParent;
    Engine::Ref<Engine::SkinnedMeshRenderer> _meshRenderer;
    Engine::Ref<Engine::GameObject> _rewardParticle;
    float _rewardParticleDuration = 1.8f;
    float _skinChangeDuration = 1.8f;
    std::vector<Engine::Ref<Engine::GameObject>> _contentToEnable;
    int _previewsCallsCount = 0;
    Engine::MaterialPropertyBlock _block;

    // The running reward effect, stepped on scaled time.
    bool _rewardRunning = false;
    bool _rewardCallbackDone = false;
    float _rewardElapsed = 0.0f;
    std::function<void()> _rewardDone;
};

}  // namespace Tundralis::Gameplay
