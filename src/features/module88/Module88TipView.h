// The narrow window beside the item detail window that shows the item
// already held for the compared item's place: 350 wide, as high as the
// panel its item builds (+10), closed by a tap anywhere outside it. The
// pair opener hands it the held item and the pending comparison; it shows
// them a tenth of a second later. An item for which a module registered
// a body (ItemDetailBodies) shows that body instead of the usual panel.
//
//   tip->Show(heldItem, pending);
#pragma once

#include <cstdint>
#include <memory>

#include "features/items/DetailPanels.h"
#include "features/items/WindowOpenHelper.h"
#include "framework/data/EntityData.h"
#include "ui/window/DelayedWindowOpener.h"

namespace uikit {
class UIEventRelay;
}

namespace features {

class Module88TipView : public DetailPanelHost, public ui::IItemPairWindow {
public:
    static constexpr const char* kRegistryName = WindowOpenHelper::kTipWindowName;
    static constexpr const char* kModelName = "TipModel";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kBackgroundSprite = "dev_list_row";
    static constexpr int32_t kWidth = 350;
    static constexpr int32_t kPanelDepth = 3420;
    // Ids of this range show no model (as the detail window's previews).
    static constexpr int64_t kNoModelFirst = 103000000;
    static constexpr int64_t kNoModelEnd = 104000000;
    // The list whose items build with the second model builder.
    static constexpr int32_t kSecondBuilderList = 7;
    static void RegisterType();
    // The last window built.
    static inline engine::Handle<Module88TipView> instance;

    engine::Handle<engine::GameObject> parentRelayObject;
    int32_t height = 100;
    std::shared_ptr<framework::ItemData> item;
    std::shared_ptr<PendingItemOpen> pending;
    engine::Handle<DetailPanelBase> generalModel;
    engine::Handle<DetailPanelBase> secondModel;
    // The body a module registered for the item shown (ItemDetailBodies).
    engine::Handle<engine::MonoBehaviour> bodyPanel;

    using ui::WindowBase::Show;
    // Nothing happens unless both are given.
    void Show(const std::shared_ptr<framework::ItemData>& value, const std::shared_ptr<PendingItemOpen>& record);
    void ShowPairItem(const engine::Value& value, const ui::OpenPairContext& context) override;
    void SetContentHeight(int32_t contentHeight) override;
    void LayoutTip();
    void Refresh();
    void ShowModel();
    void ClearModel();
    void OnTapOutside(engine::GameObject* clicked);

protected:
    void OnBuilt() override;
};

}  // namespace features
