/*
 * Offers three items as gifts, one cell each, and lets the number held decide what a cell's button
 * does. With none held the cell asks to buy one and then sends it, with one held it sends that
 * one, and with more it asks for a quantity first. These paths meet in SendGift, which sends a
 * Module96Note::Item note for the target in Module96State. After a send, the cell's count is
 * refreshed by a delayed call that finds RefreshCount by its registered name.
 */
#include "features/module95/Module95GiftWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module96/Module96State.h"
#include "features/text/TextFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// ---- the window
constexpr float kTitlePlateX = 405, kTitlePlateY = 16;
constexpr int32_t kTitlePlateW = 314, kTitlePlateH = 34;
constexpr int kTitleX = 297, kGiftWindowTitleY = 16, kTitleW = 200, kTitleH = 30;
// ---- a cell
constexpr float kFrameY = -55;
constexpr int32_t kFrameW = 250, kFrameH = 360;
constexpr int kCountX = -42, kCountY = -90;
constexpr int kActionY = -190;
constexpr int32_t kGiftWindowIconContextKind = 12, kGiftWindowIconShowMode = 3;
// Module20's purchase of the item: kind and count.
constexpr int32_t kPurchaseKind = 4, kPurchaseCount = 1;
// Delays before the count is read again after a gift; the path that buys first waits longer.
constexpr float kSendRefreshDelay = 0.1f, kPurchaseRefreshDelay = 0.3f;
// ---- texts
constexpr int32_t kTitleText = 110379, kActionText = 110380, kCountText = 110381, kBuyQuestion = 110382,
                  kBuyText = 110383;

std::string GiftWindowText(int32_t id) { return TextTable::GetTextById(id); }

// Gives the installed service or a shared default object, so callers need no null test. The lookup
// is repeated on each call, so a service installed later is picked up.
IModule95Windows& Hooks() {
    static IModule95Windows fallback;
    IModule95Windows* installed = engine::Service<IModule95Windows>::Find();
    return installed ? *installed : fallback;
}

}  // namespace

// ================================================================ item cell

void Module95ItemCell::Build() {
    engine::GameObject* go = gameObject();
    if (!frameButton) {
        frameButton = UIFactory::CreateButton(go, n::kModule95StripSprite, 0, kFrameY);
        frameButton->gameObject()->SetName(n::kModule95CellFrameName);
        frameButton->SetDimensions(kFrameW, kFrameH);
    }
    if (!iconCell) {
        iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
        iconCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        iconCell->ShowStateMark(true);
        // The icon's own count stays off because countLabel below shows the number held.
        iconCell->ShowCountLabel(false);
        iconCell->SetContextKind(kGiftWindowIconContextKind);
        iconCell->SetShowMode(kGiftWindowIconShowMode);
        iconCell->SetDepth(2);
    }
    if (!countLabel) {
        countLabel = UIFactory::CreateLabel(go, "", kCountX, kCountY, 100, 30, 20);
        countLabel->SetEffectStyle(0);
        countLabel->SetDepth(2);
    }
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(go, GiftWindowText(kActionText), 0, kActionY, 125, 60, 24);
        actionButton->SetSize(105, 48);
        actionButton->SetFontSize(20);
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module95ItemCell::OnAction);
        actionButton->SetDepth(1);
    }
}

// Takes the item id as a number or as text: 7 and "7" both give the id "7". Any other kind of
// value empties the id, which clears the icon and makes the held count 0.
void Module95ItemCell::Refresh(const engine::Value& value) {
    if (const int32_t* id = value.TryAs<int32_t>())
        itemId = std::to_string(*id);
    else if (const std::string* text = value.TryAs<std::string>())
        itemId = *text;
    else
        itemId.clear();
    std::shared_ptr<framework::ItemData> item;
    // A lookup that throws is treated like an unknown item, so the cell shows a cleared icon and
    // the error does not leave Refresh.
    try {
        if (!itemId.empty()) item = ui::ItemUtil::GetItemData(itemId);
    } catch (const std::exception&) {
        item = nullptr;
    }
    if (iconCell) iconCell->SetOrClearData(item);
    RefreshCount();
}

int32_t Module95ItemCell::HeldCount() const {
    if (itemId.empty()) return 0;
    std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(itemId);
    // An item without a row in the catalogue counts as none held, which leads OnAction to the
    // purchase question.
    return row ? row->amount : 0;
}

void Module95ItemCell::RefreshCount() {
    // The label is written right after this request from what the catalogue holds at that moment,
    // without waiting for an answer.
    Hooks().RequestModule75();
    if (countLabel) countLabel->SetText(GiftWindowText(kCountText) + std::to_string(HeldCount()));
}

// The note's strings are told apart by position: target id, item id, count. Target 12, item "501"
// and count 3 give "12", "501", "3". False means there was no item and nothing was sent, so
// callers skip the refresh.
bool Module95ItemCell::SendGift(int32_t count) {
    if (itemId.empty()) return false;
    framework::Send(framework::AppFacade::Instance(), Module96Note::Item,
                    std::vector<std::string>{std::to_string(Module96State::TargetId), itemId, std::to_string(count)});
    return true;
}

void Module95ItemCell::OnAction(engine::GameObject*) {
    const int32_t held = HeldCount();
    if (held <= 0) {
        ui::DialogCallback confirmed;
        confirmed += engine::Callback<void()>(this, &Module95ItemCell::OnBuyConfirmed);
        ui::ConfirmDialog::Instance()->Show(TextFormat(GiftWindowText(kBuyQuestion), {std::to_string(price)}),
                                            std::move(confirmed), GiftWindowText(kBuyText), {}, 0, false, 24, 400, 250);
    } else if (held == 1) {
        if (SendGift(1)) Invoke(n::kModule95RefreshMethod, kSendRefreshDelay);
    } else {
        // The number-entry window asks for the quantity and answers through
        // its class-wide callback.
        framework::WindowOpenRequest request;
        request.windowName = ui::KeypadWindow::kRegistryName;
        framework::Send(framework::kWindowOpen, request);
        // The callback is shared by the whole class, so the answer goes to the cell that set it
        // last.
        ui::KeypadWindow::callback = ui::KeypadWindow::GameCallbackA(this, &Module95ItemCell::OnQuantity);
    }
}

void Module95ItemCell::OnQuantity(int32_t quantity) {
    // The held count is read again when the answer comes and caps it: with 5 held, an entry of 9
    // sends 5 and an entry of 3 sends 3.
    if (SendGift(std::min(HeldCount(), quantity))) Invoke(n::kModule95RefreshMethod, kSendRefreshDelay);
}

void Module95ItemCell::OnBuyConfirmed() {
    int32_t id = 0;
    try {
        // An empty or non-numeric id, or one too large for an int, throws here; returning at once
        // means nothing is bought or sent.
        id = std::stoi(itemId);
    } catch (const std::exception&) {
        return;
    }
    // The purchase comes before the gift because this path starts with none held.
    Hooks().Purchase(kPurchaseKind, kPurchaseCount, id);
    if (SendGift(1)) Invoke(n::kModule95RefreshMethod, kPurchaseRefreshDelay);
}

// ================================================================ window

void Module95GiftWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Build();
}

void Module95GiftWindow::Build() {
    Init(kWidth, kHeight);
    // Falls back to the window's own object when there is no content root, so the parts always get
    // a parent.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto plate = UIFactory::CreateButton(root, n::kModule95GiftTitleSprite, kTitlePlateX, kTitlePlateY);
    plate->SetDimensions(kTitlePlateW, kTitlePlateH);
    auto title =
        UIFactory::CreateLabel(root, GiftWindowText(kTitleText), kTitleX, kGiftWindowTitleY, kTitleW, kTitleH, 20);
    title->SetFontSize(24);
    title->SetDepth(2);
    for (int i = 0; i < 3; ++i) {
        // The old cell is destroyed before its handle is overwritten; otherwise it would stay on
        // screen and keep taking taps.
        if (cells[i]) engine::Object::Destroy(cells[i]->gameObject());
        const Offer& offer = kOffers[i];
        cells[i] = UIFactory::AddChildComponent<Module95ItemCell>(root, offer.x, offer.y, 0);
        cells[i]->SetData(engine::Value(offer.itemId));
        // The price is shown in the purchase question only; Purchase is not given it.
        cells[i]->price = offer.price;
    }
    if (background) {
        // The atlas is set first, since the sprite name is looked up in it.
        background->SetAtlas(ui::UIAssets::GetAtlasC());
        background->SetSpriteName(n::kModule95GiftBackgroundSprite);
    }
}

void Module95GiftWindow::Close() {
    // The gift view is brought back only if its service is installed and the view still exists;
    // the window closes in either case.
    auto* giftView = engine::Service<IModule95GiftView>::Find();
    if (giftView && giftView->GiftViewExists()) giftView->ShowGiftView();
    WindowBase::Close();
}

void RegisterModule95GiftWindow() {
    framework::WindowNames::Provide(n::kModule95GiftWindowName, "Module95");
    engine::Class<Module95GiftWindow>(n::kModule95GiftWindowName).Base<ui::WindowBase>();
    // Invoke finds the method by this name, so without the entry the delayed refreshes would have
    // nothing to call.
    engine::Class<Module95ItemCell>("Module95ItemCell")
        .Base<ui::ListItemView>()
        .Method(n::kModule95RefreshMethod, &Module95ItemCell::RefreshCount);
}

}  // namespace features
