/*
 * Shows the ring draw window and plays its draws. Opening builds the layout, starts loading the
 * atlas and the models and asks for the state and the records; the answers are drawn from the
 * shared Module87Data or from the message handed in. A click clears ready, a result starts a timed
 * run of the highlight round the ring, and ready comes back once the result has been shown. Models
 * may arrive before, during or after a run, so the run checks them for null. Closing stops the
 * timers and gives up the loads still held.
 */
#include "features/module87/Module87Window.h"

#include <string>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemRecords.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module87/Module87.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "features/module87/PlainListCell.h"
#include "features/module87/RewardListPopup.h"
#include "features/names/FeatureNames.h"
#include "features/notes/RankingLists.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0647.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Cell positions, clockwise from the top left, with y growing more negative downwards. The index
// is the cell number that the prize list, the landing cell and the runs share, so the order cannot
// change on its own.
constexpr float kRing[12][2] = {{380, -44},  {480, -44},  {580, -44},  {640, -130}, {640, -235}, {640, -340},
                                {580, -430}, {480, -430}, {380, -430}, {310, -340}, {310, -235}, {310, -130}};
const Vector3 kHighlightOffset(0, -50, -50);
// The clock is placed from its right end: slot k stands at 210 - 20 * k, so the last digit of the
// seconds is at 210 and slot 6 at 90. The big number runs the other way, with digit i at 770 + 16
// * i.
constexpr int32_t kClockX = 210, kClockY = -180, kClockStep = 20, kClockSize = 30;
constexpr int32_t kBigX = 770, kBigY = -190, kBigStep = 16, kBigW = 15, kBigH = 20;
constexpr int32_t kCellContext = 12, kCellShowMode = 2;
// The two draw buttons are 98 units wide; their longest caption, the draw
// button's six characters before a batch is chosen, fits at 16.
constexpr int32_t kDrawButtonFont = 16;
// Indexes into labels. kLabelCount sizes that list in BuildLayout, so it has to stay last.
enum LabelIndex : size_t {
    kTitle,
    kPool,
    kHint,
    kRecords,
    kHeader,
    kPrice,
    kInfo7,
    kInfo8,
    kInfo9,
    kInfo10,
    kCooldown,
    kCost,
    kLabelCount
};

std::string T(const char* key) { return TextTable::GetText(key); }
std::string Id(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }

void SetText(uikit::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Runs when the shortfall dialog is confirmed, so whether paying is open is looked up at that
// moment and not when the dialog came up. Being a free function, it keeps no pointer to the
// window, which may have closed by then.
void TopUpConfirmed() {
    if (Module21PayEntry::Enabled())
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule87ShortfallWindow, 0, 0, {}});
    else
        ShowNotice(Id(Module87Window::kClosedText));
}

// Adding and removing look the channel up by the same name, so a listener is taken off the channel
// it was put on.
std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kDefaultChannelName); }

}  // namespace

Module87Window::Module87Window() {
    // The ring as vectors, so that AnimationStep can add the highlight's offset to a cell
    // directly.
    for (const auto& p : kRing) ringPositions.emplace_back(p[0], p[1], 0);
    // The window centres itself (SetPosition) instead of scaling to the screen.
    fitToScreen = false;
}

Module87Window::~Module87Window() = default;

// Gives null for an index past the list, which is the case for every label until BuildLayout has
// sized it. SetText then does nothing, so handlers may run early.
uikit::UILabel* Module87Window::Label(size_t i) const { return i < labels.size() ? labels[i].get() : nullptr; }

// The x and y passed in are ignored. Half the width to the left and half the height up put the
// window's origin at its top left corner, which is why the layout uses positive x and negative y
// values.
void Module87Window::SetPosition(float, float, float z) {
    const float x = float(-(kWidth / 2)), y = float(kHeight / 2);
    transform()->SetLocalPosition(Vector3(x, y, z));
    if (frameObject) frameObject->transform()->SetLocalPosition(Vector3(x, y, z));
    if (background) background->transform()->SetLocalPosition(Vector3(x, y, -2));
}

void Module87Window::Layout() {
    WindowBase::Layout();
    // Set after the base class's layout, so that this position is the one that stands.
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(950, -16, -10));
}

void Module87Window::OnBuilt() {
    WindowBase::OnBuilt();
    gameObject()->SetName(n::kModule87WindowName);
    // Registered before the requests below go out, so that the mediator is in place even if an
    // answer comes at once.
    mediator = std::make_shared<Module87Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Init(kWidth, kHeight);
    LoadModels();
    BuildLayout();
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, Module87Note::StateRequest, Module87Board::Id);
    framework::Send(facade, Module87Note::OpenRequest);
    RequestRecords(0);
}

// Creates the parts that do not need the window's own atlas; those wait for OnAtlasLoaded. Depth
// sets what covers what: frames at 1, inner panels at 2, texts at 3 and the two draw buttons at
// 20.
void Module87Window::BuildLayout() {
    engine::GameObject* go = gameObject();
    auto frame = [&](engine::Handle<uikit::UIAtlasSprite>& field, const char* sprite, float x, float y, int32_t w,
                     int32_t h, int32_t depth) {
        field = UIFactory::CreateButton(go, sprite, x, y);
        field->SetDimensions(w, h);
        field->SetDepth(depth);
        sprites.push_back(field);
    };
    frame(panelA, n::kModule87FrameSprite, 140, -126, 230, 166, 1);
    frame(panelB, n::kModule87FrameSprite, 140, -315, 230, 200, 1);
    frame(panelC, n::kModule87FrameSprite, 820, -165, 240, 92, 1);
    frame(panelD, n::kModule87FrameSprite, 820, -315, 240, 200, 1);
    frame(innerA, n::kModule87InnerSprite, 140, -126, 220, 158, 2);
    frame(innerB, n::kModule87InnerSprite, 140, -315, 220, 190, 2);
    frame(innerD, n::kModule87InnerSprite, 820, -315, 232, 192, 2);
    for (auto* inner : {innerA.get(), innerB.get(), innerD.get()}) inner->SetSpriteType(1);

    // Sized in full first, because the helper below assigns by index.
    labels.assign(kLabelCount, {});
    enum class Look { Plain, Styled, Dark };
    auto label = [&](size_t i, const std::string& text, int x, int y, int w, int h, int font, Look look) {
        labels[i] = look == Look::Dark     ? UIFactory::CreateLabelC(go, text, x, y, w, h, font)
                    : look == Look::Styled ? UIFactory::CreateLabelStyled(go, text, x, y, w, h, font)
                                           : UIFactory::CreateLabel(go, text, x, y, w, h, font);
        // Above the inner panels (depth 2): at one depth the panels' atlas
        // and the font's would be drawn in no set order, and the texts could
        // end up under the panels.
        labels[i]->SetDepth(3);
        labels[i]->SetFontSize(font);
    };
    // The labels aligned left of their point, without effect.
    auto plain = [&](size_t i) {
        // The position is read before the pivot changes and written back after it, so that the
        // label's point stays where it was given.
        const Vector3 at = labels[i]->transform()->localPosition();
        labels[i]->SetPivot(0);
        labels[i]->transform()->SetLocalPosition(at);
        labels[i]->SetEffectStyle(0);
        labels[i]->SetAlignment(1);
    };
    label(kTitle, T(n::kModule87TextTitle), 94, -62, 100, 30, 20, Look::Styled);
    label(kPool, T(n::kModule87TextLabel2), 40, -150, 100, 30, 20, Look::Styled);
    label(kHint, T(n::kModule87TextHint), 186, -150, 100, 30, 19, Look::Dark);
    labels[kHint]->gameObject()->SetActive(false);
    label(kRecords, T(n::kModule87TextLabel4), 80, -240, 100, 30, 20, Look::Styled);
    label(kHeader, "", 60, -100, 200, 60, 19, Look::Dark);
    labels[kHeader]->SetSpacingY(4);
    // Clamped to their own box (made empty, they would keep an empty one).
    labels[kHeader]->SetOverflowMethod(1);
    labels[kHeader]->SetDimensions(200, 60);
    label(kPrice, "", 720, -234, 210, 60, 20, Look::Plain);
    labels[kPrice]->SetOverflowMethod(1);
    labels[kPrice]->SetDimensions(210, 60);
    plain(kPrice);
    labels[kPrice]->SetSpacingY(6);
    label(kInfo7, "", 720, -308, 190, 30, 20, Look::Dark);
    label(kInfo8, "", 720, -336, 190, 30, 20, Look::Dark);
    label(kInfo9, "", 720, -364, 190, 30, 20, Look::Dark);
    label(kInfo10, "", 720, -396, 190, 30, 18, Look::Plain);
    plain(kInfo10);
    label(kCooldown, "", 750, -510, 190, 30, 20, Look::Dark);
    // Pivot first, position second: the point then applies to the new pivot.
    labels[kCooldown]->SetPivot(4);
    labels[kCooldown]->transform()->SetLocalPosition(Vector3(750, -510, 0));
    label(kCost, T(n::kModule87TextCostInitial), 860, -510, 190, 30, 20, Look::Plain);
    plain(kCost);
    for (size_t i : {kInfo7, kInfo8, kInfo9, kInfo10, kCooldown, kCost}) labels[i]->SetOverflowMethod(2);

    toggle10 = UIFactory::CreateGroupedToggle(go, TextFormat(Id(kBatchText), {"10"}), 710, -430);
    toggle10->stateHandler = engine::Callback<void(bool)>(this, &Module87Window::OnToggle10);
    toggle50 = UIFactory::CreateGroupedToggle(go, TextFormat(Id(kBatchText), {"50"}), 835, -430);
    toggle50->stateHandler = engine::Callback<void(bool)>(this, &Module87Window::OnToggle50);
    singleButton = UIFactory::CreateWidget(go, T(n::kModule87TextSingle), 750, -470, 98, 46, kDrawButtonFont);
    singleButton->SetDepth(20);
    singleButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module87Window::OnSingleClick);
    drawButton = UIFactory::CreateWidget(go, Id(kNoBatchText), 890, -470, 98, 46, kDrawButtonFont);
    drawButton->SetDepth(20);
    drawButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module87Window::OnDrawClick);
    auto icon = [&](engine::Handle<uikit::UIAtlasSprite>& field, float x, float y) {
        field = UIFactory::CreateAtlasSprite(go, x, y, -0.01f, 3, 0);
        field->SetDepth(1);
        sprites.push_back(field);
    };
    icon(iconA, 740, -190);
    icon(iconB, 850, -510);

    records = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::VERTICAL, n::kModule87RecordsName, 0,
                                               -58, 220, 140);
    records->SetupCells<PlainListCell>(PlainListCell::kHeight, PlainListCell::kWidth, 1, 1, 0, 0);
    // The list is placed in the window's coordinates and drawn one depth above the window's panel,
    // so that the frames do not cover it.
    records->SetLayout(138, -230, 0);
    records->SetDepth(GetPanelDepth() + 1);
    if (auto* drag = records->DragPanel())
        drag->dragFinished += engine::Callback<void()>(this, &Module87Window::OnRecordsScrolledToEnd);

    // The batch chosen last, kept in Module87Board outside the window: 0 for none, 1 for ten, 2
    // for fifty. It is restored only now because OnToggle, the toggles' handler, writes to the
    // draw button and the cost label, which have to exist first.
    const int32_t choice = Module87Board::Choice();
    if (choice == 1) toggle10->SetState(true);
    if (choice == 2) toggle50->SetState(true);
    singleMode = choice == 0;
}

// ---------------------------------------------------------------- models

std::string Module87Window::AtlasPath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kModule87AtlasBundle, "", n::kModule87AtlasFolder),
        framework::AssetPaths::MappedPattern);
}

std::string Module87Window::ModelPath(const char* name, const char* folder) {
    return framework::AssetPaths::BundlePath(name, folder);
}

namespace {
// The board model of the board shown: its name and folder.
std::pair<const char*, const char*> BoardModel() {
    if (Module87Board::Id == Module87Board::kFirstBoard) return {n::kModule87BoardModelA, n::kModule87ModelFolder};
    // Any id other than the first board's takes the character.
    return {n::kModule87BoardModelB, n::kModule87CharacterFolder};
}
}  // namespace

// Starts five loads: the atlas, the board shown, the scene, the highlight and the pawn. They are
// independent of each other, and no callback may count on another having run.
void Module87Window::LoadModels() {
    auto& loader = framework::ResourceLoader::Instance();
    using framework::LoadCallback;
    auto load = [&](bool atlas, const std::string& path, LoadCallback callback) {
        // Entered before the load starts, so that a callback run inside the load call already
        // finds its entry in ReleaseHeld. The callback is copied here and moved into the loader
        // below; Close needs the copy to call off a load still under way.
        held_.emplace_back(path, callback);
        if (atlas)
            loader.LoadAtlas(path, std::move(callback), {}, {}, {}, 2);
        else
            loader.LoadBundle(path, std::move(callback), {}, {}, {}, 2);
    };
    load(true, AtlasPath(), LoadCallback(this, &Module87Window::OnAtlasLoaded));
    const auto [board, folder] = BoardModel();
    load(false, ModelPath(board, folder), LoadCallback(this, &Module87Window::OnBoardModelLoaded));
    load(false, ModelPath(n::kModule87SceneModel, n::kModule87ModelFolder),
         LoadCallback(this, &Module87Window::OnSceneModelLoaded));
    load(false, ModelPath(n::kModule87HighlightModel, n::kModule87ModelFolder),
         LoadCallback(this, &Module87Window::OnHighlightLoaded));
    load(false, ModelPath(n::kModule87PawnModel, n::kModule87ModelFolder),
         LoadCallback(this, &Module87Window::OnPawnLoaded));
}

// Gives up one hold on a path. The entry goes before the release, so that Close does not release
// it a second time. The path passed in must not refer into held_, since it is read after the entry
// is erased. A path that is not held releases nothing.
void Module87Window::ReleaseHeld(const std::string& path) {
    for (auto it = held_.begin(); it != held_.end(); ++it)
        if (it->first == path) {
            held_.erase(it);
            framework::ResourceLoader::Instance().Release(path);
            return;
        }
}

void Module87Window::OnAtlasLoaded(framework::LoadParam& loaded) {
    // The load can end after the window has been destroyed, and nothing may be built on it then.
    if (IsDestroyed()) return;
    // Unlike the models' bundles, the atlas is not given up once it has been used: the button and
    // the sprites below draw from it, so its entry stays in held_ until Close.
    ownAtlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    engine::GameObject* go = gameObject();
    rulesButton = UIFactory::CreateWidget(contentRoot.get(), "", 80, -430, 100, 71, 24);
    rulesButton->gameObject()->SetName(n::kModule87RulesButtonName);
    // The picture is the button in every state.
    for (const char* part : {ui::LiteralTable::kNormal, ui::LiteralTable::kPressed, ui::LiteralTable::kHover,
                             ui::LiteralTable::kSingle, ui::LiteralTable::kDisabled})
        ui::LiteralTable::Add(n::kModule87RulesSprite, part, n::kModule87RulesSprite);
    rulesButton->atlas = ownAtlas;
    rulesButton->spriteName = n::kModule87RulesSprite;
    rulesButton->SetDepth(1);
    rulesButton->SetLabelEffect(2, 96 / 255.0f, 36 / 255.0f, 0, 1);
    rulesButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module87Window::OnRulesClick);
    auto sprite = [&](engine::Handle<uikit::UIAtlasSprite>& field, const char* name, uikit::UISpriteAtlas* atlas,
                      float x, float y, int32_t w, int32_t h, int32_t depth) {
        field = UIFactory::CreateButton(go, name, x, y, nullptr, atlas);
        field->SetDimensions(w, h);
        field->SetDepth(depth);
        sprites.push_back(field);
    };
    // The bar comes from a shared atlas and the next four pictures from the window's own; the
    // lines are created without naming one.
    sprite(titleBar, n::kModule87TitleBarSprite, ui::UIAssets::GetAtlasA(), 480, -40, 289, 30, 1);
    sprite(titleText, n::kModule87TitleSprite, ownAtlas.get(), 480, -30, 130, 33, 2);
    sprite(boardBack, n::kModule87BoardBackSprite, ownAtlas.get(), 480, -282, 237, 303, 1);
    sprite(badge, n::kModule87BadgeSprite, ownAtlas.get(), 820, -80, 171, 121, 2);
    sprite(badgeText, n::kModule87BadgeTextSprite, ownAtlas.get(), 820, -154, 127, 24, 2);
    sprite(line1, n::kModule87LineSprite, nullptr, 140, -128, 240, 2, 2);
    sprite(line2, n::kModule87LineSprite, nullptr, 140, -262, 240, 2, 2);
    sprite(line3, n::kModule87LineSprite, nullptr, 826, -290, 260, 2, 2);
    sprite(line4, n::kModule87LineSprite, nullptr, 826, -380, 260, 2, 2);
}

// Puts a loaded model into the window in place of the one the field held. Scale and rotation are
// reset here, so a caller that wants others sets them afterwards. If the asset cannot be
// instantiated the field stays empty, and the bundle is given up either way.
void Module87Window::PlaceModel(framework::LoadParam& loaded, const char* asset,
                                engine::Handle<engine::GameObject>& field, Vector3 position, bool hidden) {
    if (field) engine::Object::Destroy(field.get());
    field = scene::InstantiateAsset(loaded.bundle, asset);
    if (field) {
        engine::Transform* t = field->transform();
        t->SetParent(transform(), false);
        // On the window's layer: the UI camera draws only that layer.
        uikit::UITools::SetLayer(field.get(), gameObject()->layer());
        t->SetLocalScale(Vector3(1, 1, 1));
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        if (hidden) field->SetActive(false);
        scene::GameObjectUtil::RefreshShaders(t, false);
    }
    ReleaseHeld(loaded.path);
}

// LoadModels and this callback both choose the model by Module87Board::Id, so the id has to stay
// the same while the load runs; otherwise the asset name would not belong to the bundle.
void Module87Window::OnBoardModelLoaded(framework::LoadParam& loaded) {
    if (Module87Board::Id == Module87Board::kFirstBoard) {
        PlaceModel(loaded, n::kModule87BoardModelA, boardModel, Vector3(460, -260, -100), false);
        return;
    }
    PlaceModel(loaded, n::kModule87BoardModelB, boardModel, Vector3(470, -365, -40), false);
    if (!boardModel) return;
    // These follow PlaceModel because it sets scale 1 and no rotation, which would undo them.
    boardModel->transform()->SetLocalScale(Vector3(100, 100, 100));
    boardModel->transform()->SetLocalEulerAngles(Vector3(0, 120, 0));
    if (auto animation = boardModel->GetComponent<engine::Animation>()) {
        animation->Play(n::kModule87BoardClip);
        animation->SetSpeed(n::kModule87BoardClip, 0.8f);
    }
}

void Module87Window::OnSceneModelLoaded(framework::LoadParam& loaded) {
    PlaceModel(loaded, n::kModule87SceneModel, sceneModel, Vector3(480, -360, -100), false);
}

// Loaded hidden: StartRun shows it, and the first step of a run moves it from here onto a cell.
void Module87Window::OnHighlightLoaded(framework::LoadParam& loaded) {
    PlaceModel(loaded, n::kModule87HighlightModel, highlight, Vector3(460, -260, -100), true);
    if (highlight) highlight->SetName(n::kModule87HighlightName);
}

// Loaded hidden: the pawn appears when a run ends, at the spot where the highlight stopped.
void Module87Window::OnPawnLoaded(framework::LoadParam& loaded) {
    PlaceModel(loaded, n::kModule87PawnModel, pawn, Vector3(460, -260, -100), true);
    if (pawn) pawn->SetName(n::kModule87PawnName);
}

// ---------------------------------------------------------------- state

void Module87Window::OnStateChanged() {
    // Redraws the window from the shared data. It runs again for each new state, so every step
    // replaces what the last one left: texts are overwritten, timers removed before they are
    // added, and cells destroyed and built anew.
    const Module87Data& d = Module87Data::Instance();
    const auto& dates = framework::DateTimeText::Instance();
    SetText(Label(kHeader), TextFormat(T(n::kModule87TextHeader), {dates.FormatDateHourMin(Dec(d.value1)),
                                                                   dates.FormatDateHourMin(Dec(d.value2))}));
    if (auto* hint = Label(kHint)) hint->gameObject()->SetActive(d.lastFlag == 0);
    SetText(Label(kInfo7),
            TextFormat(T(n::kModule87TextInfo7), {d.info7 == 0 ? T(n::kModule87TextInfo7None) : Dec(d.info7)}));
    SetText(Label(kInfo8), TextFormat(T(n::kModule87TextInfo8), {Dec(d.info8)}));
    SetText(Label(kInfo9), TextFormat(T(n::kModule87TextInfo9), {Dec(d.info9)}));
    SetText(Label(kInfo10), TextFormat(T(n::kModule87TextInfo10), {Dec(d.info12)}));
    const std::string paidCost = TextFormat(n::kModule87CostFormat, {Dec(d.price)});
    const std::string freeCost = TextFormat(n::kModule87CostFormat, {T(n::kModule87TextFree)});
    const std::string paidPrice = TextFormat(T(n::kModule87TextPrice), {Dec(d.drawCountShown)});
    if (d.price >= 1) {
        // After a batch draw, or with a batch restored at opening, the label holds the batch's
        // total from OnToggle, and the price of one draw must not replace it.
        if (singleMode) SetText(Label(kCost), paidCost);
        SetText(Label(kPrice), paidPrice);
    } else {
        SetText(Label(kCost), freeCost);
        SetText(Label(kPrice), T(n::kModule87TextFreePrice));
    }
    if (auto* price = Label(kPrice)) price->transform()->SetLocalPosition(Vector3(720, -234, 0));

    const framework::ChannelListener cooldown(this, &Module87Window::TickCooldown);
    // Taken off before it is added, so that a second state does not leave two listeners lowering
    // the same value twice a second.
    Timer()->Remove(cooldown);
    Timer()->Add(1, 0, cooldown);
    TickCooldown();
    // The digits are rebuilt when the number changes. A shown 0 is rebuilt at each state.
    if (shownBigNumber == 0 || shownBigNumber != d.bigNumber) {
        shownBigNumber = d.bigNumber;
        DrawBigNumber();
    }
    BuildCells();
    const framework::ChannelListener clock(this, &Module87Window::TickClock);
    Timer()->Remove(clock);
    Timer()->Add(1, 0, clock);
    // Called directly as well, so that the digits appear at once and not a second later.
    TickClock();
}

void Module87Window::TickCooldown() {
    // Lowers the value before showing it, and OnStateChanged calls this directly: a state with 90
    // seconds appears as 89 straight away.
    Module87Data& d = Module87Data::Instance();
    d.cooldown -= 1;
    if (d.cooldown < 2) {
        SetText(Label(kCooldown), T(n::kModule87TextFree));
        Timer()->Remove(framework::ChannelListener(this, &Module87Window::TickCooldown));
        return;
    }
    SetText(Label(kCooldown), TextFormat(T(n::kModule87TextCooldown),
                                         {framework::DateTimeText::Instance().FormatHourMinSec(d.cooldown)}));
}

// Turns seconds, which must not be negative, into pairs of digit and slot, counted from the right,
// with -1 for a colon. 3725 gives the digits 5, 0, 2, 0, 1. They take slots 0, 1, 3, 4 and 6, with
// colons in slots 2 and 5, which reads 1:02:05.
std::vector<std::pair<int32_t, int32_t>> Module87Window::ClockLayout(int32_t t) {
    std::vector<int32_t> digits;
    auto pair = [&](int32_t v) {
        // Units before tens, since the slots count from the right. 5 seconds give 5 and then 0,
        // which keeps the leading zero.
        digits.push_back(v % 10);
        digits.push_back(v / 10);
    };
    pair(t % 60);
    pair((t / 60) % 60);
    // Below an hour no hours are added: 125 seconds give four digits and read 02:05.
    if (t >= 3600) {
        const int32_t h = t / 3600;
        // From ten hours on, the hours take as many digits as they need: 36000 gives h = 10 and
        // adds 0, then 1.
        if (t >= 36000)
            for (int32_t v = h; v > 0; v /= 10) digits.push_back(v % 10);
        else
            digits.push_back(h);
    }
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t k = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        out.emplace_back(digits[i], k);
        const int32_t before = k++;
        // A colon follows a finished pair up to slot 4, that is after the seconds and after the
        // minutes; hours of three digits, such as 100, get none between them. The size check keeps
        // a colon from leading the text when there are no hours.
        if (i % 2 == 1 && before <= 4 && i + 1 < digits.size()) out.emplace_back(-1, k++);
    }
    return out;
}

void Module87Window::TickClock() {
    DestroyAll(clockDigits);
    Module87Data& d = Module87Data::Instance();
    // The value is shown before it is lowered: 3725 is drawn while 3724 is stored. At 0 the clock
    // draws 00:00 and takes itself off the timer.
    const int32_t t = d.countdown;
    if (t > 0)
        d.countdown = t - 1;
    else
        Timer()->Remove(framework::ChannelListener(this, &Module87Window::TickClock));
    // A countdown below 0 is drawn as 0, since it would yield negative digits, which the loop
    // takes for colons.
    for (const auto& [digit, slot] : ClockLayout(std::max(t, 0))) {
        const std::string sprite =
            digit < 0 ? std::string(n::kModule87ClockColon) : n::kModule87ClockDigitPrefix + Dec(digit);
        auto s = UIFactory::CreateButton(gameObject(), sprite, float(kClockX - kClockStep * slot), float(kClockY),
                                         nullptr, ui::UIAssets::GetSlot8());
        s->SetDimensions(kClockSize, kClockSize);
        // The digits above the pool's inner panel (depth 2): at its depth
        // the two atlases are drawn in no set order and the digits could lie
        // under it; the colons stay above them.
        s->SetDepth(digit < 0 ? 4 : 3);
        clockDigits.push_back(s);
    }
}

// One sprite for each character of the number, left to right: 305 puts 3 at x 770, 0 at 786 and 5
// at 802.
void Module87Window::DrawBigNumber() {
    DestroyAll(bigDigits);
    const std::string text = Dec(shownBigNumber);
    for (size_t i = 0; i < text.size(); ++i) {
        auto s = UIFactory::CreateButton(gameObject(), n::kModule87BigDigitPrefix + std::string(1, text[i]),
                                         float(kBigX + kBigStep * int32_t(i)), float(kBigY), nullptr,
                                         ui::UIAssets::GetSlot8());
        s->SetDimensions(kBigW, kBigH);
        s->SetDepth(2);
        bigDigits.push_back(s);
    }
}

void Module87Window::BuildCells() {
    // The old cells always go, however many there were.
    for (auto& cell : cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    cells.clear();
    const Module87Data& d = Module87Data::Instance();
    // Prizes beyond the ring are left out, as ringPositions holds no place for them. With fewer
    // prizes the last places stay empty.
    for (size_t i = 0; i < d.prizes.size() && i < size_t(kRingCells); ++i) {
        const Module87Prize& p = d.prizes[i];
        auto item = ui::ItemUtil::GetItemDataFor(Dec(p.itemId));
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(contentRoot.get(), 0, 0, 0);
        cell->gameObject()->SetName(n::kModule87CellPrefix + Dec(int64_t(i)));
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(ringPositions[i].x, ringPositions[i].y, 0);
        cell->SetContextKind(kCellContext);
        // An id without item data leaves item null. The cell is still created, so that the cells
        // keep the same indexes as the prizes.
        if (item) {
            item->count = p.amount;
            item->State = p.state;
        }
        cell->SetOrClearData(item);
        cell->SetShowMode(kCellShowMode);
        cells.push_back(cell);
    }
}

// ---------------------------------------------------------------- draws

void Module87Window::OnSingleClick(engine::GameObject*) {
    // ready is false from a request until its result has been played or dismissed, so a second
    // click meanwhile sends nothing.
    if (!ready) return;
    if (Module87Data::Instance().cooldown > 0) {
        ShowNotice(T(n::kModule87TextWait));
        return;
    }
    // The timed draw sends 1, while the draw button sends 0 for a draw without a batch.
    framework::Send(framework::AppFacade::Instance(), Module87Note::DrawRequest, Module87Request{1, Module87Board::Id});
    ready = false;
}

void Module87Window::OnDrawClick(engine::GameObject*) {
    if (!ready) return;
    const int32_t price = Module87Data::Instance().price;
    // The own balance counts once it is known; before, the server decides.
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (player && player->OwnBalances.value1 < price) {
        if (auto* dialog = ui::ConfirmDialog::Instance()) {
            ui::DialogCallback topUp;
            topUp += engine::Callback<void()>(&TopUpConfirmed);
            // Drawn over the window's popups.
            dialog->Show(Id(kShortfallText), std::move(topUp), Id(kShortfallCaption), ui::DialogCallback{},
                         kShortfallQueue, false, 24, 400, 250);
        }
        // ready is still true here, so the button works again after the dialog.
        return;
    }
    auto& facade = framework::AppFacade::Instance();
    // At most one toggle is meant to be on, as OnToggle switches the other off. The first number
    // in the request is the size of the batch.
    if (toggle10 && toggle10->GetState()) {
        singleMode = false;
        ready = false;
        framework::Send(facade, Module87Note::BatchDrawRequest, Module87Request{10, Module87Board::Id});
    } else if (toggle50 && toggle50->GetState()) {
        singleMode = false;
        ready = false;
        framework::Send(facade, Module87Note::BatchDrawRequest, Module87Request{50, Module87Board::Id});
    } else {
        // From here on OnStateChanged writes the price of one draw into the cost label again.
        singleMode = true;
        framework::Send(facade, Module87Note::DrawRequest, Module87Request{0, Module87Board::Id});
        ready = false;
    }
}

// Serves both toggles; size, factor and choice tell them apart. The total is price times size
// times factor, cut to a whole number: at a price of 20, ten draws cost 20 * 10 * 0.9 = 180 and
// fifty cost 20 * 50 * 0.8 = 800.
void Module87Window::OnToggle(bool on, int32_t size, float factor, int32_t choice) {
    ui::GroupedToggle* other = size == 10 ? toggle50.get() : toggle10.get();
    const int32_t price = Module87Data::Instance().price;
    if (on) {
        if (other && other->GetState()) other->SetState(false);
        // While the data holds no price above 0, the total is worked out from the last one that
        // was.
        int32_t p = lastPrice;
        if (price > 0) lastPrice = p = price;
        if (drawButton) drawButton->SetText(TextFormat(Id(kBatchText), {Dec(size)}));
        SetText(Label(kCost), TextFormat(Id(kCostText), {Dec(int32_t(float(p) * float(size) * factor))}));
        Module87Board::Choice() = choice;
        return;
    }
    // A toggle that goes off while the other is on must not reset the caption, the cost and the
    // choice, which then belong to the other.
    if (other && other->GetState()) return;
    if (drawButton) drawButton->SetText(Id(kNoBatchText));
    SetText(Label(kCost), TextFormat(n::kModule87CostFormat, {price >= 1 ? Dec(price) : T(n::kModule87TextFree)}));
    Module87Board::Choice() = 0;
}

void Module87Window::OnToggle10(bool on) { OnToggle(on, 10, 0.9f, 1); }
void Module87Window::OnToggle50(bool on) { OnToggle(on, 50, 0.8f, 2); }

void Module87Window::OnRulesClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule87InfoWindowName, 0, 0, {}});
}

// The list kind follows the board: 10002 for the second, 10001 otherwise. Opening asks for page 0,
// and dragging to the end of the list asks for page 1.
void Module87Window::RequestRecords(int32_t page) {
    const int32_t kind = Module87Board::Id == Module87Board::kSecondBoard ? 10002 : 10001;
    framework::Send(framework::AppFacade::Instance(), RankingLists::RequestList, RankingLists::Request(kind, page));
}

void Module87Window::OnRecordsScrolledToEnd() { RequestRecords(1); }

void Module87Window::OnRecords(const Module87Records& table) {
    if (!records) return;
    std::vector<engine::Value> rows;
    for (const auto& item : table.list)
        if (item) rows.emplace_back(item);
    // An empty answer of the kind already shown leaves the rows standing. One of another kind
    // clears them, as they belong to a different list.
    if (rows.empty()) {
        if (table.kind != recordsKind) records->Reload({});
        return;
    }
    recordsKind = table.kind;
    // Mode 1 adds the rows below those shown; any other mode replaces the list.
    if (table.mode == 1) {
        transform()->SetLocalScale(Vector3(1, 1, 1));
        records->AppendPage(rows);
        return;
    }
    // Four rows or fewer stay fixed; from five on the list can be dragged.
    const bool scrolls = rows.size() >= 5;
    records->Reload({});
    records->Reload(std::move(rows));
    records->SetListFlag(scrolls);
    records->EnableDragArea(scrolls);
}

void Module87Window::OnDrawResult() {
    const Module87Data& d = Module87Data::Instance();
    // -1 stands for no result: the buttons work again, without a run and without a ResultShown
    // message.
    if (d.resultId == -1) {
        ready = true;
        return;
    }
    // A landing cell past the ring runs on round it (its index taken modulo
    // the ring); a negative one would become the cell the next run starts
    // from and index the ring below its start, so the result is taken as
    // shown without a run.
    if (d.landingCell < 0) {
        ready = true;
        SendResultShown();
        return;
    }
    StartRun(Run::Single, Module87SingleRun(currentCell, d.landingCell));
}

void Module87Window::OnBatchResult(const std::shared_ptr<net::Msg0647>& msg) {
    // Without prizes there is nothing to run for or to list, so the buttons are released at once.
    if (!msg || msg->prizes.empty()) {
        ready = true;
        return;
    }
    // Kept until ShowRewards fills the popup from it, after the run and its delay.
    batch = msg;
    StartRun(Run::Batch, Module87BatchRun(currentCell));
}

// Takes the cells to step through, in order. Each must be a valid ring index, since AnimationStep
// uses it unchecked. The old repeat is cancelled first, so that a single one drives the run. The
// first step comes after kStepSeconds; until then the highlight stands where it was last.
void Module87Window::StartRun(Run kind, std::vector<int32_t> indexes) {
    run = kind;
    pending = std::move(indexes);
    if (pawn) pawn->SetActive(false);
    if (highlight) highlight->SetActive(true);
    CancelInvoke(kStepMethod);
    InvokeRepeating(kStepMethod, kStepSeconds, kStepSeconds);
}

// Moves the highlight one cell per call. The cells 3, 4, 5 take three calls, and the third also
// ends the run. An empty list ends it on the first call without a move.
void Module87Window::AnimationStep() {
    if (pending.empty()) {
        FinishRun();
        return;
    }
    const int32_t index = pending.front();
    pending.erase(pending.begin());
    if (highlight) highlight->transform()->SetLocalPosition(ringPositions[size_t(index)] + kHighlightOffset);
    // A batch run leaves currentCell alone, so the next run starts from the cell of the last
    // single draw.
    if (run == Run::Single) currentCell = index;
    if (pending.empty()) FinishRun();
}

// Ends the repeat and swaps the highlight for the pawn. Either model may be absent, and the result
// is still completed, so a failed load does not leave the buttons locked.
void Module87Window::FinishRun() {
    CancelInvoke(kStepMethod);
    const Run finished = run;
    run = Run::None;
    if (highlight) highlight->SetActive(false);
    if (pawn) {
        if (highlight) pawn->transform()->SetLocalPosition(highlight->transform()->localPosition());
        pawn->SetActive(true);
    }
    // A single draw is finished here. A batch keeps ready false until ShowRewards has put up its
    // list.
    if (finished == Run::Single) {
        currentCell = Module87Data::Instance().landingCell;
        ready = true;
        SendResultShown();
    } else if (finished == Run::Batch) {
        // The pawn stands a moment before the prizes are listed.
        Invoke(kRewardsMethod, kRewardsDelay);
    }
}

void Module87Window::ShowRewards() {
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, framework::kWindowOpen,
                    framework::WindowOpenRequest{ItemDetailWindow::kRegistryName, -1, 2, {}});
    framework::Send(facade, framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule87InfoWindowName, -1, 2, {}});
    // The popup hangs two levels above the window if there is such a parent, otherwise on the
    // window itself.
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    engine::GameObject* host = grand ? grand->gameObject() : gameObject();
    rewardPopup = UIFactory::AddChildComponent<RewardListPopup>(host, 0, 0, -300);
    rewardPopup->Show();
    if (batch) rewardPopup->Fill(batch->prizes);
    // Dropped once listed, so that a later popup cannot show these prizes again.
    batch.reset();
    ready = true;
}

// Reads the result id from the shared data at the time of sending, so it has to run before that
// data is reset.
void Module87Window::SendResultShown() {
    framework::Send(framework::AppFacade::Instance(), Module87Note::ResultShown,
                    Module87Request{Module87Data::Instance().resultId, Module87Board::Id});
}

// The timer channel lives outside the window and would go on calling it after it has closed.
void Module87Window::RemoveTimers() {
    Timer()->Remove(framework::ChannelListener(this, &Module87Window::TickCooldown));
    Timer()->Remove(framework::ChannelListener(this, &Module87Window::TickClock));
}

// Destroys the objects and then empties the list, so a second call on the same list does nothing.
void Module87Window::DestroyAll(std::vector<engine::Handle<uikit::UIAtlasSprite>>& list) {
    for (auto& s : list)
        if (s) engine::Object::Destroy(s->gameObject());
    list.clear();
}

void Module87Window::Close() {
    auto& facade = framework::AppFacade::Instance();
    // Sent before ResetSelection below, because the message takes its result id from the shared
    // data.
    SendResultShown();
    framework::Send(facade, Module87Note::CloseRequest);
    // Without a name this cancels every pending call: the steps of a run and a ShowRewards still
    // waiting out its delay.
    CancelInvoke();
    RemoveTimers();
    Module87Data::Instance().ResetSelection();
    if (pawn) {
        // Tweens are stopped before their target is destroyed, so that none goes on moving it.
        tween::TweenEngine::StopAll(pawn);
        engine::Object::Destroy(pawn.get());
    }
    pawn = {};
    if (records) records->Destroy();
    records.reset();
    DestroyAll(sprites);
    DestroyAll(clockDigits);
    DestroyAll(bigDigits);
    for (auto& cell : cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    cells.clear();
    if (boardModel) engine::Object::Destroy(boardModel.get());
    if (sceneModel) engine::Object::Destroy(sceneModel.get());
    boardModel = {};
    sceneModel = {};
    run = Run::None;
    pending.clear();
    WindowBase::Close();
    // The mediator was given a pointer to this window, so it must not stay registered once the
    // window has closed.
    facade.RemoveMediator(Module87Mediator::NAME);
    mediator.reset();
    // The bundles this window still holds (the atlas, a model whose load is
    // under way): a load not finished yet is called off.
    auto& loader = framework::ResourceLoader::Instance();
    // A model whose load has ended left held_ through ReleaseHeld, so it is not released twice.
    // The stored callback goes along with the path, so that the loader can tell which request is
    // meant.
    for (const auto& [path, callback] : held_) loader.ReleasePath(path, callback);
    held_.clear();
}

}  // namespace features
