#pragma once

#include <vector>

#include "crafting/IInteractable.h"
#include "hud/itemsource/IScavengeEntrance.h"
#include "hud/ScavengeType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "spine/registry/TaskObjectId.h"
#include "spine/scenes/Scene.h"
#include "ui_framework/world/UIOwner.h"


namespace Tundralis {

class ItemsSettings;
struct ScavengeLevelSettings;

// Where the player enters a scavenge from the hub: walking in opens its
// prompt; it shows the items of the level offered now, in its normal or its
// locked look, which the scavenges model switches with story progress.
class ScavengeEntrance : public ModelsAccessibleComponent,
                         public Gameplay::IInteractable,
                         public IScavengeEntrance {
public:
    ENGINE_CLASS(ScavengeEntrance, ModelsAccessibleComponent)
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override { return !_isLocked; }
    bool TryStartInteract() override;
    void EndInteract() override;

    // Items of the level offered now, then the look; the caller sets the
    // object active or not.
    void UpdateVisibility(bool locked);
    void UpdateVisibility(bool locked, const ScavengeLevelSettings* level, const ItemsSettings* items);
    // The icons of the level offered now (found through the models).
    void SetItems();
    // Renderer i shows item i of the level, for as many as both have.
    void SetItems(const ScavengeLevelSettings* level, const ItemsSettings* items);

    ScavengeType GetScavengeType() const override { return _scavengeType; }
    bool IsShown() const override;
    bool IsLocked() const { return _isLocked; }
    Brask::UICore::UIOwner* GetUIOwner() const { return _uiOwner.Get(); }

    // What the scene authors, for entrances made in code.
    void Configure(ScavengeType type, Scene scene, TaskObjectId taskObjectId = TaskObjectId::None);
    void SetLooks(Engine::GameObject* normal, Engine::GameObject* locked);
    void SetItemSprites(std::vector<Engine::SpriteRenderer*> sprites);
    void SetUIOwner(Brask::UICore::UIOwner* owner) { _uiOwner = owner; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    void ApplyLook(bool locked);

    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    ScavengeType _scavengeType = ScavengeType::None;
    Scene _scene = Scene::None;
    TaskObjectId _taskObjectId = TaskObjectId::None;
    Engine::Ref<Engine::GameObject> _visualContainer;
    Engine::Ref<Engine::GameObject> _lockedVisualContainer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _itemSprites;
    bool _isLocked = false;
    bool _registered = false;
    bool _awake = false;
};

}  // namespace Tundralis
