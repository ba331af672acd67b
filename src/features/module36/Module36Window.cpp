/*
 * Builds the module's main window from code, shows server state in it, turns clicks into notes and
 * takes the window apart at the close. Start loads the configuration table and registers the
 * mediator; BuildLayout creates the widgets and ends by sending the opening requests. Replies come
 * back through ShowState and ShowRecords, which only write into labels made earlier. Run clicks
 * are told apart by object name and leave as notes, while the close, group and store buttons go
 * through the window-open command. The badge, centre effect, last state and alternate-run flag are
 * class-wide, so static methods can reach them without a window pointer. Pictures are collected in
 * two lists that Close empties before it releases their bundles.
 */
#include "features/module36/Module36Window.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/module36/Module36.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36GroupWindow.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0201.h"
#include "net/messages/Msg1047.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWindowWidth = 974, kWindowHeight = 535;
constexpr int32_t kWindowPriceText = 110079, kHintText = 110054;
constexpr int32_t kWindowCaptionTexts[3] = {110414, 110415, 110416};
// The position, caption and name tables run in parallel: index 0 is the one-run button, 1 the
// ten-run and 2 the fifty-run. A change of order has to be made in all of them.
constexpr int32_t kRunX[3] = {414, 629, 848}, kRunY[3] = {-443, -444, -444};
constexpr int32_t kBadgeId = 1032;
// The second offer group is one row: cell j sits at x = 524 + 108 * j, so 524, 632 and 740. With
// cells 90 wide, that leaves gaps of 18.
constexpr int32_t kOfferBCount = 3, kOfferBSize = 90, kOfferBX = 524, kOfferBStep = 108, kOfferBY = -212;

// These names are given to the button objects and compared again in OnRunButtonClick, so they
// decide which request a click sends.
const char* const kRunNames[3] = {n::kModule36RunName1, n::kModule36RunName2, n::kModule36RunName3};

std::string ArtPath(const std::string& asset) {
    return framework::AssetPaths::BundlePathMapped(n::kModule36ArtBundle, asset, n::kModule36BundleFolder);
}

// Replies may carry lists shorter than expected. For the list {5}, index 0 gives 5 and index 1
// gives 0 instead of reading past the end.
int32_t ElementOr0(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// A picture of the window's own art: at its own size when the size is 1 x 1;
// at the sprite's own depth unless one is given.
engine::Handle<ui::GameSprite> WindowArtSprite(engine::GameObject* parent, const std::string& asset, float x, float y,
                                               int w, int h, std::optional<int> depth = std::nullopt) {
    auto s = UIFactory::CreateSprite(parent, ArtPath(asset), x, y, 0, w, h);
    // The depth is optional because 0 is a real depth here: the centre frame asks for it
    // explicitly, so 0 could not stand for "not given".
    if (depth) s->SetDepth(*depth);
    return s;
}

// The result can be null; both callers test it and fall back to 0.
std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

}  // namespace

// ---------------------------------------------------------------- life

void Module36Window::Start() {
    // BuildOfferStrip reads this table while the window is being built, so it is fetched before
    // the base class starts.
    config = Module36Data::GetTable();
    WindowBase::Start();
    // The mediator gets a raw pointer to this window. Close removes it again by name, and the two
    // calls must stay paired.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module36Mediator>(this));
    StartGuideStep();
    if (titleLabel) titleLabel->SetText("");
}

void Module36Window::OnBuilt() {
    // The window has no title: no title bar, whatever the feature tips say.
    tipText.clear();
    Init(kWindowWidth, kWindowHeight);
    // The base window's own close button is hidden because BuildLayout adds closeCell in its
    // place.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    BuildLayout();
}

void Module36Window::BuildLayout() {
    engine::GameObject* c = contentRoot.get();
    // The parts above the content (picture buttons, frames, side pieces and
    // the centre picture) are placed from the window's origin.
    engine::GameObject* s = prefabChild ? prefabChild.get() : c;
    // The close button of the window itself.
    closeCell = UIFactory::CreateIconCell(
        c, n::kModule36CloseName, n::kModule36CloseSprite, n::kModule36CloseSprite, n::kModule36CloseSprite, 957, -3,
        uikit::UIObjectEventHandler::Callback(this, &Module36Window::OnCloseClick), ui::widgets::kSharedAtlasKey, true);
    // The highest depth used in this layout, which keeps the close button above the pictures it
    // overlaps.
    closeCell->SetDepth(10);
    // The main picture; the frames, side pieces and the centre picture with
    // its effect view follow the picture buttons.
    framed.push_back(WindowArtSprite(c, n::kModule36ArtMain, 638, -511, 1, 1, 1));
    // The result log, whose taps its label takes, and the hint.
    logLabel = UIFactory::CreateLabel(c, "", 70, -109, 100, 30, 20);
    logLabel->gameObject()->SetName(n::kModule36LogLabelName);
    logLabel->SetPivot(0);
    // The position is given again once the pivot has changed, so that 70, -109 applies to the new
    // pivot. The amount, price and owned labels below follow the same order.
    logLabel->transform()->SetLocalPosition(engine::Vector3(70, -109, 0));
    logLabel->SetOverflowMethod(1);
    logLabel->SetSpacingY(5);
    logLabel->SetEffectStyle(0);
    logLabel->SetFontSize(18);
    logLabel->SetDimensions(231, 277);
    logLabel->SetDepth(1);
    auto collider = logLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(231, 277, 0));
    // The label's origin is its top left corner, so the box centre lies half the size to the right
    // and down: 231 / 2 = 115.5 and -277 / 2 = -138.5. If the dimensions change, the box size and
    // centre must change with them, or taps will miss part of the text.
    collider->SetCenter(Vector3(115.5f, -138.5f, 0));
    logLabel->gameObject()->AddComponent<uikit::UIButtonTint>()->tintTarget = logLabel->gameObject();
    hintLabel = UIFactory::CreateLabel(c, TextTable::GetTextById(kHintText), 334, -514, 100, 30, 20);
    hintLabel->gameObject()->SetName(n::kModule36HintLabelName);
    hintLabel->SetEffectStyle(0);
    hintLabel->SetColor(1, 0, 0, 1);
    hintLabel->SetDepth(2);
    // The three run buttons, each with its picture and caption: the first a
    // sprite button, the other two icon cells in the frame atlas.
    auto onRun = uikit::UIObjectEventHandler::Callback(this, &Module36Window::OnRunButtonClick);
    runButtonOne = UIFactory::CreateWidget(c, "", kRunX[0], kRunY[0], 125, 60, 24);
    runButtonOne->spriteName = n::kModule36RunButtonSkin;
    // Replaces the size of 125 x 60 given at creation, so that this button matches the 153 x 72 of
    // the two icon cells.
    runButtonOne->SetSize(153, 72);
    runButtonOne->SetDepth(1);
    runButtonOne->gameObject()->AddComponent<ClickGuard>();
    runButtonOne->gameObject()->SetName(kRunNames[0]);
    uikit::UIEventRelay::Get(runButtonOne->gameObject())->onClick = onRun;
    // Called for indexes 1 and 2 only. The click handler goes in at creation here, whereas the
    // first button gets it through an event relay; all three end in OnRunButtonClick.
    auto runCell = [&](int32_t i) {
        auto cell = UIFactory::CreateIconCell(c, kRunNames[i], n::kModule36RunFrameSprite,
                                              n::kModule36RunFramePressedSprite, n::kModule36RunFrameSprite, kRunX[i],
                                              kRunY[i], onRun, n::kModule36FrameBundle, false);
        cell->SetSize(153, 72);
        cell->SetDepth(1);
        cell->gameObject()->AddComponent<ClickGuard>();
        cell->gameObject()->SetName(kRunNames[i]);
        return cell;
    };
    // Each run button's picture and caption.
    auto decorate = [&](engine::GameObject* bo, int32_t i) {
        // Button skins lie at depth 1, this picture at 2, and the amounts and prices at 3. The
        // picture goes into sprites so that Close destroys it.
        sprites.push_back(WindowArtSprite(bo, n::kModule36ArtRun, 0, 0, 1, 1, 2));
        auto caption = UIFactory::CreateLabel(bo, TextTable::GetTextById(kWindowCaptionTexts[i]), -64, 11, 100, 30, 20);
        caption->SetEffectStyle(0);
        caption->SetDepth(i == 0 ? 2 : 3);
    };
    decorate(runButtonOne->gameObject(), 0);
    runButtonTen = runCell(1);
    decorate(runButtonTen->gameObject(), 1);
    runButtonFifty = runCell(2);
    decorate(runButtonFifty->gameObject(), 2);
    // The three buttons have different widget types, so the loops below work on their plain game
    // objects, in the same index order as the label arrays.
    const std::array<engine::GameObject*, 3> runObjects{runButtonOne->gameObject(), runButtonTen->gameObject(),
                                                        runButtonFifty->gameObject()};
    // Their amounts and prices.
    for (size_t i = 0; i < 3; ++i) {
        // The first two amounts show a placeholder text and the third starts empty; ShowState
        // overwrites all three when the state arrives.
        auto amount = UIFactory::CreateLabel(
            runObjects[i], i < 2 ? TextTable::GetText(n::kModule36TextAmountPlaceholder) : std::string(), 33, 11, 100,
            30, 20);
        amount->gameObject()->SetName(n::kModule36AmountLabelPrefix + std::to_string(i + 1));
        amount->SetEffectStyle(0);
        amount->SetPivot(5);
        amount->transform()->SetLocalPosition(engine::Vector3(33, 11, 0));
        amount->SetDepth(3);
        amountLabels[i] = amount;
    }
    // Prices start empty and are filled by ShowState. They are centred in a fixed box of 135 x 20,
    // which fits inside the button's width of 153.
    for (size_t i = 0; i < 3; ++i) {
        auto price = UIFactory::CreateLabel(runObjects[i], "", 0, -12, 100, 30, 20);
        price->SetPivot(4);
        price->transform()->SetLocalPosition(engine::Vector3(0, -12, 0));
        price->SetAlignment(2);
        price->SetOverflowMethod(0);
        price->SetEffectStyle(0);
        price->SetDimensions(135, 20);
        price->SetDepth(3);
        priceLabels[i] = price;
    }
    // The owned amounts.
    for (int32_t i = 0; i < 2; ++i) {
        auto l = UIFactory::CreateLabel(c, "", i == 0 ? 749 : 918, -511, 100, 30, 20);
        l->gameObject()->SetName(n::kModule36OwnedLabelPrefix + std::to_string(i + 1));
        l->SetPivot(5);
        l->transform()->SetLocalPosition(engine::Vector3(i == 0 ? 749 : 918, -511, 0));
        l->SetFontSize(20);
        l->SetEffectStyle(0);
        ownedLabels[size_t(i)] = l;
    }
    // The currency icons of the ten-, fifty- and one-run buttons, and the
    // one beside the owned amounts.
    for (size_t i : {size_t(1), size_t(2), size_t(0)})
        UIFactory::CreateAtlasSprite(runObjects[i], 53, 14, -0.01f, 3, 3)
            ->gameObject()
            ->SetName(n::kModule36RunIconPrefix + std::to_string(i + 1));
    UIFactory::CreateAtlasSprite(c, 795, -508, -0.01f, 3, 3)->gameObject()->SetName(n::kModule36OwnedIconName);
    // The two picture buttons (group window, store window with its badge).
    groupButton = WindowArtSprite(s, n::kModule36ArtGroup, 111, -513, 1, 1, 2);
    groupButton->gameObject()->SetName(n::kModule36GroupButtonName);
    groupButton->gameObject()->AddComponent<uikit::UIPressScale>();
    groupButton->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(84, 80, 0));
    // The handler is a static method, so the callback needs no window pointer.
    uikit::UIEventRelay::Get(groupButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(&Module36Window::OpenGroupWindow);
    storeButton = WindowArtSprite(s, n::kModule36ArtStore, 255, -509, 1, 1, 2);
    storeButton->gameObject()->SetName(n::kModule36StoreButtonName);
    storeButton->gameObject()->AddComponent<uikit::UIPressScale>();
    storeButton->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(85, 80, 0));
    uikit::UIEventRelay::Get(storeButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(&Module36Window::OpenStoreWindow);
    // The badge is a child of the store button and moves with it. Its handle is class-wide and is
    // not added to either picture list here; Close does that.
    badge = WindowArtSprite(storeButton->gameObject(), n::kModule36ArtBadge, 19, 22, 1, 1, 3);
    badge->gameObject()->SetActive(false);
    // Has to follow the assignment above, since SetBadgeVisible acts only on an existing badge.
    // Passing the badge's own id gets past the id check, so a state known before the window opened
    // is shown at once.
    RefreshBadge(kBadgeId);
    framed.push_back(groupButton);
    framed.push_back(storeButton);
    framed.push_back(WindowArtSprite(s, n::kModule36ArtLabelBack, 185, -454, 1, 1, 2));
    auto centre = WindowArtSprite(s, n::kModule36ArtCentre, 631, -262, 1, 1, 1);
    framed.push_back(centre);
    // The effect hangs under the centre picture and is kept class-wide, so that
    // SetCentreEffectActive can switch it from other windows.
    centreEffect = UIFactory::CreateScaledChild(
        centre->gameObject(), framework::AssetPaths::BundlePath(n::kModule36CentreEffect, n::kModule36EffectFolder), 0,
        0, 0);
    // Same centre as the picture above but at depth 0 against its 1, so the frame lies behind it.
    framed.push_back(WindowArtSprite(s, n::kModule36ArtCentreFrame, 631, -262, 618, 362, 0));
    // The bars behind the owned amounts.
    framed.push_back(WindowArtSprite(s, n::kModule36ArtBar, 690, -560, 130, 26));
    framed.push_back(WindowArtSprite(s, n::kModule36ArtBar, 850, -560, 148, 26));
    framed.push_back(WindowArtSprite(s, n::kModule36ArtSide, 8, -318, 98, 570));
    auto right = WindowArtSprite(s, n::kModule36ArtSide, 989, -318, 98, 570);
    // The right side piece is the left one mirrored.
    right->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    framed.push_back(right);
    framed.push_back(WindowArtSprite(s, n::kModule36ArtTitle, 503, -54, 1, 1));
    framed.push_back(WindowArtSprite(s, n::kModule36ArtPanel, 186, -327, 262, 492));
    framed.push_back(WindowArtSprite(s, n::kModule36ArtCaption, 186, -118, 1, 1));
    BuildOfferStrip();
    auto& facade = framework::AppFacade::Instance();
    // The requests go out last, when the labels that show the replies exist. Sent earlier, a quick
    // reply would find empty handles and its values would be dropped.
    framework::Send(facade, Module36Note::RequestState);
    framework::Send(facade, Module36Note::RequestOnOpen);
    framework::Send(facade, Module36Note::RequestPopupClosed);
}

void Module36Window::BuildOfferStrip() {
    // Both groups come from the configuration. A missing node, or one that is not an array, leaves
    // its list null and that group without cells.
    const framework::JsonValue* table = config.get();
    const framework::JsonValue* first = ui::ConfigPath::GetNode(table, n::kModule36OfferPathA);
    const framework::JsonValue* second = ui::ConfigPath::GetNode(table, n::kModule36OfferPathB);
    const auto* listA = first ? first->TryArray() : nullptr;
    const auto* listB = second ? second->TryArray() : nullptr;
    // A cell of either group; the second group's cells show their own
    // picture in place of the item's icon, at the cell's size.
    auto cellAt = [&](engine::GameObject* parent, size_t i, float x, float y, int32_t w, int32_t h, bool ownPicture,
                      const framework::JsonValue& id) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, 0, 0, 0);
        // The index restarts at 0 in each group, so cell names are unique only within their
        // container.
        cell->gameObject()->SetName(n::kModule36OfferCellPrefix + std::to_string(i));
        cell->SetSize(w, h);
        cell->SetPosition(x, y, 0);
        cell->SetBuildBackground(false);
        cell->ShowCountLabel(false);
        if (ownPicture) cell->standardFrameSize = false;
        cell->SetContextKind(12);
        cell->SetDepth(2);
        // A fully transparent colour hides the item's icon; the caller then lays its own picture
        // over the cell.
        if (ownPicture) cell->SetNormalColor(0, 0, 0, 0);
        // The cell takes its data after its size, flags and colour are set. The id is passed as
        // text, whatever JSON type the table uses for it.
        cell->SetOrClearData(ui::ItemUtil::GetItemDataFor(id.ToText()));
        offerCells.push_back(cell);
        return cell;
    };
    auto groupA = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    groupA->SetName(n::kModule36OfferContainerA);
    // Entries beyond the 12 fixed places are ignored: a list of 15 shows its first 12, and a list
    // of 8 fills the upper row of six and two places of the lower one.
    for (size_t i = 0; listA && i < listA->size() && i < kOfferPositions.size(); ++i) {
        auto cell =
            cellAt(groupA.get(), i, float(kOfferPositions[i][0]), float(kOfferPositions[i][1]),
                   FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight, false, (*listA)[i]);
        sprites.push_back(WindowArtSprite(cell->gameObject(), n::kModule36ArtCellFrame, 0, 0, 1, 1, 1));
    }
    auto groupB = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    groupB->SetName(n::kModule36OfferContainerB);
    // The second container exists by now even when its list does not, so the window's object tree
    // has the same two containers either way.
    if (!listB) return;
    auto own = Own();
    const int32_t ownKind = own ? own->Field5 : 0;  // the character variant
    for (int32_t j = 0; j < kOfferBCount; ++j) {
        // The third cell shows the entry for the own character's kind.
        const int32_t k = j < 2 ? j : ownKind + 1;
        // An entry the list does not have is skipped. The x position depends on j, so its place
        // stays empty and the other cells do not move.
        if (k < 0 || size_t(k) >= listB->size()) continue;
        auto cell = cellAt(groupB.get(), size_t(j), float(kOfferBX + kOfferBStep * j), float(kOfferBY), kOfferBSize,
                           kOfferBSize, true, (*listB)[size_t(k)]);
        // The picture is numbered by the entry k and not by the place j, so the third cell's art
        // matches the entry chosen for the character. At 85 x 85 it stays just inside the 90 x 90
        // cell.
        sprites.push_back(WindowArtSprite(
            cell->gameObject(), std::string(n::kModule36ArtOfferPrefix) + std::to_string(k), 0, 0, 85, 85, 3));
        sprites.push_back(WindowArtSprite(cell->gameObject(), n::kModule36ArtOfferFrame, 0, 0, 1, 1, 2));
    }
}

// ---------------------------------------------------------------- replies

void Module36Window::ShowState(std::shared_ptr<const net::Msg0201> shown) {
    // Kept class-wide, so the last state outlives this window object. The pointer is dereferenced
    // right after, so callers must not pass null.
    lastState = shown;
    const net::Msg0201& state = *shown;
    const std::vector<int32_t>* lists[3] = {&state.runOne, &state.runTen, &state.runFifty};
    for (size_t i = 0; i < 3; ++i) {
        // In each list element 0 is the amount and element 1 the price. A ten-run list of {10, 90}
        // puts "10" on the amount label and 90 into the price text; a missing element shows as 0.
        if (amountLabels[i]) amountLabels[i]->SetText(std::to_string(ElementOr0(*lists[i], 0)));
        if (priceLabels[i])
            priceLabels[i]->SetText(
                FormatIndexed(TextTable::GetTextById(kWindowPriceText), {std::to_string(ElementOr0(*lists[i], 1))}));
    }
    // The owned amounts are not read from this message but from the item catalogue and the player
    // data, so they are refreshed along with it.
    ShowAmounts();
}

void Module36Window::ShowRecords(std::vector<std::shared_ptr<net::Msg1047>>& entries) {
    std::string text;
    // Works on the caller's own list: passing the same list a second time without refilling it
    // would turn the order back.
    std::reverse(entries.begin(), entries.end());
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) text += Module36Data::FormatRecordLine(*entries[i], int32_t(i));
    // Replaces the whole log, so an empty list clears it.
    if (logLabel) logLabel->SetText(text);
}

void Module36Window::ShowAmounts() {
    if (ownedLabels[0]) {
        // The first label counts the owned item in the catalogue, the second the player's balance.
        // An item without a row, or absent player data, shows as 0.
        auto row = ItemCatalog::Instance().GetRow(n::kModule36OwnedItemId);
        ownedLabels[0]->SetText(std::to_string(row ? row->amount : 0));
    }
    if (ownedLabels[1]) {
        auto own = Own();
        ownedLabels[1]->SetText(std::to_string(own ? own->OwnBalances.value1 : 0));
    }
}

// ---------------------------------------------------------------- clicks

void Module36Window::OnRunButtonClick(engine::GameObject* clicked) {
    // The call is scheduled by method name, which works through the registration at the end of
    // this file. It is scheduled before the null check, so a call without an object schedules it
    // as well.
    Invoke(kAfterRunMethod, 0.1f);
    if (!clicked) return;
    const std::string& name = clicked->name();
    auto& facade = framework::AppFacade::Instance();
    if (name == n::kModule36RunName1) {
        if (alternateRun) {
            // The flag counts for a single click: it is cleared before the note is sent, so the
            // next click sends the ordinary request again. The other two buttons leave it
            // untouched.
            alternateRun = false;
            framework::Send(facade, Module36Note::RequestRunOneAlt);
        } else {
            framework::Send(facade, Module36Note::RequestRunOne);
        }
    } else if (name == n::kModule36RunName2) {
        framework::Send(facade, Module36Note::RequestRunTen);
    } else if (name == n::kModule36RunName3) {
        framework::Send(facade, Module36Note::RequestRunFifty);
    }
}

void Module36Window::OnCloseClick(engine::GameObject*) {
    // The window does not close itself here. It sends the same command that opens windows, with 2
    // in the field where the two openers below pass 0.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule36WindowName, 0, 2, {}});
}

void Module36Window::OpenGroupWindow(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule36GroupWindowName, 0, 0, {}});
}

void Module36Window::OpenStoreWindow(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule36StoreWindowName, 0, 0, {}});
}

void Module36Window::RefreshBadge(int32_t changedId) {
    if (changedId != kBadgeId) return;
    // The state table may be absent or lack this id, and the id is looked up before it is read
    // because at() throws on a missing key. Any value other than 0 shows the badge.
    if (ui::FeatureBadgeState::States && ui::FeatureBadgeState::States->count(kBadgeId))
        SetBadgeVisible(ui::FeatureBadgeState::States->at(kBadgeId) != 0);
}

void Module36Window::SetBadgeVisible(bool visible) {
    // May be called when no window has been built yet; the empty handle then makes it do nothing.
    if (badge) badge->gameObject()->SetActive(visible);
}

void Module36Window::SetCentreEffectActive(bool active) {
    if (centreEffect) centreEffect->gameObject()->SetActive(active);
}

void Module36Window::StartGuideStep() {
    if (!GuideSession::IsActive()) return;
    // The shared step is advanced on each call during an active session, even if the button is
    // missing. Step 0 points at the one-run button, step 1 at the store button, and later steps
    // start nothing here.
    const int32_t was = GuideSession::step++;
    if (was == 0) {
        if (runButtonOne) GuideSession::Start(runButtonOne->gameObject(), nullptr, 1, 0.1f);
        engine::Handle<engine::Object> self(this);
        // The next step may come after this window has gone, so the callback holds a handle
        // instead of a bare pointer and goes on only if that still yields a Module36Window.
        GuideSession::savedCallback = [self] {
            if (auto* w = dynamic_cast<Module36Window*>(self.get())) w->StartGuideStep();
        };
    } else if (was == 1) {
        if (storeButton) GuideSession::Start(storeButton->gameObject(), nullptr, 1, 0.01f);
    }
}

void Module36Window::Close() {
    // The ten- and fifty-run buttons give back their frame atlas.
    for (auto* cell : {&runButtonFifty, &runButtonTen}) {
        if (*cell) (*cell)->DestroyCell();
        *cell = {};
    }
    // The window's pictures go, the badge with them, and their bundles are
    // given back.
    if (auto b = badge.As<ui::GameSprite>()) framed.push_back(b);
    // Both lists are joined so that one loop destroys the pictures. Some of them are children of
    // others, hence the test of each handle before its use.
    for (auto& s : framed) sprites.push_back(s);
    framed.clear();
    for (auto& s : sprites)
        if (s) s->DestroySprite();
    sprites.clear();
    auto& loader = framework::ResourceLoader::Instance();
    // Released only after the sprites and cells that draw from these bundles have been destroyed;
    // the other way round, they would briefly refer to art already given back.
    loader.Release(framework::AssetPaths::BundlePath(n::kModule36ArtBundle, n::kModule36BundleFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule36FrameBundle, ui::widgets::kAtlasBundleFolder));
    auto& facade = framework::AppFacade::Instance();
    // The mediator still points at this window, so it is removed before the base class closes it.
    // Otherwise a late reply could reach a window that is being torn down.
    facade.RemoveMediator(Module36Mediator::NAME);
    framework::Send(facade, Module36Note::RequestWindowClosed);
    WindowBase::Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule36Windows() {
    // The method is registered under the same constant that OnRunButtonClick passes to Invoke;
    // with a different name the delayed call would not find it.
    engine::Class<Module36Window>(n::kModule36WindowName)
        .Base<ui::WindowBase>()
        .Method(Module36Window::kAfterRunMethod, &Module36Window::AfterRunClick);
    // The popup, store and group types are registered from here, so this one function sets up the
    // classes of all the module's windows that this one opens.
    RegisterModule36PopupTypes();
    RegisterModule36StoreTypes();
    RegisterModule36GroupTypes();
}

}  // namespace features
