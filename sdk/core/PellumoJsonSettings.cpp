/*
 * Gives new reader settings an error handler that writes to the engine's log.
 */
#include "sdk/core/PellumoJsonSettings.h"

#include "platform/core/Log.h"

namespace Pellumo::PellumoSpace {

PellumoJsonSettings::PellumoJsonSettings()
    : onError([](const std::string& message) { Engine::Log::Error(message); }) {}

}  // namespace Pellumo::PellumoSpace
