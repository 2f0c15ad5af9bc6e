/*
 * Declares a reusable question window whose parts come from authored fields or from SetParts. Init
 * prepares one question, and the enable and disable hooks control when taps are heard.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::CloudSave {

// A generic yes/no question about a cloud choice: its text, and the two
// answers as events and callbacks. The first tap turns both buttons off.
class CloudSaveConfirmSelectionWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudSaveConfirmSelectionWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveConfirmSelectionWindow";

    // Both events are raised before the matching callback, so subscribers learn of the answer
    // first.
    Engine::Event<> SelectionConfirmed;
    Engine::Event<> SelectionDeclined;

    void ReadFields(Engine::FieldReader& fields) override;
    // The callbacks are moved into the window, so whatever they capture is held until other
    // callbacks replace them or the window is destroyed.
    void Init(const std::string& displayedText, std::function<void()> onConfirmed, std::function<void()> onDecline);
    // Changes what the answers do and leaves the displayed text alone.
    void SetActions(std::function<void()> onConfirmed, std::function<void()> onDecline);
    // Call this before the window is enabled, since OnEnable is where the buttons get their
    // listeners.
    void SetParts(Engine::Text* displayedText, Brask::UICore::UIButton* confirm, Brask::UICore::UIButton* decline);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmClicked();
    void OnDeclineClicked();
    void SetButtonsInteractable(bool interactable);

    Engine::Ref<Engine::Text> _displayedText;
    Engine::Ref<Brask::UICore::UIButton> _confirmButton;
    Engine::Ref<Brask::UICore::UIButton> _declineButton;
    std::function<void()> _onConfirmed;
    std::function<void()> _onDeclined;
    Brask::UICore::ButtonClickListening _confirmClick;
    Brask::UICore::ButtonClickListening _declineClick;
};

}  // namespace Tundralis::CloudSave
