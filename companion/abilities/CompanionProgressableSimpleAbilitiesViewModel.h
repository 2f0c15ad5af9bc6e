/*
 * Holds what a single button needs to draw itself and react: a fixed text, an optional image and a
 * click handler. The image name doubles as the visibility flag, so the two cannot disagree.
 */
#pragma once

#include <string>

#include "hud/windows/ISimpleButtonGoWindowViewModel.h"
#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::UI {
class UIFacadeModel;
}

namespace Tundralis {

class SettingsModel;
// The fixed underlying type makes this a complete type, so the id can be stored by value without
// including its definition.
enum class ProgressableId : int;

// The "Abilities" button over the dog's bed: opens the companion abilities
// window of the bed's progressable, with the companion's type icon.
class CompanionProgressableSimpleAbilitiesViewModel final : public UI::ISimpleButtonGoWindowViewModel {
public:
    CompanionProgressableSimpleAbilitiesViewModel(SettingsModel* settings, UI::UIFacadeModel* facade,
                                                  ProgressableId progressableId, FriendshipableObjectId companionId);
    // Dispose may already have run by then; clearing the event a second time changes nothing.
    ~CompanionProgressableSimpleAbilitiesViewModel() override { Dispose(); }

    Engine::Event<>& ButtonClicked() override { return _buttonClicked; }
    bool IsImageVisible() const override { return !_image.empty(); }
    const std::string& ImageSprite() const override { return _image; }
    const std::string& ButtonText() const override { return _text; }
    void HandlButtonClick() override;
    void Dispose() override;

private:
    // Not owned and may be null; when set, it must outlive the last click.
    UI::UIFacadeModel* _facade;
    ProgressableId _progressableId;
    std::string _image;
    std::string _text = "Abilities";
    Engine::Event<> _buttonClicked;
};

}  // namespace Tundralis
