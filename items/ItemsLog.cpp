#include "items/ItemsLog.h"

#include <utility>

#include "framework/BraskLogger.h"

namespace Tundralis {

namespace {
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
}  // namespace

void ItemsLog::Error(std::string_view text) {
    Brask::BraskLogger::LogError(text);
    if (Listener()) Listener()(std::string(text));
}

void ItemsLog::SetListener(std::function<void(const std::string&)> listener) { Listener() = std::move(listener); }

}  // namespace Tundralis
