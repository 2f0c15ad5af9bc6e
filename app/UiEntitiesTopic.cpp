/*
 * Prints the class name of each UI entity that finishes showing, or hiding, depending on the flag
 * given at construction. Frame walks from the game to the persistent holder, the adapter and the
 * UI model, and tries again on the next frame while one of them is missing. Once all are there it
 * subscribes, a single time.
 */
#include "app/UiEntitiesTopic.h"

#include <string>
#include <typeinfo>

#include "hud/UIModelPersistentAdapter.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Host {

namespace {

// The entity's registered class without its namespaces.
std::string ClassName(const Brask::UICore::UIEntity& entity) {
    std::string name = Engine::TypeRegistry::Global().NameOf(typeid(entity));
    if (name.empty()) name = typeid(entity).name();
    // Only what follows the last dot is kept: "A.B.Panel" gives "Panel", and a name without dots
    // stays whole.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

void UiEntitiesTopic::Attach(Game& game) { _game = Engine::Ref<Game>(&game); }

void UiEntitiesTopic::Frame() {
    if (_subscribed || !_game) return;
    PersistentModelsHolder* holder = _game->GetPersistentModelsHolder();
    auto* adapter = holder != nullptr ? holder->Get<UI::UIModelPersistentAdapter>(true) : nullptr;
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    if (ui == nullptr) return;
    _subscribed = true;
    auto print = [this, alive = Alive()](Brask::UICore::UIEntity* entity) {
        if (alive && entity != nullptr) Print(ClassName(*entity));
    };
    if (_shown) ui->Events().SubscribeUIEntityShowingCompleted(print);
    else ui->Events().SubscribeUIEntityHidingCompleted(print);
}

}  // namespace Tundralis::Host
