#pragma once

#include <string>

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class GameplaySessionModel;
class GameStateBase;
}  // namespace Tundralis
namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis::Host {

// "tasks": the current story task once a gameplay session is up, and every
// change of it.
class TasksTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

    // "#1 <guid> (<what it asks>)", or "none".
    static std::string Describe(const Gameplay::Tasks::Task* task);

private:
    void OnStateSwitched();
    void TryListenToSession();
    void ReleaseSession();

    Engine::Ref<Game> _game;
    GameStateBase* _sessionState = nullptr;
    GameplaySessionModel* _session = nullptr;
    Engine::SubscriptionId _taskChangedId = 0;
};

}  // namespace Tundralis::Host
