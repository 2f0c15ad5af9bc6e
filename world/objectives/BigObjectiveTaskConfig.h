#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

namespace Tasks {
class TaskSettings;
}

// One range of story tasks during which a big objective is active, with the
// texts of its world window. Tasks are named by their settings' GUID or name.
class BigObjectiveTaskConfig {
public:
    const std::string& TaskToEnd() const { return _taskToEnd; }
    const std::string& TaskToStartShowWindow() const { return _taskToStartShowWindow; }
    const glm::vec3& WindowOffset() const { return _windowOffset; }
    const std::string& OverrideIcon() const { return _overrideIcon; }
    const std::string& OverrideText() const { return _overrideText; }
    const std::string& OverrideTitleText() const { return _overrideTitleText; }
    // The authored scale when above 0, else 1.
    float TaskIconScale() const { return _taskIconScale > 0.0f ? _taskIconScale : 1.0f; }

    void SetRange(std::string start, std::string end) {
        _taskToStartShowWindow = std::move(start);
        _taskToEnd = std::move(end);
    }
    // Whether the current task index lies in the range (both ends included);
    // a start task missing from the list counts as started, a missing end never matches.
    bool Contains(const std::vector<const Tasks::TaskSettings*>& tasks, int currentIndex) const;
    static int IndexOf(const std::vector<const Tasks::TaskSettings*>& tasks, const std::string& key);

    // `_taskToEnd`, `_taskToStartShowWindow`, `_windowOffset`, `_overrideIcon`,
    // `_overrideText`, `_overrideTitleText`, `_taskIconScale`.
    void ReadFields(const Engine::FieldReader& fields);

private:
    std::string _taskToEnd;
    std::string _taskToStartShowWindow;
    glm::vec3 _windowOffset{0.0f};
    std::string _overrideIcon;
    std::string _overrideText;
    std::string _overrideTitleText;
    float _taskIconScale = 0.0f;
};

}  // namespace Tundralis::Gameplay
