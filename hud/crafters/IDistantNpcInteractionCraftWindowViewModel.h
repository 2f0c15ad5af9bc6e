#pragma once

#include <string>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

// The small window that reaches a crafter group's craft and trade windows from afar.
class IDistantNpcInteractionCraftWindowViewModel : public Brask::IDisposable {
public:
    ~IDistantNpcInteractionCraftWindowViewModel() override = default;
    virtual void HandleCraftButtonClick() = 0;
    virtual void HandleTradeButtonClick() = 0;
    virtual void HandleBackButtonClick() = 0;
    virtual const std::string& GetNpcIcon() const = 0;
};

}  // namespace Tundralis::UI
