#pragma once

#include <string>

namespace Engine {

// The system copy buffer. Headless, it only keeps the last text put on it;
// its state is the device's and survives a whole-game reload.
class Clipboard {
public:
    static void SetText(std::string text) { Buffer() = std::move(text); }
    static const std::string& GetText() { return Buffer(); }

private:
    static std::string& Buffer() {
        static std::string buffer;
        return buffer;
    }
};

}  // namespace Engine
