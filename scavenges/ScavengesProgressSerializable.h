#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "spine/scenes/Scene.h"

namespace Tundralis {

// One scavenge scene's start count as saved. The members keep the saved
// record's names.
struct ScavengeProgressSerializable {
    Scene _scene{};
    int _attemptCount = 0;
};

// The saved record of how often each scavenge scene was started, in the
// table's order.
struct ScavengesProgressSerializable {
    std::vector<ScavengeProgressSerializable> _scavenges;

    // The JSON library's own form (members in name order), written without a
    // document tree.
    void AppendJson(std::string& out) const;
    // Replaces the entries with the document's; throws SavedRecordReader's
    // NotRecord for a document not of the written form.
    void Read(const nlohmann::json& document);
};

}  // namespace Tundralis
