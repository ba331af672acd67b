// The detail panels of the item detail window, one per kind of record:
// equipment with the comparison against the worn item, the stat panel of
// other items and packs (the model and preview panels have files of their
// own: ModelItemDetailPanel, PreviewItemDetailPanel). Each is added by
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
#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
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
// The price's currency icon: the kind icon of the currency number.
inline constexpr const char* kCurrencyPrefix = ui::widgets::kKindIconPrefix;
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
// Between the price caption and the number: the room of the currency icon.
inline constexpr const char* kPriceSeparator = "        ";
inline constexpr const char* kStateNameLog = "item detail: state outside the state names: ";
// The equipment panels' sprites, object names and texts.
inline constexpr const char* kStarSprite = "star_0";
inline constexpr const char* kStarObjectPrefix = "Star";
inline constexpr const char* kStampSprite = "dev_stamp";
inline constexpr const char* kSetBandSprite = "dev_list_row";
inline constexpr const char* kArrowDownSprite = "dev_arrow";
inline constexpr const char* kArrowUpSprite = "dev_arrow_closed";
inline constexpr const char* kArrowDownName = "ArrowDown";
inline constexpr const char* kArrowUpName = "ArrowUp";
inline constexpr const char* kStatNameSuffix = " ";
inline constexpr const char* kRangeOpen = " (";
inline constexpr const char* kRangeClose = ")";
inline constexpr const char* kLinkedNameSuffix = " ";
inline constexpr const char* kBonusPrefix = " +";
inline constexpr const char* kBonusColour = "00ff00";
inline constexpr const char* kActiveColour = "[00ff00]";
inline constexpr const char* kInactiveColour = "[808080]";
inline constexpr const char* kActivePartEnd = " ";
inline constexpr const char* kInactivePartEnd = "[-] ";
inline constexpr const char* kUpperTierClose = "[-]";
inline constexpr const char* kUpperTierLabel = "6";
inline constexpr const char* kLowerTierLabel = "3";
inline constexpr const char* kInactiveNoteKey = "item.setLowerReplaced";
// The star and set rows of Module62's table: the star rows are the level
// bonus rows the item score reads.
inline constexpr const char* kStarTableKey = names::kModule62ItemCount;
inline constexpr const char* kStarPartListKey = names::kModule62BonusList;
inline constexpr const char* kStarRowPrefix = names::kModule62BonusItem;
inline constexpr const char* kStarRowPartSuffix = names::kModule62BonusPart;
inline constexpr const char* kKeySeparator = names::kModule62PathSep;
inline constexpr const char* kKeySuffixLow = names::kModule62SuffixA;
inline constexpr const char* kKeySuffixHigh = names::kModule62SuffixB;
inline constexpr const char* kSetKeyPrefix = "set.";
}  // namespace panel_names

// The name of an item state (three entries); a state the server sent outside
// the table gives the empty text and a log line.
std::string StateName(int32_t state);
// A quick score of an item from its base attributes (the bag's marks and
// the better-equipment prompt); the detail panels and the guide's item
// gains use StatKeys::ScoreItem (ItemValues::Score).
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

// Equipment records of kind 2 and the extended copies of an item: icon,
// coloured name, level, description, the stat list, state, for an extended
// copy its three lines, source and price. It asks the host for a fresh
// depth for its sub-panel once laid out.
class StatItemDetailPanel : public DetailPanelBase {
public:
    StatItemDetailPanel() { cursor = -140; }
    engine::Handle<uikit::UIAtlasSprite> titleBar, background, separator1, separator2, separator3, currencyIcon;
    engine::Handle<uikit::UILabel> titleLabel, levelLabel, descriptionLabel, statsLabel, stateLabel, sourceLabel,
        priceLabel, extraLabel1, extraLabel2, extraLabel3;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<engine::GameObject> iconObject;

    // The stat lines of a stat list ([stat key, value] entries) after the
    // label's initial text; an entry that is no such pair stops the list
    // with std::invalid_argument.
    static std::string StatsText(const framework::JsonValue& list);

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

// Equipment: header with icon, name, four lines and ten star slots, a
// scrolling content area (score, base attributes, extra attributes, gems,
// linked items, the set) and a price line. The tip window's panel; the
// detail window shows its twin, EquipCompareDetailPanel.
class EquipDetailPanel : public DetailPanelBase {
public:
    static constexpr int32_t kHeaderHeight = 168;
    static constexpr int32_t kScrollWindowHeight = 490;
    EquipDetailPanel() = default;

    engine::Handle<uikit::UIAtlasSprite> titleBar, background, headerSeparator, separatorScore, separatorBase,
        separatorExtra, separatorGems, separatorLinked, setBackground, currencySprite, stamp;
    engine::Handle<uikit::UILabel> titleLabel, line1Label, line2Label, levelLabel, line4Label, scoreLabel, baseLabel,
        extraLabel, gemLabel, linkedLabel, setLabel, priceLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UIRenderPanel> scrollPanel;
    engine::Handle<engine::BoxCollider> scrollCollider;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> stars;
    engine::Handle<ui::IconCell> arrowDown, arrowUp;
    std::shared_ptr<const framework::GeneralItemData> item;
    int32_t contentHeight = 0;
    double score = 0;

    // The tip's arrows do nothing; the twin's scroll.
    void OnArrowClick(engine::GameObject* clicked);

    // The star tier of slot i (0-9) at a star level.
    static int32_t StarTier(int32_t starLevel, int32_t i);
    // The filler of a text length 1-10 (empty for other lengths).
    static const std::string& Padding(int32_t length);
    // The text and the filler of its length (1-10); other lengths as given.
    static std::string PadColumn(const std::string& text);
    // The filler after the first gem of a line, by the value's length.
    static std::string GapAfter(const std::string& text);
    // The stat key of the item's configured slot.
    std::string MainStatKey() const;
    // The coloured bonus of the item's star level on one stat (the tip: the
    // first configuration row of the item's part; the twin: every such row).
    std::string StarBonusText(const framework::GeneralItemData& record, const std::string& statKey) const;
    static std::string StarBonus(const framework::GeneralItemData& record, const std::string& statKey, bool everyRow);
    // One entry per part of the item's stat family, active or inactive.
    std::string PartsText(int32_t colourIndex) const;
    // The set's lower and upper tier lines; empty without tiers.
    std::string SetBonusText(const framework::JsonValue* tiers) const;

protected:
    explicit EquipDetailPanel(bool compare) : compare_(compare) {}
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;

private:
    const bool compare_ = false;
    std::string ScoreLine(int32_t slot);
    void FillContent(int32_t& y);
    void FillSet(int32_t& y);
};

// The detail window's equipment panel: the tip's panel with the score
// compared with the worn item of the same slot, levels above 1000 in two
// numbers, working scroll arrows and its own gem, set and star rules.
class EquipCompareDetailPanel : public EquipDetailPanel {
public:
    EquipCompareDetailPanel() : EquipDetailPanel(true) {}
};

// Packs (kind number 3003): name, level, description with the state, the
// items the pack holds (a row of its contents table) three to a row, and
// the price, whose currency icon is placed a few frames later, once the
// price label's printed size is final.
class PackDetailPanel : public DetailPanelBase {
public:
    static constexpr int32_t kPlaceIconTicks = 5;
    PackDetailPanel() { cursor = -110; }
    engine::Handle<uikit::UILabel> titleLabel, levelLabel, descriptionLabel, priceLabel, contentsHeading;
    engine::Handle<ui::ItemIconCell> iconCell, lastContentCell;
    engine::Handle<uikit::UIAtlasSprite> currencyIcon, separator1, separator2, separator3;
    engine::Handle<engine::GameObject> cellObject;
    std::vector<engine::Handle<ui::ItemIconCell>> contentCells;
    // The contents table and the pack's row in it (kept while the panel
    // lives).
    std::shared_ptr<const framework::JsonValue> contentsTable;
    const framework::JsonValue* contents = nullptr;

    void PlacePriceIcon();

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

void RegisterDetailPanelTypes();

}  // namespace features
