#include "app/CraftTopic.h"

#include <string>

#include "crafting/CraftModel.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/MultiCrafter.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Host {

void CraftTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void CraftTopic::Frame() {
    if (_game && _crafts == nullptr) TryListen();
    for (Crafter& entry : _crafters) {
        const MultiCrafter* crafter = entry.crafter.Get();
        if (crafter == nullptr) continue;
        const ProcessingState look = LookOf(*crafter);
        if (look == entry.shown) continue;
        entry.shown = look;
        Print("crafter " + std::string(Brask::EnumName(crafter->CrafterId())) + " " + std::string(Brask::EnumName(look)));
    }
}

ProcessingState CraftTopic::LookOf(const MultiCrafter& crafter) {
    if (crafter.CheckAnyWorkshopState(ProcessingState::InProgress)) return ProcessingState::InProgress;
    if (crafter.CheckAnyWorkshopState(ProcessingState::Complete)) return ProcessingState::Complete;
    return ProcessingState::Idle;
}

void CraftTopic::TryListen() {
    if (_crafts != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* crafts = _state->Get<CraftModel>(true);
    if (crafts == nullptr) return;
    _crafts = crafts;
    for (IMultiCrafter* registered : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>())
        if (auto* crafter = dynamic_cast<MultiCrafter*>(registered))
            _crafters.push_back({Engine::Ref<MultiCrafter>(crafter), LookOf(*crafter)});
    _started = crafts->CraftStarted().Subscribe([this, alive = Alive()](WorkshopId workshop, ItemId item) {
        if (!alive || _crafts == nullptr) return;
        const ICraftingItem* record = _crafts->GetCraftingItem(workshop);
        Print("started " + ItemIdText(item) + " x" + std::to_string(record ? record->Count() : 0) + " at " +
              WorkshopIdText(workshop) + ", done at " + std::to_string(record ? record->CraftDoneTime() : 0));
    });
    _finished = crafts->CraftFinished().Subscribe([this, alive = Alive()](WorkshopId workshop, ItemId item) {
        if (alive) Print("finished " + ItemIdText(item) + " at " + WorkshopIdText(workshop));
    });
    _claimed = crafts->CraftedItemsClaimed().Subscribe([this, alive = Alive()](WorkshopId workshop, ItemId item, int count) {
        if (alive) Print("claimed " + ItemIdText(item) + " x" + std::to_string(count) + " at " + WorkshopIdText(workshop));
    });
}

void CraftTopic::Release() {
    if (_crafts != nullptr) {
        _crafts->CraftStarted().Unsubscribe(_started);
        _crafts->CraftFinished().Unsubscribe(_finished);
        _crafts->CraftedItemsClaimed().Unsubscribe(_claimed);
    }
    _crafts = nullptr;
    _started = _finished = _claimed = 0;
    _crafters.clear();
    _state = nullptr;
}

}  // namespace Tundralis::Host
