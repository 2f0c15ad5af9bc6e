/*
 * Keeps the live captures as a stack linked through _previous, with the newest on top.
 * Construction pushes, destruction unlinks, and Innermost gives the top one or null. The queries
 * scan the recorded entries.
 */
#include "framework/BraskLogCapture.h"

namespace Brask {

namespace {
// Returns a reference to the static pointer, so callers can replace the top as well as read it.
BraskLogCapture*& Top() {
    static BraskLogCapture* top = nullptr;
    return top;
}
}  // namespace

BraskLogCapture::BraskLogCapture() : _previous(Top()) { Top() = this; }

BraskLogCapture::~BraskLogCapture() {
    // Captures end in reverse order of creation; one ended out of order is unlinked where it sits.
    if (Top() == this) {
        Top() = _previous;
        return;
    }
    for (BraskLogCapture* c = Top(); c != nullptr; c = c->_previous) {
        // With A, B and C created in that order, ending B first makes C point to A, so no link to
        // the destroyed B remains.
        if (c->_previous == this) {
            c->_previous = _previous;
            return;
        }
    }
}

BraskLogCapture* BraskLogCapture::Innermost() { return Top(); }

void BraskLogCapture::Add(Engine::LogLevel level, std::string_view text) {
    // Copies the text, so the caller's view need not outlive the call.
    _entries.push_back(Engine::LogEntry{level, std::string(text), {}});
}

std::vector<std::string> BraskLogCapture::Messages(Engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& entry : _entries)
        if (entry.level == level) out.push_back(entry.message);
    return out;
}

// Needs the whole message to match; ContainsSubstring accepts a part.
bool BraskLogCapture::Contains(Engine::LogLevel level, std::string_view message) const {
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message == message) return true;
    return false;
}

bool BraskLogCapture::ContainsSubstring(Engine::LogLevel level, std::string_view part) const {
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message.find(part) != std::string::npos) return true;
    return false;
}

size_t BraskLogCapture::Count(Engine::LogLevel level) const {
    size_t n = 0;
    for (const auto& entry : _entries)
        if (entry.level == level) ++n;
    return n;
}

}  // namespace Brask
