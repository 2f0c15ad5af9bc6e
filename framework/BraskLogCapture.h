#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace Brask {

// Collects every framework log message written while it lives (innermost
// capture wins), so tests can assert the framework's diagnostics.
class BraskLogCapture {
public:
    BraskLogCapture();
    ~BraskLogCapture();
    BraskLogCapture(const BraskLogCapture&) = delete;
    BraskLogCapture& operator=(const BraskLogCapture&) = delete;

    const std::vector<Engine::LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(Engine::LogLevel level) const;
    bool Contains(Engine::LogLevel level, std::string_view message) const;
    bool ContainsSubstring(Engine::LogLevel level, std::string_view part) const;
    size_t Count(Engine::LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    friend class BraskLogger;
    static BraskLogCapture* Innermost();
    void Add(Engine::LogLevel level, std::string_view text);

    std::vector<Engine::LogEntry> _entries;
    BraskLogCapture* _previous = nullptr;
};

}  // namespace Brask
