#pragma once

namespace Tundralis::Gameplay {

// A big objective's task list, as the scene context finds it.
class IBigObjectiveTaskList {
public:
    virtual ~IBigObjectiveTaskList() = default;
};

}  // namespace Tundralis::Gameplay
