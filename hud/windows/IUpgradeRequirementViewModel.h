#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// One required item of an upgrade offer: its icon, the amount asked for and
// whether the player holds it.
class IUpgradeRequirementViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Icon() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Count() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* HasEnough() = 0;
    virtual void HandleFindButtonClick() = 0;
};

}  // namespace Tundralis::UI
