#pragma once

namespace Tundralis::Gameplay {

// The entrance prompt's one button.
class IExpeditionEntranceGoWindowViewModel {
public:
    virtual ~IExpeditionEntranceGoWindowViewModel() = default;
    virtual void HandleEnterButtonClick() = 0;
};

}  // namespace Tundralis::Gameplay
