#pragma once

namespace Tundralis {

class GameLoadingModel;

// The game-loading window as the Loading state drives it (GameLoadingWindow
// implements it).
class IGameLoadingWindow {
public:
    virtual ~IGameLoadingWindow() = default;
    // Binds the window to a new GameLoadingWindowViewModel over the loading model.
    virtual void Init(GameLoadingModel& loadingModel) = 0;
};

}  // namespace Tundralis
