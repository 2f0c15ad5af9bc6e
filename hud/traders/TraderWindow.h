#pragma once

#include <memory>
#include <vector>

#include "hud/traders/ITraderWindowViewModel.h"
#include "hud/traders/TraderWindowBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

class TraderWindowItemView;

// A trader's screen window over the shared one: a row view per listed trade
// (a row without a product hidden); both back buttons close it.
class TraderWindow : public TraderWindowBase {
public:
    ENGINE_CLASS(TraderWindow, TraderWindowBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowViewModel> viewModel);
    ITraderWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<TraderWindowItemView>>& RowViews() const { return _items; }

protected:
    ITraderWindowViewModel* WindowViewModel() const override { return _viewModel.get(); }

private:
    void RedrawItems(const ITraderWindowViewModel::Items& rows);

    std::vector<Engine::Ref<TraderWindowItemView>> _items;
    std::shared_ptr<ITraderWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
