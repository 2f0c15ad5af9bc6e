#pragma once

namespace Tundralis {

class IModelsHolder;
namespace Gameplay {
class HuntressNpc;
}

// Opens the huntress's scavenge window over her (the window's side
// implements it as a model of the holder).
class IHuntressScavengeWindows {
public:
    virtual ~IHuntressScavengeWindows() = default;
    virtual void ShowHuntressScavengeWindow(IModelsHolder& models, Gameplay::HuntressNpc& huntress) = 0;
};

}  // namespace Tundralis
