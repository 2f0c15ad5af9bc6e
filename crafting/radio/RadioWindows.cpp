/*
 * Opens and closes the radio's two windows through the UI facade, giving each a new view model
 * bound to the radio model. Every call first asks Live for a usable facade and quietly does
 * nothing without one.
 */
#include "crafting/radio/RadioWindows.h"

#include <memory>

#include "crafting/radio/RadioGoWindow.h"
#include "crafting/radio/RadioSpot.h"
#include "crafting/radio/RadioViewModels.h"
#include "crafting/radio/RadioWindow.h"
#include "ui_framework/controllers/FlatShowStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

RadioWindows::RadioWindows(Brask::UICore::UIModel& ui) : _ui(&ui) {}

Brask::UICore::UIModel* RadioWindows::Live() const {
    // A facade being torn down has let its layers go.
    Brask::UICore::UIModel* ui = _ui.Get();
    return ui != nullptr && ui->IsInitialized() ? ui : nullptr;
}

void RadioWindows::ShowGoWindow(RadioSpot& spot, IRadioModel& model) {
    Brask::UICore::UIModel* ui = Live();
    Brask::UICore::UIOwner* owner = spot.UIOwner();
    // The go window hangs on the spot's UI owner, so a spot without one shows nothing.
    if (ui == nullptr || owner == nullptr) return;
    IRadioModel* radio = &model;
    // The view model is attached in the callback, once there is a window. The captured pointer
    // does not keep the model alive, so the model must outlive both the callback and the window's
    // use of it.
    ui->ShowWorldWindow<RadioGoWindow>(owner, [radio](RadioGoWindow* window) {
        if (window != nullptr) window->Init(std::make_shared<RadioGoWindowViewModel>(*radio));
    });
}

void RadioWindows::HideGoWindow(RadioSpot& spot) {
    Brask::UICore::UIModel* ui = Live();
    Brask::UICore::UIOwner* owner = spot.UIOwner();
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<RadioGoWindow>(owner);
}

void RadioWindows::ShowRadioPanel(IRadioModel& model, const RadioData* data) {
    Brask::UICore::UIModel* ui = Live();
    if (ui == nullptr) return;
    if (RadioWindow* panel = ui->ShowOverlayingPanel<RadioWindow>(Brask::UICore::FlatShowStrategy::Default))
        panel->Init(std::make_shared<RadioWindowViewModel>(model, data));
}

void RadioWindows::HideRadioPanel() {
    if (Brask::UICore::UIModel* ui = Live()) ui->HideOverlayingPanel<RadioWindow>();
}

}  // namespace Tundralis
