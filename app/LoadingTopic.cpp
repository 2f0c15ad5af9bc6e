/*
 * Reports loading progress by tenths, and its completion. Frame looks for the loading model until
 * it is found, then subscribes once; the callbacks do the printing.
 */
#include "app/LoadingTopic.h"

#include <cmath>
#include <cstdio>

#include "spine/loading/GameLoadingModel.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis::Host {

void LoadingTopic::Attach(Game& game) { _game = Engine::Ref<Game>(&game); }

void LoadingTopic::Frame() {
    if (_loading != nullptr || !_game) return;
    PersistentModelsHolder* holder = _game->GetPersistentModelsHolder();
    if (holder == nullptr) return;
    _loading = holder->Get<GameLoadingModel>(true);
    if (_loading == nullptr) return;
    _loading->ProgressChanged.Subscribe([this, alive = Alive()](float progress) {
        if (alive) OnProgress(progress);
    });
    _loading->LoadingCompleted.Subscribe([this, alive = Alive()] {
        if (alive) Print("completed");
    });
}

void LoadingTopic::OnProgress(float progress) {
    // The small margin keeps a value just under a tenth from rounding down. A jump from 0.2 to
    // 0.57 prints one line, and 0.58 then prints none.
    const int tenths = static_cast<int>(std::floor(progress * 10.0f + 1e-3f));
    if (tenths <= _tenthsPrinted) return;
    _tenthsPrinted = tenths;
    char text[32];
    std::snprintf(text, sizeof text, "progress %.2f", static_cast<double>(progress));
    Print(text);
}

}  // namespace Tundralis::Host
