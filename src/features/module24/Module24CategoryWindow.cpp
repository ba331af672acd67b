/*
 * Shows the entries of one category, up to the player's level, as a scrolling list in a window
 * that exists once. Building the window picks the settings table, sets up the grid and then fills
 * it from the table; FillList can be called again later to show another category in the same grid.
 * Closing destroys the grid before the base window closes.
 */
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1153.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

// ---------------------------------------------------------------- category window

Module24CategoryWindow::Module24CategoryWindow() = default;

// Defined here and not in the header because destroying entryGrid needs the full ScrollGrid type,
// which the header only declares.
Module24CategoryWindow::~Module24CategoryWindow() = default;

// Returns the existing window or puts a new one on its own game object. The window is not shown by
// this; that is left to Open.
Module24CategoryWindow* Module24CategoryWindow::GetOrCreate() {
    if (!Instance) {
        auto go = engine::GameObject::Create(n::kModule24CategoryWindowName);
        Instance = go->AddComponent<Module24CategoryWindow>();
    }
    return Instance.get();
}

void Module24CategoryWindow::Open(int32_t c) {
    Show();
    category = c;
}

// Replaces the whole list with the entries of category c. Without a local player the level counts
// as 0. The member category is left as it was, and when there is no grid only listed is updated.
void Module24CategoryWindow::FillList(int32_t c) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    listed = EntriesOf(table.get(), c, own ? own->Level : 0);
    std::vector<engine::Value> rows;
    for (const auto& e : listed) rows.emplace_back(e);
    if (entryGrid) entryGrid->Reload(std::move(rows));
}

void Module24CategoryWindow::OnBuilt() {
    // A registered source decides which table is used; without one it is the game settings table
    // from the configuration.
    IModule24CategorySource* source = engine::Service<IModule24CategorySource>::Find();
    table = source ? source->SettingsTable() : framework::ConfigTables::Instance().Get(n::kGameSettingsTable);
    entryGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule24CategoryGridName,
                                                 372, -186, 772, 374);
    entryGrid->SetupCells<Module26EntryCell>(92, 566, 1, 1, -40, 283);
    entryGrid->SetLayout(34, -43, 0);
    entryGrid->SetDepth(ui::WindowManager::NextDepth());
    entryGrid->SetScrollBarVisible(false);
    // Needs both the table loaded above and a grid whose cells are already set up, since it reads
    // the one and reloads the other.
    FillList(category);
    Init(832, 432);
    SetBackgroundSprite(n::kModule24CategoryFrameSprite);
    ApplyPanelDepth(3420);
    transform()->SetLocalPosition(Vector3(0, 15, 0));
}

void Module24CategoryWindow::Close() {
    // The reset leaves entryGrid empty, so a second Close skips this block and a late FillList
    // does not touch a destroyed grid.
    if (entryGrid) {
        entryGrid->Destroy();
        entryGrid.reset();
    }
    WindowBase::Close();
}

}  // namespace features
