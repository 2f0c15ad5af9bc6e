#pragma once

namespace Tundralis::UI {

// The HUD's damage flash: one flash per call.
class IDamageReceivedView {
public:
    virtual ~IDamageReceivedView() = default;
    virtual void Show() = 0;
};

}  // namespace Tundralis::UI
