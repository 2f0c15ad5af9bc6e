#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// One role button of an NPC map entry: its type picture and background, its
// text, whether the story has unlocked it (fixed while the map is open), the
// exclamation mark of a finished craft or due delivery, and its two taps.
class INpcMapItemButtonViewModel : public Brask::IDisposable {
public:
    virtual const std::string& TypeIcon() const = 0;
    virtual const std::string& TypeBgIcon() const = 0;
    virtual const std::string& ButtonText() const = 0;
    virtual bool IsActive() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* ShowCraftFinishedNotification() = 0;
    virtual void HandleActiveButtonClick() = 0;
    virtual void HandleInactiveButtonClick() = 0;
};

}  // namespace Tundralis::UI
