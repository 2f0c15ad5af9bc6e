#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/root/GameStateType.h"

namespace Tundralis {
class Game;
class GameLoadingModel;
class GameplaySessionModel;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Host {

// Sits before the root in the persistent scene so that it hears the first
// switch. Prints what the game does at its seams, one line each: every state switch,
// the loading screen's shown progress by tenths, and every change of the
// current story task. It only listens; the game runs the same without it.
class StateReporter : public Engine::Component {
public:
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Handlers hold the reporter weakly: the models they listen to may
    // outlive it at shutdown, and it may outlive them.
    void OnStateSwitched(GameStateType previous, GameStateType current);
    void OnLoadingProgress(float progress);
    void ReleaseSession();
    void TryListenToSession();

    Engine::Ref<Game> _game;  // the root, from the scene
    bool _subscribed = false;
    GameLoadingModel* _loading = nullptr;
    int _tenthsPrinted = -1;
    GameStateBase* _sessionState = nullptr;
    GameplaySessionModel* _session = nullptr;
    Engine::SubscriptionId _taskChangedId = 0;
};

}  // namespace Tundralis::Host
