#pragma once

#include <functional>

namespace Brask {

class Safely {
public:
    // Runs the action and swallows whatever it throws, silently whatever
    // logWarning says; a missing action does nothing.
    static void Do(const std::function<void()>& action, bool logWarning = false);
};

}  // namespace Brask
