/*
 * Shows one item on top of a button: its icon, quality frame, count and state mark, with check
 * box, badges and requirement label made when first asked for. Build creates the parts its flags
 * request, and data may arrive before or after it, so the setters store their values and touch a
 * part only if it exists. SetData fills the cell, Clear hides the item's parts but keeps them for
 * the next item, and Release lets go of sprites and handles. Count changes and item windows go
 * through the hooks; ticks and plain taps are sent out as messages.
 */
#include "ui/widgets/ItemIconCell.h"

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// The hooks when the item feature installed none.
class NoItemCellHooks final : public IItemCellHooks {
public:
    bool SelectionMode() override { return false; }
    // One map shared by the cells that fall back to these hooks, so ticks still have somewhere to
    // go.
    std::map<int32_t, ItemRef>& Selection() override { return selection; }
    void PutItem(const ItemRef&) override {}
    void OpenForItem(int32_t, const ItemRef&) override {}
    std::map<int32_t, ItemRef> selection;
};

template <class T>
bool Alive(const engine::Handle<T>& h) {
    return static_cast<bool>(h);
}

template <class T>
void SetActive(const engine::Handle<T>& h, bool on) {
    if (h) h->gameObject()->SetActive(on);
}

}  // namespace

std::string ItemIconCell::PicturePath(const char* sprite, const char* atlas) {
    return framework::AssetPaths::BundlePathMapped(atlas, sprite, kUiFolder);
}

// Looks the service up on each call, so hooks installed after a cell was built take effect at
// once.
IItemCellHooks& ItemIconCell::Hooks() {
    if (IItemCellHooks* hooks = engine::Service<IItemCellHooks>::Find()) return *hooks;
    static NoItemCellHooks none;
    return none;
}

engine::Handle<GameSprite> ItemIconCell::MakePart(const char* name, const std::string& picture, int32_t w, int32_t h,
                                                  int32_t d) {
    engine::Handle<GameSprite> part = UIFactory::CreateSprite(gameObject(), picture, 0, 0, 0, w, h);
    part->gameObject()->SetName(name);
    part->SetDepth(d);
    part->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    return part;
}

// Shared by the count and the requirement, which therefore occupy the same corner. The pivot is
// the text's bottom right, so longer numbers grow to the left.
engine::Handle<uikit::UILabel> ItemIconCell::MakeCountStyleLabel(const char* name, int32_t d) {
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(gameObject(), kCountPlaceholder, 0, 0, 100, 30, 20);
    label->gameObject()->SetName(name);
    label->SetPivot(uikit::UIElementPivot::BottomRight);
    label->SetEffectStyle(2);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    // For a 60 by 60 cell this gives 28, -30: two units in from the right edge, on the bottom
    // edge.
    label->transform()->SetLocalPosition(engine::Vector3(float(width / 2 - 2), float(-(height / 2)), -3.1f));
    label->SetDepth(d);
    return label;
}

void ItemIconCell::MakeFrame() {
    frame = MakePart(kFrameName, PicturePath(kDefaultFrameSprite), kFrameSize, kFrameSize, 1);
    ButtonView::SetDepth(2);
}

void ItemIconCell::Build() {
    // Must come first: it creates the button's sprite, which the icon loading below needs.
    ButtonView::Build();
    // Data given before the first build: its icon loads now that the sprite
    // is there; so does an icon path given as the text of a cell without
    // an item.
    if (data && !isEmpty)
        LoadIcon(data->iconPath);
    else if (!data && !text.empty())
        LoadIcon(text);
    if (buildBackground) {
        background = MakePart(kBackgroundName, PicturePath(kBackgroundSprite), kBackgroundSize, kBackgroundSize, 0);
    }
    if (buildCountLabel) {
        countLabel = MakeCountStyleLabel(kCountLabelName, 4);
        countLabel->gameObject()->SetActive(showCount);
    }
    // A count set before the build had no label to go to, so it is written here.
    ApplyValueText();
    if (buildStateMark) {
        stateMark = MakePart(kStateMarkName, PicturePath(kStateMarkSprite), 16, 20, 4);
        stateMark->SetLocalPosition(-21, -20, 0);
        // Without an item there is no state to choose a picture by, so the mark stays hidden until
        // SetData refreshes it.
        if (GetData())
            RefreshStateMark();
        else
            stateMark->gameObject()->SetActive(false);
    }
    // SetSelectedLook may already have made the frame, and a second one must not be added.
    if (buildFrame && !frame) {
        MakeFrame();
        if (GetData())
            RefreshFrame();
        else
            frame->gameObject()->SetActive(false);
    }
    // Comes last so that it also reaches the parts just made and replaces their provisional
    // depths.
    SetDepth(cellDepth);
}

void ItemIconCell::Rebuild() {
    ButtonView::Rebuild();
    ApplyLayout();
}

void ItemIconCell::ApplyLayout() {
    if (!frame) return;
    if (standardFrameSize)
        frame->SetSize(kFrameSize, kFrameSize);
    else
        frame->SetSize(width, height);
}

// A count of 0 is shown as blank text, not as the digit.
void ItemIconCell::ApplyValueText() {
    if (!countLabel) return;
    countLabel->SetText(count == 0 ? std::string() : std::to_string(count));
    countLabel->gameObject()->SetActive(showCount);
}

// Null leaves the cell as it was; use SetOrClearData where null should empty it. Parts not built
// yet are skipped, and Build fills them later from data and count.
void ItemIconCell::SetData(const ItemRef& item) {
    if (!item) return;
    data = item;
    isEmpty = false;
    // A negative count means there is nothing to show, unless the owner set keepNegative. Clear
    // then also drops the data stored just above.
    if (item->count < 0 && !keepNegative) {
        Clear();
        return;
    }
    itemKey = item->Index;
    ButtonView::SetText(item->iconPath);
    LoadIcon(item->iconPath);
    count = item->count;
    if (countLabel) ApplyValueText();
    if (stateMark) RefreshStateMark();
    if (frame) RefreshFrame();
    // While items are being selected, a newly filled cell starts with an unticked box, provided
    // ShowCheckBox accepts the item.
    if (Hooks().SelectionMode()) ShowCheckBox(true, false);
}

void ItemIconCell::SetOrClearData(const ItemRef& item) {
    if (!item) {
        // A cell that is already empty is not cleared a second time.
        if (data || !isEmpty) Clear();
        return;
    }
    SetData(item);
}

// Layers the parts from one base depth. With d 10 the background is at 10, the button at 11, the
// frame at 12, marks and labels at 14 and the badges at 16. The value is kept for Build and for a
// requirement label made later.
void ItemIconCell::SetDepth(int32_t d) {
    cellDepth = d;
    if (background) background->SetDepth(d);
    if (frame) frame->SetDepth(d + 2);
    ButtonView::SetDepth(d + 1);
    if (stateMark) stateMark->SetDepth(d + 4);
    if (countLabel) countLabel->SetDepth(d + 4);
    if (requirementLabel) requirementLabel->SetDepth(d + 4);
    if (checkBox) checkBox->SetDepth(d + 4);
    if (badgeA) badgeA->SetDepth(d + 6);
    if (badgeB) badgeB->SetDepth(d + 6);
}

// Only states 2 and 4 have a picture, each with its own size; in other states the mark is hidden.
void ItemIconCell::RefreshStateMark() {
    if (!data || !stateMark) return;
    const int32_t state = data->State;
    stateMark->gameObject()->SetActive(state == 2 || state == 4);
    if (state == 2) {
        stateMark->SetSpriteName(PicturePath(kStateMarkSprite));
        stateMark->SetSize(16, 20);
    } else if (state == 4) {
        stateMark->SetSpriteName(PicturePath(kState4MarkSprite));
        stateMark->SetSize(27, 26);
    }
}

void ItemIconCell::RefreshFrame() {
    if (!data || !frame) return;
    // Quality 0 borrows the frame of grade 5; other values pick the frame of their own number.
    const int32_t grade = data->quality == 0 ? 5 : data->quality;
    frame->SetSpriteName(PicturePath((kGradeFramePrefix + std::to_string(grade)).c_str()));
    frame->gameObject()->SetActive(true);
}

// Changes the item itself as well as the display, and passes it to the hooks. That happens before
// the cell is cleared, so the hooks also receive an item whose count fell to 0.
void ItemIconCell::SetCount(int32_t n) {
    count = n;
    if (data) {
        data->count = n;
        Hooks().PutItem(data);
    }
    // This local hides the button's own text member. Counts above the cap show the cap and a
    // suffix: with a cap of 99, 120 gives 99 plus the suffix, while 99 is shown as it is.
    const std::string text =
        count > shownCountCap ? std::to_string(shownCountCap) + kOverCapSuffix : std::to_string(count);
    if (countLabel) countLabel->SetText(text);
    if (count < 1) Clear();
}

// Parts are switched off, not destroyed, so the next SetData can reuse them. The count label stays
// active with blank text, and the background remains.
void ItemIconCell::Clear() {
    ButtonView::ClearIcon();
    count = 0;
    isEmpty = true;
    if (countLabel) countLabel->SetText("");
    SetActive(stateMark, false);
    SetActive(extraPart, false);
    SetActive(frame, false);
    SetActive(checkBox, false);
    SetActive(badgeA, false);
    SetActive(badgeB, false);
    SetActive(requirementLabel, false);
    data = nullptr;
}

void ItemIconCell::Release() {
    ButtonView::ReleaseSprite();
    extraPart = nullptr;
    frame = nullptr;
    stateMark = nullptr;
    // Only the large background comes from the second atlas, so the sprite's path tells whether
    // that bundle has to be given back. The test relies on SetLargeBackground building the path
    // the same way.
    if (background && background->GetSpritePath() == PicturePath(kLargeBackgroundSprite, kSecondAtlas)) {
        background->DestroySprite();
        framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(kSecondAtlas, kUiFolder));
    }
    background = nullptr;
}

// Writes the required number first, then the owned one. 3 owned of 5 gives 5, the separator, the
// shortage colour code and 3, and turns on the selected look; 7 of 5 has no colour code. A
// requirement of 0 writes no label.
void ItemIconCell::ShowRequirement(int32_t amount, int32_t required) {
    SetSelectedLook(amount < required);
    if (required == 0) return;
    if (!requirementLabel)
        requirementLabel = MakeCountStyleLabel(kRequirementLabelName, cellDepth + 4);
    else
        requirementLabel->gameObject()->SetActive(true);
    if (amount == 0) {
        requirementLabel->SetText(std::to_string(required) + kZeroSuffix);
        return;
    }
    requirementLabel->SetText(std::to_string(required) + kRequirementSeparator +
                              (amount < required ? kShortageColorCode : "") + std::to_string(amount));
}

// Selecting makes the frame if the cell has none. The icon is tinted by taking out its red and
// keeping green and blue; deselecting sets plain white, not the colour it had before.
void ItemIconCell::SetSelectedLook(bool on) {
    ButtonView::SetHighlight(on);
    selectedLook = on;
    if (on) {
        if (!frame) MakeFrame();
        frame->SetSpriteName(PicturePath(kSelectedFrameSprite));
        frame->gameObject()->SetActive(true);
        if (sprite) {
            engine::Color c = sprite->GetColor();
            sprite->SetColor(0, c.g, c.b, 1);
        }
        return;
    }
    if (frame) RefreshFrame();
    if (sprite) sprite->SetColor(1, 1, 1, 1);
}

void ItemIconCell::ShowCheckBox(bool show, bool ticked) {
    if (!show) {
        if (checkBox) {
            checkBox->SetSelected(false);
            checkBox->ShowStateB();
            checkBox->gameObject()->SetActive(false);
        }
        return;
    }
    // Boxes are offered only to cells of one context kind, and not for items with price 0.
    if (contextKind != kCheckBoxContextKind) return;
    if (data && data->price == 0) return;
    if (!checkBox) {
        // The icon cell's normal look is the unticked picture, its selected
        // look (a ticked box) the ticked one.
        checkBox = UIFactory::CreateIconCell(gameObject(), kCheckBoxName, kUntickedSprite, kTickedSprite, "", 0, 0,
                                             uikit::UIObjectEventHandler::Callback(this, &ItemIconCell::OnCheckBoxTap),
                                             kItemAtlas, true);
        // Lets the box hold its ticked state between taps, which IsChecked reads.
        checkBox->toggleMode = true;
        checkBox->SetDepth(4);
    }
    checkBox->gameObject()->SetActive(true);
    checkBox->SetSize(40, 40);
    checkBox->SetPosition(-12.8f, -14.2f, -2.0f);
    checkBox->SetIconScale(50, 50, 1);
    if (ticked) {
        checkBox->SetSelected(true);
        checkBox->ShowStateA();
    } else {
        checkBox->ShowStateB();
        checkBox->SetSelected(false);
    }
}

bool ItemIconCell::IsChecked() const { return checkBox && checkBox->IsSelected(); }

// Keeps the shared selection in step with the box. Entries are keyed by the item's Index, so
// ticking an item already in the map changes nothing, nor does unticking one that is not there.
// The new total is sent in either case.
void ItemIconCell::OnCheckBoxTap(engine::GameObject*) {
    std::map<int32_t, ItemRef>& selection = Hooks().Selection();
    if (data) {
        if (IsChecked())
            selection.emplace(data->Index, data);
        else
            selection.erase(data->Index);
    }
    framework::Send(SelectionChanged, static_cast<int32_t>(selection.size()));
}

void ItemIconCell::SetLargeBackground(bool large) {
    if (!background) return;
    if (large) {
        background->SetSpriteName(PicturePath(kLargeBackgroundSprite, kSecondAtlas));
        background->SetDimensions(kLargeBackgroundSize, kLargeBackgroundSize);
    } else {
        background->SetSpriteName(PicturePath(kBackgroundSprite));
        background->SetDimensions(kBackgroundSize, kBackgroundSize);
    }
}

// An empty cell ignores taps. Kind -1 only announces the item and leaves the reaction to the
// listeners; other kinds ask the hooks to open it.
void ItemIconCell::OnTap() {
    if (!GetData()) return;
    if (contextKind == -1) {
        OnTapWithoutKind();
        return;
    }
    OpenItemWindow();
}

void ItemIconCell::OpenItemWindow() {
    framework::SoundFacade::PlayClick();
    Hooks().OpenForItem(contextKind, GetData());
}

void ItemIconCell::OnTapWithoutKind() {
    framework::SoundFacade::PlayClick();
    framework::Send(ItemTapped, GetData());
}

// The wish is stored even without a label, and Build applies it when the label is made.
void ItemIconCell::ShowCountLabel(bool show) {
    showCount = show;
    SetActive(countLabel, show);
}

void ItemIconCell::ShowStateMark(bool show) {
    showStateMark = show;
    SetActive(stateMark, show);
}

// The badge is created on its first showing; hiding one that was not made creates nothing.
// SetDepth later moves it along with the cell.
void ItemIconCell::ShowBadgeA(bool show) {
    badgeAShown = show;
    if (show && !badgeA) {
        badgeA = UIFactory::CreateButton(gameObject(), kBadgeSprite, 25, 25);
        badgeA->SetDimensions(15, 15);
        badgeA->gameObject()->SetName(kBadgeAName);
        badgeA->SetDepth(5);
        return;
    }
    SetActive(badgeA, show);
}

void ItemIconCell::ShowBadgeB(bool show) {
    badgeBShown = show;
    if (show && !badgeB) {
        badgeB = UIFactory::CreateButton(gameObject(), kBadgeSprite, 25, 25);
        badgeB->SetDimensions(15, 15);
        badgeB->gameObject()->SetName(kBadgeBName);
        badgeB->SetDepth(5);
        return;
    }
    SetActive(badgeB, show);
}

// Made on first use with the state mark's default picture at a larger size; later calls only
// switch it on or off.
void ItemIconCell::ShowLargeMark(bool show) {
    if (show && !largeMark) {
        largeMark = MakePart(kLargeMarkName, PicturePath(kStateMarkSprite), 36, 48, 6);
        largeMark->SetLocalPosition(0, 1.2f, 0);
        largeMark->gameObject()->SetActive(true);
        return;
    }
    SetActive(largeMark, show);
}

}  // namespace ui
