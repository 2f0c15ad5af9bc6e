#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "platform/core/Color.h"

namespace Tundralis::UI {

// What the upgraded panel shows after a claimed upgrade of a station: the old
// and the new icon and level under a header; told when the panel is fully in.
class IUpgradedPanelViewModel : public Brask::IDisposable {
public:
    virtual const std::string& PreviousIcon() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual int PreviousLevel() const = 0;
    virtual int NewLevel() const = 0;
    virtual const std::string& HeaderText() const = 0;
    virtual const std::string& HeaderBackground() const = 0;
    virtual Engine::Color AccentColor() const = 0;
    virtual void HandleShowCompleted() = 0;
};

}  // namespace Tundralis::UI
