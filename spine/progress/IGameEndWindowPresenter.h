#pragma once

namespace Tundralis {

// What the story progress needs of the UI facade (UIModel implements it).
class IGameEndWindowPresenter {
public:
    virtual ~IGameEndWindowPresenter() = default;
    // ShowWindow<GameEndWindow> with the default show strategy.
    virtual void ShowGameEndWindow() = 0;
};

}  // namespace Tundralis
