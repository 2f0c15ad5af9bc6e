#pragma once

#include <cstdint>
#include <map>

#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class Transform;

// An off-mesh link: two points of the navigation mesh joined by something
// other than walkable ground (a climb, a jump, a ladder). Its object is the
// link's start, "end" names the object at its far end. While enabled it is
// part of the active graph: the tile holding its start carries it, so paths
// may run over it, and a mover reaching it hands the crossing to its link
// handler. Either end must lie within "radius" of a polygon; the two ends
// must be in the same or neighbouring tiles.
// Fields: "end" (object path), "bidirectional" (true), "radius" (0.5).
class NavmeshLink : public Component {
public:
    ENGINE_CLASS(NavmeshLink, Component)

    NavmeshLink();
    ~NavmeshLink() override;

    // Never 0; how the graph's tiles and a path's corners name the link.
    std::uint32_t Id() const { return _id; }
    Transform* StartPoint() const { return GetTransform(); }
    // The far end; null when unset or gone.
    Transform* EndPoint() const { return _end.Get(); }
    void SetEnd(Transform* end);
    bool IsBidirectional() const { return _bidirectional; }
    void SetBidirectional(bool bidirectional);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // After its ends moved: the active graph's tiles under it take the new ends.
    void Refresh();

    // The enabled link of that id; null when none.
    static NavmeshLink* Find(std::uint32_t id);
    // Every enabled link with an end, by id.
    static const std::map<std::uint32_t, NavmeshLink*>& Enabled();

    void ReadFields(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Join();
    void Leave();

    std::uint32_t _id;
    Ref<Transform> _end;
    bool _bidirectional = true;
    float _radius = 0.5f;
    bool _joined = false;
    // Where its start stood when it joined: leaving refreshes that tile.
    glm::vec3 _joinedAt{0.0f};
};

}  // namespace Engine
