#include "framework/BraskLogger.h"

namespace Brask {

void BraskLogger::Log(std::string_view, bool) {}
void BraskLogger::LogWarning(std::string_view, bool) {}
void BraskLogger::LogError(std::string_view) {}

}  // namespace Brask
