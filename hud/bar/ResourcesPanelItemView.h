/*
 * Declares a slot component that is wired first, through ReadFields or SetViews, and then bound to
 * an item by Init. The accessors hand out borrowed pointers for code that animates or inspects the
 * slot. Binding again replaces the item, which lets a panel reuse the same slot for different
 * items.
 */
#pragma once

#include <memory>

#include "hud/bar/ResourcePanelItemEffect.h"
#include "hud/strips/RegenerationTimerView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IResourcesPanelItemViewModel;

// One bar slot: icon, amount, the gain flash and, for a refilling currency,
// its timer. Only interactable slots (currencies, or when asked) take taps.
class ResourcesPanelItemView : public Engine::Component {
public:
    ENGINE_CLASS(ResourcesPanelItemView, Component)
    static constexpr float HeightWithTimer = 104.0f;
    // SetTimerVisible picks between the two heights, so a slot grows by 104 - 70 = 34 while its
    // timer shows.
    static constexpr float HeightWithoutTimer = 70.0f;

    // Carries the same widgets that ReadFields looks up by name, for slots wired in code. A
    // pointer left null switches off just that widget's part.
    struct Views {
        Brask::UICore::UIButton* button = nullptr;
        RegenerationTimerView* regenerationTimer = nullptr;
        ResourcePanelItemEffect* effect = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* amountLabel = nullptr;
        Engine::LayoutElement* layoutElement = nullptr;
        Engine::Canvas* canvas = nullptr;
        Engine::Image* backgroundImage = nullptr;
        Engine::GraphicRaycaster* graphicRaycaster = nullptr;
        Engine::GameObject* getMoreIcon = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(const Views& views);
    // Call this after the widgets are wired, since it pushes the item's state into them straight
    // away. The observer carries the subscriptions, and isInteractable can only add taps, not take
    // them from a currency.
    void Init(std::shared_ptr<IResourcesPanelItemViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer, bool isInteractable);

    // Null until Init has bound a model; the slot keeps its share of the ownership.
    IResourcesPanelItemViewModel* ViewModel() const { return _viewModel.get(); }
    // Where icons of this item land.
    Engine::RectTransform* IconRect() const;
    // False until Init has run.
    bool IsInteractable() const { return _isInteractable; }
    Engine::Text* AmountLabel() const { return _amountLabel.Get(); }
    Engine::Canvas* NestedCanvas() const { return _canvas.Get(); }
    ResourcePanelItemEffect* Effect() const { return _effect.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
    // Also sets the slot's height and, for items with a timer, the get-more icon.
    void SetTimerVisible(bool visible);

    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<RegenerationTimerView> _regenerationTimer;
    Engine::Ref<ResourcePanelItemEffect> _effect;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _amountLabel;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    Engine::Ref<Engine::GameObject> _getMoreIcon;
    bool _isInteractable = false;
    // Filled by the IsCurrencyItem subscription and read by Init when it works out
    // _isInteractable.
    bool _isCurrency = false;
    std::shared_ptr<IResourcesPanelItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
