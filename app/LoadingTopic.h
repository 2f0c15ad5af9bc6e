#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Object.h"

namespace Tundralis {
class GameLoadingModel;
}

namespace Tundralis::Host {

// "loading": the loading screen's shown progress by tenths, and its end.
class LoadingTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void OnProgress(float progress);

    Engine::Ref<Game> _game;
    GameLoadingModel* _loading = nullptr;
    int _tenthsPrinted = -1;
};

}  // namespace Tundralis::Host
