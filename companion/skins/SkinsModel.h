#pragma once

#include "hud/inventory/ISkinsSource.h"
#include <vector>

#include "companion/skins/SkinsModelSaveData.h"
#include "framework/IDisposable.h"
#include "hud/inventory/SkinableObjectId.h"
#include "items/catalogue/AccessoryId.h"
#include "items/catalogue/AccessoryType.h"
#include "items/catalogue/SkinId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {
struct VisualLayer;
}

namespace Tundralis::Gameplay::Companion {
class ISkinable;
}

namespace Tundralis {

class SettingsModel;
class SkinsSettings;
struct SkinSettings;

// The breed and accessories of each skinable object (the dog): saved in the
// group SkinsModels and shown by asking the object to change its skin to the
// breed's base layer with the accessories' layers over it.
class SkinsModel : public ModelBase, public Brask::IDisposable, public Gameplay::Companion::ISkinsSource {
public:
    using Skinable = Gameplay::Companion::ISkinable;

    // Takes the skinables the scene-object registry holds without an id.
    explicit SkinsModel(SettingsModel& settings);
    // The same with the skin settings themselves (null: no looks).
    explicit SkinsModel(const SkinsSettings* settings);

    // After every applied change.
    Engine::Event<Skinable&> OnSkinableChanged;

    SkinsModelSaveData& SaveableData() override { return _data; }

    void RegisterSkinable(Skinable& skinable);
    // The first registered skinable of that id; false (warned whatever `logWarning` says) when none.
    bool TryGetSkinable(SkinableObjectId id, Skinable*& skinable, bool logWarning) const override;
    Engine::Event<Skinable&>& SkinableChanged() override { return OnSkinableChanged; }

    void ChangeSkin(SkinableObjectId id, SkinId skinId);
    // At most one accessory per type is worn: one of the same type comes off first.
    void ChangeAccessory(SkinableObjectId id, AccessoryId accessoryId);
    // Takes off every worn accessory of that accessory's type.
    void RemoveAccessory(SkinableObjectId id, AccessoryId accessoryId);

    // Null when the state has no skin settings.
    const SkinsSettings* Settings() const { return _settings; }
    // The skin settings of the saved skin; null when it has none.
    const SkinSettings* GetEquippedSkinSettings(SkinableObjectId id) const;
    void RemoveAccessoriesFromData(SkinableObjectId id, AccessoryType typeToEquip);
    // The first layer of each saved accessory's settings, in list order.
    std::vector<const Gameplay::VisualLayer*> BuildAccessoryLayers(SkinableObjectId id) const;
    void ApplySkinLayers(Skinable& skinable, const SkinSettings& equippedSkin,
                         const std::vector<const Gameplay::VisualLayer*>& accessoryLayers);

    void Dispose() override {}

protected:
    void OnDataLoaded() override;

private:
    struct Registered {
        Engine::Ref<Engine::Object> life;
        Skinable* skinable = nullptr;
        bool sceneObject = false;  // a skinable that is no scene object has no life to check
        bool Alive() const { return !sceneObject || life.IsAlive(); }
        static Registered Of(Skinable& skinable);
    };
    static std::vector<Registered> RegisteredSkinables();
    static std::vector<SkinableObjectId> IdsOf(const std::vector<Registered>& skinables);
    void ApplyAccessories(SkinableObjectId id, Skinable& skinable);

    const SkinsSettings* _settings;
    std::vector<Registered> _skinables;
    SkinsModelSaveData _data;
};

}  // namespace Tundralis
