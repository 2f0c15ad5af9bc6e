/*
 * Declares the component for a single strip entry, bound to its view model through an observer
 * that the caller supplies.
 */
#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/ICrafterGoWindowItemCompactViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

// One item in work on a crafter's strip: icon and count, the running look
// (progress bar, taller count background) or the finished look.
class CrafterGoWindowItemCompactView : public Engine::Component {
public:
    ENGINE_CLASS(CrafterGoWindowItemCompactView, Component)
    static constexpr float InProgressCountBackgroundHeight = 104.0f;
    // Used whenever the in-progress flag is false, not when the complete flag turns true.
    static constexpr float CompletedCountBackgroundHeight = 81.0f;
    void ReadFields(Engine::FieldReader& fields) override;

    // The strip calls this for its entries on each redraw, so it must cope with a view that
    // already showed another craft. The observer is used during the call and is not stored here.
    void Init(std::shared_ptr<ICrafterGoWindowItemCompactViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleVisibilityChanged(bool visible);

private:
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Text> _countLabel;
    Engine::Ref<Engine::GameObject> _inProgressIcon;
    Engine::Ref<Engine::GameObject> _completedIcon;
    Engine::Ref<Engine::GameObject> _progressBarContainer;
    Engine::Ref<Engine::Image> _progressFill;
    Engine::Ref<Engine::RectTransform> _countBackground;
    // Held shared because the strip's view model can drop its list of items while this view still
    // refers to one.
    std::shared_ptr<ICrafterGoWindowItemCompactViewModel> _viewModel;
};

}  // namespace Tundralis::UI
