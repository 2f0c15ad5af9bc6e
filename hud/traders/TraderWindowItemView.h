#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderRowView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

class CraftItemView;

// One trade row: the product cell over the shared row (required cells, one
// object per state, the locked overlay, the progress fill and time; start,
// skip and claim buttons).
class TraderWindowItemView : public TraderRowView {
public:
    ENGINE_CLASS(TraderWindowItemView, TraderRowView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

protected:
    Engine::Image* ProductIcon() const override;

private:
    Engine::Ref<CraftItemView> _resultingItem;
};

}  // namespace Tundralis::UI
