// The SDK's configuration document, read over the values already held and
// straight into the game's configuration: any text reads or changes nothing,
// and a document that was read reads again to the same version.
#include "framework/RemoteGameConfig.h"
#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoRemoteJSONConfig.h"

using Pellumo::PellumoSpace::PellumoRemoteJSONConfig;

FUZZ_TARGET(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Brask::RemoteGameConfig game;
    PellumoRemoteJSONConfig document;
    document.version = "held";
    if (!PellumoRemoteJSONConfig::Read(text, document, &game)) {
        Fuzz::Check(document.version == "held", "a document that did not read changed the configuration");
        return 0;
    }
    PellumoRemoteJSONConfig again;
    again.version = "held";
    Brask::RemoteGameConfig gameAgain;
    Fuzz::Check(PellumoRemoteJSONConfig::Read(text, again, &gameAgain), "a document read once does not read twice");
    Fuzz::Check(again.version == document.version, "the same document read to two versions", text);
    Fuzz::Check(again.localization.size() == document.localization.size() &&
                    again.ads_placements.size() == document.ads_placements.size(),
                "the same document read to two shapes", text);
    return 0;
}
