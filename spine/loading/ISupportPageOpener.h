#pragma once

namespace Tundralis {

// What the loading window needs of the SDK support model (PellumoSupportModel
// implements it).
class ISupportPageOpener {
public:
    virtual ~ISupportPageOpener() = default;
    // Starts opening the support page without waiting for it.
    virtual void ShowSupportPage() = 0;
};

}  // namespace Tundralis
