#pragma once

#include <string_view>

namespace Tundralis::UI {

// The HUD's short-lived text panel, shown by the UI facade as the overlaying
// panel FloatingTextPanel with the default flat show strategy.
class IToastPresenter {
public:
    virtual ~IToastPresenter() = default;

    virtual void ShowToast(std::string_view text) = 0;
};

}  // namespace Tundralis::UI
