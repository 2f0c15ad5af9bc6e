#pragma once

#include <functional>
#include <utility>

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/hints/Hint.h"

namespace Engine {
class Image;
}

namespace Brask::UICore {

// A finger pressing its target: five press-and-release cycles of 1 s each,
// from the end of the show transition, then the finish callback.
class PressHint : public Hint {
public:
    ENGINE_CLASS(PressHint, Hint)
    static constexpr float PressInterval = 0.5f;
    static constexpr float PressDuration = 0.5f;
    static constexpr int PressCount = 5;

    PressHint();
    void ReadFields(Engine::FieldReader& fields) override;

    // Called after the fifth press.
    void Init(std::function<void()> animatingFinished) { _animatingFinished = std::move(animatingFinished); }
    // Counts presses from 0 again: the press under way becomes the first of five more.
    void Reset() { _currentPressCount = 0; }

    int CurrentPressCount() const { return _currentPressCount; }
    bool IsAnimating() const { return _keepAnimatingRoutine.IsRunning(); }

    void SetIcons(Engine::Image* iconPressing, Engine::Image* iconReleased, Engine::Image* pressArea);

protected:
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;
    void OnDestroy() override;

private:
    void StartAnimating();
    void StopAnimating();
    Engine::Routine KeepShowing();
    void SetStatePressing(bool isPressing);
    void AnimatePressArea();
    void ResetPressArea();

    Engine::RoutineHandle _keepAnimatingRoutine;
    std::function<void()> _animatingFinished;
    int _currentPressCount = 0;
    Engine::Sequence _pressAreaSequence;
    Engine::WaitForSeconds _waitForPress;
    Engine::WaitForSeconds _waitWhilePressing;
    Engine::Ref<Engine::Image> _iconPressing;
    Engine::Ref<Engine::Image> _iconReleased;
    Engine::Ref<Engine::Image> _pressArea;
};

}  // namespace Brask::UICore
