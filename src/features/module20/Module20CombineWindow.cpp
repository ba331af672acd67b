// The combine window (Module20CombineWindow) with Module21's item cells,
// its mediator, and the info overlay (Module20InfoOverlay).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21ItemCell.h"
#include "features/module21/Module21Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::GeneralItemData;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// Runs the window in which marked items of one quality are put into slots and sent off to be
// combined, and the overlay that lists values by quality. Picking an item moves its key from
// candidates to selectedKeys, and deselecting moves it back. List and cell taps come in through
// the mediator, which Start registers and Close removes. A confirmed set goes out as
// Module21DataNote::Send0858; Got0859 brings the result id and starts the animation that empties
// the slots and fills the result cell. The overlay stands apart: it reads Module21Data::items once
// when built and is destroyed by a tap.
constexpr int32_t kFullText = 110917, kQualityText = 110927, kTooFewText = 110918, kNotFiveText = 110920;
constexpr int32_t kStateTwoText = 110924, kSecondText = 110925, kQuality6Text = 110926;
// kTitleText captions both the title bar and the confirm button, so a change to it shows in both
// places.
constexpr int32_t kAutoFillText = 110907, kTitleText = 110902, kHelpText = 107512, kSlotText = 110904;
constexpr int32_t kHelpBody = 110923, kHelpTitle = 110554;
// kRowHeight has to match the 105 given to SetupCells in OnBuilt, because RefreshList works out
// the scroll limit from it.
constexpr int32_t kRowHeight = 105, kVisibleHeight = 355;
constexpr float kSpringStrength = 15;
constexpr int32_t kEffectEasing = 12;

void Notice(int32_t id) { framework::services::ShowNotice(TextTable::GetTextById(id)); }

// Items are known by their Index in candidates, in selectedKeys and in the message that
// SendCombine sends, not by the slot the catalog lists them under.
int32_t KeyOf(const framework::ItemData& item) { return item.Index; }

// Wraps one member function as a dialog callback. The target is passed as a plain pointer, so the
// window must still exist when the dialog calls back.
template <class T>
ui::DialogCallback OneCall(T* target, void (T::*method)()) {
    ui::DialogCallback call;
    call += ui::DialogCallback::CallbackType(target, method);
    return call;
}

// Both options are static members of the dialog class, not arguments of Show, so they have to be
// set before Show is called.
void SetDialogOptions() {
    ui::ConfirmDialog::messageAlignment = 2;
    ui::ConfirmDialog::showSecondButton = true;
}

}  // namespace

// Takes a new snapshot of the catalog on each call, so items already sitting in slots are in it
// too. Without an owned table the result is empty.
Module20CandidateTable BuildCombineTable() {
    Module20CandidateTable result;
    auto owned = ItemCatalog::Instance().SelectId(1);
    if (!owned) return result;
    for (const auto& [slot, item] : *owned) {
        auto general = std::dynamic_pointer_cast<GeneralItemData>(item);
        // A null entry or an item of another type fails the cast and is left out. If two items
        // share an Index, the one visited later stays.
        if (general && ui::ItemUtil::HasMarker(general->IdText)) result[KeyOf(*general)] = general;
    }
    return result;
}

// ---------------------------------------------------------------- window

Module20CombineWindow::Module20CombineWindow() = default;
Module20CombineWindow::~Module20CombineWindow() = default;

// Registers the mediator that feeds taps and results to this window and hides a part of Module21's
// window if that one exists. Close undoes both.
void Module20CombineWindow::Start() {
    WindowBase::Start();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module20CombineMediator>(this));
    if (Module21Window::Instance) Module21Window::Instance->SetPartVisible(false);
}

// Builds the widgets from fixed coordinates. Both buttons report to OnClick, which tells them
// apart by object name, so the names set here are part of the logic.
void Module20CombineWindow::OnBuilt() {
    Init(974, 535);
    engine::GameObject* root = contentRoot.get();
    auto box = [&](float x, float y, int w, int h, int depth) {
        auto b = UIFactory::CreateButton(root, n::kModule20PanelSprite, x, y);
        b->SetDimensions(w, h);
        b->SetDepth(depth);
    };
    box(342, -284, 624, 475, 0);
    box(813, -249, 307, 406, 0);
    auto bar = UIFactory::CreateButton(root, n::kModule20TitleSprite, 810, -67);
    bar->SetDimensions(300, 33);
    bar->SetDepth(1);
    autoFillButton = UIFactory::CreateWidget(root, TextTable::GetTextById(kAutoFillText), 830, -493, 125, 60, 24);
    autoFillButton->SetSize(125, 60);
    autoFillButton->gameObject()->SetName(kAutoFillName);
    autoFillButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20CombineWindow::OnClick);
    title = UIFactory::CreateLabel(root, TextTable::GetTextById(kTitleText), 0, 0, 100, 30, 20);
    title->gameObject()->SetName(n::kModule20CombineTitleName);
    title->SetEffectStyle(0);
    title->SetDepth(2);
    title->SetPivot(Pivot::Center);
    title->transform()->SetLocalPosition(Vector3(818, -69, 0));
    auto decoration =
        UIFactory::CreateSprite(root,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule20Bundle, n::kModule20DecorationSprite, n::kModule20BundleFolder),
                                341, -269, 0, 1, 1);
    decoration->SetDepth(1);
    // The decoration shares slotFrames with the slot frames so that Close can destroy them all
    // before it releases the atlas they draw from.
    slotFrames.push_back(decoration);
    auto confirm = UIFactory::CreateWidget(root, TextTable::GetTextById(kTitleText), 337, -472, 125, 60, 24);
    confirm->SetSize(125, 60);
    confirm->gameObject()->SetName(kConfirmName);
    confirm->onClick = uikit::UIObjectEventHandler::Callback(this, &Module20CombineWindow::OnClick);
    auto help = UIFactory::CreateLabel(root, TextTable::GetTextById(kHelpText), 60, -497, 100, 30, 20);
    help->gameObject()->SetName(n::kModule20CombineHelpName);
    const auto size = help->GetPrintedSize();
    const int32_t w = int32_t(size.x), h = int32_t(size.y);
    // Makes the help text clickable with a margin of 5 on each side. A printed size of 80 by 20
    // gives a box of 90 by 30 centred at x 40, reaching from -5 to 85.
    auto collider = help->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(w + 10), float(h + 10), 0));
    collider->SetCenter(Vector3(float(w / 2), 0, 0));
    uikit::UIEventRelay::Get(help->gameObject())->onClick += uikit::UIObjectEventHandler::Callback(&ShowHelp);
    // Cells with an index below kSlots take the chosen items and get a hint label; the cell at
    // index kSlots shows the result. The index into cells, slotLabels and kPositions is the same,
    // so the order of creation matters.
    for (int32_t i = 0; i < 6; ++i) {
        engine::GameObject* go = engine::GameObject::Create(kCellPrefix + std::to_string(i)).get();
        go->SetLayer(root->layer());
        go->transform()->SetParent(root->transform(), false);
        auto cell = go->AddComponent<ui::ItemIconCell>();
        cell->SetContextKind(-1);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetShowMode(2);
        cell->ShowCountLabel(false);
        cell->SetBuildBackground(false);
        cell->ShowStateMark(false);
        auto frame =
            UIFactory::CreateSprite(go,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule20Bundle, n::kModule20SlotFrameSprite, n::kModule20BundleFolder),
                                    0, 0, 0, 1, 1);
        frame->SetDepth(2);
        slotFrames.push_back(frame);
        go->transform()->SetLocalPosition(Vector3(float(kPositions[i][0]), float(kPositions[i][1]), 0));
        cells.push_back(cell);
        if (i < kSlots) {
            auto label = UIFactory::CreateLabel(go, TextTable::GetTextById(kSlotText), -23, 0, 100, 30, 20);
            label->SetEffectStyle(0);
            label->SetDepth(3);
            label->SetFontSize(24);
            slotLabels.push_back(label);
        }
    }
    // The grid is drawn one level above the window's own panel. Its rows are Module21ItemCell
    // objects, whose clicks come back as Module21DataNote::CellClicked.
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule20CombineGridName, 80, -130, 286,
                                            358);
    grid->SetupCells<Module21ItemCell>(105, 280, 1, 1, 0, 83);
    grid->SetLayout(731, -139, 0);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(GetPanelDepth() + 1);
    // The table has to be filled after the grid exists and before RefreshList, which turns it into
    // rows.
    candidates = BuildCombineTable();
    RefreshList();
}

// Also covers an index past the end and a missing cell, so callers may ask about the result cell
// without checking the size first.
bool Module20CombineWindow::CellHolds(size_t i) const {
    return i < cells.size() && cells[i] && cells[i]->GetData() != nullptr;
}

// A shown result means the last combination is over and candidates still dates from before it.
// Clearing the cell therefore goes together with a new table; with no result shown the current
// picks stay untouched.
void Module20CombineWindow::ClearResultIfShown() {
    if (!CellHolds(kSlots)) return;
    cells[kSlots]->SetOrClearData(nullptr);
    candidates = BuildCombineTable();
}

// Rebuilds the visible list from candidates. It has to follow every change to that table, since
// the grid holds its own rows.
void Module20CombineWindow::RefreshList() {
    std::vector<int32_t> keys;
    for (const auto& [key, item] : candidates) keys.push_back(key);
    // Lower quality comes first and, within one quality, higher State first. Quality and State
    // pairs 2/0, 1/0, 1/2 end up as 1/2, 1/0, 2/0; equal pairs keep the table's order.
    std::stable_sort(keys.begin(), keys.end(), [&](int32_t a, int32_t b) {
        const auto& ia = candidates.at(a);
        const auto& ib = candidates.at(b);
        if (ia->quality != ib->quality) return ia->quality < ib->quality;
        return ia->State > ib->State;
    });
    listedKeys = keys;
    std::vector<engine::Value> rows;
    for (int32_t key : keys) rows.emplace_back(candidates.at(key));
    if (!grid) return;
    grid->Reload(std::move(rows));
    // The furthest useful scroll offset: 5 rows give 525 - 355 = 170, while 3 rows give 0 because
    // they fit. If rows have gone and the content stands beyond this, it springs back instead of
    // showing empty space.
    const int32_t max = std::max(0, kRowHeight * int32_t(keys.size()) - kVisibleHeight);
    engine::GameObject* content = grid->ContentObject();
    if (content && content->transform()->localPosition().y > float(max))
        uikit::UIPanelSpring::Begin(content, Vector3(0, float(max), 0), kSpringStrength);
}

// The first filled cell speaks for all, because SelectItem and AutoFill let only one quality in.
// The loop includes the result cell, so callers that pick items clear that one first. -1 means
// that nothing is held.
int32_t Module20CombineWindow::SelectedQuality() const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (CellHolds(i)) return cells[i]->GetData()->quality;
    return -1;
}

// Requires a free slot and a key that is in candidates, since at() throws otherwise. The item has
// to reach the cell before the key is erased from the table.
void Module20CombineWindow::PutInSlot(size_t slot, int32_t key) {
    cells[slot]->SetOrClearData(candidates.at(key));
    selectedKeys.push_back(key);
    candidates.erase(key);
    if (slot < slotLabels.size() && slotLabels[slot]) slotLabels[slot]->gameObject()->SetActive(false);
}

// Handles a click in the list. The result is cleared first, as that may replace candidates, and
// the key is looked up only afterwards. An unknown key is ignored.
void Module20CombineWindow::SelectItem(int32_t key) {
    ClearResultIfShown();
    if (selectedKeys.size() >= size_t(kSlots)) {
        Notice(kFullText);
        return;
    }
    auto it = candidates.find(key);
    if (it == candidates.end() || !it->second) return;
    // The first pick sets the quality; each later one has to match it.
    if (!selectedKeys.empty() && SelectedQuality() != it->second->quality) {
        Notice(kQualityText);
        return;
    }
    // Takes the first free slot, so a gap left by DeselectItem is filled before the slots after
    // it.
    for (size_t i = 0; i < size_t(kSlots) && i < cells.size(); ++i) {
        if (CellHolds(i)) continue;
        PutInSlot(i, key);
        RefreshList();
        return;
    }
}

// Takes a tapped item back out of its cell. Cells are matched by object identity, not by Index, so
// an item shown in some other window matches nothing here and only causes a refresh of the list.
void Module20CombineWindow::DeselectItem(const std::shared_ptr<framework::ItemData>& shown) {
    // Tapping the result puts it away. The new table then lists it among the candidates if the
    // catalog has it and it carries the marker.
    if (CellHolds(kSlots) && cells[kSlots]->GetData() == shown) {
        cells[kSlots]->SetOrClearData(nullptr);
        candidates = BuildCombineTable();
    }
    for (size_t i = 0; i < size_t(kSlots) && i < cells.size(); ++i) {
        if (!CellHolds(i) || cells[i]->GetData() != shown) continue;
        cells[i]->SetOrClearData(nullptr);
        // The dereference is sound because a held cell's data is not null and shown has just been
        // found equal to it.
        const int32_t key = KeyOf(*shown);
        selectedKeys.erase(std::remove(selectedKeys.begin(), selectedKeys.end(), key), selectedKeys.end());
        if (i < slotLabels.size() && slotLabels[i]) slotLabels[i]->gameObject()->SetActive(true);
        if (auto general = std::dynamic_pointer_cast<GeneralItemData>(shown)) candidates[key] = general;
        RefreshList();
        return;
    }
    RefreshList();
}

// Fills the free slots completely or not at all: the keys are gathered first, and nothing is
// placed unless there are enough of them.
void Module20CombineWindow::AutoFill() {
    ClearResultIfShown();
    if (selectedKeys.size() >= size_t(kSlots)) {
        Notice(kFullText);
        return;
    }
    std::vector<int32_t> list;
    if (selectedKeys.empty()) {
        // With no pick yet, the lowest quality that can fill all slots wins. The list is emptied
        // for each quality so that two are never mixed: if quality 1 has too few items, they are
        // dropped and quality 2 is tried.
        for (int32_t q = 1; q <= 6 && list.size() < size_t(kSlots); ++q) {
            list.clear();
            for (const auto& [key, item] : candidates) {
                if (list.size() >= size_t(kSlots)) break;
                if (item->quality == q) list.push_back(key);
            }
        }
    } else {
        // With picks already made, only items of the same quality are added, and just as many as
        // there are free slots.
        const int32_t quality = SelectedQuality();
        for (const auto& [key, item] : candidates) {
            if (list.size() + selectedKeys.size() >= size_t(kSlots)) break;
            if (item->quality == quality) list.push_back(key);
        }
    }
    if (list.size() + selectedKeys.size() < size_t(kSlots)) {
        Notice(kTooFewText);
        return;
    }
    for (size_t i = 0; i < size_t(kSlots) && i < cells.size() && !list.empty(); ++i) {
        if (CellHolds(i)) continue;
        PutInSlot(i, list.front());
        list.erase(list.begin());
    }
    RefreshList();
}

// Looks in a new table because the selected keys have been erased from candidates, and so that a
// State changed since the pick is seen. A key that is no longer in the catalog counts as not in
// state two.
bool Module20CombineWindow::AnySelectedInStateTwo() const {
    const Module20CandidateTable fresh = BuildCombineTable();
    for (int32_t key : selectedKeys) {
        auto it = fresh.find(key);
        if (it != fresh.end() && it->second->State == 2) return true;
    }
    return false;
}

// Confirming passes up to two questions: one here if a chosen item is in state two, and one in
// CommitRoutine for quality 6. Either path ends in SendCombine.
void Module20CombineWindow::OnClick(engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == kAutoFillName) {
        AutoFill();
    } else if (clicked->name() == kConfirmName) {
        if (selectedKeys.size() != size_t(kSlots)) {
            Notice(kNotFiveText);
        } else if (AnySelectedInStateTwo()) {
            SetDialogOptions();
            ui::ConfirmDialog::Instance()->Show(TextTable::GetTextById(kStateTwoText),
                                                OneCall(this, &Module20CombineWindow::OnSecondConfirm),
                                                TextTable::GetTextById(kSecondText), {}, 0, false, 24, 400, 250);
        } else {
            StartCoroutine(CommitRoutine());
        }
    }
}

// Closes the dialog before going on, because CommitRoutine may need the same shared dialog for its
// own question.
void Module20CombineWindow::OnSecondConfirm() {
    if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
    StartCoroutine(CommitRoutine());
}

engine::IEnumerator Module20CombineWindow::CommitRoutine() {
    // Two frame ends pass between the click, or the closing of the first dialog, and a possible
    // second Show.
    co_yield engine::WaitForEndOfFrame();
    co_yield engine::WaitForEndOfFrame();
    if (SelectedQuality() != 6) {
        SendCombine();
        co_return;
    }
    SetDialogOptions();
    ui::ConfirmDialog::Instance()->Show(TextTable::GetTextById(kQuality6Text),
                                        OneCall(this, &Module20CombineWindow::SendCombine),
                                        TextTable::GetTextById(kSecondText), {}, 0, true, 24, 400, 250);
}

// Only sends the keys. Slots and selectedKeys stay filled until ResultRoutine clears them, so
// without a result the player's choice remains.
void Module20CombineWindow::SendCombine() {
    framework::Send(framework::AppFacade::Instance(), Module21DataNote::Send0858, selectedKeys);
}

// Runs when the mediator gets Got0859. The id is kept in resultId, because the result cell is
// filled only once the effects have arrived.
void Module20CombineWindow::ShowResult(int32_t id) {
    resultId = id;
    for (int32_t i = 0; i < kSlots; ++i) {
        auto effect = UIFactory::CreateScaledChild(
            contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule20EffectAsset, n::kModule20EffectFolder),
            float(kPositions[i][0]), float(kPositions[i][1]), 0);
        effects.push_back(effect);
    }
    // Keeps auto-fill from putting new items into slots that are about to be emptied;
    // OnResultArrived enables it again.
    if (autoFillButton) autoFillButton->SetEnabled(false);
    StartCoroutine(ResultRoutine());
}

// After 0.1 seconds empties the slots, brings back their hint labels and sends each effect to the
// result cell's position within 0.5 seconds.
engine::IEnumerator Module20CombineWindow::ResultRoutine() {
    co_yield engine::WaitForSeconds(0.1f);
    for (int32_t i = 0; i < kSlots && size_t(i) < cells.size(); ++i) {
        cells[size_t(i)]->SetOrClearData(nullptr);
        if (size_t(i) < slotLabels.size() && slotLabels[size_t(i)])
            slotLabels[size_t(i)]->gameObject()->SetActive(true);
    }
    selectedKeys.clear();
    for (const auto& effect : effects) {
        if (!effect) continue;
        // The move is local because kPositions is relative to contentRoot, the parent of the
        // effects. Each effect reports its own end through OnEffectArrived.
        tween::TweenEngine::StartMove(
            effect->gameObject(), tween::TweenEngine::BuildArgs(
                                      {"position", Vector3(float(kPositions[5][0]), float(kPositions[5][1]), 0),
                                       "duration", 0.5f, "local", true, "easing", tween::EasingKind(kEffectEasing),
                                       "onend", tween::TweenCallback(this, &Module20CombineWindow::OnEffectArrived)}));
    }
}

void Module20CombineWindow::OnEffectArrived(tween::TweenEngine&, const engine::Value&) { OnResultArrived(); }

// Called once for each effect that lands. The first call does the work and empties effects, so the
// later ones return at the check.
void Module20CombineWindow::OnResultArrived() {
    if (effects.empty()) return;
    if (autoFillButton) autoFillButton->SetEnabled(true);
    if (cells.size() > size_t(kSlots))
        cells[kSlots]->SetOrClearData(ItemCatalog::Instance().CreateItem(std::to_string(resultId)));
    // The effects stay for another 0.2 seconds over the filled result cell before they are
    // destroyed.
    for (const auto& effect : effects)
        if (effect) engine::Object::Destroy(effect->gameObject(), 0.2f);
    effects.clear();
    selectedKeys.clear();
}

void Module20CombineWindow::ShowHelp(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(TextTable::GetTextById(kHelpBody), TextTable::GetTextById(kHelpTitle), 350,
                                          250, 20, 0, 0, true);
}

// Undoes Start and OnBuilt. The mediator goes first, so no notification reaches the window while
// its parts are being taken down.
void Module20CombineWindow::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module20CombineMediator::NAME);
    if (Module21Window::Instance) Module21Window::Instance->SetPartVisible(true);
    // The frames and the decoration give back their pictures and the
    // module's atlas with them.
    ui::GameObjectUtil::DestroySprites(&slotFrames);
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule20Bundle, n::kModule20BundleFolder));
    if (grid) {
        grid->Destroy();
        // The reset pointer is what RefreshList tests before it touches the grid.
        grid.reset();
    }
    WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

Module20CombineMediator::Module20CombineMediator(Module20CombineWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module20CombineMediator::ListNotificationInterests() {
    return {Module21DataNote::ItemsChanged.Name(), Module21DataNote::CellClicked.Name(),
            ui::ItemIconCell::ItemTapped.Name(), Module21DataNote::Got0859.Name()};
}

// Turns notifications into calls on the window. A body of an unexpected type is ignored.
void Module20CombineMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module21DataNote::CellClicked.Matches(notification)) {
        if (const int32_t* key = notification.Body().TryAs<int32_t>()) window->SelectItem(*key);
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const auto* item = notification.Body().TryAs<ui::ItemRef>();
        if (!item || !*item) return;
        auto general = std::dynamic_pointer_cast<GeneralItemData>(*item);
        // ItemTapped belongs to the cell class and not to this window, so items without the marker
        // are filtered out here and DeselectItem checks whether one of its cells holds the item.
        if (general && ui::ItemUtil::HasMarker(general->IdText)) window->DeselectItem(*item);
    } else if (Module21DataNote::Got0859.Matches(notification)) {
        if (const int32_t* id = notification.Body().TryAs<int32_t>()) window->ShowResult(*id);
    }
}

// ---------------------------------------------------------------- info overlay

Module20InfoOverlay* Module20InfoOverlay::Instance() {
    // OnTap destroys the object, so the handle is tested on each call and a new overlay is built
    // when needed. That is also how the text gets up to date, since Fill runs only from Start.
    static engine::Handle<Module20InfoOverlay> instance;
    if (!instance) {
        auto go = UIFactory::AddChildAt(ui::GameObjectUtil::FindCached5(), 0, 0, 0);
        go->SetName(n::kModule20OverlayObject);
        instance = go->AddComponent<Module20InfoOverlay>();
    }
    return instance.get();
}

// BuildLabels has to come before Fill, which uses textLabel and background without checking them.
void Module20InfoOverlay::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(-242, 100, -800));
    panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::NextDepth());
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    // Only has an effect together with the FromStart assignment set above it.
    panel->startingRenderQueue = 3400;
    auto collider = gameObject()->AddComponent<engine::BoxCollider>();
    // Reaches from -800 to 1200 across and from -700 to 300 in height around the overlay's origin,
    // so a tap well outside the visible box closes it too.
    collider->SetSize(Vector3(2000, 1000, 0));
    collider->SetCenter(Vector3(200, -200, 0));
    uikit::UIEventRelay::Get(gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module20InfoOverlay::OnTap);
    BuildLabels();
    Fill();
}

void Module20InfoOverlay::BuildLabels() {
    background = UIFactory::CreateButton(gameObject(), n::kModule20PanelSprite, 0, 0);
    // With the pivot at the top left, the larger size set in Fill extends the box downwards and
    // the text keeps its place.
    background->SetPivot(Pivot::TopLeft);
    background->SetDepth(0);
    background->transform()->SetLocalPosition(Vector3(0, 0, 1));
    background->SetDimensions(250, 271);
    background->gameObject()->SetName(n::kModule20OverlayBackgroundName);
    auto caption = UIFactory::CreateLabelStyled(gameObject(), TextTable::GetTextById(110928), 54, -26, 100, 30, 20);
    caption->gameObject()->SetName(n::kModule20OverlayTitleName);
    caption->SetFontSize(24);
    textLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    textLabel->gameObject()->SetName(n::kModule20OverlayTextName);
    textLabel->SetEffectStyle(0);
    textLabel->SetSpacingY(3);
    textLabel->SetPivot(Pivot::TopLeft);
    textLabel->transform()->SetLocalPosition(Vector3(23, -45, 0));
}

namespace {

// Renders a configuration value that may be a number or a string. Other kinds, such as null or an
// array, become empty text.
std::string ValueText(const framework::JsonValue& v) {
    if (v.IsInt()) return std::to_string(v.AsInt());
    if (v.IsString()) return v.AsString();
    if (v.IsDouble()) return framework::Json::Serialize(v);
    return "";
}

// One block: header, quality name, count line, the seven values.
std::string Block(int32_t headerText, int32_t qualityName, const std::string& countPiece, int32_t count,
                  const framework::JsonValue* row, const char* closing) {
    std::string text =
        "[ffd700]" + TextTable::GetTextById(headerText) + TextTable::GetTextById(qualityName) +
        framework::FormatIndexedSafe(TextTable::GetTextById(110929), {countPiece, std::to_string(count)}) + "[-]\n";
    // All kRowValues names are written even when the row is missing or too short; the value after
    // the name is then simply left empty.
    for (int32_t k = 0; k < Module20InfoOverlay::kRowValues; ++k) {
        if (k > 0) text += "\n";
        const framework::JsonValue* v =
            row && row->IsArray() && size_t(k) < row->AsArray().size() ? &row->AsArray()[size_t(k)] : nullptr;
        // The value names end in their own colon: no separator of ours.
        text += TextTable::GetTextById(StatKeys::kValueTextIds[size_t(k)]) + (v ? ValueText(*v) : "");
    }
    return text + closing;
}

// Gives null for missing rows or an index out of range, which Block accepts as a row without
// values.
const framework::JsonValue* RowAt(const framework::JsonValue* rows, int32_t index) {
    if (!rows || !rows->IsArray() || index < 0 || size_t(index) >= rows->AsArray().size()) return nullptr;
    return &rows->AsArray()[size_t(index)];
}

}  // namespace

// Writes one block for the lowest quality among the items and, below quality 6, a second for the
// next quality with the number of items already above the lowest. Either output pointer may be
// null.
std::string Module20InfoOverlay::BuildText(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& items,
                                           const framework::JsonValue* rows, int32_t* lowest, int32_t* higher) {
    // Starting at 6 means that an empty set also ends with low at 6 and so gets a single block.
    int32_t low = 6;
    for (const auto& [key, item] : items)
        if (item && item->quality < low) low = item->quality;
    int32_t above = 0;
    for (const auto& [key, item] : items)
        if (item && item->quality > low) ++above;
    if (lowest) *lowest = low;
    if (higher) *higher = above;
    const int32_t count = int32_t(items.size());
    const std::string countPiece =
        TextTable::GetText(count == 8 ? names::kModule20TextCountOf8 : names::kModule20TextCountOther);
    // An empty set shows quality 1 instead of 6. Rows count from 0 and qualities from 1, hence q -
    // 1.
    const int32_t q = count != 0 ? low : 1;
    std::string text = Block(110712, 107015 + q, countPiece, count, RowAt(rows, q - 1), "");
    if (low == 6) return text;
    // For qualities 3, 3 and 5, low is 3 and above is 1: the first block uses name 107018 and row
    // 2, this one name 107019, row 3 and the count 1.
    text += "\n\n" + Block(110713, 107016 + low, TextTable::GetText(names::kModule20TextCountOther), above,
                           RowAt(rows, low), "");
    return text;
}

void Module20InfoOverlay::Fill() {
    const framework::JsonValue* rows = ui::ConfigPath::GetNode(ConfigCache::Table1(), names::kModule20OverlayKey);
    // A node of another kind is treated like a missing one, so the overlay still opens with names
    // but no values.
    if (rows && !rows->IsArray()) rows = nullptr;
    const std::map<int32_t, std::shared_ptr<framework::ItemData>> items(Module21Data::items.begin(),
                                                                        Module21Data::items.end());
    const std::string text = BuildText(items, rows, &lowestQuality, &higherCount);
    textLabel->SetText(text);
    // At 6 there is one block and the small box is enough. Otherwise the box grows from 271 to 450
    // and the overlay moves up by 100 to make room below.
    if (lowestQuality == 6) return;
    background->SetDimensions(250, 450);
    transform()->SetLocalPosition(Vector3(-242, 200, -800));
}

void Module20InfoOverlay::OnTap(engine::GameObject*) { engine::Object::Destroy(gameObject()); }

// ---------------------------------------------------------------- registration

void RegisterModule20Windows() {
    // Ties the window names to their module and makes the classes and some of their methods known
    // by name. Invoke in the count and gift windows passes such names, so a method called that way
    // has to be bound here.
    framework::WindowNames::Provide(n::kModule20WindowName, "Module20");
    framework::WindowNames::Provide(n::kModule20CombineWindowName, "Module20");
    engine::Class<Module20Window>(n::kModule20WindowName).Base<ui::WindowBase>();
    engine::Class<Module20CombineWindow>(n::kModule20CombineWindowName)
        .Base<ui::WindowBase>()
        .Method(Module20CombineWindow::kResultArrivedMethod, &Module20CombineWindow::OnResultArrived);
    engine::Class<Module20ShopCell>("Module20ShopCell")
        .Base<ui::ListCell>()
        .Method(Module20ShopCell::kRefreshMethod, &Module20ShopCell::Refresh);
    engine::Class<Module21ItemCell>("Module21ItemCell").Base<ui::ListCell>();
    engine::Class<Module20View>("Module20View")
        .Base<ui::WindowBase>()
        .Method(Module20View::kShowItemMethod, &Module20View::ShowItem);
    engine::Class<Module20GiftWindow>("Module20GiftWindow")
        .Base<ui::WindowBase>()
        .Method(Module20GiftWindow::kShowItemMethod, &Module20GiftWindow::ShowItem)
        .Method(Module20GiftWindow::kCheckMethod, &Module20GiftWindow::CheckRecipient);
    engine::Class<Module20InfoOverlay>("Module20InfoOverlay").Base<engine::MonoBehaviour>();
}

}  // namespace features
