/*
 * Lays out a board of up to eighteen reward slots and a piece standing on the current one. The
 * state comes from Module99Data and the stage config. Refresh finds the stage's slot list, resets
 * nextSlot and registers BuildNextSlot on the main channel, which then adds one cell per call
 * until the count is used up. A cell builds its widgets from Start and picks its look by comparing
 * its own slot with boardSlot. A click on the current slot leads to a claim note, and OnSlotResult
 * later marks that slot as passed and sends a copy of its icon flying.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "features/module99/Module99WindowKit.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

constexpr int32_t kTextSlotConfirmA = 110426, kTextSlotConfirmB = 110436, kTextSlotConfirm = 110437;
constexpr int32_t kTextSlotShortfall = 105709;
}  // namespace

// ================================================================ slot cell

void Module99SlotCell::Build() {
    // Widgets are made only where the handle is still empty, so a second Build adds no duplicates
    // and just ends in another Refresh. Start calls this, so reward has to be filled in by then;
    // BuildNextSlot does it straight after adding the component.
    engine::GameObject* go = gameObject();
    if (!slotBackground) slotBackground = Sprite(go, slotSprites[0].c_str(), 0, 0, 120, 145, 1);
    auto yellowLabel = [&](engine::Handle<uikit::UILabel>& label, const char* name, float x, int32_t size) {
        if (label) return;
        label = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        label->gameObject()->SetName(name);
        Place(label.get(), x, -55, 0);
        label->SetFontSize(size);
        label->SetColor(kYellow);
        label->SetDepth(3);
    };
    yellowLabel(leftLabel, n::kModule99SlotLeftLabelName, -45, 22);
    yellowLabel(rightLabel, n::kModule99SlotRightLabelName, 25, 20);
    if (!numberSprite) {
        numberSprite = UIFactory::CreateSprite(go, "", 42, 50, 0, 14, 18);
        numberSprite->SetDepth(2);
    }
    if (!passedMark) {
        passedMark = Sprite(go, n::kModule99MarkSprite, -3, -31, 52, 47, 7);
        passedMark->gameObject()->SetActive(false);
    }
    // The three extra sprites start hidden. Refresh shows them once it finds an extraA other than
    // -1.
    auto extra = [&](engine::Handle<ui::GameSprite>& s, float x, float y, int32_t w, int32_t h, int32_t depth) {
        if (s) return;
        s = UIFactory::CreateSprite(go, "", x, y, 0, w, h);
        s->SetDepth(depth);
        s->gameObject()->SetActive(false);
    };
    extra(extraBack, -21, 35, 74, 72, 7);
    extra(extraSpriteA, -43, 36, 25, 22, 8);
    extra(extraSpriteB, -23, 56, 30, 29, 8);
    if (!itemIcon) {
        itemIcon = IconCell(go, ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 0, 0);
        itemIcon->SetShowMode(2);
        itemIcon->tapEnabled = false;
        // The icon reports to the same OnClick as the collider that Refresh puts on the cell, so
        // both routes share one decision about what a click means.
        itemIcon->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99SlotCell::OnClick);
    }
    Refresh();
}

// Compares the cell's slot with boardSlot. With boardSlot 5, slots 0 to 4 get the passed picture
// and the mark, slot 5 gets the normal picture and, while boardPieceShown is 1, a click area and
// an effect, and slots from 6 on just get the normal picture. Build must have run first, since the
// widgets are used without a check.
void Module99SlotCell::Refresh() {
    const int32_t current = Module99Data::boardSlot;
    if (reward.slot < current) {
        slotBackground->SetSpriteName(slotSprites[1]);
        passedMark->gameObject()->SetActive(true);
    } else {
        if (reward.slot == current && Module99Data::boardPieceShown == 1) {
            // An existing collider is reused, so repeated refreshes don't stack them. Its 95 by
            // 130 area is a little smaller than the 120 by 145 background.
            auto box = gameObject()->GetComponent<engine::BoxCollider>();
            if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
            box->SetSize(Vector3(95, 130, 0));
            box->SetCenter(Vector3(0, 0, 0));
            uikit::UIEventRelay::Get(gameObject())->onClick =
                uikit::UIObjectEventHandler::Callback(this, &Module99SlotCell::OnClick);
            // The flag is set before the load starts because the bundle arrives through a
            // callback: a second Refresh in between would otherwise ask for it again. Nothing here
            // resets the flag, so a cell requests its effect once in its life.
            if (!effectRequested) {
                effectRequested = true;
                framework::ResourceLoader::Instance().LoadBundle(
                    framework::AssetPaths::BundlePath(n::kModule99SlotEffectBundle, n::kModule99EffectFolder),
                    framework::LoadCallback(this, &Module99SlotCell::OnEffectLoaded), {}, {}, {}, 2);
            }
        }
        slotBackground->SetSpriteName(slotSprites[2]);
        passedMark->gameObject()->SetActive(false);
    }
    // Slots count from zero but the number pictures from one: slot 0 shows 1 and slot 17 shows 18.
    const int32_t number = reward.slot + 1;
    numberSprite->SetSpriteName(PicturePath(n::kModule99NumberPrefix + Dec(number)));
    // A two-digit number is sized first; pixel-perfect comes last for both.
    if (number >= 10) numberSprite->SetSize(20, 18);
    numberSprite->MakePixelPerfect();
    // -1 is the default of a reward whose config entry had fewer than six values, and such a cell
    // keeps its extra sprites hidden. Otherwise extraA and extraB are appended to their prefixes
    // to pick the pictures.
    if (reward.extraA != -1) {
        for (auto* s : {extraSpriteA.get(), extraSpriteB.get(), extraBack.get()}) s->gameObject()->SetActive(true);
        extraSpriteB->SetSpriteName(PicturePath(n::kModule99ExtraBPrefix + Dec(reward.extraB)));
        extraSpriteA->SetSpriteName(PicturePath(n::kModule99ExtraAPrefix + Dec(reward.extraA)));
        extraSpriteB->MakePixelPerfect();
        extraSpriteA->MakePixelPerfect();
        // Moves the sprite from the x of -23 given in Build to -20, after it has taken its
        // picture's own size.
        Place(extraSpriteB.get(), -20, 56, 0);
        extraBack->SetSpriteName(PicturePath(n::kModule99ExtraBackPicture));
        extraBack->MakePixelPerfect();
    }
    itemIcon->SetOrClearData(reward.item);
}

// On the current slot, with the piece shown, a click claims, either at once or after a dialog. On
// another slot it opens the item window, provided there is an item and its id isn't the one that
// stands for no item.
void Module99SlotCell::OnClick(engine::GameObject*) {
    if (reward.slot == Module99Data::boardSlot && Module99Data::boardPieceShown != 0) {
        // The test against -1 comes first so that a reward without extras can't match a tier value
        // that happens to be -1 as well. A match means the player is asked before claiming.
        if (reward.extraC != -1 && reward.extraC == Module99Neighbours().OwnTierValue()) {
            // The button switch and both captions are static members, shared by whatever else uses
            // this dialog, so they are set anew before each Show here.
            ui::ConfirmDialog::showSecondButton = true;
            ui::ConfirmDialog::firstCaption = Text(kTextSlotConfirmA);
            ui::ConfirmDialog::secondCaption = Text(kTextSlotConfirmB);
            // LevelOffset turns an extraC below 100 into 0 and counts up from there: 100 gives 1
            // and 150 gives 51. The message takes that number first and extraA second.
            const std::string message =
                FormatIndexedSafe(Text(kTextSlotConfirm), {Dec(LevelOffset(reward.extraC)), Dec(reward.extraA)});
            // Mind which button does what: the first leads to OnConfirm, which offers a top-up and
            // claims nothing, while the second goes on to OnClaim.
            ui::DialogCallback first, second;
            first += engine::Callback<void()>(this, &Module99SlotCell::OnConfirm);
            second += engine::Callback<void()>(this, &Module99SlotCell::OnClaim);
            ui::ConfirmDialog::Instance()->Show(message, std::move(first), "", std::move(second), 0, false, 24, 400,
                                                250);
            return;
        }
        OnClaim();
        return;
    }
    if (reward.item && reward.item->IdText != n::kModule99NoItemId) WindowOpenHelper::OpenForItem(12, reward.item);
}

void Module99SlotCell::OnConfirm() { OfferTopUpOr(kTextSlotShortfall); }

// Takes the slot's effect down before the claim is posted. As effectRequested stays true, a later
// Refresh of this cell won't load the effect again. The note carries no slot number.
void Module99SlotCell::OnClaim() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    Post(Module99Note::SendBoardSlot);
}

void Module99SlotCell::OnEffectLoaded(framework::LoadParam& loaded) {
    // A cell holds one effect at most, and the icon is needed as its parent, so a late or repeated
    // load is dropped here.
    if (effect || !itemIcon) return;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule99SlotEffectBundle);
    if (!copy) return;
    effect = copy;
    // Attached without keeping the world position, then reset to scale 1 and offset 0, so that the
    // effect sits exactly on the icon whatever transform the asset came with.
    effect->transform()->SetParent(itemIcon->transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    effect->SetName(n::kModule99EffectName);
    framework::ResourceLoader::Instance().Release(loaded.path);
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
}

// Removes the effect and the number sprite; the other widgets are children of the cell's object
// and go with it. Both handles are emptied, so a second call does nothing. ClearSlots relies on
// that, since lastCell is also the last element of slotCells.
void Module99SlotCell::Clear() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    if (numberSprite) numberSprite->DestroySprite();
    numberSprite = {};
}

std::string Module99SlotCell::PicturePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule99SpriteBundle, name, n::kModule99UiFolder);
}

void Module99SlotCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) { Place(this, float(x), float(y), float(z)); }

// ================================================================ board

// Three rows of six, 130 apart, the rows 153 apart. Filled at construction,
// so that a board state that comes before the panel's start finds them.
Module99BoardPanel::Module99BoardPanel() {
    // The subtracted constants bring each row back to x 248: slot 6 gives 780 - 532 = 248 and slot
    // 12 gives 1560 - 1312 = 248. The last column, slots 5, 11 and 17, lands at 898.
    for (int32_t i = 0; i < 18; ++i) {
        slotPositions[i][0] = i < 6 ? 248 + 130 * i : i < 12 ? 130 * i - 532 : 130 * i - 1312;
        slotPositions[i][1] = i < 6 ? -175 : i < 12 ? -328 : -481;
    }
}

// Sets up just the frame and the title and then asks for the board. No cell is made here; that
// waits for Refresh.
void Module99BoardPanel::OnInit() {
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -327);
        background->SetDimensions(800, 476);
    }
    BuildTitle(go, topBar, topLabel, kTextBoardTitle, 497, -60);
    Post(Module99Note::RequestBoard);
}

// The listener goes first. If Refresh came after 5 of 18 calls and the old registration were still
// there, two of them would advance the same nextSlot. Only then are the cells cleared and their
// objects destroyed.
void Module99BoardPanel::ClearSlots() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module99BoardPanel::BuildNextSlot));
    for (auto& cell : slotCells) {
        if (!cell) continue;
        cell->Clear();
        engine::Object::Destroy(cell->gameObject());
    }
    slotCells.clear();
    if (lastCell) {
        lastCell->Clear();
        lastCell = {};
    }
}

void Module99BoardPanel::Refresh(int32_t) {
    // A new board replaces the old one: the slots built for the previous
    // state go first, so that each slot stands once.
    ClearSlots();
    // Three lookups lead from the board table to the stage and on to its slot list. The pointers
    // own nothing, and slotEntries is read again on later ticks, so the table has to stay in place
    // until the last slot is built.
    stageTables = config::NodeAt(Module99Data::BoardTable(), n::kModule99StagesKey);
    stageNode = config::NodeAt(stageTables, Dec(Module99Data::boardStage));
    slotEntries = config::NodeAt(stageNode, n::kModule99SlotsKey);
    nextSlot = 0;
    // The piece stands on the state's slot (its place does not wait for the cells).
    ShowPiece();
    const framework::JsonArray* list = slotEntries ? slotEntries->TryArray() : nullptr;
    if (!list || list->empty()) return;
    // slotPositions has eighteen rows, so the count is capped there: a list of 20 entries gives 18
    // calls, a list of 10 gives 10.
    const int32_t count = int32_t(std::min<size_t>(list->size(), 18));
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, count, framework::ChannelListener(this, &Module99BoardPanel::BuildNextSlot));
}

// Builds one slot per call, with nextSlot carrying the progress between calls. A call past the end
// of the list, or past slot 17, returns without changing anything.
void Module99BoardPanel::BuildNextSlot() {
    const framework::JsonArray* list = slotEntries ? slotEntries->TryArray() : nullptr;
    const int32_t s = nextSlot;
    if (!list || s < 0 || s >= int32_t(list->size()) || s >= 18) return;
    const framework::JsonValue& entry = (*list)[size_t(s)];
    Module99SlotReward reward;
    reward.item = EntryItem(entry);
    reward.slot = s;
    // The keys are array positions written as strings, and position 5 exists only from six values
    // up. A shorter entry leaves all three at -1, which hides the extra sprites and skips the
    // dialog on a click.
    if (const framework::JsonArray* values = entry.TryArray(); values && values->size() >= 6) {
        reward.extraA = config::IntAt(&entry, "3");
        reward.extraB = config::IntAt(&entry, "4");
        reward.extraC = config::IntAt(&entry, "5");
    }
    engine::Handle<engine::GameObject> go = uikit::UITools::AddChild(gameObject());
    go->SetLayer(gameObject()->layer());
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(Vector3(float(slotPositions[s][0]), float(slotPositions[s][1]), 0));
    go->SetName(n::kModule99SlotPrefix + Dec(s));
    lastCell = go->AddComponent<Module99SlotCell>();
    lastCell->reward = reward;
    // Slots are appended in order to a list that Refresh emptied, so the index in slotCells equals
    // the slot number. OnSlotResult and PlayClaimEffect index by boardSlot and depend on this.
    slotCells.push_back(lastCell);
    nextSlot += 1;
}

// Does nothing unless counterLabelMode is 1. The label and its click area are made on the first
// call; later calls change just the text.
void Module99BoardPanel::ShowCounter(int32_t count) {
    if (Module99Data::counterLabelMode != 1) return;
    if (!counterLabel) {
        counterLabel = UIFactory::CreateLabel(gameObject(), "", 188, -88, 100, 30, 20);
        counterLabel->SetDepth(1);
        counterLabel->SetColor(kBlack);
        counterLabel->SetEffectStyle(0);
        // A box 500 wide centred at 250 runs from the label's origin to 500 on its right, so
        // clicks beside a short text count too.
        auto box = counterLabel->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(500, 20, 0));
        box->SetCenter(Vector3(250, 5, 0));
        uikit::UIEventRelay::Get(counterLabel->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module99BoardPanel::OnCounterClicked);
    }
    counterLabel->SetText(TextTable::GetText(n::kModule99TextCounter) + Dec(count));
}

void Module99BoardPanel::OnCounterClicked(engine::GameObject*) {
    Module99Neighbours().BeforeCounterWindows();
    OpenWindow(n::kModule99WindowName, -1, 2);
    ui::DelayedWindowOpener::Instance()->OpenLater(n::kModule99CounterWindowA, n::kModule99CounterWindowB,
                                                   engine::Value(int32_t{5}), nullptr);
}

// Only result 1 counts as success. The bound is the number of cells built so far, not 18, because
// a result may come while slots are still being added: with 10 cells, slot 12 is ignored.
void Module99BoardPanel::OnSlotResult(int32_t result) {
    const int32_t slot = Module99Data::boardSlot;
    if (result != 1 || slot < 0 || slot >= int32_t(slotCells.size()) || !slotCells[size_t(slot)]) return;
    PlayClaimEffect();
    Module99SlotCell& cell = *slotCells[size_t(slot)];
    // The passed look is set by hand because boardSlot still equals this slot here, and the cell's
    // Refresh would therefore pick the normal picture and hide the mark.
    if (cell.slotBackground) cell.slotBackground->SetSpriteName(Module99SlotCell::slotSprites[1]);
    if (cell.passedMark) cell.passedMark->gameObject()->SetActive(true);
}

// A piece that already exists is just moved. It stands 12 above the slot's own position: slot 7 is
// at (378, -328), so the piece goes to (378, -316).
void Module99BoardPanel::ShowPiece() {
    if (Module99Data::boardPieceShown == 0) return;
    const int32_t slot = Module99Data::boardSlot;
    if (slot < 0 || slot >= 18) return;
    if (piece) {
        piece->transform()->SetLocalPosition(
            Vector3(float(slotPositions[slot][0]), float(slotPositions[slot][1] + 12), 1.0f));
        piece->SetActive(true);
        return;
    }
    // Several calls before the bundle arrives start several loads; OnPieceLoaded keeps the first
    // copy and ignores the rest.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule99PieceBundle, n::kModule99EffectFolder),
        framework::LoadCallback(this, &Module99BoardPanel::OnPieceLoaded), {}, {}, {}, 2);
}

void Module99BoardPanel::OnPieceLoaded(framework::LoadParam& loaded) {
    if (piece) return;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule99PieceBundle);
    if (copy) {
        // Read afresh, as the board may have moved on during the load. The clamp keeps the index
        // inside slotPositions: -1 becomes 0 and 18 becomes 17.
        const int32_t slot = std::clamp(Module99Data::boardSlot, 0, 17);
        piece = copy;
        // The parent is the panel and not a cell, so the piece outlives the cells that ClearSlots
        // destroys.
        piece->transform()->SetParent(transform(), false);
        piece->transform()->SetLocalScale(Vector3(1, 1, 1));
        piece->transform()->SetLocalPosition(
            Vector3(float(slotPositions[slot][0]), float(slotPositions[slot][1] + 12), 1.0f));
        piece->SetName(n::kModule99PieceName);
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Flies a copy, so the slot keeps its own icon. Without a built cell, its icon or the window root,
// the effect is simply left out.
void Module99BoardPanel::PlayClaimEffect() {
    const int32_t slot = Module99Data::boardSlot;
    if (slot < 0 || slot >= int32_t(slotCells.size()) || !slotCells[size_t(slot)]) return;
    Module99SlotCell& cell = *slotCells[size_t(slot)];
    if (!cell.itemIcon || !Module99Window::root) return;
    engine::Handle<engine::GameObject> copy =
        engine::Object::Instantiate(engine::Handle<engine::GameObject>(cell.itemIcon->gameObject()));
    if (!copy) return;
    copy->SetName(n::kModule99FlyName);
    // Here the world position is kept, so the flight starts where the icon is seen, although the
    // copy now hangs under the window root.
    copy->transform()->SetParent(Module99Window::root.get(), true);
    // The copy only flies: it neither takes clicks nor watches its item.
    copy->AddComponent<Module99FlyOut>();
    for (const char* type : {n::kModule99FlyDroppedTypeA, n::kModule99FlyDroppedTypeB, n::kModule99FlyDroppedTypeC,
                             n::kModule99FlyDroppedTypeD})
        if (engine::Handle<engine::Component> c = copy->GetComponent(type)) engine::Object::Destroy(c.get());
    // With its own panel, ten above the window's depth, the copy is drawn over the page during its
    // flight.
    auto panel = copy->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(Module99Data::windowDepth + 10);
    copy->transform()->SetLocalScale(Vector3(1, 1, 1));
    // The arguments are name and value pairs: a two-second move to a local position. The end
    // handler is passed as a method name, so renaming OnFlown means checking
    // kModule99FlyDoneMethod too, and Module99FlyOut must be on the copy by then.
    tween::TweenEngine::StartMove(
        copy, tween::TweenEngine::BuildArgs({"position", Vector3(0, 0, -10), "duration", 2.0f, "local", true, "onend",
                                             std::string(n::kModule99FlyDoneMethod)}));
}

// Destroys the whole copied object, including its panel, and not just this component.
void Module99FlyOut::OnFlown() { engine::Object::Destroy(gameObject()); }

// ClearSlots runs before the base class closes the page, so that no pending tick builds a slot on
// a closed board.
void Module99BoardPanel::OnClose() {
    ClearSlots();
    SubView::OnClose();
}

}  // namespace features
