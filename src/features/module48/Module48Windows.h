// Module48's windows: the main window with its two tab pages (the search
// page with the category tree, the entry list and four filters; the page
// of the own posted entries), their cells, and the three pop-ups that buy a
// count of an entry, post an entry again and post an item of the bag.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module48/Module48Data.h"
#include "framework/data/EntityData.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/DropDownSelector.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {
// The panels below hold this incomplete type in unique_ptr members. Their constructors and
// destructors are therefore only declared here and must be defined where ScrollGrid is complete,
// or the code will not compile.
class ScrollGrid;
}

namespace features {

class Module48Mediator;
class Module48SecondMediator;
class Module48SearchPanel;
class Module48PostedPanel;

// The item of an entry as its cells and pop-ups hand it on, with the entry.
struct Module48EntryItem {
    // Both parts are shared, so whoever keeps a copy of this struct keeps the item and the record
    // alive, even after the cell that handed it on shows another entry.
    std::shared_ptr<framework::ItemData> item;
    std::shared_ptr<Module48Record> record;
    // Compares the two pointers, not what they point to. Two records with equal fields held in
    // separate objects are unequal, while two default-made values, both holding nulls, are equal.
    bool operator==(const Module48EntryItem&) const = default;
};

// The window shares ownership of its mediator, while the tab bar and the two pages are engine
// objects it refers to through handles. A handle is empty until it is assigned, so replies that
// arrive early must not assume a page.
class Module48Window : public ui::WindowBase {
public:
    static Module48Window* Instance();
    // One raw pointer for the whole program, null until it is assigned. It does not keep the table
    // alive, so the table must outlive its readers.
    static inline const framework::JsonValue* configTable = nullptr;

    std::shared_ptr<Module48Mediator> mediator;
    engine::Handle<ui::TabBar> tabs;
    engine::Handle<Module48SearchPanel> searchPage;
    engine::Handle<Module48PostedPanel> postedPage;

    Module48Window();
    ~Module48Window() override;

    void BuildTabs();
    void ShowSearchResult(const Module48ResultBody& body);
    void RepeatSearch();
    void ToggleCategory(const Module48ToggleBody& body);
    void SearchFirstPage();
    void ShowPostedPage(const Module48ResultBody& body);
    void RefreshPosted();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module48SubCategoryRow;
class Module48CategoryCell;

class Module48SearchPanel : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // The selection is static: cells and rows hold no pointer to their panel, yet can reach it. It
    // also outlives any one panel, so old ids and handles remain until they are overwritten.
    static inline int32_t categoryId = 0;
    static inline int32_t subCategoryId = 0;
    // Typed as the plain engine object, as is selectedRow, so a user has to cast it back to the
    // cell or row class before calling its methods.
    static inline engine::Handle<engine::Object> selectedCategory;
    static inline bool listReady = false;
    static inline engine::Handle<engine::Object> selectedRow;
    // The value each option of filters 1, 2 and 4 sends (filter 3 sends its index).
    static const std::array<int32_t, 10> kFilterTable1;
    // Five values, so the option index may run from 0 to 4. The array's index operator checks no
    // range, so the number of options in the drop-down has to agree with the table.
    static const std::array<int32_t, 5> kFilterTable2;
    static const std::array<int32_t, 3> kFilterTable4;

    // Pages count from 1 but pageCount starts at 0. A fresh panel thus stands on page 1 of 0, and
    // a test such as page < pageCount is false until a count has been stored.
    int32_t page = 1;
    int32_t pageCount = 0;
    bool built = false;
    // Empty until a query is stored, which keeps "nothing searched yet" apart from a search whose
    // values all happen to be defaults.
    std::optional<Module48SearchBody> lastQuery;
    float toggleOffset = 0;
    // The third value starts at 2, the others at 0. Filter 3 sends its index, so 2 means its third
    // option counted from zero, not an entry of a value table.
    std::array<int32_t, 4> filterValues{0, 0, 2, 0};
    engine::Handle<uikit::UILabel> emptyHint;
    // The panel alone owns its grids and they go with it, unlike the labels and drop-downs, which
    // are only referred to by handle.
    std::unique_ptr<ui::ScrollGrid> categoryGrid, entryGrid;
    std::array<engine::Handle<ui::DropDownSelector>, 4> filters;
    // The records shown in the entry list, in order.
    std::vector<Module48Record> shown;

    Module48SearchPanel();
    ~Module48SearchPanel() override;

    void OnShow() override;
    // Leaving the tab runs no code here, so the page number, the filters and the shown records
    // stay as they were for the next OnShow.
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Build();
    void Search();
    void SearchFirstPage();
    void RepeatSearch();
    void LoadMore();
    void ShowResult(const Module48ResultBody& body);
    void OnCategoryToggled(const Module48ToggleBody& body);
    void OnFilterChanged(engine::GameObject* list);
    void OpenSideWindow(engine::GameObject*);
    void OnListRepositioned();
    void Release();
    // Static, because the selection it concerns belongs to the class: it can be called when no
    // panel exists.
    static void ResetStatics();
};

// The list drives the cell through hooks: OnBuild leads to Build, HookB to SetData and HookC to
// the clean-up. Since a cell is recycled, SetData can run again on an object that showed another
// category before and must not count on fresh fields.
class Module48CategoryCell : public ui::ListCell {
public:
    engine::Handle<ui::GameSprite> background, icon;
    engine::Handle<uikit::UIAtlasSprite> arrow;
    // Points to JSON the cell does not own. It is null before data is set and valid only while
    // that JSON lives.
    const framework::JsonValue* node = nullptr;
    std::vector<std::string> children;
    std::vector<engine::Handle<Module48SubCategoryRow>> rows;
    engine::Handle<engine::GameObject> childRoot;
    bool expanded = false;
    std::string categoryKey;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
    void SetExpanded(bool e);
    void Expand();
    void DestroyRows();
    // The recycle hook: the sprites are released and the rows destroyed.
    void HookC() override;
};

// Unlike the cells this is a plain behaviour, not a list cell, so it has no recycle hook; a
// category cell destroys its rows instead.
class Module48SubCategoryRow : public engine::MonoBehaviour {
public:
    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UILabel> caption;
    // Kept beside the label, so the text can be stored while the caption handle is still empty and
    // Build has not run.
    std::string captionText;
    int32_t parentId = 0;

    void Start() override { Build(); }
    void Build();
    void Init(int32_t parent, const std::string& key);
    void OnClick(engine::GameObject*);
    void SetSelected(bool selected);
    void DestroyRow();
};

class Module48SearchCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> nameLabel, valueLabel, priceLabel;
    engine::Handle<uikit::UIAtlasSprite> kindA, kindB;
    engine::Handle<ui::SpriteButton> buyButton;
    // Record and item are the two halves of a Module48EntryItem, and sharing them lets a pop-up go
    // on using them after this cell is recycled.
    std::shared_ptr<Module48Record> record;
    std::shared_ptr<framework::ItemData> item;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnBuyClick(engine::GameObject*);
    // The recycle hook: the price-kind sprites and the background are
    // forgotten and the item icon released.
    void HookC() override;
};

class Module48PostedPanel : public engine::MonoBehaviour, public ui::ITabPage {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> emptyHint;
    // Separate from the search page's counters, so paging through one list leaves the other where
    // it was.
    int32_t page = 1;
    int32_t pageCount = 0;
    bool built = false;
    std::vector<Module48Record> shown;

    Module48PostedPanel();
    ~Module48PostedPanel() override;

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Build();
    void Refresh();
    void LoadMore();
    void ShowPage(const Module48ResultBody& body);
    void AppendPage(const std::vector<Module48Record>& list);
    void Release();
};

class Module48PostedCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background, kindA, kindB;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> priceLabel, nameLabel, valueLabel, timeLabel;
    engine::Handle<ui::SpriteButton> withdrawButton, repostButton;
    std::shared_ptr<Module48Record> record;
    std::shared_ptr<framework::ItemData> item;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnWithdrawClick(engine::GameObject*);
    void OnRepostClick(engine::GameObject*);
    // A recycled cell lets its price-kind sprites, icon and background go.
    void HookC() override;
};

// The price line of a cell: caption, separator, unit price, the gap, the
// total's caption, separator, total (64-bit).
std::string Module48PriceLine(const Module48Record& r, const char* separator);

class Module48BuyWindow : public ui::WindowBase {
public:
    static Module48BuyWindow* Instance();
    static bool Exists();

    // Held by value, so the pop-up has its own share of item and record and does not depend on the
    // cell that opened it.
    Module48EntryItem shown;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> nameLabel, countCaption, priceCaption, totalCaption;
    engine::Handle<ui::NumberLabelView> stepper;
    engine::Handle<uikit::UIAtlasSprite> kindA, kindB;
    engine::Handle<ui::SpriteButton> buyButton;
    engine::Handle<uikit::UILabel> popupTitle;
    engine::Handle<uikit::UIAtlasSprite> popupBar, popupBack, divider;

    Module48BuyWindow();
    ~Module48BuyWindow() override;
    using ui::WindowBase::Open;
    // An overload named Open would hide those of the base class; the using line above keeps them
    // callable on this window.
    void Open(const Module48EntryItem& entry);
    void Refresh();
    void OnCountChanged();
    void OnBuyClick(engine::GameObject*);
    // Takes no clicked object, unlike OnBuyClick: a purchase has a separate confirming step, whose
    // dialog text comes from ConfirmText.
    void OnConfirm();
    void Close() override;
    // The dialog text of a purchase of n pieces; none for a price kind
    // that has no name.
    std::optional<std::string> ConfirmText(int32_t n) const;

protected:
    void OnBuilt() override;
};

// Has a price input but no count stepper, so only the price, its kind and the option can be chosen
// when an entry is posted again.
class Module48RepostWindow : public ui::WindowBase {
public:
    static Module48RepostWindow* Instance();
    static bool Exists();

    Module48EntryItem shown;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> nameLabel, countCaption, priceCaption, totalCaption;
    engine::Handle<ui::GroupedToggle> kind1, kind3, option;
    engine::Handle<ui::NumberLabelView> priceInput;
    engine::Handle<uikit::UILabel> popupTitle;
    engine::Handle<uikit::UIAtlasSprite> popupBar, popupBack, divider;

    Module48RepostWindow();
    ~Module48RepostWindow() override;
    using ui::WindowBase::Open;
    void Open(const Module48EntryItem& entry);
    void Refresh();
    void OnPriceChanged();
    void OnConfirm(engine::GameObject*);
    void OnCancel(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module48SecondWindow : public ui::WindowBase {
public:
    static Module48SecondWindow* Instance();
    static bool Exists();

    std::shared_ptr<Module48SecondMediator> mediator;
    // Only an item and no record, because something still in the bag is not yet an entry.
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> nameLabel, countCaption, priceCaption, totalCaption, infoLabel;
    engine::Handle<ui::GroupedToggle> kind1, kind3, option;
    engine::Handle<ui::NumberLabelView> stepper, priceInput;
    engine::Handle<uikit::UIAtlasSprite> checkIcon;
    engine::Handle<uikit::UILabel> popupTitle;
    engine::Handle<uikit::UIAtlasSprite> popupBar, popupBack, divider;
    // There is one default price for each of the two kinds. All three values are 0 until written,
    // so 0 cannot be told apart from a price that has not arrived.
    int32_t defaultPrice1 = 0, defaultPrice3 = 0, infoValue = 0;

    Module48SecondWindow();
    ~Module48SecondWindow() override;
    using ui::WindowBase::Open;
    void Open(const std::shared_ptr<framework::ItemData>& posted);
    void ApplyPriceInfo(const Module48PriceInfoBody& body);
    void Refresh();
    void OnKind1(bool);
    void OnKind3(bool);
    // Takes no argument, so the count stepper and the price input can share it; a total depends on
    // both.
    void OnValuesChanged();
    void OnConfirm(engine::GameObject*);
    void OnCancel(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
