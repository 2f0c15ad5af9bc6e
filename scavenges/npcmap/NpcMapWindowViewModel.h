#pragma once

#include <set>

#include "crafting/CraftersGroupId.h"
#include "scavenges/npcmap/INpcMapWindowViewModel.h"
#include "scavenges/npcmap/NpcMapContext.h"

namespace Tundralis::UI {

// The NPC map: one entry per crafter group listed by the story (its unlock
// task completed or current, or none), ordered by the task's story number
// with the later authored of equal numbers first, then one entry per
// delivery contact whose source is in the scene, in contact order. Built
// once when the window opens.
class NpcMapWindowViewModel final : public INpcMapWindowViewModel {
public:
    // The thermo-suit station has a window of its own and no entry.
    static const std::set<CraftersGroupId>& IgnoredGroups();

    explicit NpcMapWindowViewModel(const NpcMapContext& context);
    ~NpcMapWindowViewModel() override { Dispose(); }

    const Items& MapItems() const override { return _mapItems; }
    void HandleBackButtonClick() override;
    void Dispose() override;

private:
    void Insert(int unlockNumber, std::shared_ptr<INpcMapItemViewModel> item);

    NpcMapContext _c;
    Items _mapItems;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
