/*
 * Gives the NPC behaviours one place to open and close the interact window for an NPC's UI owner.
 * Show and Hide both reach the UI model through the persistent adapter and leave the window alone
 * when the model or the owner is null. Nothing is stored here between the calls.
 */
#include "scavenges/npc/NpcWindowSupport.h"

#include <string>
#include <utility>

#include "hud/IExpeditionsController.h"
#include "hud/UIModelPersistentAdapter.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/IExpeditionSettings.h"
#include "scavenges/npc/NpcInteractWindow.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

Brask::UICore::UIModel* Ui(IModelsHolder* models) {
    auto* adapter = models != nullptr ? models->Get<UI::UIModelPersistentAdapter>(true) : nullptr;
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

}  // namespace

void NpcWindowSupport::Show(IModelsHolder* models, BaseNPC& npc, std::function<void()> action) {
    std::string sprite;
    // Without a controller or preloaded settings the sprite name stays empty, and the window is
    // still shown.
    if (auto* controller = Tasks::ModelsHolderExtensions::Find<Expeditions::IExpeditionsController>(models))
        if (const Expeditions::IExpeditionSettings* settings = controller->PreloadedChoosenSettings())
            sprite = settings->NpcSprite();
    Brask::UICore::UIModel* ui = Ui(models);
    Brask::UICore::UIOwner* owner = npc.UIOwner();
    if (ui == nullptr || owner == nullptr) return;
    // The callback owns its action and sprite, so it does not depend on this call's locals when it
    // runs.
    ui->ShowWorldWindow<NpcInteractWindow>(owner, [action = std::move(action), sprite](NpcInteractWindow* window) {
        if (window != nullptr) window->Init(action, sprite);
    });
}

void NpcWindowSupport::Hide(IModelsHolder* models, BaseNPC& npc) {
    Brask::UICore::UIModel* ui = Ui(models);
    if (ui != nullptr && npc.UIOwner() != nullptr) ui->HideWorldWindow<NpcInteractWindow>(npc.UIOwner());
}

}  // namespace Tundralis::Gameplay
