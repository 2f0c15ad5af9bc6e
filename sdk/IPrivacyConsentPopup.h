#pragma once

namespace Tundralis {

// The publishing SDK model's privacy consent popup (PellumoModel.ShowGdpr).
class IPrivacyConsentPopup {
public:
    virtual ~IPrivacyConsentPopup() = default;
    virtual void ShowGdpr() = 0;
};

}  // namespace Tundralis
