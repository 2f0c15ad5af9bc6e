/*
 * Runs a callback behind a catch-all, so the caller carries on even when it throws.
 */
#include "framework/Safely.h"

#include "framework/BraskLogger.h"

namespace Brask {

void Safely::Do(const std::function<void()>& action, bool logWarning) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        if (logWarning) BraskLogger::LogWarning("Safely: action failed", false);
    }
}

}  // namespace Brask
