/*
 * Builds a single notice window and fills it in two steps. Show stores the item id and the text
 * and schedules Refresh by name; Refresh then copies both fields into the label and the icon cell.
 * The registration at the end lists Refresh under the same constant that Show schedules. A click
 * on the open button sends a window-open request through the facade and then closes this window.
 */
#include "features/items/ItemNoticeWindow.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
using engine::Vector3;
using ui::UIFactory;

// The y values fall from the header at -25 through the icon at -102 and the text at -156 to the
// button at -212, inside the height of 248 that OnBuilt hands to Init. A change to kHeight needs
// these rechecked.
constexpr float kHeaderX = 233, kHeaderY = -25;
constexpr int32_t kHeaderW = 268, kHeaderH = 37;
constexpr int32_t kTitleX = 154, kTitleY = -27, kTitleFont = 28;
constexpr int32_t kTextX = 53, kTextY = -156, kTextFont = 24;
// The icon's context: the item notice.
constexpr int32_t kIconContextKind = 12;
constexpr float kIconX = 232, kIconY = -102;
constexpr float kPictureX = 240, kPictureY = -115;
constexpr int32_t kPictureW = 451, kPictureH = 134;
constexpr int32_t kOpenX = 235, kOpenY = -212, kOpenW = 90, kOpenH = 52;

}  // namespace

// Later calls return the stored handle's window, so callers share its fields and the last Show
// wins.
ItemNoticeWindow* ItemNoticeWindow::Instance() {
    if (instance) return instance.get();
    auto object = engine::GameObject::Create(kObjectName);
    // Under the UI root, on its layer: an object outside it is drawn by no
    // UI camera and its window would never be seen.
    if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
        object->SetLayer(root->layer());
        object->transform()->SetParent(root->transform(), false);
    }
    instance = object->AddComponent<ItemNoticeWindow>();
    return instance.get();
}

void ItemNoticeWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    SetBackgroundSprite(kFrameSprite);
    engine::GameObject* content = contentRoot.get();
    header = UIFactory::CreateButton(content, kHeaderSprite, 0, 0);
    if (header) {
        header->SetDimensions(kHeaderW, kHeaderH);
        header->transform()->SetLocalPosition(Vector3(kHeaderX, kHeaderY, 0));
    }
    titleLabel =
        UIFactory::CreateLabel(content, framework::TextTable::GetTextById(kTitleTextId), kTitleX, kTitleY, 100, 30, 20);
    titleLabel->SetFontSize(kTitleFont);
    titleLabel->SetEffectStyle(0);
    // Starts empty because the text is known only when Refresh runs.
    textLabel = UIFactory::CreateLabel(content, "", kTextX, kTextY, 100, 30, 20);
    textLabel->SetFontSize(kTextFont);
    textLabel->SetEffectStyle(0);
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(content, 0, 0, 0);
    iconCell->SetContextKind(kIconContextKind);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetPosition(kIconX, kIconY, 0);
    picture = UIFactory::CreateButton(content, kPictureSprite, 0, 0);
    if (picture) {
        picture->SetDimensions(kPictureW, kPictureH);
        picture->transform()->SetLocalPosition(Vector3(kPictureX, kPictureY, 0));
    }
    openButton =
        UIFactory::CreateWidget(content, framework::TextTable::GetTextById(kOpenTextId), kOpenX, kOpenY, 125, 60, 24);
    openButton->SetSize(kOpenW, kOpenH);
    openButton->SetLabelEffect(0, 0, 0, 0, 1);
    // Only this button is bound to OnOpenClick, which is why the handler can ignore the object it
    // receives.
    uikit::UIEventRelay::Get(openButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &ItemNoticeWindow::OnOpenClick);
}

void ItemNoticeWindow::Show(const std::string& itemId, const std::string& noticeText) {
    RefreshDepth();
    itemIdText = itemId;
    text = noticeText;
    // Drops a refresh still pending from an earlier show, so two shows 0.05 s apart leave one
    // Refresh, 0.1 s after the second. It reads the fields at that time and therefore shows the
    // second item.
    CancelInvoke(kRefreshMethod);
    Invoke(kRefreshMethod, kRefreshDelay);
}

void ItemNoticeWindow::Refresh() {
    // Each widget is checked on its own, so a missing label does not keep the icon from being
    // updated.
    if (textLabel) textLabel->SetText(text);
    if (iconCell) iconCell->SetOrClearData(ui::ItemUtil::GetItemData(itemIdText));
}

void ItemNoticeWindow::OnOpenClick(engine::GameObject*) {
    framework::WindowOpenRequest request;
    request.windowName = kOpenedWindow;
    request.mode = 0;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
    Close();
}

void RegisterItemNoticeWindow() {
    engine::Class<ItemNoticeWindow>(ItemNoticeWindow::kObjectName)
        .Base<ui::WindowBase>()
        .Method(ItemNoticeWindow::kRefreshMethod, &ItemNoticeWindow::Refresh);
}

}  // namespace features
