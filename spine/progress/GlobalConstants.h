#pragma once

namespace Tundralis {

// UI timing shared by the task views and the expedition results.
class GlobalConstants {
public:
    static constexpr float TaskViewCompleteAnimationDelay = 0.0f;
    static constexpr float TaskViewCompleteShowDuration = 2.5f;
    static constexpr float ExpeditionResultsWindowAppearanceDelay = 3.0f;
    // How long after the current task changes the task views refresh and the
    // camera focuses on the new target (gameplay time).
    static constexpr float TaskViewUpdateDelay() { return TaskViewCompleteAnimationDelay + TaskViewCompleteShowDuration; }
};

}  // namespace Tundralis
