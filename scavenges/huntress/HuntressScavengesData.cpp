/*
 * Loads the ordered event list and finds events in it by id. Both other queries go through
 * GetScavengeEventIdxById, so they agree on the first match.
 */
#include "scavenges/huntress/HuntressScavengesData.h"

#include <algorithm>

#include "scavenges/huntress/HuntressScavengeEvent.h"

namespace Tundralis {

namespace {

// Ids are stored as text and parsed before comparing; an event whose id is absent or does not
// parse matches nothing.
bool HuntressDataHasId(const HuntressScavengeEvent& event, const Brask::Guid& id) {
    const auto& text = event.Id().Value;
    Brask::Guid own;
    return text.has_value() && Brask::Guid::TryParse(*text, own) && own == id;
}

}  // namespace

void HuntressScavengesData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    ReadAssets(fields, "_scavenges", _scavenges);
    std::erase(_scavenges, nullptr);
}

HuntressScavengeEvent* HuntressScavengesData::GetScavengeEventById(const Brask::Guid& id) const {
    const int index = GetScavengeEventIdxById(id);
    return index >= 0 ? _scavenges[static_cast<size_t>(index)] : nullptr;
}

int HuntressScavengesData::GetScavengeEventIdxById(const Brask::Guid& id) const {
    for (size_t i = 0; i < _scavenges.size(); ++i)
        if (_scavenges[i] != nullptr && HuntressDataHasId(*_scavenges[i], id)) return static_cast<int>(i);
    return -1;
}

bool HuntressScavengesData::IsTheLastScavengeAvailable(const Brask::Guid& id) const {
    // With 3 events, index 2 gives 3 and is the last, while an unknown id gives 0 and is not.
    return GetScavengeEventIdxById(id) + 1 == static_cast<int>(_scavenges.size());
}

}  // namespace Tundralis
