#pragma once

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

class IHintsOwner;

// What a hint covers and who owns it (none: the independent owner).
class HintParams {
public:
    HintParams(IHintsOwner* owner, Engine::RectTransform* targetRectTransform, bool isTargetDynamic)
        : _owner(owner), _targetRectTransform(targetRectTransform), _isTargetDynamic(isTargetDynamic) {}

    IHintsOwner* Owner() const { return _owner; }
    Engine::RectTransform* TargetRectTransform() const { return _targetRectTransform.Get(); }
    // The target may move; the hint follows it each frame.
    bool IsTargetDynamic() const { return _isTargetDynamic; }

private:
    IHintsOwner* _owner;
    Engine::Ref<Engine::RectTransform> _targetRectTransform;
    bool _isTargetDynamic;
};

}  // namespace Brask::UICore
