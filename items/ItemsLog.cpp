/*
 * Forwards the text unchanged to the framework logger as an error.
 */
#include "items/ItemsLog.h"

#include "framework/BraskLogger.h"

namespace Tundralis {

void ItemsLog::Error(std::string_view text) { Brask::BraskLogger::LogError(text); }

}  // namespace Tundralis
