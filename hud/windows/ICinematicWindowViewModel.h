#pragma once

#include <string>

namespace Tundralis::UI {

// What the cinematic letter-box window shows.
class ICinematicWindowViewModel {
public:
    virtual ~ICinematicWindowViewModel() = default;
    virtual std::string Header() const = 0;
};

}  // namespace Tundralis::UI
