/*
 * Builds the pages of the Module65 window: a heads-up page with level progress and configured
 * entries, two hosts that hand their list to a service, an info text page, and a request list
 * shown page by page. Widgets are made behind guards, so showing a page again reuses what is still
 * there. Texts and entries come from the config table, and level and progress from the local
 * player's state. Requests and row actions leave as AppFacade notifications; a request page comes
 * back through ShowRows, which fills the grid, whose cells take one record each through SetData.
 * Work that belongs to other modules goes through optional services and is skipped when none is
 * installed.
 */
#include "features/module65/Module65Pages.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Window.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr float kButtonR = 0.3764706f, kButtonG = 0.14117648f;
constexpr int32_t kPivotTopLeft = 0, kPagesPivotCentre = 4;
constexpr int32_t kSliced = 1;

std::string PagesText(const char* key) { return TextTable::GetText(key); }
void Post(const char* name) { framework::AppFacade::Instance().SendNotification(name); }

// Points into the local player's own data and is null while there is no player, so callers read it
// at once and don't keep it.
const Module65State* PagesOwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

// Finds an optional service and logs when it is missing, so a caller needs only a null check. The
// heads-up page calls Find itself instead, because its entries are also built without the service
// and that needs no log line.
template <class I = IModule69PageViews>
I* Neighbours(const char* what) {
    auto* neighbours = engine::Service<I>::Find();
    if (!neighbours) engine::Debug::Log(std::string("Module65: ") + what + " is not there; skipped");
    return neighbours;
}

// The size is set after creation because CreateButton takes only a sprite and a position. The
// caller picks the depth, which decides what the plate covers within its parent.
engine::Handle<uikit::UIAtlasSprite> Plate(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                           int32_t h, int32_t depth) {
    auto plate = UIFactory::CreateButton(parent, sprite, x, y);
    plate->SetDimensions(w, h);
    plate->SetDepth(depth);
    return plate;
}

}  // namespace

// Showing is only a matter of scale here: nothing is built or activated. A page that has content
// to make at this point overrides this and calls it first, as Module65Hud does.
void Module65Page::Show() { transform()->SetLocalScale(Vector3(1, 1, 1)); }

// ---------------------------------------------------------------- heads-up page

engine::Vector3 Module65Hud::EntryPosition(int32_t i) {
    return Vector3(float(kFirstX + (i % kColumns) * kStepX), float(kFirstY - (i / kColumns) * kStepY), 0);
}

void Module65Hud::Show() {
    Module65Page::Show();
    // The tab bar shows the page again on every selection of its tab: the
    // entries of the last showing go before the new set is built.
    ReleaseItems();
    // SetCurrentVisible reaches the page through this handle, so it has to be set on each showing.
    Current = engine::Handle<Module65Hud>(this);
    engine::GameObject* go = gameObject();
    // Each widget has its own guard because Show runs many times and Close empties only some of
    // the handles: what was closed is made again, and the rest is kept.
    if (!Background) Background = Plate(go, n::kModule65PanelSprite, 337.14f, -261.85f, 632, 320, 0);
    if (!TitleBar) TitleBar = Plate(go, n::kModule65BarSprite, 367, -30, 450, 34, 1);
    if (!Icon) {
        Icon = UIFactory::CreateSprite(
            go,
            framework::AssetPaths::BundlePathMapped(n::kModule65WindowName, n::kModule65HudImage, n::kModule65UiFolder),
            60, -54, 0, 80, 80);
        Icon->transform()->SetLocalPosition(Vector3(60, -54, 0));
    }
    if (!LevelLabel) {
        LevelLabel = UIFactory::CreateLabel(go, n::kModule65InitialLabel, 0, 0, 100, 30, 20);
        LevelLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        LevelLabel->gameObject()->SetName("LevelLabel");
        LevelLabel->transform()->SetLocalPosition(Vector3(158, -30, 0));
        LevelLabel->SetDimensions(400, 40);
        LevelLabel->SetEffectStyle(0);
        LevelLabel->SetFontSize(20);
    }
    if (!ProgressBar) {
        ProgressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
        // The bar's style: the skin's bar pictures under the page's own name.
        ui::LiteralTable::Add(n::kModule65HudProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
        ui::LiteralTable::Add(n::kModule65HudProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
        ProgressBar->spritePrefix = n::kModule65HudProgressStyle;
        ProgressBar->SetSize(425, 30);
        ProgressBar->SetPosition(128, -70);
        // Starting values only. They stay visible when there is no config table or no local
        // player, since UpdateInfo then doesn't get as far as the real numbers.
        ProgressBar->SetMax(100);
        ProgressBar->SetValue(1);
        ProgressBar->SetText(n::kModule65HudProgressText);
    }
    if (!HelpButton)
        HelpButton =
            UIFactory::CreateLabelButton(go, TextTable::GetTextById(100685), 617, -69,
                                         uikit::UIObjectEventHandler::Callback(this, &Module65Hud::OnHelpClicked));
    const framework::JsonValue* table = Module65Data::GetTable();
    // Without a table neither the entries nor the level texts can be made. Built is not set on
    // this way out, so a page that has never been completed keeps ignoring UpdateInfo.
    if (!table) return;
    const framework::JsonValue* entries = table->Find(n::kModule65HudEntriesKey);
    if (entries && entries->IsArray()) {
        const auto& list = entries->AsArray();
        for (size_t i = 0; i < list.size(); ++i) {
            const framework::JsonValue& e = list[i];
            // An element that is no object is passed over without leaving a gap, because the
            // position below counts the entries made and not the list index: with object, number,
            // object, the second object gets position 1, not 2.
            if (!e.IsObject()) continue;
            const framework::JsonValue* name = e.Find(n::kModule65HudEntryNameKey);
            engine::Handle<engine::GameObject> entry =
                engine::GameObject::Create(name ? ui::ConfigPath::TextOf(*name) : std::string());
            entry->SetLayer(go->layer());
            entry->transform()->SetParent(transform(), false);
            entry->transform()->SetLocalPosition(EntryPosition(int32_t(Items.size())));
            // The entry exists with its name and place even without the service; it then just has
            // no shortcut in it.
            if (auto* neighbours = engine::Service<IModule69PageViews>::Find())
                neighbours->AttachShortcut(entry.get(), e);
            Items.push_back(entry);
        }
    }
    // Order matters from here: UpdateInfo does nothing until Built is set, and SetEffectState can
    // only mark an entry that is already in Items. A state that came before the entries existed
    // was kept in PendingEffectState, where -1 stands for none.
    Built = true;
    UpdateInfo();
    if (PendingEffectState != -1) SetEffectState(PendingEffectState);
}

void Module65Hud::OnShown() { Post(Module65Notes::PageShown); }

std::string Module65Hud::Title() const { return PagesText(n::kModule65TextHudTitle); }
std::string Module65Hud::IconName() const { return n::kModule65HudIcon; }

// Can be called at any time: before the page is built, or without a local player, it leaves
// everything as it is. Show calls it once the widgets exist.
void Module65Hud::UpdateInfo() {
    if (!Built) return;
    const Module65State* own = PagesOwnState();
    if (!own) return;
    // Stays 0 when the table is missing or the key can't be read. Any level from 0 up then counts
    // as the highest and gets format A, which takes the level alone and promises no next one.
    int32_t maxLevel = 0;
    if (const framework::JsonValue* table = Module65Data::GetTable()) {
        try {
            maxLevel = ui::ConfigPath::GetInt(table, n::kModule65HudMaxLevelKey);
        } catch (const std::exception&) {
            maxLevel = 0;
        }
    }
    // For example, level 3 with progress 40 of 100 and a maximum level of 10 gives format B the
    // values 3, 60 and 4: the level, what is still needed, and the next level. At level 10 format
    // A gets just 10.
    if (LevelLabel) {
        if (own->Level >= maxLevel)
            LevelLabel->SetText(FormatIndexedSafe(PagesText(n::kModule65TextHudFormatA), {std::to_string(own->Level)}));
        else
            LevelLabel->SetText(FormatIndexedSafe(
                PagesText(n::kModule65TextHudFormatB),
                {std::to_string(own->Level), std::to_string(own->LevelProgressMax - own->LevelProgress),
                 std::to_string(own->Level + 1)}));
    }
    if (ProgressBar) {
        // The maximum differs from level to level, so it is set again together with the value on
        // each update.
        ProgressBar->SetMax(own->LevelProgressMax);
        ProgressBar->SetValue(own->LevelProgress);
        ProgressBar->SetText(std::to_string(own->LevelProgress) + n::kModule65HudProgressSeparator +
                             std::to_string(own->LevelProgressMax));
    }
}

// Two things hang on the state: the effect model exists only for state 1, while the entry's mark
// is on for any state but 0. State 2, for instance, removes the model and still marks the entry.
void Module65Hud::SetEffectState(int32_t state) {
    EffectState = state;
    if (state != 1) {
        if (EffectObject) engine::Object::Destroy(EffectObject.get());
        EffectObject = {};
    } else if (!EffectObject && CanLoadEffect) {
        // Cleared before the load starts, because the load ends later in OnEffectLoaded and
        // EffectObject stays empty until then. Without the flag, a second call with state 1 in
        // between would ask for the bundle again.
        CanLoadEffect = false;
        ++effectRequests;
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule65EffectName, "model"),
            framework::LoadCallback(this, &Module65Hud::OnEffectLoaded), {}, {}, {}, 2);
    }
    // The marked entry is looked up by its configured name. If it isn't there, for instance
    // because the page has not been shown yet, the state is kept and Show applies it after
    // building the entries.
    if (engine::GameObject* entry = FindItem(n::kModule65MarkedEntryName)) {
        if (auto* neighbours = engine::Service<IModule69PageViews>::Find())
            neighbours->SetShortcutMark(entry, state != 0);
    } else {
        PendingEffectState = state;
    }
}

// The second half of SetEffectState(1), run when the bundle has arrived.
void Module65Hud::OnEffectLoaded(framework::LoadParam& loaded) {
    engine::Handle<engine::GameObject> model = scene::InstantiateAsset(loaded.bundle, n::kModule65EffectName);
    // The bundle is given back right after the model is made from it and before the null check, so
    // the request made in SetEffectState is also balanced when no model came out.
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(n::kModule65EffectName, "model"));
    if (!model) return;
    // The state may have left 1 while the bundle loaded.
    if (EffectState != 1) {
        engine::Object::Destroy(model.get());
        return;
    }
    EffectObject = model;
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    model->transform()->SetLocalPosition(Vector3(111, -178, 1));
    model->SetName(n::kModule65EffectName);
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
}

// Touches only the effect model, not the page: the rest stays as it is, and without a model
// nothing happens.
void Module65Hud::SetVisible(bool visible) {
    if (EffectObject) EffectObject->SetActive(visible);
}

// For callers that don't hold the page: it goes to the one shown last and does nothing while there
// is none.
void Module65Hud::SetCurrentVisible(bool visible) {
    if (Current) Current->SetVisible(visible);
}

// Names come from the config table and needn't be unique; the first match in list order wins. The
// result is null when nothing matches and must not be kept over a ReleaseItems, which destroys the
// entries.
engine::GameObject* Module65Hud::FindItem(const std::string& name) const {
    for (const auto& item : Items)
        if (item && item->name() == name) return item.get();
    return nullptr;
}

// A missing table or help text gives an empty string, and the popup is still asked for.
void Module65Hud::OnHelpClicked(engine::GameObject*) {
    std::string text;
    if (const framework::JsonValue* table = Module65Data::GetTable())
        text = ui::ConfigPath::GetString(table, n::kModule65HudHelpKey).value_or("");
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

// The handles are emptied as well as the objects destroyed, because Show tests them to decide what
// to make again.
void Module65Hud::Close() {
    if (Background) engine::Object::Destroy(Background->gameObject());
    Background = {};
    if (TitleBar) engine::Object::Destroy(TitleBar->gameObject());
    TitleBar = {};
    if (Icon) Icon->DestroySprite();
    Icon = {};
    ReleaseItems();
}

// The service releases its shortcut while the entry still exists, and only then is the entry
// destroyed. Clearing the list matters as much: Show takes the next entry's position from its
// size, and FindItem must not meet destroyed entries.
void Module65Hud::ReleaseItems() {
    auto* neighbours = engine::Service<IModule69PageViews>::Find();
    for (const auto& item : Items) {
        if (!item) continue;
        if (neighbours) neighbours->ReleaseShortcut(item.get());
        engine::Object::Destroy(item.get());
    }
    Items.clear();
}

// ---------------------------------------------------------------- list hosts

void Module65EntryListHost::OnShown() {
    // The list sends the page's shown note after its page request.
    if (auto* neighbours = Neighbours("the entry list")) neighbours->ShowEntryList(gameObject());
}
std::string Module65EntryListHost::Title() const { return PagesText(n::kModule65TextEntryListTitle); }
std::string Module65EntryListHost::IconName() const { return n::kModule65EntryListIcon; }
// The host keeps no list of its own. Its game object is what ties the calls together: the service
// gets the same one for showing, filling and releasing.
void Module65EntryListHost::SetData(const Module65Body* body) {
    if (auto* neighbours = Neighbours("the entry list")) neighbours->SetEntryListData(gameObject(), body);
}
void Module65EntryListHost::Close() {
    if (auto* neighbours = Neighbours("the entry list")) neighbours->ReleaseList(gameObject());
}

void Module65RecordListHost::OnShown() {
    // The list sends the page's shown note after its page request.
    if (auto* neighbours = Neighbours("the record list")) neighbours->ShowRecordList(gameObject());
}
std::string Module65RecordListHost::Title() const { return PagesText(n::kModule65TextRecordListTitle); }
std::string Module65RecordListHost::IconName() const { return n::kModule65RecordListIcon; }
void Module65RecordListHost::SetData(const Module65Body* body) {
    if (auto* neighbours = Neighbours("the record list")) neighbours->SetRecordListData(gameObject(), body);
}
void Module65RecordListHost::Close() {
    if (auto* neighbours = Neighbours("the record list")) neighbours->ReleaseList(gameObject());
}

// ---------------------------------------------------------------- info page

Module65InfoFrame::Module65InfoFrame(engine::GameObject* parent, const std::string& titleName) {
    // The frame goes on top of what the parent already holds. The title picture and its bar are
    // children of the frame, so their positions are relative to it, and the title's depth of 3
    // puts it over the bar's 1.
    Frame = Plate(parent, n::kModule65PanelSprite, 329, -157, 659, 210, uikit::UITools::NextWidgetDepth(parent));
    TitleSprite = UIFactory::CreateSprite(
        Frame->gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule65WindowName, titleName, n::kModule65UiFolder), 0, 128, 0, 1,
        1);
    TitleSprite->SetDepth(3);
    TitleSprite->SetSize(92, 27);
    auto bar = Plate(Frame->gameObject(), n::kModule65BarSprite, 0, 127, 656, 34, 1);
    bar->SetSpriteType(kSliced);
    TitleBars.push_back(bar);
}

// TitleBars doubles as the sign that the title is still held: the first call empties it, so a
// second call no longer touches the title sprite.
void Module65InfoFrame::Release() {
    Frame = {};
    if (!TitleBars.empty()) {
        if (TitleSprite) TitleSprite->DestroySprite();
        TitleSprite = {};
        TitleBars.clear();
    }
}

// Runs once; later showings return at the guard, so the config text is read only the first time.
void Module65InfoPage::Build() {
    if (Built) return;
    Built = true;
    engine::GameObject* go = gameObject();
    Frames.clear();
    Frames.push_back(std::make_unique<Module65InfoFrame>(go, n::kModule65InfoTitleImage));
    if (!PanelButton) {
        PanelButton = UIFactory::CreateWidget(go, n::kModule65InitialCaption, 0, 0, 125, 60, 19);
        PanelButton->SetText(PagesText(n::kModule65TextPanelButton));
        PanelButton->gameObject()->SetName("PanelButton");
        PanelButton->SetSize(100, 50);
        PanelButton->transform()->SetLocalPosition(Vector3(589, -227, -10));
        PanelButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65InfoPage::OnPanelClicked);
        PanelButton->SetLabelEffect(0, kButtonR, kButtonG, 0, 1);
        PanelButton->SetDepth(3);
    }
    if (!TextLabel) {
        TextLabel = UIFactory::CreateLabel(go, "", 66, -240, 100, 30, 20);
        TextLabel->gameObject()->SetName("InfoText");
        TextLabel->SetPivot(kPivotTopLeft);
        TextLabel->SetMultiLine(true);
        TextLabel->SetLineWidth(450);
        TextLabel->SetMaxLineCount(7);
        TextLabel->SetOverflowMethod(1);
        TextLabel->SetDimensions(510, 156);
        TextLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        TextLabel->transform()->SetLocalPosition(Vector3(16, -69, 0));
        TextLabel->SetSpacingY(5);
    }
    // TextLabel always gets a text: an empty one when the table or the path is missing.
    std::string text;
    if (const framework::JsonValue* table = Module65Data::GetTable())
        text = ui::ConfigPath::GetString(table, n::kModule65InfoTextPath).value_or("");
    TextLabel->SetText(text);
}

void Module65InfoPage::OnShown() {
    // The page is built before the two notes go out, so whoever reacts to them finds its widgets
    // in place.
    Build();
    Post(Module68Notes::InfoPageShown);
    Post(Module65Notes::PageShown);
}

std::string Module65InfoPage::Title() const { return PagesText(n::kModule65TextInfoTitle); }
std::string Module65InfoPage::IconName() const { return n::kModule65InfoIcon; }

void Module65InfoPage::Close() {
    for (auto& frame : Frames)
        if (frame) frame->Release();
    Frames.clear();
}

void Module65InfoPage::OnPanelClicked(engine::GameObject*) {
    if (auto* panel = Neighbours<IModule68PanelOpener>("Module68's panel")) panel->ShowModule68Panel();
}

// ---------------------------------------------------------------- request cell

std::string Module65RequestCell::ScoreText(int32_t score) {
    if (score >= 1000)
        return FormatIndexedSafe(TextTable::GetTextById(110215),
                                 {std::to_string(score / 1000), std::to_string(score % 1000)});
    return FormatIndexedSafe(TextTable::GetTextById(110216), {std::to_string(score % 1000)});
}

void Module65RequestCell::Build() {
    ui::ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!Background) {
        Background = UIFactory::CreateButton(go, n::kModule65RowSprite, 0, 0);
        Background->SetDepth(uikit::UITools::NextWidgetDepth(go));
        Background->transform()->SetLocalPosition(Vector3(216, 0, 0.2f));
        Background->SetDimensions(643, 54);
    }
    // Makes a label only if its handle is empty, so building the cell again adds no second set.
    // Just the score is centred on its x; the others keep the pivot they are created with.
    auto label = [&](engine::Handle<uikit::UILabel>& l, const char* name, float x, bool centred) {
        if (l) return;
        l = UIFactory::CreateLabelC(go, n::kModule65InitialLabel, 0, 0, 100, 30, 20);
        l->SetDepth(uikit::UITools::NextWidgetDepth(go));
        l->gameObject()->SetName(name);
        if (centred) l->SetPivot(kPagesPivotCentre);
        l->transform()->SetLocalPosition(Vector3(x, -2, 0));
    };
    label(NameLabel, "NameLabel", -44, false);
    label(ScoreLabel, "ScoreLabel", 108, true);
    label(NumberLabel, "NumberLabel", 231, false);
    label(StatusLabel, "StatusLabel", 361, false);
    if (!RowButton) {
        RowButton = UIFactory::CreateWidget(go, n::kModule65InitialCaption, 0, 0, 125, 60, 24);
        RowButton->SetText(TextTable::GetTextById(100652));
        RowButton->transform()->SetLocalPosition(Vector3(492, -2, 0));
        RowButton->gameObject()->SetName("RowButton");
        RowButton->SetSize(70, 40);
        RowButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65RequestCell::OnRowClicked);
        // A drag that starts on the button still scrolls the list.
        RowButton->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
        RowButton->SetDepth(uikit::UITools::NextWidgetDepth(go));
        RowButton->SetLabelEffect(2, kButtonR, kButtonG, 0, 1);
    }
}

// Fills the cell from one record. A value of another type is ignored and the cell keeps the row it
// had.
void Module65RequestCell::SetData(const engine::Value& value) {
    const Module65Record* row = value.TryAs<Module65Record>();
    if (!row) return;
    // A cell can be given another row later, so the click lock of the row before must not carry
    // over.
    Clicked = false;
    Row = *row;
    HasRow = true;
    // The badge picture is made for the first row that needs it and afterwards only switched on
    // and off. The off branch is needed because the cell may have shown a row with a badge before.
    if (Row.ValueA != 0) {
        if (!BadgeIcon) {
            BadgeIcon =
                UIFactory::CreateSprite(gameObject(),
                                        framework::AssetPaths::BundlePathMapped(
                                            n::kModule65WindowName, n::kModule65BadgeImage, n::kModule65UiFolder),
                                        -64, 0, 0, 28, 16);
            BadgeIcon->SetDepth(2);
        }
        BadgeIcon->gameObject()->SetActive(true);
    } else if (BadgeIcon) {
        BadgeIcon->gameObject()->SetActive(false);
    }
    // A name from the server shows its brackets as typed.
    if (NameLabel) NameLabel->SetText(uikit::UITextLayout::EscapeSymbols(Row.Text));
    if (ScoreLabel) ScoreLabel->SetText(ScoreText(Row.ValueC));
    if (NumberLabel) NumberLabel->SetText(std::to_string(Row.ValueE));
    if (StatusLabel) StatusLabel->SetText(TextTable::GetTextById(Row.Enabled ? 100649 : 100653));
    // Asked again for every row set, so a change in the player's standing shows with the next data
    // and not only in new cells.
    if (RowButton) RowButton->gameObject()->SetActive(Module65Data::MatchesEitherStateId());
}

void Module65RequestCell::OnRowClicked(engine::GameObject*) {
    // One click sends one note: further clicks are dropped until SetData brings a row again.
    // HasRow keeps a cell that was never filled from sending an id.
    if (Clicked || !HasRow) return;
    Clicked = true;
    // The single id goes out as a list, the same form FirstAction uses for a whole page, so one
    // receiver can serve both.
    framework::AppFacade::Instance().SendNotification(Module65Notes::RowsFirstAction,
                                                      engine::Value(std::vector<int64_t>{Row.Id}));
}

void Module65RequestCell::Close() {
    if (BadgeIcon) BadgeIcon->DestroySprite();
    BadgeIcon = {};
}

// ---------------------------------------------------------------- request page

Module65RequestPage::Module65RequestPage() = default;
// Defined here, where ScrollGrid is a complete type, since destroying the owned Grid needs its
// definition.
Module65RequestPage::~Module65RequestPage() = default;

void Module65RequestPage::Build() {
    if (Built) return;
    Built = true;
    engine::GameObject* go = gameObject();
    // Taken once before anything is added, so the title bar's depth + 1 is sure to lie over the
    // background.
    const int32_t depth = uikit::UITools::NextWidgetDepth(go);
    if (!Background) Background = Plate(go, n::kModule65PanelSprite, 329, -212, 659, 320, depth);
    if (!TitleBar) TitleBar = Plate(go, n::kModule65BarSprite, 327, -31, 686, 36, depth + 1);
    if (!Grid) {
        Grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule65RequestGridName, 212, -130,
                                                668, 300);
        Grid->SetupCells<Module65RequestCell>(50, 550, 1, 1, 0, 215.0f);
        Grid->SetLayout(114, -79, -1);
        Grid->SetScrollBarPosition(638, -188, -2);
        Grid->SetDepth(Module65Data::WindowPanelDepth + 3);
        // Both directions are enabled because a page replaces the rows instead of being added to
        // them: reaching either end of the list asks for the neighbouring page.
        Grid->loadNextEnabled = true;
        Grid->loadPreviousEnabled = true;
        Grid->onLoadNext = framework::GameDelegate(this, &Module65RequestPage::NextPage);
        Grid->onLoadPrevious = framework::GameDelegate(this, &Module65RequestPage::PreviousPage);
        Grid->SetLoadingLabelPosition(170, -183);
    }
    // The three buttons differ only in text, x, name and handler. As with the other widgets, an
    // existing one is left alone.
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t text, float x, const char* name,
                      void (Module65RequestPage::*click)(engine::GameObject*)) {
        if (b) return;
        b = UIFactory::CreateWidget(go, n::kModule65InitialCaption, 0, 0, 125, 60, 24);
        b->SetText(TextTable::GetTextById(text));
        b->transform()->SetLocalPosition(Vector3(x, -404, 0));
        b->gameObject()->SetName(name);
        b->SetSize(120, 50);
        b->SetDepth(uikit::UITools::NextWidgetDepth(go));
        b->SetLabelEffect(0, kButtonR, kButtonG, 0, 1);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, click);
    };
    button(FirstButton, 100650, 96, "FirstButton", &Module65RequestPage::FirstAction);
    button(SecondButton, 100651, 249, "SecondButton", &Module65RequestPage::SecondAction);
    button(ThirdButton, 100677, 402, "ThirdButton", &Module65RequestPage::OpenOptions);
    if (!CaptionLabel) {
        CaptionLabel = UIFactory::CreateLabel(go, n::kModule65InitialLabel, 0, 0, 100, 30, 20);
        CaptionLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        CaptionLabel->gameObject()->SetName("CaptionLabel");
        CaptionLabel->transform()->SetLocalPosition(Vector3(70, -31, 0));
        CaptionLabel->SetText(TextTable::GetTextById(100709));
        CaptionLabel->SetColor(engine::Color::white);
        CaptionLabel->SetEffectStyle(0);
        TextTable::BuildLabelBlock(CaptionLabel.get(), go);
    }
    if (!OptionLabel) {
        OptionLabel = UIFactory::CreateLabel(go, n::kModule65InitialLabel, 0, 0, 100, 30, 20);
        OptionLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        OptionLabel->gameObject()->SetName("OptionLabel");
        OptionLabel->SetOverflowMethod(0);
        OptionLabel->SetAlignment(1);
        OptionLabel->SetText("");
        OptionLabel->SetDimensions(80, 60);
        OptionLabel->transform()->SetLocalPosition(Vector3(512, -412, 0));
    }
    UpdateButtons();
}

void Module65RequestPage::SendPage(int32_t page) {
    framework::AppFacade::Instance().SendNotification(Module65Notes::RequestPage, engine::Value(page));
}

void Module65RequestPage::OnShown() {
    // Build comes before the request, because ShowRows drops the rows of a page that finds no
    // Grid.
    Build();
    // Each showing starts again at page 1, whatever page was open before.
    Page = 1;
    SendPage(1);
    // Build returns early from the second showing on, so the buttons are brought up to date here
    // as well.
    UpdateButtons();
    Post(Module65Notes::PageShown);
}

std::string Module65RequestPage::Title() const { return PagesText(n::kModule65TextRequestTitle); }
std::string Module65RequestPage::IconName() const { return n::kModule65RequestIcon; }

// The actions and the option text are visible only to a player who matches either state id; others
// see just the list.
void Module65RequestPage::UpdateButtons() {
    const bool holder = Module65Data::MatchesEitherStateId();
    for (auto* b : {FirstButton.get(), SecondButton.get(), ThirdButton.get()})
        if (b) b->gameObject()->SetActive(holder);
    if (OptionLabel) OptionLabel->gameObject()->SetActive(holder);
}

// Takes one page from the server. Without a body only the option text is refreshed, which is why
// that line stands before the check.
void Module65RequestPage::ShowRows(const Module65Body* body) {
    if (OptionLabel) OptionLabel->SetText(TextTable::GetTextById(Module65Data::OptionFlag ? 100678 : 100679));
    if (!body || !Grid) return;
    const int32_t* page = BodyEntry<int32_t>(*body, Module65Keys::Page);
    const int32_t* count = BodyEntry<int32_t>(*body, Module65Keys::PageCount);
    // Thrown before any member changes, so a refused body leaves the counters and the rows as they
    // were. The caller has to expect the exception.
    if (!page || !count) throw std::invalid_argument("Module65: a request page whose page numbers are no int32");
    // The server's number replaces the one NextPage or PreviousPage set when asking, so the
    // counter follows what is really shown.
    Page = *page;
    PageCount = *count;
    std::vector<engine::Value> list;
    // A body without a list of records still counts as a page: the grid is loaded with no rows.
    if (const auto* rows = BodyList<Module65Record>(*body, Module65Keys::Items))
        for (const Module65Record& row : *rows) list.emplace_back(row);
    Grid->Reload(std::move(list));
    Grid->ResetList();
}

// Asks for the current page again, since its rows may have changed. For kind 2 the old rows also
// go at once instead of staying until the answer comes.
void Module65RequestPage::OnRowsChanged(int32_t kind) {
    SendPage(Page);
    if (kind == 2 && Grid) Grid->Reload({});
}

// The counter moves when the page is asked for, not when it arrives. With 3 pages, page 2 moves to
// 3 and requests it; the next call finds 3 >= 3 and shows only the notice.
void Module65RequestPage::NextPage() {
    if (Page >= PageCount) {
        ShowNotice(TextTable::GetTextById(104842));
        return;
    }
    Page = std::min(Page + 1, PageCount);
    SendPage(Page);
}

void Module65RequestPage::PreviousPage() {
    // Page 1 is the first, so from there only the notice shows; from page 3 the counter goes to 2
    // and that page is requested.
    if (Page < 2) {
        ShowNotice(TextTable::GetTextById(104827));
        return;
    }
    Page = std::max(Page - 1, 1);
    SendPage(Page);
}

// Collects the ids of the rows in the grid. As ShowRows replaces the rows, that is the current
// page only, so the two actions for all rows never reach other pages. Empty without a grid or a
// list.
std::vector<int64_t> Module65RequestPage::RowIds() const {
    std::vector<int64_t> ids;
    if (!Grid || !Grid->GetListB()) return ids;
    for (const engine::Value& v : Grid->GetListB()->items)
        if (const auto* row = v.TryAs<Module65Record>()) ids.push_back(row->Id);
    return ids;
}

void Module65RequestPage::FirstAction(engine::GameObject*) {
    std::vector<int64_t> ids = RowIds();
    // An empty list would ask for nothing, so no note is sent.
    if (ids.empty()) return;
    framework::AppFacade::Instance().SendNotification(Module65Notes::RowsFirstAction, engine::Value(std::move(ids)));
}

void Module65RequestPage::SecondAction(engine::GameObject*) {
    std::vector<int64_t> ids = RowIds();
    if (ids.empty()) return;
    framework::AppFacade::Instance().SendNotification(Module65Notes::RowsSecondAction, engine::Value(std::move(ids)));
}

void Module65RequestPage::OpenOptions(engine::GameObject*) {
    // A narrower test than the one that shows the button: a player who matches only the other
    // state id sees the button but gets the refusal notice here.
    if (!Module65Data::MatchesStateId()) {
        ShowNotice(PagesText(n::kModule65TextOptionRefused));
        return;
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule65OptionWindowName, 0, 0, {}});
}

void Module65RequestPage::Close() {
    // The grid takes down its own objects before the pointer is dropped. From then on ShowRows and
    // RowIds find no Grid and return early.
    if (Grid) Grid->Destroy();
    Grid.reset();
}

}  // namespace features
