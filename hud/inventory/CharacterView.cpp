/*
 * Applies a character view model to the rig's visual, animator and tool renderer. Init binds the
 * view model's properties to handlers that run as values change, OnEnable puts the animator in its
 * starting pose and listens for the end of an interrupt, and Update counts down a delayed animator
 * refresh and steps the view model. OnEnable does nothing for the animator without a view model,
 * so Init has to come before the enable that starts the preview.
 */
#include "hud/inventory/CharacterView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "player/character/IGunView.h"

namespace Tundralis::UI {

void CharacterView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_characterVisual", _characterVisual);
    fields.Reference("_characterAnimation", _characterAnimation);
    fields.Reference("_toolMeshRenderer", _toolMeshRenderer);
    fields.Reference("_toolMeshFilter", _toolMeshFilter);
    _idleClip = fields.String("_idleClip");
    _defaultInterruptClip = fields.String("_defaultInterruptClip");
    // Emptied first so that reading the fields again does not append the entries twice.
    _equipAnimations.clear();
    for (size_t i = 0; i < fields.ArraySize("_equipAnimations"); ++i) {
        const Engine::FieldReader entry = fields.Element("_equipAnimations", i);
        EquipAnimation& animation = _equipAnimations.emplace_back();
        animation._slot = EnumField::Read(entry, "_slot", EquipmentSlot::Unset);
        animation._clip = entry.String("_clip");
    }
}

void CharacterView::Awake() {
    Component::Awake();
    // One clip per slot: the first entry of a slot wins.
    _equipAnimationsDict.clear();
    // Unset entries are left out. A clip that fails to load is stored as null and still takes the
    // slot, so a later entry for that slot is not tried.
    for (const EquipAnimation& animation : _equipAnimations)
        if (animation._slot != EquipmentSlot::Unset && !_equipAnimationsDict.contains(animation._slot))
            _equipAnimationsDict.emplace(animation._slot, LoadClip(animation._clip));
}

// A slot with no entry leaves the current interrupt clip as it is.
void CharacterView::OverrideInterruptWithEquipClip(EquipmentSlot slot) {
    const auto clip = _equipAnimationsDict.find(slot);
    if (clip == _equipAnimationsDict.end()) return;
    if (Gameplay::CharacterAnimation* animation = _characterAnimation.Get()) animation->OverrideInterruptAnimator(clip->second);
}

// Gives null for an empty path or a failed read. The failure is logged and goes no further, so one
// bad clip does not stop the rest of the setup.
CharacterView::Clip CharacterView::LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path);
    } catch (const std::exception& error) {
        Engine::Log::Error("Preview clip could not be read: " + std::string(error.what()));
        return nullptr;
    }
}

void CharacterView::Init(std::shared_ptr<ICharacterViewModel> viewModel,
                         Brask::Reactive::IReactivePropertyObserver& observer) {
    Gameplay::CharacterVisual* visual = _characterVisual.Get();
    Gameplay::CharacterAnimation* animation = _characterAnimation.Get();
    if (visual != nullptr) visual->ShowTool(false, false);
    // Drops what an earlier Init subscribed, so a second view model does not leave handlers
    // running twice. This happens even when the new view model is null.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->EquippedGun(), this, [this](const Engine::Template* const& gun) { OnGunChanged(gun); });
    observer.Subscribe(_viewModel->IsGunVisible(), this, [this](const bool& visible) {
        if (Gameplay::CharacterVisual* v = _characterVisual.Get()) v->ShowGun(visible, true, true, false);
    });
    // Gun visibility is watched twice. The visual takes the current value at once, but the
    // animator only takes later changes, because OnEnable gives it the first combat state.
    observer.SubscribeWithoutImmediateCall(_viewModel->IsGunVisible(), this, [this](const bool& visible) {
        if (Gameplay::CharacterAnimation* a = _characterAnimation.Get()) a->UpdateCombatState(visible, false);
    });
    observer.Subscribe(_viewModel->ChangedOutfitSlot(), this,
                       [this](const EquipmentSlot& slot) { OnChangedOutfitSlot(slot); });
    observer.Subscribe(_viewModel->IsIntroActive(), this, [this](const bool& active) {
        if (Gameplay::CharacterAnimation* a = _characterAnimation.Get()) a->UpdateIsIntroducing(active);
    });
    observer.Subscribe(_viewModel->IsInterruptActive(), this, [this](const bool& active) { OnInterrupt(active); });
    observer.Subscribe(_viewModel->IsToolVisible(), this, [this](const bool& visible) {
        if (Engine::MeshRenderer* tool = _toolMeshRenderer.Get()) tool->GetGameObject()->SetActive(visible);
    });
    observer.Subscribe(_viewModel->CurrentToolSkin(), this,
                       [this](const ToolSkinSettings* const& skin) { OnToolSkin(skin); });
    // The slot handler dresses one slot per change, so the outfit already worn is applied here in
    // full.
    if (visual != nullptr)
        for (const auto& [slot, assets] : _viewModel->EquippedOutfit()) visual->UpdateOutfit(slot, assets);
    if (animation != nullptr)
        if (Clip idle = LoadClip(_idleClip)) animation->OverrideIdleAnimator(idle);
    _isInitialized = true;
    // Lets the next enable set the combat state afresh for this view model.
    _isInitialCombatStateSet = false;
}

void CharacterView::OnGunChanged(const Engine::Template* gun) {
    Gameplay::CharacterVisual* visual = _characterVisual.Get();
    if (visual == nullptr) return;
    // The model is swapped first, then shown if the gun is meant to be visible, since a swap does
    // not change IsGunVisible and its handler would not run.
    visual->UpdateGun(gun, false);
    if (_viewModel->IsGunVisible()->Value()) visual->ShowGun(true, true, true, false);
    // A newer change restarts the wait.
    _refreshFramesLeft = RefreshAnimationsDelayFrames;
}

void CharacterView::OnChangedOutfitSlot(EquipmentSlot slot) {
    // Unset means no slot has changed.
    if (slot == EquipmentSlot::Unset) return;
    Gameplay::CharacterVisual* visual = _characterVisual.Get();
    const auto& outfit = _viewModel->EquippedOutfit();
    if (const auto found = outfit.find(slot); visual != nullptr && found != outfit.end()) {
        visual->UpdateOutfit(slot, found->second);
        visual->HandleOverlayTexture(true);
    }
    // Runs even when the slot has no outfit entry or there is no visual; only the slot's clip
    // matters here.
    OverrideInterruptWithEquipClip(slot);
}

void CharacterView::OnInterrupt(bool active) {
    Gameplay::CharacterAnimation* animation = _characterAnimation.Get();
    if (animation == nullptr) return;
    if (active) {
        const Gameplay::IGunView* gun = _characterVisual.Get() != nullptr ? _characterVisual.Get()->GunView() : nullptr;
        // Each activation picks the clip again and replaces an override left by an earlier equip:
        // the gun's own clip if a gun is held, else the default one. It is set before the flag
        // below, so the interrupt starts with the right clip.
        animation->OverrideInterruptAnimator(gun != nullptr ? gun->AnimationClips()._interruptClip
                                                            : LoadClip(_defaultInterruptClip));
    }
    animation->UpdateIsInterrupting(active);
}

void CharacterView::OnToolSkin(const ToolSkinSettings* skin) {
    if (skin == nullptr) return;
    if (Engine::MeshFilter* filter = _toolMeshFilter.Get())
        filter->SetSharedMesh(Engine::Mesh::Named(skin->Assets().Mesh.RuntimeKey()));
    // Without a valid key, or when the load fails, the renderer keeps the material it had, while
    // the mesh has already been changed.
    if (Engine::MeshRenderer* renderer = _toolMeshRenderer.Get(); renderer != nullptr && skin->Assets().Material.RuntimeKeyIsValid()) {
        try {
            renderer->SetSharedMaterial(Engine::Material::Load(skin->Assets().Material.RuntimeKey()));
        } catch (const std::exception& error) {
            Engine::Log::Error("Tool skin material could not be read: " + std::string(error.what()));
        }
    }
    OverrideInterruptWithEquipClip(skin->EquipmentSlot());
}

// Combat follows the gun's visibility and every other state set here is switched off, so no
// movement, gathering, shooting or melee pose outlasts a gun change.
void CharacterView::RefreshAnimations() {
    Gameplay::CharacterAnimation* animation = _characterAnimation.Get();
    if (animation == nullptr || _viewModel == nullptr) return;
    animation->UpdateCombatState(_viewModel->IsGunVisible()->Value(), false);
    animation->UpdateMovementState(false);
    animation->UpdateGatheringState(false, GatheringToolType::Undefined);
    animation->UpdateGatheringFailureState(false, GatheringToolType::Undefined);
    animation->UpdateShootingState(false);
    animation->UpdateMeleeState(false);
}

void CharacterView::OnEnable() {
    Component::OnEnable();
    Gameplay::CharacterAnimation* animation = _characterAnimation.Get();
    if (_viewModel == nullptr || animation == nullptr) return;
    const bool combat = _viewModel->IsGunVisible()->Value();
    // True only on the first enable after Init. Later enables go straight to the idle reset, which
    // takes the combat state as well.
    if (_isInitialized && !_isInitialCombatStateSet) {
        animation->UpdateCombatState(combat, true);
        if (Gameplay::CharacterVisual* visual = _characterVisual.Get()) visual->HandleOverlayTexture(true);
        _isInitialCombatStateSet = true;
    }
    animation->ResetToIdle(combat);
    // The flag keeps a repeated enable from subscribing a second time.
    if (!_listening) {
        _animationEvents = animation->AnimationEventReceived.Subscribe([this](Gameplay::CharacterAnimationEventType type) {
            // Closes the interrupt loop: the view model started it through IsInterruptActive and
            // learns here that the clip has ended.
            if (type == Gameplay::CharacterAnimationEventType::InterruptEnded && _viewModel != nullptr)
                _viewModel->HandleInterruptFinished();
        });
        _listening = true;
    }
}

void CharacterView::OnDisable() {
    // A pending refresh is dropped, as the next enable resets the animator anyway.
    _refreshFramesLeft = 0;
    if (Gameplay::CharacterVisual* visual = _characterVisual.Get()) visual->HandleOverlayTexture(false);
    // The subscription id has a meaning only while the flag is set. The flag is cleared below even
    // if the animation is gone, so the next enable can subscribe again.
    if (_listening)
        if (Gameplay::CharacterAnimation* animation = _characterAnimation.Get())
            animation->AnimationEventReceived.Unsubscribe(_animationEvents);
    _listening = false;
    Component::OnDisable();
}

void CharacterView::Update() {
    // A count of 10 reaches 0 on the tenth update, and the refresh runs once. A new gun after four
    // updates sets it back to 10, so the refresh comes on the fourteenth. The test for above zero
    // keeps an idle counter at 0.
    if (_refreshFramesLeft > 0 && --_refreshFramesLeft == 0) RefreshAnimations();
    // Fed with scaled time, so the interrupt routine follows the game's time scale.
    if (_viewModel != nullptr) _viewModel->Step(Engine::Time::ScaledTime());
}

}  // namespace Tundralis::UI
