/*
 * Shows Module95's status window: a tab container with one panel that draws the newest Msg0706
 * record. The window builds the container in a coroutine, and the panel loads an atlas before it
 * builds either its full set of elements or a single empty message. The full panel then sends a
 * status request, and records arrive as notifications that the mediator passes to the window and
 * the window to the panel. Module95RecordView derives texts and flags from a record, two config
 * tables and the player's holdings. Clicks hand ids to other windows through static fields set
 * before those windows open.
 */
#include "features/module95/Module95Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95ChoiceWindow.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0706.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// ---- the window
constexpr int32_t kShortcutGroup = 10;
constexpr float kShortcutX = -127, kShortcutY = -7;
constexpr int32_t kContainerX = 42, kContainerY = -96, kContainerW = 937, kContainerH = 431;
// ---- the panel
constexpr int32_t kMaxLevel = 10;
constexpr int32_t kJumpMap = 21201;
constexpr int32_t kItemWindowKind = 12;
constexpr int32_t kWindowIconContextKind = 12, kWindowIconShowMode = 3;
constexpr int32_t kPlayerViewKind = 2;
constexpr int32_t kAlignLeft = 1, kAlignCentre = 2;
// ---- texts
constexpr int32_t kWindowTitleText = 107904, kHeaderText = 107905, kActionOneQuestion = 107912,
                  kRequirementText = 107914, kEmptyText = 107918, kNoJumpText = 108207, kNoTitleText = 110384,
                  kTitleCaptionText = 110385, kActionOneText = 110386, kActionTwoText = 110387,
                  kActionThreeText = 110388, kJumpText = 110389, kItemNameText = 110390, kRequirementCaption = 110391,
                  kLastTitleText = 110392, kNextTitleText = 110393;

// The order matters: pip i is created at entry i, and a record of level 4 fills entries 0 to 3, so
// the order here is the order in which the ring fills.
const engine::Vector2 kPipPositions[Module95Panel::kPipCount] = {{653, -100}, {729, -56},  {806, -100}, {797, -177},
                                                                 {726, -232}, {652, -278}, {578, -228}, {503, -178},
                                                                 {491, -98},  {563, -55}};

std::string WindowText(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }

// A table that cannot be had is logged and comes back as null instead of throwing, so a record can
// still be shown with the texts that depend on it left empty.
const framework::JsonValue* LevelTable() {
    try {
        return framework::ConfigTables::Instance().Get(n::kModule95LevelTable).get();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module95: no level table: ") + e.what());
        return nullptr;
    }
}

const framework::JsonValue* AttributeTable() {
    try {
        return framework::ConfigTables::Instance().Get(n::kModule95AttributeTable).get();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module95: no attribute table: ") + e.what());
        return nullptr;
    }
}

// A null node, a path without a value and a lookup that throws all give the empty string, so
// callers need no checks of their own. An empty item id made this way is then handled by HeldCount
// and ItemOf.
std::string StringAt(const framework::JsonValue* node, const std::string& path) {
    try {
        return node ? ui::ConfigPath::GetString(node, path).value_or("") : "";
    } catch (const std::exception&) {
        return "";
    }
}

// Joins a row and a column into a dotted config path: row "5" and key "x" give "5.x".
std::string Path(const std::string& row, const char* key) { return row + "." + key; }

// Zero stands both for an item the player does not hold and for a requirement without an item id,
// since the catalog has no row to count in either case.
int32_t HeldCount(const std::string& itemId) {
    if (itemId.empty()) return 0;
    std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(itemId);
    return row ? row->amount : 0;
}

// A failing check counts as owning nothing, so the panel then shows the amount as short whenever
// more than zero is required.
int64_t OwnAmount() {
    try {
        return scene::CostCheck::OwnAmount(4);
    } catch (const std::exception&) {
        return 0;
    }
}

// Null means no id or an item that could not be looked up; only the second case is logged. Callers
// test for null before they use the name or open the item.
std::shared_ptr<framework::ItemData> ItemOf(const std::string& id) {
    try {
        return id.empty() ? nullptr : ui::ItemUtil::GetItemData(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module95: ") + e.what());
        return nullptr;
    }
}

// Sprite numbers start at 0 while character numbers start at 1, so number 3 gives the sprite
// numbered 2. Widening before the subtraction keeps even the lowest 32-bit number from
// overflowing.
std::string CharacterIcon(int32_t number) {
    return std::string(n::kModule95CharacterIconPrefix) + Dec(int64_t(number) - 1) + n::kModule95CharacterIconSuffix;
}

void Open(const char* window, int32_t mode) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{window, 0, mode, {}});
}

// Accepts null, so SetRecord can switch elements that may not have been built without testing each
// one.
void ShowPart(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// A width of zero or less leaves the sprite at the size the factory gave it. Without an atlas
// argument the factory is passed null; sprites from the panel's own loaded atlas are created
// directly through the factory instead.
engine::Handle<uikit::UIAtlasSprite> Frame(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                           int32_t h, int32_t depth, uikit::UISpriteAtlas* atlas = nullptr) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y, nullptr, atlas);
    if (w > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// Reuses a collider that is already on the object, so a second call resizes it and does not stack
// another one. cx shifts the box sideways: a width of 90 with cx 90 covers 45 to 135 from the
// object's origin.
void AddCollider(engine::Component* c, float w, float h, float cx = 0) {
    auto box = c->gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = c->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(w, h, 0));
    box->SetCenter(Vector3(cx, 0, 0));
}

// Assigns the handler, so a second call for the same object replaces the first one.
void OnClick(engine::Component* c, uikit::UIObjectEventHandler::Callback handler) {
    uikit::UIEventRelay::Get(c->gameObject())->onClick = std::move(handler);
}

// The 100 by 30 passed to the factory is only a starting size, replaced at once by w and h. Depth
// 3 puts the text over the frames and strips at depth 1 and the icons and titles at depth 2.
engine::Handle<uikit::UILabel> Line(engine::GameObject* parent, const std::string& text, int x, int y, int w, int h,
                                    bool second = false) {
    auto l = second ? UIFactory::CreateLabelB(parent, text, x, y, 100, 30, 20)
                    : UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    l->SetDimensions(w, h);
    l->SetOverflowMethod(0);
    l->SetAlignment(kAlignCentre);
    l->SetDepth(3);
    return l;
}

}  // namespace

// ================================================================ record view

Module95RecordView Module95RecordView::Of(const net::Msg0706& r) {
    // Nothing here touches the panel, but the held count and own amount are read at this moment.
    // They show what the player had when the record was applied and change on screen only with the
    // next record.
    Module95RecordView v;
    // Requirements and attributes are those of the level to reach: a record of level 4 reads row
    // 5. At level 10 there is no further row, so the row of level 10 itself is used.
    v.nextLevel = r.level == kMaxLevel ? kMaxLevel : r.level + 1;
    const std::string level = Dec(v.nextLevel);
    const framework::JsonValue* table = LevelTable();
    v.requiredItemId = StringAt(table, Path(level, n::kModule95ItemKey));
    v.requiredCount = config::IntAt(table, Path(level, n::kModule95CountKey));
    v.requiredAmount = config::IntAt(table, Path(level, n::kModule95AmountKey));
    v.heldAmount = OwnAmount();
    // Toward zero, and within the 64-bit range whatever the server sends.
    const double value = std::isfinite(r.value) ? std::trunc(r.value) : 0.0;
    // Converting a double outside the 64-bit range is undefined, so the limits are tested first;
    // 9.2e18 lies just under the largest value, about 9.22e18. Thus 36.5 gives 36, -3.7 gives -3,
    // 1e30 gives INT64_MAX, and NaN or an infinity has already become 0.
    v.value = value >= 9.2e18 ? INT64_MAX : value <= -9.2e18 ? INT64_MIN : int64_t(value);
    // Attributes are found in two steps: the node of the record's item first, then the row of the
    // next level within it. An unknown item leaves the three texts empty.
    const framework::JsonValue* node = config::NodeAt(AttributeTable(), Dec(r.itemId));
    const char* keys[3] = {n::kModule95AttributeKeyA, n::kModule95AttributeKeyB, n::kModule95AttributeKeyC};
    for (int i = 0; i < 3; ++i) v.attributes[i] = StringAt(node, Path(level, keys[i]));
    v.heldCount = HeldCount(v.requiredItemId);
    // Clamped because the level comes from the server and the count is used to index the pips; a
    // negative level fills none.
    v.filledPips = std::clamp(r.level, 0, Module95Panel::kPipCount);
    v.hasTitle = r.title >= 1;
    // The title list from the table; the record's title picks the next one.
    std::vector<std::string> titles;
    if (const framework::JsonValue* list = config::NodeAt(table, n::kModule95TitleListKey)) {
        if (const framework::JsonArray* a = list->TryArray())
            for (const framework::JsonValue& t : *a) titles.push_back(ui::ConfigPath::TextOf(t));
    }
    // Titles are compared as text, in the list's order. With the list 1, 2, 3 and title 2, p is 1,
    // so the next sprite is titles[2], "3", and its text is looked up under the prefix followed by
    // 2.
    const auto found = std::find(titles.begin(), titles.end(), Dec(r.title));
    // A title that is not in the list gives -1, so the first entry becomes the next title. This is
    // the usual path for a player without a title.
    const int64_t p = found == titles.end() ? -1 : int64_t(found - titles.begin());
    const int64_t count = int64_t(titles.size());
    // An empty list also counts as the last title, because p and count - 1 are then both -1. That
    // keeps titles[p + 1] below from reading past the end.
    v.lastTitle = p == count - 1;
    if (!v.lastTitle) {
        v.nextTitleSprite = titles[size_t(p + 1)];
        v.nextTitleText = TextFormat(WindowText(kNextTitleText),
                                     {StringAt(table, std::string(n::kModule95TitleTextPrefix) + Dec(p + 1))});
    } else {
        v.nextTitleText = WindowText(kLastTitleText);
    }
    // Only the sign of the number picks the sprite; zero keeps the first one.
    v.secondMiddleSprite = r.middleNumber < 0;
    v.actionTwoEnabled = r.actionTwoEnabled > 0;
    // The server's text may hold a player's name: its colour codes stay text.
    v.header = TextFormat(WindowText(kHeaderText), {framework::DateTimeText::Instance().FromEpochC(r.time),
                                                    uikit::UITextLayout::EscapeSymbols(r.text)});
    // The item's name is escaped like the server's text, so symbols in it are not taken as label
    // markup. Without an item the name is empty and the counts are still shown.
    auto required = ItemOf(v.requiredItemId);
    const std::string itemName = required ? uikit::UITextLayout::EscapeSymbols(required->itemName) : std::string();
    v.requirement =
        TextFormat(WindowText(kRequirementText), {itemName}) +
        TextFormat(v.heldCount < v.requiredCount ? n::kModule95RequirementShort : n::kModule95RequirementMet,
                   {Dec(v.requiredCount), Dec(v.heldCount)});
    // Strictly greater: holding exactly the required amount is enough, as the equal case of the
    // held count above is.
    v.amountShort = v.requiredAmount > v.heldAmount;
    v.amount = Dec(v.requiredAmount) + n::kModule95AmountSeparator + Dec(v.heldAmount);
    v.valueText = Dec(v.value) + n::kModule95ValueSuffix;
    return v;
}

// ================================================================ panel

void Module95Panel::Awake() {
    gameObject()->SetName(n::kModule95PanelObjectName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

std::string Module95Panel::GetTitle() const { return WindowText(kWindowTitleText); }
std::string Module95Panel::GetName() const { return n::kModule95PageKey; }

// Also removes n::kModule95RemovedPathText from the mapped path wherever it occurs, so the result
// can differ from what AssetPaths returns.
std::string Module95Panel::LoadPath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kModule95StatusAtlas, "", n::kModule95BundleFolder),
        n::kModule95RemovedPathText);
}

// May be called repeatedly: it starts a load only while none is under way and nothing is built
// yet.
void Module95Panel::Show() {
    if (built || loading) return;
    Load();
}

void Module95Panel::Load() {
    // Set before the request goes out, so that a callback arriving during the call still leaves
    // the flag cleared.
    loading = true;
    const std::string path = LoadPath();
    framework::ResourceLoader::Instance().LoadAtlas(path, framework::LoadCallback(this, &Module95Panel::OnAssetsLoaded),
                                                    {}, {}, {}, 2);
}

void Module95Panel::OnAssetsLoaded(framework::LoadParam& loaded) {
    loading = false;
    // One load, one release: a second delivery of the same load changes
    // nothing (the panel is built by then).
    if (built) return;
    loadedPath = loaded.path;
    // An atlas of another type casts to null, which leaves the handle empty.
    assets = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    // The choice between the full and the empty panel is made once, when the atlas arrives. Both
    // branches set built, after which Show and further deliveries do nothing.
    if (Module96State::Active)
        Build();
    else
        BuildEmpty();
}

// Called by the window's OnClose. The empty panel has no middle icon, so for it the first step is
// skipped and only the path is released.
void Module95Panel::Release() {
    // The middle icon's atlas texture goes first; the elements stay built.
    if (middleIcon)
        if (uikit::UISpriteAtlas* atlas = middleIcon->GetAtlas())
            if (engine::Texture* texture = atlas->GetTexture())
                engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
    if (loadedPath.empty()) return;
    // Released under the path it was loaded with, once per load.
    framework::ResourceLoader::Instance().Release(loadedPath);
    // An empty path marks the load as released, so a second call returns before it reaches the
    // loader.
    loadedPath.clear();
}

void Module95Panel::BuildEmpty() {
    engine::GameObject* go = gameObject();
    Frame(go, n::kModule95PanelFrameSprite, 461, -221, 902, 406, 1);
    emptyLabel = UIFactory::CreateLabel(go, WindowText(kEmptyText), 73, -149, 100, 30, 20);
    emptyLabel->SetEffectStyle(0);
    emptyLabel->SetSpacingY(10);
    emptyLabel->SetFontSize(24);
    // Over the frame (depth 1): at the label's own depth it lay under it.
    emptyLabel->SetDepth(2);
    emptyLabel->gameObject()->SetName(n::kModule95EmptyLabelName);
    // The box is centred at half the label's width so that it covers the text from its left edge:
    // a width of 200 gives a box from 0 to 200. The size is read after the font size is set.
    AddCollider(emptyLabel.get(), float(emptyLabel->GetWidth()), float(emptyLabel->height),
                float(emptyLabel->GetWidth()) / 2);
    emptyLabel->gameObject()->AddComponent(ui::popup::kWordLinkComponent);
    // leftFrame stays empty here, and SetRecord uses that to tell this panel from the full one.
    built = true;
}

// Creates the elements with placeholder texts and hidden icons; SetRecord fills them in later.
// Elements kept in fields are created only while their field is empty.
void Module95Panel::Build() {
    engine::GameObject* go = gameObject();
    uikit::UISpriteAtlas* atlas = assets.get();
    using Cb = uikit::UIObjectEventHandler::Callback;
    if (!leftFrame) {
        leftFrame = Frame(go, n::kModule95PanelFrameSprite, 204, -222, 402, 414, 1);
        leftFrame->gameObject()->SetName(n::kModule95LeftFrameName);
    }
    if (!rightFrame) {
        rightFrame = Frame(go, n::kModule95SecondFrameSprite, 665, -195, 504, 360, -1);
        rightFrame->gameObject()->SetName(n::kModule95RightFrameName);
    }
    if (!headerLabel) {
        headerLabel = Line(go, "", 14, -45, 380, 24);
        headerLabel->gameObject()->SetName(n::kModule95HeaderName);
    }
    // Both character icons stay hidden until a record names their sprites, so the placeholder
    // frame is not seen on its own.
    auto icon = [&](engine::Handle<uikit::UIAtlasSprite>& field, float x, Cb handler) {
        if (field) return;
        field = Frame(go, n::kModule95IconFrameSprite, x, -107, 80, 80, 2);
        field->gameObject()->SetActive(false);
        AddCollider(field.get(), 80, 80);
        OnClick(field.get(), std::move(handler));
    };
    // Bound without the panel, since this handler reads only the local player; the others need the
    // panel's record or its methods.
    icon(ownIcon, 82, Cb(&Module95Panel::OnOwnIcon));
    icon(partnerIcon, 306, Cb(this, &Module95Panel::OnPartnerIcon));
    if (!middleIcon) {
        middleIcon = UIFactory::CreateButton(go, n::kModule95MiddleSprite, 198, -107, nullptr, atlas);
        middleIcon->SetDepth(2);
        middleIcon->gameObject()->SetName(n::kModule95MiddleIconName);
        AddCollider(middleIcon.get(), 80, 80);
        OnClick(middleIcon.get(), Cb(this, &Module95Panel::OnMiddleIcon));
    }
    if (!middleNumber) middleNumber = Line(go, n::kModule95MiddleNumberText, 167, -109, 60, 18);
    Frame(go, n::kModule95StripSprite, 204, -202, 372, 100, 1);
    auto title = [&](engine::Handle<uikit::UIAtlasSprite>& field, float y) {
        if (field) return;
        field = UIFactory::CreateButton(go, n::kModule95TitleFrameSprite, 185, y, nullptr, atlas);
        field->transform()->SetLocalScale(Vector3(1.2f, 1.2f, 1));
        // One above the strip it sits on: at the strip's own depth the
        // title would tie with it and be drawn under it.
        field->SetDepth(2);
    };
    title(titleSprite, -211);
    title(nextTitleSprite, -317);
    if (!noTitleLabel) {
        noTitleLabel = UIFactory::CreateLabel(go, WindowText(kNoTitleText), 165, -210, 100, 30, 20);
        noTitleLabel->SetFontSize(24);
        noTitleLabel->SetDepth(3);
        noTitleLabel->gameObject()->SetActive(false);
    }
    if (!titleCaption) titleCaption = Line(go, WindowText(kTitleCaptionText), 50, -163, 265, 18, true);
    Frame(go, n::kModule95StripSprite, 204, -310, 372, 100, 1);
    if (!nextTitleLabel) nextTitleLabel = Line(go, "", 50, -273, 270, 18, true);
    // The factory's size and font are replaced straight away by 105 by h and the given font, so
    // change the arguments of the calls below and not the numbers passed to the factory.
    auto action = [&](engine::Handle<ui::SpriteButton>& field, const std::string& text, int x, int y, int h, int font,
                      Cb handler) {
        if (field) return;
        field = UIFactory::CreateWidget(go, text, x, y, 125, 60, 24);
        field->SetSize(105, h);
        field->SetFontSize(font);
        field->SetDepth(2);
        field->onClick = std::move(handler);
    };
    action(actionOne, WindowText(kActionOneText), 84, -393, 48, 20, Cb(this, &Module95Panel::OnActionOne));
    // The names of buttons and handlers do not line up: actionTwo runs OnOpenOther, while
    // actionThree runs OnActionTwo.
    action(actionTwo, WindowText(kActionTwoText), 310, -393, 48, 20, Cb(this, &Module95Panel::OnOpenOther));
    actionTwo->gameObject()->SetName(n::kModule95ActionTwoName);
    action(actionThree, WindowText(kActionThreeText), 527, -406, 48, 20, Cb(this, &Module95Panel::OnActionTwo));
    // Shows the counter field until a record arrives; from then on SetRecord writes the record's
    // jumpCount.
    action(actionFour, WindowText(kJumpText) + Dec(counter), 799, -406, 50, 18, Cb(this, &Module95Panel::OnJump));
    if (!picture) {
        picture = UIFactory::CreateButton(go, n::kModule95ItemPictureSprite, 649, -168, nullptr, atlas);
        picture->SetDepth(1);
        picture->gameObject()->SetName(n::kModule95PictureName);
    }
    if (!itemIcon) {
        itemIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 656, -198, 0);
        itemIcon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        itemIcon->ShowStateMark(true);
        itemIcon->ShowCountLabel(false);
        itemIcon->SetContextKind(kWindowIconContextKind);
        itemIcon->SetShowMode(kWindowIconShowMode);
        itemIcon->SetDepth(2);
    }
    if (!levelLabel) {
        levelLabel = Line(go, "", 643, -215, 30, 18);
        levelLabel->SetDepth(3);
    }
    if (!itemName) itemName = Line(go, WindowText(kItemNameText), 605, -145, 100, 18);
    // Each pip is an object with a back sprite and a fill sprite one depth above it. Only the fill
    // is kept in pips, at the same index as its position, and it starts at 0 until SetRecord sets
    // it to 1.
    if (pips.empty()) {
        pipPositions.assign(std::begin(kPipPositions), std::end(kPipPositions));
        for (int32_t i = 0; i < kPipCount; ++i) {
            const engine::Vector2& at = pipPositions[size_t(i)];
            engine::Handle<engine::GameObject> pip = UIFactory::AddChildAt(go, at.x, at.y, 0);
            pip->SetName(n::kModule95PipPrefix + Dec(i));
            UIFactory::CreateButton(pip.get(), n::kModule95PipBackSprite, 0, 0, nullptr, atlas)->SetDepth(2);
            auto fill = UIFactory::CreateButton(pip.get(), n::kModule95PipFillSprite, 0, 0, nullptr, atlas);
            fill->SetDepth(3);
            fill->SetSpriteType(3);
            fill->SetFillDirection(1);
            fill->SetFillAmount(0);
            pips.push_back(fill);
        }
    }
    if (!valueBar) {
        valueBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
        valueBar->SetPosition(442, -319);
        valueBar->SetSize(450, 25);
        valueBar->SetText(n::kModule95ValueBarText);
        // The bar runs to 100, while its text is set apart from its value; SetRecord has to update
        // both.
        valueBar->SetMax(100);
        valueBar->SetValue(0);
        valueBar->SetDepth(2);
        valueBar->gameObject()->SetName(n::kModule95ValueBarName);
    }
    if (!requirementText) {
        requirementText = Line(go, WindowText(kRequirementCaption), 484, -350, 180, 18);
        requirementText->SetAlignment(kAlignLeft);
        // The label is left aligned, so its click box is moved to the right of the origin and
        // spans 45 to 135.
        AddCollider(requirementText.get(), 90, 18, 90);
        OnClick(requirementText.get(), Cb(this, &Module95Panel::OnItemText));
    }
    if (!amountText) {
        amountText = UIFactory::AddChildComponent<ui::RebuildWidget>(go, 699, -348, -0.01f);
        amountText->SetDepth(3);
        amountText->gameObject()->SetName(n::kModule95AmountName);
    }
    framework::Send(AppFacade::Instance(), Module95StatusNote::Status);
    // Order matters around here. A reply that arrives while the status request is being sent finds
    // built still false, so SetRecord only stores it, and the last line then draws it. Were built
    // set after that line, the stored record would not be drawn. Later replies are drawn directly.
    built = true;
    if (record) SetRecord(record);
}

// Stores the record before anything else, because the click handlers read it long after this call.
// A null record clears it, which leaves the elements as they were but makes the partner, middle
// and jump clicks do nothing.
void Module95Panel::SetRecord(std::shared_ptr<net::Msg0706> value) {
    record = std::move(value);
    if (!record) return;
    // Published before the check for a built panel, so the id is shared even when only the empty
    // message is shown.
    Module96State::ItemId = record->itemId;
    // The empty panel keeps the record and shows nothing of it.
    if (!built || !leftFrame) return;
    const net::Msg0706& r = *record;
    const Module95RecordView v = Module95RecordView::Of(r);
    // Kept for OnItemText, which opens this item when the requirement line is clicked. It is null
    // when the level has no item or the lookup failed.
    requiredItem = ItemOf(v.requiredItemId);
    auto item = ItemOf(Dec(r.itemId));
    // The three attribute texts for the next level travel with the item in an ExtendedItemData.
    // Without an item, shown stays null and that is what the cell receives.
    if (itemIcon) {
        std::shared_ptr<framework::ItemData> shown;
        if (item)
            shown =
                std::make_shared<framework::ExtendedItemData>(v.attributes[0], v.attributes[1], v.attributes[2], *item);
        itemIcon->SetOrClearData(shown);
    }
    if (itemName) itemName->SetText(item ? item->itemName : std::string());
    if (levelLabel) levelLabel->SetText(n::kModule95LevelPrefix + Dec(r.level));
    if (middleNumber) middleNumber->SetText(Dec(r.middleNumber));
    if (actionFour) actionFour->SetText(WindowText(kJumpText) + Dec(r.jumpCount));
    // The title sprite and the label for no title are shown in turn, never both, since they share
    // the same place on the strip.
    ShowPart(titleSprite.get(), v.hasTitle);
    ShowPart(noTitleLabel.get(), !v.hasTitle);
    if (v.hasTitle && titleSprite) {
        // The sprite is named by the title's number, so title 2 uses the sprite "2". Its size is
        // refitted afterwards, because sprites may differ in size.
        titleSprite->SetSpriteName(Dec(r.title));
        titleSprite->MakePixelPerfect();
    }
    if (nextTitleLabel) nextTitleLabel->SetText(v.nextTitleText);
    // With no further title, the label takes over the space of the hidden sprite: it grows to font
    // size 24 and moves from y -273 down to -300.
    if (v.lastTitle) {
        if (nextTitleLabel) {
            nextTitleLabel->SetFontSize(24);
            nextTitleLabel->transform()->SetLocalPosition(Vector3(50, -300, 0));
        }
        ShowPart(nextTitleSprite.get(), false);
    } else if (nextTitleSprite) {
        nextTitleSprite->SetSpriteName(v.nextTitleSprite);
        ShowPart(nextTitleSprite.get(), true);
    }
    // Pips at and above the level keep what an earlier record filled.
    for (int32_t i = 0; i < v.filledPips && i < int32_t(pips.size()); ++i)
        if (pips[size_t(i)]) pips[size_t(i)]->SetFillAmount(1);
    if (middleIcon)
        middleIcon->SetSpriteName(v.secondMiddleSprite ? n::kModule95MiddleSecondSprite : n::kModule95MiddleSprite);
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (ownIcon) {
        // Without a local player the number 1 is used, which gives the sprite numbered 0.
        ownIcon->SetSpriteName(CharacterIcon(own ? own->Field6 : 1));
        ShowPart(ownIcon.get(), true);
    }
    if (partnerIcon) {
        partnerIcon->SetSpriteName(CharacterIcon(r.partnerIcon));
        ShowPart(partnerIcon.get(), true);
    }
    if (headerLabel) headerLabel->SetText(v.header);
    if (actionTwo) actionTwo->SetEnabled(v.actionTwoEnabled);
    if (requirementText) requirementText->SetText(v.requirement);
    // The floats set the amount apart when it is short: with 100 required and 40 held they are 1,
    // 0, 0, 1, and otherwise all four are 1.
    if (amountText) {
        if (v.amountShort)
            amountText->SetFloats(1, 0, 0, 1);
        else
            amountText->SetFloats(1, 1, 1, 1);
        amountText->SetObject(v.amount);
    }
    if (valueBar) {
        valueBar->SetValue(v.value);
        valueBar->SetText(v.valueText);
    }
}

// The target id and the view kind are written before the window opens, since they are passed
// through static fields and not with the open request. Without a local player the target is 0.
void Module95Panel::OnOwnIcon(engine::GameObject*) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    PlayerViewTarget::TargetId = own ? own->EntityId : 0;
    PlayerViewTarget::ViewKind = kPlayerViewKind;
    Open(n::kModule79WindowName, 0);
}

// The partner icon and the middle icon act on the record's partner (its
// field 2): the player view and the gift window take that id.
void Module95Panel::OnPartnerIcon(engine::GameObject*) {
    if (!record) return;
    PlayerViewTarget::TargetId = record->partnerId;
    PlayerViewTarget::ViewKind = kPlayerViewKind;
    Open(n::kModule79WindowName, 0);
}

void Module95Panel::OnMiddleIcon(engine::GameObject*) {
    if (!record) return;
    Module96State::TargetId = record->partnerId;
    Open(n::kModule95GiftWindowName, 0);
}

void Module95Panel::OnActionOne(engine::GameObject*) {
    // These are static settings of the dialog, shared with its other users, so they are set here
    // each time before Show.
    ui::ConfirmDialog::messageSpacingY = 15;
    ui::ConfirmDialog::messageHeight = 150;
    ui::ConfirmDialog::messageOffsetY = 30;
    ui::ConfirmDialog::messageAlignment = 1;
    ui::ConfirmDialog::showSecondButton = true;
    ui::DialogCallback confirmed;
    // Nothing is sent from the click itself; ConfirmActionOne runs as the dialog's confirm
    // callback.
    confirmed += engine::Callback<void()>(this, &Module95Panel::ConfirmActionOne);
    ui::ConfirmDialog::Instance()->Show(WindowText(kActionOneQuestion), std::move(confirmed), "", {}, 0, true, 30, 500,
                                        250);
}

void Module95Panel::ConfirmActionOne() {
    // Sends the action and opens the choice window in mode 2 without waiting for a reply.
    // OnOpenOther opens the same window in mode 1, with openFlag set.
    framework::Send(AppFacade::Instance(), Module95StatusNote::ActionOne);
    Open(n::kModule95ChoiceWindowName, 2);
}

void Module95Panel::OnOpenOther(engine::GameObject*) {
    // Set before the open request, so the flag is already true when the window starts.
    Module95ChoiceWindow::openFlag = true;
    Open(n::kModule95ChoiceWindowName, 1);
}

void Module95Panel::OnActionTwo(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), Module95StatusNote::ActionTwo);
}

void Module95Panel::OnJump(engine::GameObject*) {
    if (!record) return;
    // With no jumps left the player gets a notice and no request is sent.
    if (record->jumpCount == 0) {
        ShowNotice(WindowText(kNoJumpText));
        return;
    }
    framework::Send(AppFacade::Instance(), HubNote::Msg0225, std::vector<int32_t>{kJumpMap, 0, 1});
}

void Module95Panel::OnItemText(engine::GameObject*) {
    // Nothing happens, not even the click sound, until a record has brought an item that could be
    // looked up.
    if (!requiredItem) return;
    framework::SoundFacade::PlayClick();
    ui::ItemIconCell::Hooks().OpenForItem(kItemWindowKind, requiredItem);
}

// ================================================================ mediator

Module95Mediator::Module95Mediator(Module95Window* window) : WindowMediator(n::kModule95MediatorName, window) {}

// Notifications are matched by name, so a note that HandleNotification tests for has to be listed
// here too.
std::vector<std::string> Module95Mediator::ListNotificationInterests() {
    using N = Module95StatusNote;
    return {N::Record.Name(), N::Status.Name(), N::ActionOne.Name(), N::ActionTwo.Name(),
            SharedNote::CloseWindows.Name()};
}

void Module95Mediator::HandleNotification(framework::INotification& notification) {
    Module95Window* w = GetWindow();
    if (!w) return;
    if (Module95StatusNote::Record.Matches(notification)) {
        const auto* body = framework::BodyOf(Module95StatusNote::Record, notification);
        // A note without a body is passed on as a null record, which clears the panel's stored
        // one.
        w->SetRecord(body ? *body : nullptr);
    } else if (SharedNote::CloseWindows.Matches(notification)) {
        // OnClose gives up the window's hold on this mediator while this method is still running,
        // so nothing after this call may touch the mediator's members.
        w->OnClose();
    }
}

// ================================================================ window

void Module95Window::Awake() {
    // The first window keeps the slot; a later one takes it only once the handle tests empty.
    if (!Instance) Instance = engine::Handle<Module95Window>(this);
}

void Module95Window::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    StartCoroutine(BuildRoutine());
    // Registered once per opening: OnClose resets the pointer, so a window built again registers a
    // new mediator.
    if (!mediator) {
        mediator = std::make_shared<Module95Mediator>(this);
        AppFacade::Instance().RegisterMediator(mediator);
    }
    if (!shortcutBar) {
        // Falls back to the window's own object when there is no content root.
        engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
        engine::Handle<engine::GameObject> bar = UIFactory::AddChildAt(root, kShortcutX, kShortcutY, 0);
        bar->SetName(n::kModule95ShortcutBarName);
        shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(kShortcutGroup, n::kModule95WindowName);
    }
}

engine::IEnumerator Module95Window::BuildRoutine() {
    // Yields once before building, so the container does not exist yet when OnBuilt returns,
    // though the mediator may already be registered. SetRecord has to allow for that gap.
    co_yield nullptr;
    BuildContainer();
}

void Module95Window::BuildContainer() {
    if (container) return;
    container = UIFactory::CreateTabBar(gameObject());
    container->SetPosition(kContainerX, kContainerY);
    container->SetUnderlineSize(kContainerW, kContainerH);
    container->SetUnderlineEnabled(true);
    container->hidePages = false;
    container->SetSelectedIndex(0);
    // The only page, so it has index 0, which is the index SetRecord uses to find the panel.
    container->AddPage<Module95Panel>();
}

void Module95Window::SetRecord(std::shared_ptr<net::Msg0706> value) {
    // Before the container is there the record is dropped; the panel asks
    // for it again once it is built.
    if (!container) return;
    // The panel is looked up through the container for each record, and the handle is kept so that
    // OnClose can release the panel's atlas.
    if (engine::GameObject* page = container->GetPage(0)) panel = page->GetComponent<Module95Panel>();
    if (panel) panel->SetRecord(std::move(value));
}

void Module95Window::OnClose() {
    // The panel releases its assets while its handle is still held; only then are the handle and
    // the mediator dropped and the window closed.
    if (panel) panel->Release();
    panel = {};
    if (mediator) AppFacade::Instance().RemoveMediator(n::kModule95MediatorName);
    mediator.reset();
    // Must name the base class: a plain Close() would call this class's Close, which calls OnClose
    // again without end.
    WindowBase::Close();
}

void Module95Window::Close() { OnClose(); }

// The panel's class is registered under the same constant that Awake gives its object as a name.
void RegisterModule95Window() {
    framework::WindowNames::Provide(n::kModule95WindowName, "Module95");
    engine::Class<Module95Window>(n::kModule95WindowName).Base<ui::WindowBase>();
    engine::Class<Module95Panel>(n::kModule95PanelObjectName).Base<engine::MonoBehaviour>();
}

}  // namespace features
