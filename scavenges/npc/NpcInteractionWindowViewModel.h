#pragma once

#include <functional>
#include <utility>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// A click relay for the NPC interact window; the window itself takes its action directly.
class NpcInteractionWindowViewModel : public Brask::IDisposable {
public:
    NpcInteractionWindowViewModel(IModelsHolder&, std::function<void()> action) {
        _onButtonClickEvent.Subscribe(std::move(action));
    }
    void OnButtonClick() { _onButtonClickEvent.Raise(); }
    void Dispose() override {}

private:
    Engine::Event<> _onButtonClickEvent;
};

}  // namespace Tundralis::Gameplay
