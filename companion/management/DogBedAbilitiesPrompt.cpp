/*
 * Shows and hides the abilities button window as interactions with the dog bed start and end. Both
 * handlers are given arbitrary interactables and use a cast to pass over those that are not a dog
 * bed. The window is addressed by the bed's UI owner both times, so the end hides what the start
 * showed.
 */
#include "companion/management/DogBedAbilitiesPrompt.h"

#include <memory>

#include "companion/abilities/CompanionProgressableSimpleAbilitiesViewModel.h"
#include "companion/management/DogBedProgressable.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "tasks/kinds/ProgressableId.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay::Companion {

DogBedAbilitiesPrompt::DogBedAbilitiesPrompt(Brask::UICore::UIModel* ui, SettingsModel* settings,
                                             UI::UIFacadeModel* facade)
    : _ui(ui), _settings(settings), _facade(facade) {}

void DogBedAbilitiesPrompt::InteractionStarted(IInteractable& interactable) {
    auto* bed = dynamic_cast<DogBedProgressable*>(&interactable);
    Brask::UICore::UIModel* ui = _ui.Get();
    if (bed == nullptr || ui == nullptr || bed->Owner() == nullptr) return;
    // Copied to locals so that the callback captures the two models and not this prompt, and does
    // not depend on the prompt still existing when the window is handed over.
    SettingsModel* settings = _settings;
    UI::UIFacadeModel* facade = _facade;
    ui->ShowWorldWindow<UI::SimpleButtonGoWindow>(bed->Owner(), [settings, facade](UI::SimpleButtonGoWindow* window) {
        if (window == nullptr) return;
        window->Init(std::make_shared<CompanionProgressableSimpleAbilitiesViewModel>(
            settings, facade, ProgressableId::DogBedLevel, FriendshipableObjectId::DogCompanion));
    });
}

void DogBedAbilitiesPrompt::InteractionEnded(IInteractable& interactable) {
    auto* bed = dynamic_cast<DogBedProgressable*>(&interactable);
    Brask::UICore::UIModel* ui = _ui.Get();
    if (bed == nullptr || ui == nullptr || bed->Owner() == nullptr) return;
    ui->HideWorldWindow<UI::SimpleButtonGoWindow>(bed->Owner());
}

}  // namespace Tundralis::Gameplay::Companion
