/*
 * Runs the window in which a level is picked and a stage entered, or the Module02 window opened.
 * OnBuilt starts the atlas load and makes the fixed widgets; once the atlas load ends,
 * OnAssetsLoaded sends the info request, and Refresh draws the ring, the level row and the records
 * from Module01Data. Ready is set by the level row and cleared by a page switch, which holds back
 * further switches until the next refresh. FirstPage decides what the info request asks for and
 * how OnGo enters. After Close, closed_ keeps late model loads from adding objects.
 */
#include "features/module01/Module01Window.h"

#include <algorithm>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/module01/Module01.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01Names.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/StageInfoPopup.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout (design units of its 968 x 550 box)
constexpr int32_t kWidth = 968, kHeight = 550;
// The seven ring slots as (x, y, scale); slot 3 is the front.
constexpr float kRing[7][3] = {{609, -60, 0.45f},  {764, -119, 0.65f}, {741, -222, 0.86f}, {484, -244, 1.0f},
                               {231, -212, 0.86f}, {197, -114, 0.65f}, {359, -61, 0.45f}};
// One x for each level button, 83 units apart. The window copies them to LevelX, which is indexed
// by the level number less one.
constexpr float kLevelX[4] = {372, 455, 538, 621};
constexpr float kLevelRowY = -396;
constexpr int32_t kLevelW = 70, kLevelH = 44;
constexpr int32_t kIconSize = 96;
// Offset of the marker from the level button it marks. Level 2 puts it at x 455 - 1.2 = 453.8 and
// y -396 + 1 = -395.
constexpr float kMarkerDx = -1.2f, kMarkerDy = 1;
constexpr float kPageSpriteX = 481, kPageSpriteY = -173;
constexpr float kBackground1X = 485, kBackground1Y = -242;
constexpr int32_t kBackground1W = 943, kBackground1H = 474;
constexpr float kBackground2X = 492, kBackground2Y = -390;
constexpr int32_t kBackground2W = 484, kBackground2H = 94;
constexpr int32_t kButtonW = 125, kButtonH = 60, kButtonFont = 24;
constexpr int32_t kPage1X = 96, kPage1Y = -336, kPage2X = 96, kPage2Y = -405;
constexpr int32_t kGoX = 876, kGoY = -336, kModule02X = 876, kModule02Y = -405;
constexpr int32_t kRecordY = -442, kRecordH = 30, kWindowFont = 20;
constexpr int32_t kRecordAX = 35, kRecordAW = 180, kRecordBX = 250, kRecordBW = 300, kRecordCX = 460, kRecordCW = 600;
constexpr int32_t kHelpX = 74, kHelpY = -34;
constexpr int32_t kAmountX = 30, kAmountY = -50, kAmountW = 300;
constexpr int32_t kChapterX = 484, kChapterY = -323;
constexpr int32_t kCaptionX = 255, kCaptionY = -350, kCaptionW = 200;
constexpr float kLinkX = 90, kLinkY = -120, kOrnamentX = 483, kOrnamentY = -162;
constexpr float kCloseX = 960, kCloseY = -12, kCloseZ = -10, kTitleY = -22;
constexpr float kPedestalScale = 1.5f, kPedestalDy = -50, kPedestalZ = -1;
constexpr float kHighlightX = 1212, kHighlightY = -266, kHighlightZ = -10;
const Vector3 kHighlightScale{0.96f, 1.6f, 1};
constexpr int32_t kWindowLoadPriority = 2;
constexpr int32_t kPageTextA = 110221, kPageTextB = 110222, kHelpText = 110223;
// Shortest time between two page switches, measured in real time.
constexpr float kPageSwitchSeconds = 1.0f;
constexpr int32_t kLinkArgument = 5;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kChapterBottom{1.0f, 0.686f, 0.016f, 1};

std::string WindowText(const char* key) { return TextTable::GetText(key); }

// Without installed hooks the answer is no, and OnGo sends only the enter request.
bool StageEntryNoticeWanted() {
    IModule01Hooks* hooks = engine::Service<IModule01Hooks>::Get();
    return hooks && hooks->StageEntryNoticeWanted();
}

}  // namespace

// ---------------------------------------------------------------- chapter icon

void Module01ChapterIcon::ApplyScale(bool toIcon) {
    // The inner icon may not exist yet when SetScale is called, hence the test; Init applies the
    // stored scale again once the base has run.
    if (toIcon && icon) icon->transform()->SetLocalScale(Scale);
    transform()->SetLocalScale(Scale);
}

// The scale is stored as well as applied, because Init and ApplyIcon both put it back later.
void Module01ChapterIcon::SetScale(float sx, float sy, float sz) {
    Scale = Vector3(sx, sy, sz);
    ApplyScale(true);
}

void Module01ChapterIcon::Init() {
    IconCell::Init();
    ApplyScale(true);
}

// The cell's own scale is set again after the base has applied the sprite; the inner icon's scale
// is left as the base leaves it.
void Module01ChapterIcon::ApplyIcon(const std::string& spriteName, uikit::UISpriteAtlas* spriteAtlas) {
    IconCell::ApplyIcon(spriteName, spriteAtlas);
    ApplyScale(false);
}

// ---------------------------------------------------------------- window

Module01Window::Module01Window()
    : CaptionGo(WindowText(n::kModule01TextCaptionGo)),
      CaptionModule02(WindowText(n::kModule01TextCaptionModule02)),
      CaptionInfo(WindowText(n::kModule01TextCaptionInfo)),
      CaptionRecordA(WindowText(n::kModule01TextCaptionRecordA)),
      CaptionRecordB(WindowText(n::kModule01TextCaptionRecordB)),
      CaptionRecordC(WindowText(n::kModule01TextCaptionRecordC)),
      LevelX(std::begin(kLevelX), std::end(kLevelX)),
      LevelRowY(kLevelRowY) {
    // Splits the slot table into three parallel lists, so one index gives the x, y and scale of a
    // slot.
    for (const auto& slot : kRing) {
        RingX.push_back(slot[0]);
        RingY.push_back(slot[1]);
        RingScale.push_back(slot[2]);
    }
    // The plates get their own copy of the slots and stay in place, while the icons move from slot
    // to slot as the chapter changes.
    PlateX = RingX;
    PlateY = RingY;
    PlateScale = RingScale;
}

void Module01Window::Start() {
    auto table = framework::ConfigTables::Instance().Get(n::kModule01ConfigTable);
    // A table that is not an object is kept as null, so ChapterConfigName needs only a null test
    // before it looks up a row.
    ConfigTable = table && table->IsObject() ? table : nullptr;
    ChapterIcons.clear();
    LevelButtons.clear();
    Plates.clear();
    FirstPage = true;
    LastPageSwitch = 0;
    // Registered ahead of the base start, so that notes set off by that start find the mediator in
    // place. Close removes it by name.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module01Mediator>(this));
    WindowBase::Start();
}

std::string Module01Window::BundlePath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kModule01WindowName, "", ui::widgets::kAtlasBundleFolder),
        n::kModule01BundlePathCut);
}

// Unlike BundlePath this keeps the asset separator, because a sprite name follows it.
std::string Module01Window::SpritePath(const std::string& spriteName) {
    return framework::AssetPaths::BundlePathMapped(n::kModule01WindowName, spriteName, ui::widgets::kAtlasBundleFolder);
}

std::string Module01Window::PedestalBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule01PedestalBundle, n::kModule01ModelFolder);
}

std::string Module01Window::HighlightBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule01HighlightBundle, n::kModule01ModelFolder);
}

// The widgets built here do not use WindowAssets, so they need not wait for the load. The plates,
// level buttons, marker, link and ornament do use it and are made by Refresh.
void Module01Window::OnBuilt() {
    Init(kWidth, kHeight);
    LoadAssets();
    BuildWidgets();
}

void Module01Window::LoadAssets() {
    framework::ResourceLoader::Instance().LoadAtlas(
        BundlePath(), framework::LoadCallback(this, &Module01Window::OnAssetsLoaded), {}, {}, {}, kWindowLoadPriority);
}

void Module01Window::OnAssetsLoaded(framework::LoadParam& loaded) {
    WindowAssets = dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get());
    if (!WindowAssets) engine::Debug::LogError("Module01Window: no atlas in " + loaded.path);
    // Sent from the load's callback, so that a refresh drawn from the answer can hand the loaded
    // atlas to the plates and level buttons. The argument is 0 for the first page and 1 for the
    // second.
    framework::Send(framework::AppFacade::Instance(), Module01Note::RequestInfo, FirstPage ? 0 : 1);
    // The pedestal stands under the front of the ring from the first
    // build of the level row on.
    if (!Pedestal) LoadPedestal();
}

void Module01Window::LoadPedestal() {
    // A failed load comes back here through OnPedestalFailed, so this test is what ends the
    // retries once the window is closed.
    if (closed_) return;
    framework::ResourceLoader::Instance().LoadBundle(
        PedestalBundlePath(), framework::LoadCallback(this, &Module01Window::OnPedestalLoaded), {},
        framework::LoadStatusCallback(this, &Module01Window::OnPedestalFailed), {}, kWindowLoadPriority);
}

void Module01Window::OnPedestalFailed(framework::LoadRequest&) { LoadPedestal(); }

void Module01Window::OnPedestalLoaded(framework::LoadParam& loaded) {
    // An earlier pedestal is destroyed first, so no more than one stands under the ring.
    if (Pedestal) {
        engine::Object::Destroy(Pedestal.get());
        Pedestal = {};
    }
    if (!closed_) {
        Pedestal = scene::InstantiateAsset(loaded.bundle, n::kModule01PedestalPrefab);
        if (Pedestal) {
            Pedestal->SetName(n::kModule01PedestalName);
            Pedestal->transform()->SetParent(transform(), false);
            Pedestal->transform()->SetLocalScale(Vector3(kPedestalScale, kPedestalScale, kPedestalScale));
            Pedestal->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
            // Slot 3 is the front of the ring, at (484, -244), so the pedestal stands at (484,
            // -294).
            Pedestal->transform()->SetLocalPosition(Vector3(RingX[3], RingY[3] + kPedestalDy, kPedestalZ));
            // The load can end before or after the first level row is built. If it ends before,
            // the pedestal waits hidden and BuildLevelRow shows it; if after, Ready is already set
            // and it shows at once.
            Pedestal->SetActive(Ready);
        }
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module01Window::OnHighlightLoaded(framework::LoadParam& loaded) {
    // Every refresh with the action available loads the bundle again: the
    // window holds one reference to it (the close gives that back), the
    // others go at once, and so does the one of a load that ends after the
    // close.
    if (closed_ || highlightHeld_) framework::ResourceLoader::Instance().Release(loaded.path);
    if (closed_) return;
    highlightHeld_ = true;
    // Two refreshes before the first load ends: the later highlight stays.
    if (ActionHighlight) {
        engine::Object::Destroy(ActionHighlight.get());
        ActionHighlight = {};
    }
    ActionHighlight = scene::InstantiateAsset(loaded.bundle, n::kModule01HighlightPrefab);
    if (!ActionHighlight) return;
    ActionHighlight->SetName(n::kModule01HighlightName);
    ActionHighlight->transform()->SetParent(transform(), false);
    ActionHighlight->transform()->SetLocalPosition(Vector3(kHighlightX, kHighlightY, kHighlightZ));
    ActionHighlight->transform()->SetLocalScale(kHighlightScale);
    ui::GameObjectUtil::RefreshShaders(ActionHighlight->transform(), false);
}

void Module01Window::Layout() {
    // The base goes first, so the positions set below replace the ones it gives.
    WindowBase::Layout();
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(kCloseX, kCloseY, kCloseZ));
    // Half the width centres the title: for a width of 968 that is x 484.
    const Vector3 title(float(width / 2), kTitleY, 0);
    if (titleBar) {
        titleBar->gameObject()->SetActive(true);
        titleBar->transform()->SetLocalPosition(title);
    }
    if (titleLabel) {
        titleLabel->transform()->SetLocalPosition(title);
        titleLabel->SetText(WindowText(n::kModule01TextTitle));
    }
}

void Module01Window::BuildWidgets() {
    engine::GameObject* content = contentRoot.get();
    PageSprite =
        UIFactory::CreateSprite(content, SpritePath(n::kModule01SpritePage), kPageSpriteX, kPageSpriteY, 0, 1, 1);
    PageSprite->gameObject()->SetName(n::kModule01PageSpriteName);
    PageSprite->SetDepth(1);
    // No atlas is passed for the two backgrounds; their sprite comes from the shared skin, not
    // from the window's bundle.
    for (auto [x, y, w, h] : {std::tuple{kBackground1X, kBackground1Y, kBackground1W, kBackground1H},
                              {kBackground2X, kBackground2Y, kBackground2W, kBackground2H}}) {
        auto back = UIFactory::CreateButton(content, n::kModule01SpriteBackground, x, y);
        back->SetDimensions(w, h);
    }
    // All four large buttons are made here. The name matters for the page buttons: they share
    // OnPageButton, which tells them apart by name alone.
    auto button = [&](const std::string& text, int x, int y, const char* name,
                      void (Module01Window::*handler)(engine::GameObject*)) {
        engine::Handle<ui::SpriteButton> b =
            UIFactory::CreateWidget(content, text, x, y, kButtonW, kButtonH, kButtonFont);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(3);
        return b;
    };
    PageButton1 = button(TextTable::GetTextById(kPageTextA), kPage1X, kPage1Y, n::kModule01PageButton1Name,
                         &Module01Window::OnPageButton);
    PageButton2 = button(TextTable::GetTextById(kPageTextB), kPage2X, kPage2Y, n::kModule01PageButton2Name,
                         &Module01Window::OnPageButton);
    GoButton = button(CaptionGo, kGoX, kGoY, n::kModule01GoButtonName, &Module01Window::OnGo);
    Module02Button =
        button(CaptionModule02, kModule02X, kModule02Y, n::kModule01Module02ButtonName, &Module01Window::OnModule02);
    // Puts each label on the record row at the bottom; a label meant for another place has to be
    // moved afterwards, as CaptionLabel is.
    auto line = [&](int x, int w, const std::string& text, const char* name) {
        engine::Handle<uikit::UILabel> l =
            UIFactory::CreateLabelB(content, text, x, kRecordY, w, kRecordH, kWindowFont);
        l->SetDepth(3);
        l->gameObject()->SetName(name);
        return l;
    };
    RecordLineA = line(kRecordAX, kRecordAW, CaptionRecordA, n::kModule01RecordLineAName);
    RecordLineB = line(kRecordBX, kRecordBW, CaptionRecordB, n::kModule01RecordLineBName);
    RecordLineC = line(kRecordCX, kRecordCW, CaptionRecordC, n::kModule01RecordLineCName);
    auto help = UIFactory::CreateLabelButton(content, TextTable::GetTextById(kHelpText), kHelpX, kHelpY,
                                             uikit::UIObjectEventHandler::Callback(this, &Module01Window::OnHelp));
    help->SetEffectStyle(0);
    help->gameObject()->SetName(n::kModule01HelpLabelName);
    int64_t amount = 0;
    // The amount stays 0 when there is no local player. It is read once, here, and Refresh does
    // not update it.
    if (auto& own = framework::DataManager::Instance().LocalPlayer) amount = own->OwnBalances.value5;
    AmountLabel = UIFactory::CreateLabelB(
        content, framework::FormatIndexedSafe(WindowText(n::kModule01TextAmount), {std::to_string(amount)}), kAmountX,
        kAmountY, kAmountW, kRecordH, kWindowFont);
    AmountLabel->SetDepth(3);
    AmountLabel->gameObject()->SetName(n::kModule01AmountLabelName);
    // The label is also the button that opens the stage popup. It starts with the bare configured
    // name; Refresh replaces that with ChapterName, which adds the prefix and suffix.
    ChapterLabel =
        UIFactory::CreateLabelButton(content, ChapterConfigName(), kChapterX, kChapterY,
                                     uikit::UIObjectEventHandler::Callback(this, &Module01Window::OnStageInfo));
    ChapterLabel->SetGradient(true);
    ChapterLabel->SetGradientBottom(kChapterBottom);
    ChapterLabel->gameObject()->SetName(n::kModule01ChapterLabelName);
    CaptionLabel = line(kCaptionX, kCaptionW, CaptionInfo, n::kModule01CaptionLabelName);
    CaptionLabel->transform()->SetLocalPosition(Vector3(kCaptionX, kCaptionY, 0));
}

// No table, no row for the chapter and no name in the row all give an empty string, so callers can
// join the result without a test.
std::string Module01Window::ChapterConfigName() const {
    const std::string chapter = std::to_string(Module01Data::Instance().Chapter);
    const framework::JsonValue* row = ConfigTable ? ConfigTable->Find(chapter) : nullptr;
    return row ? ui::ConfigPath::GetString(row, n::kModule01ChapterNamePath).value_or("") : "";
}

std::string Module01Window::ChapterName() const {
    return TextTable::Concat(
        {WindowText(n::kModule01TextChapterPrefix), ChapterConfigName(), WindowText(n::kModule01TextChapterSuffix)});
}

// A value below 1 means there is no record. Chapter 7 shows the value as a plain number, the other
// chapters as a time. Levels here count from 1 while LevelName counts from 0, so level 2 asks for
// LevelName(1).
std::string Module01Window::RecordLine(const std::string& caption, int32_t value, int32_t level) const {
    if (value < 1) return caption + WindowText(n::kModule01TextNoRecord);
    const std::string valueText =
        Module01Data::Instance().Chapter == 7 ? std::to_string(value) : Module01IdList::FormatTime(value);
    return caption + valueText + WindowText(n::kModule01TextRecordSeparator) + Module01IdList::LevelName(level - 1);
}

// Can run again on the same window: the ring and the level row update what they built before, and
// the plates are left alone. The level row has to come before SelectFirstLevel, which needs the
// first button and the marker made there.
void Module01Window::Refresh() {
    LayoutRing();
    BuildPlates();
    BuildLevelRow();
    SelectFirstLevel();
    const Module01Data& d = Module01Data::Instance();
    if (ChapterLabel) ChapterLabel->SetText(ChapterName());
    if (RecordLineA) RecordLineA->SetText(RecordLine(CaptionRecordA, d.RecordAValue, d.RecordALevel));
    if (RecordLineB) RecordLineB->SetText(RecordLine(CaptionRecordB, d.RecordBValue, d.RecordBLevel));
    // Record C also names its holder, so it is put together here and not by RecordLine. A missing
    // holder leaves that place blank; the rules for the value and the level are the same.
    if (RecordLineC) {
        if (d.RecordCValue < 1) {
            RecordLineC->SetText(CaptionRecordC + WindowText(n::kModule01TextNoRecord));
        } else {
            const std::string valueText =
                d.Chapter == 7 ? std::to_string(d.RecordCValue) : Module01IdList::FormatTime(d.RecordCValue);
            RecordLineC->SetText(CaptionRecordC + d.RecordCHolder.value_or("") +
                                 WindowText(n::kModule01TextHolderSeparator) + valueText +
                                 WindowText(n::kModule01TextRecordSeparator) +
                                 Module01IdList::LevelName(d.RecordCLevel - 1));
        }
    }
    if (d.ActionAvailable) {
        // The old highlight goes at once, and OnHighlightLoaded puts up the new one when the load
        // ends.
        if (ActionHighlight) {
            engine::Object::Destroy(ActionHighlight.get());
            ActionHighlight = {};
        }
        framework::ResourceLoader::Instance().LoadBundle(
            HighlightBundlePath(), framework::LoadCallback(this, &Module01Window::OnHighlightLoaded), {}, {}, {},
            kWindowLoadPriority);
    }
}

// The first call creates the seven icons, and later calls only move and scale them to their new
// slots. Consecutive icons take consecutive slots, wrapping after the seventh, so no two icons
// share one.
void Module01Window::LayoutRing() {
    const int32_t chapter = Module01Data::Instance().Chapter;
    const bool built = ChapterIcons.size() == 7;
    for (int32_t i = 0; i < 7; ++i) {
        // Slot of icon i + 1; the remainder is kept non-negative for any chapter.
        const int32_t s = ((i + chapter + 3) % 7 + 7) % 7;
        if (built) {
            ChapterIcons[i]->SetScale(RingScale[s], RingScale[s], 1);
            ChapterIcons[i]->SetPosition(RingX[s], RingY[s], -3);
            continue;
        }
        const std::string name = std::to_string(i + 1) + n::kModule01ChapterIconSuffix;
        // As the factory's chapter icons: the icon shrinks while pressed.
        auto holder = UIFactory::AddChildAt(contentRoot.get(), RingX[s], RingY[s], -3);
        holder->AddComponent<uikit::UIPressScale>();
        auto icon = holder->AddComponent<Module01ChapterIcon>();
        icon->gameObject()->SetName(name);
        // The holder already stands at the slot; these fields give the cell the same coordinates.
        icon->x = RingX[s];
        icon->y = RingY[s];
        icon->z = -3;
        icon->SetScale(RingScale[s], RingScale[s], 1);
        icon->width = kIconSize;
        icon->height = kIconSize;
        icon->SetIcon(name, "", "", n::kModule01WindowName);
        icon->SetDepth(2);
        ChapterIcons.push_back(icon);
    }
}

// Each plate belongs to a slot and not to a chapter, so one build is enough and a change of
// chapter does not touch them.
void Module01Window::BuildPlates() {
    if (Plates.size() == 7) return;
    for (int32_t i = 0; i < 7; ++i) {
        auto plate = UIFactory::CreateButton(contentRoot.get(), n::kModule01SpritePlate, PlateX[i], PlateY[i], nullptr,
                                             WindowAssets);
        plate->transform()->SetLocalScale(Vector3(PlateScale[i], PlateScale[i], 1));
        plate->gameObject()->SetName(n::kModule01PlatePrefix + std::to_string(i));
        plate->SetDepth(1);
        Plates.push_back(plate);
    }
}

void Module01Window::BuildLevelRow() {
    // Button i is open when i is at most record B's level, which is one level beyond that record:
    // 0 opens level 1 alone, 2 opens levels 1 to 3, and 3 or more opens all four.
    const int32_t usable = Module01Data::Instance().RecordBLevel;
    const bool built = LevelButtons.size() == 4;
    for (int32_t i = 0; i < 4; ++i) {
        if (built) {
            uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(LevelButtons[i]->gameObject());
            // Cleared before the handler is added again, so repeated refreshes do not stack
            // handlers and one click picks once. A locked button is left with no handler.
            relay->onClick.Clear();
            if (i <= usable) {
                relay->onClick += uikit::UIObjectEventHandler::Callback(this, &Module01Window::PickLevel);
                LevelButtons[i]->SetColor(NormalLevelColour);
            } else {
                LevelButtons[i]->SetColor(kGrey);
            }
            continue;
        }
        const std::string name = std::to_string(i + 1) + n::kModule01SpriteLevelSuffix;
        // On the first build even a locked button gets the handler; PickLevel turns its clicks
        // down by the same rule that greys it.
        auto b = UIFactory::CreateButton(contentRoot.get(), name, LevelX[i], LevelRowY,
                                         uikit::UIObjectEventHandler::Callback(this, &Module01Window::PickLevel),
                                         WindowAssets);
        // The colour is taken from an open button before any tint, so a later refresh can restore
        // a button that was grey and has since opened.
        if (i <= usable)
            NormalLevelColour = b->GetColor();
        else
            b->SetColor(kGrey);
        b->SetDimensions(kLevelW, kLevelH);
        b->gameObject()->SetName(name);
        b->SetDepth(4);
        LevelButtons.push_back(b);
    }
    if (!Marker) {
        Marker = UIFactory::CreateButton(contentRoot.get(), n::kModule01SpriteMarker, LevelX[0] + kMarkerDx,
                                         LevelRowY + kMarkerDy, nullptr, WindowAssets);
        Marker->gameObject()->SetName(n::kModule01MarkerName);
        Marker->SetDepth(3);
        // Stays hidden until PickLevel accepts a level and moves it there.
        Marker->SetEnabled(false);
    }
    if (!LinkButton) {
        LinkButton =
            UIFactory::CreateButton(contentRoot.get(), n::kModule01SpriteLink, kLinkX, kLinkY,
                                    uikit::UIObjectEventHandler::Callback(this, &Module01Window::OnLink), WindowAssets);
        LinkButton->gameObject()->SetName(n::kModule01LinkName);
        LinkButton->SetDepth(3);
    }
    if (!Ornament) {
        Ornament = UIFactory::CreateButton(contentRoot.get(), n::kModule01SpriteOrnament, kOrnamentX, kOrnamentY,
                                           nullptr, WindowAssets);
        Ornament->gameObject()->SetName(n::kModule01OrnamentName);
        Ornament->SetDepth(3);
    }
    // Shows a pedestal that loaded before the level row existed. Ready then lets later pedestals
    // show at once and page switches through.
    if (Pedestal) Pedestal->SetActive(true);
    Ready = true;
}

// With record B's level below 3 the marker is hidden first, and PickLevel shows it again if it
// accepts level 1. The first button goes through the same path as a click.
void Module01Window::SelectFirstLevel() {
    if (Marker && Module01Data::Instance().RecordBLevel < 3) Marker->SetEnabled(false);
    if (!LevelButtons.empty()) PickLevel(LevelButtons[0]->gameObject());
}

// The level is the first character of the button's name, so "3_level" gives 3; the names set in
// BuildLevelRow must keep starting with that digit. Level 3 is accepted only when record B's level
// is at least 2. A refused click leaves the earlier choice as it was.
void Module01Window::PickLevel(engine::GameObject* button) {
    if (!button || button->name().empty()) return;
    const int32_t d = button->name()[0] - '0';
    if (d < 1 || d > 4 || d - 1 > Module01Data::Instance().RecordBLevel) return;
    // Stored before the marker is tested, so the choice counts even without a marker.
    SelectedLevel = d;
    if (!Marker) return;
    // Only x and y follow the level; the marker keeps its own depth position.
    const float z = Marker->transform()->localPosition().z;
    Marker->transform()->SetLocalPosition(Vector3(LevelX[d - 1] + kMarkerDx, LevelRowY + kMarkerDy, z));
    Marker->SetEnabled(true);
}

void Module01Window::OnPageButton(engine::GameObject* button) {
    // Ready is false from a switch until the level row is next built, so a second request is not
    // sent before the window has been refreshed.
    if (!Ready || !button) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - LastPageSwitch < kPageSwitchSeconds) return;
    LastPageSwitch = now;
    // Any sender other than the first page button selects the second page.
    FirstPage = button->name() == n::kModule01PageButton1Name;
    if (PageSprite) PageSprite->SetSpriteName(SpritePath(FirstPage ? n::kModule01SpritePage : n::kModule01SpritePage2));
    Ready = false;
    framework::Send(framework::AppFacade::Instance(), Module01Note::RequestInfo, FirstPage ? 0 : 1);
    SelectFirstLevel();
}

// SelectedLevel counts from 1, with -1 for no choice, while Module01Data stores it from 0. For
// level 3 the enter request carries 3 and the second page stores 2.
void Module01Window::OnGo(engine::GameObject*) {
    if (SelectedLevel == -1) {
        ui::NoticeManager::Instance().Show(WindowText(n::kModule01TextNoLevel));
        return;
    }
    Module01Data& d = Module01Data::Instance();
    // The first page only sends the request and leaves the window open; the second page enters the
    // stage from here and closes.
    if (FirstPage) {
        if (StageEntryNoticeWanted()) framework::Send(framework::AppFacade::Instance(), SharedNote::StageEntryNotice);
        framework::Send(framework::AppFacade::Instance(), Module01Note::RequestEnter, SelectedLevel);
        return;
    }
    d.Page = 1;
    d.SelectedLevel = SelectedLevel - 1;
    // The map id is built from the level counted from 1, unlike the two uses of the stored value
    // around it. It is set before EnterStage is called.
    d.StageMapId = Module01IdList::BuildStageMapId(SelectedLevel);
    Module01IdList::EnterStage(d.SelectedLevel);
    OnCloseClicked(nullptr);
}

// Drops the entries held so far and stores the page and level before the other window opens, so
// they are in place when it does. This window closes last.
void Module01Window::OnModule02(engine::GameObject*) {
    Module01Data& d = Module01Data::Instance();
    d.Entries.reset();
    d.Page = FirstPage ? 0 : 1;
    d.SelectedLevel = SelectedLevel - 1;
    Module01IdList::OpenModule02Window(FirstPage);
    OnCloseClicked(nullptr);
}

void Module01Window::OnHelp(engine::GameObject*) {
    IModule01Hooks* hooks = engine::Service<IModule01Hooks>::Get();
    // Without hooks the popup gets an empty text. The static call may return null, in which case
    // there is nothing to show.
    if (TextPopup* popup = TextPopup::Show(hooks ? hooks->HelpText(n::kModule01HelpKey) : std::string(), -1))
        popup->Show();
}

void Module01Window::OnLink(engine::GameObject*) {
    ui::DelayedWindowOpener::Instance()->OpenLater(kItemJumpHostWindowName, kItemJumpWindowName,
                                                   engine::Value(kLinkArgument), nullptr);
}

void Module01Window::OnStageInfo(engine::GameObject*) {
    auto popup = UIFactory::AddChildComponent<StageInfoPopup>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    // The popup is shown before the row is looked up and is then filled by the second Show. A
    // missing table, a missing row or a row that is not an object reaches it as null.
    popup->Show();
    auto table = framework::ConfigTables::Instance().Get(n::kModule01StageTable);
    const framework::JsonValue* row =
        table && table->IsObject() ? table->Find(Module01IdList::BuildStageMapId(SelectedLevel)) : nullptr;
    popup->Show(row && row->IsObject() ? row : nullptr, 0);
}

// Puts back the two page values that Start sets. With the last switch at 0, the next one is not
// held back once the clock has passed one second.
void Module01Window::ResetPage() {
    FirstPage = true;
    LastPageSwitch = 0;
}

void Module01Window::Close() {
    // Set first, so that a model load ending during or after the close adds nothing and a failed
    // pedestal load is not tried again.
    closed_ = true;
    // The map id is cleared only on the first page. On the second page OnGo has just stored it for
    // the stage being entered, and it has to outlive the window.
    if (FirstPage) Module01Data::Instance().StageMapId.clear();
    framework::AppFacade::Instance().RemoveMediator(Module01Mediator::NAME);
    if (PageSprite) {
        PageSprite->DestroySprite();
        PageSprite = {};
    }
    ui::GameObjectUtil::DestroyIconCells(&ChapterIcons);
    ui::GameObjectUtil::DestroyAllObjects(&LevelButtons);
    // Destroys the whole game object behind a widget and then empties the handle, so code that
    // tests the handle afterwards finds nothing. The lambda further down does the same for handles
    // that hold the object itself.
    auto destroy = [](auto& handle) {
        if (handle) engine::Object::Destroy(handle->gameObject());
        handle = {};
    };
    destroy(RecordLineA);
    destroy(RecordLineB);
    destroy(RecordLineC);
    destroy(PageButton2);
    destroy(PageButton1);
    destroy(Module02Button);
    destroy(GoButton);
    destroy(Marker);
    auto destroyObject = [](engine::Handle<engine::GameObject>& object) {
        if (object) engine::Object::Destroy(object.get());
        object = {};
    };
    destroyObject(Pedestal);
    destroyObject(ActionHighlight);
    WindowBase::Close();
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    loader.Release(HighlightBundlePath());
    loader.Release(PedestalBundlePath());
    loader.Release(BundlePath());
}

}  // namespace features
