/*
 * Holds one seen flag per cinematic id and carries the flags between memory and the save. The
 * constructor has to list the scene's ids first, because loading visits just the ids already in
 * the map. Saving then writes the whole map, including ids that UpdateCinematicStatus added later.
 */
#include "world/cinematics/CinematicModelData.h"

#include "framework/BraskLogger.h"
#include "framework/save/SavedText.h"

namespace Tundralis::Gameplay {

CinematicModelData::CinematicModelData(const std::vector<std::string>& cinematicIds) {
    for (const std::string& id : cinematicIds) {
        if (_seenCinematics.find(id) != _seenCinematics.end()) {
            // Two cinematics sharing an id would share one seen flag.
            Brask::BraskLogger::LogError(DuplicateIdMessage + id);
            continue;
        }
        _seenCinematics.insert(id, false);
    }
}

bool CinematicModelData::IsSeen(const std::string& cinematicId) const {
    const auto found = _seenCinematics.find(cinematicId);
    return found != _seenCinematics.end() && found->second;
}

void CinematicModelData::UpdateCinematicStatus(const std::string& cinematicId, bool isSeen) {
    const auto found = _seenCinematics.find(cinematicId);
    if (found != _seenCinematics.end())
        found->second = isSeen;
    else
        _seenCinematics.insert(cinematicId, isSeen);
}

void CinematicModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    bool logged = false;
    for (auto& entry : _seenCinematics) {
        const std::string text = data.GetString(entry.first, std::string(), false);
        bool seen = false;
        // Empty text counts as unseen without an error; only text that is present and fails to
        // parse is logged.
        if (!text.empty() && !Brask::SavedText::TryParseBool(text, seen)) {
            seen = false;
            // One line per load: a damaged save must not flood the log.
            if (!logged) Brask::BraskLogger::LogError(NotABooleanMessage + entry.first);
            logged = true;
        }
        // Assigned on every pass, so a load replaces a flag set earlier: an id marked true in
        // memory turns false when its text is empty.
        entry.second = seen;
    }
}

void CinematicModelData::ProvideUpdates() {
    for (const auto& entry : _seenCinematics) AddUpdate(entry.first, entry.second, true);
}

}  // namespace Tundralis::Gameplay
