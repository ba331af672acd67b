// Module36's group window: the items its configuration table names, in
// three captioned sections of a vertical list. The first section lists the
// kind-1 items that fit the own character, in blocks by level; the other
// two list their items in one block each. The first section shows at once,
// the other two three frames later.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollGrid;
}  // namespace ui

namespace features {

// One section: its kind (1, 2, 6 or 7; 6 and 7 use the compact block), the
// rows it is lifted by, its block's rows and its groups (key -> items).
struct Module36GroupRecord {
    int32_t kind = 0;
    int32_t rowOffset = 0;
    int32_t blockRows = 0;
    std::shared_ptr<std::map<int32_t, std::vector<std::shared_ptr<framework::ItemData>>>> groups =
        std::make_shared<std::map<int32_t, std::vector<std::shared_ptr<framework::ItemData>>>>();
};

class Module36GroupCell : public ui::ListCell {
public:
    static constexpr float kLiftDelay = 0.5f;
    std::string caption;
    int32_t cursorY = 0;
    bool dataSet = false;
    engine::Handle<uikit::UILabel> captionLabel;
    engine::Handle<uikit::UIAtlasSprite> frameA, frameB;
    std::shared_ptr<const Module36GroupRecord> record;
    std::vector<engine::Handle<ui::ItemIconCell>> itemCells;
    // The blocks' backgrounds, in the record's order.
    std::vector<engine::Handle<uikit::UIAtlasSprite>> blockBackgrounds;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void BuildGroups();
    void HookC() override {}
    void OnHookC() { HookC(); }
    engine::IEnumerator Lift();

    // A block's height: 90 per started row of six, and 20.
    static int32_t BlockHeight(int32_t items) { return 90 * ((items + 5) / 6) + 20; }
    // The compact block's background height for its rows.
    static int32_t CompactHeight(int32_t blockRows) { return int32_t(float(blockRows) * 89.5f + 8); }
    static int32_t CaptionText(int32_t kind);
};

class Module36GroupWindow : public ui::WindowBase {
public:
    static constexpr int32_t kPanelDepth = 3400;
    static constexpr int32_t kTitleText = 110424;
    static constexpr int32_t kLaterFrames = 3;

    int32_t rowCount = 0;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> headerSprite, frameSprite;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<std::string> sectionKeys;
    std::vector<std::pair<std::string, const framework::JsonValue*>> sectionNodes;
    std::vector<int32_t> sectionKinds{2, 7, 6};
    std::vector<std::shared_ptr<Module36GroupRecord>> records;
    // The records as the list shows them (row offsets and block rows set).
    std::vector<std::shared_ptr<Module36GroupRecord>> shown;

    ~Module36GroupWindow() override;

    void BuildRecords();
    void BuildLayout();
    engine::IEnumerator LoadRecords();
    static int32_t CountItems(const Module36GroupRecord& record);
    // The list's cell height and spacing for a row count.
    static int32_t CellHeight(int32_t rows) { return rows * 91 + (rows / 2) * 20 + 27; }
    static int32_t Spacing(int32_t rows) { return 77 - 45 * rows; }
    // The three records as shown: offsets by the rows the earlier sections
    // leave free, block rows by their own items.
    static std::vector<std::shared_ptr<Module36GroupRecord>> ShownRecords(
        const std::vector<std::shared_ptr<Module36GroupRecord>>& records, const std::vector<int32_t>& kinds,
        int32_t rowCount);
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule36GroupTypes();

}  // namespace features
