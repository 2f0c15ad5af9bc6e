#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// The task panel's two animations: a completed task swells the panel to 1.15
// while its completed decoration fades in, settles, waits and shrinks to 0;
// a new task drops the panel in from y = 200 back to its place. Fields:
// `_rectTransform` (the panel), `_completedState` (the decoration's image).
class TaskViewAnimations : public Engine::Component {
public:
    ENGINE_CLASS(TaskViewAnimations, Component)
    static constexpr float GrowScale = 1.15f;
    static constexpr float StepDuration = 0.5f;
    static constexpr float HoldDuration = 0.5f;
    static constexpr float ShrinkDuration = 0.2f;
    static constexpr float NewTaskStartY = 200.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    // For panels made by code (tests): call before the object wakes.
    void Setup(Engine::RectTransform* panel, Engine::Image* completedState);

    void PlayTaskCompletedAnimation();
    void PlayNewTaskAnimation();
    // Kills both without completing them.
    void StopAllAnimations();

    const glm::vec2& InitialAnchoredPosition() const { return _initialAnchoredPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _completedState;
    std::optional<Engine::Sequence> _taskCompletedAnimation;
    std::optional<Engine::Sequence> _newTaskAnimation;
    glm::vec2 _initialAnchoredPosition{0.0f};
};

}  // namespace Tundralis::UI
