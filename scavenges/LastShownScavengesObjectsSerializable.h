#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "spine/scenes/Scene.h"

namespace Tundralis {

// The object shown last of one random object group. The members of these
// records keep the saved record's names.
struct LastShownGroupObject {
    std::string _groupGuid;
    int _index = 0;
};

// One scavenge scene's groups, in the table's order.
struct LastShownScavengeObjects {
    Scene _scene{};
    std::vector<LastShownGroupObject> _groups;
};

// The saved record of which object of each random group each scavenge scene
// showed last.
struct LastShownScavengesObjectsSerializable {
    std::vector<LastShownScavengeObjects> _scavenges;

    // The JSON library's own form (members in name order), written without a
    // document tree.
    void AppendJson(std::string& out) const;
    // Replaces the entries with the document's; throws SavedRecordReader's
    // NotRecord for a document not of the written form.
    void Read(const nlohmann::json& document);
};

}  // namespace Tundralis
