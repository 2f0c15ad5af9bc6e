/*
 * Turns gathering steps into feedback: flashes, object animations, vibration, effects and
 * world-space views. GatheringVisualizersFactory makes one visualizer per tool kind on first
 * demand, and each works with the factory's collaborators, testing them for null so that a missing
 * one drops only the feedback that depends on it. DestructibleVisualizer puts its views on the
 * struck object's own UI owner, while InflammableVisualizer puts them on the avatar's. The target
 * is held through a reference that is resolved at each step, and nothing is shown once its object
 * is gone.
 */
#include <stdexcept>
#include <string>

#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/IWorldSpaceUI.h"
#include "player/character/Character.h"
#include "player/character/CharacterVisual.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleVfx.h"
#include "player/gathering/DestructibleVisualizer.h"
#include "player/gathering/GatheringToolView.h"
#include "player/gathering/GatheringVisualizersFactory.h"
#include "player/gathering/IGatheringTool.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "player/gathering/InflammableHealthProgressBarViewModel.h"
#include "sdk/device/HapticModel.h"
#include "spine/helpers/EnumMapper.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

namespace {

using AnimationType = DestructibleObjectAnimation::Type;

// The tool's fuel: the first per-hit item, Undefined when it spends nothing.
ItemId FuelOf(const IGatheringTool& tool) {
    // Only the first item counts as fuel, even when a hit spends several. The test for empty must
    // come first, as front() on an empty list is undefined.
    const auto& items = tool.ItemsToSpendPerHit();
    return items.empty() ? ItemId::Undefined : items.front().Id();
}

std::string IconOf(const ItemsSettings* items, ItemId id) {
    // Undefined is what FuelOf gives for a tool that spends nothing; it ends in an empty icon
    // without a catalogue lookup.
    if (items == nullptr || id == ItemId::Undefined) return {};
    const ItemSettings* settings = items->Get(id, true);
    return settings != nullptr ? settings->Icon() : std::string();
}

void PlayHitFeedback(const GatheringVisualizerCollaborators& collaborators, DestructibleObject& object,
                     GatheringDamage damage) {
    // One damage kind picks both the animation and the vibration, which keeps the two matched; the
    // animation plays without haptics too.
    object.PlayAnimation(EnumMapper::GatheringDamageToDestructibleAnimation<AnimationType>(damage));
    if (collaborators.haptic != nullptr)
        collaborators.haptic->Play(EnumMapper::GatheringDamageToHapticPreset<Vibration::Type>(damage));
}

UI::IWorldSpaceUIOwner* AvatarOwner(const GatheringVisualizerCollaborators& collaborators) {
    return collaborators.character != nullptr ? collaborators.character->WorldSpaceUIOwner() : nullptr;
}

}  // namespace

// Main and Shovel share a class but get an instance each, as the map is keyed by kind. The factory
// keeps ownership, so callers must not hold the reference longer than the factory lives.
GatheringVisualizer& GatheringVisualizersFactory::Get(GatheringToolType type) {
    auto found = _visualizers.find(type);
    if (found != _visualizers.end()) return *found->second;
    std::unique_ptr<GatheringVisualizer> made;
    switch (type) {
        case GatheringToolType::Main:
        case GatheringToolType::Shovel: made = std::make_unique<DestructibleVisualizer>(_collaborators); break;
        case GatheringToolType::Flamethrower: made = std::make_unique<InflammableVisualizer>(_collaborators); break;
        // Thrown before anything is stored, so a later call with the same kind throws again.
        default: throw std::invalid_argument("gatheringToolType");
    }
    // The lookup above missed, so emplace inserts, and first leads to the new entry.
    return *_visualizers.emplace(type, std::move(made)).first->second;
}

UI::IWorldSpaceUIOwner* DestructibleVisualizer::OwnerOf(DestructibleObject& object, UI::IWorldSpaceUI* worldSpaceUI) {
    // The new owner is stored on the object, so later hits find it and no second canvas is made.
    // Without an owner and without worldSpaceUI the result is null, which the callers test.
    if (object.WorldSpaceUIOwner() == nullptr && worldSpaceUI != nullptr) {
        // A canvas of its own under the anchor of the object's world windows,
        // else under the object: the owner switches its canvas on and off.
        Brask::UICore::UIOwner* anchor = object.UIOwner();
        Engine::GameObject& parent = anchor != nullptr ? *anchor->GetGameObject() : *object.GetGameObject();
        Engine::GameObject* canvas = Engine::GameObject::Create("WorldSpaceCanvas", &parent.GetTransform());
        canvas->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        object.SetWorldSpaceUIOwner(worldSpaceUI->CreateOwner(*canvas));
    }
    return object.WorldSpaceUIOwner();
}

void DestructibleVisualizer::VisualizeHit(const GatheringTargetInfo& target, bool isMainTarget,
                                          const GatheringDamageInfo& damage, const IGatheringTool&) {
    DestructibleObject* object = target.Object.Get();
    if (object == nullptr) return;
    object->Flash(true);
    // Automatic gathering always hits Regular; the stronger kinds come from other callers.
    if (damage.Type != GatheringDamage::Regular && isMainTarget && _collaborators.visualEffects != nullptr) {
        // The hit position is the fallback. The tip's ground projection replaces it only when the
        // character's visual is a CharacterVisual that has a tool view.
        glm::vec3 tip = target.HitPosition;
        const auto* visual = _collaborators.character != nullptr
                                 ? dynamic_cast<const CharacterVisual*>(_collaborators.character->Visual())
                                 : nullptr;
        if (visual != nullptr && visual->ToolView() != nullptr) tip = visual->ToolView()->TipProjectionOnTheGround();
        _collaborators.visualEffects->Play(VisualEffectInfo(
            DestructibleVfx::OwnerIdOf(*object), EnumMapper::GatheringDamageToVisualEffectType<VisualEffectType>(damage.Type),
            tip, nullptr, false));
    }
    PlayHitFeedback(_collaborators, *object, damage.Type);
    UI::IWorldSpaceUIOwner* owner = OwnerOf(*object, _collaborators.worldSpaceUI);
    // Flash, effect, animation and vibration have already played by now, so a missing owner or
    // missing views costs only the number and the health bar.
    if (owner == nullptr || _collaborators.views == nullptr) return;
    _collaborators.views->ShowDamageNumber(*owner, DamageViewLifetime, damage.Value, damage.IsCrit);
    // An object without health still shows its damage number.
    if (IHealth* health = object->GetHealth()) _collaborators.views->ShowHealthBar(*owner, HealthViewLifetime, *health);
}

void DestructibleVisualizer::VisualizeFailedHit(const GatheringTargetInfo& target, const IGatheringTool&) {
    DestructibleObject* object = target.Object.Get();
    if (object == nullptr) return;
    object->Flash(false);
    object->PlayAnimation(AnimationType::HitFailed);
    // A failed hit brings no damage kind to map, so the preset is fixed.
    if (_collaborators.haptic != nullptr) _collaborators.haptic->Play(Vibration::Type::Light);
    UI::IWorldSpaceUIOwner* owner = OwnerOf(*object, _collaborators.worldSpaceUI);
    if (owner == nullptr || _collaborators.views == nullptr) return;
    // The icon of the required kind at the tool level closest to the object's.
    std::string icon;
    // Without a catalogue or a match the icon stays empty, and the sign still appears with the
    // object's level.
    if (_collaborators.items != nullptr)
        if (const auto* closest =
                _collaborators.items->GetGatheringToolClosestToLevel(object->RequiredGatheringTool(), object->Level()))
            icon = closest->Icon();
    _collaborators.views->ShowLowLevelSign(*owner, LowLevelViewLifetime, object->Level(), icon);
}

void InflammableVisualizer::VisualizeHit(const GatheringTargetInfo& target, bool, const GatheringDamageInfo& damage,
                                         const IGatheringTool& gatheringTool) {
    DestructibleObject* object = target.Object.Get();
    if (object == nullptr) return;
    object->Flash(true);
    // Unlike the destructible kind, this effect plays for Regular hits and for side targets too,
    // and at the hit position, not at the tool's tip.
    if (_collaborators.visualEffects != nullptr)
        _collaborators.visualEffects->Play(VisualEffectInfo(DestructibleVfx::OwnerIdOf(*object),
                                                            VisualEffectType::InflammableDestructibleHit,
                                                            target.HitPosition, nullptr, false));
    PlayHitFeedback(_collaborators, *object, damage.Type);
    UI::IWorldSpaceUIOwner* owner = AvatarOwner(_collaborators);
    // The number shows the fuel's icon beside the damage; a tool that spends nothing gives an
    // empty icon.
    if (owner != nullptr && _collaborators.views != nullptr)
        if (InflammableDamageView* view = _collaborators.views->ShowInflammableDamage(*owner, DamageViewLifetime))
            view->Init(damage.Value, damage.IsCrit, IconOf(_collaborators.items, FuelOf(gatheringTool)));
    // False leaves a bar that is already up bound to its present target, so hits on several
    // targets do not make it jump between them.
    ShowProgressBarView(target, gatheringTool, false);
}

void InflammableVisualizer::VisualizeNotEnoughItems(const GatheringTargetInfo& target,
                                                    const IGatheringTool& gatheringTool) {
    ShowProgressBarView(target, gatheringTool, false);
}

void InflammableVisualizer::VisualizeGatheringStart(const GatheringTargetInfo& target,
                                                    const IGatheringTool& gatheringTool) {
    // True moves a bar that is already up to the target on which gathering now starts.
    ShowProgressBarView(target, gatheringTool, true);
}

// Shows the avatar's single bar for the target's health and the tool's fuel. Starting on A with no
// bar up makes one and binds it to A; a hit then asks for the bar again and leaves that binding
// alone; starting on B finds the bar and binds it to B.
void InflammableVisualizer::ShowProgressBarView(const GatheringTargetInfo& target, const IGatheringTool& tool,
                                                bool reinitializedIfAlreadyCreated) {
    UI::IWorldSpaceUIOwner* owner = AvatarOwner(_collaborators);
    DestructibleObject* object = target.Object.Get();
    if (owner == nullptr || object == nullptr || _collaborators.views == nullptr ||
        _collaborators.inventory == nullptr)
        return;
    // Re-bound to the new target without living longer.
    InflammableHealthProgressBarView* view =
        reinitializedIfAlreadyCreated ? _collaborators.views->GetInflammableBar(*owner) : nullptr;
    if (view == nullptr) {
        const auto [shown, isNew] = _collaborators.views->ShowInflammableBar(*owner, HealthViewLifetime);
        // A bar that is not new already has its view model, so it is left as it is.
        if (shown == nullptr || !isNew) return;
        view = shown;
    }
    IHealth* health = object->GetHealth();
    if (health == nullptr) return;
    // The same fuel feeds the view model and its icon, so the two cannot differ; it is Undefined
    // for a tool that spends nothing.
    const ItemId fuel = FuelOf(tool);
    view->Init(std::make_shared<InflammableHealthProgressBarViewModel>(*_collaborators.inventory, *health, fuel,
                                                                        IconOf(_collaborators.items, fuel)));
}

}  // namespace Tundralis::Gameplay
