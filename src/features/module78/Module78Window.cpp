/*
 * Builds the character window, the equipment view inside it, the set tooltip and a separate badge,
 * all drawn from the local player's record and the shared Module78Helper::EquipStore. This code
 * only reads the worn items; after the store has changed, the view is told through a full Refresh
 * or, for one slot, OnSlotChanged. The view works out the set bonus and writes it to
 * Module78Helper::SetState, which the set tooltip and the stat tip read. Widgets are first built
 * with placeholders and filled by delayed Refresh calls. Closing has to cancel those calls, remove
 * listeners and the mediator, and release the bundles.
 */
#include "features/module78/Module78Window.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/models/ModelSwapReveal.h"
#include "features/module65/Module65Data.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/TextHelpers.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// T looks up a text by id, F also fills its indexed placeholders from args, and D writes a number
// as decimal digits. D takes int64_t because the experience values in UpdateBarThree are that
// wide.
std::string T(int32_t id) { return TextTable::GetTextById(id); }
std::string F(int32_t id, const std::vector<std::string>& args) { return FormatIndexedSafe(T(id), args); }
std::string D(int64_t v) { return std::to_string(v); }
// A current and maximum line (a value not given yet counts as 0).
std::string Pair(int32_t id, const std::optional<int32_t>& current, const std::optional<int32_t>& maximum) {
    // With no current value yet and a maximum of 50, the arguments are 0 and 50, so the line keeps
    // its shape before the values arrive.
    return F(id, {D(current.value_or(0)), D(maximum.value_or(0))});
}

// ---- the equipment view
constexpr int32_t kCellSize = 70;
// The model stands 10 units lower for a player whose Field6 is 3: -275 instead of -265. Build
// makes that choice once, when it creates the model.
constexpr float kModelX = 190, kModelY = -265, kModelYKind3 = -275, kModelZ = -200;
constexpr float kModelBackX = 189, kModelBackY = -167;
constexpr int32_t kModelBackW = 464, kModelBackH = 469;
constexpr int kHeadlineX = 188, kHeadlineY = 43, kHeadlineFont = 28;
constexpr float kSetX = 282, kSetY = -180, kSetIconZ = -10;
constexpr int32_t kSetSize = 45, kSetIconSize = 10, kSetTapSize = 50;
constexpr float kRootZ = 0.1f;
constexpr float kBottomX = 193, kBottomY = -271, kCornerX = 151, kCornerY = 30;
constexpr int32_t kBottomW = 187, kBottomH = 62, kCornerW = 70, kCornerH = 34;
constexpr int kTipX = 282, kTipY = -222, kTipSize = 36;
constexpr float kLevelEffectX = 190, kLevelEffectY = -260, kLevelEffectZ = -200;
// The headline's effect colour.
constexpr float kHeadlineEffect[4] = {1, 0.5f, 0, 1};
// The extra tip: the grade names, the format's six parts, the popup.
constexpr int32_t kGradeNamesText = 110022, kExtraTipFirstText = 110023, kExtraTipLastText = 110028;
// Grades count from 98, so grade 98 picks the first of the comma-separated names and grade 100 the
// third.
constexpr int32_t kFirstGrade = 98;
constexpr int32_t kExtraTipW = 524, kExtraTipH = 335, kExtraTipFont = 19;
constexpr float kModelDelay = 0.2f, kRefreshDelay = 0.05f;
// The placeholder text of the headline before the first score.
constexpr const char* kHeadlineStart = "0";

// ---- the window (right half)
constexpr float kLabelW = 100, kLabelH = 30;
constexpr int kLabelFont = 20;
constexpr int32_t kTopLeft = 0, kCentre = 4;
// A bar is first sized 270 x 30 and then given its final 358 x 27.
constexpr int32_t kBarW = 358, kBarH = 27;
constexpr float kBarX = 577, kBarOneY = -116, kBarTwoY = -154, kBarThreeY = -192;
constexpr float kViewX = 76, kViewY = -116;
constexpr float kRatingX = 554, kRatingY = -77;
constexpr int32_t kRatingW = 44, kRatingH = 60;
// The shortcut bar's group.
constexpr int32_t kShortcutGroup = 9;
// The level the level label shows before the first refresh.
constexpr int32_t kLevelPlaceholder = 99;

constexpr int32_t kCaptionText = 110316, kGroupNameText = 110317, kPairOneText = 110318, kPairTwoText = 110319,
                  kStat4Text = 110320, kStat6Text = 110321, kStat3Text = 110322, kStat5Text = 110323,
                  kTierLevelText = 110324, kLevelText = 110325, kPanelText = 110326, kExtraText = 110327,
                  kClassText = 110328, kGroupText = 110329, kNoGroupText = 102801, kLevelStartText = 102800;

// The shown label rows: position, depth.
struct LabelRow {
    // A pointer to the window's member, so that one loop in Module78Window::Build can create and
    // store all the plain labels.
    engine::Handle<uikit::UILabel> Module78Window::*field;
    const char* name;
    float x, y;
    int32_t depth;
};

// The pointer is borrowed from DataManager and is null while there is no local player. Callers
// check it and use it only within their own call, because the record can be replaced.
const framework::PlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

// A width of 0 leaves the sprite at the size CreateButton gave it; the row markers in
// Module78Window::Build rely on this.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (w > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// The view's collider and relay of a tap area (centred, side by side).
void AddTapArea(engine::GameObject* go, float w, float h, uikit::UIObjectEventHandler onClick) {
    // An existing collider is reused, so calling this twice on one object resizes the tap area
    // instead of stacking a second one.
    auto box = go->GetComponent<engine::BoxCollider>();
    if (!box) box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(engine::Vector3(0, 0, 0));
    box->SetSize(engine::Vector3(w, h, 0));
    uikit::UIEventRelay::Get(go)->onClick = std::move(onClick);
}

engine::Handle<ui::GameSprite> ViewSprite(engine::GameObject* parent, const std::string& path, float x, float y,
                                          int32_t w, int32_t h, int32_t depth) {
    auto s = UIFactory::CreateSprite(parent, path, x, y, 0, w, h);
    s->SetDepth(depth);
    return s;
}

// A pixel-perfect sprite (of its own size) of the view's bundle.
engine::Handle<ui::GameSprite> PixelSprite(engine::GameObject* parent, const std::string& path, float x, float y,
                                           int32_t depth) {
    auto s = ViewSprite(parent, path, x, y, 1, 1, depth);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- set tooltip

SetTipPanel& SetTipPanel::Instance() {
    static SetTipPanel panel;
    return panel;
}

StatTipRecord SetTipPanel::RecordOf(const SetTipInfo& info) {
    // The values are matched by position, so their order must follow the fields of StatTipRecord.
    // The second field is always 0 here.
    return StatTipRecord{info.currentLevel, 0, info.nextLevel, info.countAtCurrent, info.countAtNext, info.active};
}

void SetTipPanel::Show(const SetTipInfo& info) { StatTipPopup::Instance()->Show(RecordOf(info)); }

// ---------------------------------------------------------------- view

Module78EquipView* Module78EquipView::Current() { return dynamic_cast<Module78EquipView*>(current.get()); }

// Does nothing when no view is registered as current, so callers need not know whether one is
// open.
void RefreshOpenEquipViewItems() {
    if (Module78EquipView* view = Module78EquipView::Current()) view->Refresh();
}

// Copies only the model's look again; the cells, the set badge and the score stay as they are.
void RefreshOpenEquipViewModel() {
    if (Module78EquipView* view = Module78EquipView::Current()) view->UpdateModel();
}

// Makes a fresh record for the model preview instead of handing out the live one, so the preview
// can be marked as outside the scene without touching the player. Without a local player only the
// kind and that mark are set. The result is a snapshot: later changes to the player show only
// after another call.
std::shared_ptr<framework::PlayerData> Module78EquipView::OwnPreview(bool withLooks) {
    auto data = std::make_shared<framework::PlayerData>();
    data->InScene = false;
    data->Kind = ModelPreview::kPlayerKind;
    if (const framework::PlayerData* own = Own()) {
        data->ModelName = own->ModelName;
        data->KindText = own->ModelFolder;
        data->ExtraText = std::string();
        // The parts object (its piece and trail), the display flag.
        if (const scene::PlayerLook* look = scene::FindLook(*own)) scene::LookOf(*data) = *look;
        data->Field13 = 1;
        data->ItemsA = own->ItemsA;
        data->ItemsB = own->ItemsB;
        data->Field40 = own->Field40;
        data->Field41Step = own->Field41Step;
        data->Field42 = own->Field42;
        // Build asks for a record without these two fields and UpdateModel for one with them, so
        // they reach the model only with the delayed update.
        if (withLooks) {
            data->Field31 = own->Field31;
            data->Field32 = own->Field32;
        }
    }
    return data;
}

void Module78EquipView::OnInit() {
    // Registered first so that Current and the RefreshOpen functions can find this view. A view
    // opened later takes the entry over, which is why OnClose clears it only when it still points
    // to itself.
    current = engine::Handle<engine::Object>(this);
    ItemListPanel::mode = ItemListMode::Plain;
    SubView::OnInit();
    setLevels.clear();
    // Only the keys of this object matter; each is a set level written as text. SetStateOf takes
    // the first level as the lowest and searches from the back for the highest one reached, so the
    // levels have to come out in ascending order. Without the node the list stays empty and no set
    // can become active.
    const framework::JsonValue* node = config::NodeAt(Module62Data::GetTable(), n::kSetLevelsKey);
    if (const framework::JsonObject* levels = node ? node->TryObject() : nullptr) {
        for (const auto& [key, value] : *levels) {
            // from_chars leaves this at 0 when a key has no leading digits.
            int32_t level = 0;
            std::from_chars(key.data(), key.data() + key.size(), level);
            setLevels.push_back(level);
        }
    }
    Build();
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

// Both kinds of sprite come from the same bundle; shade only switches the folder that the name is
// mapped through.
std::string Module78EquipView::ViewSpritePath(const std::string& sprite, bool shade) {
    return framework::AssetPaths::BundlePathMapped(n::kModule78ViewBundle, sprite,
                                                   shade ? n::kModule78ShadeFolder : n::kModule78ViewFolder);
}

// Creates the widgets without item data; the first Refresh fills them. Slot k runs from 1 to
// kSlotCount, while cells, frames and shades are filled in step and indexed with k - 1, so an
// entry must be added to all three or the indexes drift apart.
void Module78EquipView::Build() {
    engine::GameObject* go = gameObject();
    // Holds just the bottom and corner sprites and the tip button. The cells, frames, shades,
    // model and headline hang directly on the view's own object.
    root = UIFactory::AddChildAt(go, 0, 0, kRootZ);
    root->SetName(n::kModule78ViewRootName);
    root->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    bottomSprite =
        ViewSprite(root.get(), ViewSpritePath(n::kModule78BottomSprite), kBottomX, kBottomY, kBottomW, kBottomH, 3);
    cornerSprite =
        ViewSprite(root.get(), ViewSpritePath(n::kModule78CornerSprite), kCornerX, kCornerY, kCornerW, kCornerH, 2);
    tipButton = UIFactory::CreatePictureButtonView(root.get(), ViewSpritePath(n::kModule78TipSprite), kTipX, kTipY,
                                                   kTipSize, kTipSize);
    tipButton->SetDepth(3);
    tipButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module78EquipView::OnTipClicked);
    for (int32_t k = 1; k <= kSlotCount; ++k) {
        const auto& [x, y] = kSlotPositions[static_cast<std::size_t>(k - 1)];
        auto cellObject = UIFactory::AddChildAt(go, 0, 0, 0);
        cellObject->SetName(n::kModule78CellPrefix + std::to_string(k));
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(kCellSize, kCellSize);
        cell->SetPosition(x, y, 0);
        cell->ShowCountLabel(false);
        cell->SetDepth(5);
        cell->ShowStateMark(false);
        // The index may still change after the cells are built, as Module78Window sets it on the
        // finished view; FillCell therefore passes it again for each held item.
        cell->SetContextKind(index);
        cell->SetBuildBackground(false);
        // The context kind reaches the detail window only through a tap.
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module78EquipView::OnCellClick);
        cells.push_back(cell);
        // The sprite suffix counts from 0 and the object name from 1: slot 1 shows the sprite
        // ending in 0 on an object whose name ends in 1.
        auto frame = PixelSprite(go, ViewSpritePath(n::kModule78FrameSpritePrefix + std::to_string(k - 1)), x, y, 5);
        frame->gameObject()->SetName(n::kModule78FramePrefix + std::to_string(k));
        auto box = frame->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(kCellSize, kCellSize, 0));
        uikit::UIEventRelay::Get(frame->gameObject());
        frames.push_back(frame);
        // At depth 4 the shade lies under the frame and a filled cell, both at 5, but above an
        // emptied cell, which FillCell drops to 1.
        shades.push_back(PixelSprite(go, ViewSpritePath(n::kModule78ShadeSprite, true), x, y, 4));
    }
    modelBackground = ViewSprite(go, ViewSpritePath(n::kModule78ViewBackSprite), kModelBackX, kModelBackY, kModelBackW,
                                 kModelBackH, 1);
    // A first record without Field31 and Field32, needed because the model below is constructed
    // from it. UpdateModel replaces it later.
    preview = OwnPreview(false);
    headline = UIFactory::CreateLabel(go, kHeadlineStart, 0, 0, 100, 30, 20);
    headline->gameObject()->SetName(n::kModule78ScoreName);
    if (uikit::UIFont* font = ui::UIAssets::GetFont()) headline->SetBitmapFont(font);
    headline->SetPivot(kTopLeft);
    headline->SetEffectStyle(0);
    headline->SetFontStyle(1);
    headline->SetFontSize(kHeadlineFont);
    headline->SetEffectColor(
        engine::Color(kHeadlineEffect[0], kHeadlineEffect[1], kHeadlineEffect[2], kHeadlineEffect[3]));
    headline->SetDepth(2);
    headline->transform()->SetLocalPosition(engine::Vector3(kHeadlineX, kHeadlineY, 0));
    // An existing model is kept, so a second Build would not create another one.
    if (!model) {
        model = std::make_unique<ModelPreview>(go, "", preview, nullptr, nullptr);
        const framework::PlayerData* own = Own();
        // Without a local player the ordinary height is used.
        model->Place(kModelX, own && own->Field6 == 3 ? kModelYKind3 : kModelY, kModelZ);
    }
    // Refresh is called by name, so renaming the method means changing this string too. OnClose
    // cancels the call if the view closes first.
    Invoke("Refresh", kRefreshDelay);
}

// All cells share this handler, so the tapped one is found by comparing game objects; a cell that
// is already gone is skipped.
void Module78EquipView::OnCellClick(engine::GameObject* clicked) {
    for (const engine::Handle<ui::ItemIconCell>& cell : cells)
        if (cell && cell->gameObject() == clicked) cell->HandleTap();
}

// Brings one slot in line with the store: a held item shows the cell and hides the frame, an empty
// slot does the reverse. The key is not checked here and must lie between 1 and the number of
// cells, which the loop in Refresh ensures.
void Module78EquipView::FillCell(int32_t key) {
    ui::ItemIconCell* cell = cells[static_cast<std::size_t>(key - 1)].get();
    ui::GameSprite* frame = frames[static_cast<std::size_t>(key - 1)].get();
    if (!cell) return;
    auto it = Module78Helper::EquipStore.find(key);
    // A key that is in the store with a null item counts as empty, just like a missing key.
    const bool held = it != Module78Helper::EquipStore.end() && it->second;
    if (held) {
        cell->SetContextKind(index);
        cell->ShowBadgeA(false);
        cell->ShowBadgeB(false);
        cell->SetData(it->second);
        cell->SetDepth(5);
    } else {
        cell->SetOrClearData(nullptr);
        // An empty cell goes behind the shade and the frame, which then stand for the slot.
        cell->SetDepth(1);
    }
    if (frame) frame->gameObject()->SetActive(!held);
}

// Redraws everything that depends on the worn items: score, cells, level effect and set bonus,
// with the model following after a delay. It can be called repeatedly, since each part first drops
// what the previous call left.
void Module78EquipView::Refresh() {
    ItemCatalog::markTableA = {};
    ItemCatalog::markTableB = {};
    UpdateScore();
    // The second condition keeps the loop within the cells that exist; after OnClose has cleared
    // them it does nothing.
    for (int32_t k = 1; k <= kSlotCount && static_cast<std::size_t>(k) <= cells.size(); ++k) FillCell(k);
    // Cancelling first means that several refreshes within the delay lead to one model update,
    // counted from the last of them.
    CancelInvoke("UpdateModel");
    Invoke("UpdateModel", kModelDelay);
    if (levelEffect) engine::Object::Destroy(levelEffect->gameObject());
    levelEffect = {};
    // Read from the preview snapshot, not from the live player, so this is the level as of the
    // latest Build or UpdateModel.
    const int32_t effectLevel = preview ? preview->Field42 : 0;
    const std::string effectName = n::kModule78LevelEffectPrefix + D(effectLevel);
    // Level 0 has no effect. For level 3 the prefix followed by 3 is both the asset name and the
    // child's name, and that name lets this check find an effect that is already there.
    if (effectLevel >= 1 && !transform()->Find(effectName)) {
        levelEffect = UIFactory::CreateScaledChild(
            gameObject(), framework::AssetPaths::BundlePath(effectName, n::kModule78EffectFolder), kLevelEffectX,
            kLevelEffectY, kLevelEffectZ);
        if (levelEffect) levelEffect->gameObject()->SetName(effectName);
    }
    // Collects the upgrade level of each worn item. An empty slot adds nothing, so the size of the
    // list also tells how many slots are filled.
    setMetrics.clear();
    for (const auto& [key, item] : Module78Helper::EquipStore)
        if (item) setMetrics.push_back(ItemValues::UpgradeLevel(*item));
    // SetStateOf reads the first entry as the weakest item, so the list must be sorted before
    // UpdateSetBonus.
    std::sort(setMetrics.begin(), setMetrics.end());
    UpdateSetBonus();
    framework::Send(framework::AppFacade::Instance(), Module78Note::ScoreRequest);
}

// v holds the sorted upgrade levels of the worn items and levels the ascending set levels. A set
// counts as active when every slot is filled and the weakest item reaches the first level. For
// example, with levels 5, 10, 15, all slots filled and a weakest item of 12, the result is active,
// set level 10 and tier 2.
Module78EquipView::SetResult Module78EquipView::SetStateOf(const std::vector<int32_t>& v,
                                                           const std::vector<int32_t>& levels) {
    SetResult state;
    if (!v.empty()) {
        // Without configured levels there is no set to reach.
        state.setActive = !levels.empty() && v.front() >= levels.front() && v.size() == kSlotCount ? 1 : 0;
        state.setLevel = v.front();
    }
    // Rounds the weakest item's level down to the highest set level it reaches, so 12 becomes 10
    // with levels 5, 10, 15. A level below all of them, such as 3, stays as it is.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        if (*it <= state.setLevel) {
            state.setLevel = *it;
            break;
        }
    }
    // The tier is the 1-based place of the first level that is not below the set level. An
    // inactive set can have a tier too: a set level of 3 stops at 5 and gives tier 1. So
    // setActive, not the tier, tells whether the bonus holds.
    for (int32_t level : levels) {
        ++state.tier;
        if (level >= state.setLevel) break;
    }
    return state;
}

// Tiers 5 to 7 share one badge. Tier 0, which an empty level list gives, and tiers above 7 have no
// name.
std::string Module78EquipView::SetNameOf(int32_t tier) {
    switch (tier) {
        case 1:
            return n::kModule78SetBadge1;
        case 2:
            return n::kModule78SetBadge2;
        case 3:
            return n::kModule78SetBadge3;
        case 4:
            return n::kModule78SetBadge4;
        case 5:
        case 6:
        case 7:
            return n::kModule78SetBadge5;
        default:
            return {};
    }
}

// Turns the metrics from Refresh into the shared set state and shows either the badge of the
// reached tier or a grey placeholder. setMetrics must be filled and sorted before the call.
// SetState is shared beyond this view, so both of its fields are written even when no set is
// active.
void Module78EquipView::UpdateSetBonus() {
    setTier = 0;
    setName.clear();
    const SetResult result = SetStateOf(setMetrics, setLevels);
    Module78Helper::SetState.setActive = result.setActive;
    Module78Helper::SetState.setLevel = result.setLevel;
    setTier = result.tier;
    setName = SetNameOf(setTier);
    const bool active = Module78Helper::SetState.setActive != 0;
    // When the set is lost, the old badge is only hidden here; it is destroyed when the next
    // active set replaces it or when the view closes.
    if (setIcon) setIcon->gameObject()->SetActive(active);
    if (setPlaceholder) engine::Object::Destroy(setPlaceholder->gameObject());
    setPlaceholder = {};
    if (active) {
        // The badge of the reached set, taking taps once it is in place.
        if (setIcon) engine::Object::Destroy(setIcon->gameObject());
        // The badge may arrive later, so its size and tap area are set in OnSetIconLoaded and not
        // here.
        setIcon = UIFactory::CreateScaledChild(gameObject(),
                                               framework::AssetPaths::BundlePath(setName, n::kModule78BadgeFolder),
                                               kSetX, kSetY, kSetIconZ, [this] { OnSetIconLoaded(); });
        if (setIcon) setIcon->gameObject()->SetName(n::kModule78SetIconName);
        return;
    }
    setPlaceholder =
        ViewSprite(gameObject(), ViewSpritePath(n::kModule78SetNoneSprite), kSetX, kSetY, kSetSize, kSetSize, 5);
    // The placeholder takes taps as well, so the tooltip can also be opened while no set is
    // active.
    setPlaceholder->SetGrey(true);
    AddTapArea(setPlaceholder->gameObject(), kSetTapSize, kSetTapSize,
               uikit::UIObjectEventHandler::Callback(this, &Module78EquipView::OnSetIconClicked));
}

// Finishes the badge once its asset is there. The handle can be empty by then, for instance when
// the view was closed during the load. The widget is 10 x 10 while the tap area is 50 x 50, so the
// two sizes must be set separately.
void Module78EquipView::OnSetIconLoaded() {
    if (!setIcon) return;
    engine::GameObject* go = setIcon->gameObject();
    if (auto* widget = go->GetComponent<uikit::UIElement>().get()) widget->SetDimensions(kSetIconSize, kSetIconSize);
    AddTapArea(go, kSetTapSize, kSetTapSize,
               uikit::UIObjectEventHandler::Callback(this, &Module78EquipView::OnSetIconClicked));
    // The set may have been gained or lost while the badge was loading, so its visibility is taken
    // from the current state again.
    go->SetActive(Module78Helper::SetState.setActive != 0);
}

// Works out what the tooltip compares: the level in force, the next one, and how many items reach
// each. With levels 5, 10, 15, no active set and items at 3, 5 and 12, the current level is 5, the
// next is 10, and the counts are 2 and 1. The items need not be sorted here.
SetTipInfo Module78EquipView::TipInfoOf(const net::Msg1103& state, const std::vector<int32_t>& levels,
                                        const std::vector<int32_t>& metrics) {
    SetTipInfo info;
    info.active = state.setActive != 0;
    // While no set is active the tooltip aims at the first level, because setLevel then holds
    // merely the weakest item's level.
    info.currentLevel = info.active ? state.setLevel : (levels.empty() ? 0 : levels.front());
    // Takes the first level above the current one, which is the nearest because the levels ascend.
    // At the top level nothing matches and nextLevel keeps its initial value.
    for (int32_t level : levels)
        if (level > info.currentLevel) {
            info.nextLevel = level;
            break;
        }
    for (int32_t metric : metrics) {
        if (metric >= info.currentLevel) ++info.countAtCurrent;
        if (metric >= info.nextLevel) ++info.countAtNext;
    }
    return info;
}

// Reads the upgrade levels from the store again, so the counts include slots changed since the
// last Refresh. The set state itself is still the one that Refresh worked out.
void Module78EquipView::OnSetIconClick() {
    std::vector<int32_t> metrics;
    for (const auto& [key, item] : Module78Helper::EquipStore)
        if (item) metrics.push_back(ItemValues::UpgradeLevel(*item));
    SetTipPanel::Instance().Show(TipInfoOf(Module78Helper::SetState, setLevels, metrics));
}

// Fills one long format with the value as the first argument and the grade's name as the second.
std::string Module78EquipView::ExtraTipText(int32_t value, int32_t grade) {
    std::vector<std::string> grades;
    const std::string names = T(kGradeNamesText);
    // Splits the names at the commas. An empty part between two commas is kept, so the later names
    // keep their index, and a text without a comma gives a single name.
    for (std::size_t from = 0;;) {
        const std::size_t comma = names.find(',', from);
        grades.push_back(names.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    std::string format;
    // The six texts are joined before formatting, so a placeholder may stand in any of them and
    // still refers to the same two arguments.
    for (int32_t id = kExtraTipFirstText; id <= kExtraTipLastText; ++id) format += T(id);
    // A grade outside the names (before the first grade reply) names none.
    const int32_t at = grade - kFirstGrade;
    // Grade 0 gives index -98, which the range check catches before the list is read.
    const std::string name = at >= 0 && at < int32_t(grades.size()) ? grades[std::size_t(at)] : std::string();
    return FormatIndexedSafe(format, {D(value), name});
}

// Without a local player or module state the tip is still shown, with a value of 0 and no grade
// name.
void Module78EquipView::ShowExtraTip() {
    const framework::PlayerData* own = Own();
    const Module78State* state = own ? own->Modules.Find<Module78State>() : nullptr;
    const std::string text = ExtraTipText(state ? state->ExtraValue : 0, state ? state->ExtraGrade : 0);
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance()) {
        popup->Show(text, "", kExtraTipW, kExtraTipH, kExtraTipFont, 0, 0, true);
        popup->blackText = false;
    }
}

// Takes a new snapshot of the player, this time with Field31 and Field32, and copies it to the
// model. The snapshot is stored even without a model, since Refresh also reads the effect level
// from it.
void Module78EquipView::UpdateModel() {
    preview = OwnPreview(true);
    if (model) model->CopyAppearance(*preview);
}

// Updates one cell without the cost of a full Refresh. The key comes from a notification, so it is
// checked against both the slot range and the cells that exist. The set bonus and the cell's depth
// are not touched here.
void Module78EquipView::OnSlotChanged(int32_t key) {
    if (key < 1 || key > kSlotCount || static_cast<std::size_t>(key) > cells.size()) return;
    ui::ItemIconCell* cell = cells[static_cast<std::size_t>(key - 1)].get();
    if (!cell) return;
    auto it = Module78Helper::EquipStore.find(key);
    const bool held = it != Module78Helper::EquipStore.end() && it->second;
    if (held) {
        cell->ShowBadgeA(false);
        cell->ShowBadgeB(false);
        cell->SetData(it->second);
    } else {
        cell->SetOrClearData(nullptr);
    }
    // The slot frames are left to the next Refresh. The second display
    // slot's item is what the own entity's equipment effects come from.
    if (held && key == n::kModule78DisplaySlotB)
        if (IModule78Hooks* hooks = engine::Service<IModule78Hooks>::Find()) hooks->RefreshEquipEffects();
    // Only these two slots update the model at once; changes in other slots reach it through the
    // next Refresh.
    if (key == n::kModule78DisplaySlotA || key == n::kModule78DisplaySlotB) UpdateModel();
}

// Picks the reveal for a changed slot. The order of the checks matters: slot C is tested before
// the texts are compared, so it gets its reveal even when both texts are equal. Slots A and B need
// different texts, and the other slots have no reveal.
Module78EquipView::Reveal Module78EquipView::RevealFor(int32_t key, const std::string& shownText,
                                                       const std::string& storedText) {
    if (key == n::kModule78DisplaySlotC) return Reveal::SlotC;
    if (shownText == storedText) return Reveal::None;
    if (key == n::kModule78DisplaySlotA) return Reveal::SlotA;
    if (key == n::kModule78DisplaySlotB) return Reveal::SlotB;
    return Reveal::None;
}

// Returns the text of the item the cell still shows, then that of the item now in the store. The
// two differ only between a change of the store and the update of the cell, so this has to run
// before OnSlotChanged or FillCell gives the cell its new item.
std::pair<std::string, std::string> Module78EquipView::SlotTexts(int32_t key) const {
    std::pair<std::string, std::string> texts;
    auto textOf = [](const framework::ItemData* item) {
        // An item of another type, or none at all, counts as an empty text.
        const auto* general = dynamic_cast<const framework::GeneralItemData*>(item);
        return general ? general->GetText() : std::string();
    };
    if (key >= 1 && static_cast<std::size_t>(key) <= cells.size())
        if (const ui::ItemIconCell* cell = cells[static_cast<std::size_t>(key - 1)].get())
            texts.first = textOf(cell->GetData().get());
    if (auto it = Module78Helper::EquipStore.find(key); it != Module78Helper::EquipStore.end())
        texts.second = textOf(it->second.get());
    return texts;
}

// Returns whether a reveal was really created. Two names hide members here: preview is the flag
// that asks for a trial showing and root is the object the reveal is attached to, not the view's
// own root.
bool Module78EquipView::ShowReveal(Reveal reveal, const std::string& shownText, const std::string& storedText,
                                   bool preview) {
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    switch (reveal) {
        case Reveal::None:
            return false;
        case Reveal::SlotA:
        case Reveal::SlotB: {
            // The first display slot and the preview reveal the change on the
            // slower twin, the second display slot on the faster one.
            engine::Handle<ModelSwapReveal> view;
            if (reveal == Reveal::SlotB && !preview)
                view = UIFactory::AddChildComponent<ModelSwapRevealB>(root, 0, 0, 0);
            else
                view = UIFactory::AddChildComponent<ModelSwapReveal>(root, 0, 0, 0);
            // The old text goes first and the new one second, the same order in which SlotTexts
            // returns them.
            if (view) view->SetFirstPair(shownText, storedText);
            return bool(view);
        }
        case Reveal::SlotC:
            // The third slot's reveal shows its fixed models.
            return bool(UIFactory::AddChildComponent<ModelSwapReveal>(root, 0, 0, 0));
    }
    return false;
}

// Plays a short effect in the given slot, replacing one that is still running. onTick is the
// method that ends the effect; it identifies the listener, so the equip effect and the second
// effect can run side by side without ending each other.
void Module78EquipView::PlayEffect(engine::Handle<ui::ScalableView>& slot, const char* asset, const char* objectName,
                                   void (Module78EquipView::*onTick)()) {
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // The old listener goes first; otherwise its tick could destroy the new effect too early.
    channel->RemoveListener(framework::ChannelListener(this, onTick));
    if (slot) engine::Object::Destroy(slot->gameObject());
    // The listener is added in the load callback, so the kEffectTicks countdown starts when the
    // asset is there and a slow load does not shorten the effect.
    slot = UIFactory::CreateScaledChild(
        gameObject(), framework::AssetPaths::BundlePath(asset, n::kModule78EffectFolder), 0, 0, 0, [this, onTick] {
            framework::EventChannels::Get(framework::kMainChannelName)
                ->AddListener(kEffectTicks, 0, framework::ChannelListener(this, onTick));
        });
    if (slot) slot->gameObject()->SetName(objectName);
}

// Has to be called before OnSlotChanged, as the item window's handler does, because the reveal
// compares the item still in the cell with the one in the store. A key missing from the store
// plays nothing.
void Module78EquipView::PlayEquipEffect(int32_t key) {
    if (Module78Helper::EquipStore.find(key) == Module78Helper::EquipStore.end()) return;
    PlayEffect(equipEffect, n::kModule78EquipEffectAsset, n::kModule78EquipEffectName,
               &Module78EquipView::OnEquipEffectTick);
    const auto [shown, stored] = SlotTexts(key);
    ShowReveal(RevealFor(key, shown, stored), shown, stored, false);
}

void Module78EquipView::PlaySecondEffect(int32_t) {
    PlayEffect(secondEffect, n::kModule78SecondEffectAsset, n::kModule78SecondEffectName,
               &Module78EquipView::OnSecondEffectTick);
}

// Returns 0 when a reveal was shown and 1 when not, the reverse of ShowReveal's result.
int32_t Module78EquipView::ShowChangePreview(int32_t key) {
    const auto [shown, stored] = SlotTexts(key);
    return ShowReveal(RevealFor(key, shown, stored), shown, stored, true) ? 0 : 1;
}

// Ends the equip effect after one tick by removing its own listener. OnClose calls it directly as
// cleanup, so it must also work when no effect is running.
void Module78EquipView::OnEquipEffectTick() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module78EquipView::OnEquipEffectTick));
    if (equipEffect) engine::Object::Destroy(equipEffect->gameObject());
    equipEffect = {};
}

// The same ending for the second effect, with its own listener and handle.
void Module78EquipView::OnSecondEffectTick() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module78EquipView::OnSecondEffectTick));
    if (secondEffect) engine::Object::Destroy(secondEffect->gameObject());
    secondEffect = {};
}

// ---------------------------------------------------------------- badge

Module78Badge::Placement Module78Badge::PlacementFor(int32_t variant) {
    // Both variants share the x position; the second sits 8 units higher. Other variants, 0
    // included, get the default placement.
    if (variant == 1) return {true, 54.6f, -59, n::kModule78BadgeAssetA};
    if (variant == 2) return {true, 54.6f, -51, n::kModule78BadgeAssetB};
    return {};
}

void Module78Badge::Show(engine::GameObject* parent) {
    // The holder marks the badge as shown, so repeated calls do nothing until Hide. It is created
    // even for a variant without a badge, and the variant is therefore read once per showing.
    if (holder) return;
    holder = UIFactory::AddChildAt(parent, 0, 0, 0);
    holder->SetName(n::kModule78BadgeHolderName);
    const framework::PlayerData* own = Own();
    // The variant is the own record's character variant.
    const Placement placement = PlacementFor(own ? own->Field5 : 0);
    if (!placement.shown) return;
    holder->transform()->SetLocalPosition(engine::Vector3(placement.x, placement.y, 0));
    UIFactory::CreateScaledChild(holder.get(),
                                 framework::AssetPaths::BundlePath(placement.asset, n::kModule78BadgeFolder), 0, 0, 0);
}

// Clearing the holder is what allows the next Show to build the badge again.
void Module78Badge::Hide() {
    if (holder) engine::Object::Destroy(holder.get());
    holder = {};
    // A badge still loading gives its bundle back itself when it arrives.
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    // The badge does not remember which variant it showed, so both assets are released.
    for (const char* asset : {n::kModule78BadgeAssetA, n::kModule78BadgeAssetB})
        loader.Release(framework::AssetPaths::BundlePath(asset, n::kModule78BadgeFolder));
}

// Writes the stored score to the headline and requests nothing. A missing state or score shows 0;
// without a local player the text stays as it was.
void Module78EquipView::ShowScore() {
    const framework::PlayerData* own = Own();
    if (!headline || !own) return;
    auto* state = own->Modules.Find<Module78State>();
    headline->SetText(D(state ? state->Score.value_or(0) : 0));
}

// Takes the view apart in a fixed order: first whatever could still call back into it, then the
// widgets, and the bundles last, when nothing shows their sprites any more.
void Module78EquipView::OnClose() {
    SubView::OnClose();
    // Stops a pending Refresh or UpdateModel, which would otherwise run on a view that is already
    // taken apart.
    CancelInvoke();
    // Both tick methods are called directly to remove their listeners from the main channel, which
    // outlives this view, and to destroy any running effect.
    OnEquipEffectTick();
    OnSecondEffectTick();
    if (levelEffect) engine::Object::Destroy(levelEffect->gameObject());
    levelEffect = {};
    if (setPlaceholder) setPlaceholder->DestroySprite();
    setPlaceholder = {};
    // A badge still loading gives its bundle back itself when it arrives.
    const bool badgeLoaded = setIcon && setIcon->modelInstance;
    if (setIcon) engine::Object::Destroy(setIcon->gameObject());
    setIcon = {};
    // The model is told to destroy its own objects before the pointer is dropped.
    if (model) model->Destroy();
    model.reset();
    for (auto& cell : cells) {
        if (!cell) continue;
        cell->Release();
        engine::Object::Destroy(cell->gameObject());
    }
    cells.clear();
    for (auto& frame : frames)
        if (frame) frame->DestroySprite();
    frames.clear();
    shades.clear();
    bottomSprite = {};
    if (cornerSprite) cornerSprite->DestroySprite();
    cornerSprite = {};
    ShowScore();
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    if (badgeLoaded) loader.Release(framework::AssetPaths::BundlePath(setName, n::kModule78BadgeFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule78ViewBundle, n::kModule78ViewFolder));
    // When a newer view has already registered itself, its entry is left alone.
    if (current.get() == this) current = {};
}

// ---------------------------------------------------------------- window

std::string Module78Window::LevelLine(int32_t v) {
    // From the split on, the thousands and the rest are shown as two numbers: 1234 gives 1 and
    // 234. UpdateBarThree takes the same remainder to find its table row.
    if (v >= kLevelSplit) return F(kTierLevelText, {D(v / 1000), D(v % 1000)});
    return F(kLevelText, {D(v)});
}

// Kinds 1 and 2 have their own texts; 3 and any other value share the last one.
int32_t Module78Window::ClassTextId(int32_t kind) {
    if (kind == 1) return 107026;
    if (kind == 2) return 107027;
    return 107028;
}

// The experience table is fetched before anything can refresh, since UpdateBarThree reads it. The
// mediator gets a plain pointer to this window, so it is registered only after Build has made the
// widgets, and Close has to remove it again.
void Module78Window::OnBuilt() {
    WindowBase::OnBuilt();
    experienceTable = framework::ConfigTables::Instance().Get(n::kModule78ExperienceTable);
    Build();
    mediator = std::make_shared<Module78Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Build has already asked for a Refresh after 0.5; this one fills the labels sooner.
    Invoke("Refresh", 0.1f);
}

void Module78Window::Build() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule78WindowName);
    engine::GameObject* root = contentRoot.get();
    // The sprites stand on the background root at the window's origin; the
    // labels, bars and the view on the content root below the header.
    if (!backRoot) {
        backRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        backRoot->SetName(n::kModule78BackRootName);
    }
    engine::GameObject* back = backRoot.get();
    // The side sprite, the panel background and its header strip are the
    // window's own art (its bundle, given back on close).
    const auto windowArt = [](const char* sprite) {
        return framework::AssetPaths::BundlePathMapped(n::kModule78WindowName, sprite, n::kModule78ViewFolder);
    };
    sideSprite = ViewSprite(back, windowArt(n::kModule78SideSprite), 734, -335, 462, 464, 0);
    panelBackground = ViewSprite(back, windowArt(n::kModule78PanelBackSprite), 743, -412, 422, 284, 1);
    // A child of the panel background, so its position is relative to the panel and not to the
    // window.
    headerStrip =
        ViewSprite(panelBackground->gameObject(), windowArt(n::kModule78HeaderStripSprite), 0, 286, 358, 33, 1);
    // Creates a label and stores it in the given member. The pivot is set before the position, so
    // x and y name the top left corner of the text.
    auto label = [&](engine::Handle<uikit::UILabel>& field, const char* name, const std::string& text, float x, float y,
                     int32_t depth) {
        field = UIFactory::CreateLabel(root, text, 0, 0, int(kLabelW), int(kLabelH), kLabelFont);
        field->gameObject()->SetName(name);
        field->SetPivot(kTopLeft);
        field->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        field->SetDepth(depth);
        field->SetEffectStyle(0);
    };
    label(caption, "Caption", T(kCaptionText), 518, -162, 1);
    caption->SetFontSize(24);
    caption->SetSpacingY(14);
    lowerPanel = Sprite(back, n::kModule78LowerPanelSprite, 532, -414, 40, 300, 1);
    // Three markers are made, but the member keeps only the last one, at -237.4; the other two are
    // held by their parent alone.
    for (float y : {-161.4f, -199.4f, -237.4f}) rowMarker = Sprite(back, n::kModule78MarkerSprite, 586, y, 0, 0, 2);
    divider = Sprite(back, n::kModule78DividerSprite, 752, -367, 380, 3, 2);
    label(title, "Title", "", 736, -78, 3);
    // This label is centred, unlike the others, so after the change of pivot the position is set
    // again to make it the middle of the text.
    title->SetPivot(kCentre);
    title->transform()->SetLocalPosition(engine::Vector3(736, -78, 0));
    title->SetFontSize(24);
    // Each bar has its own style: its background and fill sprites.
    auto bar = [&](engine::Handle<ui::ValueBar>& field, const char* name, float y, const char* style) {
        field = UIFactory::AddChildComponent<ui::ValueBar>(root, kBarX, y, 0);
        field->gameObject()->SetName(name);
        // The back and fill parts are entered under the style's name before spritePrefix points
        // the bar at that style.
        ui::LiteralTable::Add(style, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
        ui::LiteralTable::Add(style, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
        field->spritePrefix = style;
        field->SetSize(kBarW, kBarH);
        field->SetDepth(2);
    };
    bar(barOne, "BarOne", kBarOneY, n::kModule78BarOneStyle);
    bar(barTwo, "BarTwo", kBarTwoY, n::kModule78BarTwoStyle);
    bar(barThree, "BarThree", kBarThreeY, n::kModule78BarThreeStyle);
    // The positions are those of the labels' top left corners on the content root. A new plain
    // label needs a member, a row here and a line in Refresh that fills it.
    const LabelRow rows[] = {{&Module78Window::value1, "Value1", 563, -343, 2},
                             {&Module78Window::value2, "Value2", 757, -343, 2},
                             {&Module78Window::value3, "Value3", 563, -435, 2},
                             {&Module78Window::value4, "Value4", 563, -388, 2},
                             {&Module78Window::value5, "Value5", 758, -434, 2},
                             {&Module78Window::value6, "Value6", 758, -389, 2},
                             {&Module78Window::groupName, "GroupName", 563, -291, 2},
                             {&Module78Window::groupValue, "GroupValue", 432, -327, 1},
                             {&Module78Window::level, "Level", 563, -245, 2},
                             {&Module78Window::label7, "Label7", 563, -479, 2},
                             {&Module78Window::label8, "Label8", 757, -291, 2},
                             {&Module78Window::label9, "Label9", 757, -255, 2}};
    // The labels start blank, and most keep that until the first Refresh; two get a starting text
    // just below.
    for (const LabelRow& row : rows) label(this->*row.field, row.name, "", row.x, row.y, row.depth);
    groupName->SetText(T(kGroupNameText));
    level->SetText(F(kLevelStartText, {D(kLevelPlaceholder)}));
    // The group value line is made but never shown.
    groupValue->gameObject()->SetActive(false);
    auto barObject = engine::GameObject::Create(n::kModule78ShortcutBarName);
    barObject->SetLayer(root->layer());
    // Passing false keeps the local position and scale, so the bar lines up with the content root
    // instead of holding its place in the world.
    barObject->transform()->SetParent(root->transform(), false);
    shortcutBar = barObject->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(kShortcutGroup, n::kModule78WindowName);
    view = UIFactory::AddChildComponent<Module78EquipView>(root, kViewX, kViewY, 0);
    view->gameObject()->SetName(n::kModule78ViewName);
    // Set once the view exists; its cells take the value over when FillCell next gives them an
    // item.
    view->index = 7;
    const framework::PlayerData* own = Own();
    const auto* state = own ? own->Modules.Find<Module78State>() : nullptr;
    // The rating may be unknown at this point. It then starts at 0 and Refresh sets the real value
    // later.
    rating = UIFactory::CreateRatingView(root, state ? state->Rating.value_or(0) : 0, kRatingW, kRatingH, kRatingX,
                                         kRatingY);
    rating->gameObject()->SetName(n::kModule78RatingName);
    rating->SetDepth(3);
    framework::Send(framework::AppFacade::Instance(), Module78Note::ScoreRequest);
    Invoke("Refresh", 0.5f);
}

// Writes the whole window again from the local player's record, so it can be called after any
// change. Without a player it returns at once and the placeholders stay. Each widget is checked
// first, and values not given yet show as 0.
void Module78Window::Refresh() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    const Module78State& s = Module78StateOf(*own);
    if (title)
        title->SetText(scene::TextHelpers::FormatFixedText(own->ExtraText.value_or(""), n::kModule78TitleColour));
    if (value1) value1->SetText(Pair(kPairOneText, s.PairOneCurrent, s.PairOneMax));
    if (value2) value2->SetText(Pair(kPairTwoText, s.PairTwoCurrent, s.PairTwoMax));
    if (value4) value4->SetText(F(kStat4Text, {D(Module78Stat(*own, 4))}));
    if (value6) value6->SetText(F(kStat6Text, {D(Module78Stat(*own, 6))}));
    if (value3) value3->SetText(F(kStat3Text, {D(Module78Stat(*own, 3))}));
    if (value5) value5->SetText(F(kStat5Text, {D(Module78Stat(*own, 5))}));
    if (level) level->SetText(LevelLine(own->Level));
    if (label7) label7->SetText(F(kPanelText, {D(s.PanelValue.value_or(0))}));
    if (label8) label8->SetText(F(kExtraText, {D(s.ExtraValue)}));
    if (label9) label9->SetText(F(kClassText, {T(ClassTextId(own->Field6))}));
    UpdateBarOne();
    // The current value is passed in, so a caller can show one that differs from the stored value;
    // the maximum still comes from the state.
    UpdateBarTwo(s.PoolTwoCurrent.value_or(0));
    UpdateBarThree();
    if (view) view->ShowScore();
    // No rating known yet: the empty badge of rating 0.
    if (rating) rating->SetValue(s.Rating.value_or(0));
    // A group id of 0 means no group, and both group texts below switch on the id and not on the
    // name.
    const Module65State& group = Module65StateOf(*own);
    if (groupName) groupName->SetText(F(kGroupText, {group.Id != 0 ? group.GroupName : T(kNoGroupText)}));
    if (groupValue)
        groupValue->SetText(group.Id != 0 ? TextTable::GetText(n::kModule78GroupPrefixText) + D(s.GroupValue)
                                          : T(kNoGroupText));
}

void Module78Window::UpdateBarOne() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!barOne || !own) return;
    const Module78State& s = Module78StateOf(*own);
    const int32_t current = s.PoolOneCurrent.value_or(0), maximum = s.PoolOneMax.value_or(0);
    barOne->SetMax(maximum);
    barOne->SetValue(current);
    barOne->SetText(D(current) + n::kModule78BarSeparator + D(maximum));
}

void Module78Window::UpdateBarTwo(int32_t current) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!barTwo || !own) return;
    const int32_t maximum = Module78StateOf(*own).PoolTwoMax.value_or(0);
    barTwo->SetMax(maximum);
    barTwo->SetValue(current);
    barTwo->SetText(D(current) + n::kModule78BarSeparator + D(maximum));
}

// Takes the current value from the player and the maximum from the experience table, where the row
// is named by the level within its tier: level 1234 looks up the prefix followed by 234.
void Module78Window::UpdateBarThree() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!barThree || !own) return;
    const int64_t experience = own->Field18;
    barThree->SetValue(experience);
    const framework::JsonValue* row =
        config::NodeAt(experienceTable.get(), n::kModule78ExperiencePrefix + D(own->Level % 1000));
    const framework::JsonArray* list = row ? row->TryArray() : nullptr;
    // The first entry of the row is the maximum. When the row is missing or empty, the bar keeps
    // its previous maximum and text, although its value has already been updated.
    if (!list || list->empty()) return;
    const std::string text = ui::ConfigPath::TextOf(list->front());
    int64_t maximum = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), maximum);
    // An entry that is not a number or does not fit into 64 bits also leaves the previous maximum
    // and text in place.
    if (r.ec != std::errc()) return;
    barThree->SetMax(maximum);
    barThree->SetText(D(experience) + n::kModule78BarSeparator + D(maximum));
}

// A full redraw of the equipment view, for when more than one slot may have changed.
void Module78Window::RefreshView() {
    if (view) view->Refresh();
}

// Passes a change of one slot on; the view itself checks the key's range.
void Module78Window::OnSlotChanged(int32_t key) {
    if (view) view->OnSlotChanged(key);
}

// The view goes first because its OnClose stops timers and listeners while its objects still
// exist. The handles to the window's own sprites are cleared before their bundle is released, and
// unused assets are unloaded after that. The mediator is removed before the base class closes the
// window, so that no notification reaches it afterwards.
void Module78Window::Close() {
    if (view) view->OnClose();
    rating = {};
    sideSprite = {};
    panelBackground = {};
    headerStrip = {};
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule78WindowName, n::kModule78ViewFolder));
    loader.UnloadUnused();
    framework::AppFacade::Instance().RemoveMediator(Module78Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
