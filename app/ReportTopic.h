#pragma once

#include <string_view>

#include "platform/core/Object.h"

namespace Engine {
class Component;
}
namespace Tundralis {
class Game;
}

namespace Tundralis::Host {

// The watcher behind one report topic: created only when its topic is picked,
// attached to the game root once, then fed every frame after LateUpdate.
// Handlers a watcher subscribes check `Alive()` first: the models they listen
// to may outlive it at shutdown, and it may outlive them.
class ReportTopic {
public:
    virtual ~ReportTopic() = default;

    void Bind(std::string_view topic, Engine::Ref<Engine::Component> owner);
    virtual void Attach(Game& game) = 0;
    virtual void Frame() {}

protected:
    // Prints "<topic>: <text>".
    void Print(std::string_view text) const;
    const Engine::Ref<Engine::Component>& Alive() const { return _owner; }

private:
    std::string_view _topic;
    Engine::Ref<Engine::Component> _owner;
};

}  // namespace Tundralis::Host
