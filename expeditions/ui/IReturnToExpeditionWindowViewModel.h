#pragma once

namespace Tundralis::Gameplay {

// The return prompt's two buttons.
class IReturnToExpeditionWindowViewModel {
public:
    virtual ~IReturnToExpeditionWindowViewModel() = default;
    virtual void HandleReturnButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis::Gameplay
