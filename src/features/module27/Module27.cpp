/*
 * Shows a ranking window with paged rows, rewards per rank and two countdowns, and carries its
 * traffic with the server. The window sends request notes, the command hands them to the proxy,
 * and the proxy sends messages filled from the first of its Keys. Replies come back through the
 * proxy as notes holding a copy of the message, which the mediator passes to OnPage or OnInfo.
 * Keys come from the open reply, and without them no request goes out. The info must be stored
 * before a page is shown for the rows to have rewards, since OnPage reads the reward tiers from
 * it.
 */
#include "features/module27/Module27.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0935.h"
#include "net/messages/Msg0936.h"
#include "net/messages/Msg0937.h"
#include "net/messages/Msg0938.h"
#include "net/messages/Msg0949.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1145.h"
#include "net/messages/Msg1146.h"
#include "net/messages/Msg1148.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

namespace {
const engine::Color kBrown(63 / 255.0f, 41 / 255.0f, 5 / 255.0f, 1);
// Ids for TextTable::GetTextById. The other texts of this window are looked up by string key, and
// the two Text overloads below keep both kinds of call alike.
constexpr int32_t kValueText = 111404, kRankText = 111405, kNoRankText = 111408, kRulesText = 111406,
                  kHeaderText = 111403, kExtraText = 100905, kInfoText1 = 111400, kInfoText2 = 111401,
                  kInfoText3 = 111402;
constexpr const char* kColourStart = "[ffd200]";
constexpr const char* kColourEnd = "[-]";
constexpr const char* kSpace = " ";
constexpr const char* kNewLine = "\n";
constexpr const char* kDate = "yyyy-MM-dd";
constexpr const char* kTimeOfDay = "HH:mm";

std::string Text(const char* key) { return TextTable::GetText(key); }
std::string Text(int32_t id) { return TextTable::GetTextById(id); }

void Notify(const framework::NotificationDef<int32_t>& note, int32_t v) {
    framework::Send(framework::AppFacade::Instance(), note, v);
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module27Proxy::Module27Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module27Proxy::OnPageReply);
    framework::OnReply(this, &Module27Proxy::OnInfoReply);
    framework::OnReply(this, &Module27Proxy::OnOpenReply);
    framework::OnReply(this, &Module27Proxy::OnCloseReply);
}

void Module27Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module27Proxy::RequestPage(int32_t page) {
    // Without a key there is nothing to ask about, so the request is dropped silently and no reply
    // will follow. With several keys only the first is used. Pages count from 0 here, and the
    // window adds 1 for display.
    if (Keys.empty()) return;
    net::Msg0935 m;
    m.keyFirst = Keys[0].first;
    m.keySecond = Keys[0].second;
    m.page = page;
    m.rowCount = kRowsPerPage;
    SendOn(m);
}

void Module27Proxy::RequestInfo() {
    if (Keys.empty()) return;
    net::Msg0949 m;
    m.keyFirst = Keys[0].first;
    m.keySecond = Keys[0].second;
    SendOn(m);
}

namespace {
// The reply as the notification's body: the message's own bytes decoded again.
template <class M>
std::shared_ptr<M> Copy(const M& m) {
    // The handlers get the message by reference, while a note's body is shared and may be kept, as
    // OnInfo does, so the body needs an object of its own. Serialize takes a non-const message,
    // hence the cast. If decoding gives nothing, a default message is sent, so the body is never
    // null.
    auto bytes = framework::MessageEncoder::Serialize(const_cast<M&>(m));
    std::unique_ptr<M> copy = framework::MessageHub::Deserialize<M>(bytes);
    return copy ? std::shared_ptr<M>(std::move(copy)) : std::make_shared<M>();
}
}  // namespace

void Module27Proxy::OnPageReply(const net::Msg0936& m) {
    framework::Send(framework::AppFacade::Instance(), Module27Note::Page, Copy(m));
}

void Module27Proxy::OnInfoReply(const net::Msg0950& m) {
    framework::Send(framework::AppFacade::Instance(), Module27Note::Info, Copy(m));
}

void Module27Proxy::OnOpenReply(const net::Msg0937& m) {
    // The note goes out before Keys is replaced, so a listener that runs inside this Send still
    // sees the previous keys.
    framework::Send(framework::AppFacade::Instance(), Module27Note::Opened, Copy(m));
    // The new list is built aside, skipping null entries, and then replaces the old one whole. An
    // open reply without keys therefore empties Keys and stops both requests.
    std::vector<Module27Key> keys;
    for (const auto& k : m.keys)
        if (k) keys.push_back({k->first, k->second});
    Keys = std::move(keys);
}

void Module27Proxy::OnCloseReply(const net::Msg0938& m) {
    framework::Send(framework::AppFacade::Instance(), Module27Note::Closed, Copy(m));
}

// ---------------------------------------------------------------- command

void Module27Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While it can't be found, the note is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module27Proxy>();
    if (!proxy) return;
    if (Module27Note::RequestPage.Matches(notification)) {
        // A page request without a body is ignored, as there is no page number to fall back on.
        if (const int32_t* page = framework::BodyOf(Module27Note::RequestPage, notification)) proxy->RequestPage(*page);
    } else if (Module27Note::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    }
}

// ---------------------------------------------------------------- reward cell and row

void Module27RewardCell::Build() {
    // The icon and its marker are made once, so a repeated Build keeps them and only runs the base
    // class's Build again.
    if (!icon) {
        icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 40, 3, -1);
        icon->gameObject()->SetName(n::kModule27RewardIconName);
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        // The icon's own box, which it keeps when it builds.
        icon->SetColliderBox(0, 0, 0, 100, float(ui::ItemIconCell::kFrameSize), 0);
        icon->SetContextKind(12);
        icon->SetShowMode(2);
        marker = UIFactory::CreateSpriteScaled(icon->gameObject(), 0, 0);
        marker->SetDepth(1);
    }
    ListCell::Build();
}

void Module27RewardCell::HookB(const engine::Value& element) {
    // An element of another type, or a null item, clears the icon and leaves the cell unmarked, so
    // a cell that is filled again keeps nothing of its former item.
    const auto* item = element.TryAs<std::shared_ptr<framework::ItemData>>();
    if (icon) icon->SetOrClearData(item ? *item : nullptr);
    marked = item && *item && Module24Detail::IsListedId(&(*item)->IdText);
    // The effect is loaded only when the cell first gets an item that Module24Detail lists. After
    // that it stays with the cell and is switched on or off for each new item.
    if (!effect && marked && icon)
        effect = UIFactory::CreateScaledChild(
            icon->gameObject(), framework::AssetPaths::BundlePath(n::kModule27EffectBundle, n::kModule27EffectFolder),
            0, 0, 0);
    if (effect) effect->gameObject()->SetActive(marked && effectFlag);
    if (collider) collider->SetEnabled(false);
}

void Module27RewardCell::SetEffectVisible(bool show) {
    // Asking to show the effect isn't enough: the item must be marked and effectFlag set. A caller
    // can thus pass true to every cell without lighting ordinary rewards.
    if (effect) effect->gameObject()->SetActive(show && effectFlag && marked);
}

// Defined here, where ScrollGrid is a complete type, because the row owns its two grids.
Module27RankRow::~Module27RankRow() = default;

void Module27RankRow::Build() {
    // SetData calls Build as well, so the flag keeps a second call from making a second set of
    // labels and grids.
    if (built) return;
    built = true;
    // The first row built takes a depth from the window manager and the grids of all rows share
    // it. The value -1 means none is taken yet, and closing the window sets it back, so the next
    // window takes a fresh one.
    if (SharedDepth == -1) SharedDepth = ui::WindowManager::NextDepth();
    rankLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    rankLabel->SetEffectStyle(0);
    nameLabel = UIFactory::CreateLabel(gameObject(), "", 40, 0, 150, 30, 20);
    nameLabel->SetEffectStyle(0);
    nameLabel->SetAlignment(2);
    // A long name shrinks instead of running over the value column.
    nameLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    nameLabel->SetDimensions(150, 30);
    valueLabel = UIFactory::CreateLabel(gameObject(), "", 207, 0, 100, 30, 20);
    valueLabel->SetEffectStyle(0);
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->ShowCountLabel(false);
    icon->SetContextKind(12);
    icon->SetShowMode(2);
    auto grid = [&](float x, float y, float w, float h, int32_t lx) {
        auto g = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::HORIZONTAL,
                                                  n::kModule27RowPrefix + std::string("Grid"), x, y, w, h);
        g->SetupCells<Module27RewardCell>(75, 85, 1, 1, 0, 38);
        g->SetLayout(lx, -5, 0);
        g->SetScrollBarVisible(false);
        g->SetDepth(SharedDepth);
        return g;
    };
    wideGrid = grid(231, 0, 470, 84, 332);
    smallGrid = grid(67, 1, 142, 82, 828);
}

std::vector<engine::Value> Module27RankRow::RewardsFor(const net::Msg1146* info, int32_t rank, bool wide) {
    std::vector<engine::Value> out;
    if (!info) return out;
    // Both ends of a tier's range count, and the search doesn't stop at the first match. With
    // tiers 1-1, 2-5 and 3-10, rank 3 gets the items of the second tier followed by those of the
    // third.
    for (const auto& tier : info->tiers) {
        if (!tier || rank < tier->lowRank || rank > tier->highRank) continue;
        for (const auto& r : wide ? tier->wideItems : tier->smallItems) {
            if (!r) continue;
            std::shared_ptr<framework::ItemData> item;
            // An id that can't be resolved, whether by exception or by a null result, still yields
            // an empty item. The reward keeps its place in the list, and the count that decides on
            // dragging stays right.
            try {
                item = ui::ItemUtil::GetItemData(std::to_string(r->itemId));
            } catch (const std::exception&) {
                item = nullptr;
            }
            if (!item) item = std::make_shared<framework::ItemData>();
            item->Index = r->index;
            item->count = r->amount;
            item->State = r->state;
            out.emplace_back(item);
        }
    }
    return out;
}

void Module27RankRow::FillSmallRewards(const net::Msg1146* info, int32_t rank) {
    auto list = RewardsFor(info, rank, false);
    // The count is read before the list is moved into the grid, as the list can't be relied on
    // afterwards. It is kept even when there is no grid.
    smallCount = list.size();
    if (!smallGrid) return;
    smallGrid->Reload(std::move(list));
    // Two small rewards leave dragging off and a third turns it on. The wide grid does the same
    // from the sixth.
    smallGrid->EnableDragArea(smallCount > 2);
}

void Module27RankRow::FillWideRewards(const net::Msg1146* info, int32_t rank) {
    auto list = RewardsFor(info, rank, true);
    wideCount = list.size();
    if (!wideGrid) return;
    wideGrid->Reload(std::move(list));
    wideGrid->EnableDragArea(wideCount > 5);
}

void Module27RankRow::SetData(const net::Msg1148& entry, const net::Msg1146* tiers) {
    // The row may be filled before anything else has built it, and the lines below use the labels
    // without a check.
    Build();
    rankLabel->SetText(std::to_string(entry.rank));
    nameLabel->SetText(entry.name);
    // A value of 0 is shown as blank, not as "0".
    valueLabel->SetText(entry.value == 0 ? std::string() : std::to_string(entry.value));
    // With null tiers both lists come out empty, which also clears the rewards of the entry the
    // row showed before.
    FillSmallRewards(tiers, entry.rank);
    FillWideRewards(tiers, entry.rank);
}

// ---------------------------------------------------------------- window

int32_t Module27RankWindow::ResetCountdownFrom(int64_t serverTime) {
    // Seconds until the clock next reaches second 57600 of the day (144000 is 86400 + 57600). At
    // second 50000 this gives 94000 % 86400 = 7600, at 60000 it gives 84000, and at 57600 exactly
    // 0. The extra day keeps the difference positive for a late r, and the line below does the
    // same for a negative time, so the result lies in 0-86399.
    int64_t r = serverTime % 86400;
    if (r < 0) r += 86400;
    return int32_t((144000 - r) % 86400);
}

void Module27RankWindow::Start() { WindowBase::Start(); }

void Module27RankWindow::OnBuilt() {
    // The widgets must exist and the mediator must be registered before the requests go out, or a
    // reply would find nobody to show it. The info is asked for before the page because OnPage
    // takes the tiers from the stored info, and OnInfo doesn't refill the rows.
    Build();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module27Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module27Note::RequestInfo);
    Notify(Module27Note::RequestPage, page);
    Init(1058, 618);
}

namespace {
constexpr float kCloseMargin = 6;
}  // namespace

void Module27RankWindow::OnUpdate() {
    // The close button stands above the window's top edge, where a screen
    // little taller than the window cuts it or leaves it on its edge: it
    // keeps a few pixels clear of the edge.
    if (ownCloseButton && ownCloseButton->gameObject()->activeInHierarchy())
        KeepOnScreen(ownCloseButton->transform(), ownCloseButton->icon.get(), kCloseMargin);
}

void Module27RankWindow::Build() {
    // The module draws its own frame below, so the base window's background is hidden.
    if (background) background->gameObject()->SetActive(false);
    // The window's own close button, in the shared close button's picture,
    // stands on the frame's top right corner: the frame's own would be a
    // second one on that spot.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* root = contentRoot.get();
    auto close = UIFactory::CreateIconCell(
        root, "Module27Close", n::kModule27CloseSprite, n::kModule27CloseSprite, "", 1057, 41,
        uikit::UIObjectEventHandler::Callback(this, &Module27RankWindow::OnCloseClick), "", false);
    close->SetDepth(10);
    ownCloseButton = close;
    // The module's own art; width and height 1 show a picture at its own size.
    auto deco = [&](const char* sprite, float x, float y, int32_t w, int32_t h, int32_t depth) {
        auto s = UIFactory::CreateSprite(
            root, framework::AssetPaths::BundlePathMapped(n::kModule27ArtBundle, sprite, n::kModule27ArtFolder), x, y,
            0, w, h);
        s->SetDepth(depth);
        // The objects are collected in decorations, since nothing else here keeps hold of these
        // sprites.
        decorations.emplace_back(s->gameObject());
    };
    deco(n::kModule27TitleBarSprite, 529, 39, 1074, 43, 0);
    deco(n::kModule27TitleSprite, 524, 39, 1, 1, 1);
    deco(n::kModule27InfoBarSprite, 527, -20, 1030, 70, 0);
    deco(n::kModule27HeaderBarSprite, 526, -86, 1000, 33, 1);
    deco(n::kModule27PagerSprite, 559, -543, 1, 1, 0);
    // The lines stand 83 apart, the same spacing as the rows made at the end of this method, so
    // the two must change together.
    for (float y : {-188.0f, -271.0f, -354.0f, -437.0f}) deco(n::kModule27SeparatorSprite, 520, y, 1000, 2, 2);
    auto back = UIFactory::CreateButton(root, n::kModule27BackSprite, 527, -294);
    back->SetDimensions(1032, 464);

    auto label = [&](int32_t x, int32_t y, int32_t w, int32_t h, int32_t font, const std::string& text) {
        auto l = UIFactory::CreateLabel(root, text, x, y, w, h, font);
        l->SetEffectStyle(0);
        return l;
    };
    infoLabel = label(25, -25, 100, 30, 20, "");
    infoLabel->SetDepth(1);
    infoLabel->SetSpacingY(10);
    auto header = label(49, -86, 100, 30, 20, Text(kHeaderText));
    header->SetDepth(2);
    ownValueLabel = label(36, -545, 100, 30, 20, "");
    ownValueLabel->SetColor(kBrown);
    ownRankLabel = label(255, -545, 100, 30, 20, "");
    ownRankLabel->SetColor(kBrown);
    pageLabel = label(534, -545, 51, 24, 24, "");
    pageLabel->SetDepth(1);
    pageLabel->SetAlignment(2);
    // A long page text shrinks to its box.
    pageLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    pageLabel->SetDimensions(51, 24);
    // The underlined rules link at depth 3; its box then covers the label's
    // whole box, centred at half its width.
    rulesLabel = UIFactory::CreateLabelWithCollider(
        root, Text(kRulesText), 885, -545,
        uikit::UIObjectEventHandler::Callback(this, &Module27RankWindow::OnRulesClick), 100, 30, 24);
    rulesLabel->SetColor(kBrown);
    rulesLabel->SetEffectStyle(0);
    if (auto box = rulesLabel->gameObject()->GetComponent<engine::BoxCollider>()) {
        const float w = float(rulesLabel->width), h = float(rulesLabel->height);
        box->SetSize(Vector3(w, h, 0));
        box->SetCenter(Vector3(w / 2, 0, 0));
    }
    // The order matters: UpdatePageButtons greys entries 0 and 1 on the first page and entries 2
    // and 3 on the last.
    const struct {
        const char* name;
        const char* sprite;
        float x;
        int32_t w, h;
    } buttons[4] = {{n::kModule27FirstButtonName, n::kModule27FirstPageSprite, 420, 37, 28},
                    {n::kModule27PreviousButtonName, n::kModule27PreviousPageSprite, 488, 26, 28},
                    {n::kModule27NextButtonName, n::kModule27NextPageSprite, 628, 26, 28},
                    {n::kModule27LastButtonName, n::kModule27LastPageSprite, 695, 38, 30}};
    for (size_t i = 0; i < 4; ++i) {
        auto b = UIFactory::CreateAt(
            root, "",
            framework::AssetPaths::BundlePathMapped(n::kModule27ArtBundle, buttons[i].sprite, n::kModule27ArtFolder),
            buttons[i].w, buttons[i].h, buttons[i].x, -544);
        // All four buttons share one handler, which tells them apart by object name alone, so the
        // name set here must be one that OnButtonClick compares with.
        b->gameObject()->SetName(buttons[i].name);
        b->clickHandler += uikit::UIObjectEventHandler::Callback(this, &Module27RankWindow::OnButtonClick);
        pageButtons[i] = b;
    }
    // This button goes through OnButtonClick too, and its name leads there to the branch that
    // opens another window.
    extraButton = UIFactory::CreateIconCell(
        root, n::kModule27ExtraButtonName, n::kModule27ButtonSprite, n::kModule27ButtonSprite, "", 910, -20,
        uikit::UIObjectEventHandler::Callback(this, &Module27RankWindow::OnButtonClick), ui::widgets::kSharedAtlasKey,
        false);
    extraButton->labelFontSize = 24;
    extraButton->SetText(Text(kExtraText), true);
    extraButton->SetPartColor(1, 1, 1, 1);
    extraButton->SetPartPosition(0, 0, 0);
    extraButton->SetDepth(1);
    for (int32_t i = 0; i < kRows; ++i) {
        // Row 0 stands at -143 and row 2 at -143 - 166 = -309. The row's number is also part of
        // its object name.
        auto row = UIFactory::AddChildComponent<Module27RankRow>(root, 60, float(-143 - 83 * i), 0);
        row->gameObject()->SetName(n::kModule27RowPrefix + std::to_string(i));
        rows.push_back(row);
    }
    // Sets the greying for the time before the first page reply.
    UpdatePageButtons();
}

void Module27RankWindow::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked) return;
    // A paging click moves page at once, without waiting for the server, and OnPage later
    // overwrites it with the page the reply names. The previous and next branches send their
    // target before changing page: from page 3 of 10, next sends 4 and then stores 4. Changing
    // page first would send 5.
    const std::string& name = clicked->name();
    if (name == n::kModule27FirstButtonName) {
        page = 0;
        Notify(Module27Note::RequestPage, 0);
    } else if (name == n::kModule27PreviousButtonName) {
        Notify(Module27Note::RequestPage, page - 1);
        if (page >= 1) page -= 1;
    } else if (name == n::kModule27NextButtonName) {
        Notify(Module27Note::RequestPage, page + 1);
        if (page < pageCount) page += 1;
    } else if (name == n::kModule27LastButtonName) {
        page = pageCount - 1;
        Notify(Module27Note::RequestPage, page);
    } else if (name == n::kModule27ExtraButtonName) {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule27ExtraWindowName, 0, 0, {}});
    }
}

void Module27RankWindow::OnCloseClick(engine::GameObject*) {
    // The click doesn't call Close itself. It sends a window request naming this window, with 2
    // where the extra button's request has 0.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule27WindowName, 0, 2, {}});
}

void Module27RankWindow::OnRulesClick(engine::GameObject*) {
    ui::WindowManager::NextDepth();
    // Before the first info there is no description to show.
    if (!info || !info->info) return;
    if (auto* popup = ui::PositionedPopup::Instance())
        popup->Show(info->info->description, "", 350, 230, 20, 0, 0, true);
}

void Module27RankWindow::UpdatePageButtons() {
    // Pages count from 0, so with 5 pages the end is page 4. With one page or none, page 0 is both
    // start and end and all four buttons are grey.
    const bool atStart = page < 1, atEnd = page >= pageCount - 1;
    if (pageButtons[0]) pageButtons[0]->SetGreyed(atStart);
    if (pageButtons[1]) pageButtons[1]->SetGreyed(atStart);
    if (pageButtons[2]) pageButtons[2]->SetGreyed(atEnd);
    if (pageButtons[3]) pageButtons[3]->SetGreyed(atEnd);
}

void Module27RankWindow::OnPage(const net::Msg0936* m) {
    if (!m) return;
    // The reply's numbers replace whatever the buttons had set, and they must be stored before the
    // label and the greying below, which read them. The label counts from 1, so page 0 of 5 shows
    // as 1 and 5.
    pageCount = m->pageCount;
    page = m->page;
    if (pageLabel)
        pageLabel->SetText(framework::FormatIndexedSafe(Text(n::kModule27TextPage),
                                                        {std::to_string(page + 1), std::to_string(pageCount)}));
    UpdatePageButtons();
    // A reply without an own entry counts as rank 0 and value 0. Rank 0 shows the no-rank text,
    // while the value is still written as 0.
    const int32_t ownRank = m->own ? m->own->rank : 0;
    const int32_t ownValue = m->own ? m->own->value : 0;
    if (ownValueLabel) ownValueLabel->SetText(Text(kValueText) + std::to_string(ownValue));
    if (ownRankLabel)
        ownRankLabel->SetText(Text(kRankText) + (ownRank == 0 ? Text(kNoRankText) : std::to_string(ownRank)));
    // These tiers are those of the last info reply. Before one has come they are null and the rows
    // show no rewards.
    const net::Msg1146* tiers = info ? info->info.get() : nullptr;
    // The loop runs over the rows, not the entries. A short last page hides the rows left over, a
    // null entry hides its own row, and entries beyond the rows are not shown.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (i < m->entries.size() && m->entries[i]) {
            rows[i]->gameObject()->SetActive(true);
            rows[i]->SetData(*m->entries[i], tiers);
        } else {
            rows[i]->gameObject()->SetActive(false);
        }
    }
}

void Module27RankWindow::OnInfo(const std::shared_ptr<net::Msg0950>& m) {
    if (!m) return;
    // The window keeps the whole reply, because the rules popup, the reward tiers and the dates in
    // Tick are all read from it later.
    info = m;
    const int64_t now = m->serverTime;
    const int64_t end = m->info ? m->info->endTime : 0;
    // Both times are cut to 32 bits before subtracting. An end of 5000 and a server time of 1400
    // give 3600 seconds left. Without an info block the end is 0, so for a positive server time
    // the countdown starts out negative and Tick shows the ended text.
    endCountdown = int32_t(uint32_t(uint64_t(end))) - int32_t(uint32_t(uint64_t(now)));
    resetCountdown = ResetCountdownFrom(now);
    // The direct call fills the label at once and also registers the listener for the following
    // ticks.
    Tick();
}

void Module27RankWindow::Tick() {
    const auto& dates = framework::DateTimeText::Instance();
    // The end text closes its own colour. The reset text below leaves it open, and the kColourEnd
    // added after shownReset in the label closes it.
    const std::string endText = endCountdown > 0 ? kColourStart + dates.FormatDayHourMinSec(endCountdown) + kColourEnd
                                                 : Text(n::kModule27TextEnded);
    const std::string resetText = endCountdown > 0 ? kColourStart + dates.FromEpochPattern(resetCountdown + kResetTime,
                                                                                           std::string_view(kTimeOfDay))
                                                   : Text(n::kModule27TextResetEnded);
    // A reset that would come after the end is not counted down: with 7600 seconds to the reset
    // and 3600 to the end, the "later" text is shown instead.
    const std::string shownReset = resetCountdown <= endCountdown ? resetText : Text(n::kModule27TextResetLater);
    const net::Msg1146* i = info ? info->info.get() : nullptr;
    if (infoLabel)
        infoLabel->SetText(
            Text(kInfoText1) + kColourStart + dates.FromEpochPattern(i ? i->startTime : 0, std::string_view(kDate)) +
            Text(n::kModule27TextSeparator) + dates.FromEpochPattern(i ? i->endTime : 0, std::string_view(kDate)) +
            kColourEnd + kNewLine + Text(kInfoText2) + shownReset + kColourEnd + kSpace + Text(kInfoText3) + endText);
    // The countdowns drop after the text is made, so the first call shows the values exactly as
    // OnInfo set them.
    resetCountdown -= 1;
    endCountdown -= 1;
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    main->AddListener(30, 2147483647, framework::ChannelListener(this, &Module27RankWindow::Tick), nullptr, -1);
    ticking = true;
    // This test must follow AddListener, or the last call would leave the listener registered.
    // With 1 second left, a tick shows 1 and stores 0. The next shows the ended text, stores -1
    // and removes the listener.
    if (endCountdown < 0) {
        main->RemoveListener(framework::ChannelListener(this, &Module27RankWindow::Tick));
        ticking = false;
    }
}

void Module27RankWindow::Close() {
    // The listener and the mediator both refer to this window, so they are removed before the base
    // class closes it. A late tick or reply then has no way to reach it.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module27RankWindow::Tick));
    ticking = false;
    framework::AppFacade::Instance().RemoveMediator(Module27Mediator::NAME);
    WindowBase::Close();
    // The art is released only after the base class has closed the window, since the window's
    // sprites draw from it.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule27ArtBundle, n::kModule27ArtFolder));
    Module27RankRow::SharedDepth = -1;
}

std::vector<std::string> Module27Mediator::ListNotificationInterests() {
    // Only these two notes reach the window. The open and close notes that the proxy also sends
    // are not listened to here.
    return {Module27Note::Page.Name(), Module27Note::Info.Name()};
}

void Module27Mediator::HandleNotification(framework::INotification& notification) {
    Module27RankWindow* w = Window();
    if (!w) return;
    if (Module27Note::Page.Matches(notification)) {
        const auto* m = framework::BodyOf(Module27Note::Page, notification);
        // OnPage only reads the message during the call, so a plain pointer will do. OnInfo below
        // gets the shared pointer because the window keeps the message. A missing body becomes
        // null, which both methods ignore.
        w->OnPage(m ? m->get() : nullptr);
    } else if (Module27Note::Info.Matches(notification)) {
        const auto* m = framework::BodyOf(Module27Note::Info, notification);
        w->OnInfo(m ? *m : nullptr);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule27() {
    // The command runs only for the names listed here, so a new request note needs an entry in
    // this list as well as a branch in Execute.
    framework::AppFacade::SetCommandEntry<Module27Command>(
        framework::CommandSlot::Module27Command, {Module27Note::RequestPage.Name(), Module27Note::RequestInfo.Name()});
    framework::AppFacade::SetProxyEntry<Module27Proxy>(framework::ProxySlot::Module27Proxy);
    framework::WindowNames::Provide(n::kModule27WindowName, "Module27");
    // The class is registered under the same name that OnCloseClick puts in its window request, so
    // the two must stay equal.
    engine::Class<Module27RankWindow>(n::kModule27WindowName).Base<ui::WindowBase>();
}

}  // namespace features
