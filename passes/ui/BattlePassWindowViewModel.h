#pragma once

#include <memory>
#include <string>

#include "passes/ui/PassWindowViewModelBase.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class BattlePassModel;
class EquipmentSetsSettings;
class ItemsSettings;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class CharacterSettings;
}

namespace Tundralis::UI {

// The battle pass window's model over the battle pass; it also dresses the
// survivor preview in the running pass's skin set.
class BattlePassWindowViewModel final : public PassWindowViewModelBase {
public:
    static constexpr const char* Name = "Battle Pass";

    // What the survivor's preview is dressed from; any may be null (no preview then).
    struct PreviewSources {
        const EquipmentSetsSettings* equipmentSets = nullptr;
        const ItemsSettings* items = nullptr;
        const Gameplay::CharacterSettings* character = nullptr;
    };

    // store: sells the paid tiers; null, nothing for sale.
    BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                              InventoryModel* inventoryModel, PreviewSources preview, IStoreBuyer* store = nullptr);
    // Without a preview.
    BattlePassWindowViewModel(BattlePassModel& battlePass, Brask::UICore::UIModel* uiModel, TimeModel* timeModel,
                              InventoryModel* inventoryModel, IStoreBuyer* store = nullptr);
    ~BattlePassWindowViewModel() override;

    std::shared_ptr<ICharacterViewModel> PreviewCharacter() const override { return _previewCharacter; }
    void Close() override;
    void Dispose() override;

protected:
    void OnRefreshed() override { RefreshPreview(); }

private:
    void RefreshPreview();

    BattlePassModel& _battlePass;
    Brask::UICore::UIModel* _uiModel;
    PreviewSources _preview;
    std::shared_ptr<ICharacterViewModel> _previewCharacter;
    std::string _previewPass;
};

}  // namespace Tundralis::UI
