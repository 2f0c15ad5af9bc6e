#pragma once

namespace Tundralis::UI {

// The cloud-login warning's two buttons.
class ICloudLoginWarningWindowViewModel {
public:
    virtual ~ICloudLoginWarningWindowViewModel() = default;
    virtual void HandleLoginButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis::UI
