#pragma once

namespace Tundralis::UI {

// The speech bubbles switched off and on around cinematics (SpeechBubbleModel
// implements it): off closes the player's bubbles.
class ISpeechBubblesSwitch {
public:
    virtual ~ISpeechBubblesSwitch() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Tundralis::UI
