/*
 * Builds the option cards and turns a tap followed by a confirm into one notification. A card
 * passes its index to the window it finds on its transform parent, and Select keeps the one
 * current choice and redraws the marks on the cards. Confirm runs its checks on that choice, then
 * either sends Module96Note::Choice at once or lets the dialog call OnConfirmed, which sends
 * Module95Note::OptionConfirmed for Module95Command to pass to the server. Build creates most
 * parts only when their handles are empty, and Close destroys the window's own sprites and buttons
 * before it releases their bundles.
 */
#include "features/module95/Module95ChoiceWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemRecords.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AssetPaths;
using framework::TextTable;
using ui::UIFactory;

// ---- the window
constexpr float kHeaderX = 471, kHeaderY = 5;
constexpr int32_t kHeaderW = 957, kHeaderH = 44;
constexpr float kHeaderTabX = 475, kHeaderTabY = 5;
constexpr int32_t kHeaderTabW = 266, kHeaderTabH = 44;
constexpr float kPanelX = 472, kPanelY = -269;
constexpr int32_t kPanelW = 920, kPanelH = 498;
constexpr float kOptionX1 = 175, kOptionX2 = 475, kOptionX3 = 775, kOptionY = -265;
constexpr int kConfirmX = 838, kConfirmY = -430;
constexpr float kConfirmZ = -10;
constexpr int32_t kConfirmFont = 24;
constexpr int kCloseX = 940, kCloseY = 5;
constexpr float kCloseZ = -10;
constexpr int32_t kCloseDepth = 10;
constexpr int kDescriptionX = 35, kDescriptionY = -31, kDescriptionW = 835, kDescriptionH = 50;
constexpr int32_t kDescriptionFont = 20, kDescriptionSpacing = 5;
constexpr float kDescriptionGrey = 0.2f;
// ---- a card
constexpr float kColliderW = 285, kColliderH = 350, kColliderD = 0.1f;
constexpr int32_t kSelectionW = 295, kSelectionH = 365;
constexpr float kPictureY = 145;
constexpr int32_t kPictureW = 124, kPictureH = 38;
constexpr int kLineX = -80, kTitleY = 52, kTextY = -98, kLineW = 100, kLineH = 30, kLineFont = 20;
constexpr float kIconX = -10, kIconY = -20;
constexpr int32_t kIconContextKind = 12, kIconShowMode = 3;
constexpr int32_t kCentre = 4;
// ---- texts
constexpr int32_t kDescriptionText = 107901;
constexpr int32_t kConfirmText = 105702;
// The looked-up texts are item ids, not wording: MakeOption stores them as itemId, and SetData
// finds the item with them.
constexpr int32_t kOptionItemTexts[] = {107906, 107907, 107908};
constexpr int32_t kOptionDescriptionTexts[] = {107909, 107910, 107911};
// The option number is added to this base, so options 1 to 3 use the texts 107915 to 107917.
constexpr int32_t kOptionNameTextBase = 107914;
constexpr int32_t kNoPartyText = 110291, kNoChoiceText = 110292, kTooLittleText = 110293;
constexpr int32_t kAskText = 110294;
constexpr int32_t kItemLinePrefix = 110296, kTextLinePrefix = 110297;
constexpr int32_t kDialogFont = 24, kDialogW = 400, kDialogH = 250;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

std::string CardPath(const std::string& picture) {
    return AssetPaths::BundlePathMapped(n::kModule95CardBundle, picture, n::kModule95BundleFolder);
}

std::string ItemName(const std::string& itemId) {
    auto item = ui::ItemUtil::GetItemData(itemId);
    return item ? item->itemName : std::string();
}

// The own character's two paying balances together (none: 0).
int64_t PayingBalances() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return 0;
    const framework::OwnBalances& b = own->OwnBalances;
    // Each balance is widened before the addition, so the sum is formed in 64 bits.
    return int64_t(b.value3) + int64_t(b.value4);
}

bool PartyFlag() {
    const auto* neighbours = engine::Service<IModule95Neighbours>::Find();
    // With no service installed the flag counts as unset, and Confirm stops at its first notice.
    return neighbours && neighbours->PartyFlag();
}

}  // namespace

// ---------------------------------------------------------------- option card

void Module95OptionItem::Awake() {
    gameObject()->SetName(n::kModule95OptionName);
    Build();
}

void Module95OptionItem::Build() {
    engine::GameObject* go = gameObject();
    // Each part is made only while its handle is empty, so a second Build keeps the parts that
    // exist and their handlers.
    if (!cardFrame) {
        cardFrame = UIFactory::CreateSprite(go, CardPath(n::kModule95CardFrameImage), 0, 0, 0, 1, 1);
        cardFrame->SetSize(kFrameWidth, kFrameHeight);
        cardFrame->SetDepth(1);
        cardFrame->gameObject()->SetName(n::kModule95CardFrameName);
        // The box takes the taps and is larger than the 238 by 256 frame. The cards stand 300
        // apart (175, 475, 775), so boxes 285 wide leave 15 between neighbours.
        auto box = cardFrame->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(kColliderW, kColliderH, kColliderD));
        uikit::UIEventRelay::Get(cardFrame->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module95OptionItem::OnClick);
    }
    if (!selectionFrame) {
        selectionFrame = UIFactory::CreateButton(go, n::kModule95SelectionSprite, 0, 0);
        selectionFrame->SetPivot(kCentre);
        selectionFrame->SetDimensions(kSelectionW, kSelectionH);
        selectionFrame->SetDepth(2);
    }
    // SetSelected may have run before this frame existed; the stored flag is applied here so that
    // choice is not lost.
    selectionFrame->gameObject()->SetActive(selected);
    if (!picture) {
        picture =
            UIFactory::CreateSprite(go, CardPath(n::kModule95DefaultPicture), 0, kPictureY, 0, kPictureW, kPictureH);
        picture->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    // Makes one text line unless its handle is already filled. The handle comes in by reference,
    // so the new label lands in the card's own field.
    auto line = [&](engine::Handle<uikit::UILabel>& field, int y, const char* name) {
        if (field) return;
        field = UIFactory::CreateLabel(go, "", kLineX, y, kLineW, kLineH, kLineFont);
        field->SetDepth(2);
        field->gameObject()->SetName(name);
    };
    line(titleLabel, kTitleY, n::kModule95CardTitleName);
    line(textLabel, kTextY, n::kModule95CardTextName);
    if (!itemIcon) {
        itemIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
        itemIcon->SetPosition(kIconX, kIconY, 0);
        itemIcon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        itemIcon->ShowStateMark(true);
        itemIcon->ShowCountLabel(true);
        itemIcon->SetContextKind(kIconContextKind);
        itemIcon->gameObject()->SetName(n::kModule95CardIconName);
        itemIcon->SetShowMode(kIconShowMode);
    }
    // Must be set before the SetData call below, which returns early while built is false. Data
    // that came before the parts existed waits in option and is drawn here.
    built = true;
    if (option) SetData(*option);
}

void Module95OptionItem::SetPosition(float x, float y) { transform()->SetLocalPosition(Vector3(x, y, 0)); }

void Module95OptionItem::SetSelected(bool value) {
    // The flag is kept even when there is no frame yet; Build reads it when it makes one.
    selected = value;
    if (selectionFrame) selectionFrame->gameObject()->SetActive(value);
}

void Module95OptionItem::SetData(const Module95OptionText& value) {
    // When Build calls in with its own option, value refers to the very record being assigned; the
    // strings allow such a self-assignment. Storing comes before the built test so that early data
    // is kept.
    option = value;
    if (!built) return;
    // An id without an item gives a null record: the icon is cleared, its count becomes 0 and the
    // title shows its prefix alone.
    auto item = ui::ItemUtil::GetItemData(value.itemId);
    if (itemIcon) {
        itemIcon->SetOrClearData(item);
        itemIcon->SetCount(item ? item->count : 0);
    }
    if (titleLabel) titleLabel->SetText(Text(kItemLinePrefix) + (item ? item->itemName : std::string()));
    if (textLabel) textLabel->SetText(Text(kTextLinePrefix) + value.description);
    if (picture) picture->SetSpriteName(CardPath(value.pictureName));
}

void Module95OptionItem::OnClick(engine::GameObject*) {
    Module95ChoiceWindow::openFlag = false;
    // MakeOption adds the cards directly to the window's object, so the parent carries the window
    // component. A card placed one level deeper would find no window here, and its taps would
    // select nothing.
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (auto window = parent->gameObject()->GetComponent<Module95ChoiceWindow>()) window->Select(index);
}

// ---------------------------------------------------------------- window

void Module95ChoiceWindow::Awake() { Instance = engine::Handle<Module95ChoiceWindow>(this); }

void Module95ChoiceWindow::OnBuilt() {
    // Build uses contentRoot and closeButton, which this class does not create itself, so the
    // base's part and Init come first.
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule95FrameSprite);
    Build();
}

// Makes one card and fills it in a fixed order: position, index, then data. For option 2 that
// means x 475, item text 107907 and description text 107910. The index must match the field it
// goes into, because Confirm picks the field by the number that Select stored.
engine::Handle<Module95OptionItem> Module95ChoiceWindow::MakeOption(engine::Handle<Module95OptionItem>& field,
                                                                    int32_t index, float x, const char* picture,
                                                                    int32_t itemText, int32_t descriptionText) {
    // A rebuild replaces the cards: the old ones would stay under the window
    // and take taps beside the new ones.
    if (field) engine::Object::Destroy(field->gameObject());
    field = UIFactory::AddChildComponent<Module95OptionItem>(gameObject(), 0, 0, 0);
    field->transform()->SetLocalScale(Vector3(1, 1, 1));
    field->SetPosition(x, kOptionY);
    field->SetIndex(index);
    field->SetData(Module95OptionText{picture, Text(itemText), Text(descriptionText)});
    return field;
}

void Module95ChoiceWindow::Build() {
    engine::GameObject* go = gameObject();
    // Returns true only when it has just made the sprite, so the callers below set the depth once,
    // on creation, and leave an existing sprite alone.
    auto sprite = [&](engine::Handle<ui::GameSprite>& field, const char* bundle, const char* image, float x, float y,
                      int32_t w, int32_t h) {
        if (field) return false;
        field = UIFactory::CreateSprite(go, AssetPaths::BundlePathMapped(bundle, image, n::kModule95BundleFolder), x, y,
                                        0, w, h);
        return true;
    };
    // The header is made before its tab, and each asks for the next depth at that moment, so the
    // tab's request already counts the header.
    if (sprite(headerSprite, n::kModule95HeaderBundle, n::kModule95HeaderImage, kHeaderX, kHeaderY, kHeaderW, kHeaderH))
        headerSprite->SetDepth(uikit::UITools::NextWidgetDepth(go));
    if (sprite(headerTabSprite, n::kModule95HeaderBundle, n::kModule95HeaderTabImage, kHeaderTabX, kHeaderTabY,
               kHeaderTabW, kHeaderTabH))
        headerTabSprite->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // Depth 0 keeps the panel beneath the card frames, which use depth 1.
    if (sprite(panelSprite, n::kModule95PanelBundle, n::kModule95PanelImage, kPanelX, kPanelY, kPanelW, kPanelH))
        panelSprite->SetDepth(0);
    MakeOption(option1, 1, kOptionX1, n::kModule95OptionPicture1, kOptionItemTexts[0], kOptionDescriptionTexts[0]);
    MakeOption(option2, 2, kOptionX2, n::kModule95OptionPicture2, kOptionItemTexts[1], kOptionDescriptionTexts[1]);
    MakeOption(option3, 3, kOptionX3, n::kModule95OptionPicture3, kOptionItemTexts[2], kOptionDescriptionTexts[2]);
    // This button hangs under contentRoot, while the cards and the close button hang under the
    // window object itself.
    if (!confirmButton) {
        confirmButton = UIFactory::CreateIconCell(
            contentRoot.get(), n::kModule95ConfirmButtonName, n::kModule95ConfirmSprite,
            n::kModule95ConfirmPressedSprite, n::kModule95ConfirmSprite, kConfirmX, kConfirmY,
            uikit::UIObjectEventHandler::Callback(this, &Module95ChoiceWindow::Confirm), "", false);
        // The factory call takes only x and y; the position is set again to add the z of -10. The
        // close button below does the same.
        confirmButton->SetPosition(float(kConfirmX), float(kConfirmY), kConfirmZ);
        confirmButton->labelFontSize = kConfirmFont;
        confirmButton->SetText(Text(kConfirmText), false);
        confirmButton->SetPartColor(1, 1, 1, 1);
        confirmButton->SetPartPosition(0, 0, 0);
        confirmButton->SetDepth(1);
        confirmButton->gameObject()->SetName(n::kModule95ConfirmButtonName);
    }
    if (!ownCloseButton) {
        ownCloseButton = UIFactory::CreateIconCell(
            go, n::kModule95CloseButtonName, n::kModule95CloseSprite, n::kModule95CloseSprite, n::kModule95CloseSprite,
            kCloseX, kCloseY, uikit::UIObjectEventHandler::Callback(this, &Module95ChoiceWindow::CloseWindow), "",
            true);
        ownCloseButton->SetPosition(float(kCloseX), float(kCloseY), kCloseZ);
        ownCloseButton->SetDepth(kCloseDepth);
    }
    if (!descriptionLabel) {
        descriptionLabel = UIFactory::CreateLabelB(go, Text(kDescriptionText), kDescriptionX, kDescriptionY,
                                                   kDescriptionW, kDescriptionH, kDescriptionFont);
        descriptionLabel->gameObject()->SetName(n::kModule95DescriptionName);
        descriptionLabel->SetColor(kDescriptionGrey, kDescriptionGrey, kDescriptionGrey, 1);
        descriptionLabel->SetOverflowMethod(0);
        descriptionLabel->SetSpacingY(kDescriptionSpacing);
        descriptionLabel->SetDepth(ui::WindowManager::NextDepth());
    }
    if (closeButton) closeButton->gameObject()->SetActive(false);
    // On the first build selection is -1, so this call marks option 1 as the starting choice.
    Select(1);
}

// Choosing the current option again takes the choice back. With 2 selected, a tap on card 2 sets
// selection to -1 and turns all the marks off; a tap on card 3 sets it to 3 and leaves only that
// card marked.
void Module95ChoiceWindow::Select(int32_t index) {
    const bool clear = selection == index;
    selection = clear ? -1 : index;
    // The list holds pointers to the handles, so a card that does not exist is skipped. Each card
    // is compared by its own index, not by its place in the list.
    for (const auto* option : {&option1, &option2, &option3})
        if (*option) (*option)->SetSelected(!clear && (*option)->GetIndex() == index);
}

// The checks run in a fixed order: party flag, choice, balance. The first one that fails shows its
// notice and returns, with the window still open and the choice unchanged.
void Module95ChoiceWindow::Confirm(engine::GameObject*) {
    if (!PartyFlag()) {
        ShowNotice(Text(kNoPartyText));
        return;
    }
    // Catches the -1 that Select stores when a choice is taken back.
    if (selection <= 0) {
        ShowNotice(Text(kNoChoiceText));
        return;
    }
    // Only option 1 has a minimum. Balances of 30000 and 20000 add up to exactly 50000 and pass;
    // 49999 together is refused.
    if (selection == 1 && PayingBalances() < kFirstOptionMinimum) {
        ShowNotice(Text(kTooLittleText));
        return;
    }
    // Selection is above 0 here; 2 and 3 name their cards and any other value falls to option 1.
    const engine::Handle<Module95OptionItem>& chosen = selection == 2 ? option2 : selection == 3 ? option3 : option1;
    if (Module95State::mode != 0) {
        // These two belong to the dialog's class and not to this one call, so they are set before
        // Show.
        ui::ConfirmDialog::showSecondButton = true;
        ui::ConfirmDialog::messageAlignment = 1;
        // A missing card, or one without data, leaves the item name empty instead of being
        // dereferenced.
        const std::string itemName = chosen && chosen->option ? ItemName(chosen->option->itemId) : std::string();
        ui::DialogCallback confirmed;
        confirmed += engine::Callback<void()>(this, &Module95ChoiceWindow::OnConfirmed);
        // For option 2 the question is filled with text 107916 and the name of that card's item.
        ui::ConfirmDialog::Instance()->Show(
            FormatIndexedSafe(Text(kAskText), {Text(kOptionNameTextBase + selection), itemName}), std::move(confirmed),
            "", {}, 0, false, kDialogFont, kDialogW, kDialogH);
        // The window stays open behind the dialog. The callback carries no copy of the choice, so
        // selection must still hold it when OnConfirmed runs.
        return;
    }
    framework::Send(framework::AppFacade::Instance(), Module96Note::Choice, selection);
    Close();
}

void Module95ChoiceWindow::OnConfirmed() {
    // Module95Command receives this note and has the proxy send the number, so option 2 goes out
    // as the value 2. It is sent before Close, while the window is still whole.
    framework::Send(framework::AppFacade::Instance(), Module95Note::OptionConfirmed, selection);
    Close();
}

// Does not call Close itself: it sends a window request with this window's own name and leaves the
// rest to the handler of that note.
void Module95ChoiceWindow::CloseWindow(engine::GameObject*) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{n::kModule95ChoiceWindowName, 0, 2, {}});
}

// Order matters: the sprites drawn from the bundles go first, then the bundles are released, and
// the base closes last. Each handle is emptied after its part is destroyed, so it does not point
// at a dead part and a later pass skips it.
void Module95ChoiceWindow::Close() {
    for (auto* sprite : {&headerSprite, &panelSprite, &headerTabSprite}) {
        if (!*sprite) continue;
        (*sprite)->DestroySprite();
        *sprite = {};
    }
    for (auto* cell : {&ownCloseButton, &confirmButton}) {
        if (!*cell) continue;
        (*cell)->DestroyCell();
        *cell = {};
    }
    // A window made later has already put itself into Instance; the test keeps this close from
    // clearing that newer entry.
    if (Instance.get() == this) Instance = {};
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(AssetPaths::BundlePath(n::kModule95PanelBundle, n::kModule95BundleFolder));
    loader.Release(AssetPaths::BundlePath(n::kModule95HeaderBundle, n::kModule95BundleFolder));
    WindowBase::Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule95ChoiceWindow() {
    // The same registry name is used for both calls, because requests to open the window carry
    // only that name.
    framework::WindowNames::Provide(n::kModule95ChoiceWindowName, "Module95");
    engine::Class<Module95ChoiceWindow>(n::kModule95ChoiceWindowName).Base<ui::WindowBase>();
}

}  // namespace features
