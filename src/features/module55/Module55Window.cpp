/*
 * Draws the page and plays the draw. The window creates its sub-views, registers the mediator and
 * announces that it has opened; from then on notes call its refresh methods, and each view
 * rebuilds what it shows from the static Module55Data. A draw starts with the Start note and comes
 * back as StartDraw, which hooks the ring to the main event channel: each call moves the highlight
 * one place until the target step, where results, effects, records and notices are applied
 * together. Closing has to unhook the ring and remove the mediator, because both the channel and
 * the facade outlive the window.
 */
#include "features/module55/Module55Window.h"

#include <cstdlib>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/module55/Module55Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1047.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- window
constexpr int32_t kBackgroundW = 538, kBackgroundH = 310;
// The ring and the result row are laid out around the same x: their outer columns, 286 and 754,
// and 372 and 668, both have 520 as their middle. Moving the picture means moving those tables
// too.
constexpr float kBackgroundX = 520, kBackgroundY = -225;
// ---- item grid
constexpr int32_t kStartText = 101206, kExtraText = 101221;
// ---- cost panel texts
constexpr int32_t kLimitZeroText = 101200, kLimitText = 101201, kFreeText = 101202, kCostATipText = 101203;
// Text 101208 serves both the cost panel's draw tip and the confirm window's message.
constexpr int32_t kDrawTipText = 101208, kCostBTipText = 101209, kNoCostText = 101214;
// ---- board and rewards
constexpr int32_t kBoardLineText = 101215, kRewardTitleText = 101216, kBoardTitleText = 101217;
// ---- confirm window
constexpr int32_t kConfirmText = 101210, kCancelText = 101211, kOptOutText = 101300;
constexpr float kMarkDrawnDelay = 0.1f;
// Above the page's draw calls, below the tip popup's.
constexpr int32_t kModelRenderQueue = 3400;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }

// The label is created at 0, 0 and placed last, after the pivot is set, so x and y decide where it
// ends up whatever the pivot change did to its position.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int pivot) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// A child object of the parent carrying a new component T, in the parent's layer.
template <class T>
engine::Handle<T> Child(engine::GameObject* parent, const std::string& name) {
    auto go = engine::GameObject::Create(name);
    go->SetLayer(parent->layer());
    go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<T>();
}

// The cell has no icon until SetItem or SetItemObject is called, so a place without an item stays
// empty.
engine::Handle<Module55ItemCell> PlaceCell(engine::GameObject* parent, const std::array<int32_t, 2>& at,
                                           const std::string& name) {
    auto cell = Child<Module55ItemCell>(parent, name);
    cell->gridX = float(at[0]);
    cell->gridY = float(at[1]);
    cell->transform()->SetLocalPosition(Vector3(float(at[0]), float(at[1]), 0));
    return cell;
}

// A null pair and a pair with a zero id or a zero amount all count as none: (0, 5) and (7, 0) both
// fail. The cost panel does not use this for CostA and CostE, which it tests for null alone.
bool HasPair(const std::shared_ptr<net::Msg1029>& pair) { return pair && pair->first != 0 && pair->second != 0; }

// An id without item data gives an empty name, so the caller shows the bare amount.
std::string ConfiguredName(int32_t itemId) {
    auto item = ui::ItemUtil::GetItemData(Dec(itemId));
    return item ? item->itemName : std::string();
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

// ---------------------------------------------------------------- item cell

void Module55ItemCell::BuildIcon() {
    // Built on first use and then kept, so a cell can be filled again and again with the same
    // icon.
    if (!icon) {
        icon = Child<ui::ItemIconCell>(gameObject(), n::kModule55IconName);
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        icon->SetShowMode(2);
        icon->SetPosition(0, 0, -1);
        icon->SetContextKind(7);
    }
}

// Shows item data looked up again by the source's id, with the source's values copied onto it.
// Returns the source's real count even when the cell hides it: a source of 5 without count shows
// as 1 and returns 5. A null source returns 0 and leaves the cell's current item as it was.
int32_t Module55ItemCell::SetItem(const Module55Item& source, bool withCount) {
    BuildIcon();
    if (!source) return 0;
    item = ui::ItemUtil::GetItemData(source->IdText);
    if (!item) item = std::make_shared<framework::ItemData>();
    item->count = withCount ? source->count : 1;
    item->State = source->State;
    // The ring finds the place of a result cell through this Index, so it must be carried over.
    item->Index = source->Index;
    icon->ShowCountLabel(withCount);
    icon->SetOrClearData(item);
    return source->count;
}

// Keeps and shows the given object itself, and takes null as the new item, where SetItem would
// leave the old one.
void Module55ItemCell::SetItemObject(const Module55Item& object) {
    BuildIcon();
    item = object;
    icon->SetOrClearData(item);
}

// Gives the icon its selected look, which is how the ring marks a drawn prize. Before the first
// item there is no icon and nothing happens.
void Module55ItemCell::ShowSimple() {
    if (icon) icon->SetSelectedLook(true);
}

// ---------------------------------------------------------------- item grid

const Module55Positions& Module55ItemGrid::CellPositions() {
    static const Module55Positions positions = [] {
        Module55Positions p;
        // Eight cells a row, 90 apart. Cell 9 is column 1 of row 1: x = 200 + 90 = 290, y = -160 -
        // 90 = -250.
        for (int32_t i = 0; i < 16; ++i) p.push_back({200 + 90 * (i % 8), -160 - 90 * (i / 8)});
        return p;
    }();
    return positions;
}

void Module55ItemGrid::OnInit() { cells.clear(); }

void Module55ItemGrid::Refresh(bool) {
    const auto& positions = CellPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        auto cell = PlaceCell(gameObject(), positions[i], "");
        ++cellObjects;
        // A position without an item keeps its bare cell, which is not entered in cells.
        if (i < Module55Data::Items.size() && Module55Data::Items[i]) {
            cell->gameObject()->SetName(Module55Data::Items[i]->itemName + n::kModule55GridCellSuffix);
            cell->SetItem(Module55Data::Items[i], false);
            cells.push_back(cell);
        }
    }
    // The title and the two buttons are made at the first refresh and kept by the later ones.
    if (!titleLabel) {
        titleLabel = Label(gameObject(), "", 500, -80, 4);
        titleLabel->SetWidth(100);
    }
    if (!startButton) {
        startButton = UIFactory::CreateWidget(gameObject(), Text(kStartText), 500, -360, 125, 60, 24);
        startButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module55ItemGrid::OnStart);
    }
    if (!extraButton) {
        extraButton = UIFactory::CreateWidget(gameObject(), Text(kExtraText), 700, -360, 125, 60, 24);
        extraButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module55ItemGrid::OnExtra);
    }
}

// Sends the start note straight away, without the question the cost panel's draw icon may ask.
void Module55ItemGrid::OnStart(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module55Note::Start);
}
void Module55ItemGrid::OnExtra(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module55Note::Extra);
}

// ---------------------------------------------------------------- prize ring

const Module55Positions& Module55PrizeRing::RingPositions() {
    // Clockwise around the background picture from its top-left corner:
    // seven along the top, one down the right, seven back along the
    // bottom, one up the left; clear of the cost icons below the picture.
    static const Module55Positions positions = {
        {286, -110}, {364, -110}, {442, -110}, {520, -110}, {598, -110}, {676, -110}, {754, -110}, {754, -210},
        {754, -310}, {676, -310}, {598, -310}, {520, -310}, {442, -310}, {364, -310}, {286, -310}, {286, -210}};
    // The highlight and the effects read this table by ring index, so it needs kRingSize entries.
    return positions;
}

const Module55Positions& Module55PrizeRing::ResultPositions() {
    // Inside the ring, above the draws-left label.
    static const Module55Positions positions = {{372, -180}, {446, -180}, {520, -180}, {594, -180}, {668, -180}};
    // Refresh reads one entry for each of the kResultSlots slots, so the table must not be shorter
    // than that.
    return positions;
}

// Returns -1 for a null item or an index off the ring. Refresh does not store a cell under a
// negative key, so looking up -1 in ringCells finds nothing and callers need no test of their own.
int32_t Module55PrizeRing::RingIndexOf(const Module55Item& item) {
    if (!item || item->Index < 0 || item->Index >= kRingSize) return -1;
    return item->Index;
}

void Module55PrizeRing::OnInit() {
    // The highlight arrives later through the callback. A run may start before that: MoveHighlight
    // then just notes the index.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule55HighlightBundle, n::kModule55BundleFolder),
        framework::LoadCallback(this, &Module55PrizeRing::OnHighlightLoaded), {}, {}, {}, 2);
    ringCells.clear();
    resultCells.clear();
    effects.clear();
}

void Module55PrizeRing::OnHighlightLoaded(framework::LoadParam& loaded) {
    // A second load does not replace a highlight that is already there.
    if (highlight || !loaded.bundle) return;
    highlight = loaded.bundle->InstantiateGameObject(n::kModule55HighlightPrefab, transform());
    if (!highlight) return;
    highlight->transform()->SetLocalScale(Vector3(1, 1, 1));
    ui::ShowModelOverWidgets(highlight.get(), gameObject()->layer(), kModelRenderQueue);
    highlight->SetName(n::kModule55HighlightPrefab);
    // Hidden until the first step of a run shows it.
    highlight->SetActive(false);
}

engine::Handle<Module55ItemCell> Module55PrizeRing::MakeCell(const std::array<int32_t, 2>& at,
                                                             const std::string& name) {
    return PlaceCell(gameObject(), at, name);
}

void Module55PrizeRing::Refresh(bool) {
    // With a limit of 5 the cells and effects are thrown away and built anew from the current
    // lists. With another limit the cells stay, the effects are only hidden, and the loops below
    // add what is missing.
    if (Module55Data::DrawLimit == 5) {
        for (auto& [slot, cell] : resultCells)
            if (cell) engine::Object::Destroy(cell->gameObject());
        resultCells.clear();
        for (auto& [index, cell] : ringCells)
            if (cell) engine::Object::Destroy(cell->gameObject());
        ringCells.clear();
        for (auto& [index, effect] : effects)
            if (effect) engine::Object::Destroy(effect.get());
        effects.clear();
    } else {
        for (auto& [index, effect] : effects)
            if (effect) effect->SetActive(false);
    }
    const auto& ring = RingPositions();
    // A cell's place comes from its position in Items, while its key in ringCells is the item's
    // Index. The highlight and the effects are placed by Index, so they sit on the cell when the
    // two numbers are equal, as for a list sent in ring order.
    for (size_t i = 0; i < ring.size() && i < Module55Data::Items.size(); ++i) {
        const Module55Item& item = Module55Data::Items[i];
        const int32_t index = RingIndexOf(item);
        if (index < 0) {
            engine::Debug::LogWarning("Module55: a prize item without a ring index 0-15 is left off the ring");
            continue;
        }
        // The first item with an index keeps it. This also passes over cells left from an earlier
        // refresh.
        if (ringCells.count(index)) continue;
        auto cell = MakeCell(ring[i], n::kModule55RingCellPrefix + Dec(int64_t(i)));
        cell->SetItem(item, false);
        ringCells[index] = cell;
    }
    // Every result slot gets its cell here, even without a result to show, so the end of a run
    // finds cells to fill.
    if (Module55Data::ShowResults) {
        const auto& slots = ResultPositions();
        for (int32_t i = 0; i < kResultSlots; ++i) {
            if (resultCells.count(i)) continue;
            auto cell = MakeCell(slots[size_t(i)], n::kModule55ResultCellPrefix + Dec(i));
            if (size_t(i) < Module55Data::Results.size()) cell->SetItem(Module55Data::Results[size_t(i)], true);
            resultCells[i] = cell;
        }
    }
    // Runs MarkDrawn a little later, by its registered name, once the cells above are in place.
    Invoke(n::kModule55MarkDrawnMethod, kMarkDrawnDelay);
}

// Goes by the items the result cells hold, not by Module55Data::Results, so a draw whose items
// have not reached the cells yet is not marked ahead of time.
void Module55PrizeRing::MarkDrawn() {
    for (auto& [slot, cell] : resultCells) {
        if (!cell || !cell->item) continue;
        auto ring = ringCells.find(RingIndexOf(cell->item));
        if (ring != ringCells.end() && ring->second) ring->second->ShowSimple();
    }
}

// A run is going on exactly while OnStep is registered on the main channel; there is no flag to
// keep in step. The cast is needed because a listener takes a non-const object, and nothing is
// changed through it.
bool Module55PrizeRing::Running() const {
    auto channel = MainChannel();
    return channel && channel->HasListener(
                          framework::ChannelListener(const_cast<Module55PrizeRing*>(this), &Module55PrizeRing::OnStep));
}

void Module55PrizeRing::StartDraw() {
    // The stop count grows by 32 with every draw while the walk starts
    // again from the last item applied: each run is longer than the one
    // before it.
    step = lastIndex;
    // A draw that follows a target of 32 raises it to 64. If the last item applied had index 6,
    // the run covers steps 6 to 63, that is 58 moves.
    Module55Data::TargetSteps += Module55Data::kStepsPerDraw;
    MainChannel()->AddListener(1, 0, framework::ChannelListener(this, &Module55PrizeRing::OnStep));
}

// The index must be 0 to 15, which the remainder in OnStep ensures: step 37 gives place 5. It is
// recorded even while the highlight is not loaded.
void Module55PrizeRing::MoveHighlight(int32_t index) {
    highlightIndex = index;
    if (!highlight) return;
    const auto& at = RingPositions()[size_t(index)];
    highlight->transform()->SetLocalPosition(Vector3(float(at[0]), float(at[1]), -20));
    // Switched off and on again so that whatever the prefab plays on activation starts afresh at
    // each place.
    highlight->SetActive(false);
    highlight->SetActive(true);
}

// Compares ids alone; count and state play no part.
bool Module55PrizeRing::IsReward(const std::string& idText) {
    for (const Module55Item& reward : Module55Data::Rewards)
        if (reward && reward->IdText == idText) return true;
    return false;
}

// Unhooks the ring from the channel, which ends the run. StartDraw sets step from lastIndex, so
// the zero left here does not decide where the next run begins.
void Module55PrizeRing::Stop() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module55PrizeRing::OnStep));
    step = 0;
    if (highlight) highlight->SetActive(false);
}

// Called by the channel while a run is on. Each call lights one place until step reaches the
// target; that call stops the run and applies the draw.
void Module55PrizeRing::OnStep() {
    // The test is for equality, so a run has to start below its target. It does: lastIndex is set
    // from a ring index, at most 15, and the target is at least 32 after the first draw.
    if (step != Module55Data::TargetSteps) {
        MoveHighlight(step % kRingSize);
        ++step;
        return;
    }
    // Comes before the results are applied, so the listener is gone when the notes below go out
    // and the part after this point runs once per run.
    Stop();
    for (const Module55Item& result : Module55Data::Results) {
        const int32_t index = RingIndexOf(result);
        if (index < 0) continue;
        if (auto ring = ringCells.find(index); ring != ringCells.end() && ring->second) ring->second->ShowSimple();
        bool shown = false;
        // The result cells still show the previous draw here, since they are refilled after this
        // loop. If they show indexes 1 and 6 and the new results are 6 and 9, then 6 is only
        // marked on the ring, while 9 also gets an effect, becomes lastIndex and may add a record.
        for (auto& [slot, cell] : resultCells)
            if (cell && cell->item && RingIndexOf(cell->item) == index) shown = true;
        if (shown) continue;
        lastIndex = index;
        // The load finishes later, so the ring index travels with it as user data for
        // OnEffectLoaded.
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule55EffectBundle, n::kModule55BundleFolder),
            framework::LoadCallback(this, &Module55PrizeRing::OnEffectLoaded), engine::Value(index), {}, {}, 2);
        // A drawn item that is also one of the rewards puts the player on the winners board at
        // once, without waiting for a records reply. The name is empty when there is no local
        // player or no text for it.
        if (IsReward(result->IdText)) {
            auto record = std::make_shared<net::Msg1047>();
            auto& data = framework::DataManager::Instance();
            record->playerName = data.LocalPlayer && data.LocalPlayer->ExtraText ? *data.LocalPlayer->ExtraText : "";
            record->itemId = std::atoi(result->IdText.c_str());
            record->number = result->count;
            Module55Data::AddRecord(record);
        }
    }
    // Has to follow the loop above, which compares the new results with the old cells. Results
    // beyond the available slots have no cell to go into.
    for (size_t i = 0; i < Module55Data::Results.size(); ++i) {
        auto cell = resultCells.find(int32_t(i));
        if (cell != resultCells.end() && cell->second) cell->second->SetItem(Module55Data::Results[i], true);
    }
    // The notices were held back since the reply so that they appear when the highlight stops, not
    // before.
    Module55Data::FlushNotices();
    // Shows the records the loop may just have added. SelectAll then comes back through the
    // mediator and selects the cost panel's three icons.
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshBoard);
    framework::Send(framework::AppFacade::Instance(), Module55Note::SelectAll);
    ++step;
}

void Module55PrizeRing::OnEffectLoaded(framework::LoadParam& loaded) {
    const int32_t* boxed = loaded.userData.TryAs<int32_t>();
    // The index is checked again because it is used to read the ring table below; a load without a
    // usable index or bundle is dropped.
    if (!boxed || *boxed < 0 || *boxed >= kRingSize || !loaded.bundle) return;
    const int32_t index = *boxed;
    auto effect = loaded.bundle->InstantiateGameObject(n::kModule55EffectPrefab, transform());
    // Given back as soon as the instance is made, and also when making it failed, so each load is
    // matched by one release.
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!effect) return;
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    ui::ShowModelOverWidgets(effect.get(), gameObject()->layer(), kModelRenderQueue);
    effect->SetName(n::kModule55EffectPrefix + Dec(index));
    const auto& at = RingPositions()[size_t(index)];
    effect->transform()->SetLocalPosition(Vector3(float(at[0]), float(at[1]), -1));
    if (effects.size() < kMaxTrackedEffects) effects[index] = effect;
}

void Module55PrizeRing::OnClose() {
    // The channel lives on after the window, so a run cut short by closing must be unhooked or its
    // next step would call a view that is gone.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module55PrizeRing::OnStep));
    for (auto& [index, effect] : effects)
        if (effect) engine::Object::Destroy(effect.get());
    effects.clear();
    SubView::OnClose();
}

// ---------------------------------------------------------------- cost panel

void Module55CostPanel::OnInit() {
    engine::GameObject* go = gameObject();
    // Creates a value slot only if the field is still empty, so OnInit can run again without
    // doubling it. The kind given here holds until Refresh sets another, which it does for the
    // middle and right slots.
    auto slot = [&](engine::Handle<ui::RebuildWidget>& field, int32_t kind, float x, float y) {
        if (field) return;
        field = UIFactory::AddChildComponent<ui::RebuildWidget>(go, x, y, -0.01f);
        field->SetKind(kind);
    };
    auto icon = [&](engine::Handle<ui::IconCell>& field, const char* name, const char* sprite, int x,
                    void (Module55CostPanel::*handler)(engine::GameObject*)) {
        if (field) return;
        // The icons' pictures are the window's own; a press shrinks them.
        field = UIFactory::CreateIconCell(go, name, sprite, sprite, sprite, x, -380,
                                          uikit::UIObjectEventHandler::Callback(this, handler), n::kModule55WindowName,
                                          true);
        if (auto press = field->gameObject()->GetComponent<uikit::UIPressScale>())
            press->pressedScale = Vector3(0.9f, 0.9f, 0.9f);
    };
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule55FrameSprite, 520, -447);
        frame->SetDimensions(537, 30);
    }
    if (!limitLabel) limitLabel = Label(go, "", 515, -235, 4);
    slot(costSlotLeft, 3, 360, -410);
    slot(costSlotMiddle, 3, 540, -410);
    slot(costSlotRight, 3, 730, -410);
    if (!holdingA) {
        slot(holdingA, 3, 320, -450);
        holdingA->SetPosition(320, -450, -1);
    }
    if (!holdingB) {
        slot(holdingB, 1, 470, -419);
        // The y of -419 is only the starting place; the next line moves the slot to -450, level
        // with holdingA and the prize label.
        holdingB->SetPosition(470, -450, -1);
    }
    if (!prizeLabel) prizeLabel = Label(go, "", 650, -450, 3);
    icon(costIconB, n::kModule55CostIconBName, n::kModule55CostIconBSprite, 300, &Module55CostPanel::OnCostIconB);
    icon(drawIcon, n::kModule55DrawIconName, n::kModule55DrawIconSprite, 485, &Module55CostPanel::OnDraw);
    icon(costIconA, n::kModule55CostIconAName, n::kModule55CostIconASprite, 670, &Module55CostPanel::OnCostIconA);
}

// Writes the panel from the player's balances and the cost pairs. The left slot shows C, else D;
// the middle E, else F; the right A, else B. For A and E the pair's first number is passed on as
// the slot's kind, while for B, D and F it is an item id whose name follows the amount.
void Module55CostPanel::Refresh(bool) {
    // The slots are created together in OnInit, so the left one stands for all of them: before
    // OnInit there is nothing to write to.
    if (!costSlotLeft) return;
    auto& data = framework::DataManager::Instance();
    const framework::OwnBalances balances = data.LocalPlayer ? data.LocalPlayer->OwnBalances : framework::OwnBalances{};
    holdingA->SetObject(Dec(balances.value1));
    // Widened before the addition, so two balances of 2000000000 give 4000000000 instead of
    // overflowing 32 bits.
    holdingB->SetObject(Dec(int64_t(balances.value3) + balances.value4));

    const auto& g = Module55Data::CostG;
    // The pair only names the item to count here; its amount is not read. An item the catalog
    // cannot make counts as 0.
    if (g && g->first != 0) {
        // The count the bag holds of the prize item.
        auto* catalog = engine::Service<ui::IItemCatalog>::Get();
        const auto made = catalog ? catalog->CreateItem(Dec(g->first)) : std::nullopt;
        prizeLabel->SetText(ui::ItemUtil::ColoredNameAndNumberB(Dec(g->first), made ? made->count : 0));
    } else {
        prizeLabel->SetText("");
    }
    // Any pair that is not null wins, even an empty one, which shows as 0. F gets its turn when
    // the costs reply left E out.
    if (const auto& e = Module55Data::CostE) {
        costSlotMiddle->SetObject(Dec(e->second));
        costSlotMiddle->SetKind(e->first);
        costSlotMiddle->SetIconVisible(true);
    } else if (const auto& f = Module55Data::CostF; HasPair(f)) {
        costSlotMiddle->SetObject(Dec(f->second) + ConfiguredName(f->first));
        costSlotMiddle->SetIconVisible(false);
    } else {
        costSlotMiddle->SetObject(Text(kNoCostText));
        costSlotMiddle->SetIconVisible(false);
    }
    const int32_t limit = Module55Data::DrawLimit;
    // With a limit of 0 the side slots are blanked and the middle one loses its icon but keeps its
    // text. The right slot is decided after this, so a pair A or B still fills it again.
    if (limit == 0) {
        limitLabel->SetText(Text(kLimitZeroText));
        for (auto* slot : {costSlotLeft.get(), costSlotRight.get()}) {
            slot->SetObject("");
            slot->SetIconVisible(false);
        }
        costSlotMiddle->SetIconVisible(false);
    } else {
        limitLabel->SetText(FormatIndexedSafe(Text(kLimitText), {Dec(limit)}));
        // The left slot takes just the amount from C; its kind stays the one set in OnInit.
        if (const auto& c = Module55Data::CostC; HasPair(c)) {
            costSlotLeft->SetObject(Dec(c->second));
            costSlotLeft->SetIconVisible(true);
        } else if (const auto& d = Module55Data::CostD; HasPair(d)) {
            costSlotLeft->SetObject(Dec(d->second) + ConfiguredName(d->first));
            costSlotLeft->SetIconVisible(false);
        } else {
            costSlotLeft->SetObject(Text(kFreeText));
            costSlotLeft->SetIconVisible(true);
        }
    }
    // As with E, an empty A still counts as present and hides B.
    if (const auto& a = Module55Data::CostA) {
        costSlotRight->SetIconVisible(true);
        costSlotRight->SetObject(Dec(a->second));
        costSlotRight->SetKind(a->first);
    } else if (const auto& b = Module55Data::CostB; HasPair(b)) {
        costSlotRight->SetObject(Dec(b->second) + ConfiguredName(b->first));
        costSlotRight->SetIconVisible(false);
    } else if (limit == 0) {
        costSlotRight->SetObject("");
        costSlotRight->SetIconVisible(true);
        // With no draws left and no pair to show, the icon for this cost also loses its selected
        // look.
        if (costIconA) costIconA->SetSelected(false);
    } else {
        costSlotRight->SetIconVisible(false);
        costSlotRight->SetObject(Text(kFreeText));
    }
}

// The three icons change together. They are tested because OnClose empties the fields.
void Module55CostPanel::SetSelected(bool selected) {
    for (auto* icon : {costIconB.get(), costIconA.get(), drawIcon.get()})
        if (icon) icon->SetSelected(selected);
}

namespace {
// The tips' toggle caption and their titles.
constexpr int32_t kTipToggleText = 100205, kCostBTipTitle = 101219, kCostATipTitle = 101218, kDrawTipTitle = 101220;

// Shows the keyed tip, or runs the confirm action at once when the key was
// answered before.
void TipOrRun(const char* key, const std::string& message, int32_t title, engine::Callback<void()> confirm,
              engine::Callback<void()> cancel) {
    // Here confirm runs before the function returns and cancel is not used. Otherwise the function
    // returns with the tip open, and one of the two runs later.
    if (ui::KeyedTipPopup::Answered(key)) {
        confirm();
        return;
    }
    ui::TipCallback ok;
    ok += confirm;
    ui::TipCallbackB no;
    // Without a cancel action the list stays empty, and closing the tip does nothing more.
    if (cancel) no += cancel;
    ui::KeyedTipPopup::SetVisible(true);
    ui::KeyedTipPopup::Show(key, message, std::move(ok), std::move(no), Text(kTipToggleText), Text(title));
}

void SendStart() { framework::Send(framework::AppFacade::Instance(), Module55Note::Start); }
}  // namespace

void Module55CostPanel::OnCostIconB(engine::GameObject*) {
    // The tip can be answered after the panel is gone, so its callbacks hold a handle and test it
    // before touching the icons. The note is sent either way.
    engine::Handle<Module55CostPanel> self(this);
    auto confirm = [self] {
        if (self) self->SetSelected(false);
        framework::Send(framework::AppFacade::Instance(), Module55Note::CostTipB);
    };
    const auto& c = Module55Data::CostC;
    // This icon goes by pair C. With an amount of 50 the tip asks with 50 in its text; without a
    // pair or with amount 0 there is nothing to ask, and confirm runs directly.
    if (c && c->second != 0) {
        TipOrRun(n::kModule55CostTipKey, FormatIndexedSafe(Text(kCostBTipText), {Dec(c->second)}), kCostBTipTitle,
                 confirm, [self] {
                     if (self) self->SetSelected(true);
                 });
    } else {
        confirm();
    }
}

void Module55CostPanel::OnCostIconA(engine::GameObject*) {
    engine::Handle<Module55CostPanel> self(this);
    auto confirm = [self] {
        if (self) self->SetSelected(false);
        framework::Send(framework::AppFacade::Instance(), Module55Note::CostTipA);
    };
    const auto& a = Module55Data::CostA;
    // Asks only when the page has a pair A with an amount and no pair B. B is tested for null, so
    // an empty B also skips the question. The tip key is the one OnCostIconB uses, so an answer
    // kept for one icon counts for both.
    if (!Module55Data::CostB && a && a->second != 0) {
        TipOrRun(n::kModule55CostTipKey, FormatIndexedSafe(Text(kCostATipText), {Dec(a->second)}), kCostATipTitle,
                 confirm, [self] {
                     if (self) self->SetSelected(true);
                 });
    } else {
        confirm();
    }
}

void Module55CostPanel::OnDraw(engine::GameObject*) {
    SetSelected(true);
    // Asks when the draw count has reached the limit. The starting values, 1 of 1, ask; 3 of 5
    // starts at once, and so does a limit of 0. ConfirmDraw is switched off by the confirm
    // window's opt-out box.
    if (Module55Data::DrawLimit >= 1 && Module55Data::DrawCount == Module55Data::DrawLimit &&
        Module55Data::ConfirmDraw && !ui::KeyedTipPopup::Answered(n::kModule55DrawTipKey)) {
        // There is no cancel action: turning the tip down sends nothing and leaves the icons
        // selected.
        TipOrRun(n::kModule55DrawTipKey, FormatIndexedSafe(Text(kDrawTipText), {}), kDrawTipTitle, &SendStart, nullptr);
        return;
    }
    SendStart();
}

void Module55CostPanel::OnClose() {
    // The fields are emptied as well, so a late SetSelected passes over them.
    for (auto* field : {&costIconB, &costIconA, &drawIcon}) {
        if (*field) (*field)->DestroyCell();
        *field = {};
    }
    SubView::OnClose();
}

// ---------------------------------------------------------------- winners board

std::string Module55WinnersBoard::BoardText() {
    // Each record gives two lines, the player and then the item with its number, oldest record
    // first. Two records give four lines, and no records give an empty board.
    std::string text;
    for (const auto& record : Module55Data::Records) {
        if (!record) continue;
        // A player's name may hold colour codes of its own.
        text += FormatIndexedSafe(Text(kBoardLineText), {uikit::UITextLayout::EscapeSymbols(record->playerName)});
        text += n::kModule55BoardSeparator;
        text += ui::ItemUtil::ColoredNameAndNumber(Dec(record->itemId), record->number);
        text += n::kModule55BoardSeparator;
    }
    return text;
}

void Module55WinnersBoard::OnInit() {
    engine::GameObject* go = gameObject();
    if (!panel) {
        panel = UIFactory::CreateButton(go, n::kModule55PanelSprite, 138, -335);
        panel->SetDimensions(220, 251);
    }
    if (!titleLabel) {
        titleLabel = UIFactory::CreateLabelStyled(go, Text(kBoardTitleText), 105, -228, 100, 30, 20);
    }
    if (!boardLabel) {
        boardLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        boardLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        boardLabel->SetPivot(0);
        boardLabel->SetAlignment(1);
        boardLabel->SetOverflowMethod(1);
        // The text area lies inside the 220 by 251 panel. Four records make eight lines of size 18
        // with 4 between them, about 176 high, which fits in 195; a fifth record would need about
        // 220.
        boardLabel->SetDimensions(210, 195);
        boardLabel->SetSpacingY(4);
        boardLabel->SetFontSize(18);
        boardLabel->SetEffectStyle(0);
        boardLabel->transform()->SetLocalPosition(Vector3(40, -249, -1));
    }
}

// The text is built again in full, so records that dropped out of the list leave the board too.
void Module55WinnersBoard::Refresh(bool) {
    if (boardLabel) boardLabel->SetText(BoardText());
}

// ---------------------------------------------------------------- reward panel

const Module55Positions& Module55RewardPanel::CellPositions() {
    // Two rows of three under the panel's title.
    static const Module55Positions positions = {{66, -95},  {138, -95},  {210, -95},
                                                {66, -167}, {138, -167}, {210, -167}};
    return positions;
}

void Module55RewardPanel::OnInit() {
    cells.clear();
    engine::GameObject* go = gameObject();
    if (!panel) {
        panel = UIFactory::CreateButton(go, n::kModule55PanelSprite, 138, -112);
        panel->SetDimensions(220, 186);
    }
    if (!titleLabel) {
        titleLabel = UIFactory::CreateLabelStyled(go, Text(kRewardTitleText), 105, -38, 100, 30, 20);
    }
}

void Module55RewardPanel::Refresh(bool) {
    // The filled cells are replaced, not updated, because a reply may change the whole reward
    // list.
    for (auto& cell : cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    cells.clear();
    const auto& positions = CellPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        auto cell = PlaceCell(gameObject(), positions[i], n::kModule55RewardCellPrefix + Dec(int64_t(i)));
        // There are six places, so rewards past the sixth are not shown. The cells hide the count.
        if (i < Module55Data::Rewards.size()) {
            cell->SetItem(Module55Data::Rewards[i], false);
            cells.push_back(cell);
        }
    }
}

// ---------------------------------------------------------------- confirm window

Module55ConfirmWindow* Module55ConfirmWindow::Instance() {
    // The handle yields null once the window is destroyed, so the next call makes a new one
    // instead of returning a dead pointer.
    static engine::Handle<engine::Object> slot;
    if (auto* w = dynamic_cast<Module55ConfirmWindow*>(slot.get())) return w;
    auto window = engine::GameObject::Create(n::kModule55ConfirmWindowName)->AddComponent<Module55ConfirmWindow>();
    slot = engine::Handle<engine::Object>(window.get());
    return window.get();
}

void Module55ConfirmWindow::OnBuilt() {
    Init(350, 240);
    SetBackgroundSprite(n::kModule55ConfirmSprite);
    gameObject()->SetName(n::kModule55ConfirmWindowName);
    messageText = Text(kDrawTipText);
    engine::GameObject* root = contentRoot.get();
    // Creates a button once and then overrides the caption, place and size it was created with:
    // 125 by 60 becomes 87 by 50.
    auto button = [&](engine::Handle<ui::SpriteButton>& field, int32_t text, int x, const char* name,
                      void (Module55ConfirmWindow::*handler)(engine::GameObject*)) {
        if (field) return;
        field = UIFactory::CreateWidget(root, n::kModule55ButtonCaption, 0, 0, 125, 60, 24);
        field->SetText(Text(text));
        field->SetPosition(x, -140, -10);
        field->SetSize(87, 50);
        field->gameObject()->SetName(name);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
    };
    button(confirmButton, kConfirmText, 100, n::kModule55ConfirmButtonName, &Module55ConfirmWindow::OnConfirm);
    button(cancelButton, kCancelText, 250, n::kModule55CancelButtonName, &Module55ConfirmWindow::OnCancel);
    if (!messageLabel) {
        messageLabel = UIFactory::CreateLabelC(root, messageText, 0, 0, 100, 30, 20);
        messageLabel->SetDepth(uikit::UITools::NextWidgetDepth(root));
        messageLabel->gameObject()->SetName(n::kModule55MessageLabelName);
        messageLabel->transform()->SetLocalPosition(Vector3(60, -35, 0));
        messageLabel->SetPivot(3);
    }
    if (!optOutBox) {
        optOutBox = UIFactory::CreateGroupedToggle(root, Text(kOptOutText), 70, -80);
        optOutBox->stateHandler = engine::Callback<void(bool)>(this, &Module55ConfirmWindow::OnOptOut);
    }
}

void Module55ConfirmWindow::OnConfirm(engine::GameObject*) {
    // Starts the draw directly, without going back through the cost panel's question.
    SendStart();
    Close();
}
void Module55ConfirmWindow::OnCancel(engine::GameObject*) { Close(); }
// A ticked box turns the question off. The choice is kept in the static state, so it outlasts this
// window, and Module55CostPanel::OnDraw reads it at the next draw.
void Module55ConfirmWindow::OnOptOut(bool state) { Module55Data::ConfirmDraw = !state; }

// ---------------------------------------------------------------- window

void Module55Window::OnBuilt() {
    Init(974, 535);
    gameObject()->SetName(n::kModule55WindowName);
    Build();
}

template <class V>
engine::Handle<V> Module55Window::AddSubView(const char* name) {
    auto view = Child<V>(contentRoot.get(), name);
    // Each view sits at the content root's origin at scale 1, so the positions in the sub-views'
    // tables are coordinates of the window itself.
    view->SetPosition(0, 0, 0);
    view->transform()->SetLocalScale(Vector3(1, 1, 1));
    view->gameObject()->SetActive(true);
    return view;
}

void Module55Window::Build() {
    backgroundPicture =
        UIFactory::CreateSprite(gameObject(),
                                framework::AssetPaths::BundlePathMapped(n::kModule55WindowName, n::kModule55Background,
                                                                        n::kModule55BundleFolder),
                                kBackgroundX, kBackgroundY, 0, kBackgroundW, kBackgroundH);
    rewardPanel = AddSubView<Module55RewardPanel>(n::kModule55RewardPanelName);
    prizeRing = AddSubView<Module55PrizeRing>(n::kModule55PrizeRingName);
    costPanel = AddSubView<Module55CostPanel>(n::kModule55CostPanelName);
    winnersBoard = AddSubView<Module55WinnersBoard>(n::kModule55WinnersBoardName);
    windowMediator = std::make_shared<Module55Mediator>(this);
    // Registered after the sub-views exist, because the notes it handles are passed on to them.
    framework::AppFacade::Instance().RegisterMediator(windowMediator);
    auto& facade = framework::AppFacade::Instance();
    // Sent last: Opened makes the proxy ask for the page's state, and the replies turn into notes
    // that need the mediator in place. The other four lead to no request.
    for (const auto* note : {&Module55Note::Opened, &Module55Note::OpenedB, &Module55Note::OpenedC,
                             &Module55Note::OpenedD, &Module55Note::OpenedE})
        framework::Send(facade, *note);
}

// The layout with just the item grid. It registers no mediator of its own: the Refresh note that
// leads here has already come through one.
void Module55Window::BuildSingle() {
    itemGrid = AddSubView<Module55ItemGrid>(n::kModule55ItemGridName);
    framework::Send(framework::AppFacade::Instance(), Module55Note::Opened);
}

void Module55Window::Refresh() {
    // Mode 1 builds the grid; any other value builds the full page.
    if (Module55Data::Mode == 1)
        BuildSingle();
    else
        Build();
}

// This and the methods below test their view first, because Close empties the handles and the grid
// exists only after BuildSingle.
void Module55Window::RefreshRingAndBoard() {
    if (prizeRing) prizeRing->Refresh(false);
    if (winnersBoard) winnersBoard->Refresh(false);
}
void Module55Window::RefreshCost() {
    if (costPanel) costPanel->Refresh(false);
}
void Module55Window::RefreshGrid() {
    if (itemGrid) itemGrid->Refresh(false);
}
void Module55Window::RefreshBoard() {
    if (winnersBoard) winnersBoard->Refresh(false);
}
void Module55Window::RefreshRewards() {
    if (rewardPanel) rewardPanel->Refresh(false);
}
void Module55Window::StartDraw() {
    if (prizeRing) prizeRing->StartDraw();
}
void Module55Window::SetCostSelected(bool selected) {
    if (costPanel) costPanel->SetSelected(selected);
}

// Takes the page down from the inside out. Each view closes itself before its handle is emptied,
// so a note that still arrives finds nothing to refresh.
void Module55Window::Close() {
    if (costPanel) costPanel->OnClose();
    costPanel = {};
    if (winnersBoard) winnersBoard->OnClose();
    winnersBoard = {};
    // Closing the ring also ends a run that is still going.
    if (prizeRing) prizeRing->OnClose();
    prizeRing = {};
    if (rewardPanel) rewardPanel->OnClose();
    rewardPanel = {};
    if (backgroundPicture) backgroundPicture->DestroySprite();
    backgroundPicture = {};
    // Released after the views and the picture are gone, and before UnloadUnused, so that what
    // this release frees can be unloaded in the same pass.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule55WindowName, n::kModule55BundleFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    // Must happen before the window is closed, since the mediator holds a pointer to it and the
    // facade would go on passing notes to it.
    framework::AppFacade::Instance().RemoveMediator(Module55Mediator::NAME);
    windowMediator.reset();
    ui::WindowBase::Close();
}

}  // namespace features
