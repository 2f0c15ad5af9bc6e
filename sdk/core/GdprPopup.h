#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Pellumo {

// The consent popup behind Pellumo::ShowGDPRPopup: the consent platform's
// privacy options where the mediation SDK says consent rules apply, else the
// SDK's own window on the persistent object "[GdprPopup]".
class GdprPopup : public Engine::Component {
public:
    static constexpr const char* kObjectName = "[GdprPopup]";

    static void ShowPopup();
    // The open window, or null.
    static GdprPopup* Current();

    // The accept button: records the consent and closes the window.
    void Accept();
    std::string TermsOfUseLink() const;
    std::string PrivacyPolicyLink() const;
};

}  // namespace Pellumo
