/*
 * Declares the window that joins the inventory's tabs, equipment slots, tools, stats and character
 * preview. The references and layout values come from ReadFields, and the view model arrives
 * through Init, which distributes its parts to the views. Button bindings follow the enabled state
 * instead, and reach the view model through the shared `_viewModel` member.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "hud/inventory/IInventoryWindowViewModel.h"
#include "hud/anim/RotatingElement.h"
#include "hud/inventory/CharacterView.h"
#include "hud/inventory/DogInventoryView.h"
#include "hud/inventory/SkinsView.h"
#include "items/views/EquipmentSlotView.h"
#include "items/views/InventoryToolView.h"
#include "items/views/ItemListView.h"
#include "items/views/SnowbikeSkinsView.h"
#include "items/views/StatView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UITogglesGroup.h"
#include "ui_framework/widgets/UIToggle.h"

namespace Tundralis::UI {

// A forward declaration is enough for the reference held below; the source file includes the full
// type, which it needs to call Init on the panel.
class ResourcesPanelView;

// The full-screen inventory window. The tab toggles are authored in the
// order of InventoryTabType; the list shows the first two tabs, the skins
// views the other two. The preview survivor moves aside when the dog stands
// beside it. It owns every binding of its views.
class InventoryWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(InventoryWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Call after ReadFields, since it works through the resolved references. Null is accepted and
    // ends the setup early.
    void Init(std::shared_ptr<IInventoryWindowViewModel> viewModel);
    // A borrowed pointer: the window keeps its shared ownership. Null before Init.
    IInventoryWindowViewModel* ViewModel() const { return _viewModel.get(); }
    ItemListView* ItemList() const { return _itemListView.Get(); }
    SnowbikeSkinsView* SnowbikeSkins() const { return _snowbikeSkinsView.Get(); }
    SkinsView* Skins() const { return _skinsView.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;

private:
    void UpdateTabs(InventoryTabType tab);
    void SetupSlots();
    void SetupCharactersViews();
    // The handler is a member function pointer of the interface, so the call still dispatches to
    // the implementation's override.
    void Bind(Brask::UICore::UIButton* button, void (IInventoryWindowViewModel::*handler)());
    void Unbind();

    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<InventoryToolView> _gatheringToolView;
    Engine::Ref<InventoryToolView> _shovelView;
    Engine::Ref<CharacterView> _characterView;
    Engine::Ref<RotatingElement> _characterPreviewRotator;
    Engine::Ref<DogInventoryView> _dogView;
    Engine::Ref<Brask::UICore::UITogglesGroup> _tabToggleGroup;
    Engine::Ref<Brask::UICore::UIToggle> _equipmentToggle;
    Engine::Ref<Brask::UICore::UIToggle> _resourceToggle;
    Engine::Ref<Brask::UICore::UIToggle> _skinsToggle;
    Engine::Ref<Brask::UICore::UIToggle> _snowBikeSkinsToggle;
    Engine::Ref<ItemListView> _itemListView;
    Engine::Ref<SkinsView> _skinsView;
    Engine::Ref<SnowbikeSkinsView> _snowbikeSkinsView;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<ResourcesPanelView> _resourcePanel;
    Engine::Ref<StatView> _wpStatView;
    Engine::Ref<StatView> _slStatView;
    // Filled and sized in ReadFields. Don't add or remove entries afterwards, as the reference
    // reader was given addresses inside them.
    std::vector<EquipmentSlotPair> _slots;

    // Passed to the preview rotator only with the dog shown; without it the offset is zero.
    glm::vec3 _contentOffset{-0.14f, 0.0f, 0.0f};
    glm::vec3 _initialPreviewRotationWithoutCompanion{0.0f, -23.685f, 0.0f};
    // A full turn, so the pair faces the same way as at 0 degrees, while the lone survivor starts
    // at -23.685.
    glm::vec3 _initialPreviewRotationWithCompanion{0.0f, 360.0f, 0.0f};
    // With these defaults the survivor stands at x 0.35 and the dog at x -0.3, which puts them
    // 0.65 apart sideways, with the dog also shifted 0.45 along z.
    glm::vec3 _characterViewWithCompanionPosition{0.35f, 0.0f, 0.0f};
    glm::vec3 _characterViewWithCompanionRotation{0.0f, -31.175f, 0.0f};
    glm::vec3 _companionViewPosition{-0.3f, 0.0f, 0.45f};
    glm::vec3 _companionViewRotation{0.0f, 30.0f, 0.0f};

    std::shared_ptr<IInventoryWindowViewModel> _viewModel;
    // Holds entries between OnEnable and OnDisable; dropping an entry destroys its listening
    // object.
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
