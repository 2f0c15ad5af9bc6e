#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The destroy-task marker: whether the player's tool is too weak, and the badge.
class IDestroyTaskGoWindowViewModel : public Brask::IDisposable {
public:
    ~IDestroyTaskGoWindowViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<bool>* ToggleRequiredToolLevel() = 0;
    virtual const std::string& RequiredToolLevelText() const = 0;
    virtual const std::string& RequiredToolSprite() const = 0;
};

}  // namespace Tundralis::UI
