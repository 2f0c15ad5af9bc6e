#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class GameplayCameraModel;
}

namespace Tundralis::Host {

// "camera": each focus of the gameplay camera: its start, its reached target and its end.
class CameraTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    Gameplay::GameplayCameraModel* _camera = nullptr;
    Engine::SubscriptionId _focus = 0;
    Engine::SubscriptionId _reached = 0;
    Engine::SubscriptionId _unfocus = 0;
};

}  // namespace Tundralis::Host
