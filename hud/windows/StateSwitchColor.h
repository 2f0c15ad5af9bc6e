/*
 * Holds two colours, set by the constructor or read from fields; choosing between them is left to
 * the caller.
 */
#pragma once

#include "platform/core/Color.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::UI {

// A colour pair for a positive and a negative state.
class StateSwitchColor {
public:
    StateSwitchColor() = default;
    StateSwitchColor(const Engine::Color& positive, const Engine::Color& negative)
        : _positive(positive), _negative(negative) {}
    void ReadFields(const Engine::FieldReader& fields);

    const Engine::Color& Positive() const { return _positive; }
    const Engine::Color& Negative() const { return _negative; }

private:
    // White until set, and also the fallback ReadFields passes when it runs on a default-made
    // pair.
    Engine::Color _positive = Engine::Color::White();
    Engine::Color _negative = Engine::Color::White();
};

}  // namespace Tundralis::UI
