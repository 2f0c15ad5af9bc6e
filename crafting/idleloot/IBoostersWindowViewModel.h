#pragma once

#include <memory>

#include "framework/IDisposable.h"

namespace Tundralis {

class IIdleLootBoosterViewModel;

// The boosters screen: its offers and the way back.
class IBoostersWindowViewModel : public Brask::IDisposable {
public:
    virtual void HandleBackButtonClick() = 0;
    virtual const std::shared_ptr<IIdleLootBoosterViewModel>& IdleLootBoosterViewModel() const = 0;
};

}  // namespace Tundralis
