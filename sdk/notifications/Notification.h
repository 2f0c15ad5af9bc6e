#pragma once

#include <string>
#include <utility>

namespace Tundralis {

class ICrafterNPC;
namespace Gameplay {
class ICameraFocusable;
}

// One HUD notice: what to show and what a tap leads to (the crafter of a
// virtual workshop, else the object to focus). Both live with the scene of
// the state whose model queued the notice.
class Notification {
public:
    Notification(std::string icon, std::string text, Gameplay::ICameraFocusable* target, ICrafterNPC* virtualWorkshop)
        : _icon(std::move(icon)), _text(std::move(text)), _target(target), _virtualWorkshop(virtualWorkshop) {}

    // The sprite's address.
    const std::string& Icon() const { return _icon; }
    const std::string& Text() const { return _text; }
    Gameplay::ICameraFocusable* Target() const { return _target; }
    ICrafterNPC* VirtualWorkshop() const { return _virtualWorkshop; }

private:
    std::string _icon;
    std::string _text;
    Gameplay::ICameraFocusable* _target;
    ICrafterNPC* _virtualWorkshop;
};

}  // namespace Tundralis
