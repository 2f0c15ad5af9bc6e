/*
 * Keeps the saved record in _data and the look shown by each skinable object in step. A change
 * finds a living registered object, updates the record, hands the object layers from the skin
 * settings and raises OnSkinableChanged. When the look's settings are missing the record is still
 * changed, so it can be ahead of what is shown. Loading replays the saved choices through the same
 * ChangeSkin and ChangeAccessory calls. Objects enter through the constructor or RegisterSkinable,
 * and both also make their records.
 */
#include "companion/skins/SkinsModel.h"

#include <string>

#include "combat/enemies/VisualLayer.h"
#include "companion/skins/SkinsSettings.h"
#include "framework/BraskLogger.h"
#include "hud/inventory/ISkinable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

using Brask::BraskLogger;

namespace {

// Log text for an enum value: its name, or its number when it has none.
template <typename E>
std::string NameOf(E value) {
    const std::string_view name = Brask::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace

// The cast tells whether the skinable is also an engine object, whose life the Ref can watch. If
// it is not, Alive() stays true, so such a skinable must outlive its entry here.
SkinsModel::Registered SkinsModel::Registered::Of(Skinable& skinable) {
    auto* object = dynamic_cast<Engine::Object*>(&skinable);
    return {Engine::Ref<Engine::Object>(object), &skinable, object != nullptr};
}

std::vector<SkinsModel::Registered> SkinsModel::RegisteredSkinables() {
    std::vector<Registered> skinables;
    for (Skinable* skinable : SceneObjectsRegistry::GetAllIdLess<Skinable>())
        skinables.push_back(Registered::Of(*skinable));
    return skinables;
}

std::vector<SkinableObjectId> SkinsModel::IdsOf(const std::vector<Registered>& skinables) {
    std::vector<SkinableObjectId> ids;
    for (const Registered& entry : skinables)
        if (entry.Alive()) ids.push_back(entry.skinable->Id());
    return ids;
}

SkinsModel::SkinsModel(SettingsModel& settings) : SkinsModel(settings.Local().Skins<SkinsSettings>()) {}

// Members are built in declaration order, _skinables before _data, and IdsOf relies on it.
// Swapping the two fields in the class would read a list that is not built yet.
SkinsModel::SkinsModel(const SkinsSettings* settings)
    : _settings(settings), _skinables(RegisteredSkinables()), _data(IdsOf(_skinables)) {}

void SkinsModel::RegisterSkinable(Skinable& skinable) {
    // The address alone is not enough: a new object can sit where a destroyed one was, and it
    // needs an entry of its own.
    for (const Registered& entry : _skinables)
        if (entry.skinable == &skinable && entry.Alive()) return;
    _skinables.push_back(Registered::Of(skinable));
    _data.RegisterSkinData(skinable.Id());
}

bool SkinsModel::TryGetSkinable(SkinableObjectId id, Skinable*& skinable, bool logWarning) const {
    (void)logWarning;  // the warning is given either way, as the game always did
    for (const Registered& entry : _skinables) {
        // Alive() has to come first, because skinable is a raw pointer that must not be followed
        // once a scene object is destroyed.
        if (entry.Alive() && entry.skinable->Id() == id) {
            skinable = entry.skinable;
            return true;
        }
    }
    skinable = nullptr;
    BraskLogger::LogWarning("[SkinsModel] No skinable with id '" + NameOf(id) + "' found.");
    return false;
}

const SkinSettings* SkinsModel::GetEquippedSkinSettings(SkinableObjectId id) const {
    if (_settings == nullptr) return nullptr;
    return _settings->GetSkinSettings(id, _data.GetSkinId(id));
}

void SkinsModel::ChangeSkin(SkinableObjectId id, SkinId skinId) {
    Skinable* skinable = nullptr;
    // Without a living object of that id the choice is not saved either.
    if (!TryGetSkinable(id, skinable, true)) return;
    // The choice is kept even when it has no look yet.
    _data.ChangeSkin(id, skinId);
    const SkinSettings* skin = _settings != nullptr ? _settings->GetSkinSettings(id, skinId) : nullptr;
    if (skin == nullptr) {
        BraskLogger::LogError("[SkinsModel] No skin settings found for id '" + NameOf(id) + "' and skin '" +
                              NameOf(skinId) + "'.");
        return;
    }
    if (skin->BaseLayers.empty()) {
        BraskLogger::LogError("[SkinsModel] Skin '" + NameOf(skinId) + "' for '" + NameOf(id) + "' has no base layers.");
        return;
    }
    // The breed alone: the saved accessories come back with the next accessory change or load.
    skinable->ChangeSkin(skin->BaseLayers.front(), nullptr);
    OnSkinableChanged.Raise(*skinable);
}

void SkinsModel::RemoveAccessoriesFromData(SkinableObjectId id, AccessoryType typeToEquip) {
    if (_settings == nullptr) return;
    // GetEquippedAccessories returns a copy, so taking ids out of the record does not disturb the
    // loop.
    for (AccessoryId worn : _data.GetEquippedAccessories(id)) {
        const AccessorySettings* settings = _settings->GetAccessorySettings(worn);
        // Ids without settings stay in the record.
        if (settings != nullptr && settings->AccessoryType == typeToEquip) _data.RemoveAccessory(id, worn);
    }
}

std::vector<const Gameplay::VisualLayer*> SkinsModel::BuildAccessoryLayers(SkinableObjectId id) const {
    std::vector<const Gameplay::VisualLayer*> layers;
    if (_settings == nullptr) return layers;
    for (AccessoryId worn : _data.GetEquippedAccessories(id)) {
        const AccessorySettings* settings = _settings->GetAccessorySettings(worn);
        // The pointers lead into the settings, so the list is good only as long as those stay in
        // place. Worn ids without settings or layers add nothing.
        if (settings != nullptr && !settings->AccessoryLayers.empty()) layers.push_back(&settings->AccessoryLayers.front());
    }
    return layers;
}

void SkinsModel::ApplySkinLayers(Skinable& skinable, const SkinSettings& equippedSkin,
                                 const std::vector<const Gameplay::VisualLayer*>& accessoryLayers) {
    if (equippedSkin.BaseLayers.empty()) {
        BraskLogger::LogError("[SkinsModel] Skin '" + NameOf(equippedSkin.Id) + "' for '" + NameOf(skinable.Id()) +
                              "' has no base layers.");
        return;
    }
    skinable.ChangeSkin(equippedSkin.BaseLayers.front(), &accessoryLayers);
    OnSkinableChanged.Raise(skinable);
}

void SkinsModel::ApplyAccessories(SkinableObjectId id, Skinable& skinable) {
    const SkinSettings* skin = GetEquippedSkinSettings(id);
    if (skin == nullptr) return;  // no look for the saved breed: nothing shown, nothing raised
    ApplySkinLayers(skinable, *skin, BuildAccessoryLayers(id));
}

void SkinsModel::ChangeAccessory(SkinableObjectId id, AccessoryId accessoryId) {
    Skinable* skinable = nullptr;
    if (!TryGetSkinable(id, skinable, true)) return;
    const AccessorySettings* accessory = _settings != nullptr ? _settings->GetAccessorySettings(accessoryId) : nullptr;
    if (accessory == nullptr) return;
    // Taking off before putting on keeps an accessory already worn from being listed twice, and
    // the new one ends up last. With 5 and 7 of different types worn, choosing 5 again gives 7, 5.
    RemoveAccessoriesFromData(id, accessory->AccessoryType);
    _data.AddAccessory(id, accessoryId);
    ApplyAccessories(id, *skinable);
}

// The id serves to find the type, so an accessory without settings leaves the record unchanged.
// With settings, the look is applied again even if nothing of that type was worn.
void SkinsModel::RemoveAccessory(SkinableObjectId id, AccessoryId accessoryId) {
    Skinable* skinable = nullptr;
    if (!TryGetSkinable(id, skinable, true)) return;
    const AccessorySettings* accessory = _settings != nullptr ? _settings->GetAccessorySettings(accessoryId) : nullptr;
    if (accessory == nullptr) return;
    RemoveAccessoriesFromData(id, accessory->AccessoryType);
    ApplyAccessories(id, *skinable);
}

void SkinsModel::OnDataLoaded() {
    // Each call may re-bake the dog; a copy of the registered list is walked.
    const std::vector<Registered> skinables = _skinables;
    for (const Registered& entry : skinables) {
        if (!entry.Alive()) continue;
        const SkinableObjectId id = entry.skinable->Id();
        // ChangeSkin shows the breed without accessories, so it must come before the calls that
        // put them back.
        ChangeSkin(id, _data.GetSkinId(id));
        // Walks a copy while ChangeAccessory rewrites the record. With 5 and 7 of different types
        // the list goes from 5, 7 to 7, 5 and back to its saved order. If both share a type, only
        // 7 remains.
        for (AccessoryId accessory : _data.GetEquippedAccessories(id)) ChangeAccessory(id, accessory);
    }
}

}  // namespace Tundralis
