/*
 * Runs the window that lists entries on the left and shows the selected one on one of four pages.
 * OpenKind builds the window and asks for the entries of its kind, ShowEntries fills the list and
 * selects the first entry, and ShowDetail picks the page for a record by its type code. Selection
 * goes out as a note, both from here and from a clicked cell, and the window itself does not wait
 * for a reply. Badges are kept in the entry records as well as on the cells, so they survive a
 * redraw.
 */
#include "features/module24/Module24EntryWindow.h"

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
#include "features/module24/Module24DetailPage.h"
#include "features/module24/Module24EntryCell.h"
#include "features/module24/Module24ListPage.h"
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

// ---------------------------------------------------------------- entry window

Module24EntryWindow::Module24EntryWindow() = default;

Module24EntryWindow::~Module24EntryWindow() = default;

// The result is an index into pages and has to match the order in which BuildWindow adds them: 0
// text, 1 progress, 2 requirement, 3 list. Type 1032, for example, goes to the requirement page,
// and an unlisted code falls to the list page.
int32_t Module24EntryWindow::PageOf(int32_t typeCode) {
    switch (typeCode) {
        case 1043:
        case 1017:
            return 0;
        case 1014:
        case 1015:
            return 1;
        case 1032:
            return 2;
        default:
            return 3;
    }
}

// kind must be set before this call, since both the title sprite and the note use it. The window
// is built first so that the list exists when entries arrive; ShowEntries drops them otherwise.
void Module24EntryWindow::OpenKind() {
    BuildWindow();
    framework::Send(AppFacade::Instance(), Module25Note::OpenKind, kind);
    ui::WindowManager::depth = 100;
}

void Module24EntryWindow::BuildWindow() {
    Init(974, 535);
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    // The page argument is a null pointer that serves only to carry the page's type into the
    // lambda; it is never dereferenced.
    auto add = [&](auto page, int i, const char* name) {
        auto child = UIFactory::AddChildAt(content, 0, 0, 0);
        child->SetName(name);
        pages[size_t(i)] = child->AddComponent<std::remove_pointer_t<decltype(page)>>();
        // The list page alone stays active until ShowDetail makes its choice.
        if (i < 3) child->SetActive(false);
    };
    add(static_cast<Module24TextPage*>(nullptr), 0, n::kModule24PageName);
    add(static_cast<Module24ProgressPage*>(nullptr), 1, n::kModule24PageName);
    add(static_cast<Module24RequirementPage*>(nullptr), 2, n::kModule24PageName);
    add(static_cast<Module24ListPage*>(nullptr), 3, n::kModule24ListPageName);
    banner = UIFactory::CreateTextureView(content, framework::AssetPaths::SimplePath(n::kModule24BannerTexture), 500,
                                          -60, 0, 0, 0);
    banner->SetDepth(1);
    // The base window's close button is hidden because the icon below takes its place.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeIcon = UIFactory::CreateIconCell(
        content, n::kModule24CloseIconName, n::kModule24CloseSprite, n::kModule24CloseSprite, "", 975, -4,
        uikit::UIObjectEventHandler::Callback(this, &Module24EntryWindow::OnCloseClicked), ui::widgets::kSharedAtlasKey,
        true);
    if (closeIcon) {
        closeIcon->transform()->SetLocalPosition(Vector3(975, -4, -10));
        closeIcon->SetDepth(10);
    }
    frame = ArtSprite(content, n::kModule24ArtFrame, 580, -278, 778, 478, 0);
    // The sprite's name ends in the kind, so a new kind needs a title sprite of its own: kind 2
    // looks for the prefix followed by 2.
    title = ArtSprite(content, n::kModule24ArtTitlePrefix + D(kind), 496, -10, 1, 1, 3);
    entryList = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule24ListName, -2, -200,
                                                 168, 472);
    entryList->SetLayout(106, -129, 0);
    entryList->SetupCells<Module24EntryCell>(65, 168, 1, 1, 0, 0);
    entryList->SetDepth(ui::WindowManager::NextDepth());
}

// Takes the window's parts down before the base class closes. Each part is tested first and its
// handle cleared afterwards, so a part that was never built is passed over.
void Module24EntryWindow::Close() {
    if (banner) {
        banner->Clear();
        engine::Object::Destroy(banner->gameObject());
    }
    banner = nullptr;
    if (frame) engine::Object::Destroy(frame->gameObject());
    frame = nullptr;
    if (closeIcon) closeIcon->DestroyCell();
    closeIcon = nullptr;
    if (title) engine::Object::Destroy(title->gameObject());
    title = nullptr;
    // The list page lets its list go; the detail pages' close hook is their
    // action's (the text page's closes every window), not the window's.
    if (auto* list = dynamic_cast<Module24ListPage*>(pages[3].get())) list->OnClose();
    if (entryList) {
        entryList->Destroy();
        // With the list gone, ShowEntries returns at once and Cells gives an empty result, so a
        // late message does no drawing.
        entryList.reset();
    }
    WindowBase::Close();
    // Released last, after the sprites and the list have been let go.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule24Folder, n::kModule24SpriteExtension));
}

void Module24EntryWindow::OnCloseClicked(engine::GameObject*) { Close(); }

// Takes the entries out of the message, which is left with null pointers, so the caller can't read
// them afterwards. An empty list or a null first entry drops the whole message; a null further on
// is only skipped.
void Module24EntryWindow::ShowEntries(net::Msg0749& m) {
    if (!entryList || m.entries.empty() || !m.entries[0]) return;
    net::Msg1120& first = *m.entries[0];
    if (first.entryType == 1041) first.entryId = 1041;
    // Read after the 1041 rewrite, so the selection below carries the same id that a click on this
    // entry would send.
    const int32_t firstId = first.entryId;
    std::vector<engine::Value> rows;
    for (auto& e : m.entries)
        if (e) rows.emplace_back(std::shared_ptr<net::Msg1120>(std::move(e)));
    // Counted before the rows are moved into the list. Null entries are not included, so dragging
    // depends on the rows really shown.
    shownEntries = rows.size();
    entryList->Reload(std::move(rows));
    entryList->EnableDragArea(shownEntries >= size_t(kDragFrom));
    framework::Send(AppFacade::Instance(), Module25Note::SelectEntry, firstId);
}

void Module24EntryWindow::ShowDetail(const std::shared_ptr<net::Msg1108>& r) {
    if (!r) return;
    // The detail record also brings the current badge count, so opening an entry can clear its
    // badge in the list.
    SetBadge(r->entryId, r->badgeCount > 0);
    activePage = PageOf(r->typeCode);
    // The page gets its data before it is made active. A detail page that has no widgets yet keeps
    // the record and draws it in OnInit.
    if (SubView* page = pages[size_t(activePage)].get()) page->SetData(engine::Value(r));
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->gameObject()->SetActive(int32_t(i) == activePage);
}

// Collects the cells afresh on each call. The plain pointers are meant for immediate use, as the
// list may replace its cells on a reload.
std::vector<Module24EntryCell*> Module24EntryWindow::Cells() const {
    std::vector<Module24EntryCell*> out;
    if (entryList && entryList->GetList())
        for (const auto& c : entryList->GetList()->GetComponentsInChildren<Module24EntryCell>(true))
            out.push_back(c.get());
    return out;
}

void Module24EntryWindow::SetBadge(int32_t id, bool show) {
    for (Module24EntryCell* cell : Cells()) {
        // A cell whose data has not been drawn yet (the list was filled this
        // frame) is matched by its data; the record keeps the badge, so the
        // drawing that follows shows it as set here.
        std::shared_ptr<net::Msg1120> record = cell->record;
        if (!record)
            if (const auto* pending = cell->GetData().TryAs<std::shared_ptr<net::Msg1120>>()) record = *pending;
        if (!record || record->entryId != id) continue;
        // Showing keeps a larger count and raises 0 to 1, so 3 stays 3; hiding sets 0. The record
        // has to change along with the sprite, because SetData decides on the badge from this
        // count.
        record->badgeCount = show ? std::max(record->badgeCount, 1) : 0;
        cell->ShowBadge(show);
        // Stops at the first match, so of two entries with the same id only the first gets the
        // badge.
        return;
    }
}

// Only adds badges: entries whose ids are not in the list keep what they have, and ids without a
// cell are passed over.
void Module24EntryWindow::MarkBadges(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) SetBadge(id, true);
}

void Module24EntryWindow::RefreshListPage() {
    // The list page is refreshed only while it is the one on show; on another page the call does
    // nothing.
    if (activePage != 3) return;
    if (auto* page = dynamic_cast<Module24ListPage*>(pages[3].get())) page->RefreshList();
}

}  // namespace features
