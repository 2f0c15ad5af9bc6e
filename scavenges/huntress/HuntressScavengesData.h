#pragma once

#include <vector>

#include "framework/Guid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

class HuntressScavengeEvent;

// The huntress's events in the order she plays them (designer asset).
class HuntressScavengesData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(HuntressScavengesData, ScriptableObject)

    // `_scavenges`: the events' addresses; empty entries are dropped.
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<HuntressScavengeEvent*>& Scavenges() const { return _scavenges; }
    // The first event of that id; null when none.
    HuntressScavengeEvent* GetScavengeEventById(const Brask::Guid& id) const;
    // Its index in the list; -1 when none.
    int GetScavengeEventIdxById(const Brask::Guid& id) const;
    bool IsTheLastScavengeAvailable(const Brask::Guid& id) const;

    // For lists built in code (tests, tools).
    void SetScavenges(std::vector<HuntressScavengeEvent*> scavenges) { _scavenges = std::move(scavenges); }

private:
    std::vector<HuntressScavengeEvent*> _scavenges;
};

}  // namespace Tundralis
