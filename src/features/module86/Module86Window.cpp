/*
 * Shows one tier of the ladder at a time and counts down to its claim. Once built, the window asks
 * for the state; the answer reaches OnState, which copies it, jumps to the player's current tier
 * and starts a one-second timer. The arrows change only shownIndex and call Refresh, which redraws
 * everything from the copied state and the tier table. The timer and the time updates change the
 * seconds in that same copy. Before the first state arrives, the ticks, clicks and time updates
 * have no effect.
 */
#include "features/module86/Module86Window.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/module86/Module86Names.h"
#include "features/text/TextFormat.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 433, kHeight = 293;
constexpr float kBackX = 203, kBackY = -148, kBarY = -39;
constexpr int32_t kBackAW = 466, kBackAH = 293, kBackBW = 372, kBackBH = 157, kBackCW = 320, kBackCH = 33;
constexpr int kLabelX = 200, kLabelY = 10, kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr int kClaimX = 200, kClaimY = -210, kClaimW = 120, kClaimH = 52;
constexpr int kPrevX = -3, kNextX = 410, kArrowY = -100;
constexpr int32_t kCellContext = 12, kCellShowMode = 2, kCentrePivot = 4, kCellDepth = 2;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

}  // namespace

// Centres each row by putting half of its unused width before the first cell. A row's width counts
// only its own cells: at most kPerRow in the first, the remaining n - kPerRow in the second. Up to
// four cells sit at kSingleRowY; from five on, the first row moves to kFirstRowY.
std::pair<int32_t, int32_t> Module86Window::CellPosition(int32_t i, int32_t n) {
    if (i < kPerRow) {
        const int32_t k = std::min(n, kPerRow);
        return {kRowLeft + kCellStep * i + (kRowWidth - kCellStep * k) / 2, n < 5 ? kSingleRowY : kFirstRowY};
    }
    return {kRowLeft + kCellStep * (i - kPerRow) + (kRowWidth - kCellStep * (n - kPerRow)) / 2, kSecondRowY};
}

void Module86Window::OnBuilt() {
    WindowBase::OnBuilt();
    Build();
    mediator = std::make_shared<Module86Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Sent last, so that the widgets and the mediator are there when the answer comes.
    framework::Send(framework::AppFacade::Instance(), Module86Note::StateRequest);
}

void Module86Window::Build() {
    Init(kWidth, kHeight);
    if (frameObject) frameObject->SetActive(false);
    gameObject()->SetName(n::kModule86WindowName);
    // A background that already exists is left alone, so building again adds no second one. Depth
    // 0 means that the depth given at creation stays.
    auto back = [&](engine::Handle<uikit::UIAtlasSprite>& field, const char* sprite, float y, int32_t w, int32_t h,
                    int32_t depth) {
        if (field) return;
        field = UIFactory::CreateButton(gameObject(), sprite, kBackX, y);
        field->SetDimensions(w, h);
        if (depth) field->SetDepth(depth);
    };
    back(backA, n::kModule86BackASprite, kBackY, kBackAW, kBackAH, 0);
    back(backB, n::kModule86BackBSprite, kBackY, kBackBW, kBackBH, 1);
    back(backC, n::kModule86BackCSprite, kBarY, kBackCW, kBackCH, 1);

    table = Module86Table::Get();
    // Without a table only the backgrounds exist. The label, the button and the arrows stay empty
    // handles, which is why the other methods test them before use.
    if (!table) return;
    engine::GameObject* content = contentRoot.get();
    stateLabel = UIFactory::CreateLabel(content, "", kLabelX, kLabelY, kLabelW, kLabelH, kLabelFont);
    stateLabel->SetDepth(2);
    stateLabel->SetFontSize(kLabelFont);
    stateLabel->gameObject()->SetName(n::kModule86StateLabelName);
    stateLabel->SetEffectStyle(0);
    stateLabel->SetPivot(kCentrePivot);
    stateLabel->transform()->SetLocalPosition(engine::Vector3(kLabelX, kLabelY, 0));

    claimButton = UIFactory::CreateWidget(content, n::kModule86ButtonWidgetText, 0, 0, 125, 60, 24);
    claimButton->transform()->SetLocalPosition(engine::Vector3(kClaimX, kClaimY, 0));
    claimButton->SetSize(kClaimW, kClaimH);
    claimButton->SetDepth(1);
    claimButton->gameObject()->SetName(n::kModule86ClaimButtonName);
    claimButton->SetText(TextTable::GetText(n::kModule86ButtonTextKey));
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module86Window::OnClaimClick);

    auto arrow = [&](const char* sprite, const char* pressed, int x,
                     void (Module86Window::*handler)(engine::GameObject*)) {
        auto cell = UIFactory::CreateIconCell(content, n::kModule86CellName, sprite, pressed, pressed, x, kArrowY,
                                              uikit::UIObjectEventHandler::Callback(this, handler), "", true);
        if (cell) cell->SetDepth(2);
        return cell;
    };
    prevArrow =
        arrow(n::kModule86PrevArrowSprite, n::kModule86PrevArrowPressedSprite, kPrevX, &Module86Window::OnPrevClick);
    nextArrow =
        arrow(n::kModule86NextArrowSprite, n::kModule86NextArrowPressedSprite, kNextX, &Module86Window::OnNextClick);
    cells.clear();
}

void Module86Window::ShowCountdownLine(int32_t seconds) {
    if (!stateLabel) return;
    stateLabel->SetText(
        TextFormat(Text(kCountdownText), {framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
}

void Module86Window::OnState(const Module86State& body) {
    state = body;
    // A new state brings the player back to the current tier, even while another one is being
    // browsed.
    shownIndex = body.index;
    Refresh();
    // Refresh has already set a text, but it shows the countdown for any state except 0. This
    // second pass keeps the countdown for state 1 alone and shows the done text for the rest.
    if (stateLabel) {
        if (body.state == 1)
            ShowCountdownLine(body.seconds);
        else
            stateLabel->SetText(Text(kDoneText));
    }
    // The IsInvoking test keeps a second state reply from starting a second timer, which would
    // take off two seconds each second. With no seconds left no timer is needed, as Refresh has
    // already set the button.
    if (body.seconds >= 1 && !IsInvoking(n::kModule86CountdownMethod))
        InvokeRepeating(n::kModule86CountdownMethod, 1.0f, 1.0f);
}

void Module86Window::OnTime(const Module86Time& body) {
    // Only the number changes here; the label follows at the next tick or Refresh.
    if (state) state->seconds = body.seconds;
}

void Module86Window::DestroyCells() {
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
    cells.clear();
}

void Module86Window::Refresh() {
    // Comes before the early returns, so that the rewards of the tier shown before never stay
    // behind.
    DestroyCells();
    if (!state) return;
    const int32_t count = int32_t(state->ids.size());
    const bool shownInRange = shownIndex >= 0 && shownIndex < count;
    // With three tiers, index 0 hides the left arrow and index 2 the right one; index 1 shows
    // both.
    if (prevArrow) prevArrow->gameObject()->SetActive(shownIndex > 0);
    if (nextArrow) nextArrow->gameObject()->SetActive(shownIndex < count - 1);
    const int32_t current = state->index, flag = state->state, seconds = state->seconds;
    // A claim needs state 1, no seconds left and the current tier on show, so browsing to another
    // tier turns the button off.
    if (claimButton) claimButton->SetEnabled(shownInRange && flag == 1 && shownIndex == current && seconds <= 0);
    if (stateLabel) {
        if (shownIndex > current)
            stateLabel->SetText(Text(kNotYetText));
        else if (shownIndex < current || flag == 0)
            stateLabel->SetText(Text(kDoneText));
        else
            ShowCountdownLine(seconds);
    }
    // An index the server sends outside its own id list draws no tier.
    if (!shownInRange || !table) return;
    // The table is keyed by the tier id as text: index 1 of the ids 11, 12, 13 looks up "12".
    const framework::JsonValue* node = table->Find(std::to_string(state->ids[size_t(shownIndex)]));
    const framework::JsonValue* items = node ? node->Find(n::kModule86ItemsKey) : nullptr;
    const framework::JsonValue* pictures = node ? node->Find(n::kModule86PicturesKey) : nullptr;
    const framework::JsonArray* itemList = items ? items->TryArray() : nullptr;
    const framework::JsonArray* pictureList = pictures ? pictures->TryArray() : nullptr;
    // Both lists must be there as arrays. An empty one is fine, but a missing one leaves the tier
    // without any cells.
    if (!itemList || !pictureList) return;
    const int32_t itemCount = int32_t(itemList->size());
    const int32_t total = itemCount + int32_t(pictureList->size());
    // One running index covers both lists, pictures after items, so that CellPosition lays them
    // out as one group. With five items and two pictures, i = 6 reads entry 1 of the pictures.
    for (int32_t i = 0; i < total; ++i) {
        const bool isItem = i < itemCount;
        const framework::JsonValue* list = isItem ? items : pictures;
        const std::string entry = std::to_string(isItem ? i : i - itemCount);
        const int32_t id = config::IntAt(list, entry + n::kModule86EntryIdSuffix);
        const int32_t amount = config::IntAt(list, entry + n::kModule86EntryCountSuffix);
        std::shared_ptr<framework::ItemData> item;
        if (isItem) {
            item = ui::ItemUtil::GetItemData(std::to_string(id));
            if (!item) continue;  // an id that names no item shows no cell
            item->count = amount;
            item->State = config::IntAt(list, entry + n::kModule86EntryExtraSuffix);
        } else {
            // A picture entry keeps its count in its data; the cell shows
            // only the picture.
            item = std::make_shared<framework::ItemData>();
            item->IdText = std::to_string(id);
            item->count = amount;
        }
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(contentRoot.get(), 0, 0, 0);
        cell->gameObject()->SetName(n::kModule86RewardCellName);
        // Above the panel and bar the rewards lie on (depth 1).
        cell->cellDepth = kCellDepth;
        cell->SetDepth(kCellDepth);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        // Uses the entry's index and the full total, so an item that was skipped leaves a gap in
        // its row.
        const auto [x, y] = CellPosition(i, total);
        cell->SetPosition(float(x), float(y), 0);
        if (isItem) {
            cell->SetOrClearData(item);
        } else {
            cell->SetText(framework::AssetPaths::BundlePathMapped(n::kModule86PictureFolder, item->IdText,
                                                                  n::kModule86PictureSuffix));
            UIFactory::CreateSpriteScaled(cell->gameObject(), 0, 0)->SetDepth(1);
        }
        cell->SetContextKind(kCellContext);
        cell->SetShowMode(kCellShowMode);
        cells.push_back(cell);
    }
}

void Module86Window::CountdownTick() {
    if (!state) return;
    // The value before the decrement decides below. From 2 seconds, the first tick leaves 1, the
    // second leaves 0, and the third finds 0, stops the timer and sets the button.
    const int32_t seconds = state->seconds;
    if (seconds >= 1) state->seconds = seconds - 1;
    if (seconds <= 0) {
        // Called without a name, so it stops every repeating call of this window.
        CancelInvoke();
        if (claimButton) claimButton->SetEnabled(shownIndex == state->index);
    }
    // On another tier the label keeps the text Refresh gave it, while the seconds go on falling
    // unseen.
    if (shownIndex == state->index && stateLabel) {
        if (state->state == 1)
            ShowCountdownLine(state->seconds);
        else
            stateLabel->SetText(Text(kDoneText));
    }
}

void Module86Window::OnClaimClick(engine::GameObject*) {
    if (!state) return;
    // On the last tier the done text appears at once, before the server answers. On the others the
    // text waits for the next state.
    if (shownIndex == int32_t(state->ids.size()) - 1 && stateLabel) stateLabel->SetText(Text(kDoneText));
    framework::Send(framework::AppFacade::Instance(), Module86Note::ClaimRequest);
}

void Module86Window::OnPrevClick(engine::GameObject*) {
    if (shownIndex < 1) return;
    --shownIndex;
    Refresh();
}

void Module86Window::OnNextClick(engine::GameObject*) {
    // The cast to int32_t matters for an empty id list: the limit becomes -1 and the click is
    // ignored, where an unsigned size would wrap to a huge number.
    if (!state || shownIndex >= int32_t(state->ids.size()) - 1) return;
    ++shownIndex;
    Refresh();
}

std::string Module86Window::StateText() const { return stateLabel ? stateLabel->GetText() : std::string(); }

void Module86Window::Close() {
    // The timer stops first, so that no tick runs on a window being taken down.
    if (IsInvoking()) CancelInvoke();
    if (prevArrow) prevArrow->DestroyCell();
    if (nextArrow) nextArrow->DestroyCell();
    prevArrow = {};
    nextArrow = {};
    DestroyCells();
    // The mediator was built with a plain pointer to this window, so it leaves the facade before
    // the base class closes the window; after that no notification reaches it from there.
    framework::AppFacade::Instance().RemoveMediator(Module86Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
