// Module72's window: the entries of one of three tabs in a horizontal grid
// (a frame, the item's icon and name, the price with its currency icon and
// the remaining limit per entry), the own two amounts with their icons, the
// tab strip (the shortcut bar's group of this window, whose pages are the
// tabs) and a link button to the pay window. It is the page host of that
// group: a tab press shows the tab here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module92/Module92Shared.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace framework {
class ItemData;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module72Mediator;
struct Module72RowUpdate;

// The three tabs (the shortcut bar's pages of this window) and their
// numbers.
struct Module72TabKeys {
    static constexpr const char* const kKeys[3] = {ui::shortcut::kP47[0], ui::shortcut::kP47[1], ui::shortcut::kP47[2]};
    // The tab's number (1-3), none for another key.
    static std::optional<int32_t> NumberOf(const std::string& key);
};

// A seconds value shared by windows; the window's tick counts it down.
struct CountdownStore {
    static inline int32_t Seconds = 0;
};

class Module72EntryView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UILabel> priceLabel;
    engine::Handle<uikit::UIAtlasSprite> priceIcon;
    engine::Handle<uikit::UILabel> limitLabel;
    std::shared_ptr<framework::ItemData> itemData;
    std::optional<Module92Entry> entry;
    std::string entryText;

    void Build();
    // Every part is set from the entry on every show, so that a reused
    // cell keeps nothing of the entry it showed before.
    void Show(const engine::Value& data);
    void Clear();
    void RebuildIcon();

protected:
    void Start() override { Build(); }
};

class Module72EntryCell : public ui::ListCell {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    engine::Handle<Module72EntryView> view;
    engine::Value entry;

    void OnBuild() override { Init(); }
    void Init();
    void HookB(const engine::Value& data) override { SetData(data); }
    // The entry is shown 0.1 s later.
    void SetData(const engine::Value& data);
    void Refresh();
    // At once.
    void SetEntry(const Module92Entry& e);
    void HookC() override;
};

class Module72Window : public ui::WindowBase, public ui::IPagedWindow {
public:
    static constexpr const char* kTickMethod = "Tick";
    // ---- layout
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr float kAmountIcon1X = 372, kAmountIcon2X = 552, kAmountIconY = -457, kAmountIconZ = -0.01f;
    static constexpr int kAmountLabel1X = 397, kAmountLabel2X = 569, kAmountLabelY = -458;
    static constexpr int kLinkX = 852, kLinkY = -462, kLinkW = 104, kLinkH = 52;
    static constexpr float kBarLeftX = 427, kBarRightX = 607, kBarY = -508;
    static constexpr int32_t kBarW = 150, kBarH = 30;
    static constexpr float kBarTabX = -133, kBarTabY = -51;
    static constexpr int32_t kShortcutGroup = 3;
    static constexpr int32_t kGridX = 785, kGridY = -206, kGridZ = -1;
    static constexpr float kPositionX = -458, kPositionY = 316, kPositionZ = -10;
    static constexpr float kLocalX = -460, kLocalY = 290, kLocalZ = -10;

    static inline std::string CurrentTabKey = Module72TabKeys::kKeys[0];
    static engine::Handle<Module72Window> Instance;

    std::shared_ptr<Module72Mediator> mediator;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<uikit::UIAtlasSprite> barLeft, barRight;
    engine::Handle<uikit::UIAtlasSprite> amountIcon1, amountIcon2;
    engine::Handle<uikit::UILabel> amountLabel1, amountLabel2;
    engine::Handle<ui::SpriteButton> linkButton;

    Module72Window();
    ~Module72Window() override;

    void BuildLayout();
    void Layout() override;
    void SelectTab(const std::string& key);
    void ShowPage(const std::string& window) override { SelectTab(window); }
    void ShowList(const std::vector<Module92Entry>* list);
    void ShowAmounts();
    void UpdateRow(const Module72RowUpdate* update);
    void OnLinkClick(engine::GameObject*);
    void StartCountdown(int32_t seconds);
    void Tick();
    void StopCountdown();
    void Close() override;

protected:
    // The first window is the instance.
    void Awake() override;
    void OnBuilt() override;

private:
    void MakeShortcutBar();
};

void RegisterModule72Windows();

}  // namespace features
