// The detail panels of the item detail window, one per kind of record:
// equipment with the comparison against the worn item, the stat panel of
// other items, packs and the model and preview panels. Each is added by
// the window to a new child object and shown at once; a Show that arrives
// before the panel is built is kept and run at the end of its build. Each
// lays itself out down a running y cursor and reports its height back
// (ItemDetailWindow::SetContentHeight), after which the window sizes its
// frame to 350 x (height + 10).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/data/EntityData.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
}  // namespace ui

namespace features {

class ItemDetailWindow;

// The window a detail panel reports to: the item detail window and the
// item tip window size themselves by the height the panel built.
class DetailPanelHost : public ui::WindowBase {
public:
    virtual void SetContentHeight(int32_t height) = 0;
    virtual void SetSubPanelDepth(int32_t) {}
};

// The records other features attach to an item (ref1, ref2: one int; ref3: a
// pack's id and count).
struct IntRecord {
    int32_t value = 0;
};
struct PackRecord {
    int32_t id = 0;
    int32_t count = 0;
};

namespace panel_names {
inline constexpr const char* kTitleBarSprite = "dev_title_bar";
inline constexpr const char* kFrameSprite = "dev_list_row";
inline constexpr const char* kLineSprite = "dev_bar_bg";
inline constexpr const char* kStarSpritePrefix = "star_";
inline constexpr const char* kCurrencyPrefix = "currency_";
inline constexpr const char* kLevelKey = "item.level";
inline constexpr const char* kLineBreak = "\n";
inline constexpr const char* kStatSeparator = ": ";
inline constexpr const char* kRangeSeparator = "-";
inline constexpr const char* kScoreOpen = "[ffd700]";
inline constexpr const char* kScoreValueOpen = " [ffffff]";
inline constexpr const char* kColourClose = "[-]";
inline constexpr const char* kBetterOpen = "[-] [00ff00]+";
inline constexpr const char* kBetterClose = "[-]";
inline constexpr const char* kWorseOpen = "[-] [ff0000]-";
inline constexpr const char* kWorseClose = "[-]";
inline constexpr const char* kStatNameColour = "ffe27a";
inline constexpr const char* kPriceSeparator = " ";
inline constexpr const char* kStateNameLog = "item detail: state outside the state names: ";
}  // namespace panel_names

// The name of an item state (three entries); a state the server sent outside
// the table gives the empty text and a log line.
std::string StateName(int32_t state);
// The item's score: its base attributes.
double ScoreItem(const framework::ItemData* item);

class DetailPanelBase : public engine::MonoBehaviour {
public:
    bool built = false;
    bool showPending = false;
    std::shared_ptr<framework::ItemData> savedRecord;
    engine::Handle<DetailPanelHost> savedHost;
    int32_t cursor = 0;

    void Show(const std::shared_ptr<framework::ItemData>& record, DetailPanelHost* host);
    int32_t GetContentHeight() const { return cursor < 0 ? -cursor : cursor; }
    virtual void SetModelAngle(int32_t) {}

protected:
    void Start() override;
    virtual void Build() = 0;
    virtual void Fill(const std::shared_ptr<framework::ItemData>& record) = 0;
    void Report();
    engine::Handle<uikit::UILabel> Label(float x, float y, int32_t depth = 2);
    engine::Handle<uikit::UIAtlasSprite> Sprite(const char* sprite, float x, float y, int32_t w, int32_t h);
    engine::Handle<ui::ItemIconCell> Icon(float x, float y);
    // The framed panels' head: the title bar, the frame behind the content
    // (sized once filled), the centred title and the item's icon.
    void BuildFramedHead(engine::Handle<uikit::UIAtlasSprite>& titleBar,
                         engine::Handle<uikit::UIAtlasSprite>& background, engine::Handle<uikit::UILabel>& titleLabel,
                         engine::Handle<ui::ItemIconCell>& iconCell);
    int32_t Printed(const engine::Handle<uikit::UILabel>& label) const;
};

// Other items: icon, coloured name, level, description, stats, state,
// source and price.
class StatItemDetailPanel : public DetailPanelBase {
public:
    StatItemDetailPanel() { cursor = -140; }
    engine::Handle<uikit::UIAtlasSprite> titleBar, background, separator1, separator2, currencyIcon;
    engine::Handle<uikit::UILabel> titleLabel, levelLabel, descriptionLabel, statsLabel, stateLabel, sourceLabel,
        priceLabel;
    engine::Handle<ui::ItemIconCell> iconCell;

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

// Equipment compared with the worn item of the same slot: header with icon,
// name, four lines and ten star slots, a scrolling content area (score,
// base attributes) and a price line.
class EquipCompareDetailPanel : public DetailPanelBase {
public:
    static constexpr int32_t kHeaderHeight = 168;
    static constexpr int32_t kScrollWindowHeight = 490;
    engine::Handle<uikit::UIAtlasSprite> titleBar, background, headerSeparator, separatorScore, separatorBase,
        currencySprite;
    engine::Handle<uikit::UILabel> titleLabel, line1Label, line2Label, levelLabel, line4Label, scoreLabel, baseLabel,
        priceLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UIRenderPanel> scrollPanel;
    engine::Handle<engine::BoxCollider> scrollCollider;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> stars;
    engine::Handle<ui::IconCell> arrowDown, arrowUp;
    int32_t contentHeight = 0;
    double score = 0;

    void OnArrowClick(engine::GameObject* clicked);

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

// Packs: name, level, description with the state, price.
class PackDetailPanel : public DetailPanelBase {
public:
    PackDetailPanel() { cursor = -110; }
    engine::Handle<uikit::UILabel> titleLabel, levelLabel, descriptionLabel, priceLabel;
    engine::Handle<ui::ItemIconCell> iconCell;

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

// Model and preview items: name, description with the state, and the model
// the window turns.
class PreviewItemDetailPanel : public DetailPanelBase {
public:
    PreviewItemDetailPanel() { cursor = -110; }
    engine::Handle<uikit::UILabel> titleLabel, descriptionLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    int32_t modelAngle = 180;
    void SetModelAngle(int32_t angle) override;

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

void RegisterDetailPanelTypes();

}  // namespace features
