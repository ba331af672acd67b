/*
 * Builds and drives the board window and its confirm popup. Start asks for the atlas and for the
 * state together, so the two can arrive in either order; BuildLayout runs once, with or without
 * the atlas, and picks up what was kept meanwhile. A state is painted by a delayed Refresh, a draw
 * or claim at once, and lastState, lastDraw and lastClaim decide what is repainted when the board
 * is uncovered. Painting also works out markValue and counterSum, which OnActionClick reads to ask
 * before a draw and to fill in the claim question.
 */
#include "features/module37/Module37Window.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatViews.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/module37/Module37.h"
#include "features/module37/Module37Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0992.h"
#include "net/messages/Msg0994.h"
#include "net/messages/Msg0996.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1047.h"
#include "net/messages/Msg1152.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 972, kHeight = 602;
constexpr int32_t kCaptionText = 111008, kDurationText = 111009, kActionTip = 111010, kClaimText = 111011;
constexpr int32_t kDrawTipText = 111012, kDrawTipTitle = 111013, kCombinedName = 111014, kTipButton = 100205;
constexpr int32_t kCountdownText = 111007, kHelpLinkText = 110554;
constexpr int32_t kFirstTexts[2] = {111003, 111004}, kSecondText = 111005, kThirdText = 111006;
constexpr int32_t kCategory = 3004;
constexpr int32_t kLogLines = 5;

const char* const kActionNames[3] = {n::kModule37ActionName1, n::kModule37ActionName2, n::kModule37ActionName3};

// Wraps one window method in the callback type a popup takes, such as ui::TipCallback or
// ui::DialogCallback, so the callers need not build it step by step.
template <class M>
M Single(Module37Window* target, void (Module37Window::*method)()) {
    M m;
    m.Add(engine::Callback<void()>(target, method));
    return m;
}

std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

std::string WalletText() {
    // The balance is read at the moment of the call, so the label follows it only when set again;
    // Refresh, ShowDraw and ShowClaim each do that. Without player data the text is 0.
    auto own = Own();
    return std::to_string(own ? own->OwnBalances.value1 : 0);
}

// The item of a slot or prize id; a taken slot carries its item id negated.
// No item for 0 or an id without item data.
std::shared_ptr<framework::ItemData> ItemOf(int32_t id) {
    if (id == 0) return nullptr;
    // Widened before the sign is turned, because the lowest int32_t has no positive counterpart in
    // 32 bits. A taken slot's -200005 is looked up as 200005.
    const int64_t shown = id < 0 ? -int64_t(id) : int64_t(id);
    try {
        return ui::ItemUtil::GetItemDataFor(std::to_string(shown));
    } catch (const std::exception& e) {
        // The exception stops here, so one unknown id gives one empty cell and the rest of the
        // board is still painted.
        engine::Debug::LogWarning("Module37: no item data for " + std::to_string(shown) + ": " + e.what());
        return nullptr;
    }
}

// Looks at direct children only and returns the first match. That is enough for a slot's effect,
// which AddEffect hangs directly under the slot.
engine::GameObject* ChildNamed(engine::GameObject* go, const char* name) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

engine::Handle<uikit::UIAtlasSprite> Box(engine::GameObject* parent, const char* sprite, float x, float y, int w, int h,
                                         int depth, uikit::UISpriteAtlas* atlas) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y, nullptr, atlas);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// A picture of Module36's art (its frames and button faces): at its own size
// when the size is 1 x 1.
engine::Handle<ui::GameSprite> Module36Art(engine::GameObject* parent, const char* asset, float x, float y, int w,
                                           int h, int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule36ArtBundle, asset, n::kModule36BundleFolder), x, y,
        0, w, h);
    s->SetDepth(depth);
    return s;
}

// The place of a picture in the module's own atlas.
std::string Module37Art(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule37BundleName, sprite, n::kModule37BundleFolder);
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int w,
                                     int h, int pivot, int overflow) {
    auto l = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    l->SetOverflowMethod(overflow);
    l->SetEffectStyle(0);
    l->SetPivot(pivot);
    l->SetDimensions(w, h);
    l->SetDepth(3);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    return l;
}

}  // namespace

// ================================================================ slot view

void Module37SlotView::Build() {
    engine::GameObject* go = gameObject();
    // Each part is made only while its handle or list is still empty, so a repeated Build adds no
    // second badge, label or cell.
    if (!badge) {
        badge = UIFactory::CreateSprite(go, Module37Art(n::kModule37BadgeSprite), -40, 37, 0, 50, 46);
        badge->SetDepth(10);
        badge->gameObject()->SetActive(false);
    }
    auto counter = [go](engine::Handle<uikit::UILabel>& label, const char* name, float y) {
        if (label) return;
        label = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        label->gameObject()->SetName(name);
        label->SetDepth(3);
        label->SetPivot(3);
        label->transform()->SetLocalPosition(Vector3(-60, y, 0));
    };
    counter(firstLabel, n::kModule37FirstCounterName, -32);
    counter(secondLabel, n::kModule37SecondCounterName, -55);
    if (cells.empty()) BuildCell(0, 20);
    // SetData may have come before the parts existed. It then only stored its values, and this
    // call paints them.
    Show();
}

void Module37SlotView::BuildCell(float x, float y) {
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    cell->gameObject()->SetName(n::kModule37PrizeCellPrefix);
    cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    cell->SetPosition(x, y, 0);
    cell->buildBackground = false;
    cell->SetContextKind(36);
    cell->SetDepth(2);
    cells.push_back(cell);
    frames.push_back(Module36Art(cell->gameObject(), n::kModule36ArtCellFrame, 0, 0, 1, 1, 1));
    // The highlight belongs to the slot, not to the cell, so further cells would share the one
    // made first. Its depth of 11 puts it over the badge at 10, and its collider is taller than
    // its picture, 110 against 80.
    if (!highlight) {
        highlight = UIFactory::CreateSprite(gameObject(), Module37Art(n::kModule37HighlightSprite), 0, -10, 0, 160, 80);
        highlight->gameObject()->SetName(n::kModule37HighlightName);
        highlight->SetDepth(11);
        highlight->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(160, 110, 0));
        highlight->gameObject()->SetActive(false);
    }
}

void Module37SlotView::SetData(int32_t mark, int32_t first, int32_t second,
                               const std::shared_ptr<framework::ItemData>& item, bool highlighted) {
    // The values are replaced as a whole, so nothing of the slot's former contents is left. An
    // empty item is allowed and clears the cells in Show.
    shown_ = Shown{mark, first, second, item, highlighted};
    Show();
}

void Module37SlotView::Show() {
    // Runs from both Build and SetData, whichever comes first. Without data there is nothing to
    // paint, and without parts the tests below skip them, so the later of the two calls does the
    // painting.
    if (!shown_) return;
    const Shown& s = *shown_;
    if (firstLabel)
        firstLabel->SetText(std::string(n::kModule37CounterPrefixA) + std::to_string(s.first) +
                            n::kModule37CounterSuffix);
    if (secondLabel)
        secondLabel->SetText(std::string(n::kModule37CounterPrefixB) + std::to_string(s.second) +
                             n::kModule37CounterSuffix);
    if (badge) badge->gameObject()->SetActive(s.mark >= 1);
    if (highlight) highlight->gameObject()->SetActive(s.highlighted);
    for (auto& cell : cells)
        if (cell) cell->SetOrClearData(s.item);
}

void Module37SlotView::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

// ================================================================ window: life

std::string Module37Window::BundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule37BundleName, n::kModule37BundleFolder);
}

void Module37Window::Start() {
    // The order matters: the mediator is registered before the state request goes out, so the
    // reply finds a listener, and loadPending is set before the load starts, so a load that
    // completes inside the call is still counted as held.
    instance = this;
    WindowBase::Start();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module37Mediator>(this));
    loadPending = true;
    // The failure callback holds a handle, not a bare pointer: the window may be destroyed before
    // the load fails, and the handle is then empty.
    framework::ResourceLoader::Instance().LoadAtlas(
        BundlePath(), framework::LoadCallback(this, &Module37Window::OnBundleLoaded), {},
        framework::LoadStatusCallback([self = engine::Handle<Module37Window>(this)](framework::LoadRequest&) {
            if (self) self->OnBundleFailed();
        }),
        {}, 2);
    framework::Send(framework::AppFacade::Instance(), Module37Note::RequestState);
}

void Module37Window::OnBuilt() {
    Init(kWidth, kHeight);
    // The base window's close button is hidden because BuildLayout makes closeCell in its place.
    if (closeButton) closeButton->gameObject()->SetActive(false);
}

void Module37Window::OnBundleLoaded(framework::LoadParam& load) {
    // Only an awaited load is counted as a held reference, which Close gives back. An atlas object
    // of another type turns into null in the cast, and the layout is then built without it.
    if (loadPending) bundleHeld = true;
    loadPending = false;
    BuildLayout(dynamic_cast<uikit::UISpriteAtlas*>(load.atlas.get()));
}

void Module37Window::OnBundleFailed() {
    // A failed load leaves no reference to give back, so bundleHeld stays as it is. The window is
    // laid out all the same, to keep its texts and buttons usable.
    loadPending = false;
    BuildLayout(nullptr);
}

void Module37Window::BuildLayout(uikit::UISpriteAtlas* loaded) {
    // A load can still complete after the layout was built through OnBundleFailed, as the test
    // scene can cause. A second pass would double the widgets and append to prizeCells, slotViews
    // and actionButtons, so later calls do nothing.
    if (laidOut) return;
    laidOut = true;
    atlas = loaded;
    uikit::UISpriteAtlas* a = loaded;
    engine::GameObject* c = contentRoot.get();
    auto bar = Box(c, n::kModule37HeaderSprite, 486, 32, 987, 46, 1, a);
    Box(bar->gameObject(), n::kModule37TitleSprite, 0, 1, 288, 42, 2, a);
    Box(bar->gameObject(), n::kModule37OrnamentSprite, 489, -68, 30, 108, 1, a);
    closeCell = UIFactory::CreateIconCell(
        c, n::kModule37CloseName, n::kModule37CloseSprite, n::kModule37CloseSprite, n::kModule37CloseSprite, 975, 35,
        uikit::UIObjectEventHandler::Callback(this, &Module37Window::OnCloseClick), ui::widgets::kSharedAtlasKey, true);
    closeCell->SetDepth(10);
    panelA = Box(c, n::kModule37PanelSprite, 179, -107, 330, 228, 1, a);
    panelA->gameObject()->SetName(n::kModule37PanelAName);
    auto headerA = Box(panelA->gameObject(), n::kModule37HeaderSprite, 0, 88, 320, 35, 2, a);
    Box(headerA->gameObject(), n::kModule37CaptionSpriteA, 0, 0, 126, 42, 3, a);
    panelB = Box(c, n::kModule37PanelSprite, 179, -409, 332, 194, 1, a);
    panelB->gameObject()->SetName(n::kModule37PanelBName);
    auto headerB = Box(panelB->gameObject(), n::kModule37HeaderSprite, 0, 71, 320, 34, 2, a);
    Box(headerB->gameObject(), n::kModule37CaptionSpriteB, 0, 0, 126, 40, 3, a);
    boardFrame = Box(c, n::kModule37FrameSprite, 655, -218, 612, 450, 1, a);
    boardFrame->gameObject()->SetName(n::kModule37BoardFrameName);
    auto container = UIFactory::AddChildAt(c, 0, 0, 0);
    container->SetName(n::kModule37ContainerName);
    auto makeCell = [](engine::GameObject* parent, const std::string& name, float x, float y) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, 0, 0, 0);
        cell->gameObject()->SetName(name);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetPosition(x, y, 0);
        cell->buildBackground = false;
        return cell;
    };
    for (int32_t i = 0; i < kPrizeCells; ++i) {
        // Three cells to a row: cell 4 lies at x = 80 + 100 * 1 = 180 in the lower row, y = -169.
        const float x = float(80 + 100 * (i % 3)), y = i < 3 ? -83.0f : -169.0f;
        auto cell = makeCell(container.get(), n::kModule37PrizeCellPrefix + std::to_string(i), x, y);
        // The prize cells give under the finger.
        cell->gameObject()->AddComponent<uikit::UIPressScale>();
        cell->SetContextKind(12);
        cell->SetDepth(2);
        prizeFrames.push_back(Module36Art(cell->gameObject(), n::kModule36ArtCellFrame, 0, 0, 1, 1, 1));
        prizeCells.push_back(cell);
    }
    combinedCell = makeCell(c, n::kModule37PrizeCellPrefix, 293, -267);
    combinedCell->SetContextKind(12);
    combinedCell->SetDepth(2);
    captionLabel = Label(c, TextTable::GetTextById(kCaptionText), 16, -238, 230, 24, 3, 1);
    progressLabel = Label(c, "", 131, -258, 230, 24, 4, 1);
    durationLabel = Label(c, "", 16, -288, 230, 40, 3, 1);
    logLabel = Label(c, "", 18, -367, 321, 126, 0, 1);
    logLabel->SetSpacingY(5);
    logLabel->SetFontSize(20);
    auto collider = logLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(321, 126, 0));
    // Half of 321 and half of 126 downwards: the label's origin is its top left corner, and the
    // collider has to be centred on the text area.
    collider->SetCenter(Vector3(160.5f, -63, 0));
    // The label tints under the finger, as Module36's log does, and a tap on
    // a line's player or item link runs it, as in the chat.
    logLabel->gameObject()->AddComponent<uikit::UIButtonTint>()->tintTarget = logLabel->gameObject();
    logLabel->gameObject()->AddComponent<ChatLinkView>();
    auto board = UIFactory::AddChildAt(c, 0, -288, 0);
    board->SetName(n::kModule37BoardName);
    for (int32_t i = 0; i < kSlots; ++i) {
        auto go = engine::GameObject::Create(n::kModule37SlotPrefix + std::to_string(i));
        // An object made with Create does not take over its parent's layer, so the layer is copied
        // by hand. The false in SetParent keeps the local transform as it is.
        go->SetLayer(board->layer());
        go->transform()->SetParent(board->transform(), false);
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        auto slot = go->AddComponent<Module37SlotView>();
        // Slots fill the board by columns, from the bottom up. Slot 0 lies at (460, -72), slot 1
        // above it at y = 72, and slot 4 in the middle of the second column at (660, 72). The
        // reply's slot order follows this numbering.
        const float x = i < 3 ? 460.0f : (i < 6 ? 660.0f : 859.0f);
        slot->SetPosition(x, float(144 * (i % 3) - 72), 0);
        slotViews.push_back(slot);
    }
    const int32_t actionX[3] = {461, 665, 863};
    for (int32_t i = 0; i < 3; ++i) {
        auto b = UIFactory::CreateWidget(c, i == 2 ? TextTable::GetTextById(kThirdText) : std::string(), actionX[i],
                                         -478, 125, 60, 24);
        b->SetSize(155, 55);
        b->SetDepth(1);
        b->SetFontSize(20);
        // OnActionClick tells the three buttons apart by this name alone.
        b->gameObject()->SetName(kActionNames[i]);
        uikit::UIEventRelay::Get(b->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module37Window::OnActionClick);
        engine::GameObject* bo = b->gameObject();
        buttonPictures.push_back(Module36Art(bo, n::kModule36ArtRun, 0, 0, 155, 55, 2));
        // The captions keep the label factory's shadow.
        auto caption = [bo](int32_t text, float x, float y, int32_t pivot) {
            auto l = UIFactory::CreateLabel(bo, TextTable::GetTextById(text), 0, 0, 100, 30, 20);
            l->SetPivot(pivot);
            l->SetDepth(3);
            l->transform()->SetLocalPosition(Vector3(x, y, 0));
        };
        if (i == 0) {
            firstButtonPicture = buttonPictures.back();
            caption(kFirstTexts[0], 0, 8.5f, 4);
            caption(kFirstTexts[1], -6, -12, 3);
            UIFactory::CreateAtlasSprite(bo, -30, -12, -0.01f, 3, 3)->gameObject()->SetName(n::kModule37ActionIconName);
        } else if (i == 1) {
            caption(kSecondText, 0, 0, 4);
        }
        actionButtons.push_back(b);
    }
    countdownLabel = Label(c, "", 460, -529, 100, 30, 3, 2);
    periodLabel = Label(c, "", 144, -529, 100, 30, 3, 2);
    auto help = UIFactory::CreateLabelButton(
        c, std::string(n::kModule37HelpPrefix) + TextTable::GetTextById(kHelpLinkText) + n::kModule37HelpSuffix, 72.5f,
        -529, uikit::UIObjectEventHandler::Callback(&Module37Window::OnHelpClick));
    help->SetEffectStyle(0);
    help->SetAlignment(1);
    help->SetDepth(3);
    amountFrame = Box(c, n::kModule37AmountSprite, 862, -529, 155, 30, 1, a);
    amountFrame->gameObject()->SetName(n::kModule37AmountFrameName);
    UIFactory::CreateAtlasSprite(amountFrame->gameObject(), -60, 0, -0.01f, 3, 2)
        ->gameObject()
        ->SetName(n::kModule37AmountIconName);
    amountLabel = Label(amountFrame->gameObject(), WalletText(), 72, -1, 100, 30, 5, 2);
    // Both replies may have come before the layout. The log is kept in the class and can be
    // painted now; an earlier Refresh would have found no cells or slots to fill, so a state
    // already received is painted again.
    if (lastRecords) ShowRecords(lastRecords);
    if (lastState) Invoke(kRefreshMethod, 0.2f);
}

void Module37Window::OnCloseClick(engine::GameObject*) { Close(); }

void Module37Window::OnHelpClick(engine::GameObject*) {
    if (TextPopup* popup = TextPopup::Show(TextTable::GetText(n::kModule37TextHelp), -1)) popup->Show();
}

void Module37Window::Close() {
    // Timers and the mediator go first, so that no delayed Refresh, tick or notification reaches
    // the window while the rest is being given back.
    CancelInvoke();
    framework::AppFacade::Instance().RemoveMediator(Module37Mediator::NAME);
    // One reference per completed load; a load still on its way is cancelled.
    // The sprites of Module36's bundle stay as they are: that bundle is
    // Module36's, and unloading its texture here would blank Module36's window.
    if (bundleHeld)
        framework::ResourceLoader::Instance().Release(BundlePath());
    else if (loadPending)
        framework::ResourceLoader::Instance().ReleasePath(
            BundlePath(), framework::LoadCallback(this, &Module37Window::OnBundleLoaded));
    // With both flags cleared, the reference to this module's bundle cannot be given back a second
    // time.
    bundleHeld = false;
    loadPending = false;
    // The pictures of Module36's art made here give their reference back.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule36ArtBundle, n::kModule36BundleFolder));
    buttonPictures.clear();
    prizeFrames.clear();
    firstButtonPicture = {};
    // Another window may have put itself here in its own Start, and its entry must stay.
    if (instance.get() == this) instance = {};
    WindowBase::Close();
}

void Module37Window::OnDestroy() {
    CancelInvoke();
    WindowBase::OnDestroy();
}

// ================================================================ window: replies

void Module37Window::ShowState(std::shared_ptr<const net::Msg0991> state) {
    // A new state replaces whatever draw or claim was on the board. With both dropped,
    // RestoreBoard goes back to Refresh.
    lastDraw.reset();
    lastClaim.reset();
    lastState = state;
    countdown = state->secondsLeft;
    for (const auto& r : state->slots)
        if (r) markValue = r->mark;
    // Refresh is found by its registered name and reads lastState only when it runs, so if two
    // states arrive within the 0.2 seconds, the newer one is painted.
    Invoke(kRefreshMethod, 0.2f);
}

std::string Module37Window::CountdownText() const {
    return TextTable::GetTextById(kCountdownText) +
           framework::DateTimeText::Instance().FormatDurationHours(countdown, true);
}

engine::Handle<engine::GameObject> Module37Window::AddEffect(engine::GameObject* parent, float y) {
    auto view = UIFactory::CreateScaledChild(
        parent, framework::AssetPaths::BundlePath(n::kModule37EffectBundle, n::kModule37BundleFolder), 0, y, 0);
    engine::Handle<engine::GameObject> go(view->gameObject());
    // BoardStep finds the effect again by this name. The caller keeps the returned handle in
    // prizeEffects or slotEffects, through which the effect is later hidden or destroyed.
    go->SetName(n::kModule37EffectName);
    // A reply can arrive while another view covers the board; its effects then start hidden and
    // wait for RestoreBoard.
    if (!visible) go->SetActive(false);
    return go;
}

void Module37Window::Refresh() {
    if (!lastState) return;
    const net::Msg0991& state = *lastState;
    combinedText.clear();
    if (periodLabel)
        periodLabel->SetText(TextTable::GetText(n::kModule37TextPeriod) +
                             FormatDate(std::to_string(state.periodStart)) + n::kModule37PeriodSeparator +
                             FormatDate(std::to_string(state.periodEnd)));
    // This text stays only for a countdown below 1. For a positive one, StartCountdown writes
    // CountdownText over it at once.
    if (countdownLabel)
        countdownLabel->SetText(TextTable::GetText(n::kModule37TextCountdown) +
                                framework::DateTimeText::Instance().FormatDurationHours(countdown, true));
    StartCountdown(countdown);
    // The loops below add fresh effects for the current state, so the old ones must go first or
    // they would pile up with each Refresh. A handle can be empty if its object is already gone.
    for (auto& e : prizeEffects)
        if (e) engine::Object::Destroy(e.get());
    prizeEffects.clear();
    for (auto& e : slotEffects)
        if (e) engine::Object::Destroy(e.get());
    slotEffects.clear();
    // Bounded by both lists: prizes beyond the last cell are left out, and before the layout there
    // are no cells, so nothing is touched.
    for (size_t i = 0; i < state.prizes.size() && i < prizeCells.size(); ++i) {
        const auto& r = state.prizes[i];
        if (!r || !prizeCells[i]) continue;
        auto item = ItemOf(r->itemId);
        if (item) {
            item->count = 0;
            item->State = r->state;
            item->Index = int32_t(i);
        }
        prizeCells[i]->SetOrClearData(item);
        prizeEffects.push_back(AddEffect(prizeCells[i]->gameObject(), 0));
    }
    // All combined prizes share one cell. Each pass appends a coloured line to combinedText and
    // sets the cell again with the text so far: with two prizes the first pass shows one line, the
    // second replaces it with both, so the last valid prize leaves the full list.
    for (size_t j = 0; j < state.combinedPrizes.size(); ++j) {
        const auto& r = state.combinedPrizes[j];
        if (!r) continue;
        auto item = ItemOf(r->itemId);
        if (!item) continue;
        item->count = 0;
        const auto& codes = ui::ItemUtil::QualityColorCodes();
        // The quality is an index into the colour table; a value outside it gives white instead of
        // a read past the end.
        const std::string code =
            item->quality >= 0 && size_t(item->quality) < codes.size() ? codes[size_t(item->quality)] : "ffffff";
        const std::string part =
            ui::ItemUtil::Colored(item->itemName + std::to_string(r->amount) + n::kModule37PrizePartSuffix, code);
        combinedText += (j == 0 ? "" : n::kModule37PrizeSeparator) + part;
        item->description = combinedText;
        item->flagA = true;
        // The name is replaced only now, because the line built above still needed the prize's
        // own.
        item->itemName = TextTable::GetTextById(kCombinedName);
        item->kindNumber = kCategory;
        item->iconPath = framework::AssetPaths::BundlePathMapped(n::kModule37BundleName, n::kModule37CombinedPrizeIcon,
                                                                 n::kModule37BundleFolder);
        if (combinedCell) combinedCell->SetOrClearData(item);
    }
    // Both values are worked out anew by the BoardStep calls below. Without the reset, counterSum
    // would grow with each repaint.
    markValue = 0;
    counterSum = 0;
    for (size_t i = 0; i < state.slots.size() && i < slotViews.size(); ++i)
        if (state.slots[i]) BoardStep(*state.slots[i], int32_t(i), StepMode::Refresh);
    if (amountLabel) amountLabel->SetText(WalletText());
}

void Module37Window::BoardStep(const net::Msg1152& r, int32_t i, StepMode mode) {
    Module37SlotView* slot = slotViews[size_t(i)].get();
    if (!slot) return;
    auto item = ItemOf(r.itemId);
    // A taken slot, or one with id 0. It is shown highlighted, with its item if the id names one,
    // and returns before counterSum is touched, so what is already taken does not count in the
    // claim question.
    if (r.itemId < 1) {
        if (item) {
            item->count = 0;
            item->State = 2;
            item->Index = i;
        }
        slot->SetData(r.mark, r.firstCounter, r.secondCounter, item, true);
        if (r.mark >= 1) {
            if (mode == StepMode::Refresh) markValue = r.mark;
            if (auto* effect = ChildNamed(slot->gameObject(), n::kModule37EffectName)) effect->SetActive(false);
        }
        return;
    }
    if (item) {
        item->count = r.count;
        item->State = r.fourthValue;
        item->Index = i;
        item->number1 = r.secondCounter;
    }
    counterSum += r.secondCounter;
    slot->SetData(r.mark, r.firstCounter, r.secondCounter, item, false);
    if (r.mark >= 1) {
        markValue = r.mark;
        // Refresh has just destroyed the old effects, so a marked slot gets a new one. A claim
        // leaves them in place, so here the slot's existing effect is only switched on again, and
        // a slot without one gets none.
        if (mode == StepMode::Refresh) {
            slotEffects.push_back(AddEffect(slot->gameObject(), 20));
        } else if (auto* effect = ChildNamed(slot->gameObject(), n::kModule37EffectName)) {
            effect->SetActive(true);
        }
    }
}

void Module37Window::ShowDraw(std::shared_ptr<const net::Msg0994> shown) {
    lastDraw = shown;
    const net::Msg0994& draw = *shown;
    // At most one of lastDraw and lastClaim is set; ShowClaim does the reverse. RestoreBoard
    // relies on this to repaint the later reply.
    lastClaim.reset();
    markValue = 0;
    counterSum = 0;
    // The answer has come, so the first action may send its next request.
    firstActionReady = true;
    // Set before the loop, because ShowDrawTip puts this number into its text.
    drawCount = draw.drawCount;
    for (auto& e : slotEffects)
        if (e) engine::Object::Destroy(e.get());
    slotEffects.clear();
    for (size_t i = 0; i < draw.slots.size() && i < slotViews.size(); ++i) {
        const auto& r = draw.slots[i];
        // A slot with an id below 1 is skipped, not cleared: its view keeps what it showed before,
        // such as the highlight of a taken slot.
        if (!r || r->itemId < 1 || !slotViews[i]) continue;
        auto item = ItemOf(r->itemId);
        if (item) {
            item->count = r->count;
            item->State = r->fourthValue;
            item->Index = int32_t(i);
            item->number1 = r->secondCounter;
        }
        counterSum += r->secondCounter;
        slotViews[i]->SetData(r->mark, r->firstCounter, r->secondCounter, item, false);
        if (r->mark >= 1) {
            ShowDrawTip();
            markValue = r->mark;
            slotEffects.push_back(AddEffect(slotViews[i]->gameObject(), 20));
        }
    }
    if (amountLabel) amountLabel->SetText(WalletText());
}

void Module37Window::ShowClaim(std::shared_ptr<const net::Msg0996> shown) {
    lastDraw.reset();
    lastClaim = shown;
    const net::Msg0996& claim = *shown;
    // A claim changes the marks and the sum that later clicks read, so both are counted again from
    // its slots.
    markValue = 0;
    counterSum = 0;
    for (size_t i = 0; i < claim.slots.size() && i < slotViews.size(); ++i)
        if (claim.slots[i]) BoardStep(*claim.slots[i], int32_t(i), StepMode::Claim);
    if (amountLabel) amountLabel->SetText(WalletText());
}

void Module37Window::HideBoard() {
    // Only the effects are hidden; cells, labels and slots stay. The flag also makes AddEffect
    // create new effects inactive until RestoreBoard.
    visible = false;
    for (auto& e : prizeEffects)
        if (e) e->SetActive(false);
    for (auto& e : slotEffects)
        if (e) e->SetActive(false);
}

void Module37Window::RestoreBoard() {
    // Set before the repaint, because AddEffect reads it for each effect made below.
    visible = true;
    if (lastClaim) {
        ShowClaim(lastClaim);
    } else if (lastDraw) {
        // ShowDraw calls ShowDrawTip for marked slots. With the flag cleared, uncovering the board
        // does not ask the draw question again.
        secondModeUsed = false;
        ShowDraw(lastDraw);
    } else {
        Refresh();
        return;
    }
    // Only Refresh makes prize effects anew, which is why its branch has returned. After a claim
    // or a draw the hidden ones are still there and are switched on here.
    for (auto& e : prizeEffects)
        if (e) e->SetActive(true);
}

void Module37Window::ShowRecords(std::shared_ptr<const net::Msg0992> shown) {
    lastRecords = shown;
    const net::Msg0992& records = *shown;
    if (progressLabel)
        progressLabel->SetText(std::string(n::kModule37ProgressPrefix) + std::to_string(records.progressFirst) +
                               n::kModule37ProgressMiddle + std::to_string(records.progressSecond) +
                               n::kModule37ProgressSuffix);
    if (durationLabel)
        durationLabel->SetText(
            FormatIndexed(TextTable::GetTextById(kDurationText), {FormatThousands(records.duration)}));
    // The pointers are borrowed from the message, which shown keeps alive until ShowLog is done.
    // Empty entries are left out, so they take none of the log's lines.
    std::vector<const net::Msg1047*> entries;
    // By index: an element read through the iterator lives only as long as it.
    for (size_t i = 0; i < records.entries.size(); ++i)
        if (const auto& e = records.entries[i]) entries.push_back(e.get());
    ShowLog(entries);
}

void Module37Window::ShowLog(const std::vector<const net::Msg1047*>& entries) {
    std::string text;
    // The log shows the last five entries: of 8 it starts at 8 - 5 = 3. The sizes are unsigned, so
    // the comparison has to come before the subtraction. Each line gets its index in the whole
    // list, here 3 to 7.
    const size_t from = entries.size() > size_t(kLogLines) ? entries.size() - size_t(kLogLines) : 0;
    for (size_t i = from; i < entries.size(); ++i) text += Module36Data::FormatRecordLineC(*entries[i], int32_t(i));
    if (logLabel) logLabel->SetText(text);
}

std::string Module37Window::FormatThousands(int32_t n) {
    const int32_t r = n % 1000;
    if (n < 1000) return std::to_string(r);
    // The part below the thousands keeps its three places (12045 is 12 and
    // 045), or the number would read as another.
    std::string low = std::to_string(r);
    // The remainder has one to three digits, so the count of zeros is never negative: 7 becomes
    // 007, and 1000 is shown as 1 and 000.
    low.insert(0, 3 - low.size(), '0');
    return FormatIndexed(TextTable::GetText(n::kModule37TextThousands), {std::to_string(n / 1000), low});
}

std::string Module37Window::FormatDate(const std::string& seconds) {
    int64_t value = 0;
    try {
        value = std::stoll(seconds);
    } catch (const std::exception&) {
        return {};
    }
    const std::time_t t = static_cast<std::time_t>(value);
    // The date is in the device's time zone. tm_year counts from 1900 and tm_mon from 0, and
    // nothing is padded: tm_year 100, tm_mon 0 and tm_mday 5 give 2000-1-5. A text that is no
    // number, or a time that cannot be converted, gives an empty string.
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    return std::to_string(local.tm_year + 1900) + n::kModule37DateSeparator + std::to_string(local.tm_mon + 1) +
           n::kModule37DateSeparator + std::to_string(local.tm_mday);
}

void Module37Window::StartCountdown(int32_t seconds) {
    countdown = seconds;
    if (seconds < 1) return;
    if (countdownLabel) countdownLabel->SetText(CountdownText());
    // A running timer is kept and goes on from the new value, so repeated calls do not make the
    // countdown run faster. CancelInvoke also drops a waiting Refresh, which costs nothing here:
    // the caller is Refresh, painting the newest state.
    if (!IsInvoking(kTickMethod)) {
        CancelInvoke();
        InvokeRepeating(kTickMethod, 1, 1);
    }
}

void Module37Window::TickCountdown() {
    // The value stops at 0: from 2 the ticks show 1 and 0, and the next one ends the timer.
    if (countdown > 0)
        --countdown;
    else
        CancelInvoke();
    if (countdownLabel) countdownLabel->SetText(CountdownText());
}

void Module37Window::ShowDrawTip() {
    // The question belongs to the second action only. tipAmount is set before the test for an
    // earlier answer, so it fits the current draw even when no popup appears: 3 draws give 60.
    if (!secondModeUsed) return;
    tipAmount = drawCount * 20;
    if (ui::KeyedTipPopup::Answered(n::kModule37DrawTipKey)) return;
    ui::KeyedTipPopup::SetVisible(true);
    ui::KeyedTipPopup::Show(
        n::kModule37DrawTipKey,
        FormatIndexed(TextTable::GetTextById(kDrawTipText), {std::to_string(drawCount), std::to_string(tipAmount)}),
        Single<ui::TipCallback>(this, &Module37Window::OnDrawTipConfirm), {}, TextTable::GetTextById(kTipButton),
        TextTable::GetTextById(kDrawTipTitle));
}

void Module37Window::OnActionClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    auto& facade = framework::AppFacade::Instance();
    // A marked slot on the board makes both draw actions ask first, until the tip's key counts as
    // answered.
    const bool askFirst = markValue >= 1 && !ui::KeyedTipPopup::Answered(n::kModule37ActionTipKey);
    if (name == n::kModule37ActionName1) {
        secondModeUsed = false;
        if (askFirst) {
            ui::KeyedTipPopup::SetVisible(true);
            ui::KeyedTipPopup::Show(n::kModule37ActionTipKey, TextTable::GetTextById(kActionTip),
                                    Single<ui::TipCallback>(this, &Module37Window::OnFirstTipConfirm), {},
                                    TextTable::GetTextById(kTipButton), "");
        } else if (firstActionReady) {
            // The flag is dropped after the send, so further clicks send nothing until ShowDraw
            // raises it again.
            framework::Send(facade, Module37Note::RequestDraw, 1);
            firstActionReady = false;
        }
    } else if (name == n::kModule37ActionName2) {
        secondModeUsed = true;
        if (askFirst) {
            ui::KeyedTipPopup::SetVisible(true);
            ui::KeyedTipPopup::Show(n::kModule37ActionTipKey, TextTable::GetTextById(kActionTip),
                                    Single<ui::TipCallback>(this, &Module37Window::OnSecondTipConfirm), {},
                                    TextTable::GetTextById(kTipButton), "");
        } else {
            framework::Send(facade, Module37Note::RequestDraw, 0);
        }
    } else if (name == n::kModule37ActionName3) {
        // Nothing is sent yet; the claim goes out from OnClaimConfirm. The sum in the question is
        // that of the slots not yet taken, as last painted.
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(FormatIndexed(TextTable::GetTextById(kClaimText), {std::to_string(counterSum)}),
                         Single<ui::DialogCallback>(this, &Module37Window::OnClaimConfirm), "", {}, 0, false, 24, 400,
                         250);
    }
}

void Module37Window::OnFirstTipConfirm() {
    framework::Send(framework::AppFacade::Instance(), Module37Note::RequestDraw, 1);
}

void Module37Window::OnSecondTipConfirm() {
    framework::Send(framework::AppFacade::Instance(), Module37Note::RequestDraw, 0);
}

void Module37Window::OnClaimConfirm() {
    // SendClaim refuses a table that lacks one of the keys, so all three are given even though
    // their values are 0.
    framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module37RequestClaim,
                    RequestKeyTable{{n::kRequestKeyFirst, 0}, {n::kRequestKeySecond, 0}, {n::kRequestKeyThird, 0}});
}

// ================================================================ confirm popup

Module37ConfirmPopup* Module37ConfirmPopup::Show() {
    // One popup is shared: while it is open, a second call returns the same one. OnClose empties
    // the handle, and the next call makes a new popup.
    if (!shared) {
        engine::GameObject* parent = ui::GameObjectUtil::FindCached5();
        shared = UIFactory::AddChildComponent<Module37ConfirmPopup>(parent, 0, 0, 0);
        shared->gameObject()->SetName(n::kModule37PopupName);
        auto panel = shared->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(ui::WindowManager::NextDepth() + 10);
    }
    return shared.get();
}

void Module37ConfirmPopup::SetData(const std::string& text, bool checkBoxShown, const std::string& key) {
    // Build reads the message and the check box choice once, so they have to be set before it. The
    // key is read only at the confirm click.
    message = text;
    withCheckBox = checkBoxShown;
    modeKey = key;
}

void Module37ConfirmPopup::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule37PopupName);
    auto back = UIFactory::CreateButton(go, n::kModule37PanelSprite, 0, 0);
    back->SetDepth(-1);
    back->gameObject()->SetName(n::kModule37PopupBackName);
    back->SetDimensions(390, 240);
    back->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(390, 240, 0));
    auto dim = UIFactory::CreateButton(go, n::kModule37DimSprite, 0, 0,
                                       uikit::UIObjectEventHandler::Callback(this, &Module37ConfirmPopup::OnDimClick));
    dim->SetDepth(-2);
    dim->gameObject()->SetName(n::kModule37PopupDimName);
    dim->SetAlpha(0.2f);
    dim->SetDimensions(1140, 640);
    auto close = UIFactory::CreateWidget(go, "", 190, 120, 125, 60, 24);
    close->gameObject()->SetName(ui::WindowBase::kCloseButtonName);
    close->SetSize(73, 72);
    close->clickSound = false;
    close->spriteName = ui::WindowBase::kCloseButtonName;
    close->SetDepth(2);
    uikit::UIEventRelay::Get(close->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module37ConfirmPopup::OnCloseClick);
    messageLabel = UIFactory::CreateLabel(go, message, 0, 35, 100, 30, 20);
    messageLabel->SetEffectStyle(0);
    messageLabel->SetPivot(4);
    messageLabel->SetOverflowMethod(1);
    messageLabel->SetDimensions(300, 120);
    messageLabel->SetColor(0, 0, 0, 1);
    messageLabel->SetDepth(2);
    if (withCheckBox) {
        checkBox = UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule37TextCheckBox), 0, 0);
        checkBox->gameObject()->SetName(n::kModule37PopupCheckBoxName);
        checkBox->SetPosition(-150, -35, 0);
        checkBox->SetText(TextTable::GetText(n::kModule37CheckBoxTarget));
        checkBox->stateHandler = engine::Callback<void(bool)>(this, &Module37ConfirmPopup::OnToggleChanged);
        checkBox->SetState(false);
    }
    okButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kTipButton), 0, -80, 125, 60, 24);
    okButton->SetSize(105, 50);
    okButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module37ConfirmPopup::OnConfirmClick);
    built = true;
}

void Module37ConfirmPopup::OnConfirmClick(engine::GameObject*) {
    auto& facade = framework::AppFacade::Instance();
    // The key is the name of one of the window's action buttons and picks the same request that
    // button leads to. Another key sends nothing, and the popup closes in each case.
    if (modeKey == n::kModule37ActionName1)
        framework::Send(facade, Module37Note::RequestDraw, 1);
    else if (modeKey == n::kModule37ActionName2)
        framework::Send(facade, Module37Note::RequestDraw, 0);
    else if (modeKey == n::kModule37ActionName3)
        framework::Send(facade, ItemDetailRequests::Module37RequestClaim,
                        RequestKeyTable{{n::kRequestKeyFirst, 0}, {n::kRequestKeySecond, 0}, {n::kRequestKeyThird, 0}});
    OnClose();
}

void Module37ConfirmPopup::OnClose() {
    // Cleared only if this popup is the shared one, so that closing an older popup does not lose a
    // newer one.
    if (shared.get() == this) shared = {};
    engine::Object::Destroy(gameObject());
    SubView::OnClose();
}

// ================================================================ registration

void RegisterModule37Windows() {
    // Invoke and InvokeRepeating start Refresh and TickCountdown by name, so the methods are
    // entered here under the same constants the calls use.
    engine::Class<Module37Window>(n::kModule37WindowName)
        .Base<ui::WindowBase>()
        .Method(Module37Window::kRefreshMethod, &Module37Window::Refresh)
        .Method(Module37Window::kTickMethod, &Module37Window::TickCountdown)
        .Method(Module37Window::kStopMethod, &Module37Window::StopInvokes);
    engine::Class<Module37SlotView>("Module37SlotView").Base<engine::MonoBehaviour>();
    engine::Class<Module37ConfirmPopup>(n::kModule37PopupName).Base<SubView>();
}

}  // namespace features
