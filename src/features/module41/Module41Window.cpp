/*
 * Draws the module's window: a paged strip of groups, the chosen group's entry list, a gauge and
 * the effects that follow a claim. OnBuilt creates the widgets, registers the mediator and asks
 * for the list. ShowData keeps the received entries, builds the strip once and picks a group,
 * whose entries SelectGroup puts into the list. Group views and cells report clicks as
 * notifications; cells also reach the window through its static instance to run the effects. The
 * claim effect's load callback starts the flight effect, whose own callback schedules the landing
 * one, and ClearEffects ends the chain at whatever point it has reached.
 */
#include "features/module41/Module41Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/module41/Module41Names.h"
#include "features/module73/Module73Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kGroupsPerPage = 6;
// One page is six cells wide: 6 * 116 = 696. A change to the step or to the groups per page needs
// the shift changed with it, or a page would stop part way through a cell.
constexpr float kCellStep = 116, kPageShift = 696;
// The first page's cells sit at x 288 to 868, so their middle is 578 and the clip is centred on
// them, about one page wide. ShowPage moves the x value and keeps the other three.
const engine::Vector4 kStripClip{579, -85, 697, 104};
constexpr float kGaugeX = 109, kGaugeY = -360;
constexpr int32_t kGaugeW = 52, kGaugeH = 272;
// The gauge is centred at -360 and 272 high, so its top is -360 + 136 = -224; this is 16 above it.
// Move it along when the gauge's place or height changes.
constexpr int kValueY = -208;
constexpr int32_t kShortcutPage = 15;

std::string Text(const char* key) { return TextTable::GetText(key); }

std::string FloatText(float v) {
    // The default float text: no trailing ".0" for whole numbers.
    if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(int64_t(v));
    // std::to_string writes six decimals, so 2.5 arrives as 2.500000 and is cut back to 2.5.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

// The window that Instance() returns to the cells, which hold no pointer to it. Callers must check
// the result, as the cast gives null for an empty handle.
engine::Handle<engine::Object> gInstance;

// An image of the module's own bundle (named as the window).
std::string ImagePath(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule41WindowName, name, n::kModule41ImageFolder);
}

engine::Handle<ui::GameSprite> Image(engine::GameObject* parent, const char* name, float x, float y, float z, int w,
                                     int h, int depth) {
    auto s = UIFactory::CreateSprite(parent, ImagePath(name), x, y, z, w, h);
    s->SetDepth(depth);
    return s;
}

// A value that is not an integer becomes group 0 instead of being dropped, so positions in
// Groups() keep matching the configured list.
int32_t GroupIdOf(const JsonValue& v) { return v.IsInt() ? int32_t(v.AsInt()) : 0; }

}  // namespace

// ---------------------------------------------------------------- group view

void Module41GroupView::Start() {
    engine::GameObject* go = gameObject();
    Table = Module41Data::GetTable();
    CompleteBadge = Image(go, n::kModule41BadgeSprite, 0, 3, -0.1f, 92, 44, 5);
    // Hidden until Refresh has compared the done count with the configured total.
    CompleteBadge->gameObject()->SetActive(false);
    Frame = Image(go, n::kModule41FrameSprite, -2, 0, -0.1f, 91, 99, 4);
    Ornament = Image(go, n::kModule41OrnamentImage, 0, 9, 0, 74, 66, uikit::UITools::NextWidgetDepth(go));
    // The icon's image follows the group's progress (Refresh).
    Icon = UIFactory::CreateFillBar(go, "", 0, 6, 73, 73, 0);
    Icon->SetDepth(1);
    NameLabel = UIFactory::CreateLabel(go, "", 0, -36, 100, 30, 20);
    NameLabel->SetGradient(true);
    NameLabel->SetGradientBottom(engine::Color(1.0f, 0.847059f, 0.286275f, 1));
    NameLabel->SetEffectStyle(2);
    NameLabel->SetPivot(Pivot::Center);
    NameLabel->transform()->SetLocalPosition(Vector3(0, -36, 0));
    NameLabel->SetDepth(7);
    CountLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    CountLabel->SetPivot(Pivot::Center);
    CountLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    CountLabel->SetDepth(4);
    Back = Image(go, n::kModule41BackImage, 0, 0, 0.1f, 100, 96, 2);
    Highlight = Image(go, n::kModule41HighlightSprite, -1, -1, 0.1f, 100, 106, 2);
    Highlight->gameObject()->SetActive(Selected);
    uikit::UIEventRelay::Get(go)->onClick += uikit::UIObjectEventHandler::Callback(this, &Module41GroupView::OnClick);
    // Refresh is called by name after a short delay, because BuildStrip assigns Summary only once
    // AddComponent has returned. Renaming the method means changing this string too.
    Invoke("Refresh", 0.1f);
}

// Finds the group's node in the table under its id and fills the name, count, badge and icon from
// it. Without an object node, or before Start has made the labels, the view stays as it is.
void Module41GroupView::Refresh() {
    if (!Table) Table = Module41Data::GetTable();
    const JsonValue* node = ConfigPath::GetNode(Table, std::to_string(Summary.groupId));
    GroupNode = node && node->IsObject() ? node : nullptr;
    if (!GroupNode || !NameLabel) return;
    NameLabel->SetText(ConfigPath::GetString(GroupNode, n::kModule41KeyName).value_or(""));
    const int32_t done = int16_t(Summary.doneCount);
    const JsonValue* entries = ConfigPath::GetNode(GroupNode, n::kModule41KeyEntries);
    const int32_t total = entries && entries->IsArray() ? int32_t(entries->AsArray().size()) : 0;
    // The done count comes from the received list, the total from the table. With 2 of 5 the label
    // reads 2/5 and the badge is hidden; at 5 of 5, or with more done than configured, the label
    // is emptied and the badge shows.
    if (done < total) {
        CountLabel->SetText(std::to_string(done) + n::kModule41CountSeparator + std::to_string(total));
        SetComplete(false);
    } else {
        CountLabel->SetText("");
        SetComplete(true);
    }
    // An empty group counts as complete, with a full icon.
    const float ratio = total > 0 ? float(done) / float(total) : 1.0f;
    // Each bound belongs to the lower icon: 1 of 4 is 0.25 and gives icon 1, 3 of 8 is 0.375 and
    // gives icon 2, 4 of 4 gives icon 4. The number starts at 1, hence the minus one at the array
    // below.
    iconImage = ratio <= 0.25f ? 1 : ratio <= 0.5f ? 2 : ratio <= 0.75f ? 3 : 4;
    iconFill = ratio;
    static constexpr const char* kIcons[] = {n::kModule41IconImage1, n::kModule41IconImage2, n::kModule41IconImage3,
                                             n::kModule41IconImage4};
    if (Icon) {
        Icon->SetSpriteName(ImagePath(kIcons[iconImage - 1]));
        Icon->SetFillAmount(iconFill);
    }
}

// Sends the group id and leaves the highlight alone; that changes when the window's SelectGroup
// goes over all the views.
void Module41GroupView::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    framework::Send(framework::AppFacade::Instance(), Module41Note::SelectGroup, Summary.groupId);
}

void Module41GroupView::SetSelected(bool flag) {
    // The flag is kept even when the images do not exist yet: ShowData can select a group right
    // after BuildStrip, and Start then gives the highlight this value.
    Selected = flag;
    if (Back && Highlight) Highlight->gameObject()->SetActive(flag);
}

void Module41GroupView::SetComplete(bool flag) {
    if (CompleteBadge) CompleteBadge->gameObject()->SetActive(flag);
}

// Each handle is emptied after its image is destroyed, so a second call finds nothing left to do.
// Refresh and SetComplete test the icon and badge handles for the same reason.
void Module41GroupView::Dispose() {
    for (auto* image : {&CompleteBadge, &Frame, &Back, &Highlight, &Ornament}) {
        if (*image) (*image)->DestroySprite();
        *image = {};
    }
    if (Icon) Icon->DestroyBar();
    Icon = {};
}

// ---------------------------------------------------------------- entry cell

std::string Module41EntryCell::FormatLevel(int32_t value) {
    // From 1001 up the value is split at the thousands: 3025 puts 3 and 25 into the first level
    // text. A smaller value such as 45 is written as it is, followed by the second text.
    if (value >= 1001)
        return FormatIndexed(Text(n::kModule41TextLevelA),
                             {std::to_string(value / 1000), std::to_string(value % 1000)});
    return std::to_string(value % 1000) + Text(n::kModule41TextLevelB);
}

// Gives the two texts that fill the slots of an entry's condition format. The first three digits
// of the entry id choose the form, so 101001 takes the first branch and 102001 the second.
// Progress is wrapped in the colour marks; values from the table stay plain. A progress of -1
// means there is none to show, and the table's values stand in for it.
std::pair<std::string, std::string> Module41EntryCell::ConditionValues(int32_t entryId, int32_t p,
                                                                       const JsonValue* values) {
    auto mark = [](const std::string& x) { return std::string(n::kModule41MarkOpen) + x + n::kModule41MarkClose; };
    auto value = [&](int i) { return ConfigPath::GetString(values, std::to_string(i)).value_or(""); };
    const std::string id = std::to_string(entryId);
    // An id of fewer than three digits is kept whole; it can match neither prefix and takes the
    // last form.
    const std::string prefix = id.size() >= 3 ? id.substr(0, 3) : id;
    if (prefix == n::kModule41KindPrefixA) {
        if (p == -1) return {value(0), value(1)};
        if (p >= 9 && p % 9 == 0) return {mark(std::to_string(p / 9)), mark("9")};
        return {mark(std::to_string(p / 9 + 1)), mark(std::to_string(p % 9))};
    }
    if (prefix == n::kModule41KindPrefixB) {
        // Both slots are levels here: the progress, or the target when there is no progress, and
        // then the target itself.
        const int32_t v0 = ConfigPath::GetInt(values, "0");
        return {p != -1 ? mark(FormatLevel(p)) : FormatLevel(v0), FormatLevel(v0)};
    }
    // All other ids show the plain number against the first configured value, so progress 25 with
    // a target of 50 gives a marked 25 and then 50.
    return {p != -1 ? mark(std::to_string(p)) : value(0), value(0)};
}

void Module41EntryCell::Build() {
    ListCell::Build();
    Table = Module41Data::GetTable();
    engine::GameObject* go = gameObject();
    auto depth = [&] { return uikit::UITools::NextWidgetDepth(go); };
    Background = SizedSprite(go, n::kModule41CellSprite, 419, -64, 739, 106, depth());
    DoneMark = Image(go, n::kModule41DoneSprite, 567, -65, 0.1f, 158, 76, depth());
    DoneMark->gameObject()->SetActive(false);
    Plate = SizedSprite(go, n::kModule41PlateSprite, 420, -30, 202, 32, 2);
    auto label = [&](float x, float y) {
        auto l = UIFactory::CreateLabel(go, "", int(x), int(y), 100, 30, 20);
        l->SetPivot(Pivot::TopLeft);
        // Set again after the pivot, so that the given point is where the label's top left corner
        // lies, whatever the pivot change did to the position.
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(depth());
        return l;
    };
    NameLabel = label(389, -22);
    NameLabel->SetGradient(true);
    NameLabel->SetGradientTop(engine::Color(1.0f, 0.9f, 0.7f, 1));
    NameLabel->SetGradientBottom(engine::Color(1.0f, 0.7f, 0.0f, 1));
    NameLabel->SetEffectStyle(2);
    ConditionLabel = label(62, -57);
    RewardLabel = label(62, -84);
    LinkLabel = label(245, -84);
    ClaimButton = UIFactory::CreateWidget(go, "", 720, -64, 125, 60, 24);
    ClaimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module41EntryCell::OnClaim);
    ClaimButton->SetDepth(depth());
    // Stays off until Refresh brings an entry in state 1. Before that Entry is empty and OnClaim
    // would return without sending.
    ClaimButton->SetEnabled(false);
}

// Fills the row from one entry of the list that SelectGroup passed to the grid. A value of another
// type is ignored and leaves the row unchanged.
void Module41EntryCell::Refresh(const engine::Value& data) {
    const Module41EntryState* e = data.TryAs<Module41EntryState>();
    if (!e) return;
    // Copied before the label check, because OnClaim later takes the group and entry ids from this
    // copy and not from the grid's value.
    Entry = *e;
    if (!NameLabel) return;
    const JsonValue* group = ConfigPath::GetNode(Table, std::to_string(e->GroupId));
    const JsonValue* entries = ConfigPath::GetNode(group, n::kModule41KeyEntries);
    const JsonValue* node = nullptr;
    if (entries && entries->IsArray()) {
        for (const JsonValue& candidate : entries->AsArray()) {
            node = &candidate;
            if (ConfigPath::GetInt(&candidate, n::kModule41KeyEntryId) == e->EntryId) break;
        }
    }
    // State 1 is the claimable one and the only one that enables the button. States 1 and 2 both
    // show the done mark and differ in the caption and the button.
    switch (e->State) {
        case 0:
            ClaimButton->SetText(Text(n::kModule41TextState0));
            ClaimButton->SetEnabled(false);
            DoneMark->gameObject()->SetActive(false);
            break;
        case 1:
            ClaimButton->SetText(Text(n::kModule41TextState1));
            ClaimButton->SetEnabled(true);
            DoneMark->gameObject()->SetActive(true);
            break;
        case 2:
            ClaimButton->SetText(Text(n::kModule41TextState2));
            ClaimButton->SetEnabled(false);
            DoneMark->gameObject()->SetActive(true);
            break;
        default:
            break;
    }
    NameLabel->SetText(ConfigPath::GetString(node, n::kModule41KeyName).value_or(""));
    const JsonValue* condition = ConfigPath::GetNode(node, n::kModule41KeyCondition);
    const std::string fmt = ConfigPath::GetString(condition, n::kModule41KeyFormat).value_or("");
    const auto [t1, t2] =
        ConditionValues(e->EntryId, e->Progress, ConfigPath::GetNode(condition, n::kModule41KeyValues));
    std::string line;
    // A format that does not fit the two values is shown unfilled, so one bad table text does not
    // stop the rest of the row from being set.
    try {
        line = FormatIndexed(fmt, {t1, t2});
    } catch (const std::exception&) {
        line = fmt;
    }
    ConditionLabel->SetText(Text(n::kModule41TextCondition) + line);
    std::string rewards;
    const JsonValue* list = ConfigPath::GetNode(node, n::kModule41KeyRewards);
    if (list && list->IsArray()) {
        for (const JsonValue& r : list->AsArray()) {
            // Held in a local because FormatReward takes a pointer to the text; a reward without a
            // kind passes null.
            const std::optional<std::string> kind = ConfigPath::GetString(&r, n::kModule41KeyRewardKind);
            rewards += Module41State::FormatReward(kind ? &*kind : nullptr,
                                                   ConfigPath::GetString(&r, n::kModule41KeyId).value_or(""),
                                                   ConfigPath::GetInt(&r, n::kModule41KeyValues), RewardLabel.get());
        }
    }
    // Without any reward text there is no trailing separator to take off.
    const std::string separator = n::kModule41RewardSeparator;
    // The separator is a full-width comma, several bytes long, so the tail is compared and cut as
    // a whole string. Removing one char would leave a broken character in the label.
    if (rewards.size() >= separator.size() &&
        rewards.compare(rewards.size() - separator.size(), separator.size(), separator) == 0)
        rewards.resize(rewards.size() - separator.size());
    RewardLabel->SetText(Text(n::kModule41TextReward) + rewards);
    LinkLabel->SetText("");
    // The link names a title of Module73's table.
    if (auto link = ConfigPath::GetString(node, n::kModule41KeyLink); link && !link->empty()) {
        // The table is held by this local while the title is read from it. A link of 5 looks up
        // the key 5.name.
        auto titles = framework::ConfigTables::Instance().Get(n::kModule73DataTable);
        LinkLabel->SetText(TextTable::Concat(
            {Text(n::kModule41TextLink), ConfigPath::GetString(titles.get(), *link + n::kModule41NameSuffix)}));
    }
}

// Sends the claim and starts the effect chain at once, without waiting for an answer. The row
// itself is not changed here; that happens when a new list refreshes it.
void Module41EntryCell::OnClaim(engine::GameObject*) {
    if (!Entry) return;
    framework::Send(framework::AppFacade::Instance(), Module41Note::Claim,
                    Module41ClaimBody{Entry->GroupId, Entry->EntryId});
    if (Module41Window* window = Module41Window::Instance())
        window->LoadEffect(Module41Window::kClaimEffect,
                           framework::LoadCallback(this, &Module41EntryCell::OnClaimEffectLoaded));
}

// Second step of the chain: puts the claim effect on this cell and starts loading the flight
// effect. Without a window or an effect object the chain ends here.
void Module41EntryCell::OnClaimEffectLoaded(framework::LoadParam& entry) {
    Module41Window* window = Module41Window::Instance();
    if (!window) return;
    // The handle is static and shared by all cells, so a claim on one row removes the effect still
    // playing on another.
    if (SharedEffect) engine::Object::Destroy(SharedEffect.get());
    SharedEffect = window->TakeEffect(entry, Module41Window::kClaimEffect, gameObject(), Vector3(520, -40, -10));
    if (!SharedEffect) return;
    // Bound to the window and not to the cell, so the rest of the chain does not depend on this
    // row.
    window->LoadEffect(Module41Window::kFlightEffect,
                       framework::LoadCallback(window, &Module41Window::OnFlightEffectLoaded));
}

void Module41EntryCell::HookC() {
    // The shared effect hangs under a cell's object, so it is cleared before the cell's own parts
    // go. This stops the whole chain, including one that was started from another row.
    if (Module41Window* window = Module41Window::Instance()) window->ClearEffects();
    ui::ListCell::HookC();
    if (DoneMark) {
        engine::Object::Destroy(DoneMark->gameObject());
        DoneMark = {};
    }
}

// ---------------------------------------------------------------- window

Module41Window* Module41Window::Instance() { return dynamic_cast<Module41Window*>(gInstance.get()); }

Module41Window::Module41Window() { gInstance = engine::Handle<engine::Object>(this); }
Module41Window::~Module41Window() = default;

float Module41Window::FillOf(float value, float max) { return max > 0 ? value / max : 0.0f; }

void Module41Window::OnBuilt() {
    // Taken again now that the engine holds the window: a handle made in
    // the constructor, before that, reads null.
    gInstance = engine::Handle<engine::Object>(this);
    GroupViews.clear();
    // The order matters: the widgets exist and the mediator is registered before the list is asked
    // for, so even a reply handled within the request would find both.
    Build();
    Mediator = std::make_shared<Module41Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(Mediator);
    framework::Send(framework::AppFacade::Instance(), Module41Note::RequestList);
}

void Module41Window::Build() {
    Table = Module41Data::GetTable();
    // Without the table nothing is built. MaxLabel then stays empty, which is what makes ShowData
    // return early.
    if (!Table) return;
    engine::GameObject* root = contentRoot.get();
    engine::Handle<engine::GameObject> barObject = engine::GameObject::Create("ShortcutBar");
    // On the window's layer, where the UI camera takes its entries' presses.
    barObject->SetLayer(root->layer());
    barObject->transform()->SetParent(root->transform(), false);
    barObject->transform()->SetLocalPosition(Vector3(-127, -7, 0));
    barObject->AddComponent<ui::WindowShortcutBar>()->SetTarget(kShortcutPage, n::kModule41WindowName);
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule41WindowName);
    // Parent of the flight and landing effects, so their positions are relative to the content
    // root and not to a row that may scroll or go away.
    EffectRoot = UIFactory::AddChildAt(root, 0, 0, 0);
    EffectRoot->SetName(Module41Window::kEffectRootName);
    BackgroundA = SizedSprite(root, n::kModule41BackgroundSprite, 583, -342, 762, 350, 0);
    BackgroundB = SizedSprite(root, n::kModule41SideSprite, 111, -278, 165, 473, 0);
    Picture = Image(root, n::kModule41PictureImage, 110, -304, 0, 1, 1, 1);
    Gauge = UIFactory::CreateFillBar(root, ImagePath(n::kModule41GaugeImage), int(kGaugeX), int(kGaugeY), kGaugeW,
                                     kGaugeH, 0);
    Gauge->SetDepth(2);
    // The gauge stands upright (52 x 272): it fills from the bottom, as a
    // level rises, not from the left, where 35 of 100 would be a thin strip
    // down its whole height.
    Gauge->SetFillDirection(uikit::UIFillDirection::Vertical);
    auto centred = [&](int y, int depth) {
        auto l = UIFactory::CreateLabel(root, "", 111, y, 100, 30, 20);
        l->SetPivot(Pivot::Center);
        l->transform()->SetLocalPosition(Vector3(111, float(y), 0));
        l->SetEffectStyle(1);
        l->SetAlignment(2);
        l->SetDepth(depth);
        return l;
    };
    MaxLabel = centred(-79, 4);
    // The current value stands just over the gauge's top (-224), not across
    // its fill.
    ValueLabel = centred(kValueY, 5);
    StatLabel = UIFactory::CreateLabelB(root, "", 587, -156, 410, 30, 20);
    StatLabel->SetPivot(Pivot::Center);
    StatLabel->transform()->SetLocalPosition(Vector3(587, -156, 0));
    StatLabel->SetColor(0, 0, 0, 1);
    StatLabel->SetDepth(6);
    // Both arrows share their height, depth and y; the caller gives the name, sprite, x, width and
    // handler. ShowPage hides the one that has no page to go to.
    auto arrow = [&](const char* name, const char* sprite, int x, int w,
                     void (Module41Window::*handler)(engine::GameObject*)) {
        auto cell = UIFactory::CreateIconCell(root, name, sprite, sprite, "", x, -90,
                                              uikit::UIObjectEventHandler::Callback(this, handler),
                                              n::kModule41WindowName, true);
        cell->SetDepth(2);
        cell->SetSize(w, 56);
        return cell;
    };
    NextButton = arrow(n::kModule41NextArrowName, n::kModule41NextArrowSprite, 945, 33, &Module41Window::OnNext);
    PrevButton = arrow(n::kModule41PrevArrowName, n::kModule41PrevArrowSprite, 213, 34, &Module41Window::OnPrev);
    EntryList =
        std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule41ListName, 418, -180, 752, 350);
    EntryList->SetupCells<Module41EntryCell>(110, 739, 1, 1, -63, 420.0f);
    EntryList->SetLayout(163, -165, -1);
    EntryList->SetScrollBarVisible(false);
    // Set above the window panel's own depth so that the rows draw over the backgrounds.
    EntryList->SetDepth(GetPanelDepth() + 2);
    EntryList->SetListFlag(true);
}

// Reads the group ids from the table in their configured order. BuildStrip makes one view for
// each, so index i names the same group here and in GroupViews. A missing list gives an empty
// vector.
std::vector<int32_t> Module41Window::Groups() const {
    std::vector<int32_t> out;
    const JsonValue* list = ConfigPath::GetNode(Table, n::kModule41KeyGroups);
    if (list && list->IsArray())
        for (const JsonValue& v : list->AsArray()) out.push_back(GroupIdOf(v));
    return out;
}

// Takes a received list and redraws the whole window from it. The entries are stored first, since
// SelectGroup reads them from the member both now and on later clicks.
void Module41Window::ShowData(const Module41ListBody& body) {
    if (!Table) Table = Module41Data::GetTable();
    if (!Table || !MaxLabel) return;
    Entries = body.entries;
    const float max = ConfigPath::GetFloat(Table, n::kModule41KeyMax);
    const float value = float(body.value);
    const std::string stat = StatKeys::NameOf(ConfigPath::GetString(Table, n::kModule41KeyStat).value_or(""));
    MaxLabel->SetText(Text(n::kModule41TextMax) + stat + n::kModule41Separator + FloatText(max));
    ValueLabel->SetText(Text(n::kModule41TextValue) + n::kModule41Separator + FloatText(value));
    // A maximum of 0 gives an empty gauge.
    gaugeFill = std::clamp(FillOf(value, max), 0.0f, 1.0f);
    Gauge->SetFillAmount(gaugeFill);
    StatLabel->SetText(FormatIndexed(Text(n::kModule41TextStat), {stat}));
    const std::vector<int32_t> groups = Groups();
    // Rounds up: 6 groups give 11 / 6 = 1 page, 7 give 12 / 6 = 2, and none gives 0.
    PageCount = int32_t((groups.size() + kGroupsPerPage - 1) / kGroupsPerPage);
    std::vector<Module41GroupSummary> summaries;
    for (int32_t g : groups) {
        // Counted by the Completed field, not by State, and only for groups named in the table;
        // entries of other groups are left out of the strip.
        int32_t done = 0;
        for (const auto& e : Entries)
            if (e.Completed == 1 && e.GroupId == g) ++done;
        summaries.push_back({g, done});
    }
    // Only a starting value: SelectGroup below moves Page to the chosen group's page, and ShowPage
    // at the end puts it on screen.
    Page = 1;
    PrevButton->gameObject()->SetActive(false);
    NextButton->gameObject()->SetActive(PageCount > 1);
    BuildStrip(summaries);
    if (!groups.empty()) {
        // -1 stands for no request. A pending group is taken once and cleared before use, so it
        // wins over the usual choice for this list only.
        if (Module41State::PendingGroup != -1) {
            const int32_t pending = Module41State::PendingGroup;
            Module41State::PendingGroup = -1;
            for (int32_t g : groups) SelectGroup(g, false);
            SelectGroup(pending, true);
        } else {
            // Picks the first group with an entry to claim, or the first group of all when there
            // is none. With groups 101, 102 and 103 and a claimable entry in 102 alone, 102 is
            // chosen.
            bool chosen = false;
            for (int32_t g : groups) {
                if (SelectGroup(g, false)) {
                    // The probing call has already moved the highlight but left the list empty;
                    // this second call fills it.
                    SelectGroup(g, true);
                    chosen = true;
                    break;
                }
            }
            if (!chosen) SelectGroup(groups.front(), true);
        }
    }
    ShowPage(Page);
}

// Highlights a group, sets Page to its page and tells whether it has an entry in state 1. Only
// with apply set are its entries shown. The call with apply off still changes the highlight, Page
// and the list, so the last call made decides what is seen.
bool Module41Window::SelectGroup(int32_t groupId, bool apply) {
    if (EntryList) EntryList->Reload({});
    const std::vector<int32_t> groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i) {
        const bool on = groups[i] == groupId;
        if (i < GroupViews.size() && GroupViews[i]) GroupViews[i]->SetSelected(on);
        // Index 7 lies on page 7 / 6 + 1 = 2. An id that is not in the table leaves Page unchanged
        // and no view highlighted.
        if (on) Page = int32_t(i / kGroupsPerPage) + 1;
    }
    std::vector<Module41EntryState> gathered;
    // One pass for each state puts claimable entries first, then state 0, then state 2, and keeps
    // the received order within each. Entries with another state are not listed.
    for (int32_t state : {1, 0, 2})
        for (const auto& e : Entries)
            if (e.GroupId == groupId && e.State == state) gathered.push_back(e);
    // Looking at the first entry is enough, because state 1 is gathered before the others. An
    // empty group is not claimable.
    const bool claimable = !gathered.empty() && gathered.front().State == 1;
    if (apply) {
        shownEntries = gathered;
        std::vector<engine::Value> values;
        for (const auto& e : gathered) values.emplace_back(e);
        if (EntryList) {
            EntryList->Reload(std::move(values));
            // Three rows of 110 take 330 of the list's 350, so dragging is needed from the fourth
            // row on.
            EntryList->EnableDragArea(gathered.size() > 3);
        }
    }
    return claimable;
}

void Module41Window::BuildStrip(const std::vector<Module41GroupSummary>& summaries) {
    // Built with the first list only. Close clears GroupViews, while any later list in the same
    // window goes on using these views.
    if (StripRoot) return;
    StripRoot = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    StripRoot->SetName(n::kModule41StripName);
    StripPanel = StripRoot->AddComponent<uikit::UIRenderPanel>();
    StripPanel->SetDepth(ui::WindowManager::NextDepth());
    StripPanel->SetBaseClipRegion(kStripClip);
    StripPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    StripPanel->SetClipSoftness(4, 4);
    engine::Handle<engine::GameObject> grid = UIFactory::AddChildAt(StripRoot.get(), 288, -85, 0);
    grid->SetName("GroupGrid");
    for (size_t i = 0; i < summaries.size(); ++i) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("Group" + std::to_string(i));
        go->transform()->SetParent(grid->transform(), false);
        // On the strip panel's layer, as the views it builds.
        go->SetLayer(grid->layer());
        // Cells run on in a single row across all pages: the seventh is at 6 * 116 = 696, just
        // where the second page begins.
        go->transform()->SetLocalPosition(Vector3(kCellStep * float(i), 0, 0));
        auto view = go->AddComponent<Module41GroupView>();
        view->Summary = summaries[i];
        // Goes on the object that carries the view's click relay. At 90 wide against a step of
        // 116, neighbouring cells do not overlap.
        auto collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3(90, 100, 0));
        GroupViews.push_back(view);
    }
}

// Moves the strip to the given page and shows the arrows that lead somewhere. The arrows follow
// the Page member and not the parameter, so a caller sets Page first.
void Module41Window::ShowPage(int32_t page) {
    if (StripPanel) {
        engine::Transform* t = StripPanel->transform();
        // Page 1 gives 0, page 2 gives -696, page 3 gives -1392.
        t->SetLocalPosition(Vector3(kPageShift - kPageShift * float(page), t->localPosition().y, 0));
        engine::Vector4 clip = kStripClip;
        // The clip region belongs to the panel that has just moved, so it shifts by the same
        // amount the other way. On page 2 it is 696 + 579 = 1275, which the panel's -696 brings
        // back to 579 on screen.
        clip.x = kPageShift * float(page) - kPageShift + kStripClip.x;
        StripPanel->SetBaseClipRegion(clip);
    }
    if (PrevButton) PrevButton->gameObject()->SetActive(Page > 1);
    if (NextButton) NextButton->gameObject()->SetActive(Page < PageCount);
}

// On the first page this only sets the same position again; OnNext does likewise on the last.
void Module41Window::OnPrev(engine::GameObject*) {
    if (Page > 1) --Page;
    ShowPage(Page);
}

void Module41Window::OnNext(engine::GameObject*) {
    if (Page < PageCount) ++Page;
    ShowPage(Page);
}

// ---------------------------------------------------------------- claim effect

void Module41Window::LoadEffect(const char* name, framework::LoadCallback callback) {
    const std::string path = framework::AssetPaths::BundlePath(name, Module41Window::kEffectFolder);
    // Recorded before the load starts, so a callback that ran inside LoadBundle would already find
    // its record in TakeEffect. It must also come before the callback is moved away in the next
    // call.
    LoadedPaths.push_back({path, callback});
    framework::ResourceLoader::Instance().LoadBundle(path, std::move(callback), {}, {}, {}, 2);
}

// Makes the named object from a loaded bundle, places it under the parent and gives the load back.
// A bundle that is null or lacks the object is logged and gives an empty handle, but its load is
// still released. The callers stop the chain on an empty handle.
engine::Handle<engine::GameObject> Module41Window::TakeEffect(framework::LoadParam& entry, const char* name,
                                                              engine::GameObject* parent, const Vector3& at) {
    const std::string path = entry.path;
    engine::Handle<engine::GameObject> effect;
    if (entry.bundle) {
        if ((effect = scene::InstantiateAsset(entry.bundle, name))) {
            scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
            effect->SetName(name);
            effect->transform()->SetParent(parent ? parent->transform() : nullptr, false);
            effect->transform()->SetLocalScale(Vector3(1, 1, 1));
            effect->transform()->SetLocalPosition(at);
        }
    }
    if (!effect) engine::Debug::LogError(std::string("Module41: the effect bundle ") + path + " holds no " + name);
    // Each load is given back once: here, or by ClearEffects while it is
    // still on the way.
    auto it = std::find_if(LoadedPaths.begin(), LoadedPaths.end(),
                           [&](const PendingEffect& pending) { return pending.path == path; });
    // No record means ClearEffects has already given this load back, and a second release is
    // skipped. One record goes per call, so two loads of the same path need two calls.
    if (it != LoadedPaths.end()) {
        LoadedPaths.erase(it);
        framework::ResourceLoader::Instance().Release(path);
    }
    return effect;
}

// Third step: sends the flight effect from the claim side of the window over to the gauge and sets
// the landing effect to follow.
void Module41Window::OnFlightEffectLoaded(framework::LoadParam& entry) {
    if (FlightEffect) engine::Object::Destroy(FlightEffect.get());
    FlightEffect = TakeEffect(entry, Module41Window::kFlightEffect, gameObject(), Vector3(888, -258, -10));
    if (!FlightEffect) return;
    // The start point was given relative to the window's object. Keeping the world position here
    // means the effect does not jump when its parent changes.
    if (EffectRoot) FlightEffect->transform()->SetParent(EffectRoot->transform(), true);
    tween::TweenEngine::StartMove(FlightEffect, tween::TweenEngine::BuildArgs({"position", Vector3(110, -335, -10),
                                                                               "duration", 1.0f, "local", true}));
    // Set to half of the one-second move, so that the landing effect is already being loaded while
    // the flight is still under way.
    Invoke(Module41Window::kLandingMethod, 0.5f);
}

void Module41Window::LoadLandingEffect() {
    LoadEffect(Module41Window::kLandingEffect, framework::LoadCallback(this, &Module41Window::OnLandingEffectLoaded));
}

// Last step: the landing effect appears at the point where the flight ends, and the flight effect
// is removed only now, so it stays visible for as long as the loading takes.
void Module41Window::OnLandingEffectLoaded(framework::LoadParam& entry) {
    if (LandingEffect) engine::Object::Destroy(LandingEffect.get());
    LandingEffect = TakeEffect(entry, Module41Window::kLandingEffect, EffectRoot.get(), Vector3(110, -335, -10));
    if (!LandingEffect) return;
    // The landing effect is not removed by a timer here; it stays until ClearEffects runs, from
    // this listener, a cell's HookC or Close.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(40, -1, framework::ChannelListener(this, &Module41Window::ClearEffects));
    if (FlightEffect) {
        engine::Object::Destroy(FlightEffect.get());
        FlightEffect = {};
    }
}

// Stops the claim chain wherever it stands: effects on show, the listener, the scheduled landing
// and loads not yet taken. Every handle and record is emptied, so another call right after it
// finds nothing to give back.
void Module41Window::ClearEffects() {
    for (engine::Handle<engine::GameObject>* effect : {&Module41EntryCell::SharedEffect, &FlightEffect, &LandingEffect})
        if (*effect) {
            engine::Object::Destroy(effect->get());
            *effect = {};
        }
    if (auto channel = framework::EventChannels::Get(framework::kMainChannelName))
        channel->RemoveListener(framework::ChannelListener(this, &Module41Window::ClearEffects));
    // Without this a flight that has just been cleared would still load its landing effect half a
    // second after it began.
    CancelInvoke(Module41Window::kLandingMethod);
    // Taken out first: a release may call back into the window.
    std::vector<PendingEffect> pending = std::move(LoadedPaths);
    LoadedPaths.clear();
    // The callback goes along with the path, so the release names the very request and not just
    // the bundle.
    for (const PendingEffect& p : pending) framework::ResourceLoader::Instance().ReleasePath(p.path, p.callback);
}

void Module41Window::Close() {
    // Returns on a second call, so the image bundle below is released once for each opening.
    if (!isOpen) return;
    // Comes first, while the cells, EffectRoot and the window's methods that the chain uses are
    // still there.
    ClearEffects();
    if (Picture) Picture->DestroySprite();
    Picture = {};
    if (Gauge) Gauge->DestroyBar();
    Gauge = {};
    // The views destroy their own images before the module's bundle is released at the end.
    for (auto& view : GroupViews)
        if (view) view->Dispose();
    GroupViews.clear();
    for (auto* arrow : {&PrevButton, &NextButton}) {
        if (*arrow) (*arrow)->DestroyCell();
        *arrow = {};
    }
    if (EntryList) {
        EntryList->Destroy();
        EntryList.reset();
    }
    Page = 1;
    // Taken out by name from the facade, then the window's own reference is dropped, so no further
    // notification reaches a closed window through it.
    framework::AppFacade::Instance().RemoveMediator(Module41Mediator::NAME);
    Mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule41WindowName, n::kModule41ImageFolder));
    WindowBase::Close();
}

}  // namespace features
