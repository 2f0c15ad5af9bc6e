/*
 * Holds what expedition chunks share: a spline stored in local space, the goal object handlers, an
 * optional savable and switch trigger, and the snow with the objects that cut into it. PreInit has
 * to come first, since it stores the models, resolves the handlers and builds the snow data that
 * the later calls use. While the chunk is in use, snow destroyers are registered and deregistered
 * from the active scene's vehicle, character and sled. Leaving the chunk raises its event and
 * deregisters them; DeInit drops the snow data.
 */
#include "expeditions/chunks/ExpeditionChunk.h"

#include <algorithm>

#include "expeditions/SplinePoints.h"
#include "expeditions/driving/DriveVehicle.h"
#include "scavenges/ICargo.h"
#include "expeditions/goals/ChunkStateData.h"
#include "expeditions/goals/IChunkGoalObjectsHandler.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "world/camera/TriggerPoint.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

namespace Tundralis::Gameplay {

namespace {

// Accepts null, so callers can pass the result of a failed cast or an absent character directly.
MeshDestroyer* DestroyerOf(const Engine::Component* owner) {
    return owner != nullptr ? owner->GetGameObject()->GetComponentInChildren<MeshDestroyer>(true) : nullptr;
}

}  // namespace

void ExpeditionChunk::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_startPoint", _startPoint);
    fields.Reference("_endPoint", _endPoint);
    _additionalSplinePoints = fields.Int("_additionalSplinePoints", 2);
    _splinePoints = ReadSplinePoints(fields, "_splinePoints");
    _splinePointsOffsets.clear();
    for (size_t i = 0, n = fields.ArraySize("_splinePointsOffsets"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_splinePointsOffsets", i);
        // If an index is listed twice, the later entry wins; an entry without a value gets the
        // default offset.
        _splinePointsOffsets.insert_or_assign(entry.Int("_k"), entry.Float("_v", DefaultPointOffset));
    }
    fields.References("_chunkGoalObjectsHandlers", _chunkGoalObjectsHandlers);
    _hasSavable = fields.Bool("_hasSavable");
    fields.Reference("_chunkSavable", _chunkSavable);
    _hasSwitchTriggerPoint = fields.Bool("_hasSwitchTriggerPoint");
    fields.Reference("_chunkSwitchTriggerPoint", _chunkSwitchTriggerPoint);
    _hasSplineSwitchPoint = fields.Bool("_hasSplineSwitchPoint");
    // Goes through the setter so that authored values are clamped too: 1.2 becomes 1.
    SetSwitchPointSplineT(fields.Float("_switchPointSplineT", 0.85f));
    fields.Reference("_snow", _snow);
}

void ExpeditionChunk::PreInit(IModelsHolder& models) {
    // An authored reference has priority, and the search runs only without one. It must precede
    // PrepareSnow, which does nothing while _snow is empty.
    if (!_snow) _snow = GetGameObject()->GetComponentInChildren<DestructibleManyMeshController>(true);
    // CollectDestroyers needs this pointer; until it is set, registering snow destroyers finds
    // none.
    _models = &models;
    ResolveHandlers();
    PrepareSnow();
}

void ExpeditionChunk::Init(IModelsHolder&, const ExpeditionChunkConfig*) {}

void ExpeditionChunk::DeInit(IModelsHolder&) {
    if (auto* snow = _snow.Get()) snow->DestroyData();
}

void ExpeditionChunk::ResolveHandlers() {
    // An object listed k times gives its first k handler components, in order,
    // so an object carrying several handlers is listed once per handler.
    _handlers.clear();
    // Objects met so far, with repeats; how often an object occurs here tells how many of its
    // handlers are already taken.
    std::vector<const Engine::GameObject*> seen;
    for (const auto& entry : _chunkGoalObjectsHandlers) {
        Engine::GameObject* object = entry.Get();
        IChunkGoalObjectsHandler* handler = nullptr;
        if (object != nullptr) {
            // With object A carrying handlers h1 and h2 and listed three times, skip is 0, 1 and
            // 2. The first pass takes h1, the second steps over h1 and takes h2, and the third
            // runs out of components and ends in the error below.
            size_t skip = static_cast<size_t>(std::count(seen.begin(), seen.end(), object));
            // Added only after counting; otherwise the first listing would already skip one
            // handler.
            seen.push_back(object);
            for (const auto& component : object->Components()) {
                auto* candidate = dynamic_cast<IChunkGoalObjectsHandler*>(component.get());
                if (candidate == nullptr) continue;
                if (skip == 0) {
                    handler = candidate;
                    break;
                }
                --skip;
            }
        }
        // An entry without a handler is logged and left out, so _handlers can be shorter than the
        // authored list and their indices need not match.
        if (handler == nullptr) {
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(
                NoHandlerMessage, GetGameObject()->GetName(), object != nullptr ? object->GetName() : std::string("none")));
            continue;
        }
        _handlers.push_back(handler);
    }
}

// Lists the chunk's own object once per handler component, which is the form ResolveHandlers
// expects: three handlers give three equal entries, and these resolve to the first, second and
// third.
void ExpeditionChunk::GatherHandlers() {
    _chunkGoalObjectsHandlers.clear();
    for (const auto& component : GetGameObject()->Components())
        if (dynamic_cast<IChunkGoalObjectsHandler*>(component.get()) != nullptr)
            _chunkGoalObjectsHandlers.emplace_back(GetGameObject());
    ResolveHandlers();
}

void ExpeditionChunk::SetChunkGoalObjectsHandlers(const std::vector<Engine::GameObject*>& objects) {
    _chunkGoalObjectsHandlers.assign(objects.begin(), objects.end());
    // Handlers are resolved only on request, so each change of the list has to be followed by this
    // call.
    ResolveHandlers();
}

void ExpeditionChunk::SetSavable(bool hasSavable, Engine::GameObject* savable) {
    _hasSavable = hasSavable;
    _chunkSavable = savable;
}

void ExpeditionChunk::SetSwitchTriggerPoint(TriggerPoint* trigger) {
    // The flag follows the pointer, so passing null removes the trigger. SetSavable differs: there
    // the caller gives flag and object separately.
    _hasSwitchTriggerPoint = trigger != nullptr;
    _chunkSwitchTriggerPoint = trigger;
}

// Points are stored relative to the chunk and converted at each call, so the result follows the
// chunk when its transform changes.
std::vector<glm::vec3> ExpeditionChunk::SplinePoints() const {
    std::vector<glm::vec3> world;
    world.reserve(_splinePoints.size());
    for (const glm::vec3& point : _splinePoints) world.push_back(GetTransform()->TransformPoint(point));
    return world;
}

void ExpeditionChunk::SetSplinePoints(const std::vector<glm::vec3>& worldPoints) {
    // With an unchanged count only positions are replaced, and the offsets are not touched at all.
    if (!worldPoints.empty() && worldPoints.size() == _splinePoints.size()) {
        for (size_t i = 0; i < worldPoints.size(); ++i)
            _splinePoints[i] = GetTransform()->InverseTransformPoint(worldPoints[i]);
        return;
    }
    // A new count rebuilds the list. Going from 2 points to 4 keeps recorded offsets 0 and 1 and
    // gives 2 and 3 the default. Going down to fewer points leaves the offsets of the dropped
    // indices in the map, where they apply again if the list grows back. Empty input clears the
    // points.
    _splinePoints.clear();
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        _splinePoints.push_back(GetTransform()->InverseTransformPoint(worldPoints[i]));
        // Offsets recorded for an index keep their value.
        if (_splinePointsOffsets.find(static_cast<std::int32_t>(i)) == _splinePointsOffsets.end())
            _splinePointsOffsets.insert_or_assign(static_cast<std::int32_t>(i), DefaultPointOffset);
    }
}

IChunkSavable* ExpeditionChunk::ChunkSavable() const {
    if (!_hasSavable) return nullptr;
    Engine::GameObject* object = _chunkSavable.Get();
    if (object == nullptr) return nullptr;
    // The reference names an object, not a component, so the first component that implements
    // IChunkSavable is used.
    for (const auto& component : object->Components())
        if (auto* savable = dynamic_cast<IChunkSavable*>(component.get())) return savable;
    return nullptr;
}

void ExpeditionChunk::SetSwitchPointSplineT(float value) { _switchPointSplineT = std::clamp(value, 0.0f, 1.0f); }

// Gathers the destroyers anew at each call from whatever the active gameplay scene holds at that
// moment. Each source is optional, and the result is empty without models, a scenes model or a
// gameplay context.
std::vector<MeshDestroyer*> ExpeditionChunk::CollectDestroyers() const {
    std::vector<MeshDestroyer*> destroyers;
    if (_models == nullptr) return destroyers;
    auto* scenes = _models->Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    if (context == nullptr) return destroyers;
    // A vehicle of another type gives null here; that leaves out the vehicle's own destroyer and
    // the sled's, but the character is still added.
    auto* vehicle = dynamic_cast<DriveVehicle*>(context->Vehicle());
    if (vehicle != nullptr)
        if (auto* own = dynamic_cast<MeshDestroyer*>(vehicle->VehicleSnowDestroyer())) destroyers.push_back(own);
    if (auto* character = DestroyerOf(context->Character())) destroyers.push_back(character);
    if (vehicle != nullptr)
        if (auto* sled = DestroyerOf(dynamic_cast<Engine::Component*>(vehicle->SledCargo()))) destroyers.push_back(sled);
    return destroyers;
}

void ExpeditionChunk::RegisterSnowDestroyers() {
    DestructibleManyMeshController* snow = _snow.Get();
    if (snow == nullptr) return;
    for (MeshDestroyer* destroyer : CollectDestroyers()) snow->RegisterDestroyer(destroyer);
}

void ExpeditionChunk::DeregisterSnowDestroyers() {
    DestructibleManyMeshController* snow = _snow.Get();
    if (snow == nullptr) return;
    for (MeshDestroyer* destroyer : CollectDestroyers()) snow->DeregisterDestroyer(destroyer);
}

// Old data is dropped before new data is built, so preparing the snow again does not start on top
// of the previous state.
void ExpeditionChunk::PrepareSnow() {
    if (auto* snow = _snow.Get()) {
        snow->DestroyData();
        snow->InitializeExternal();
    }
}

void ExpeditionChunk::DestroySnow() {
    if (auto* snow = _snow.Get()) snow->DestroyData();
}

void ExpeditionChunk::OnOutOfChunk() {
    // Raised before deregistering, so listeners run while the destroyers are still attached to
    // this chunk's snow.
    OutOfChunkEvent.Raise(*this);
    DeregisterSnowDestroyers();
}

void ExpeditionChunk::OnEnterNewChunk() { OnEnterNewChunkEvent.Raise(*this); }

void ExpeditionStartingChunk::ReadFields(Engine::FieldReader& fields) {
    // The base call reads the spline, handlers, savable, trigger and snow; without it a starting
    // chunk would have only its spawn point.
    ExpeditionChunk::ReadFields(fields);
    fields.Reference("_characterSpawnPoint", _characterSpawnPoint);
}

}  // namespace Tundralis::Gameplay
