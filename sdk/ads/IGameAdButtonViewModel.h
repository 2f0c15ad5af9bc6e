#pragma once

#include <string>

namespace Tundralis::UI {

// The cross-promotion button of a promoted game: its picture and its tap.
class IGameAdButtonViewModel {
public:
    virtual ~IGameAdButtonViewModel() = default;

    // Empty when the local settings have no row for the game.
    virtual const std::string& Icon() const = 0;
    virtual void OnButtonClicked() = 0;
};

}  // namespace Tundralis::UI
