/*
 * Runs a draw on a wheel of twelve slots whose result the server has fixed beforehand. A list
 * reply brings the prizes and the target step, and a click starts a listener on the main channel
 * that calls Step at each tick until the run has landed. Step then sends the claim, shows the
 * prize and holds the next run back until a new target, a new list or a refusal comes in. Bundle
 * loads are counted by path, so that Close can call off those still under way.
 */
#include "features/module88/SlotDrawWindow.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module88/Module88Names.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// The slots go clockwise from the top left: six along the top, one down
// each side and four along the bottom, whose gap holds the won prize's
// cell; the bottom row stays above the count and cost lines.
constexpr float kSlotTable[SlotDrawRun::kSlots][2] = {{33, -20},   {118, -20},  {203, -20}, {288, -20},
                                                      {373, -20},  {458, -20},  {458, -90}, {458, -160},
                                                      {373, -160}, {118, -160}, {33, -160}, {33, -90}};
// Measured in the container, as the slots are: x 248 lies in the bottom row's gap between the
// slots at 118 and 373.
constexpr float kPrizeMarkerX = 248, kPrizeMarkerY = -180;
constexpr float kBackgroundX = 280, kBackgroundY = -245;
constexpr int32_t kDrawX = 500, kDrawY = -400, kDrawW = 125, kDrawH = 60, kDrawFont = 24;
constexpr int32_t kCountX = 227, kCountY = -290, kSecondX = 257, kSecondY = -325, kLabelW = 100, kLabelH = 30,
                  kLabelFont = 20;
constexpr int32_t kToggleX = 30, kToggleY = -400;
constexpr float kContainerX = 30, kContainerY = -20, kContainerZ = -0.01f;
constexpr int32_t kFrameSize = 65, kCellSize = 60, kMarkerSize = 64;
// These depths keep the parts of a slot apart: the frame at 0.5, the landing effect at -1, the
// cell at -1.5, and the highlight far off at -20.
constexpr float kCellZ = -1.5f, kFrameZ = 0.5f, kHighlightZ = -20, kEffectZ = -1;
constexpr int32_t kCellContext = 12, kCellShowMode = 2, kCellDepth = 2;
constexpr int32_t kDoneValue = 2;

std::string SlotDrawWindowText(int32_t id) { return TextTable::GetTextById(id); }

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// Gives null when the table has no data for the id; the cells take that as an empty slot.
// Otherwise the item carries the prize's amount.
ItemPtr PrizeItem(const SlotDrawPrize& prize) {
    auto item = ui::ItemUtil::GetItemDataFor(prize.itemId);
    if (item) item->count = prize.count;
    return item;
}

// The server's target step (the run lands on it modulo the twelve slots),
// or none: a negative one is no step of the wheel, and a run starting above
// it would count up without ever meeting it.
std::optional<int32_t> SlotOf(const BodyTable& body, const char* key) {
    // A missing key or a value of another type counts as no target too. A step may exceed the
    // wheel: 17 is accepted and lands on slot 5, as 17 % 12 = 5.
    auto it = body.find(key);
    const int32_t* value = it == body.end() ? nullptr : it->second.TryAs<int32_t>();
    if (!value || *value < 0) return std::nullopt;
    return *value;
}

}  // namespace

// ---------------------------------------------------------------- mediator

SlotDrawMediator::SlotDrawMediator(SlotDrawWindow* window) : WindowMediator(NAME, window) {}

// A reply handled below must also be named here, or it is not delivered to this mediator.
std::vector<std::string> SlotDrawMediator::ListNotificationInterests() {
    return {item_names::Msg0429Reply.Name(), item_names::Msg0430Reply.Name(), item_names::SlotDrawRefused.Name()};
}

// Passes each reply to its handler. TryBodyOf gives null for a notification it does not match, so
// at most one branch runs. Without a window the reply is dropped.
void SlotDrawMediator::HandleNotification(framework::INotification& notification) {
    SlotDrawWindow* window = Window();
    if (!window) return;
    if (const auto* list = framework::TryBodyOf(item_names::Msg0429Reply, notification)) {
        window->OnDrawList(*list);
    } else if (const auto* result = framework::TryBodyOf(item_names::Msg0430Reply, notification)) {
        window->OnDrawResult(*result);
    } else if (const int32_t* code = framework::TryBodyOf(item_names::SlotDrawRefused, notification)) {
        window->OnClaimRefused(*code);
    }
}

// ---------------------------------------------------------------- window

void SlotDrawWindow::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    // No method is registered by name: the window's steps run through channel listeners and load
    // callbacks, not through Invoke.
    engine::Class<SlotDrawWindow>(kRegistryName).Base<ui::WindowBase>();
}

void RegisterSlotDraw() {
    SlotDrawWindow::RegisterType();
    framework::WindowNames::Provide(SlotDrawWindow::kRegistryName, "Module88");
}

SlotDrawWindow::SlotDrawWindow() : prizeMarkerPosition(kPrizeMarkerX, kPrizeMarkerY, 0) {
    for (size_t i = 0; i < slotPositions.size(); ++i) slotPositions[i] = {kSlotTable[i][0], kSlotTable[i][1]};
}

// Build comes before the highlight is loaded, because OnHighlightLoaded puts its copy under the
// slot container. If the load finished before the container existed, the window would have no
// highlight.
void SlotDrawWindow::OnBuilt() {
    WindowBase::OnBuilt();
    slotCells.clear();
    prizes.clear();
    mediator = std::make_shared<SlotDrawMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    gameObject()->SetName(kRegistryName);
    Build();
    LoadBundle(framework::AssetPaths::BundlePath(names::kSlotDrawHighlightAsset, names::kSlotDrawEffectFolder), {},
               &SlotDrawWindow::OnHighlightLoaded);
}

void SlotDrawWindow::Build() {
    Init(kWidth, kHeight);
    // The window draws its own background: the base's default one stays
    // hidden, its frame (the close button) stays.
    if (WindowBase::background) WindowBase::background->gameObject()->SetActive(false);
    // The background, the button and the texts stand about the window's own
    // origin (its top left corner, where the frame's close button is laid
    // out); the slots go under the content.
    engine::GameObject* content = gameObject();
    backgroundSprite = UIFactory::CreateSprite(
        content,
        framework::AssetPaths::BundlePathMapped(names::kSlotDrawBackgroundBundle, names::kSlotDrawBackgroundImage,
                                                names::kSlotDrawBackgroundFolder),
        kBackgroundX, kBackgroundY, 0, kWidth, kHeight);
    backgroundSprite->gameObject()->SetName(names::kSlotDrawBackgroundName);
    // The item window is hidden while the draw is open; Close brings it back.
    SetItemWindowVisible(false);

    drawButton =
        UIFactory::CreateWidget(content, SlotDrawWindowText(kDrawText), kDrawX, kDrawY, kDrawW, kDrawH, kDrawFont);
    drawButton->SetDepth(1);
    drawButton->onClick = uikit::UIObjectEventHandler::Callback(this, &SlotDrawWindow::OnDrawClick);
    countLabel =
        UIFactory::CreateLabel(content, SlotDrawWindowText(kPrizeText), kCountX, kCountY, kLabelW, kLabelH, kLabelFont);
    countLabel->SetDepth(1);
    countLabel->SetPivot(4);
    // The position is written again after the pivot, so that the label ends up at the count's
    // coordinates whatever the pivot change did to it.
    countLabel->transform()->SetLocalPosition(Vector3(kCountX, kCountY, 0));
    secondLabel = UIFactory::CreateLabel(content, SlotDrawWindowText(kCostText), kSecondX, kSecondY, kLabelW, kLabelH,
                                         kLabelFont);
    secondLabel->SetDepth(1);
    fastToggle = UIFactory::CreateGroupedToggle(content, SlotDrawWindowText(kFastText), kToggleX, kToggleY);

    // The slots, the highlight, the effects and the won prize's cell all go under this container
    // and share its coordinates.
    slotContainer =
        UIFactory::AddChildAt(contentRoot ? contentRoot.get() : content, kContainerX, kContainerY, kContainerZ);
    slotContainer->SetName(names::kSlotDrawContainerName);
    slotContainer->transform()->SetLocalScale(Vector3(1, 1, 1));
    // Nothing to draw before the first list.
    SetDrawEnabled(false);
}

// Takes over a new list: the ticket's id, the prizes and the target step. The prizes and the id
// must be set before BuildSlots, which reads both, and the flags before CanDraw is asked. Without
// a usable id, prizeId becomes 0.
void SlotDrawWindow::OnDrawList(const BodyTable& body) {
    auto it = body.find(keys::First);
    const int32_t* id = it == body.end() ? nullptr : it->second.TryAs<int32_t>();
    prizeId = id ? *id : 0;
    prizes.clear();
    auto entries = body.find(keys::Entries);
    // An empty entry is skipped rather than kept as a gap, so the prizes after it move up one
    // slot.
    if (entries != body.end())
        if (const auto* list = entries->second.TryAs<ItemGroupList>())
            for (const auto& entry : *list)
                if (entry) prizes.push_back({entry->id, entry->amount});
    if (auto slot = SlotOf(body, keys::SecondLess1)) {
        run.targetStep = *slot;
        hasTarget = true;
    } else {
        engine::Debug::LogWarning("slot draw: the list's target step is negative");
        hasTarget = false;
    }
    // A new list starts afresh: it ends the waiting for a claim and lifts the mark left by the
    // last ticket.
    exhausted = false;
    awaitingClaim = false;
    BuildSlots();
    SetDrawEnabled(CanDraw());
}

// The answer to a claim brings only the target of the next run. The prizes and the slots stay, and
// so does exhausted, which a new list resets.
void SlotDrawWindow::OnDrawResult(const BodyTable& body) {
    if (auto slot = SlotOf(body, keys::C)) {
        run.targetStep = *slot;
        hasTarget = true;
    } else {
        engine::Debug::LogWarning("slot draw: the next target step is negative");
        hasTarget = false;
    }
    awaitingClaim = false;
    SetDrawEnabled(CanDraw());
}

// A refusal counts only while a claim is waiting; at other times it changes nothing. The target
// step stays as it was, so another run lands on the same slot again.
void SlotDrawWindow::OnClaimRefused(int32_t) {
    if (!awaitingClaim) return;
    awaitingClaim = false;
    SetDrawEnabled(CanDraw());
}

// Builds the count line from the ticket in the bag. With 3 tickets, an offset of 0 writes the name
// and " x3", and an offset of -1 writes " x2"; the text of the given id follows.
std::string SlotDrawWindow::CountText(int32_t countOffset, int32_t textId) const {
    auto item = ItemCatalog::Instance().GetById(prizeId);
    const std::string name = item ? item->itemName : "";
    const int32_t count = item ? item->count : 0;
    return name + names::kSlotDrawSeparator + std::to_string(count + countOffset) + SlotDrawWindowText(textId);
}

void SlotDrawWindow::BuildSlots() {
    // Each cell hangs under a holder together with its frame, so the parent is destroyed:
    // destroying the cell alone would leave the old frame behind.
    for (auto& [slot, cell] : slotCells)
        if (cell) engine::Object::Destroy(cell->transform()->parent()->gameObject());
    slotCells.clear();
    if (!slotContainer) return;
    for (int32_t i = 0; i < SlotDrawRun::kSlots; ++i) {
        auto holder = UIFactory::AddChildAt(slotContainer.get(), 0, 0, 0);
        holder->SetName(names::kSlotDrawSlotPrefix + std::to_string(i));
        const auto& p = slotPositions[size_t(i)];
        // The frame stands on its slot with the cell: at the holder's origin
        // all twelve frames would pile up in the container's corner.
        auto frame = UIFactory::CreateButton(holder.get(), names::kSlotDrawFrameSprite, p.x, p.y);
        frame->SetDimensions(kFrameSize, kFrameSize);
        frame->SetDepth(1);
        // The button is created from x and y only; the depth that puts the frame behind its cell
        // is set here.
        frame->transform()->SetLocalPosition(Vector3(p.x, p.y, kFrameZ));
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(holder.get(), 0, 0, 0);
        // Above the slot's frame (depth 1): its icon shows in the frame.
        cell->cellDepth = kCellDepth;
        cell->SetDepth(kCellDepth);
        cell->SetSize(kCellSize, kCellSize);
        cell->SetPosition(p.x, p.y, kCellZ);
        cell->SetContextKind(kCellContext);
        // A list shorter than the wheel leaves the last slots empty.
        cell->SetOrClearData(size_t(i) < prizes.size() ? PrizeItem(prizes[size_t(i)]) : nullptr);
        cell->SetShowMode(kCellShowMode);
        slotCells[i] = cell;
    }
    if (countLabel) countLabel->SetText(CountText(0, kLeftText));
}

// Starts a run if CanDraw allows it and the bag has room for a prize. Both tests come before
// anything is changed, so a rejected click leaves the last result on screen.
void SlotDrawWindow::OnDrawClick(engine::GameObject*) {
    if (!CanDraw()) return;
    const ItemCatalog& catalog = ItemCatalog::Instance();
    // The prize needs a free slot: with a capacity of 40, a bag of 39 entries may draw and one of
    // 40 gets the notice.
    if (catalog.CountEntries() >= catalog.GetCount()) {
        ShowNotice(SlotDrawWindowText(kFullText));
        return;
    }
    run.Start();
    // The effect of the previous landing goes away now, while the won prize's cell stays until the
    // next landing replaces it.
    if (landingEffect) engine::Object::Destroy(landingEffect.get());
    landingEffect = {};
    const bool fast = fastToggle && fastToggle->GetState();
    running = true;
    // The toggle sets the interval once, at the click. Step blocks the toggle during the run, as
    // MoveHighlight reads it again at each slot.
    MainChannel()->AddListener(fast ? kFastInterval : kNormalInterval, 0,
                               framework::ChannelListener(this, &SlotDrawWindow::Step));
}

// Called at each tick of the run. As long as Advance gives a slot, the highlight moves there and
// both controls stay blocked; when it gives none, the run has landed and the rest of the method
// settles the draw.
void SlotDrawWindow::Step() {
    if (auto slot = run.Advance()) {
        MoveHighlight(*slot);
        SetToggleEnabled(false);
        SetDrawEnabled(false);
        return;
    }
    // The listener goes first, so that no further tick settles the same landing and sends a second
    // claim.
    StopListener();
    SetToggleEnabled(true);
    const int32_t landed = run.landingSlot;
    if (highlight) highlight->SetActive(false);
    // The slot travels with the load as user data, because the bundle may arrive after this method
    // has ended.
    LoadBundle(framework::AssetPaths::BundlePath(names::kSlotDrawEffectAsset, names::kSlotDrawEffectFolder),
               engine::Value(landed), &SlotDrawWindow::OnLandingEffectLoaded);
    // The claim goes out; the next run waits for the server's next target:
    // run at once, it would land on the previous target again and show a
    // prize the server did not draw.
    awaitingClaim = true;
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, item_names::RequestMsg0431, prizeId);

    if (slotContainer) {
        // The won prize's cell is made anew for each landing, so the one from the run before has
        // to go first.
        if (prizeMarker) engine::Object::Destroy(prizeMarker.get());
        auto marker = UIFactory::AddChildComponent<ui::ItemIconCell>(slotContainer.get(), 0, 0, 0);
        marker->gameObject()->SetName(names::kSlotDrawPrizeMarkerName);
        marker->SetSize(kMarkerSize, kMarkerSize);
        marker->SetPosition(prizeMarkerPosition.x, prizeMarkerPosition.y, prizeMarkerPosition.z);
        marker->SetContextKind(kCellContext);
        marker->SetOrClearData(size_t(landed) < prizes.size() ? PrizeItem(prizes[size_t(landed)]) : nullptr);
        marker->SetShowMode(kCellShowMode);
        prizeMarker = marker->gameObject();
    }
    framework::Send(facade, SlotDrawDoneNote, kDoneValue);
    run.step = 0;
    // The count read here is taken to include the ticket just spent, hence the offset of -1.
    if (countLabel) countLabel->SetText(CountText(-1, kLeftAfterText));
    auto item = ItemCatalog::Instance().GetById(prizeId);
    // By the same reckoning a count of 1 means that none is left: 3 tickets show 2 and leave
    // exhausted false, 1 ticket shows 0 and sets it.
    exhausted = !item || item->count <= 1;
    run.step = 1;
    SetDrawEnabled(CanDraw());
}

// A fast run shows no moving highlight. A highlight that has not loaded yet is no obstacle either:
// the run goes on without it.
void SlotDrawWindow::MoveHighlight(int32_t slot) {
    if (fastToggle && fastToggle->GetState()) return;
    if (!highlight || !SlotDrawRun::IsSlot(slot)) return;
    const auto& p = slotPositions[size_t(slot)];
    highlight->transform()->SetLocalPosition(Vector3(p.x, p.y, kHighlightZ));
    // Switching the object off and on gives it a fresh activation at each slot, and also shows it
    // for the first slot of a run.
    highlight->SetActive(false);
    highlight->SetActive(true);
}

void SlotDrawWindow::LoadBundle(const std::string& path, engine::Value userData,
                                void (SlotDrawWindow::*handler)(framework::LoadParam&)) {
    // Counted before the request, so that a load finishing at once already finds its entry in
    // Loaded. The landing effect has the same path each time, so two loads under way make a count
    // of 2.
    ++pendingLoads_[path];
    framework::ResourceLoader::Instance().LoadBundle(path, framework::LoadCallback(this, handler), std::move(userData),
                                                     {}, {}, 2);
}

// Both load handlers end with this call, even when they had no use for the bundle.
void SlotDrawWindow::Loaded(framework::LoadParam& loaded) {
    // Each load gives its one reference back under the path it was made
    // with, once the copies are taken.
    auto it = pendingLoads_.find(loaded.path);
    // With two loads under way the first lowers the count to 1 and the second removes the entry,
    // so Close finds only loads that are still open.
    if (it != pendingLoads_.end() && --it->second <= 0) pendingLoads_.erase(it);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Places two copies of the effect, one on the landing slot and one on the won prize's cell, and
// replaces those of an earlier landing. Without a slot in the user data the -1 fails the slot
// test, and the bundle is only given back.
void SlotDrawWindow::OnLandingEffectLoaded(framework::LoadParam& loaded) {
    const int32_t* boxed = loaded.userData.TryAs<int32_t>();
    const int32_t slot = boxed ? *boxed : -1;
    if (slotContainer && SlotDrawRun::IsSlot(slot)) {
        if (landingEffect) engine::Object::Destroy(landingEffect.get());
        landingEffect = scene::InstantiateAsset(loaded.bundle, names::kSlotDrawEffectAsset);
        if (landingEffect) {
            engine::Transform* t = landingEffect->transform();
            t->SetParent(slotContainer->transform(), false);
            t->SetLocalScale(Vector3(1, 1, 1));
            landingEffect->SetName(names::kSlotDrawEffectPrefix + std::to_string(slot));
            const auto& p = slotPositions[size_t(slot)];
            t->SetLocalPosition(Vector3(p.x, p.y, kEffectZ));
        }
        if (markerEffect) engine::Object::Destroy(markerEffect.get());
        markerEffect = scene::InstantiateAsset(loaded.bundle, names::kSlotDrawEffectAsset);
        if (markerEffect) {
            engine::Transform* t = markerEffect->transform();
            t->SetParent(slotContainer->transform(), false);
            t->SetLocalScale(Vector3(1, 1, 1));
            markerEffect->SetName(names::kSlotDrawMarkerEffectName);
            t->SetLocalPosition(prizeMarkerPosition);
        }
    }
    Loaded(loaded);
}

// Makes the highlight once and leaves it hidden on slot 0 until MoveHighlight first shows it.
void SlotDrawWindow::OnHighlightLoaded(framework::LoadParam& loaded) {
    if (!highlight && slotContainer) {
        highlight = scene::InstantiateAsset(loaded.bundle, names::kSlotDrawHighlightAsset);
        if (highlight) {
            engine::Transform* t = highlight->transform();
            t->SetParent(slotContainer->transform(), false);
            t->SetLocalScale(Vector3(1, 1, 1));
            t->SetLocalPosition(Vector3(slotPositions[0].x, slotPositions[0].y, kHighlightZ));
            highlight->SetName(names::kSlotDrawHighlightName);
            highlight->SetActive(false);
        }
    }
    Loaded(loaded);
}

// Hiding looks up the item window and remembers its object; showing uses only the remembered one.
// If there was no item window when the draw opened, closing the draw shows none.
void SlotDrawWindow::SetItemWindowVisible(bool visible) {
    if (!visible) {
        hiddenWindowObject = {};
        if (auto* view = ui::ComponentRegistry::Instance().Get(kItemWindowName, false))
            hiddenWindowObject = view->gameObject();
    }
    if (hiddenWindowObject) hiddenWindowObject->SetActive(visible);
}

void SlotDrawWindow::SetDrawEnabled(bool enabled) {
    if (drawButton) drawButton->SetEnabled(enabled);
}

void SlotDrawWindow::SetToggleEnabled(bool enabled) {
    // Only the collider is switched, so the toggle keeps its state but takes no taps.
    if (fastToggle && fastToggle->collider) fastToggle->collider->SetEnabled(enabled);
}

void SlotDrawWindow::StopListener() {
    running = false;
    // The listener is matched by object and method, so this pair must be the same as the one added
    // in OnDrawClick.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &SlotDrawWindow::Step));
}

// Undoes what OnBuilt, Build and a run have set up. It may come in the middle of a run, so the
// listener and the open loads have to go as well, or they would call back into a closed window.
void SlotDrawWindow::Close() {
    WindowBase::Close();
    if (backgroundSprite) backgroundSprite->DestroySprite();
    backgroundSprite = {};
    // Gives back the bundle of the background picture that Build showed; it does not pass through
    // pendingLoads_.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(names::kSlotDrawBackgroundBundle, names::kSlotDrawBackgroundFolder));
    SetItemWindowVisible(true);
    // The handles are emptied along with the objects, so nothing can reach a destroyed one through
    // these fields.
    for (auto* field : {&highlight, &landingEffect, &markerEffect, &prizeMarker}) {
        if (*field) engine::Object::Destroy(field->get());
        *field = {};
    }
    StopListener();
    // The loads still under way are called off, each registration once.
    auto& loader = framework::ResourceLoader::Instance();
    for (const auto& [path, count] : pendingLoads_) {
        // The map keeps only paths, so the handler is worked out from the path: one containing the
        // highlight's asset name belongs to OnHighlightLoaded, any other to the landing effect. A
        // third kind of bundle would need its own case here, since the callback must be the one
        // its load was registered with.
        const bool highlightLoad = path.find(names::kSlotDrawHighlightAsset) != std::string::npos;
        const framework::LoadCallback callback =
            highlightLoad ? framework::LoadCallback(this, &SlotDrawWindow::OnHighlightLoaded)
                          : framework::LoadCallback(this, &SlotDrawWindow::OnLandingEffectLoaded);
        for (int32_t i = 0; i < count; ++i) loader.ReleasePath(path, callback);
    }
    pendingLoads_.clear();
    // The mediator holds a plain pointer to this window from its constructor call, so it is
    // removed from the facade before the window lets go of it.
    framework::AppFacade::Instance().RemoveMediator(SlotDrawMediator::NAME);
    mediator.reset();
}

}  // namespace features
