#pragma once

#include <functional>

namespace Tundralis {

class IGameLoadingWindow;

// What the Loading state needs of the UI facade (UIModel implements it; the
// state finds it among the persistent models).
class ILoadingWindowPresenter {
public:
    using WindowCreatedHandler = std::function<void(IGameLoadingWindow& window)>;

    virtual ~ILoadingWindowPresenter() = default;
    // ShowWindow<GameLoadingWindow> with the ReleaseAll strategy; onCreated
    // runs when the window object exists.
    virtual void ShowGameLoadingWindow(WindowCreatedHandler onCreated) = 0;
};

}  // namespace Tundralis
