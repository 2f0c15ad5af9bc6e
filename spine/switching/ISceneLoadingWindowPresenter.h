#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Tundralis {

class ISceneLoadingWindow;

// What the scene switch needs of the UI facade (UIModel implements it).
class ISceneLoadingWindowPresenter {
public:
    using WindowCreatedHandler = std::function<void(ISceneLoadingWindow& window)>;
    // The view that finished showing, as a scene-loading window; null for any other view.
    using ShowingCompletedHandler = std::function<void(ISceneLoadingWindow* sceneLoadingWindow)>;

    virtual ~ISceneLoadingWindowPresenter() = default;

    // ShowWindow<SceneLoadingWindow, UITransitionFadeIn or UITransitionNone,
    // UITransitionFadeOut> with the ReleaseAllCut strategy: faded in when
    // smooth, at once otherwise. onCreated runs when the window object exists.
    virtual void ShowSceneLoadingWindow(bool smoothUITransition, WindowCreatedHandler onCreated) = 0;
    virtual void HideAllPanels() = 0;
    virtual void ReleaseAllWorldWindows() = 0;
    virtual void ReleaseAllTooltips() = 0;
    virtual void ReleaseAllHints() = 0;
    // GetWindowOnTop() when it is a scene-loading window; null otherwise.
    virtual ISceneLoadingWindow* GetSceneLoadingWindowOnTop() = 0;
    // The bridge event UIEntityShowingCompleted (UIModel.Events).
    virtual Engine::SubscriptionId SubscribeUIEntityShowingCompleted(ShowingCompletedHandler handler) = 0;
    virtual bool UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) = 0;
};

}  // namespace Tundralis
