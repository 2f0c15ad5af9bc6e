#pragma once

#include <functional>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::CloudSave {

// Asks whether to switch to the account the platform sign-in already belongs
// to. The first tap on either button turns both off, so one answer only.
class CloudSaveSignInConflictWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudSaveSignInConflictWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveSignInConflictWindow";

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::function<void()> onSignIn, std::function<void()> onDecline);
    void SetButtons(Brask::UICore::UIButton* confirm, Brask::UICore::UIButton* decline);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmClicked();
    void OnDeclineClicked();
    void SetButtonsInteractable(bool interactable);

    Engine::Ref<Brask::UICore::UIButton> _confirmButton;
    Engine::Ref<Brask::UICore::UIButton> _declineButton;
    std::function<void()> _onSignIn;
    std::function<void()> _onDecline;
    Brask::UICore::ButtonClickListening _confirmClick;
    Brask::UICore::ButtonClickListening _declineClick;
};

}  // namespace Tundralis::CloudSave
