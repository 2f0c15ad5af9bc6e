#pragma once

#include <map>
#include <memory>
#include <vector>

#include "crafting/views/IJoystickInputListener.h"
#include "framework/pools/SpareInstances.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/bar/ResourcesPanelItemView.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Engine {
class Template;
}

namespace Tundralis::UI {

// The bar on screen and the HUD's landing place for item icons: the static
// strip, the list (scrolling above 10 items, at least 800 minus the strip's
// height tall) while extended, the recent strip while collapsed.
class ResourcesPanelView : public Engine::Component,
                           public IResourcesFlightDestination,
                           public IJoystickInputListener {
public:
    ENGINE_CLASS(ResourcesPanelView, Component)
    static constexpr float MaxPanelHeight = 800.0f;
    static constexpr int MinItemsCountToEnableScroll = 11;

    struct Views {
        Engine::RectTransform* panelRoot = nullptr;
        const Engine::Template* itemPrototype = nullptr;
        const Engine::Template* staticItemPrototype = nullptr;
        Engine::GameObject* itemsRoot = nullptr;
        Engine::ScrollRect* itemsScrollRect = nullptr;
        Engine::RectTransform* itemHolder = nullptr;
        Engine::ContentSizeFitter* itemsViewportContentSizeFitter = nullptr;
        Engine::LayoutElement* itemsViewportLayoutElement = nullptr;
        Engine::RectTransform* recentItemHolder = nullptr;
        Brask::UICore::UIButton* arrowButton = nullptr;
        Engine::Transform* arrowTransform = nullptr;
        Engine::RectTransform* staticItemsHolder = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(const Views& views);
    void Init(std::shared_ptr<IResourcesPanelViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    // IResourcesFlightDestination
    Engine::RectTransform* GetDestination(ItemId id) override;
    // The HUD window's joystick press.
    void OnJoystickInput() override;

    // Makes one item view ahead of its first draw, until `count` were made
    // ahead; false once they were. The views wait inactive under the bar and
    // a draw takes them before it makes new ones.
    bool PrewarmItemView(int count);
    int SpareItemViewsCount() const { return _spareItems.WaitingCount(); }

    ResourcesPanelItemView* ListView(ItemId id) const;
    ResourcesPanelItemView* RecentView(ItemId id) const;
    ResourcesPanelItemView* StaticView(ItemId id) const;
    const std::vector<Engine::Ref<ResourcesPanelItemView>>& RecentViews() const { return _instantiatedRecentItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using ViewMap = std::map<ItemId, Engine::Ref<ResourcesPanelItemView>>;
    void Draw(const std::vector<ResourcesPanelItem>& items, const Engine::Template* prototype,
              Engine::RectTransform* holder, std::vector<Engine::Ref<ResourcesPanelItemView>>& views, ViewMap& map);
    void ToggleExtension(bool extended);
    void StartScrollRecalculation();
    void RecalculateScroll();
    void OnArrowClicked();
    void ScrollTo(const ResourcesPanelItemView& view);

    Engine::Ref<Engine::RectTransform> _panelRoot;
    const Engine::Template* _itemPrototype = nullptr;
    const Engine::Template* _staticItemPrototype = nullptr;
    Engine::Ref<Engine::GameObject> _itemsRoot;
    Engine::Ref<Engine::ScrollRect> _itemsScrollRect;
    Engine::Ref<Engine::RectTransform> _itemHolder;
    Engine::Ref<Engine::ContentSizeFitter> _itemsViewportContentSizeFitter;
    Engine::Ref<Engine::LayoutElement> _itemsViewportLayoutElement;
    Engine::Ref<Engine::RectTransform> _recentItemHolder;
    Engine::Ref<Brask::UICore::UIButton> _arrowButton;
    Engine::Ref<Engine::Transform> _arrowTransform;
    Engine::Ref<Engine::RectTransform> _staticItemsHolder;

    std::shared_ptr<IResourcesPanelViewModel> _viewModel;
    Brask::Reactive::IReactivePropertyObserver* _reactivePropertyObserver = nullptr;
    ViewMap _itemViewsByResourceType;
    ViewMap _recentItemViewsByResourceType;
    ViewMap _staticViewsByResourceType;
    std::vector<Engine::Ref<ResourcesPanelItemView>> _instantiatedItems;
    std::vector<Engine::Ref<ResourcesPanelItemView>> _instantiatedRecentItems;
    std::vector<Engine::Ref<ResourcesPanelItemView>> _instantiatedStaticItems;
    // Views made ahead; inactive under the bar itself.
    Brask::SpareInstances _spareItems;
    // The recalculation waits a frame for an active list's layout.
    bool _scrollRecalculationPending = false;
};

}  // namespace Tundralis::UI
