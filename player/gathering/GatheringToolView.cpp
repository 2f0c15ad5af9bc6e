/*
 * Drives the visible state of a tool model and its look. Show and Hide first stop both animations,
 * then switch the shown flag, the game object and the related effect objects, raising events
 * around the change. The shown flag, not the object's active state, decides whether a start event
 * goes out. The look takes a separate path: ApplySkin changes mesh and material, ApplyOffset the
 * transform, and both ignore a skin of another kind. Init has to run before a null skin can
 * restore the original look, because it stores that look.
 */
#include "player/gathering/GatheringToolView.h"

#include "items/catalogue/EnumField.h"
#include "items/inventory/ToolSkin.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

void GatheringToolView::ReadFields(Engine::FieldReader& fields) {
    _toolType = EnumField::Read(fields, "_toolType", GatheringToolType::Undefined);
    fields.Reference("_tip", _tip);
    _showTrail = fields.Bool("_showTrail", true);
    // The clip child is optional; without it GatherClip keeps its current value.
    if (fields.Has("_animationClips"))
        _animationClips.GatherClip = Engine::AssetReference::Read(fields.Child("_animationClips"), "_gatherClip");
    fields.Reference("_showAnimation", _showAnimation);
    fields.Reference("_hideAnimation", _hideAnimation);
    _gatheringToolHolder =
        EnumField::Read(fields, "_gatheringToolHolder", CharacterGatheringToolHolder::RightHand);
    fields.References("_activeStateRelatedObjects", _activeStateRelatedObjects);
    fields.Reference("_gatheringParticles", _gatheringParticles);
    fields.Reference("_gatheringParticlesSecondary", _gatheringParticlesSecondary);
    _autoDeactivateSecondary = fields.Bool("_autoDeactivateSecondary");
    fields.Reference("_meshFilter", _meshFilter);
    fields.Reference("_meshRenderer", _meshRenderer);
    // Only a starting value, since Init overwrites it with its argument.
    _isOnTheBack = fields.Bool("_isOnTheBack");
}

void GatheringToolView::Init(bool isOnTheBack, const ToolSkin* skin) {
    _isOnTheBack = isOnTheBack;
    // The own mesh and material are remembered before ApplySkin replaces them. Read afterwards
    // they would be the skin's, and taking the skin off could not bring the original look back.
    if (Engine::MeshFilter* filter = _meshFilter.Get()) _originalMesh = filter->GetSharedMesh();
    // Only the first material is kept, as ApplyMaterial sets a single one. A renderer without
    // materials leaves null here, which ApplyMaterial later ignores.
    if (Engine::Renderer* renderer = _meshRenderer.Get())
        _originalMaterial = renderer->GetSharedMaterials().empty() ? nullptr : renderer->GetSharedMaterials().front();
    ApplySkin(skin);
    if (_isOnTheBack) ApplyOffset(skin);
}

// The flag counts for this call only; _isOnTheBack is not changed by it.
void GatheringToolView::ApplyVisual(const ToolSkin* skin, bool isOnTheBack) {
    ApplySkin(skin);
    if (isOnTheBack) ApplyOffset(skin);
}

// Null counts as the own kind, so taking a skin off passes the check and reaches the restoring
// branches.
bool GatheringToolView::IsOwnKind(const ToolSkin* skin) const {
    return skin == nullptr || skin->Settings().ToolType() == _toolType;
}

void GatheringToolView::ApplySkin(const ToolSkin* skin) {
    if (!IsOwnKind(skin)) return;
    if (skin != nullptr) {
        // Mesh and material are applied independently: when one of them resolves to null its Apply
        // call does nothing and the current one stays, while the other still changes.
        ApplyMesh(Engine::Mesh::Named(skin->Settings().Assets().Mesh.RuntimeKey()));
        ApplyMaterial(LoadMaterial(skin->Settings().Assets().Material));
    } else {
        ApplyMesh(_originalMesh);
        ApplyMaterial(_originalMaterial);
    }
}

void GatheringToolView::ApplyOffset(const ToolSkin* skin) {
    if (!IsOwnKind(skin)) return;
    Engine::Transform& transform = *GetTransform();
    if (skin != nullptr) {
        transform.SetLocalPosition(skin->Settings().CompactPositionOffset());
        transform.SetLocalRotation(skin->Settings().CompactRotationOffset());
        transform.SetLocalScale(skin->Settings().CompactScaleOffset());
        return;
    }
    // Zero, not one: a back copy without a skin is not seen.
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(0.0f));
}

std::shared_ptr<Engine::Material> GatheringToolView::LoadMaterial(const Engine::AssetReference& material) {
    // A reference without a valid key gives null without an error in the log.
    if (!material.RuntimeKeyIsValid()) return nullptr;
    // An exception from reading the document ends here, so the skin change goes on with the
    // material the renderer already has.
    try {
        return Engine::Material::Load(material.RuntimeKey());
    } catch (const std::exception& error) {
        Engine::Log::Error("Tool skin material could not be read: " + std::string(error.what()));
        return nullptr;
    }
}

void GatheringToolView::ApplyMesh(std::shared_ptr<const Engine::Mesh> mesh) {
    Engine::MeshFilter* filter = _meshFilter.Get();
    if (mesh == nullptr || filter == nullptr) return;
    filter->SetSharedMesh(std::move(mesh));
}

void GatheringToolView::ApplyMaterial(std::shared_ptr<Engine::Material> material) {
    Engine::Renderer* renderer = _meshRenderer.Get();
    if (material == nullptr || renderer == nullptr) return;
    renderer->SetSharedMaterial(std::move(material));
}

void GatheringToolView::Show(bool immediately, bool activateEffects) {
    // The callback of a hide deactivates the object, so a hide still running has to end before the
    // view is shown again.
    StopAnimations();
    if (!immediately) {
        PlayShowAnimation(activateEffects);
        return;
    }
    // The old flag is read before it is overwritten. Showing a view that is already shown still
    // sets its scale, active state and effects but raises neither event; as _isShown starts true,
    // an immediate Show on a new view is silent too.
    const bool wasShown = _isShown;
    _isShown = true;
    // No animation runs on this path, so full size is set here in case a scale animation left
    // another value.
    GetTransform()->SetLocalScale(glm::vec3(1.0f));
    GetGameObject()->SetActive(true);
    if (!wasShown) AppearanceStarted.Raise();
    ShowActiveStateRelatedObjects(activateEffects);
    if (!wasShown) AppearanceCompleted.Raise();
}

void GatheringToolView::PlayShowAnimation(bool activateEffects) {
    GetGameObject()->SetActive(true);
    const bool wasShown = _isShown;
    _isShown = true;
    if (!wasShown) AppearanceStarted.Raise();
    // The effects wait until the appearance is complete. The callback holds a bare this, so it
    // must not run after the view is gone; OnDestroy stops both animations.
    auto completed = [this, activateEffects] {
        AppearanceCompleted.Raise();
        ShowActiveStateRelatedObjects(activateEffects);
    };
    // Without an animation the completion runs at once, so the same steps happen on either path.
    if (GatheringToolAnimation* animation = _showAnimation.Get()) animation->Play(completed);
    else completed();
}

void GatheringToolView::Hide(bool immediately) {
    StopAnimations();
    const bool wasShown = _isShown;
    _isShown = false;
    if (wasShown) HidingStarted.Raise();
    // The effects go off at once, before a hide animation has played, whereas an animated show
    // turns them on only at its end.
    ShowActiveStateRelatedObjects(false);
    if (immediately) {
        if (wasShown) HidingCompleted.Raise();
        GetGameObject()->SetActive(false);
        return;
    }
    PlayHideAnimation();
}

void GatheringToolView::PlayHideAnimation() {
    // Listeners of HidingCompleted run while the object is still active; it is switched off after
    // them, as in the immediate path of Hide.
    auto completed = [this] {
        HidingCompleted.Raise();
        GetGameObject()->SetActive(false);
    };
    if (GatheringToolAnimation* animation = _hideAnimation.Get()) animation->Play(completed);
    else completed();
}

void GatheringToolView::StopAnimations() {
    if (GatheringToolAnimation* show = _showAnimation.Get()) show->Stop();
    if (GatheringToolAnimation* hide = _hideAnimation.Get()) hide->Stop();
}

void GatheringToolView::ShowActiveStateRelatedObjects(bool show) {
    for (const auto& object : _activeStateRelatedObjects) SetActive(object, show);
}

void GatheringToolView::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    // A reference that no longer leads to an object is skipped, so one missing effect does not
    // stop the others.
    if (Engine::GameObject* live = object.Get()) live->SetActive(active);
}

void GatheringToolView::ActivateParticles() { SetActive(_gatheringParticles, true); }
void GatheringToolView::ActivateSecondaryParticles() { SetActive(_gatheringParticlesSecondary, true); }
void GatheringToolView::DeactivateSecondaryParticles() { SetActive(_gatheringParticlesSecondary, false); }

void GatheringToolView::DeactivateParticles() {
    // Without _autoDeactivateSecondary the secondary particles stay as they are until
    // DeactivateSecondaryParticles is called.
    if (_autoDeactivateSecondary) DeactivateSecondaryParticles();
    SetActive(_gatheringParticles, false);
}

// Listeners get the position of the view itself, not of the tip.
void GatheringToolView::MeleeHitPlayed() { OnHitPlayed.Raise(GetTransform()->GetPosition()); }

glm::vec3 GatheringToolView::TipProjectionOnTheGround() const {
    const Engine::Transform* tip = _tip.Get();
    glm::vec3 position = tip != nullptr ? tip->GetPosition() : GetTransform()->GetPosition();
    // Only the height is dropped: a tip at (2, 1.5, 3) gives (2, 0, 3).
    position.y = 0.0f;
    return position;
}

void GatheringToolView::SetAnimations(GatheringToolAnimation* show, GatheringToolAnimation* hide) {
    _showAnimation = Engine::Ref<GatheringToolAnimation>(show);
    _hideAnimation = Engine::Ref<GatheringToolAnimation>(hide);
}

void GatheringToolView::SetModel(Engine::MeshFilter* meshFilter, Engine::Renderer* meshRenderer) {
    _meshFilter = Engine::Ref<Engine::MeshFilter>(meshFilter);
    _meshRenderer = Engine::Ref<Engine::Renderer>(meshRenderer);
}

void GatheringToolView::SetParticles(Engine::GameObject* primary, Engine::GameObject* secondary,
                                     bool autoDeactivateSecondary) {
    _gatheringParticles = Engine::Ref<Engine::GameObject>(primary);
    _gatheringParticlesSecondary = Engine::Ref<Engine::GameObject>(secondary);
    _autoDeactivateSecondary = autoDeactivateSecondary;
}

void GatheringToolView::SetActiveStateRelatedObjects(std::vector<Engine::GameObject*> objects) {
    // The new list replaces the old one; objects dropped from it keep their current active state.
    _activeStateRelatedObjects.clear();
    for (Engine::GameObject* object : objects) _activeStateRelatedObjects.emplace_back(object);
}

}  // namespace Tundralis::Gameplay
