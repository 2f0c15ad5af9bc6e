/*
 * Carries the settings of a single toast, fixed at construction, from whoever requests it to the
 * panel that plays it. The panel calls SetTextPosition before playing and CompleteAnimation at the
 * end.
 */
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/toast/IFloatingTextPanelViewModel.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// One toast's text, where it starts and which clock it runs on.
class FloatingTextPanelViewModel final : public IFloatingTextPanelViewModel {
public:
    FloatingTextPanelViewModel(Brask::UICore::UIModel& uiModel, std::string text, bool useCustomPosition,
                               glm::vec3 textPosition, bool useUnscaledTime);

    bool ShouldUseUnscaledTime() const override { return _shouldUseUnscaledTime; }
    Brask::Reactive::IReactiveProperty<std::string>* UpdatedTextInformation() override {
        // Points into this object, so it is valid only while the view model lives.
        return &_updatedTextInformation;
    }
    void CompleteAnimation(Brask::UICore::UIEntity& panel) override;
    void SetTextPosition(Engine::RectTransform& rect) override;
    // No subscription or tween is held here, so there is nothing to release.
    void Dispose() override {}

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    bool _useCustomPosition;
    // Ignored unless _useCustomPosition is set.
    glm::vec3 _textPosition;
    bool _shouldUseUnscaledTime;
    Brask::Reactive::ReactiveProperty<std::string> _updatedTextInformation;
};

}  // namespace Tundralis::UI
