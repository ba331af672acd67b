// The cell that shows one item anywhere in the game: a picture button whose
// icon is the item's icon over a square background inside a grade frame,
// with the count at the bottom right, a state mark at the bottom left and
// optional extras (a check box for picking several items, two badges, a
// requirement label, a large mark). A tap opens the item's detail window
// with the context kind the owner chose, or, without one, announces the
// item by a notification. Parts are built once and then switched on and
// off; the extras are made on first use.
//
//   auto cell = UIFactory::AddChildComponent<ItemIconCell>(window, 40, -60, 0);
//   cell->SetSize(70, 70);
//   cell->SetContextKind(12);
//   cell->SetOrClearData(item);
//   button->clickHandler = ... cell->HandleTap();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/ButtonView.h"

namespace uikit {
class UILabel;
}

namespace ui {

class GameSprite;
class IconCell;

using ItemRef = std::shared_ptr<framework::ItemData>;

// What the cell needs of the item feature above the window framework: the
// multi-selection state, the bag write of a new amount and the detail
// window; for the progress cells' highlight, the bag's slot count and
// whether the unlocking of the next slot is counting down. Fallback (none
// installed): no selection mode, a selection of the cell's own, no bag
// write, no window, no bag and no countdown.
class IItemCellHooks {
public:
    static constexpr const char* kServiceName = "ui::IItemCellHooks";
    virtual ~IItemCellHooks() = default;
    virtual bool SelectionMode() = 0;
    virtual std::map<int32_t, ItemRef>& Selection() = 0;
    virtual void PutItem(const ItemRef& item) = 0;
    virtual void OpenForItem(int32_t contextKind, const ItemRef& item) = 0;
    virtual std::optional<int32_t> BagCapacity() { return std::nullopt; }
    virtual bool SlotUnlockCounting() { return false; }
};

// It is an item watcher: the scene's item view registry writes the bag's
// new amounts into the shown item and has the cell show them again.
class ItemIconCell : public ButtonView, public framework::ItemWatcher {
public:
    // ---- fixed names
    static constexpr const char* kBackgroundName = "ItemBackground";
    static constexpr const char* kFrameName = "ItemFrame";
    static constexpr const char* kCountLabelName = "ItemCount";
    static constexpr const char* kRequirementLabelName = "ItemRequirement";
    static constexpr const char* kStateMarkName = "ItemStateMark";
    static constexpr const char* kCheckBoxName = "ItemCheckBox";
    static constexpr const char* kBadgeAName = "ItemBadgeA";
    static constexpr const char* kBadgeBName = "ItemBadgeB";
    static constexpr const char* kLargeMarkName = "ItemLargeMark";
    // Pictures (sprite names of the item atlas; the frame is the prefix
    // followed by the grade).
    static constexpr const char* kItemAtlas = "itematlas";
    static constexpr const char* kSecondAtlas = "itematlas2";
    static constexpr const char* kUiFolder = "ui";
    static constexpr const char* kBackgroundSprite = "item_bg";
    static constexpr const char* kLargeBackgroundSprite = "item_bg_large";
    static constexpr const char* kDefaultFrameSprite = "item_frame";
    static constexpr const char* kGradeFramePrefix = "item_frame_";
    static constexpr const char* kSelectedFrameSprite = "item_frame_selected";
    static constexpr const char* kStateMarkSprite = "item_state";
    static constexpr const char* kState4MarkSprite = "item_state4";
    static constexpr const char* kBadgeSprite = "item_badge";
    static constexpr const char* kTickedSprite = "item_check_on";
    static constexpr const char* kUntickedSprite = "item_check_off";
    // Texts.
    static constexpr const char* kCountPlaceholder = "0";
    static constexpr const char* kOverCapSuffix = "+";
    static constexpr const char* kRequirementSeparator = "/";
    static constexpr const char* kShortageColorCode = "[ff0000]";
    static constexpr const char* kZeroSuffix = "/0";
    // Sizes (the standard frame and the background side).
    static constexpr int32_t kFrameSize = 70;
    static constexpr int32_t kBackgroundSize = 78;
    static constexpr int32_t kLargeBackgroundSize = 85;
    static constexpr int32_t kMaxShownCount = 999;
    // Counts above it are shown as it with the over-cap suffix; a view may
    // raise it while it lives (kMaxShownCount otherwise).
    static inline int32_t shownCountCap = kMaxShownCount;
    static constexpr int32_t kCheckBoxContextKind = 5;
    // A tap without a context kind (body: the item); a tick or untick of a
    // check box (body: the selection's entry count).
    static constexpr framework::NotificationDef<ItemRef> ItemTapped{"ItemIconCell.ItemTapped"};
    static constexpr framework::NotificationDef<int32_t> SelectionChanged{"ItemIconCell.SelectionChanged"};

    // The sprite path of a picture of an atlas.
    static std::string PicturePath(const char* sprite, const char* atlas = kItemAtlas);
    static IItemCellHooks& Hooks();

    // ---- fields
    int32_t contextKind = -1;
    ItemRef data;
    int32_t itemKey = -1;
    int32_t count = 0;
    bool showCount = true;
    bool showStateMark = true;
    bool isEmpty = true;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<uikit::UILabel> requirementLabel;
    engine::Handle<GameSprite> stateMark;
    engine::Handle<GameSprite> frame;
    engine::Handle<engine::Component> extraPart;
    engine::Handle<IconCell> checkBox;
    int32_t cellDepth = 0;
    bool keepNegative = false;
    bool standardFrameSize = true;
    engine::Handle<GameSprite> background;
    bool buildBackground = true;
    bool tapEnabled = true;
    bool buildCountLabel = true;
    bool buildStateMark = true;
    bool buildFrame = true;
    engine::Handle<uikit::UIAtlasSprite> badgeA;
    engine::Handle<uikit::UIAtlasSprite> badgeB;
    bool badgeAShown = false;
    bool badgeBShown = false;
    bool selectedLook = false;
    engine::Handle<GameSprite> largeMark;
    // The owner's display option (2 or 3 are passed); kept for the owner's
    // subclasses, the base draws the same for every value.
    int32_t showMode = 0;

    // ---- overridable steps
    void Build() override;
    virtual void ApplyLayout();
    virtual void SetData(const ItemRef& item);
    virtual void SetOrClearData(const ItemRef& item);
    virtual ItemRef GetData() const { return data; }
    virtual void Clear();
    virtual void Release();
    // The watcher's three: the shown item, a new item (none or another kind
    // of record clears the cell), and showing the item again.
    framework::ItemRecord* GetRecord() override { return GetData().get(); }
    void SetRecord(const std::shared_ptr<framework::ItemRecord>& item) override {
        SetOrClearData(std::dynamic_pointer_cast<framework::ItemData>(item));
    }
    void Refresh() override { SetOrClearData(data); }
    virtual void SetDepth(int32_t d);
    virtual void OnTap();
    virtual void OnTapWithoutKind();
    void Rebuild() override;

    // ---- the rest
    void SetCount(int32_t n);
    int32_t GetCount() const { return count; }
    void ShowRequirement(int32_t amount, int32_t required);
    void SetSelectedLook(bool on);
    void ShowCheckBox(bool show, bool ticked);
    // Needs the check box; false before one exists.
    bool IsChecked() const;
    void OnCheckBoxTap(engine::GameObject* sender);
    void SetLargeBackground(bool large);
    void HandleTap() {
        if (tapEnabled) OnTap();
    }
    void OpenItemWindow();
    void ShowCountLabel(bool show);
    void ShowStateMark(bool show);
    void ShowBadgeA(bool show);
    void ShowBadgeB(bool show);
    void ShowLargeMark(bool show);
    void RefreshStateMark();
    void RefreshFrame();
    void ApplyValueText();

    virtual void SetShowMode(int32_t mode) { showMode = mode; }
    int32_t GetShowMode() const { return showMode; }
    void SetContextKind(int32_t v) { contextKind = v; }
    int32_t GetContextKind() const { return contextKind; }
    void SetItemKey(int32_t v) { itemKey = v; }
    int32_t GetItemKey() const { return itemKey; }
    void SetEmpty(bool v) { isEmpty = v; }
    bool IsEmpty() const { return isEmpty; }
    void SetBuildBackground(bool v) { buildBackground = v; }
    bool GetBuildBackground() const { return buildBackground; }
    bool IsCountLabelShown() const { return showCount; }
    bool IsStateMarkShown() const { return showStateMark; }
    bool GetBadgeA() const { return badgeAShown; }
    bool GetBadgeB() const { return badgeBShown; }

private:
    engine::Handle<GameSprite> MakePart(const char* name, const std::string& picture, int32_t w, int32_t h, int32_t d);
    engine::Handle<uikit::UILabel> MakeCountStyleLabel(const char* name, int32_t d);
    void MakeFrame();
    using ButtonView::SetData;
};

}  // namespace ui
