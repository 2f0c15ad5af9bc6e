#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// A crafter's small prompt over the NPC: the exclamation bubble while one of
// its workshops holds a finished craft, the NPC's portrait, a verb title, its
// name, and the interact tap that opens the crafter's screen window.
class ICrafterPromptGoWindowViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>* IsExclamationBubbleVisible() = 0;
    virtual const std::string& CrafterImage() const = 0;
    virtual const std::string& TitleText() const = 0;
    virtual const std::string& NameText() const = 0;
    virtual void HandleInteractButtonClick() = 0;
};

}  // namespace Tundralis::UI
