// The scavenges' two saved tables (attempts per scene, last shown object per
// random group), read from any text: a text that reads writes back to a text
// that reads as the same tables, and a refused one leaves both tables empty.
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "scavenges/ScavengesModelData.h"

namespace {

bool SameProgress(const Tundralis::ScavengesModelData& a, const Tundralis::ScavengesModelData& b) {
    return a.ProgressJson() == b.ProgressJson();
}

bool SameLastShown(const Tundralis::ScavengesModelData& a, const Tundralis::ScavengesModelData& b) {
    return a.LastShownObjectsJson() == b.LastShownObjectsJson();
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));

    Tundralis::ScavengesModelData read;
    read.ReadProgress(text);
    read.ReadLastShownObjects(text);

    Tundralis::ScavengesModelData again;
    again.ReadProgress(read.ProgressJson());
    again.ReadLastShownObjects(read.LastShownObjectsJson());
    Fuzz::Check(SameProgress(read, again), "the attempt counts do not read back", text);
    Fuzz::Check(SameLastShown(read, again), "the last shown objects do not read back", text);
    return 0;
}
