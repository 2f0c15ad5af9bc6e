#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "scavenges/LastShownScavengesObjectsSerializable.h"
#include "scavenges/ScavengesProgressSerializable.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// How often each scavenge scene was started and which object of each random
// object group was shown last, saved as two JSON records
// (ScavengesProgressSerializable, LastShownScavengesObjectsSerializable).
class ScavengesModelData final : public ModelDataBase {
public:
    using AttemptCounts = Engine::OrderedMap<Scene, int>;
    using GroupIndices = Engine::OrderedMap<std::string, int>;
    using LastShownObjects = Engine::OrderedMap<Scene, GroupIndices>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::ScavengesModel; }

    AttemptCounts& ScavengesAttemptCounts() { return _scavengesAttemptCounts; }
    const AttemptCounts& ScavengesAttemptCounts() const { return _scavengesAttemptCounts; }
    LastShownObjects& GetLastShownObjects() { return _lastShownObjects; }
    const LastShownObjects& GetLastShownObjects() const { return _lastShownObjects; }

    // The two tables as their saved records, reusing the records' storage.
    void ToRecord(ScavengesProgressSerializable& record) const;
    void ToRecord(LastShownScavengesObjectsSerializable& record) const;

    // The JSON texts of the two keys, as saved (the JSON library's form, keys
    // in name order), appended without a document tree.
    std::string ProgressJson() const;
    std::string LastShownObjectsJson() const;
    void AppendProgressJson(std::string& out) const;
    void AppendLastShownObjectsJson(std::string& out) const;
    // Each fills its table from a saved text: empty text, an empty table; a
    // text not of the written form, an error naming the key and an empty table.
    void ReadProgress(const std::string& text);
    void ReadLastShownObjects(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    AttemptCounts _scavengesAttemptCounts;
    LastShownObjects _lastShownObjects;
    // Reused by every save: unchanged tables cost no allocation.
    ScavengesProgressSerializable _progressRecord;
    LastShownScavengesObjectsSerializable _lastShownObjectsRecord;
    std::string _progressText;
    std::string _lastShownObjectsText;
};

}  // namespace Tundralis
