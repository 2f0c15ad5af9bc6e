/*
 * Gathers mesh renderers into one list in two steps: a search of the whole runtime by region and
 * layer, then the renderers below an optional hierarchy root. Renderers() repeats the hierarchy
 * step on its first call, and the duplicate test in that step makes the repetition harmless. The
 * list holds plain pointers and does not own the renderers.
 */
#include "world/scene/RendererMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace Tundralis::Gameplay {

void RendererMarker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_joinHierarchy", _joinHierarchy);
    const int type = fields.Int("_type", static_cast<int>(_type));
    // Checked as a plain int before the cast, because the search treats each value other than
    // Sphere as a box.
    if (type != 0 && type != 1) fields.Fail("_type", "expected 0 (Sphere) or 1 (Box)");
    _type = static_cast<SearchType>(type);
    _searchMask = fields.Int("_searchMask", _searchMask);
    _searchOffset = fields.Vec3("_searchOffset", _searchOffset);
    _searchRadius = fields.Float("_searchRadius", _searchRadius);
    _searchZone = fields.Vec3("_searchZone", _searchZone);
    _drawSearchDebug = fields.Bool("_drawSearchDebug", _drawSearchDebug);
}

const std::vector<Engine::MeshRenderer*>& RendererMarker::Renderers() {
    // Picks up hierarchy renderers that were enabled after the search, and also extends a list
    // given through SetRenderers. It happens once; later calls return the list as it stands.
    if (!_hierarchyCollected) {
        JoinHierarchyRenderers();
        _hierarchyCollected = true;
    }
    return _renderers;
}

void RendererMarker::FindAllRenderers() {
    // Starts from an empty list, so a repeated search drops earlier results, including those set
    // from outside.
    _renderers.clear();
    const Engine::Transform& transform = *GetTransform();
    const glm::vec3 centre = transform.TransformPoint(_searchOffset);
    const std::vector<Engine::MeshRenderer*> all = Engine::Runtime::Current().FindObjectsOfType<Engine::MeshRenderer>();
    auto inMask = [this](const Engine::MeshRenderer* renderer) {
        const int layer = renderer->GetGameObject()->GetLayer();
        // Moves the layer's bit to the lowest place: for layer 3 a mask of 8 gives 1 and a mask of
        // 4 gives 0. The layer has to lie in 0 to 31 for the shift to be defined.
        return ((_searchMask >> layer) & 1) != 0;
    };
    if (_type == SearchType::Sphere) {
        // The marker's scale applies: a vector, not a direction.
        const float radius = glm::length(transform.TransformPoint({0.0f, 0.0f, _searchRadius}) -
                                         transform.TransformPoint(glm::vec3(0.0f)));
        for (Engine::MeshRenderer* renderer : all)
            if (renderer->IsEnabled() && inMask(renderer) && glm::distance(renderer->GetBounds().center, centre) < radius)
                _renderers.push_back(renderer);
    } else {
        // Subtracting the transformed origin removes the marker's position and leaves its rotation
        // and scale. A quarter turn about y makes a (4, 1, 2) zone (2, 1, 4) once the signs are
        // dropped; the box itself stays aligned to the world axes.
        const glm::vec3 size = transform.TransformPoint(_searchZone) - transform.TransformPoint(glm::vec3(0.0f));
        // The absolute value is needed because rotation or a negative scale can turn components
        // negative. Sphere searches leave the stored box unchanged.
        _lastBox = Engine::Bounds(centre, glm::abs(size));
        for (Engine::MeshRenderer* renderer : all)
            if (renderer->IsEnabled() && inMask(renderer) && _lastBox.Intersects(renderer->GetBounds()))
                _renderers.push_back(renderer);
    }
    JoinHierarchyRenderers();
}

void RendererMarker::JoinHierarchyRenderers() {
    if (!_joinHierarchy) return;
    std::vector<Engine::MeshRenderer*> found;
    _joinHierarchy->GetGameObject()->GetComponentsInChildren(found, false);
    // The search may already have found some of these, so each is looked up in the list first. The
    // layer mask and the region do not apply here.
    for (Engine::MeshRenderer* renderer : found)
        if (renderer->IsEnabled() && std::find(_renderers.begin(), _renderers.end(), renderer) == _renderers.end())
            _renderers.push_back(renderer);
}

}  // namespace Tundralis::Gameplay
