/*
 * Declares a one-button world prompt whose widgets come either from serialized fields or from
 * SetParts. Init hands it a view model to show, and the click listening lives from enable to
 * disable.
 */
#pragma once

#include <memory>

#include "hud/windows/ISimpleButtonGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// A world-space prompt with an optional image and one button.
class SimpleButtonGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(SimpleButtonGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    // Virtual so that a derived prompt can fill further widgets after calling this one.
    virtual void Init(std::shared_ptr<ISimpleButtonGoWindowViewModel> viewModel);
    void OnButtonClicked();
    ISimpleButtonGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

    // Sets the references only: a button given after OnEnable is not listened to until the next
    // enable, and texts wait for Init.
    void SetParts(Engine::Image* image, Brask::UICore::UIButton* button, Engine::Text* text) {
        _image = image;
        _buttonStart = button;
        _buttonText = text;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Brask::UICore::UIButton> _buttonStart;
    Engine::Ref<Engine::Text> _buttonText;
    // Shared with whoever passed it to Init; null until then.
    std::shared_ptr<ISimpleButtonGoWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
