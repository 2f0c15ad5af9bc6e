/*
 * Keeps a map of joined links by id and has the active graph refresh the tile under a link's start
 * whenever the link joins or leaves. Setters store their value and go through Refresh, which
 * leaves and joins again. The _joined flag pairs the two, so a repeated call does nothing.
 */
#include "platform/navigation/NavmeshLink.h"

#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

namespace Engine {

namespace {

std::map<std::uint32_t, NavmeshLink*>& Links() {
    static std::map<std::uint32_t, NavmeshLink*> links;  // enabled components only; each leaves on disable
    return links;
}

}  // namespace

NavmeshLink::NavmeshLink() {
    static std::uint32_t lastId = 0;  // counts links over the whole run
    _id = ++lastId;
    // After the counter wraps, 0 is skipped, because a path corner uses link 0 for a plain turn.
    if (_id == 0) _id = ++lastId;
}

// Leaves the registry however the component goes (a runtime torn down whole included).
NavmeshLink::~NavmeshLink() { Links().erase(_id); }

NavmeshLink* NavmeshLink::Find(std::uint32_t id) {
    const auto& links = Links();
    const auto it = links.find(id);
    return it != links.end() ? it->second : nullptr;
}

const std::map<std::uint32_t, NavmeshLink*>& NavmeshLink::Enabled() { return Links(); }

void NavmeshLink::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("end", _end);
    _bidirectional = fields.Bool("bidirectional", _bidirectional);
    const float radius = fields.Float("radius", _radius);
    if (!std::isfinite(radius) || radius <= 0.0f) fields.Fail("radius", "expected a positive number");
    _radius = radius;
}

void NavmeshLink::SetEnd(Transform* end) {
    _end = Ref<Transform>(end);
    Refresh();
}

void NavmeshLink::SetBidirectional(bool bidirectional) {
    _bidirectional = bidirectional;
    Refresh();
}

void NavmeshLink::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) return;
    _radius = radius;
    Refresh();
}

void NavmeshLink::Refresh() {
    // A disabled link keeps its new values and joins with them once enabled.
    if (!IsActiveAndEnabled()) return;
    Leave();
    Join();
}

void NavmeshLink::Join() {
    // A link without an end stays out; SetEnd brings it in later.
    if (_joined || EndPoint() == nullptr) return;
    _joined = true;
    Links()[_id] = this;
    _joinedAt = GetTransform()->GetPosition();
    if (RecastGraph* graph = NavigationService::ActiveGraph()) graph->RefreshTileAt(_joinedAt);
}

void NavmeshLink::Leave() {
    if (!_joined) return;
    _joined = false;
    // Erased before the refresh, so a lookup during it no longer finds this link.
    Links().erase(_id);
    // Whichever graph is active now may have taken the link into that tile.
    if (RecastGraph* graph = NavigationService::ActiveGraph()) graph->RefreshTileAt(_joinedAt);
}

void NavmeshLink::OnEnable() { Join(); }

void NavmeshLink::OnDisable() { Leave(); }

void NavmeshLink::OnDestroy() { Leave(); }

}  // namespace Engine
