#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "items/GatheringToolType.h"
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "player/gathering/CharacterGatheringToolHolder.h"
#include "player/gathering/GatheringToolAnimation.h"
#include "player/gathering/GatheringToolAnimationClips.h"

namespace Tundralis {
class ToolSkin;
}

namespace Tundralis::Gameplay {

// The model of a gathering tool, held in the avatar's hand or carried on its
// back. It appears and disappears with its animations and raises events that
// sounds and effects follow. A tool skin of its kind puts its mesh and
// material (asset references: a mesh name and a material document, resolved
// here) on the model's mesh filter and renderer. A new view counts as shown.
class GatheringToolView : public Engine::Component {
public:
    ENGINE_CLASS(GatheringToolView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<> AppearanceStarted;
    Engine::Event<> AppearanceCompleted;
    Engine::Event<> HidingStarted;
    Engine::Event<> HidingCompleted;
    Engine::Event<glm::vec3> OnHitPlayed;

    GatheringToolType ToolType() const { return _toolType; }
    bool ShowTrail() const { return _showTrail; }
    const GatheringToolAnimationClips& AnimationClips() const { return _animationClips; }
    CharacterGatheringToolHolder Holder() const { return _gatheringToolHolder; }
    bool IsOnTheBack() const { return _isOnTheBack; }
    bool IsShown() const { return _isShown; }

    // Null skin: the tool's own look (and, on the back, scale zero).
    void Init(bool isOnTheBack, const ToolSkin* skin);
    void ApplyVisual(const ToolSkin* skin, bool isOnTheBack);
    void Show(bool immediately, bool activateEffects);
    void Hide(bool immediately);
    void PlayShowAnimation(bool activateEffects);
    void PlayHideAnimation();
    void StopAnimations();
    void ShowActiveStateRelatedObjects(bool show);
    // A skin of another tool kind changes nothing.
    void ApplySkin(const ToolSkin* skin);
    void ApplyOffset(const ToolSkin* skin);
    // Nothing without a value or without the component to put it on.
    void ApplyMesh(std::shared_ptr<const Engine::Mesh> mesh);
    void ApplyMaterial(std::shared_ptr<Engine::Material> material);
    void ActivateParticles();
    void DeactivateParticles();
    void ActivateSecondaryParticles();
    void DeactivateSecondaryParticles();
    void MeleeHitPlayed();
    // The tip's position at height 0 (the view's own without a tip).
    glm::vec3 TipProjectionOnTheGround() const;

    // For code that builds a view itself (tests, the rig).
    void SetToolType(GatheringToolType type) { _toolType = type; }
    void SetAnimations(GatheringToolAnimation* show, GatheringToolAnimation* hide);
    void SetModel(Engine::MeshFilter* meshFilter, Engine::Renderer* meshRenderer);
    void SetParticles(Engine::GameObject* primary, Engine::GameObject* secondary, bool autoDeactivateSecondary);
    void SetActiveStateRelatedObjects(std::vector<Engine::GameObject*> objects);
    void SetTip(Engine::Transform* tip) { _tip = Engine::Ref<Engine::Transform>(tip); }

protected:
    void OnDestroy() override { StopAnimations(); }

private:
    bool IsOwnKind(const ToolSkin* skin) const;
    // The skin's material document; null, logged, when it cannot be read.
    static std::shared_ptr<Engine::Material> LoadMaterial(const Engine::AssetReference& material);
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

    GatheringToolType _toolType = GatheringToolType::Undefined;
    Engine::Ref<Engine::Transform> _tip;
    bool _showTrail = true;
    GatheringToolAnimationClips _animationClips;
    Engine::Ref<GatheringToolAnimation> _showAnimation;
    Engine::Ref<GatheringToolAnimation> _hideAnimation;
    CharacterGatheringToolHolder _gatheringToolHolder = CharacterGatheringToolHolder::RightHand;
    std::vector<Engine::Ref<Engine::GameObject>> _activeStateRelatedObjects;
    Engine::Ref<Engine::GameObject> _gatheringParticles;
    Engine::Ref<Engine::GameObject> _gatheringParticlesSecondary;
    bool _autoDeactivateSecondary = false;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    bool _isOnTheBack = false;
    std::shared_ptr<const Engine::Mesh> _originalMesh;
    std::shared_ptr<Engine::Material> _originalMaterial;
    bool _isShown = true;
};

}  // namespace Tundralis::Gameplay
