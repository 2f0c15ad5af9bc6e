/*
 * Represents a scavenge's entrance in the hub: it can be looked up in the scene registry, opens a
 * prompt window on interaction and switches between a normal and a locked look. Registration
 * follows the component's life, from Awake to OnDestroy, with Configure re-entering it under new
 * keys. The prompt is shown and hidden over _uiOwner, through the UI model found by way of the
 * models holder. UpdateVisibility fills the item icons first and then applies the look, with level
 * data either looked up or given by the caller.
 */
#include "scavenges/ScavengeEntrance.h"

#include <memory>
#include <utility>

#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "scavenges/ScavengesModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "composition/session/GameplaySessionModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/EnumFields.h"
#include "hud/UIModelPersistentAdapter.h"
#include "scavenges/ui/ScavengeEntranceGoWindow.h"
#include "scavenges/ui/ScavengeEntranceGoWindowViewModel.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void ScavengeEntrance::ReadFields(Engine::FieldReader& fields) {
    ModelsAccessibleComponent::ReadFields(fields);
    fields.Reference("_uiOwner", _uiOwner);
    _scavengeType = Gameplay::Tasks::EnumFields::Read(fields, "_scavengeType", ScavengeType::None);
    _scene = ReadSceneField(fields, "_scene", Scene::None);
    _taskObjectId = static_cast<TaskObjectId>(fields.Int("_taskObjectId"));
    fields.Reference("_visualContainer", _visualContainer);
    fields.Reference("_lockedVisualContainer", _lockedVisualContainer);
    fields.References("_itemSprites", _itemSprites);
}

// Gives the entrance its identity from code instead of authored fields. Before Awake the values
// are just stored, and Awake registers them later.
void ScavengeEntrance::Configure(ScavengeType type, Scene scene, TaskObjectId taskObjectId) {
    // Must come before the assignments: Unregister removes entries by the current _scene and
    // _taskObjectId, so with new values the old entries would stay behind.
    Unregister();
    _scavengeType = type;
    _scene = scene;
    _taskObjectId = taskObjectId;
    if (_awake) Register();
}

void ScavengeEntrance::SetLooks(Engine::GameObject* normal, Engine::GameObject* locked) {
    _visualContainer = normal;
    _lockedVisualContainer = locked;
}

void ScavengeEntrance::SetItemSprites(std::vector<Engine::SpriteRenderer*> sprites) {
    // Replaces the list rather than adding to it. The order matters, as sprite i shows item i.
    _itemSprites.clear();
    for (Engine::SpriteRenderer* sprite : sprites) _itemSprites.emplace_back(sprite);
}

void ScavengeEntrance::Awake() {
    _awake = true;
    Register();
}

// The registry holds a pointer to this object, so its entries go before the component does.
void ScavengeEntrance::OnDestroy() {
    Unregister();
    ModelsAccessibleComponent::OnDestroy();
}

// Sets the flag even when both keys are None and nothing is entered, which keeps it paired with
// Unregister.
void ScavengeEntrance::Register() {
    if (_registered) return;
    _registered = true;
    if (_scene != Scene::None) {
        // Entered under the class and under the interface, so either can be used for the lookup.
        // Unregister has to mirror both.
        SceneObjectsRegistry::Include<ScavengeEntrance>(static_cast<int>(_scene), this);
        SceneObjectsRegistry::Include<IScavengeEntrance>(static_cast<int>(_scene), this);
    }
    if (_taskObjectId != TaskObjectId::None) SceneObjectsRegistry::IncludeTaskObject<ScavengeEntrance>(_taskObjectId, this);
}

void ScavengeEntrance::Unregister() {
    if (!_registered) return;
    _registered = false;
    if (_scene != Scene::None) {
        SceneObjectsRegistry::Exclude<ScavengeEntrance>(static_cast<int>(_scene));
        SceneObjectsRegistry::Exclude<IScavengeEntrance>(static_cast<int>(_scene));
    }
    if (_taskObjectId != TaskObjectId::None) SceneObjectsRegistry::ExcludeTaskObject<ScavengeEntrance>(_taskObjectId);
}

// Asks for the whole hierarchy, so an entrance under an inactive parent counts as not shown.
bool ScavengeEntrance::IsShown() const {
    const Engine::GameObject* object = GetGameObject();
    return object != nullptr && object->IsActiveInHierarchy();
}

namespace {

// Returns null when the holder, the adapter or the UI model is missing; callers test just the
// result.
Brask::UICore::UIModel* ScavengeEntranceUI(IModelsHolder* models) {
    auto* adapter = models != nullptr ? models->Get<UI::UIModelPersistentAdapter>(true) : nullptr;
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

}  // namespace

bool ScavengeEntrance::TryStartInteract() {
    IModelsHolder* models = InvokeRetriveModels();
    Brask::UICore::UIModel* ui = ScavengeEntranceUI(models);
    // Without a UI or an owner no prompt appears, yet the interaction still counts as started.
    if (ui == nullptr || _uiOwner.Get() == nullptr) return true;
    const ScavengeType type = _scavengeType;
    // The callback captures the type by value and does not touch the entrance itself.
    // Dereferencing models is fine here, because a UI model was found through it and it therefore
    // cannot be null.
    ui->ShowWorldWindow<ScavengeEntranceGoWindow>(_uiOwner.Get(), [models, type](ScavengeEntranceGoWindow* window) {
        if (window != nullptr) window->Init(std::make_shared<ScavengeEntranceGoWindowViewModel>(type, *models));
    });
    return true;
}

// Finds the UI again instead of remembering it, and uses the same owner as TryStartInteract to
// name the window to hide.
void ScavengeEntrance::EndInteract() {
    Brask::UICore::UIModel* ui = ScavengeEntranceUI(InvokeRetriveModels());
    if (ui != nullptr && _uiOwner.Get() != nullptr) ui->HideWorldWindow<ScavengeEntranceGoWindow>(_uiOwner.Get());
}

// Looks up level and items through the models. If that fails, the icons stay as they are and the
// look is still applied.
void ScavengeEntrance::UpdateVisibility(bool locked) {
    SetItems();
    ApplyLook(locked);
}

// For callers that already have the level and items; it needs no models holder.
void ScavengeEntrance::UpdateVisibility(bool locked, const ScavengeLevelSettings* level, const ItemsSettings* items) {
    SetItems(level, items);
    ApplyLook(locked);
}

// Exactly one look is on: locked = true turns the normal object off and the locked one on. Each
// reference is tested alone, so a missing one does not stop the other.
void ScavengeEntrance::ApplyLook(bool locked) {
    _isLocked = locked;
    if (Engine::GameObject* normal = _visualContainer.Get()) normal->SetActive(!locked);
    if (Engine::GameObject* lockedLook = _lockedVisualContainer.Get()) lockedLook->SetActive(locked);
}

void ScavengeEntrance::SetItems() {
    IModelsHolder* models = InvokeRetriveModels();
    if (models == nullptr) return;
    auto* scavenges = models->Get<ScavengesModel>(true);
    auto* session = models->Get<GameplaySessionModel>(true);
    auto* settings = models->Get<SettingsModel>(true);
    // Any missing model ends the update before a sprite is touched.
    if (scavenges == nullptr || session == nullptr || settings == nullptr) return;
    SetItems(scavenges->GetScavengeLevelSettings(_scavengeType, *session), settings->Local().Items<ItemsSettings>());
}

void ScavengeEntrance::SetItems(const ScavengeLevelSettings* level, const ItemsSettings* items) {
    if (level == nullptr || items == nullptr) return;
    const std::vector<ItemId>& toFind = level->ItemsToFind();
    // Stops at the shorter list. With 3 sprites and 2 items, sprites 0 and 1 are set and the third
    // keeps its picture; with 5 items, the last 2 are not shown.
    for (size_t i = 0; i < _itemSprites.size() && i < toFind.size(); ++i) {
        Engine::SpriteRenderer* sprite = _itemSprites[i].Get();
        const ItemSettings* item = items->Get(toFind[i], true);
        // An empty sprite slot or an unknown item skips this position alone, and later pairs keep
        // their index.
        if (sprite != nullptr && item != nullptr) sprite->SetSprite(item->Icon());
    }
}

}  // namespace Tundralis
