#pragma once

namespace Tundralis::Gameplay {

// A scene object the gameplay camera can frame. Its members belong to the
// camera code; task code only hands focusables over.
class ICameraFocusable {
public:
    virtual ~ICameraFocusable() = default;
};

}  // namespace Tundralis::Gameplay
