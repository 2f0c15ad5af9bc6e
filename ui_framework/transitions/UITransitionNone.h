#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Brask::UICore {

// The instant transition: reports its end before Play returns. Entities that
// list no transition get one.
class UITransitionNone : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionNone, UITransitionBase)
    void Play(FinishCallback finishCallback) override;
    // Calls the last callback given to Play again, when there is one.
    void Interrupt() override;

private:
    FinishCallback _finishCallback;
};

}  // namespace Brask::UICore
