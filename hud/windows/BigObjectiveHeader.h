#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {
class BigObjectiveTaskConfig;
namespace Tasks {
class TaskSettings;
}
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

// The header values both big objective windows take from their config: the
// override text, else the description of the task that ends the range (found
// in the running sequence); the override icon, else that task's main icon;
// the title as authored; the offset; the icon scale (1 unless above 0).
struct BigObjectiveHeader {
    std::string description;
    std::string icon;
    std::string title;
    glm::vec3 offset{0.0f};
    float iconScale = 1.0f;

    static BigObjectiveHeader Of(const Gameplay::BigObjectiveTaskConfig& config,
                                 const std::vector<const Gameplay::Tasks::TaskSettings*>& tasks);
};

}  // namespace Tundralis::UI
