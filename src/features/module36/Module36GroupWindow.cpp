/*
 * Collects the configured items into three section records and shows each as one cell of a
 * vertical grid. The window reads the table, sizes the grid by the section with the most items,
 * then hands over the first record and, some frames later, the rest. Each cell builds its blocks
 * of icons from its record and afterwards moves itself up. All cells share one height, so the row
 * offsets computed by the window make up for the room that shorter sections leave. Records must
 * exist before the layout, and the layout before loading.
 */
#include "features/module36/Module36GroupWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kBlockTitleText = 105469;
// BlockHeight and the row count in BuildRecords have the six written out, so a change here must be
// made there too.
constexpr int32_t kPerRow = 6;

// Rounds up to started rows: 13 items give 3, none give 0.
int32_t RowsOf(int32_t items) { return (items + kPerRow - 1) / kPerRow; }

std::string TwoDigits(int32_t i) { return (i < 10 ? "0" : "") + std::to_string(i); }

}  // namespace

// ---------------------------------------------------------------- cell

int32_t Module36GroupCell::CaptionText(int32_t kind) {
    // 0 means no caption; SetData then leaves the caption as it is.
    switch (kind) {
        case 1:
            return 110420;
        case 2:
            return 110421;
        case 6:
            return 110422;
        case 7:
            return 110423;
        default:
            return 0;
    }
}

void Module36GroupCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    frameA = UIFactory::CreateButton(go, n::kModule36GroupCaptionSprite, 164, 79);
    frameA->SetDimensions(216, 32);
    frameA->SetDepth(1);
    frameB = UIFactory::CreateButton(go, n::kModule36GroupCaptionLine, 164, 80);
    frameB->SetDimensions(240, 20);
    frameB->SetDepth(3);
    // Uses the caption known so far, and SetData updates the label if it exists, so the text
    // arrives whichever of the two runs first.
    captionLabel = UIFactory::CreateLabel(go, caption, 140, 79, 100, 30, 20);
    captionLabel->SetFontSize(24);
    captionLabel->SetEffectStyle(0);
    // Above the caption bar it shares depth 3 with.
    captionLabel->SetDepth(4);
}

void Module36GroupCell::SetData(const engine::Value& data) {
    // Data is taken once. A second run of BuildGroups would add new blocks below the old ones,
    // because it neither removes their objects nor resets cursorY.
    if (dataSet) return;
    dataSet = true;
    const auto* held = data.TryAs<std::shared_ptr<Module36GroupRecord>>();
    record = held ? *held : nullptr;
    if (!record) return;
    // The coroutine waits before it moves anything, so the blocks are in place by then and move
    // along with the cell.
    StartCoroutine(Lift());
    BuildGroups();
    if (const int32_t text = CaptionText(record->kind)) caption = TextTable::GetTextById(text);
    if (captionLabel) captionLabel->SetText(caption);
}

void Module36GroupCell::BuildGroups() {
    itemCells.clear();
    blockBackgrounds.clear();
    if (!record || !record->groups) return;
    const bool compact = record->kind == 6 || record->kind == 7;
    const int32_t iconSize = FeatureJumpDispatcher::slotCellWidth;
    // The map yields its keys in ascending order, so the blocks run from the lowest level down the
    // cell.
    for (const auto& [key, items] : *record->groups) {
        engine::Handle<engine::GameObject> block = UIFactory::AddChildAt(gameObject(), 0, float(cursorY), 0);
        block->SetName(std::to_string(key) + TextTable::GetTextById(kBlockTitleText) + caption);
        // Lowered after the block is placed, for the next one. A block of 8 items has two rows and
        // takes 90 * 2 + 20 = 200, so the second block starts at -200.
        cursorY -= BlockHeight(int32_t(items.size()));
        auto background = UIFactory::CreateButton(block.get(), n::kModule36GroupBlockSprite, 172, 58);
        // With the pivot at the top, a change of height moves the lower edge and keeps the upper
        // one in place.
        background->SetPivot(uikit::UIElementPivot::Top);
        background->SetDepth(1);
        background->gameObject()->SetName(n::kModule36GroupBlockName);
        background->SetDimensions(598, 187);
        blockBackgrounds.push_back(background);
        auto title = UIFactory::CreateLabel(block.get(), std::to_string(key) + TextTable::GetTextById(kBlockTitleText),
                                            -197, 42, 100, 30, 20);
        title->gameObject()->SetName(n::kModule36GroupTitleName);
        title->SetColor(0, 0, 0, 1);
        title->SetFontSize(24);
        title->SetEffectStyle(0);
        if (compact) {
            // blockRows counts the rows of the whole section, which fits because the compact
            // sections hold a single group. Two rows give 187, three give 276.
            background->SetDimensions(598, CompactHeight(record->blockRows));
            title->gameObject()->SetActive(false);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int32_t k = int32_t(i);
            // Columns are 98.5 apart and rows 90, the same row step as in BlockHeight. Item 7 is
            // in column 1 of row 1, at x 23.5 and y -80.
            auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(block.get(), float((k % kPerRow) * 98.5 - 75),
                                                                       float((k / kPerRow) * -90 + 10), 0);
            cell->gameObject()->SetName((compact ? n::kModule36GroupCellPrefixA : n::kModule36GroupCellPrefixB) +
                                        TwoDigits(k));
            cell->SetBuildBackground(false);
            cell->SetSize(iconSize, iconSize);
            cell->SetShowMode(3);
            cell->SetContextKind(12);
            // Above the block's background (depth 1), which would otherwise
            // veil the icons.
            cell->SetDepth(2);
            // An entry may be null in the second and third sections; its cell is cleared but keeps
            // its place in the row.
            cell->SetOrClearData(items[i]);
            itemCells.push_back(cell);
        }
    }
}

// Moves the cell up by 100 for each row the earlier sections left free, so an offset of 2 gives
// 200. The position is read after the wait, so the move starts from wherever the grid has put the
// cell by then.
engine::IEnumerator Module36GroupCell::Lift() {
    co_yield engine::WaitForSeconds(kLiftDelay);
    if (!record) co_return;
    const Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(at.x, at.y + 100.0f * float(record->rowOffset), 0));
}

// ---------------------------------------------------------------- window

Module36GroupWindow::~Module36GroupWindow() = default;

// Null entries count as well, since they take up a cell.
int32_t Module36GroupWindow::CountItems(const Module36GroupRecord& record) {
    int32_t total = 0;
    if (record.groups)
        for (const auto& [key, items] : *record.groups) total += int32_t(items.size());
    return total;
}

void Module36GroupWindow::OnBuilt() {
    ApplyPanelDepth(kPanelDepth);
    // Must come before BuildLayout, which derives cell height and spacing from rowCount;
    // LoadRecords needs both the records and the grid.
    BuildRecords();
    BuildLayout();
    StartCoroutine(LoadRecords());
}

void Module36GroupWindow::BuildRecords() {
    // The order matters: keys, nodes, records and sectionKinds are matched by index.
    sectionKeys = {n::kModule36GroupKeyA, n::kModule36GroupKeyB, n::kModule36GroupKeyC};
    sectionNodes.clear();
    auto table = Module36Data::GetTable();
    for (const std::string& key : sectionKeys) {
        const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), key);
        // The node points into the table that Module36Data keeps cached, and is valid no longer
        // than that table. A missing or non-array node is stored as null, so the later sections
        // keep their index.
        sectionNodes.emplace_back(key, node && node->IsArray() ? node : nullptr);
    }
    records.clear();
    // A record is made for each section, even one that stays empty.
    for (int i = 0; i < 3; ++i) records.push_back(std::make_shared<Module36GroupRecord>());
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the first section lists the items whose first value is 0.
    const int32_t ownValue = own ? own->Field5 : 0;
    for (std::size_t section = 0; section < sectionNodes.size(); ++section) {
        const framework::JsonValue* node = sectionNodes[section].second;
        if (!node) continue;
        auto& groups = *records[section]->groups;
        for (const framework::JsonValue& element : node->AsArray()) {
            const std::string id = ui::ConfigPath::TextOf(element);
            std::shared_ptr<framework::ItemData> data;
            // One bad id must not stop the rest. It is logged and data stays null: the first
            // section leaves it out, the others keep an empty place for it.
            try {
                data = ui::ItemUtil::GetItemDataFor(id);
            } catch (const std::exception& e) {
                engine::Debug::LogWarning("Module36: group item " + id + ": " + e.what());
            }
            if (section == 0) {
                // The first section names kind-1 items; others are left out.
                auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(data);
                if (!general || general->generalValues[0] != ownValue) continue;
                groups[general->level].push_back(general);
            } else {
                // The whole section goes under key 0. An item that is no equipment becomes a null
                // entry here.
                groups[0].push_back(std::dynamic_pointer_cast<framework::EquipmentData>(data));
            }
        }
    }
    int32_t most = 0;
    for (const auto& r : records) most = std::max(most, CountItems(*r));
    // The longest section sets the row count for all: sections of 14, 7 and 3 items give (14 + 5)
    // / 6 = 3.
    rowCount = (most + 5) / 6;
}

void Module36GroupWindow::BuildLayout() {
    SetBackgroundSprite(n::kModule36GroupBackground);
    Init(718, 562);
    engine::GameObject* content = contentRoot.get();
    titleLabel = UIFactory::CreateLabel(content, TextTable::GetTextById(kTitleText), 343, 22, 100, 30, 20);
    titleLabel->SetFontSize(24);
    titleLabel->SetEffectStyle(0);
    titleLabel->SetDepth(2);
    headerSprite = UIFactory::CreateButton(content, n::kModule36GroupHeaderSprite, 390, 24);
    headerSprite->SetDimensions(314, 33);
    headerSprite->SetDepth(1);
    frameSprite = UIFactory::CreateButton(content, n::kModule36GroupFrameSprite, 359, -246);
    frameSprite->SetDimensions(696, 500);
    grid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule36GroupGridName, 130, -144,
                                            686, 492);
    // Every cell gets the height of the longest section. Three rows give a height of 320 and a
    // spacing of -58.
    grid->SetupCells<Module36GroupCell>(CellHeight(rowCount), 600, 1, 1, Spacing(rowCount), 175.0f);
    grid->SetLayout(225, -101, -1);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(GetPanelDepth() + 1);
    grid->loadNextEnabled = true;
}

std::vector<std::shared_ptr<Module36GroupRecord>> Module36GroupWindow::ShownRecords(
    const std::vector<std::shared_ptr<Module36GroupRecord>>& records, const std::vector<int32_t>& kinds,
    int32_t rowCount) {
    std::vector<std::shared_ptr<Module36GroupRecord>> out;
    int32_t offset = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto shownRecord = std::make_shared<Module36GroupRecord>();
        // The groups are shared with the source record, not copied; the other fields are set on
        // the new record alone.
        shownRecord->groups = records[i]->groups;
        shownRecord->rowOffset = offset;
        shownRecord->blockRows = RowsOf(CountItems(*records[i]));
        shownRecord->kind = i < kinds.size() ? kinds[i] : 0;
        // Added after the record has taken its own offset, so a section is lifted only for those
        // before it. With rowCount 3 and sections of 3, 1 and 2 rows the offsets are 0, 0 and 2.
        offset += rowCount - shownRecord->blockRows;
        out.push_back(shownRecord);
    }
    return out;
}

engine::IEnumerator Module36GroupWindow::LoadRecords() {
    shown = ShownRecords(records, sectionKinds, rowCount);
    if (!grid || shown.empty()) co_return;
    grid->Reload({engine::Value(shown.front())});
    for (int32_t frame = 0; frame < kLaterFrames; ++frame) co_yield nullptr;
    // Close may have dropped the grid during the wait, so it is checked again before use.
    if (!grid) co_return;
    std::vector<engine::Value> rest;
    for (std::size_t i = 1; i < shown.size(); ++i) rest.emplace_back(shown[i]);
    grid->AppendPage(rest);
}

void Module36GroupWindow::Close() {
    // Resetting the grid is what makes a waiting LoadRecords stop, and lets a repeated call skip
    // this step.
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule36ConfigTable, n::kModule36BundleFolder));
    WindowBase::Close();
}

void RegisterModule36GroupTypes() {
    engine::Class<Module36GroupCell>("Module36GroupCell").Base<ui::ListCell>();
    engine::Class<Module36GroupWindow>(n::kModule36GroupWindowName).Base<ui::WindowBase>();
}

}  // namespace features
