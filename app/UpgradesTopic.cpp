#include "app/UpgradesTopic.h"

#include <string>

#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis::Host {

void UpgradesTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void UpgradesTopic::Frame() {
    if (_game && _objects == nullptr) TryListen();
}

void UpgradesTopic::TryListen() {
    if (_objects != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* objects = _state->Get<UpgradableObjectsModel>(true);
    if (objects == nullptr || !objects->IsLoaded()) return;
    _objects = objects;
    for (const auto& restored : objects->RestoredLevels())
        Print("restored " + UpgradableObjectIdName(restored.first) + " at level " + std::to_string(restored.second));
    _changed = objects->UpgradableObjectStateChanged().Subscribe(
        [this, alive = Alive()](UpgradableObjectId id, UpgradableObjectState state) {
            if (!alive || _objects == nullptr) return;
            const UpgradableObjectData* object = _objects->GetUpgradableObject(id, true);
            Print(UpgradableObjectIdName(id) + " " + std::string(Brask::EnumName(state)) + " at level " +
                  std::to_string(object != nullptr ? object->Level() : 0) +
                  (state == UpgradableObjectState::Upgrading && object != nullptr
                       ? ", done at " + std::to_string(object->UpgradeDoneTime())
                       : std::string()));
        });
}

void UpgradesTopic::Release() {
    if (_objects != nullptr) _objects->UpgradableObjectStateChanged().Unsubscribe(_changed);
    _objects = nullptr;
    _changed = 0;
    _state = nullptr;
}

}  // namespace Tundralis::Host
