#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"

namespace Tests {

// The UI facade as a scene switch asks it for the scene-loading window: no
// window ever shows and nothing finishes showing; a test's presenter says what
// a request to show one does.
class SilentSceneLoadingPresenter : public Tundralis::ISceneLoadingWindowPresenter {
public:
    void HideAllPanels() override {}
    void ReleaseAllWorldWindows() override {}
    void ReleaseAllTooltips() override {}
    void ReleaseAllHints() override {}
    Tundralis::ISceneLoadingWindow* GetSceneLoadingWindowOnTop() override { return nullptr; }
    Engine::SubscriptionId SubscribeUIEntityShowingCompleted(ShowingCompletedHandler handler) override {
        return _shown.Subscribe(std::move(handler));
    }
    bool UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) override { return _shown.Unsubscribe(id); }

private:
    Engine::Event<Tundralis::ISceneLoadingWindow*> _shown;
};

}  // namespace Tests
