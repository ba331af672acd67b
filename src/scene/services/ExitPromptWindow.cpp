/*
 * Builds and runs the quit question together with its row of item cells. Instance creates the
 * window object on demand and remembers it in a static handle; OnBuilt lays out pictures, labels
 * and buttons and then calls BuildCells, which reads the current group from the configuration
 * tables. Both buttons end in Close, which releases the pictures and cells, closes the base window
 * and frees the static handle for a new window. currentGroup must be set before the window is
 * built, since the cells are filled once.
 */
#include "scene/services/ExitPromptWindow.h"

#include <exception>
#include <string>

#include "boot/start/SDKInterface.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace scene {

// Looks up the node named by currentGroup, so group 0 reads the path "0". A missing node, or one
// that is not an array, gives an empty list. A skipped row moves the later ones up, so a position
// in the result may differ from the position in the table.
std::vector<GroupedItemEntry> GroupedItemTable::CurrentGroup() {
    std::vector<GroupedItemEntry> group;
    const auto table = framework::ConfigTables::Instance().Get(kTable);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), std::to_string(currentGroup));
    const framework::JsonArray* rows = node ? node->TryArray() : nullptr;
    if (!rows) return group;
    for (const framework::JsonValue& row : *rows) {
        const framework::JsonArray* values = row.TryArray();
        if (!values || values->size() != 4) continue;
        bool numbers = true;
        // One value that is not an integer drops the whole row, so the conversion below meets
        // integers only.
        for (const framework::JsonValue& v : *values) numbers = numbers && v.IsInt();
        if (!numbers) continue;
        auto at = [&](std::size_t i) {
            return engine::CheckedInt<int32_t>((*values)[i].AsInt(), "exit prompt table", "value");
        };
        group.push_back({at(0), at(1), at(2), at(3)});
    }
    return group;
}

ExitPromptWindow* ExitPromptWindow::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        instance = go->AddComponent<ExitPromptWindow>();
    }
    return instance.get();
}

void ExitPromptWindow::OnBuilt() {
    Init(598, 299);
    engine::GameObject* content = contentRoot.get();
    ui::UIFactory::CreateButton(content, kFrameSprite, 332, -93)->SetDimensions(499, 161);

    bodyTexture = ui::UIFactory::AddChildComponent<ui::TextureView>(content, 40, -70, 0);
    bodyTexture->SetSize(446, 364);
    bodyTexture->SetDepth(1);
    bodyTexture->SetTextureName(framework::AssetPaths::SimplePath(kBodyTexture));
    headerTexture = ui::UIFactory::AddChildComponent<ui::TextureView>(content, 345, 15, 0);
    headerTexture->SetSize(416, 62);
    headerTexture->SetTextureName(framework::AssetPaths::SimplePath(kHeaderTexture));

    auto question =
        ui::UIFactory::CreateLabel(content, framework::TextTable::GetTextById(kQuestionTextId), 180, -40, 100, 30, 20);
    question->SetDepth(2);
    question->SetFontSize(23);
    question->SetGradient(true);
    question->SetEffectStyle(0);
    question->SetEffectDistance(engine::Vector2(1, 1));
    question->SetGradientBottom(engine::Color(1.0f, 206.0f / 255, 87.0f / 255, 1));

    auto confirm =
        ui::UIFactory::CreateWidget(content, framework::TextTable::GetTextById(kConfirmTextId), 203, -208, 125, 60, 24);
    confirm->SetDepth(2);
    confirm->onPress = uikit::UIObjectEventHandler::Callback(this, &ExitPromptWindow::OnConfirm);
    auto cancel =
        ui::UIFactory::CreateWidget(content, framework::TextTable::GetTextById(kCancelTextId), 475, -208, 125, 60, 24);
    cancel->SetDepth(2);
    cancel->onPress = uikit::UIObjectEventHandler::Callback(this, &ExitPromptWindow::OnCancel);

    BuildCells();
}

void ExitPromptWindow::BuildCells() {
    // The order of the entries decides which cell each one fills; entries past the fifth are
    // ignored.
    const std::vector<GroupedItemEntry> group = GroupedItemTable::CurrentGroup();
    if (int32_t(group.size()) < kCellCount) {
        // Shown without cells rather than failing the window's start.
        engine::Debug::LogError(kShortGroupLog);
        return;
    }
    const auto itemTable = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    for (int32_t i = 0; i < kCellCount; ++i) {
        // The cells stand 88 apart: x is 163, 251, 339, 427 and 515 for i from 0 to 4.
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(contentRoot.get(), float(163 + 88 * i), -100, 0);
        cell->gameObject()->SetName(std::to_string(i));
        cell->SetSize(70, 70);
        cell->SetDepth(2);
        // Stored before the item data is known, so that Close also releases a cell that stays
        // empty.
        cells.push_back(cell);

        const GroupedItemEntry& entry = group[std::size_t(i)];
        const std::string id = std::to_string(entry.itemId);
        std::shared_ptr<framework::ItemData> item;
        // Ids up to 3 skip the item lookup: their data is made here, with an icon path formed from
        // the id. Higher ids go through GetItemData, and an exception or a null result there
        // leaves this one cell empty while the loop goes on to the next.
        if (entry.itemId <= 3) {
            item = std::make_shared<framework::ItemData>();
            item->iconPath =
                framework::AssetPaths::BundlePathMapped(ui::ItemUtil::kIconAtlas, id, ui::ItemUtil::kIconFolder);
            item->kindNumber = 4;
        } else {
            try {
                item = ui::ItemUtil::GetItemData(id);
            } catch (const std::exception&) {
                item = nullptr;
            }
            if (!item) {
                engine::Debug::LogError(kMissingItemLog + id);
                continue;
            }
            cell->SetContextKind(12);
        }
        // The path is the id followed by the suffix, so id 2001 reads "2001.valueI" from the item
        // table.
        item->valueI = ui::ConfigPath::GetInt(itemTable.get(), id + kConfiguredKeySuffix);
        item->count = entry.amount;
        item->valueC = entry.second;
        cell->SetData(item);
        if (entry.highlight == 1)
            ui::UIFactory::CreateScaledChild(
                cell->gameObject(), framework::AssetPaths::BundlePath(kHighlightEffect, kEffectFolder), 0, 0, 0);
    }
}

void ExitPromptWindow::OnConfirm(engine::GameObject*) {
    boot::SDKInterface::Exit();
    Close();
}

void ExitPromptWindow::OnCancel(engine::GameObject*) { Close(); }

void ExitPromptWindow::Close() {
    // The loop goes over the addresses of the two handles, so that the null assignment reaches the
    // members and not copies.
    for (auto* view : {&bodyTexture, &headerTexture}) {
        if (*view) (*view)->Clear();
        *view = nullptr;
    }
    for (auto& cell : cells) {
        if (!cell) continue;
        cell->Release();
        engine::Object::Destroy(cell->gameObject());
    }
    cells.clear();
    WindowBase::Close();
    // The test keeps a window that is not the registered one from dropping the handle of the one
    // that is. Once the handle is null, Current returns null and Instance builds a new window.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace scene
