// Module73's window and what it holds: the main view (the own character's
// turnable model, three tabbed pages, the value label, the current data
// record's icon, the summary line and its bar, the attribute and level
// buttons), the attribute panel, the two item list pages with their entry
// cells, the data page with its cells and countdown, and two small views
// (an item cell and a badge view) that the module keeps for other owners.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/models/ModelPreview.h"
#include "features/module73/Module73.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class CellGroupView;
class GameSprite;
class GroupedToggle;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- entry cell

class Module73EntryCell : public ui::ListCell {
public:
    static constexpr int32_t kHeight = 185, kWidth = 176;
    static constexpr int32_t kGroupCaptions[3] = {101030, 101032, 101028};
    static constexpr int32_t kSpecialIds[4] = {1300001, 1300002, 1300003, 1300004};

    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> stateLabel;
    engine::Handle<uikit::UIAtlasSprite> frameButton;
    std::shared_ptr<framework::ItemData> item;
    bool released = false;
    const framework::JsonValue* itemConfig = nullptr;
    std::shared_ptr<ItemGroupEntry> entry;
    const framework::JsonValue* groupNode = nullptr;
    // Frames the caption wait has run (-1: not waiting); the icon's one
    // frame wait (-1: none).
    int32_t captionFrames = -1;
    int32_t iconFrames = -1;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& row) override;
    void SetData(const engine::Value& row);
    void OnCellClick(engine::GameObject*);
    void OnIconClick(engine::GameObject*);
    void OpenDetail(engine::GameObject*);
    void HookC() override;
    std::shared_ptr<framework::ItemData> GetItem() const { return item; }
    static bool IsSpecialId(const std::string& idText);
    int32_t FindGroup(const std::string& idText) const;
    std::string GetConfigLine(const std::string& idText) const;
    // The state of the entry's item record (0 without one).
    int32_t State() const;

protected:
    void Update() override;

private:
    void RefreshDetailRecord();
    void FinishCaption();
};

// ---------------------------------------------------------------- pages

// The contract of the main view's pages (a tab page each).
class Module73PageBase : public engine::MonoBehaviour, public ui::ITabPage {
public:
    std::unique_ptr<ui::ScrollGrid> grid;

    Module73PageBase();
    ~Module73PageBase() override;

    virtual void SendRequest() {}
    virtual bool KeepsGridOnDestroy() const { return false; }
    void ShowList(const std::vector<engine::Value>& list);
    void OnItemChanged(const std::string& idText);
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return ""; }
    std::string GetName() const override { return ""; }
    // A page shown asks the server for its list.
    void OnShow() override { SendRequest(); }
    void OnHide() override {}
    void Start() override;
    void OnDestroy() override;
};

class Module73ListPage : public Module73PageBase {
public:
    void SendRequest() override;
    std::string GetTitle() const override;
    std::string GetName() const override;
};

class Module73SecondPage : public Module73PageBase {
public:
    void SendRequest() override;
    // Its grid goes with the page's object.
    bool KeepsGridOnDestroy() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;
};

// A row of the data page: a record's image with the toggle that marks the
// record the own character uses.
class Module73DataCell : public ui::ListCell {
public:
    static inline int32_t currentId = 0;

    engine::Handle<ui::GroupedToggle> toggle;
    engine::Handle<uikit::UIAtlasSprite> image;
    engine::Handle<uikit::UIAtlasSprite> frame;
    Module73DataPtr data;
    engine::Handle<ui::GameSprite> bundleImage;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& row) override { SetData(row); }
    void SetData(const engine::Value& row);
    void OnClick(engine::GameObject*);
    void OnToggleClick(bool state);
    void HookC() override;
    Module73DataPtr GetData() const { return data; }
    void OpenPopup();
    // Sets the toggle without running its click handler.
    void SetToggle(bool on);

private:
    bool settingToggle_ = false;
};

class Module73DataPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<uikit::UILabel> infoLabel;
    static inline engine::Handle<uikit::UILabel> descLabel;
    static inline engine::Handle<uikit::UILabel> titleLabel;
    static inline engine::Handle<Module73DataPage> instance;
    static inline int32_t remaining = 0;
    static inline std::string savedText;

    engine::Handle<uikit::UIAtlasSprite> frameTop;
    engine::Handle<uikit::UIAtlasSprite> frameBottom;
    engine::Handle<uikit::UILabel> headLabel1;
    engine::Handle<uikit::UILabel> headLabel2;
    engine::Handle<uikit::UIAtlasSprite> headBar;
    std::unique_ptr<ui::ScrollGrid> grid;

    Module73DataPage();
    ~Module73DataPage() override;
    void Awake() override;
    static Module73DataPage* Instance();
    void Start() override;
    void ShowList(const std::vector<engine::Value>& list);
    void SendRequest();
    void OnDestroy() override;
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;
    void OnShow() override { SendRequest(); }
    void OnHide() override {}
    void ResetCurrent();
    static void StartCountdown(const Module73DataPtr& d);
    static void OnTick();
};

// The data page's second layout: the same list and operations, a narrower
// grid and two labels. No view of the client attaches it.
class Module73DataPageB : public engine::MonoBehaviour, public ui::ITabPage {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> label1;
    engine::Handle<uikit::UILabel> label2;

    Module73DataPageB();
    ~Module73DataPageB() override;
    void Start() override;
    void ShowList(const std::vector<engine::Value>& list);
    void SendRequest();
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return {}; }
    std::string GetName() const override { return {}; }
    void OnShow() override {}
    void OnHide() override {}
    void ResetCurrent();
};

// ---------------------------------------------------------------- small views

class Module73ItemCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<framework::ItemData> item;

    void OnBuild() override { Build(); }
    void Build() override;
    void SetItem(const std::shared_ptr<framework::ItemData>& data);
    void HookB(const engine::Value& row) override;
    void SetPosition(int32_t x, int32_t y, int32_t z);
};

class Module73BadgeView : public engine::MonoBehaviour {
public:
    engine::Handle<ui::CellGroupView> view;
    void Start() override;
    void SetPosition(int32_t x, int32_t y, int32_t z);
};

// ---------------------------------------------------------------- attribute panel

class Module73StatsPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFirstKey = 2001, kLastKey = 2015;
    static constexpr int32_t kTexts[15] = {100550, 100551, 100515, 100516, 100513, 100514, 100515, 100510,
                                           100511, 101033, 101034, 101035, 101036, 101037, 101038};

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UIRenderPanel> panel;

    void Start() override;
    void Show(const Module73PairTable& table, const std::string& title);
    void OnClick(engine::GameObject*);
    void CleanUp();
    // The lines of the table's attribute values.
    static std::string LinesOf(const Module73PairTable& table);

private:
    void BuildFrame();
};

// ---------------------------------------------------------------- main view

class Module73MainView : public engine::MonoBehaviour {
public:
    static inline std::shared_ptr<framework::ItemData> triedItem;

    engine::Handle<uikit::UIAtlasSprite> dataIcon;
    engine::Handle<uikit::UILabel> valueLabel;
    std::unique_ptr<ModelPreview> preview;
    engine::Handle<ui::SpriteButton> statsButton;
    engine::Handle<ui::TabBar> pages;
    Module73DataPtr currentData;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<Module73StatsPanel> statsPanel;
    engine::Handle<ui::SpriteButton> levelButton;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<uikit::UILabel> summaryLabel;
    bool dataMode = false;

    Module73MainView();
    ~Module73MainView() override;
    void Start() override;
    void Build();
    void ShowSummary(const net::Msg0948& record);
    void ShowItem(const std::shared_ptr<framework::ItemData>& item);
    void ShowList(const Module73ListBody& body);
    void OnItemChanged(const std::string& idText);
    void SetValueText(int32_t n);
    void ShowData(const Module73Data& data);
    void SetDataMode(bool on);
    void OnStatsButton(engine::GameObject*);
    void SetDetailMode(bool show);
    void OnLevelButton(engine::GameObject*);
    void Release();
    static void SetTriedItem(std::shared_ptr<framework::ItemData> item) { triedItem = std::move(item); }
    void SetCurrentData(Module73DataPtr data) { currentData = std::move(data); }
    // The selected page index (0 before the pages exist).
    int32_t SelectedPage() const;
};

// ---------------------------------------------------------------- window

class Module73Window : public ui::WindowBase {
public:
    std::shared_ptr<Module73Mediator> mediator;
    engine::Handle<Module73MainView> mainView;
    engine::Handle<ui::GameSprite> titleImage;
    engine::Handle<uikit::UIAtlasSprite> panelFrame;
    engine::Handle<uikit::UIAtlasSprite> footer;

    void BuildContent();
    // The window's show: raised over the windows it opens on.
    void Show() override;
    void Close() override;
    void RotateLeft();
    void RotateRight();
    void ShowSummary(const net::Msg0948& record);
    void ShowItem(const std::shared_ptr<framework::ItemData>& item);
    void ShowItemList(const Module73ListBody& body);
    void OnItemChanged(const std::string& idText);
    void RefreshModel(int32_t value);
    void ShowDataList(const Module73ListBody& body);
    void ShowCurrentData(const Module73DataPtr& data);
    void ShowDataId(const Module73DataPtr& data);
    void TryItem(const std::shared_ptr<framework::ItemData>& item);
    void SetViewFlag(bool flag);

protected:
    void OnBuilt() override;
};

}  // namespace features
