/*
 * Shows the results of a run as a full-screen popup that plays a timed sequence. Show stores the
 * results and the mode, Build lays out the hidden parts, and two coroutines then run side by side.
 * MainSequence turns the results into item entries and cells and later shows the buttons, while
 * IntroSequence plays effects and starts the flights, whose Reveal fills those same cells by
 * index. Results and mode therefore have to be set before the sequences start. One popup at a time
 * sits in a shared slot, and Close empties it so that the next result gets a fresh popup.
 */
#include "features/module36/Module36ResultPopup.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36Window.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0201.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// A picture of the module's art: at its own size when the size is 1 x 1.
engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const char* asset, float x, float y, int w, int h,
                                         int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule36ArtBundle, asset, n::kModule36BundleFolder), x, y,
        0, w, h);
    s->SetDepth(depth);
    return s;
}

// The content root counts y downwards as negative, so the centre is at (568, -320). Nearly
// everything Build creates is placed relative to that point.
constexpr int32_t kWidth = 1136, kHeight = 640;
constexpr float kCentreX = kWidth / 2.0f, kCentreY = -kHeight / 2.0f;
constexpr int32_t kPriceText = 110079, kTitleText = 110417, kNoteText = 101202;
constexpr int32_t kCaptionTexts[3] = {110414, 110415, 110416};
// Where the buttons wait, hidden, until the sequence shows them in a row.
constexpr int32_t kBuildX[3] = {-188, 144, 224};
constexpr int32_t kBuildY = -206;
// Only the middle button changes its x when shown, from 144 to 17. The y is kSingleButtonY in mode
// 1 and kButtonY in the others.
constexpr int32_t kButtonX[3] = {-188, 17, 224};
constexpr int32_t kSingleButtonY = -150, kButtonY = -215;
constexpr int32_t kEasing = 12;
// The frame's close button, from the popup's centre.
constexpr float kCloseX = 467, kCloseY = 257;
// A flight's object stays 0.9 s after its move has ended. Reveal waits the same 0.8 s as
// kFlightTime but writes it as a number of its own, so change the two together.
constexpr float kFlightTime = 0.8f, kFlightLife = 1.7f, kHighDraw = 0.7f;

// Pads with a zero, so 3 gives "03". snprintf cuts whatever does not fit the eight bytes.
std::string ResultPopupTwoDigits(int32_t i) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", i);
    return buffer;
}

// Five cells a row, 95 apart both ways. Index 7 is column 2 of row 1: x = 2 * 95 - 162 = 28, y =
// -95 - 15 = -110. FlightSequence repeats this formula for the end of its paths, so a change here
// must be made there too.
Vector3 CellPlace(int32_t i) { return Vector3(float((i % 5) * 95 - 162), float((i / 5) * -95 - 15), 0); }

// The cell starts without data. The popup's own cells and those of a grid row both come from here,
// which gives them the same spacing and names under different parents.
engine::Handle<ui::ItemIconCell> MakeCell(engine::GameObject* parent, int32_t i) {
    const Vector3 p = CellPlace(i);
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, p.x, p.y, 0);
    cell->gameObject()->SetName(n::kModule36ResultCellPrefix + ResultPopupTwoDigits(i));
    cell->SetContextKind(12);
    cell->ShowCountLabel(false);
    cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    cell->SetDepth(3);
    return cell;
}

// The result points into the state message and is valid only as long as that message lives. Null
// means there is no state yet; i must be 0 to 2, as it is not checked.
const std::vector<int32_t>* ButtonList(const net::Msg0201* state, size_t i) {
    if (!state) return nullptr;
    const std::vector<int32_t>* lists[3] = {&state->runOne, &state->runTen, &state->runFifty};
    return lists[i];
}

// Holds the current popup. Instance fills it when it is empty; Close and OnCloseClick empty it.
engine::Handle<Module36ResultPopup>& Slot() {
    static engine::Handle<Module36ResultPopup> slot;
    return slot;
}

}  // namespace

// ---------------------------------------------------------------- results

std::vector<Module36Result> Module36Result::ListOf(const net::MessageList<net::Msg1014>& list) {
    std::vector<Module36Result> out;
    for (const auto& r : list) {
        // Null entries are dropped, so the output can be shorter than the message's list.
        if (!r) continue;
        Module36Result result;
        result.itemId = r->itemId;
        result.state = r->state;
        // A result without details or attributes keeps an empty stat list. The initialiser goes by
        // position, so its order must follow the field order of the stat type, which FillItemStats
        // reads by name.
        if (r->details && r->details->attributes)
            for (const auto& line : r->details->attributes->entries)
                if (line) result.stats.push_back({line->entryValue3, line->statIndex, line->value, line->colourIndex});
        out.push_back(std::move(result));
    }
    return out;
}

// ---------------------------------------------------------------- click guard

void ClickGuard::Start() {
    // An icon cell takes its clicks on its relay once its icon is there, and
    // passes them to its handler: the guard stands before that handler.
    if (auto cell = gameObject()->GetComponent<ui::IconCell>()) {
        // The handler present at this moment is the one kept. One assigned to the cell later would
        // replace the guard instead of running behind it.
        kept = cell->clickHandler;
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &ClickGuard::OnClick);
        return;
    }
    auto* relay = uikit::UIEventRelay::Get(gameObject());
    kept = relay->onClick;
    relay->onClick = uikit::UIObjectEventHandler::Callback(this, &ClickGuard::OnClick);
}

// The pause is kept as the time of the last click let through, so a guard
// destroyed during its pause (its button's popup closed) cannot leave the
// shared flag shut.
bool ClickGuard::Open() {
    // A negative lastPass means that no click has passed yet. A clock reading below lastPass also
    // lets the click through, otherwise a clock that started again would block clicks until it
    // caught up.
    const double now = engine::Time::timeAsDouble();
    return lastPass < 0 || now < lastPass || now - lastPass >= kPause;
}

void ClickGuard::OnClick(engine::GameObject* sender) {
    // A refused click leaves lastPass alone, so repeated tapping does not lengthen the pause. The
    // time is noted before the handler runs, because the handler may close the popup that this
    // guard belongs to, and a click raised from inside it is already held back.
    if (!kept || !Open()) return;
    lastPass = engine::Time::timeAsDouble();
    kept(sender);
}

// ---------------------------------------------------------------- row cell

void Module36ItemRowCell::OnBuild() {
    for (int32_t i = 0; i < Module36ResultPopup::kCellCount; ++i) cells.push_back(MakeCell(gameObject(), i));
}

// Accepts two shapes of row. A vector of items fills the cells in order, up to the shorter of the
// two; MainSequence must pass exactly this vector type for TryAs to find it. Anything else goes to
// the first cell alone, which is cleared if the value is not an item.
void Module36ItemRowCell::HookB(const engine::Value& row) {
    if (const auto* list = row.TryAs<std::vector<std::shared_ptr<framework::ItemData>>>()) {
        for (size_t i = 0; i < list->size() && i < cells.size(); ++i)
            if (cells[i]) cells[i]->SetOrClearData((*list)[i]);
    } else if (!cells.empty() && cells[0]) {
        const auto* item = row.TryAs<std::shared_ptr<framework::ItemData>>();
        cells[0]->SetOrClearData(item ? *item : nullptr);
    }
}

// ---------------------------------------------------------------- popup

Module36ResultPopup::Module36ResultPopup() { destroyOnClose = true; }
Module36ResultPopup::~Module36ResultPopup() = default;

// Creates the popup on demand, so use Existing to ask whether one is there without opening it.
Module36ResultPopup* Module36ResultPopup::Instance() {
    if (!Slot()) {
        auto go = engine::GameObject::Create(n::kModule36PopupObject);
        Slot() = go->AddComponent<Module36ResultPopup>();
    }
    return Slot().get();
}

Module36ResultPopup* Module36ResultPopup::Existing() { return Slot().get(); }

// Mode 1 shows one cell, the other modes up to kCellCount, and never more than there are results:
// mode 1 with three results gives 1, and with none gives 0.
int32_t Module36ResultPopup::ShownCells(int32_t mode, size_t count) {
    const size_t wanted = mode == 1 ? 1 : size_t(kCellCount);
    return int32_t(std::min(wanted, count));
}

// Only stores the data and refreshes the depth; it does not restart sequences that have already
// run.
void Module36ResultPopup::Show(std::vector<Module36Result> list, int32_t shownMode) {
    results = std::move(list);
    mode = shownMode;
    RefreshDepth();
}

void Module36ResultPopup::Start() {
    // The action is moved out and the shared field cleared before the call, so it runs once and
    // may itself set a new deferred action without losing it.
    if (GuideSession::deferredAction) {
        auto action = std::move(GuideSession::deferredAction);
        GuideSession::deferredAction = nullptr;
        action();
    }
    WindowBase::Start();
    // Invoke finds StartGuideStep by the name given in RegisterModule36PopupTypes. The close
    // button is still hidden this early, and MainSequence calls the step again once the button is
    // visible.
    Invoke(kStartStepMethod, 0.1f);
    framework::Send(framework::AppFacade::Instance(), Module36Note::RequestState);
    // Paired with Close, which turns the centre effect on again.
    Module36Window::SetCentreEffectActive(false);
}

void Module36ResultPopup::OnBuilt() {
    Init(kWidth, kHeight);
    // A full-screen popup over a dim layer: no frame or background of its own.
    if (background) background->gameObject()->SetActive(false);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) {
        PlaceCloseButton();
        closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module36ResultPopup::OnCloseClick);
        // Stays hidden until ShowButtons, so the popup cannot be closed by it while the results
        // are still being played.
        closeButton->gameObject()->SetActive(false);
    }
    Build();
}

// The button belongs to the window and not to the centre object, so the centre is added: (568 +
// 467, -320 + 257) = (1035, -63).
void Module36ResultPopup::PlaceCloseButton() {
    if (closeButton)
        closeButton->transform()->SetLocalPosition(Vector3(kCentreX + kCloseX, kCentreY + kCloseY, -0.01f));
}

// Placing the button again after the base layout keeps the popup's own position, whatever the base
// does with it.
void Module36ResultPopup::Layout() {
    WindowBase::Layout();
    PlaceCloseButton();
}

void Module36ResultPopup::Build() {
    centre = UIFactory::AddChildAt(contentRoot.get(), kCentreX, kCentreY, 0);
    engine::GameObject* root = centre.get();
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule36PopupGridName, -240, 125, 480,
                                            250);
    grid->SetupCells<Module36ItemRowCell>(190, 470, 1, 1, -63, 25);
    grid->SetLayout(1, -49, 0);
    grid->SetPaged(true);
    grid->SetOffset(-64, -215, 0, 30);
    grid->SetDepth(ui::WindowManager::NextDepth());
    grid->SetScrollBarVisible(false);
    // Hidden in every mode at first; MainSequence turns it on for mode 3 only.
    grid->SetRootActive(false);
    titleText = UIFactory::CreateLabel(root, "", 28, -90, 100, 30, 20);
    titleText->SetFontSize(24);
    titleText->SetEffectStyle(0);
    titleText->SetPivot(4);
    // Changing the pivot can move the label, so its position is set again afterwards. The amount
    // and price labels below need the same order.
    titleText->transform()->SetLocalPosition(engine::Vector3(28, -90, 0));
    titleText->gameObject()->SetName(n::kModule36TitleLabelName);
    titleText->SetDepth(4);
    costGroup = UIFactory::AddChildAt(root, 70, 0, 0);
    costGroup->SetName(n::kModule36CostGroupName);
    // Both amounts are read as the popup is built, and show 0 when there is no local player or no
    // row for the item.
    auto own = framework::DataManager::Instance().LocalPlayer;
    costLabelA = UIFactory::CreateLabel(costGroup.get(), std::to_string(own ? own->OwnBalances.value1 : 0), 416, -198,
                                        100, 30, 20);
    auto row = ItemCatalog::Instance().GetRow(n::kModule36OwnedItemId);
    costLabelB = UIFactory::CreateLabel(costGroup.get(), std::to_string(row ? row->amount : 0), 416, -226, 100, 30, 20);
    for (auto* l : {costLabelA.get(), costLabelB.get()}) {
        // The position is read before the pivot changes and put back after it, so both labels stay
        // on their cost bars.
        const engine::Vector3 at = l->transform()->localPosition();
        l->SetPivot(5);
        l->transform()->SetLocalPosition(at);
        l->SetEffectStyle(0);
        l->SetDepth(4);
    }
    UIFactory::CreateAtlasSprite(costGroup.get(), 293, -196, -0.01f, 3, 2);
    // Art sprites are collected in the sprites list so that Close can destroy them before it
    // releases their bundle.
    for (float y : {-196.0f, -226.0f})
        sprites.push_back(ArtSprite(costGroup.get(), n::kModule36ArtCostBar, 348, y, 146, 26, 1));
    sprites.push_back(ArtSprite(costGroup.get(), n::kModule36ArtCostIcon, 289, -226, 1, 1, 1));
    costGroup->SetActive(false);
    // Half-transparent black, larger than the 1136 x 640 popup and at depth -1, behind its other
    // parts. No click handler is set on it here.
    auto dim = UIFactory::CreateButton(root, n::kModule36DimSprite, 0, 0);
    dim->SetDimensions(2000, 1000);
    dim->SetColor(0, 0, 0, 0.5f);
    dim->SetDepth(-1);
    // May be null; the buttons then show zeros.
    const net::Msg0201* state = Module36Window::lastState.get();
    using Handler = void (Module36ResultPopup::*)(engine::GameObject*);
    const Handler handlers[3] = {&Module36ResultPopup::OnFirstButtonClick, &Module36ResultPopup::OnSecondButtonClick,
                                 &Module36ResultPopup::OnThirdButtonClick};
    for (size_t i = 0; i < 3; ++i) {
        auto b = UIFactory::CreateWidget(root, "", kBuildX[i], kBuildY, 125, 60, 24);
        b->SetSize(153, 72);
        b->SetDepth(1);
        // The handler goes on the relay before the guard is added, because the guard's Start takes
        // whatever handler it finds there.
        uikit::UIEventRelay::Get(b->gameObject())->onClick = uikit::UIObjectEventHandler::Callback(this, handlers[i]);
        b->gameObject()->AddComponent<ClickGuard>();
        engine::GameObject* bo = b->gameObject();
        sprites.push_back(ArtSprite(bo, n::kModule36ArtRun, 0, 0, 1, 1, 2));
        auto caption = UIFactory::CreateLabel(bo, TextTable::GetTextById(kCaptionTexts[i]), -64, 11, 100, 30, 20);
        caption->SetDepth(3);
        if (i == 0) {
            firstNote = UIFactory::CreateLabel(bo, TextTable::GetTextById(kNoteText), -26, 0, 100, 30, 20);
            firstNote->SetFontSize(24);
            firstNote->SetDepth(4);
            firstNote->gameObject()->SetActive(false);
        }
        const std::vector<int32_t>* list = ButtonList(state, i);
        // Element 0 is the amount and element 1 the number put into the price text; a missing list
        // or element counts as 0. A list of {5, 40} gives the label "5" and a price text formatted
        // with 40.
        auto at = [list](size_t k) { return list && k < list->size() ? (*list)[k] : 0; };
        auto amount = UIFactory::CreateLabel(bo, std::to_string(at(0)), 33, 11, 100, 30, 20);
        amount->SetPivot(5);
        amount->transform()->SetLocalPosition(engine::Vector3(33, 11, 0));
        amount->SetDepth(3);
        auto price = UIFactory::CreateLabel(
            bo, FormatIndexed(TextTable::GetTextById(kPriceText), {std::to_string(at(1))}), 0, -12, 100, 30, 20);
        price->SetPivot(4);
        price->transform()->SetLocalPosition(engine::Vector3(0, -12, 0));
        price->SetAlignment(2);
        price->SetOverflowMethod(0);
        price->SetDimensions(135, 20);
        price->SetDepth(3);
        auto icon = UIFactory::CreateAtlasSprite(bo, 53, 14, -0.01f, 3, 3);
        icon->SetDimensions(28, 22);
        // Hidden until ShowButtons moves it into the row.
        b->gameObject()->SetActive(false);
        repeatButtons[i] = b;
        repeatLabels[i] = amount;
        priceLabels[i] = price;
    }
    // The first flight starts no earlier than 0.7 s in, and its Reveal comes 0.9 s after that.
    // MainSequence has filled entries and resultCells before its first wait, so they are ready by
    // then.
    StartCoroutine(IntroSequence());
    StartCoroutine(MainSequence());
    open = true;
}

// Starts one flight effect along a path in the centre object's coordinates. The object is
// destroyed after kFlightLife, so the handles kept in flights outlive their objects.
engine::Handle<engine::GameObject> Module36ResultPopup::Launch(const std::vector<Vector3>& path) {
    engine::GameObject* root = centre.get();
    auto view = UIFactory::CreateScaledChild(
        root, framework::AssetPaths::BundlePath(n::kModule36FlightEffect, n::kModule36EffectFolder), 38, 207, -4);
    engine::Handle<engine::GameObject> go(view->gameObject());
    go->SetActive(true);
    tween::TweenEngine::StartMove(
        go, tween::TweenEngine::BuildArgs({"path", path, "duration", kFlightTime, "local", true, "easing",
                                           tween::EasingKind(kEasing), "leadin", false}));
    flights.push_back(go);
    engine::Object::Destroy(go.get(), kFlightLife);
    return go;
}

engine::IEnumerator Module36ResultPopup::IntroSequence() {
    engine::GameObject* root = centre.get();
    auto effect = [root](const char* name, float x, float y, float z) {
        auto view = UIFactory::CreateScaledChild(
            root, framework::AssetPaths::BundlePath(name, n::kModule36EffectFolder), x, y, z);
        return engine::Handle<engine::GameObject>(view->gameObject());
    };
    effects[0] = effect(n::kModule36IntroEffectA, 38, 185, -1);
    co_yield engine::WaitForSeconds(0.7f);
    StartCoroutine(FlightSequence());
    effects[1] = effect(n::kModule36IntroEffectB, 38, 207, 0);
    co_yield engine::WaitForSeconds(0.4f);
    // The third effect appears 1.1 s after the start, over the running flights.
    effects[2] = effect(n::kModule36IntroEffectC, 38, 207, -3);
}

engine::IEnumerator Module36ResultPopup::MainSequence() {
    engine::GameObject* root = centre.get();
    entries.clear();
    resultCells.clear();
    for (const Module36Result& r : results) {
        auto entry = ui::ItemUtil::GetItemDataFor(std::to_string(r.itemId));
        if (entry) {
            entry->State = r.state;
            if (auto* general = dynamic_cast<framework::GeneralItemData*>(entry.get())) FillItemStats(*general, r);
        }
        // An item that is not found is pushed as null on purpose: entries[i] must stay in step
        // with results[i], and its cell is simply left without data.
        entries.push_back(entry);
    }
    const int32_t shown = ShownCells(mode, entries.size());
    for (int32_t i = 0; i < std::min<int32_t>(int32_t(entries.size()), kCellCount); ++i)
        resultCells.push_back(MakeCell(root, i));
    // Moves the single cell to (28, -7), the point where the mode 1 flight ends.
    if (mode == 1 && !resultCells.empty()) resultCells[0]->SetPosition(28, -7, 0);
    if (mode == 3) {
        std::vector<engine::Value> rows;
        // Row r takes the entries from r * kCellCount up to the next row's start. The last row may
        // be shorter, and entries beyond kRowCount rows are not shown.
        for (size_t r = 0; r < size_t(kRowCount) && r * kCellCount < entries.size(); ++r) {
            std::vector<std::shared_ptr<framework::ItemData>> row;
            for (size_t k = r * kCellCount; k < (r + 1) * kCellCount && k < entries.size(); ++k)
                row.push_back(entries[k]);
            rows.emplace_back(row);
        }
        // Loaded while the grid is still hidden, so its rows are there when it is turned on.
        grid->Reload(std::move(rows));
    }
    co_yield engine::WaitForSeconds(1.5f);
    if (mode == 1) {
        if (!results.empty()) {
            const std::string id = std::to_string(results[0].itemId);
            const std::string coloured = ui::ItemUtil::ColoredNameById(id);
            titleText->SetText(TextTable::GetTextById(kTitleText) + TextTable::GetText(n::kModule36TextTitleSeparator) +
                               coloured);
        }
        co_yield engine::WaitForSeconds(0.2f);
        // Filled 1.7 s after the start, just after the flight lands at about 1.6 s (0.7 + 0.1 +
        // 0.8). A positive shown guarantees that entries[0] exists.
        if (shown > 0 && !resultCells.empty()) resultCells[0]->SetOrClearData(entries[0]);
        ShowButtons(kSingleButtonY);
        StartGuideStep();
        co_return;
    }
    co_yield engine::WaitForSeconds(1.2f);
    ShowButtons(kButtonY);
    if (mode == 3) {
        // The grid's first row holds the same items as the separate cells. Both are up for 0.2 s
        // before the cells go, so the items do not vanish during the change.
        grid->SetRootActive(true);
        co_yield engine::WaitForSeconds(0.2f);
        for (auto& cell : resultCells)
            if (cell) cell->gameObject()->SetActive(false);
    }
    StartGuideStep();
}

void Module36ResultPopup::ShowButtons(int32_t y) {
    if (closeButton) closeButton->gameObject()->SetActive(true);
    for (size_t i = 0; i < 3; ++i) {
        if (!repeatButtons[i]) continue;
        repeatButtons[i]->SetPosition(kButtonX[i], y, 0);
        repeatButtons[i]->gameObject()->SetActive(true);
    }
    if (costGroup) costGroup->SetActive(true);
}

engine::IEnumerator Module36ResultPopup::FlightSequence() {
    flights.clear();
    pauses = 0;
    if (mode == 1) {
        if (results.empty()) co_return;
        // With r = 3 the path runs (60, 270), (44, 320), (28, -7): the start and the bend vary,
        // the end does not.
        const int32_t r = engine::Random::Range(0, 5);
        const std::vector<Vector3> path{Vector3(float(20 * r), float(10 * r + 240), -4),
                                        Vector3(float(10 * r + 14), 320, -4), Vector3(28, -7, -4)};
        co_yield engine::WaitForSeconds(0.1f);
        Launch(path);
        co_return;
    }
    // Only the cells that have a result fly and reveal.
    std::vector<int32_t> pool;
    // The pool holds cell numbers from 1, and each draw removes one, so every shown cell gets
    // exactly one flight, in random order.
    for (int32_t v = 1; v <= ShownCells(mode, results.size()); ++v) pool.push_back(v);
    int32_t highDraws = 0;
    while (!pool.empty()) {
        // The draw is used directly as an index, so the upper bound has to be exclusive.
        const int32_t at = engine::Random::Range(0, int32_t(pool.size()));
        const int32_t v = pool[size_t(at)];
        pool.erase(pool.begin() + at);
        // For v = 7, m = 1 and row = 1. The path starts at (20, 250), bends at x = -23, as the
        // integer division drops the half, and ends at (-67, -110), which is CellPlace(6).
        const int32_t m = (v - 1) % 5, row = (v - 1) / 5;
        const std::vector<Vector3> path{Vector3(float(20 * m), float(320 - 10 * v), -4),
                                        Vector3(float((115 * m - 162) / 2), 320, -4),
                                        Vector3(float(95 * m - 162), float(-95 * row - 15), -4)};
        co_yield engine::WaitForSeconds(0.1f);
        Launch(path);
        StartCoroutine(Reveal(v - 1));
        const bool high = engine::Random::value() >= kHighDraw;
        if (high) ++highDraws;
        // About three draws in ten are high. The first two high draws each add a 0.3 s pause; from
        // the third on, and after every low draw, the loop waits only a frame.
        if (!high || highDraws >= 3) {
            co_yield nullptr;
        } else {
            ++pauses;
            co_yield engine::WaitForSeconds(0.3f);
        }
    }
}

// Waits out the flight, so the item appears as the effect arrives. The index is checked against
// both lists, and a cell that is gone is skipped.
engine::IEnumerator Module36ResultPopup::Reveal(int32_t index) {
    co_yield engine::WaitForSeconds(0.8f);
    if (size_t(index) < resultCells.size() && size_t(index) < entries.size() && resultCells[size_t(index)])
        resultCells[size_t(index)]->SetOrClearData(entries[size_t(index)]);
}

void Module36ResultPopup::FillItemStats(framework::GeneralItemData& entry, const Module36Result& result) {
    // Cleared first, so the item shows the stats that came with the result and none it already
    // had.
    entry.attributeList.clear();
    for (const auto& line : result.stats) {
        framework::Module64Entry e;
        e.StatIndex = line.statId;
        e.Value3 = line.first;
        // The two lines cross over: fourth goes to Value4 and third to Value5. FillStatRow gets
        // the entry with all four values set, and must run before push_back, which stores a copy.
        e.Value4 = line.fourth;
        e.Value5 = line.third;
        Module62Data::FillStatRow(e);
        entry.attributeList.push_back(e);
    }
}

void Module36ResultPopup::OnFirstButtonClick(engine::GameObject*) {
    auto& facade = framework::AppFacade::Instance();
    if (Module36Window::alternateRun) {
        // The flag is reset before sending, so it applies to one run only. Like the other two run
        // buttons, this one closes the popup without sending RequestPopupClosed.
        Module36Window::alternateRun = false;
        framework::Send(facade, Module36Note::RequestRunOneAlt);
    } else {
        framework::Send(facade, Module36Note::RequestRunOne);
    }
    Close();
}

void Module36ResultPopup::OnSecondButtonClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module36Note::RequestRunTen);
    Close();
}

void Module36ResultPopup::OnThirdButtonClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module36Note::RequestRunFifty);
    Close();
}

void Module36ResultPopup::OnCloseClick(engine::GameObject*) {
    if (GuideSession::IsActive() && GuideSession::savedCallback) {
        auto callback = std::move(GuideSession::savedCallback);
        GuideSession::savedCallback = nullptr;
        callback();
    }
    // The callback may already have closed the popup and emptied the slot. Returning here keeps
    // the closed note and Close from being run a second time.
    if (!Slot()) return;
    framework::Send(framework::AppFacade::Instance(), Module36Note::RequestPopupClosed);
    Slot() = {};
    Close();
}

// Sends the note only; the popup is not closed here and its slot stays filled.
void Module36ResultPopup::RequestClose() {
    framework::Send(framework::AppFacade::Instance(), Module36Note::RequestPopupClosed);
}

void Module36ResultPopup::StartGuideStep() {
    if (GuideSession::IsActive() && closeButton) GuideSession::Start(closeButton->gameObject(), nullptr, 1, 0.01f);
}

// Every close drops the instance: the window base destroys the popup, and a
// result arriving after it needs a new one that plays its sequences again.
void Module36ResultPopup::Close() {
    // The comparison keeps a newer popup in the slot when an older one closes.
    if (Slot().get() == this) Slot() = {};
    Module36Window::SetCentreEffectActive(true);
    if (grid) grid->Destroy();
    // Sprites go before their bundle is released below, since they draw from its art. The base
    // Close stays last because it destroys the popup whose members are used here.
    for (auto& s : sprites)
        if (s) s->DestroySprite();
    sprites.clear();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule36ArtBundle, n::kModule36BundleFolder));
    open = false;
    WindowBase::Close();
}

// Has to run before a popup starts, since Invoke in Start depends on the method name registered
// here.
void RegisterModule36PopupTypes() {
    engine::Class<Module36ResultPopup>(n::kModule36PopupObject)
        .Base<ui::WindowBase>()
        .Method(Module36ResultPopup::kStartStepMethod, &Module36ResultPopup::StartGuideStep);
    engine::Class<ClickGuard>("ClickGuard").Base<engine::MonoBehaviour>();
    engine::Class<Module36ItemRowCell>("Module36ItemRowCell").Base<ui::ListCell>();
}

}  // namespace features
