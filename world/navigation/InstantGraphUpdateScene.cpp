/*
 * Turns an authored outline or box into a graph update that can write a tag, and keeps the same
 * data as a persistent record for painting again later. ApplySurface submits the update, activates
 * the record and raises the change event; the two Try methods rebuild the record from the current
 * transform and settings and hand it out silently. No record is made until the volume is active,
 * through ApplySurface, TryActivatePersistentTag or a start flag seen in Awake.
 */
#include "world/navigation/InstantGraphUpdateScene.h"

#include <algorithm>
#include <limits>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void InstantGraphUpdateScene::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _points.clear();
    const std::vector<float> flat = fields.Floats("points");
    // Three floats make a point and an incomplete rest is dropped: 7 floats give 2 points.
    for (size_t i = 0; i + 2 < flat.size(); i += 3) _points.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    _size = fields.Vec3("size", _size);
    _minBoundsHeight = fields.Float("minBoundsHeight", _minBoundsHeight);
    _modifyTag = fields.Bool("modifyTag", _modifyTag);
    const int tag = fields.Int("setTag", static_cast<int>(_setTag));
    // Checked while still signed, before the cast below would turn -1 into 4294967295.
    if (tag < 0 || tag > static_cast<int>(Engine::MaxNavTag))
        fields.Fail("setTag", "a tag is 0 to " + std::to_string(Engine::MaxNavTag));
    _setTag = static_cast<std::uint32_t>(tag);
    _updatePhysics = fields.Bool("updatePhysics", _updatePhysics);
    _applyOnStart = fields.Bool("applyOnStart", _applyOnStart);
    _applyOnScan = fields.Bool("applyOnScan", _applyOnScan);
    _activateOnSceneLoaded = fields.Bool("_activateOnSceneLoaded", _activateOnSceneLoaded);
    _applyInstant = fields.Bool("_applyInstant", _applyInstant);
    _applyGraphAsync = fields.Bool("_applyGraphAsync", _applyGraphAsync);
    _persistentTagPriority = fields.Int("_persistentTagPriority", _persistentTagPriority);
}

void InstantGraphUpdateScene::Awake() {
    _persistentTagActive = _applyOnStart || _applyOnScan;
    // No event is raised here; the navigation model asks for the record itself when it registers
    // the volume.
    RefreshPersistentTagData(false);
    SceneObjectsRegistry::IncludeIdLessObject<InstantGraphUpdateScene>(this);
}

void InstantGraphUpdateScene::OnDestroy() {
    SceneObjectsRegistry::ExcludeIdLessObject<InstantGraphUpdateScene>(this);
    _persistentTagData.reset();
}

Engine::GraphUpdatePtr InstantGraphUpdateScene::GetGraphUpdate() const {
    auto request = std::make_shared<Engine::GraphUpdateObject>();
    const Engine::Transform& transform = *GetTransform();
    if (_points.size() >= 3) {
        // Starts inverted, so the first point sets both min and max.
        glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const glm::vec3& point : _points) {
            const glm::vec3 world = transform.TransformPoint(point);
            request->shape.push_back(world);
            min = glm::min(min, world);
            max = glm::max(max, world);
        }
        // Gives a flat outline some height around the object: with points and object at y 2 and a
        // minimum height of 1, the box spans 1.5 to 2.5. Points beyond that range still widen it.
        const float y = transform.GetPosition().y;
        min.y = std::min(min.y, y - _minBoundsHeight * 0.5f);
        max.y = std::max(max.y, y + _minBoundsHeight * 0.5f);
        request->bounds = Engine::Bounds::FromMinMax(min, max);
    } else {
        Engine::Bounds box(transform.GetPosition(), glm::vec3(0.0f));
        // The bits of k choose the signs of the eight corners; k = 5 gives (+0.5, -0.5, +0.5)
        // times the size. Each corner is transformed on its own, so the upright box also encloses
        // a rotated or scaled volume. The request's shape stays empty in this branch.
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 sign((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f);
            box.Encapsulate(transform.TransformPoint(sign * _size));
        }
        request->bounds = box;
    }
    request->updatePhysics = _updatePhysics;
    request->modifyTag = _modifyTag;
    request->setTag = _setTag;
    return request;
}

void InstantGraphUpdateScene::ApplySurface() {
    Engine::NavigationService* service = Engine::NavigationService::Active();
    if (service == nullptr) {
        Engine::Log::Error("[InstantGraphUpdateScene] Cannot apply graph update because there is no active "
                           "path-finding service.",
                           this);
        return;
    }
    const Engine::GraphUpdatePtr request = GetGraphUpdate();
    service->UpdateGraphs(request);
    _persistentTagActive = true;
    // Uses the request just submitted, so the record and the applied update describe the same
    // area. Listeners hear of it before any flush below.
    UpdatePersistentTagData(*request, true);
    if (!_applyGraphAsync && _applyInstant) service->FlushGraphUpdates();
}

// The volume stays active even when this returns false, which happens while the tag is not to be
// modified.
bool InstantGraphUpdateScene::TryActivatePersistentTag(PersistentGraphTagRecord& record) {
    _persistentTagActive = true;
    RefreshPersistentTagData(false);
    record = _persistentTagData;
    return record != nullptr;
}

// Never activates the volume: an inactive one clears the caller's record and gives false.
bool InstantGraphUpdateScene::TryGetPersistentTagData(PersistentGraphTagRecord& record) {
    if (!_persistentTagActive) {
        record.reset();
        return false;
    }
    RefreshPersistentTagData(false);
    record = _persistentTagData;
    return record != nullptr;
}

void InstantGraphUpdateScene::RefreshPersistentTagData(bool notify) {
    if (!_persistentTagActive) return;
    UpdatePersistentTagData(*GetGraphUpdate(), notify);
}

void InstantGraphUpdateScene::UpdatePersistentTagData(const Engine::GraphUpdateObject& request, bool notify) {
    if (request.modifyTag)
        _persistentTagData = std::make_shared<PersistentGraphTagData>(
            GetInstanceId(), _persistentTagPriority, request.bounds, request.shape, request.setTag, request.graphMask);
    else
        _persistentTagData.reset();
    if (notify) PersistentTagDataChanged.Raise(this, _persistentTagData);
}

}  // namespace Tundralis::Gameplay
