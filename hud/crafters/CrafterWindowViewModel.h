#pragma once

#include <memory>
#include <string>

#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterWindowViewModel.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// A crafter NPC's screen window: "<NPC name> TABLE" under the engine or
// electronics workbench header, a row per offered workshop in the crafter's
// order (built once), claims and refunds flying from the last claimed row's
// product icon; back hides the window.
class CrafterWindowViewModel final : public ICrafterWindowViewModel {
public:
    CrafterWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter);
    ~CrafterWindowViewModel() override { Dispose(); }

    const std::string& HeaderBackground() const override { return _headerBackground; }
    const std::string& Title() const override { return _title; }
    const Rows& ItemsViewModels() const override { return _rows; }
    void HandleBackButtonClick() override;
    void Dispose() override;

    // The header and title every crafter window shows.
    static std::string TitleOf(const ICrafterNPC& crafter);
    static std::string HeaderOf(const CrafterWindowContext& context, const ICrafterNPC& crafter);

private:
    CrafterWindowContext _c;
    std::string _headerBackground;
    std::string _title;
    Rows _rows;
    CrafterClaimFlights _flights;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
