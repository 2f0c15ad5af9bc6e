#pragma once

#include "platform/tween/TweenControls.h"

namespace Engine {

class Tweens;
class Sequence;

// Handle to one pooled tween of a value (made by Tweens::To, Tweens::Punch or
// the target helpers). Cheap to copy; stale handles are harmless.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(TweenDetail::Handle handle) : TweenControls(handle) {}
};

}  // namespace Engine
