#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/UpgradableObjectResourcePackSettings.h"

namespace Tundralis {

// The store's resource pack offered per upgradable object, from the remote
// "resourcePacksByUpgradableObject" text: {"resourcePacks": [{"upgradableObjectId",
// "resourcesPackProductId"}]}. A text that is no such document is logged and
// the built-in default used; an entry naming an unknown object or a product
// the store's resource packs lack is dropped (logged); an object's first entry wins.
class ResourcePacksByUpgradableObjectSettings {
public:
    static constexpr std::string_view BuiltInDefault =
        R"({"resourcePacks":[{"upgradableObjectId":"FakeCampNearestTownOne","resourcesPackProductId":"ResourcesPack2"}]})";

    // `knownProducts` is the remote "resourcePacks" text ({"packs": [{"productName"}]}); every
    // product name it lists is a known one. Empty or broken: its built-in default's names.
    ResourcePacksByUpgradableObjectSettings(std::string_view text, std::string_view knownProducts);

    // The product's name; empty ("None") when the object has no pack.
    const std::string& GetPackName(UpgradableObjectId id) const;
    size_t Count() const { return _packs.size(); }
    // The entries kept, in their order (an object listed twice is offered its first pack).
    const std::vector<UpgradableObjectResourcePackSettings>& ResourcePacks() const { return _resourcePacks; }

private:
    bool Read(std::string_view text, const std::string& label);

    std::vector<UpgradableObjectResourcePackSettings> _resourcePacks;
    Engine::OrderedMap<UpgradableObjectId, std::string> _packs;
    Engine::OrderedMap<std::string, bool> _products;
};

}  // namespace Tundralis
