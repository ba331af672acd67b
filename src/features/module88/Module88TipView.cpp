/*
 * Shows one item in a narrow window whose height follows its content. Show keeps the item and the
 * pending record and schedules Refresh, which builds the model while the window is still hidden
 * and only then makes it visible. ShowModel picks one of three builders: a registered body, the
 * second builder for one list, or the general panel. A tap on the parent's object takes the tap
 * handler away and closes the window.
 */
#include "features/module88/Module88TipView.h"

#include <exception>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemDetailBodies.h"
#include "features/windows/WindowRequests.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

void Module88TipView::RegisterType() {
    // Show starts Refresh through Invoke by this name, so the method has to stay registered here.
    engine::Class<Module88TipView>(kRegistryName)
        .Base<ui::WindowBase>()
        .Method(kRefreshMethod, &Module88TipView::Refresh);
}

// LayoutTip switches the object off here, and it stays hidden until Refresh. The close button is
// hidden as well, since a tap outside does its work.
void Module88TipView::OnBuilt() {
    instance = this;
    zOffset = -600;
    gameObject()->SetName(kRegistryName);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    LayoutTip();
    if (engine::Transform* parent = transform()->parent()) {
        auto panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>();
        if (panel) panel->SetDepth(ui::WindowManager::NextDepth());
    }
    if (contentRoot) {
        contentRoot->SetName(kRegistryName);
        auto panel = contentRoot->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(GetPanelDepth() + 3);
    }
    // The first tap outside closes the window; the handler goes with it.
    if (engine::Transform* parent = transform()->parent()) {
        // The parent's object is remembered because OnTapOutside has to clear the handler on this
        // same object, which is not the window's own.
        parentRelayObject = parent->gameObject();
        uikit::UIEventRelay::Get(parent->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module88TipView::OnTapOutside);
    }
    ApplyPanelDepth(kPanelDepth);
}

void Module88TipView::LayoutTip() {
    gameObject()->SetActive(false);
    Init(kWidth, height);
    SetBackgroundSprite(kBackgroundSprite);
    gameObject()->SetName(kRegistryName);
}

// Both values are stored before the delayed call, because Refresh takes no arguments and reads the
// item from the field. A second Show within the tenth of a second replaces the item that the first
// one would have shown.
void Module88TipView::Show(const std::shared_ptr<framework::ItemData>& value,
                           const std::shared_ptr<PendingItemOpen>& record) {
    if (!value || !record) return;
    item = value;
    pending = record;
    Invoke(kRefreshMethod, 0.1f);
}

// A value of another type gives a null pointer here, and Show then leaves the window as it was.
void Module88TipView::ShowPairItem(const engine::Value& value, const ui::OpenPairContext& context) {
    const auto* held = value.TryAs<std::shared_ptr<framework::ItemData>>();
    const auto* record = context.payload.TryAs<std::shared_ptr<PendingItemOpen>>();
    Show(held ? *held : nullptr, record ? *record : nullptr);
}

void Module88TipView::Refresh() {
    ShowModel();
    gameObject()->SetActive(true);
}

void Module88TipView::ShowModel() {
    ClearModel();
    if (!item) return;
    // Builds a panel of the tag's type on a child just in front of the window. The panel gets the
    // window as its host, and the caller decides which field keeps the handle.
    auto place = [this](auto tag) {
        using Panel = typename decltype(tag)::type;
        auto go = engine::GameObject::Create(kModelName);
        go->SetLayer(gameObject()->layer());
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.1f));
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::Handle<DetailPanelBase> panel(go->template AddComponent<Panel>().get());
        panel->Show(item, this);
        return panel;
    };
    // A module's own body for the item comes first.
    if (const ItemDetailBodies::Body* body = ItemDetailBodies::Find(ItemDetailBodies::Owner::Tip, *item)) {
        auto go = engine::GameObject::Create(body->name);
        go->SetLayer(gameObject()->layer());
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.1f));
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        bodyPanel = body->create(*go, item, *this);
        return;
    }
    // A second-builder item replaces the one an earlier show left.
    if (item->Container == kSecondBuilderList) {
        if (secondModel) engine::Object::Destroy(secondModel->gameObject());
        secondModel = place(std::type_identity<StatItemDetailPanel>{});
        return;
    }
    // This test comes after the list test above, so items of the second builder's list need not be
    // GeneralItemData.
    if (dynamic_cast<const framework::GeneralItemData*>(item.get()) == nullptr) return;
    int64_t id = 0;
    try {
        std::size_t used = 0;
        id = std::stoll(item->IdText, &used);
        // The whole text must be a number: "1001a" parses as 1001 but uses only 4 of 5 characters,
        // so it builds no model.
        if (used != item->IdText.size()) return;
    } catch (const std::exception&) {
        return;  // an id that is no number builds no model
    }
    // The range is half open: 103000000 and 103999999 build nothing, 104000000 builds a panel.
    if (id >= kNoModelFirst && id < kNoModelEnd) return;
    generalModel = place(std::type_identity<EquipDetailPanel>{});
}

void Module88TipView::ClearModel() {
    if (bodyPanel) engine::Object::Destroy(bodyPanel->gameObject());
    bodyPanel = nullptr;
    if (!generalModel) return;
    // The panel's object goes with it: one model child at a time.
    engine::Object::Destroy(generalModel->gameObject());
    generalModel = nullptr;
}

// A content height of 335 gives a window of 345, and whole-number division puts it at y 172; x is
// kept.
void Module88TipView::SetContentHeight(int32_t contentHeight) {
    height = contentHeight + 10;
    Init(kWidth, height);
    SetPosition(transform()->localPosition().x, float(height / 2), -10);
}

void Module88TipView::OnTapOutside(engine::GameObject*) {
    if (parentRelayObject) uikit::UIEventRelay::Get(parentRelayObject.get())->onClick = {};
    if (isOpen) Close();
}

}  // namespace features
