/*
 * Builds a window of six tab pages and turns the stage records in Module100Data into texts, bars,
 * pictures and effects. Notifications come in through the mediator to the window, which picks the
 * selected page and has it redraw; clicks go out as notifications, so a page changes its level
 * display when a new record arrives and not on the click. A redraw stores pointers into the cached
 * configuration table and a few computed costs on the page, and the click and effect methods rely
 * on them later. Milestone effects run as a chain of bundle loads and timed channel callbacks,
 * started by comparing the new level with LevelBeforeLastAction.
 */
#include "features/module100/Module100Window.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/models/ModelPreview.h"
#include "features/module100/Module100.h"
#include "features/module100/Module100Names.h"
#include "features/module93/Module93Data.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/CostCheck.h"
#include "scene/state/TextHelpers.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWindowW = 974, kWindowH = 535;
constexpr int32_t kShortcutGroup = 9;
constexpr float kHintY = -75, kHintZ = -1;
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kWhite{1, 1, 1, 1};
constexpr int32_t kPivotTopLeft = 0, kPivotLeft = 3, kPivotCentre = 4;
// Text ids.
constexpr int32_t kTextStartCaption = 106501, kTextStartStats = 106502, kTextBegin = 106503, kTextWear = 106504,
                  kTextRemove = 106505, kTextStatsCaption = 106506, kTextAutoBuy = 106507, kTextAdvance = 106508,
                  kTextFirstMark = 106509, kTextNextMark = 106510, kTextLastMark = 106511, kTextRequirement = 106512,
                  kTextBeginCost = 106513, kTextRequired = 106514, kTextCostItem = 106515, kTextTopStats = 106516,
                  kTextTopCost = 106517, kTextLevel = 102800, kTextTitleSuffix = 21;
// The kinds handed to CostCheck: the first for the amount a level itself costs, the second for the
// price of buying what is missing.
constexpr int32_t kCurrencyKind = 4, kPriceKind = 3;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Key(const char* key) { return TextTable::GetText(key); }
std::string Dec(int64_t v) { return std::to_string(v); }

// Sets the position relative to the parent and skips a null component, so a layout can be applied
// while some widgets do not exist.
void Place(engine::Component* c, float x, float y, float z) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, z));
}
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Null until a local player is set, so callers test the result before they read from it.
std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

int32_t IntOf(const framework::JsonValue* node, const std::string& path) { return config::IntAt(node, path); }
// A null node, a missing path and a thrown std::exception all give an empty text, so a gap in the
// configuration leaves a label blank instead of ending the refresh halfway.
std::string StringOf(const framework::JsonValue* node, const std::string& path) {
    try {
        return node ? ui::ConfigPath::GetString(node, path).value_or("") : "";
    } catch (const std::exception&) {
        return "";
    }
}
// Null and anything that is not an array count as 0, which lets loops over missing configuration
// simply not run.
size_t CountOf(const framework::JsonValue* node) {
    const framework::JsonArray* a = node ? node->TryArray() : nullptr;
    return a ? a->size() : 0;
}
// The result points into the table it was read from and owns nothing; a child of another type is
// treated like a missing one.
const framework::JsonValue* ArrayAt(const framework::JsonValue* node, const char* key) {
    const framework::JsonValue* child = config::NodeAt(node, key);
    return child && child->IsArray() ? child : nullptr;
}

// The cost text; empty while the own character's wallet is not there.
std::string CostText(int32_t amount, int32_t kind, bool coloured) {
    try {
        return scene::CostCheck::Check(amount, kind, coloured);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module100: no cost text: ") + e.what());
        return "";
    }
}

// An item row the item table lacks gives an empty text and no pieces: the
// refresh goes on with the rest of the stage.
std::string Description(const std::string& itemId, int32_t count, uikit::UILabel* label) {
    try {
        return ui::ItemUtil::BuildDescription(itemId, count, label, 2, 1);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module100: ") + e.what());
        return "";
    }
}

// A failed lookup counts as not enough. For a begun stage with auto buy off, the advance click
// then opens the tip instead of sending the request.
bool HasEnough(const std::string& itemId, int32_t count) {
    try {
        return ui::ItemUtil::HasEnough(itemId, count);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module100: ") + e.what());
        return false;
    }
}

// An item the catalog cannot create counts as none owned.
int32_t OwnedCount(const std::string& itemId) {
    auto item = ItemCatalog::Instance().CreateItem(itemId);
    return item ? item->count : 0;
}

// Gives the label a common starting size; callers that need another pivot, size or overflow method
// set it on the returned handle.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int32_t x, int32_t y,
                                     int32_t depth, bool dark = false) {
    auto label = dark ? UIFactory::CreateLabelC(parent, text, x, y, 100, 30, 20)
                      : UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetDepth(depth);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int32_t w,
                                            int32_t h, int32_t depth, bool sliced = false) {
    auto sprite = UIFactory::CreateButton(parent, name, x, y);
    if (sliced) sprite->SetSpriteType(1);
    sprite->SetDimensions(w, h);
    sprite->SetDepth(depth);
    return sprite;
}

// The object name matters here: one handler serves the buttons, and OnActionClicked tells them
// apart by name alone. A new button needs its own name and a branch there.
engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, int32_t textId, int32_t x, int32_t y,
                                        const char* name, Module100TabPage* page) {
    auto button = UIFactory::CreateWidget(parent, Text(textId), x, y, 125, 60, 22);
    button->SetText(Text(textId));
    button->SetDepth(2);
    button->gameObject()->SetName(name);
    button->onClick = uikit::UIObjectEventHandler::Callback(page, &Module100TabPage::OnActionClicked);
    return button;
}

}  // namespace

// ================================================================ page

Module100TabPage::Module100TabPage() = default;
// Defined here, where ModelPreview and PlayerModelPreview are complete types, because destroying
// an object through a unique_ptr needs the full type.
Module100TabPage::~Module100TabPage() = default;

std::string Module100TabPage::GetTitle() const { return Text(TitleTextId()); }

void Module100TabPage::Awake() { gameObject()->SetName(PageName()); }

// Creates the two views that SetUp uses as parents, so SetUp has to come last; without them it
// returns before building anything. Both views start hidden, and ApplyLayout later shows exactly
// one of them.
void Module100TabPage::Start() {
    loadedPaths.clear();
    spawnedObjects.clear();
    cells.clear();
    startView = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    startView->SetName(n::kModule100StartViewName);
    progressView = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    progressView->SetName(n::kModule100ProgressViewName);
    startView->SetActive(false);
    progressView->SetActive(false);
    // Shifts everything in the start view together. The description label at (534, -151) therefore
    // sits at (627, -166) in the page.
    startView->transform()->SetLocalPosition(Vector3(93, -15, 0));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    SetUp();
}

// Gives 0 when there is no own character or it has no look. Callers compare it with 3 to choose
// how low the preview stands.
int32_t Module100TabPage::OwnForm() {
    auto own = Own();
    const scene::PlayerLook* look = own ? scene::FindLook(*own) : nullptr;
    return look ? look->bodyClass : 0;
}

// Builds a new data object for a preview: the own character's identity, model and items, but with
// the wanted stage and level. Writing the stage into this object leaves the player's own look as
// it is.
std::shared_ptr<framework::PlayerData> Module100TabPage::DisplayCopy(const Module100Look& wanted) {
    auto own = Own();
    auto data = std::make_shared<framework::PlayerData>();
    scene::PlayerLook& look = scene::LookOf(*data);
    look.attachmentValue = wanted.stage;
    look.attachmentLevel = wanted.level;
    look.variant = wanted.previewOnly;
    data->ExtraText = std::string();
    data->Kind = ModelPreview::kPlayerKind;
    // Stage and level are already set here, so without an own character the caller still gets an
    // object and not null.
    if (!own) return data;
    const scene::PlayerLook* ownLook = scene::FindLook(*own);
    data->EntityId = own->EntityId;
    data->ModelName = own->ModelName;
    data->KindText = own->ModelFolder;
    data->ModelFolder = own->ModelFolder;
    data->ItemsA = own->ItemsA;
    if (wanted.withLastValues) data->ItemsB = own->ItemsB;
    if (ownLook) {
        look.titles = ownLook->titles;
        look.piece = ownLook->piece;
        // Without withForm the body class keeps the default of a new look.
        if (wanted.withForm) look.bodyClass = ownLook->bodyClass;
    }
    return data;
}

// Creates the page's widgets, each behind a test that it does not exist yet, so another run adds
// just the missing ones. Children of a show before the stage is begun, children of b afterwards,
// and children of p in both states; ApplyLayout moves some of the shared ones.
void Module100TabPage::SetUp() {
    // While this is set, ApplyLayout copies the appearance for a begun stage, and RefreshCells may
    // run. RefreshCells clears it.
    firstBuild = true;
    engine::GameObject* a = startView.get();
    engine::GameObject* b = progressView.get();
    engine::GameObject* p = gameObject();
    if (!a || !b) return;
    if (!startBar) startBar = Sprite(a, n::kModule100StripSprite, 141, -360, 385, 40, 2);
    if (!requirementLabel) requirementLabel = Label(a, "", 10, -360, 2);
    if (!startStatsLabel) {
        Label(a, Text(kTextStartCaption), 436, -42, 2, true);
        startStatsLabel = Label(a, "", 436, -73, 2);
    }
    if (!divider) divider = Sprite(a, n::kModule100StripSprite, 597, -125, 322, 4, 2, true);
    if (!descriptionLabel) {
        descriptionLabel = Label(a, "", 534, -151, 2, true);
        descriptionLabel->SetDimensions(210, 20);
        descriptionLabel->SetPivot(kPivotTopLeft);
        // The position is given again after the pivot change, so that these coordinates hold for
        // the new pivot. The other labels with a changed pivot and a fixed place do the same.
        descriptionLabel->transform()->SetLocalPosition(Vector3(534, -151, 0));
        descriptionLabel->SetOverflowMethod(3);
    }
    if (!costLinesLabel) {
        costLinesLabel = Label(a, "", 411, -264, 2);
        costLinesLabel->SetPivot(kPivotTopLeft);
        costLinesLabel->transform()->SetLocalPosition(Vector3(411, -264, 0));
        costLinesLabel->SetSpacingY(5);
    }
    if (!beginButton) beginButton = Button(a, kTextBegin, 706, -336, n::kModule100BeginButton, this);
    if (!preview) {
        // Without the own character there is nothing to show; the page
        // builds the rest and shows its stage all the same.
        try {
            preview = std::make_unique<ModelPreview>(p, "", nullptr, nullptr, nullptr);
            preview->Place(226, OwnForm() == 3 ? -392 : -382, -150);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Module100: no preview: ") + e.what());
        }
    }
    if (!pedestal) pedestal = Sprite(p, n::kModule100PanelSprite, 230, -323, 187, 62, 3);
    if (!previewBackdrop) previewBackdrop = Sprite(p, n::kModule100PanelSprite, 231, -219, 456, 400, 1);
    if (!sidePanel) sidePanel = Sprite(p, n::kModule100PanelSprite, 691, -291, 448, 254, 0, true);
    if (!startPanel) startPanel = Sprite(a, n::kModule100PanelSprite, 600, -128, 424, 226, 1, true);
    if (!progressTextLabel) {
        progressTextLabel = Label(p, "", 581, -189, 2);
        progressTextLabel->SetColor(kYellow);
    }
    if (!icon) {
        icon = UIFactory::CreateSprite(p, "", 523, -222, 0, 85, 85);
        icon->SetDepth(2);
    }
    if (!picture) {
        picture = UIFactory::CreateSprite(
            b,
            framework::AssetPaths::BundlePathMapped(n::kModule100PictureBundle, n::kModule100PictureName,
                                                    n::kModule100PictureFolder),
            237, -215, 0, 300, 300);
        picture->SetDepth(2);
    }
    if (!purchaseNoteLabel) purchaseNoteLabel = Label(b, Key(n::kModule100TextPurchaseNote), 528, -396, 1);
    // Each row holds x, y, width and height of one arc. The three arrays below use the same index,
    // and Refresh fills the arcs in that order: right, bottom, left.
    const float segmentPlaces[3][4] = {{333, -166, 125, 208}, {228, -341, 204, 58}, {142, -167, 122, 216}};
    const int segmentDirections[3] = {1, 0, 1};
    const bool segmentInverted[3] = {true, true, false};
    const char* const segmentPictures[3] = {n::kModule100SegmentPicture1, n::kModule100SegmentPicture2,
                                            n::kModule100SegmentPicture3};
    for (int i = 0; i < 3; ++i) {
        if (segments[i]) continue;
        segments[i] = UIFactory::CreateSprite(
            b,
            framework::AssetPaths::BundlePathMapped(n::kModule100PictureBundle, segmentPictures[i],
                                                    n::kModule100PictureFolder),
            segmentPlaces[i][0], segmentPlaces[i][1], 0, int(segmentPlaces[i][2]), int(segmentPlaces[i][3]));
        segments[i]->SetSpriteType(3);
        segments[i]->SetFillDirection(segmentDirections[i]);
        segments[i]->SetInvertFill(segmentInverted[i]);
        segments[i]->SetDepth(2);
        // Hidden until Refresh knows the level and shows as many arcs as it has reached.
        segments[i]->gameObject()->SetActive(false);
    }
    if (!wearButton) {
        wearButton = Button(b, kTextWear, 70, -375, n::kModule100RemoveButton, this);
        wearButton->SetSize(109, 52);
    }
    // lastCell stands for the whole row of three cells: once it is set, none are added. Close
    // empties it together with the cells.
    if (!lastCell) {
        for (int32_t i = 0; i < 3; ++i) {
            auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(b, 0, 0, 0);
            cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            cell->SetContextKind(12);
            cell->gameObject()->SetName(n::kModule100CellPrefix + Dec(i));
            cell->SetDepth(uikit::UITools::NextWidgetDepth(p));
            cell->SetPosition(kCellPositions[i][0], kCellPositions[i][1], 0);
            cells.push_back(cell);
            lastCell = cell;
        }
    }
    if (rowBackgrounds.empty()) {
        for (int32_t i = 0; i < 3; ++i) {
            // The strips are 34 apart and 26 high, at y -76, -110 and -144, which leaves gaps of
            // 8.
            auto strip = UIFactory::CreateButton(b, n::kModule100StripSprite, 691, float(-76 - 34 * i));
            strip->gameObject()->SetName(n::kModule100RowPrefix + Dec(i));
            strip->SetDimensions(444, 26);
            rowBackgrounds.push_back(strip);
        }
    }
    if (!titleBar) titleBar = Sprite(b, n::kModule100StripSprite, 693, -36, 336, 36, 0);
    if (!headerStrip) {
        headerStrip = Sprite(b, n::kModule100StripSprite, 568, -35, 340, 35, 1, true);
        headerStrip->gameObject()->SetActive(false);
    }
    if (!titleLabel) {
        titleLabel = Label(b, "", 688, -36, 2);
        titleLabel->SetPivot(kPivotCentre);
        titleLabel->transform()->SetLocalPosition(Vector3(688, -36, 0));
        titleLabel->SetEffectStyle(0);
        titleLabel->SetFontSize(24);
    }
    if (!infoStrip) {
        infoStrip = Sprite(b, n::kModule100StripSprite, 568, -100, 340, 85, 1, true);
        infoStrip->gameObject()->SetActive(false);
    }
    if (!statsCaption) {
        statsCaption = Label(b, Text(kTextStatsCaption), 484, -77, 2);
        statsCaption->SetEffectStyle(0);
        statsCaption->SetPivot(kPivotLeft);
    }
    // Both labels share one setup and differ in x: the current values at 483, the next level's at
    // 835. Their two lines of text lie over the row strips through the wider line spacing.
    for (auto* l : {&currentStatsLabel, &nextStatsLabel}) {
        if (*l) continue;
        *l = Label(b, "", l == &currentStatsLabel ? 483 : 835, -136, 2, true);
        (*l)->SetColor(kWhite);
        (*l)->SetSpacingY(15);
    }
    if (!wornMarker) {
        wornMarker = Sprite(b, n::kModule100MarkSprite, 490, -230, 34, 34, 3);
        wornMarker->gameObject()->SetActive(false);
    }
    if (!levelTextLabel) {
        levelTextLabel = Label(b, "", 580, -215, 2);
        levelTextLabel->SetPivot(kPivotTopLeft);
        levelTextLabel->transform()->SetLocalPosition(Vector3(580, -215, 0));
        levelTextLabel->SetOverflowMethod(3);
        levelTextLabel->SetEffectStyle(0);
        levelTextLabel->SetDimensions(210, 20);
    }
    if (!progressBar) {
        progressBar = UIFactory::AddChildComponent<ui::ValueBar>(b, 0, 0, 0);
        progressBar->SetPosition(510, -291);
        // The style name gets its back and fill sprites before the bar is told to use that name.
        ui::LiteralTable::Add(n::kModule100ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
        ui::LiteralTable::Add(n::kModule100ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
        progressBar->spritePrefix = n::kModule100ProgressStyle;
        progressBar->SetSize(370, 25);
        progressBar->SetDepth(2);
    }
    if (!costCaptionLabel) costCaptionLabel = Label(b, "", 507, -328, 2);
    if (!itemCostDisplay) {
        itemCostDisplay = UIFactory::CreateRebuildWidget(b, 0, 696, -328, -0.01f);
        itemCostDisplay->SetDepth(2);
    }
    if (!purchaseCostDisplay) {
        purchaseCostDisplay = UIFactory::CreateRebuildWidget(b, 3, 563, -397, -0.01f);
        purchaseCostDisplay->SetDepth(2);
    }
    // Outside the test above on purpose of order: every run hides the purchase cost, matching the
    // toggle that is switched off further down.
    Show(purchaseCostDisplay.get(), false);
    if (!autoBuy) {
        autoBuy = UIFactory::CreateGroupedToggle(b, Text(kTextAutoBuy), 513, -365);
        autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module100TabPage::OnSkipTipToggled);
    }
    if (!advanceButton) {
        advanceButton = Button(b, kTextAdvance, 844, -378, n::kModule100AdvanceButton, this);
        // Held, it goes on advancing: its handler runs on the press and on
        // every repeat, not on the click.
        advanceButton->repeatPress = true;
        // The handler is copied before onClick is emptied; in the other order onPress would
        // receive an empty callback.
        advanceButton->onPress = advanceButton->onClick;
        advanceButton->onClick = nullptr;
    }
    // The answer is kept under one key that the six pages share, so setting up any page clears it
    // for the others too. The toggle is switched off with it, since OnSkipTipToggled keeps the two
    // equal.
    ui::KeyedTipPopup::answers[n::kModule100TipKey] = false;
    autoBuy->SetState(false);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule100StageEffect, n::kModule100EffectFolder),
        framework::LoadCallback(this, &Module100TabPage::OnEffectLoaded), {}, {}, {}, 2);
}

// Keeps one hidden copy of the stage effect ready. OnEffectTick shows it between the second and
// third milestone effects, and loading the third hides it again.
void Module100TabPage::OnEffectLoaded(framework::LoadParam& loaded) {
    if (stageEffect) engine::Object::Destroy(stageEffect.get());
    stageEffect = {};
    // The copy is made while the load's reference is still held; the release follows, and comes
    // before the null test so that a failed copy gives its reference back as well.
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule100StageEffect);
    // The reference of this load goes back once, here, under the path it
    // was loaded with; the page keeps only the object.
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!copy) return;
    stageEffect = copy;
    stageEffect->SetActive(false);
    stageEffect->SetName(n::kModule100EffectName);
    stageEffect->transform()->SetParent(transform(), false);
    stageEffect->transform()->SetLocalPosition(Vector3(180, -180, -200));
    stageEffect->transform()->SetLocalScale(Vector3(1, 1, 1));
    ui::GameObjectUtil::RefreshShaders(stageEffect->transform(), false);
    // Close destroys what is in this list, so each effect object the page creates has to be
    // entered.
    spawnedObjects.push_back(stageEffect);
}

// Reads the marks in table order. Element 0 is included, but the users of this list start at index
// 1, so a list of fewer than two marks means there are no marks to reach.
std::vector<int32_t> Module100TabPage::Marks() const {
    std::vector<int32_t> marks;
    for (size_t i = 0; i < CountOf(levelMarks); ++i) marks.push_back(IntOf(levelMarks, Dec(int64_t(i))));
    return marks;
}

// Reads cellThresholds, so Refresh must have set that for the current row. Threshold i belongs to
// cell i; thresholds 1 and 2 also end the first and second arc of the ring.
int32_t Module100TabPage::Threshold(int32_t i) const { return IntOf(cellThresholds, Dec(i)); }

// Chooses the sentence about the next mark; marks must rise. With marks 0, 5, 10, level 3 gives
// the first text with 5, levels 5 and 7 give the next text with 10, and level 10 gives the last
// text. Level 11 gives no value, as does a list of fewer than two marks, and the caller then
// leaves its label alone.
std::optional<std::string> Module100TabPage::ProgressText(int32_t level, const std::vector<int32_t>& m,
                                                          const std::string& name) {
    const size_t count = m.size();
    if (count < 2) return std::nullopt;
    if (level < m[1]) return FormatIndexedSafe(Text(kTextFirstMark), {Dec(m[1]), name});
    for (size_t i = 1; i < count; ++i) {
        if (level < m[i]) return FormatIndexedSafe(Text(kTextNextMark), {Dec(m[i]), name});
        // The last mark reached has no next one: the text of the last mark.
        if (level == m[i]) {
            if (i + 1 < count) return FormatIndexedSafe(Text(kTextNextMark), {Dec(m[i + 1]), name});
            return FormatIndexedSafe(Text(kTextLastMark), {name});
        }
    }
    return std::nullopt;
}

// Redraws the page for one record. It picks the layout and reads the stage's row first; a stage at
// level 0 fills the start view and returns, while a begun stage goes on to rewards, ring, stats,
// costs, wear state and milestone effects. Costs computed here are kept for the click handlers.
void Module100TabPage::Refresh(const Module100EntryPtr& shown) {
    entry = shown;
    // The advance button is the last widget SetUp creates, so without it the page is not ready.
    // The record is remembered above, and fresh information is requested to bring about another
    // redraw.
    if (!advanceButton || !entry) {
        framework::Send(AppFacade::Instance(), Module100Note::RequestInfo);
        return;
    }
    const int32_t level = entry->Level;
    // Shown again on each redraw because the branch for the top level hides them.
    Show(autoBuy.get(), true);
    Show(itemCostDisplay.get(), true);
    Show(purchaseCostDisplay.get(), autoBuy->GetState());
    ApplyLayout(level != 0);
    const framework::JsonValue* table = Module100Table::Get();
    // Rows are keyed by stage number, so stage 3 reads "3". A row that is no object is dropped,
    // and the texts read from it below become empty.
    row = config::NodeAt(table, Dec(entry->Stage));
    if (row && !row->IsObject()) row = nullptr;
    levelMarks = ArrayAt(row, n::kModule100LevelMarksKey);
    // This key has three uses: it leads to the display name in Module93's table, it names the icon
    // picture, and it is compared with WornKey. A key of "7" looks up "7.name".
    const std::string nameKey = StringOf(row, n::kModule100NameKey);
    const std::string displayName = StringOf(Module93Table::Get(), nameKey + n::kModule100DisplayNameSuffix);
    const std::vector<int32_t> marks = Marks();
    if (auto text = ProgressText(level, marks, displayName)) progressTextLabel->SetText(*text);
    const std::string title = StringOf(row, n::kModule100TitleKey);
    // The path comes out as "stats.nameKey", and the second one as "stats.second"; StatKeys turns
    // the values found there into the names shown.
    const std::string firstStat =
        StatKeys::NameOf(StringOf(row, std::string(n::kModule100StatsKey) + "." + n::kModule100NameKey));
    const std::string secondStat =
        StatKeys::NameOf(StringOf(row, std::string(n::kModule100StatsKey) + "." + n::kModule100SecondStatKey));
    // Stays on the page because OnActionClicked reads the begin cost from it later. The pointer is
    // valid as long as Module100Table keeps its table.
    costTable = ArrayAt(row, n::kModule100CostsKey);
    icon->SetSpriteName(
        framework::AssetPaths::BundlePathMapped(n::kModule100IconsBundle, nameKey, n::kModule100PictureFolder));
    if (level == 0) {
        requirementLabel->SetText(FormatIndexedSafe(Text(kTextRequirement), {title, title}));
        startStatsLabel->SetText(FormatIndexedSafe(Text(kTextStartStats), {firstStat, secondStat}));
        descriptionLabel->SetText(StringOf(row, n::kModule100DescriptionKey));
        // Emptied first, because the pieces below are appended to the label's present text and
        // would otherwise pile up on each redraw.
        costLinesLabel->SetText("");
        costLinesLabel->SetText(costLinesLabel->GetText() + Text(kTextBeginCost));
        // Cost row 0 is the price of beginning the stage; row n is the price of leaving level n.
        const std::string itemId = StringOf(costTable, n::kModule100BeginItemPath);
        const int32_t count = IntOf(costTable, n::kModule100BeginCountPath);
        const std::string description = Description(itemId, count, costLinesLabel.get());
        // A stage without requirements gets the item line alone, under a different prefix, and is
        // done.
        if (CountOf(ArrayAt(row, n::kModule100RequirementKey)) < 1) {
            costLinesLabel->SetText(costLinesLabel->GetText() + TextTable::Concat({Key(n::kModule100TextCostPrefix3),
                                                                                   Text(kTextCostItem), description}));
            return;
        }
        // requirementKey names another row of the same table: a value of "2" reads "2.name" for
        // the name to show.
        const std::string requiredName =
            StringOf(table, StringOf(row, n::kModule100RequirementNameKey) + n::kModule100RequiredNameSuffix);
        costLinesLabel->SetText(
            costLinesLabel->GetText() + Key(n::kModule100TextCostPrefix1) +
            FormatIndexedSafe(Text(kTextRequired), {requiredName, StringOf(row, n::kModule100RequirementValueKey)}));
        costLinesLabel->SetText(costLinesLabel->GetText() + TextTable::Concat({Key(n::kModule100TextCostPrefix2),
                                                                               Text(kTextCostItem), description}));
        return;
    }
    // A begun stage.
    const framework::JsonValue* rewards = ArrayAt(row, n::kModule100RewardsKey);
    // Stops at the shorter of the two lists: five rewards still fill three cells, and two rewards
    // leave the third cell untouched. An item that cannot be looked up gives its cell null data.
    for (size_t i = 0; i < CountOf(rewards) && i < cells.size(); ++i) {
        std::shared_ptr<framework::ItemData> item;
        try {
            item = ui::ItemUtil::GetItemDataFor(StringOf(rewards, Dec(int64_t(i))));
        } catch (const std::exception&) {}
        if (item) item->count = 0;
        if (!cells[i]) continue;
        cells[i]->SetData(item);
        // Applies the look the cell already has once more after the new data. Whether it should
        // change is decided in RefreshCells and in the milestone branch below.
        cells[i]->SetSelectedLook(cells[i]->selectedLook);
    }
    // Has to be set before the Threshold calls below, which read this member and not the row.
    cellThresholds = ArrayAt(row, n::kModule100ThresholdsKey);
    const framework::JsonValue* levels = ArrayAt(row, n::kModule100LevelsKey);
    titleLabel->SetText(title + Key(n::kModule100TextTitleSeparator) +
                        FormatIndexedSafe(Text(kTextLevel), {Dec(level)}));
    const int32_t t1 = Threshold(1), t2 = Threshold(2), top = Module100Data::TopLevel;
    // A span of zero or less counts as full, which avoids dividing by zero; other results are held
    // between 0 and 1.
    auto fill = [](ui::GameSprite* s, int32_t part, int32_t whole) {
        if (s) s->SetFillAmount(whole > 0 ? std::clamp(float(part) / float(whole), 0.0f, 1.0f) : 1.0f);
    };
    // The arcs share the levels out between them. With thresholds 14 and 28 and a top level of 42,
    // level 14 fills the first arc completely, and level 20 fills the second to 6/14, about 0.43.
    // Arcs before the current one are shown with the fill they have.
    if (level <= t1) {
        Show(segments[0].get(), true);
        Show(segments[1].get(), false);
        Show(segments[2].get(), false);
        fill(segments[0].get(), level, t1);
    } else if (level <= t2) {
        Show(segments[0].get(), true);
        Show(segments[1].get(), true);
        Show(segments[2].get(), false);
        fill(segments[1].get(), level - t1, t2 - t1);
    } else {
        for (auto& s : segments) Show(s.get(), true);
        fill(segments[2].get(), level - t2, top - t2);
    }
    // The level rows count from 0: level 9 has its values in row 8, and row 9 holds the next
    // level's.
    const std::string current = Dec(level - 1);
    const std::string separator = Key(n::kModule100TextStatSeparator);
    auto levelValue = [&](const std::string& index, const char* key) { return StringOf(levels, index + "." + key); };
    currentStatsLabel->SetText(firstStat + separator + levelValue(current, n::kModule100LevelFirstKey) + "\n" +
                               secondStat + separator + levelValue(current, n::kModule100LevelSecondKey));
    // With 42 rows, level 41 still shows the values of row 41, and level 42 shows the text for the
    // top instead.
    if (size_t(level) < CountOf(levels))
        nextStatsLabel->SetText(levelValue(Dec(level), n::kModule100LevelFirstKey) + "\n" +
                                levelValue(Dec(level), n::kModule100LevelSecondKey));
    else
        nextStatsLabel->SetText(Text(kTextTopStats));
    levelTextLabel->SetText(levelValue(current, n::kModule100LevelTextKey));
    const int32_t levelMax = IntOf(levels, current + "." + n::kModule100LevelMaxKey);
    const std::string barSeparator = Key(n::kModule100TextBarSeparator);
    // The cost row at the current level prices the next step. Running past the last row is how
    // this page recognises that no further step can be bought.
    if (size_t(level) < CountOf(costTable)) {
        const std::string itemId = StringOf(costTable, Dec(level) + n::kModule100ItemSuffix);
        try {
            // A failed lookup leaves no item, which further down means an empty name and a price
            // of 0.
            costItem = ui::ItemUtil::GetItemData(itemId);
        } catch (const std::exception&) {
            costItem = nullptr;
        }
        costItemName = costItem ? costItem->itemName : "";
        const int32_t required = IntOf(costTable, Dec(level) + n::kModule100CountSuffix);
        const int32_t amount = IntOf(costTable, Dec(level) + n::kModule100AmountSuffix);
        costCaptionLabel->SetText(Text(kTextCostItem) + Description(itemId, required, costCaptionLabel.get()));
        itemCostDisplay->SetObject(CostText(amount, kCurrencyKind, true));
        // This flag and the missing count are read on the next advance click, so that click judges
        // by the state of the last redraw.
        hasEnoughItems = HasEnough(itemId, required);
        missingCount = MissingCount(required, OwnedCount(itemId));
        int64_t held = 0;
        try {
            // When the amount cannot be read, held stays 0 and the refresh goes on.
            held = scene::CostCheck::OwnAmount(kCurrencyKind);
        } catch (const std::exception&) {}
        const int32_t extra = ExtraAmount(amount, int32_t(held));
        const int32_t price = costItem ? costItem->price : 0;
        // The purchase price joins the extra amount with the missing items: an extra of 200 and
        // three missing items at 5 each show 215.
        purchaseCostDisplay->SetObject(Key(n::kModule100TextPurchasePrefix) +
                                       CostText(extra + price * missingCount, kPriceKind, false) +
                                       Key(n::kModule100TextPurchaseSuffix));
        progressBar->SetValue(entry->Progress);
        progressBar->SetText(Dec(entry->Progress) + barSeparator + Dec(levelMax));
    } else {
        // At the top nothing is left to buy: the cost displays and the toggle go, the button is
        // disabled, and the bar is drawn full with its maximum on both sides of the separator.
        Show(purchaseCostDisplay.get(), false);
        costCaptionLabel->SetText(Text(kTextTopCost));
        Show(autoBuy.get(), false);
        Show(itemCostDisplay.get(), false);
        advanceButton->SetEnabled(false);
        progressBar->SetValue(levelMax);
        progressBar->SetText(Dec(levelMax) + barSeparator + Dec(levelMax));
    }
    // A missing or zero maximum becomes 1, so the bar gets a positive range.
    progressBar->SetMax(levelMax > 0 ? levelMax : 1);
    const bool worn = Module100Data::SelectedStage == entry->Stage;
    // Name and caption change together: the name decides whether a click sends the stage or 0, and
    // the caption tells the player which.
    wearButton->gameObject()->SetName(worn ? n::kModule100RemoveButton : n::kModule100WearButton);
    wearButton->SetText(Text(worn ? kTextRemove : kTextWear));
    // The first mark that counts is at index 1. Without one the limit is 0, which any begun level
    // meets.
    const int32_t firstMark = marks.size() > 1 ? marks[1] : 0;
    // A set WornKey decides the marker both ways. Otherwise the own look is asked, and the marker
    // is changed only if that look carries this stage.
    if (Module100Data::WornKey != 0) {
        Show(wornMarker.get(), nameKey == Dec(Module100Data::WornKey));
    } else if (auto own = Own()) {
        const scene::PlayerLook* look = scene::FindLook(*own);
        if (look && look->attachmentValue == entry->Stage) Show(wornMarker.get(), level >= firstMark);
    }
    // Calls by name after a quarter of a second; the string must match the one in RegisterTypes.
    Invoke("RefreshCells", 0.25f);
    if (cellThresholds) {
        // A reference into the shared data: assigning the level marks this step as handled. With a
        // threshold of 14, a before of 13 and level 14 start the effect and set before to 14, so
        // another redraw at level 14 starts nothing.
        int32_t& before = Module100Data::LevelBeforeLastAction;
        if (before == Threshold(0) - 1 && level == Threshold(0)) {
            before = level;
            RequestEffect(1, n::kModule100SecondEffectFolder, n::kModule100Effect1);
        } else if (ReachedCellThreshold()) {
            for (size_t i = 0; i < cells.size() && i < 3; ++i)
                if (cells[i]) cells[i]->SetSelectedLook(level < Threshold(int32_t(i)));
            before = level;
            if (preview) preview->CopyAppearance(*DisplayCopy({entry->Stage, level, true, false, true}));
            RequestEffect(2, n::kModule100EffectFolder, n::kModule100Effect2);
        } else if (ReachedLevelMark()) {
            before = level;
            RequestEffect(5, n::kModule100EffectFolder, n::kModule100Effect5);
        }
    }
    // Overrides the grey state from ApplyLayout: a begun stage keeps a grey icon until its first
    // mark is reached.
    if (icon) icon->SetGrey(level < firstMark);
}

// Switches between the start and progress views and moves the widgets both share. A stage not yet
// begun previews the character at the top level, a begun one at its real level.
void Module100TabPage::ApplyLayout(bool begun) {
    if (!entry) return;
    const int32_t form = OwnForm();
    auto look = DisplayCopy({entry->Stage, begun ? entry->Level : Module100Data::TopLevel, false, false, true});
    if (begun) {
        if (preview) {
            preview->Place(233, form == 3 ? -392 : -382, -200);
            // After the first build a begun stage's preview is left alone here; a reached
            // threshold or a changed own stage updates it elsewhere.
            if (firstBuild) preview->CopyAppearance(*look);
        }
        Place(pedestal.get(), 237, -386, 0);
        Place(progressTextLabel.get(), 581, -189, 0);
        Place(icon.get(), 524, -221, 0);
        if (icon) icon->SetSize(80, 80);
        Place(sidePanel.get(), 691, -291, 0);
        if (sidePanel) sidePanel->SetDimensions(448, 254);
    } else {
        if (preview) {
            preview->Place(226, form == 3 ? -330 : -320, -200);
            preview->CopyAppearance(*look);
        }
        Place(pedestal.get(), 223, -320, 0);
        Place(progressTextLabel.get(), 530, -119, 0);
        Place(icon.get(), 575, -189, 0);
        if (icon) icon->SetSize(85, 85);
        Place(sidePanel.get(), 691, -218, 0);
        if (sidePanel) sidePanel->SetDimensions(448, 400);
    }
    if (icon) icon->SetGrey(!begun);
    Show(startView.get(), !begun);
    Show(progressView.get(), begun);
}

// Runs from the delayed call in Refresh and does its work once per SetUp. A redraw at level 0
// returns before that call, so the flag stays set until a begun stage is shown.
void Module100TabPage::RefreshCells() {
    if (!firstBuild || !entry) return;
    // A cell has the selected look while its threshold is still ahead: with a threshold of 14,
    // level 13 sets it and level 14 removes it.
    for (size_t i = 0; i < CountOf(cellThresholds) && i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetSelectedLook(entry->Level < Threshold(int32_t(i)));
    firstBuild = false;
}

// Answers a change of the worn stage without a full redraw: it updates the wear button and marker,
// then shows the character as it looks now. The preview takes stage and level from the own look,
// not from the page's record.
void Module100TabPage::ShowOwnAppearance() {
    if (entry && entry->Level != 0 && wearButton) {
        const bool worn = Module100Data::SelectedStage == entry->Stage;
        wearButton->gameObject()->SetName(worn ? n::kModule100RemoveButton : n::kModule100WearButton);
        wearButton->SetText(Text(worn ? kTextRemove : kTextWear));
        const std::vector<int32_t> marks = Marks();
        if (worn) Show(wornMarker.get(), entry->Level >= (marks.size() > 1 ? marks[1] : 0));
    }
    if (preview) {
        auto own = Own();
        const scene::PlayerLook* look = own ? scene::FindLook(*own) : nullptr;
        preview->CopyAppearance(
            *DisplayCopy({look ? look->attachmentValue : 0, look ? look->attachmentLevel : 0, false, false, true}));
    }
}

// True for a single step onto threshold 1 or 2: from 27 to 28 with a threshold of 28, but not from
// 26 to 28. Threshold 0 is tested separately in Refresh because it has its own effect.
bool Module100TabPage::ReachedCellThreshold() const {
    if (!entry) return false;
    const int32_t before = Module100Data::LevelBeforeLastAction, level = entry->Level;
    return (before == Threshold(1) - 1 && level == Threshold(1)) ||
           (before == Threshold(2) - 1 && level == Threshold(2));
}

bool Module100TabPage::ReachedLevelMark() const {
    if (!entry) return false;
    const std::vector<int32_t> m = Marks();
    if (m.size() < 2) return false;
    // Mark 0 is left out, and the same rule of one single step applies.
    for (size_t i = 1; i < m.size(); ++i)
        if (Module100Data::LevelBeforeLastAction == m[i] - 1 && entry->Level == m[i]) return true;
    return false;
}

// The number is not used. The callback recognises the effect by its path, so the pair of name and
// folder passed here must also stand in the tables of OnMilestoneEffectLoaded.
void Module100TabPage::RequestEffect(int32_t, const char* folder, const char* name) {
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(name, folder),
        framework::LoadCallback(this, &Module100TabPage::OnMilestoneEffectLoaded), {}, {}, {}, 2);
}

// Receives the bundles of the five milestone effects. It finds out which one arrived, replaces
// that effect's earlier object, places the new one and registers the timed callback that will end
// it.
void Module100TabPage::OnMilestoneEffectLoaded(framework::LoadParam& loaded) {
    const char* names[5] = {n::kModule100Effect1, n::kModule100Effect2, n::kModule100Effect3, n::kModule100Effect4,
                            n::kModule100Effect5};
    const char* folders[5] = {n::kModule100SecondEffectFolder, n::kModule100EffectFolder, n::kModule100EffectFolder,
                              n::kModule100EffectFolder, n::kModule100EffectFolder};
    engine::Handle<engine::GameObject>* fields[5] = {&effect1, &effect2, &effect3, &effect4, &effect5};
    int32_t chosen = -1;
    // Index 0 to 4 stands for effect 1 to 5 in all three tables, so they must keep the same order.
    // The first equal path wins.
    for (int32_t i = 0; i < 5 && chosen < 0; ++i)
        if (loaded.path == framework::AssetPaths::BundlePath(names[i], folders[i])) chosen = i;
    if (chosen < 0) return;
    engine::Handle<engine::GameObject>& field = *fields[chosen];
    if (field) engine::Object::Destroy(field.get());
    field = {};
    // Index 2 is the third effect, which takes over from the stage effect shown while it was
    // loading.
    if (chosen == 2 && stageEffect) stageEffect->SetActive(false);
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, names[chosen]);
    // This load's reference goes back once, under its own path.
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!copy) return;
    field = copy;
    copy->SetName(n::kModule100EffectName);
    engine::Transform* t = copy->transform();
    const int32_t level = entry ? entry->Level : 0;
    auto rowOf = [&](int32_t r) { return Vector3(kCellPositions[r][0], kCellPositions[r][1], -10); };
    switch (chosen) {
        case 0:
            if (engine::GameObject* anchors = ui::GameObjectUtil::FindCached7())
                if (engine::Transform* part = anchors->transform()->Find(n::kModule100MovedSceneName)) {
                    // Remembered because the part is pushed far aside for this effect;
                    // OnEffectTick or Close moves it back.
                    movedScenePart = engine::Handle<engine::Transform>(part);
                    movedScenePart->SetLocalPosition(Vector3(5000, 0, 0));
                }
            t->SetLocalPosition(Vector3(5000, 0, -8000));
            // The effect's own glow is not wanted over the far preview.
            if (engine::Transform* child = t->Find(n::kModule100Effect1Child))
                if (engine::Handle<engine::Component> c =
                        child->gameObject()->GetComponent(n::kModule100Effect1Component))
                    engine::Object::Destroy(c.get());
            break;
        case 1:
            t->SetParent(transform(), false);
            // The second effect sits on the cell just earned: threshold 1 gives row 0, threshold 2
            // gives row 1, other levels row 2.
            t->SetLocalPosition(rowOf(level == Threshold(1) ? 0 : level == Threshold(2) ? 1 : 2));
            break;
        case 2: {
            t->SetParent(transform(), false);
            // The third effect goes one cell further than the second: row 1 turned by 240 degrees,
            // row 2 by 120, or back to row 0 unturned.
            const bool first = level == Threshold(1), second = level == Threshold(2);
            t->SetLocalPosition(rowOf(first ? 1 : second ? 2 : 0));
            t->SetLocalEulerAngles(Vector3(0, 0, first ? 240.0f : second ? 120.0f : 0.0f));
            break;
        }
        case 3:
            t->SetParent(transform(), false);
            t->SetLocalPosition(Vector3(237, -156, -200));
            break;
        default:
            t->SetParent(transform(), false);
            // The fifth effect lies where ApplyLayout puts the icon of a begun stage, so the two
            // places must be changed together.
            t->SetLocalPosition(Vector3(524, -221, -10));
            break;
    }
    t->SetLocalScale(Vector3(1, 1, 1));
    ui::GameObjectUtil::RefreshShaders(t, false);
    spawnedObjects.push_back(copy);
    // The first effect has its own duration. OnEffectTick takes this listener off again, so it
    // serves one effect.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(chosen == 0 ? kFirstEffectTicks : kEffectTicks, -1,
                      framework::ChannelListener(this, &Module100TabPage::OnEffectTick));
    if (chosen == 0) {
        milestonePreview = std::make_unique<scene::PlayerModelPreview>();
        // The large preview opens with the stage that was selected at the click, at the top level;
        // after 3.5 seconds RefreshPreviewLook changes it to this page's stage.
        milestonePreview->Build(ui::GameObjectUtil::FindCached8(),
                                DisplayCopy({stageAtClick, Module100Data::TopLevel, true, true, false}), nullptr, 0,
                                -150, -200, 0, 170, 0, 1.5f);
        Invoke("RefreshPreviewLook", 3.5f);
    }
}

void Module100TabPage::RefreshPreviewLook() {
    // The effect may have ended or the page closed during the delay, and the preview is then gone.
    if (!milestonePreview || !entry) return;
    milestonePreview->SetDisplayData(DisplayCopy({entry->Stage, Module100Data::TopLevel, true, true, false}));
}

// Ends the effect on screen and starts its successor. The second effect leads to the third and the
// third to the fourth; the first, fourth and fifth have none. Each successor registers this
// callback anew once it is loaded.
void Module100TabPage::OnEffectTick() {
    auto destroy = [](engine::Handle<engine::GameObject>& h) {
        if (h) engine::Object::Destroy(h.get());
        h = {};
    };
    destroy(effect1);
    if (milestonePreview) {
        milestonePreview->Destroy();
        milestonePreview.reset();
    }
    const int32_t level = entry ? entry->Level : 0;
    if (effect2) {
        destroy(effect2);
        if (stageEffect) {
            stageEffect->transform()->SetLocalPosition(Vector3(238, -215, -200));
            stageEffect->SetActive(true);
            // The bridge effect turns with the threshold reached: 0 degrees for the first, 240 for
            // the second, 120 otherwise.
            const float angle = level == Threshold(1) ? 0.0f : level == Threshold(2) ? 240.0f : 120.0f;
            stageEffect->transform()->SetLocalEulerAngles(Vector3(0, 0, angle));
        }
        RequestEffect(3, n::kModule100EffectFolder, n::kModule100Effect3);
    }
    if (effect3) {
        destroy(effect3);
        RequestEffect(4, n::kModule100EffectFolder, n::kModule100Effect4);
    }
    destroy(effect4);
    if (movedScenePart) movedScenePart->SetLocalPosition(Vector3(0, 0, 0));
    destroy(effect5);
    // Taken off after each run; otherwise the next effect would add to a listener that is still
    // there.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module100TabPage::OnEffectTick));
}

// Gives back what the page holds and empties the handles and lists, so later calls find them
// unset.
void Module100TabPage::Close() {
    for (ui::GameSprite* s : {picture.get(), icon.get(), segments[0].get(), segments[1].get(), segments[2].get()})
        if (s) s->DestroySprite();
    picture = icon = {};
    for (auto& s : segments) s = {};
    if (lastCell) lastCell->Clear();
    lastCell = {};
    for (auto& cell : cells) {
        if (!cell) continue;
        // The cell is cleared while its object still exists, then the object is destroyed.
        cell->Clear();
        engine::Object::Destroy(cell->gameObject());
    }
    cells.clear();
    for (const std::string& path : loadedPaths) framework::ResourceLoader::Instance().Release(path);
    loadedPaths.clear();
    // Effects that OnEffectTick has already ended are still in this list, hence the test on each
    // handle.
    for (auto& object : spawnedObjects)
        if (object) engine::Object::Destroy(object.get());
    spawnedObjects.clear();
    if (preview) preview->Destroy();
    preview.reset();
    // An effect on screen at close leaves nothing behind: the scene part it
    // moved away goes back and its large preview goes with it.
    if (movedScenePart) movedScenePart->SetLocalPosition(Vector3(0, 0, 0));
    movedScenePart = {};
    if (milestonePreview) milestonePreview->Destroy();
    milestonePreview.reset();
    // Without this, a callback still waiting for an effect's end would reach a page that has been
    // closed.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module100TabPage::OnEffectTick));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule100PictureBundle, n::kModule100PictureFolder));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule100SecondPictureBundle, n::kModule100PictureFolder));
}

// ---------------------------------------------------------------- buttons

void Module100TabPage::OnActionClicked(engine::GameObject* clicked) {
    // Taken before any request goes out, because the selected stage may be different by the time
    // the first effect loads and shows the earlier one.
    stageAtClick = Module100Data::SelectedStage;
    if (!clicked || !entry) return;
    const std::string& name = clicked->name();
    if (name == n::kModule100RemoveButton) {
        // Taking off is sent as a choice of stage 0; putting on sends the page's stage.
        framework::Send(AppFacade::Instance(), Module100Note::RequestChoice, int32_t{0});
        return;
    }
    if (name == n::kModule100WearButton) {
        framework::Send(AppFacade::Instance(), Module100Note::RequestChoice, int32_t{entry->Stage});
        return;
    }
    if (name != n::kModule100BeginButton && name != n::kModule100AdvanceButton) return;
    const std::string beginId = StringOf(costTable, n::kModule100BeginItemPath);
    const int32_t owned = OwnedCount(beginId);
    const int32_t required = IntOf(costTable, n::kModule100BeginCountPath);
    const bool autoOn = autoBuy && autoBuy->GetState();
    // Beginning checks the begin cost with the count owned now. With 5 required, 3 owned and auto
    // buy off, the tip opens for the 2 missing.
    if (owned < required && !autoOn && entry->Level == 0) {
        ShowBeginTip(beginId, required, owned);
        return;
    }
    // A stage at level 0 has passed the test above. The confirmation is reset, so a direct click
    // asks for a purchase only through the toggle.
    if (hasEnoughItems || autoOn || entry->Level == 0) {
        purchaseConfirmed = false;
        SendActionRequest();
        return;
    }
    ShowAdvanceTip();
}

void Module100TabPage::ShowTip(int32_t total, int32_t missing, const std::shared_ptr<framework::ItemData>& item,
                               const std::string& itemName) {
    // Set before the tip opens, so the request its confirm button sends carries flag 1. The next
    // click that sends directly resets it.
    purchaseConfirmed = true;
    ui::KeyedTipPopup::SetVisible(false);
    // Quality is held between 0 and 6 to stay within the colour list; without an item it is 0.
    const std::string coloured = scene::TextHelpers::FormatFixedText(
        itemName, ui::ItemUtil::QualityColorCodes()[size_t(std::clamp(item ? item->quality : 0, 0, 6))]);
    const std::string message = FormatIndexedSafe(
        Key(n::kModule100TextTip), {Dec(total), Key(scene::CostCheck::kNameKeys[kPriceKind]), Dec(missing), coloured});
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module100TabPage::SendActionRequest);
    ui::KeyedTipPopup::Show(n::kModule100TipKey, message, std::move(confirm), {}, std::nullopt,
                            itemName + Text(kTextTitleSuffix));
    // A held advance button would keep running its handler while the tip waits for an answer.
    StopHoldRepeat();
}

void Module100TabPage::ShowBeginTip(const std::string& itemId, int32_t required, int32_t owned) {
    // If the key is already answered, no tip opens and nothing is sent; the held button just stops
    // repeating.
    if (ui::KeyedTipPopup::Answered(n::kModule100TipKey)) {
        StopHoldRepeat();
        return;
    }
    std::shared_ptr<framework::ItemData> item;
    try {
        item = ui::ItemUtil::GetItemData(itemId);
    } catch (const std::exception&) {}
    const int32_t shortfall = MissingCount(required, owned);
    // The total is price times shortfall: 3 missing at 20 each give 60. An item that could not be
    // found has price 0 and no name.
    ShowTip((item ? item->price : 0) * shortfall, shortfall, item, item ? item->itemName : "");
}

void Module100TabPage::ShowAdvanceTip() {
    if (ui::KeyedTipPopup::Answered(n::kModule100TipKey)) {
        StopHoldRepeat();
        return;
    }
    // Uses the item, name and missing count stored by the last redraw, so they match the costs on
    // the page.
    ShowTip((costItem ? costItem->price : 0) * missingCount, missingCount, costItem, costItemName);
}

void Module100TabPage::StopHoldRepeat() {
    if (advanceButton) advanceButton->StopRepeat();
}

// Reached directly from a click and from the tip's confirm button. Stage and level are read at the
// moment of sending, so a record that arrived while the tip was open is the one used. The flag is
// 1 when auto buy is on or the tip was confirmed.
void Module100TabPage::SendActionRequest() {
    if (!entry) return;
    const bool autoOn = autoBuy && autoBuy->GetState();
    BodyTable body{{n::kModule100StageKey, int32_t{entry->Stage}},
                   {n::kModule100FlagKey, int32_t{autoOn || purchaseConfirmed ? 1 : 0}},
                   {n::kModule100LevelBeforeKey, int32_t{entry->Level}}};
    framework::Send(AppFacade::Instance(), Module100Note::RequestAction, body);
}

void Module100TabPage::OnSkipTipToggled(bool) {
    // Reads the state from the toggle itself and ignores the argument.
    const bool on = autoBuy && autoBuy->GetState();
    ui::KeyedTipPopup::answers[n::kModule100TipKey] = on;
    // The purchase cost and the note take turns: exactly one of the two is wanted at a time.
    Show(purchaseCostDisplay.get(), on);
    Show(purchaseNoteLabel.get(), !on);
}

// Registers the six page classes with the engine. The two named methods are the ones Invoke calls,
// so renaming one means changing the string at its call as well.
void Module100TabPage::RegisterTypes() {
    auto add = []<class P>(const char* name) {
        engine::Class<P>(name)
            .template Base<engine::MonoBehaviour>()
            .Method("RefreshCells", &Module100TabPage::RefreshCells)
            .Method("RefreshPreviewLook", &Module100TabPage::RefreshPreviewLook);
    };
    // The page type appears in no argument and cannot be deduced, which is why the call operator
    // is written out.
    add.template operator()<Module100Page0>(n::kModule100Page0Name);
    add.template operator()<Module100Page1>(n::kModule100Page1Name);
    add.template operator()<Module100Page2>(n::kModule100Page2Name);
    add.template operator()<Module100Page3>(n::kModule100Page3Name);
    add.template operator()<Module100Page4>(n::kModule100Page4Name);
    add.template operator()<Module100Page5>(n::kModule100Page5Name);
}

// Each page builds its widgets first and asks for the stage information afterwards, so the answer
// finds something to fill.
#define FEATURES_MODULE100_PAGE_SETUP(Index)                                \
    void Module100Page##Index::SetUp() {                                    \
        Module100TabPage::SetUp();                                          \
        framework::Send(AppFacade::Instance(), Module100Note::RequestInfo); \
    }
FEATURES_MODULE100_PAGE_SETUP(0)
FEATURES_MODULE100_PAGE_SETUP(1)
FEATURES_MODULE100_PAGE_SETUP(2)
FEATURES_MODULE100_PAGE_SETUP(3)
FEATURES_MODULE100_PAGE_SETUP(4)
FEATURES_MODULE100_PAGE_SETUP(5)
#undef FEATURES_MODULE100_PAGE_SETUP

// ================================================================ mediator

Module100Mediator::Module100Mediator(Module100Window* window) : WindowMediator(NAME, window) {}

// Must list the same notifications that HandleNotification tests for; a new one needs an entry
// here and a branch there.
std::vector<std::string> Module100Mediator::ListNotificationInterests() {
    using N = Module100Note;
    return {N::InfoUpdated.Name(), N::EntryUpdated.Name(), N::StageChanged.Name()};
}

void Module100Mediator::HandleNotification(framework::INotification& notification) {
    Module100Window* w = Window();
    if (!w) return;
    using N = Module100Note;
    if (N::InfoUpdated.Matches(notification)) {
        w->OnInfoUpdated();
    } else if (N::EntryUpdated.Matches(notification)) {
        const Module100EntryPtr* e = framework::BodyOf(N::EntryUpdated, notification);
        // A notification without a body becomes null, which OnEntryUpdated ignores.
        w->OnEntryUpdated(e ? *e : nullptr);
    } else if (N::StageChanged.Matches(notification)) {
        w->OnStageChanged();
    }
}

// ================================================================ window

void Module100Window::RegisterType() {
    engine::Class<Module100Window>(n::kModule100WindowName).Base<ui::WindowBase>();
    Module100TabPage::RegisterTypes();
}

// The mediator is registered before Build so that answers to the pages' requests have a receiver.
// FirstDataPending is set beforehand too, as it lets the first answer choose the tab.
void Module100Window::OnBuilt() {
    tabMarks.clear();
    mediator = std::make_shared<Module100Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    FirstDataPending = true;
    Build();
}

void Module100Window::Build() {
    Init(kWindowW, kWindowH);
    // Falls back to the window's own object when there is no content root.
    engine::GameObject* frameRoot = contentRoot ? contentRoot.get() : gameObject();
    engine::Handle<engine::GameObject> bar = uikit::UITools::AddChild(frameRoot);
    bar->SetName(n::kModule100ShortcutBarName);
    bar->SetLayer(frameRoot->layer());
    bar->transform()->SetLocalPosition(Vector3(-146, -54, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(kShortcutGroup, n::kModule100WindowName);
    gameObject()->SetName(n::kModule100WindowName);
    tabView = UIFactory::CreateTabBar(gameObject());
    tabView->SetPosition(39, -107);
    tabView->SetUnderlineSize(937, 422);
    tabView->hidePages = false;
    // The order of these calls fixes the tab index: page i shows Entries[i], which is stage i + 1.
    tabView->AddPage<Module100Page0>();
    tabView->AddPage<Module100Page1>();
    tabView->AddPage<Module100Page2>();
    tabView->AddPage<Module100Page3>();
    tabView->AddPage<Module100Page4>();
    tabView->AddPage<Module100Page5>();
    tabView->SetUnderlineEnabled(true);
}

// Gives null for an index outside the six pages, a page object that is not there and a component
// of another type, so callers test the result.
Module100TabPage* Module100Window::PageAt(int32_t index) const {
    if (!tabView || index < 0 || index >= kPageCount) return nullptr;
    engine::GameObject* page = tabView->GetPage(index);
    if (!page || index >= int32_t(tabView->pageTypes.size())) return nullptr;
    return dynamic_cast<Module100TabPage*>(tabView->pageTypes[size_t(index)].find(page));
}

void Module100Window::OnInfoUpdated() {
    if (!tabView) return;
    const int32_t stage = Module100Data::SelectedStage;
    // A stage the tabs do not hold selects nothing.
    if (stage >= 1 && stage <= kPageCount && FirstDataPending) tabView->SetSelectedIndex(stage - 1);
    // Read after the selection above so that it names the tab now open; an index out of range
    // falls back to the first tab.
    int32_t index = tabView->GetSelectedIndex();
    const int32_t tabCount = int32_t(tabView->pageTypes.size());
    if (index > tabCount - 1 || index < 0) index = 0;
    auto shown = std::make_shared<Module100Entry>();
    // Without a record the page gets a new one at level 0, with its stage taken from the table:
    // tab 2 reads "tabs.2". The start view then appears.
    shown->Stage = IntOf(Module100Table::Get(), FormatIndexedSafe(n::kModule100TabStageFormat, {Dec(index)}));
    RefreshTabMarks();
    // Comes after the tab selection because it clears FirstDataPending; clearing it earlier would
    // keep the first data from choosing the tab.
    RefreshHint();
    if (index > 5) return;
    Module100TabPage* page = PageAt(index);
    if (!page) return;
    if (int32_t(Module100Data::Entries.size()) >= index + 1 && Module100Data::Entries[size_t(index)])
        shown = Module100Data::Entries[size_t(index)];
    page->Refresh(shown);
}

void Module100Window::OnEntryUpdated(const Module100EntryPtr& updated) {
    if (!updated) return;
    auto& entries = Module100Data::Entries;
    // A stage outside the known entries is refused: nothing is replaced.
    if (updated->Stage < 1 || updated->Stage > int32_t(entries.size())) {
        engine::Debug::LogWarning("Module100: entry of stage " + Dec(updated->Stage) + " outside the " +
                                  Dec(int64_t(entries.size())) + " known");
        return;
    }
    // Stage n lives at index n - 1, so an update for stage 2 replaces Entries[1].
    entries[size_t(updated->Stage - 1)] = updated;
    if (!tabView) return;
    const int32_t index = tabView->GetSelectedIndex();
    RefreshTabMarks();
    RefreshHint();
    if (index > 5) return;
    Module100TabPage* page = PageAt(index);
    // The list is up to date by now; a page showing another stage needs no redraw for this record.
    if (!page || !page->entry || page->entry->Stage != updated->Stage) return;
    page->Refresh(updated);
}

void Module100Window::OnStageChanged() {
    if (!tabView) return;
    const int32_t index = tabView->GetSelectedIndex();
    if (index > 5) return;
    if (Module100TabPage* page = PageAt(index)) page->ShowOwnAppearance();
}

// Highlights the tabs of stages not yet begun. Records at levels 5 and 0 under six tabs give false
// for the first tab and true for the other five.
void Module100Window::RefreshTabMarks() {
    tabMarks.clear();
    const int32_t tabCount = tabView ? int32_t(tabView->pageTypes.size()) : 0;
    for (int32_t i = 0; i < tabCount; ++i) {
        if (i >= int32_t(Module100Data::Entries.size()) || !Module100Data::Entries[size_t(i)])
            tabMarks.push_back(true);
        else
            tabMarks.push_back(Module100Data::Entries[size_t(i)]->Level < 1);
    }
    if (tabView) tabView->SetTabHighlights(tabMarks);
}

// Decides whether to point at the tab after the last known stage. With two records, the last being
// stage 2 at level 9, and row 3 requiring level 8, the hint is wanted: 9 >= 8, 2 <= 2 and 2 < 6.
void Module100Window::RefreshHint() {
    const int32_t count = int32_t(Module100Data::Entries.size());
    // FirstDataPending stays set here, so an empty list does not use up the automatic choice of
    // tab.
    if (count < 1) return;
    const Module100EntryPtr& last = Module100Data::Entries[size_t(count - 1)];
    const framework::JsonValue* nextRow = last ? config::NodeAt(Module100Table::Get(), Dec(last->Stage + 1)) : nullptr;
    if (!nextRow || !nextRow->IsObject()) {
        RemoveHint();
        FirstDataPending = false;
        return;
    }
    const framework::JsonValue* requirements = config::NodeAt(nextRow, n::kModule100RequirementKey);
    const int32_t required = IntOf(requirements, n::kModule100RequirementPath);
    const int32_t tabCount = tabView ? int32_t(tabView->pageTypes.size()) : 0;
    const bool wanted = last->Level >= required && count <= last->Stage && count < tabCount;
    // Loads when no hint is on screen; a hint already there is kept.
    if (wanted && !hintEffect) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule100HintEffect, n::kModule100EffectFolder),
            framework::LoadCallback(this, &Module100Window::OnHintLoaded), {}, {}, {}, 2);
    } else if (!wanted) {
        RemoveHint();
    }
    FirstDataPending = false;
}

void Module100Window::OnHintLoaded(framework::LoadParam& loaded) {
    // hintEffect is empty while a load is under way, so two loads can overlap; the later one
    // replaces the earlier object.
    RemoveHint();
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule100HintEffect);
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!copy) return;
    // With all six stages known by now there is no next tab to point at.
    const int32_t count = int32_t(Module100Data::Entries.size());
    if (count >= kPageCount) {
        engine::Object::Destroy(copy.get());
        return;
    }
    hintEffect = copy;
    engine::GameObject* frameRoot = contentRoot ? contentRoot.get() : gameObject();
    hintEffect->transform()->SetParent(frameRoot->transform(), false);
    hintEffect->transform()->SetLocalScale(Vector3(1.4f, 0.6f, 0));
    hintEffect->SetName(n::kModule100HintObject);
    // The record count is also the index of the next tab, and the test above keeps it below six
    // for this table.
    hintEffect->transform()->SetLocalPosition(Vector3(kHintPositions[count], kHintY, kHintZ));
    ui::GameObjectUtil::RefreshShaders(hintEffect->transform(), false);
}

void Module100Window::RemoveHint() {
    if (hintEffect) engine::Object::Destroy(hintEffect.get());
    // The emptied handle lets RefreshHint load the effect again when it is next wanted.
    hintEffect = {};
}

// Closes the pages that exist, then removes the hint and the mediator, after which notifications
// no longer reach this window through it.
void Module100Window::Close() {
    WindowBase::Close();
    for (int32_t i = 0; i < kPageCount; ++i)
        if (Module100TabPage* page = PageAt(i)) page->Close();
    RemoveHint();
    AppFacade::Instance().RemoveMediator(Module100Mediator::NAME);
    mediator.reset();
}

}  // namespace features
