#pragma once

#include <string>

#include "hud/windows/ICinematicWindowViewModel.h"

namespace Tundralis::UI {

// The expeditions' cinematics show no header.
class CinematicWindowExpeditionsViewModel final : public ICinematicWindowViewModel {
public:
    std::string Header() const override { return _header; }

private:
    std::string _header;
};

}  // namespace Tundralis::UI
