/*
 * Runs a preview rig that several users can share. TryEnablePreview and TryDisablePreview keep a
 * user count, and the camera and content are switched on by the first user and off when the count
 * returns to zero. OnRewardClaimed starts a two-phase effect that Update steps: first the wait for
 * the skin change, then the rest of the particle time. CancelRewardEffect is the common way out of
 * that effect, whether it has run its course, is replaced, or the rig is disabled or destroyed.
 */
#include "player/snowbike/SnowbikePreviewHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Shader.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

namespace {

// Looked up on the first call and kept, so no shader lookup happens during static initialisation
// or on later mesh changes.
int BaseColorId() {
    static const int id = Engine::Shader::PropertyToID("_BaseColor");
    return id;
}
int EmissionColorId() {
    static const int id = Engine::Shader::PropertyToID("_EmissionColor");
    return id;
}

}  // namespace

const glm::vec3 SnowbikePreviewHandler::ParkedPosition{-2000.0f, -2000.0f, -2000.0f};

void SnowbikePreviewHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_previewCamera", _previewCamera);
    fields.Reference("_snowbikeParent", _snowbikeParent);
    fields.Reference("_meshRenderer", _meshRenderer);
    fields.Reference("_rewardParticle", _rewardParticle);
    _rewardParticleDuration = fields.Float("_rewardParticleDuration", _rewardParticleDuration);
    _skinChangeDuration = fields.Float("_skinChangeDuration", _skinChangeDuration);
    // The skin changes under the particles, never after them.
    if (_skinChangeDuration > _rewardParticleDuration) _skinChangeDuration = _rewardParticleDuration;
    fields.References("_contentToEnable", _contentToEnable);
}

void SnowbikePreviewHandler::SetParts(const Parts& parts) {
    _previewCamera = parts.previewCamera;
    _snowbikeParent = parts.snowbikeParent;
    _meshRenderer = parts.meshRenderer;
    _rewardParticle = parts.rewardParticle;
    _contentToEnable.clear();
    for (Engine::GameObject* content : parts.contentToEnable) _contentToEnable.emplace_back(content);
    _rewardParticleDuration = parts.rewardParticleDuration;
    // The same cap as in ReadFields: a skin change of 2.5 with particles of 1.8 is stored as 1.8,
    // so the callback is due no later than the end of the particles.
    _skinChangeDuration = std::min(parts.skinChangeDuration, parts.rewardParticleDuration);
}

// Leaves its parent before taking the parked position, so that moving the old parent cannot drag
// the rig along. It then calls DisablePreview directly rather than TryDisablePreview, which leaves
// the user count at zero for the first real user.
void SnowbikePreviewHandler::Awake() {
    SceneObjectsRegistry::IncludeIdLessObject(this);
    Engine::Transform& transform = *GetTransform();
    transform.SetParent(nullptr, true);
    transform.SetPosition(ParkedPosition);
    DisablePreview();
}

void SnowbikePreviewHandler::OnDestroy() {
    CancelRewardEffect();
    SceneObjectsRegistry::ExcludeIdLessObject(this);
}

void SnowbikePreviewHandler::SetMeshOnPreview(std::shared_ptr<const Engine::Mesh> mesh,
                                              const Engine::Color& additionalColor) {
    Engine::SkinnedMeshRenderer* renderer = _meshRenderer.Get();
    if (renderer == nullptr) return;
    renderer->SetSharedMesh(std::move(mesh));
    // The renderer's block is read in first and just the two colours are changed, so other values
    // it holds are written back with them.
    renderer->GetPropertyBlock(_block);
    _block.SetColor(BaseColorId(), additionalColor);
    _block.SetColor(EmissionColorId(), additionalColor);
    renderer->SetPropertyBlock(_block);
}

void SnowbikePreviewHandler::ClearPreview() {
    if (Engine::SkinnedMeshRenderer* renderer = _meshRenderer.Get()) renderer->SetSharedMesh(nullptr);
}

// Two users give counts 1 and 2: the first sets up the camera, while the second has its context
// ignored and ends a running reward effect, whose pending callback is then dropped.
void SnowbikePreviewHandler::TryEnablePreview(const PreviewContext& context) {
    ++_previewsCallsCount;
    // A later user keeps the first one's camera.
    if (_previewsCallsCount >= 2) {
        CancelRewardEffect();
        return;
    }
    EnablePreview(context);
}

// Pairs with an earlier TryEnablePreview. With two users the first call takes the count from 2 to
// 1 and the rig stays on; the second reaches 0 and turns it off.
void SnowbikePreviewHandler::TryDisablePreview() {
    --_previewsCallsCount;
    if (_previewsCallsCount <= 0) DisablePreview();
}

void SnowbikePreviewHandler::EnablePreview(const PreviewContext& context) {
    if (Engine::Camera* camera = _previewCamera.Get()) {
        // An empty context leaves the camera's pose and field of view as they were; the camera is
        // still enabled below.
        if (!context.IsEmpty()) {
            Engine::Transform& transform = camera->GetGameObject()->GetTransform();
            transform.SetLocalPosition(context.CameraPosition);
            transform.SetLocalRotation(context.CameraRotation);
            camera->SetFieldOfView(context.CameraFOV);
        }
        camera->SetEnabled(true);
    }
    for (const auto& content : _contentToEnable)
        if (Engine::GameObject* object = content.Get()) object->SetActive(true);
}

void SnowbikePreviewHandler::DisablePreview() {
    for (const auto& content : _contentToEnable)
        if (Engine::GameObject* object = content.Get()) object->SetActive(false);
    if (Engine::Camera* camera = _previewCamera.Get()) camera->SetEnabled(false);
    CancelRewardEffect();
}

// Drops a pending callback without calling it. It can be called with no effect running, as Awake
// does through DisablePreview.
void SnowbikePreviewHandler::CancelRewardEffect() {
    _rewardRunning = false;
    _rewardDone = nullptr;
    if (Engine::GameObject* particle = _rewardParticle.Get()) particle->SetActive(false);
}

void SnowbikePreviewHandler::OnRewardClaimed(std::function<void()> rewardClaimedAnimDone) {
    // Clears an effect still in progress, so its callback is discarded and cannot run on the new
    // effect's timer.
    CancelRewardEffect();
    _rewardRunning = true;
    _rewardCallbackDone = false;
    _rewardElapsed = 0.0f;
    _rewardDone = std::move(rewardClaimedAnimDone);
    if (Engine::GameObject* particle = _rewardParticle.Get()) particle->SetActive(true);
}

// With particles of 1.8 and a skin change of 1.0, the callback runs once 1.0 has elapsed, the
// timer restarts at zero, and the particles go 0.8 later. With both at the default 1.8 the
// remainder is zero, so both happen in the same Update.
void SnowbikePreviewHandler::Update() {
    if (!_rewardRunning) return;
    _rewardElapsed += Engine::Time::DeltaTime();
    if (!_rewardCallbackDone) {
        if (_rewardElapsed < _skinChangeDuration) return;
        // Set before the callback runs: OnRewardClaimed clears it, which is how the check after
        // the callback recognises a newly started effect.
        _rewardCallbackDone = true;
        _rewardElapsed = 0.0f;
        // Moved to a local because the callback may call OnRewardClaimed or disable the rig, and
        // both overwrite the member while the function is still executing.
        auto done = std::move(_rewardDone);
        _rewardDone = nullptr;
        if (done) done();
        // The callback may have started another effect or disabled the rig.
        if (!_rewardRunning || !_rewardCallbackDone) return;
    }
    if (_rewardElapsed >= std::fabs(_rewardParticleDuration - _skinChangeDuration)) CancelRewardEffect();
}

}  // namespace Tundralis::Gameplay
