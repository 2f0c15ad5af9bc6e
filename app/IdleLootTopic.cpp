#include "app/IdleLootTopic.h"

#include "crafting/idleloot/IdleLootModel.h"
#include "items/inventory/InventoryModel.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis::Host {

namespace {
std::string GroupName(IdleLootGeneratorGroupId group) { return std::string(Brask::EnumName(group)); }
}  // namespace

void IdleLootTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void IdleLootTopic::Frame() {
    if (_game && _idle == nullptr) TryListen();
}

void IdleLootTopic::TryListen() {
    if (_idle != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* idle = _state->Get<IdleLootModel>(true);
    if (idle == nullptr) return;
    _idle = idle;
    _finished = Engine::Subscription(idle->FinishedGenerating, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (alive) Print("finished " + GroupName(group));
    });
    _claimed = Engine::Subscription(idle->Claimed, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (!alive || _idle == nullptr) return;
        const auto* record = _idle->GetGeneratorGroup(group);
        Print("claimed " + GroupName(group) + ":" + (_claimedItems.empty() ? std::string(" nothing") : _claimedItems) +
              ", next done at " + std::to_string(record != nullptr ? record->DoneTime() : 0));
        _claimedItems.clear();
    });
    _skipped = Engine::Subscription(idle->TimeSkipped, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (!alive || _idle == nullptr) return;
        const auto* record = _idle->GetGeneratorGroup(group);
        Print("skipped " + GroupName(group) + ", done at " + std::to_string(record != nullptr ? record->DoneTime() : 0));
    });
    if (auto* inventory = _state->Get<InventoryModel>(true))
        _added = Engine::Subscription(inventory->ItemChanged, [this, alive = Alive()](ItemId item, int delta,
                                                                                     const std::string& source) {
            if (alive && source == "IdleLootReward") _claimedItems += " " + ItemIdText(item) + " x" + std::to_string(delta);
        });
}

void IdleLootTopic::Release() {
    _finished = Engine::Subscription();
    _claimed = Engine::Subscription();
    _skipped = Engine::Subscription();
    _added = Engine::Subscription();
    _idle = nullptr;
    _claimedItems.clear();
    _state = nullptr;
}

}  // namespace Tundralis::Host
