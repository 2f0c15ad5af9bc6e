#pragma once

#include <utility>

#include "platform/core/Object.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::UICore {

// One click listener a view keeps on a button while it wants the clicks,
// usually from OnEnable to OnDisable. It remembers the button it added to, so
// stopping removes from that one even when the view's field changed since, and
// does nothing once the button is gone. Destroying it stops it.
class ButtonClickListening {
public:
    ButtonClickListening() = default;
    ButtonClickListening(UIButton* button, UIButtonEvent::Action action) { Listen(button, std::move(action)); }
    ~ButtonClickListening() { Stop(); }

    ButtonClickListening(const ButtonClickListening&) = delete;
    ButtonClickListening& operator=(const ButtonClickListening&) = delete;
    ButtonClickListening(ButtonClickListening&& other) noexcept;
    ButtonClickListening& operator=(ButtonClickListening&& other) noexcept;

    // Listens to `button` with `action`, once: again with the same button and
    // an equal action it does nothing; with another, it stops the first. A
    // missing button only stops.
    void Listen(UIButton* button, UIButtonEvent::Action action);
    void Stop();
    bool IsListening() const { return _listening; }

private:
    Engine::Ref<UIButton> _button;
    UIButtonEvent::Action _action;
    bool _listening = false;
};

}  // namespace Brask::UICore
