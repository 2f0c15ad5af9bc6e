#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/inventory/CharacterViewModel.h"
#include "hud/inventory/EquipAnimation.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterVisual.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

// The preview survivor: a copy of the character rig in the window, dressed
// and posed by its view model. A gun change resets the animator ten frames
// later (again after a newer change); the interrupt routine steps with the
// view's frames.
class CharacterView : public Engine::Component {
public:
    ENGINE_CLASS(CharacterView, Component)
    static constexpr int RefreshAnimationsDelayFrames = 10;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<ICharacterViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    ICharacterViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<EquipAnimation>& EquipAnimations() const { return _equipAnimations; }
    // Frames left before the pending refresh; 0 when none is pending.
    int PendingRefreshFrames() const { return _refreshFramesLeft; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Clip = Gameplay::CharacterAnimation::Clip;

    void OnGunChanged(const Engine::Template* gun);
    void OnChangedOutfitSlot(EquipmentSlot slot);
    void OnInterrupt(bool active);
    void OnToolSkin(const ToolSkinSettings* skin);
    void RefreshAnimations();
    void OverrideInterruptWithEquipClip(EquipmentSlot slot);
    static Clip LoadClip(const std::string& path);

    Engine::Ref<Gameplay::CharacterVisual> _characterVisual;
    Engine::Ref<Gameplay::CharacterAnimation> _characterAnimation;
    Engine::Ref<Engine::MeshRenderer> _toolMeshRenderer;
    Engine::Ref<Engine::MeshFilter> _toolMeshFilter;
    std::string _idleClip;
    std::string _defaultInterruptClip;
    std::vector<EquipAnimation> _equipAnimations;
    // Loaded once on creation, so an equip reads no file.
    std::map<EquipmentSlot, Clip> _equipAnimationsDict;
    int _refreshFramesLeft = 0;
    bool _isInitialized = false;
    bool _isInitialCombatStateSet = false;
    std::shared_ptr<ICharacterViewModel> _viewModel;
    Engine::SubscriptionId _animationEvents = 0;
    bool _listening = false;
};

}  // namespace Tundralis::UI
