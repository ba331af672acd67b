/*
 * Fills a scrolling list with group entries that arrive page by page. The grid calls LoadMore for
 * the next page, which sets the appending flag and sends a request; Show then copies the entries
 * and either appends them or reloads the list. A page that comes before the build is kept and
 * shown by it. Each row receives its entry through SetData, and its button opens a window and
 * requests data by that entry's group id.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// ---------------------------------------------------------------- tab B

const Color kColumnColour{0.203922f, 0.164706f, 0.12549f, 1};
}  // namespace

// Defined here, where the grid's full type is known, since destroying the owned grid needs it.
Module22TabPanelB::~Module22TabPanelB() = default;

void Module22TabPanelB::Build() {
    GameObject* go = gameObject();
    // Titles and positions are matched by index. The rows place their own labels and button in
    // Module22RowCell::Build, so moving a column means changing both places.
    const char* titles[6] = {n::kModule22ColumnText1, n::kModule22ColumnText2, n::kModule22ColumnText3,
                             n::kModule22ColumnText4, n::kModule22ColumnText5, n::kModule22ColumnText6};
    const int xs[6] = {-460, -288, -97, 78, 225, 413};
    for (int i = 0; i < 6; ++i) MakeLabel(go, T(titles[i]), xs[i], 228, 130, 30, 25, 3)->SetColor(kColumnColour);
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -196, 1040, 430);
    grid->SetupCells<Module22RowCell>(43, 1023, 1, 1, 0, 0);
    grid->SetLayout(0, 181, 0);
    // Paging needs both this switch and the delegate below, which leads to LoadMore.
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module22TabPanelB::LoadMore);
    grid->SetLoadingLabelPosition(323, -435);
    // Taken from the window manager's depth at build time; a later change of that value does not
    // reach the grid.
    grid->SetDepth(ui::WindowManager::depth - 1);
    // The grid exists by now, so this call goes past the early return in Show.
    if (pending) Show(pending);
}

void Module22TabPanelB::LoadMore() {
    // Set before the request goes out, because the page itself does not tell Show whether it
    // continues the list or starts it again.
    appending = true;
    Module22Send(Module22Request::Send0804, engine::Value(int32_t(1)));
}

void Module22TabPanelB::Show(std::shared_ptr<net::Msg0805> r) {
    if (!r) throw std::invalid_argument("Module22: no group page");
    // Only the latest page is kept, so of several pages arriving before the build just the last is
    // shown.
    pending = r;
    if (!grid) return;
    std::vector<engine::Value> items;
    for (size_t i = 0; i < r->groups.size(); ++i) {
        // Each row keeps its own copy of the entry.
        const net::Msg1129& g = *r->groups[i];
        // Only the fields listed here reach a row, so a new column needs its field copied here
        // too.
        auto e = std::make_shared<net::Msg1129>();
        e->groupId = g.groupId;
        e->name = g.name;
        e->motto = g.motto;
        e->valueA = g.valueA;
        e->memberCount = g.memberCount;
        e->lineText = g.lineText;
        e->portrait = g.portrait;
        // Stored as a shared_ptr to Msg1129, the exact type SetData asks for; another type would
        // make it throw.
        items.emplace_back(e);
    }
    // An empty list is reloaded even when the flag asks for appending. With 20 rows and the flag
    // set, a page of 10 makes 30; without the flag the 10 replace the 20.
    if (grid->GetList()->items.empty() || !appending) {
        // The same rectangle as in Build, so the two sets of numbers have to change together.
        grid->SetClipRect(0, -196, 1040, 430);
        grid->Reload(std::move(items));
    } else {
        grid->AppendPage(items);
    }
    // The flag counts for one page only; a page that LoadMore did not ask for replaces the list.
    appending = false;
}

// Sends the request that tab A's main button also sends outside look C. The list itself stays as
// it is until Show gets a page.
void Module22TabPanelB::Refresh() { Module22Send(Module22Request::Request1515); }

void Module22RowCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    // The width of 1023 matches the one given to SetupCells.
    Module22AtlasSprite(go, n::kModule22RowSprite, 0, 0, 1023, 38, 0);
    // The pivot is changed first and the label placed again afterwards, so that x applies to the
    // new pivot.
    auto label = [&](int x, int w) {
        Label l = MakeLabel(go, "", x, 0, w, 30, 20, 2);
        l->SetPivot(4);
        Place(l.get(), float(x), 0, -1);
        return l;
    };
    nameLabel = label(-423, 200);
    secondLabel = label(-238, 200);
    thirdLabel = label(-46, 150);
    fourthLabel = label(115, 150);
    fifthLabel = label(276, 150);
    Sprite open = MakeButton(go, n::kModule22SharedSmallButton, 440, 0, 84, 34,
                             uikit::UIObjectEventHandler::Callback(this, &Module22RowCell::OnOpenClick), 1);
    open->gameObject()->SetName(n::kModule22RowOpenButton);
    MakeLabel(open->gameObject(), T(n::kModule22RowButtonText), -21, 8, 100, 30, 20, 2);
}

void Module22RowCell::SetData(const engine::Value& item) {
    // TryAs gives null for a value of another type, and the second test catches an empty
    // shared_ptr of the right type.
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1129>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a row that is no group entry");
    // Stored before the label check, so the open button has its entry even if the labels were not
    // there yet. Each call replaces the former entry, and a click uses the current one.
    entry = *e;
    if (!nameLabel) return;
    nameLabel->SetText(entry->name);
    secondLabel->SetText(entry->motto);
    thirdLabel->SetText(D(entry->valueA));
    // The line text comes before the member count here, the reverse of the copying order in Show.
    // The column titles follow this label order.
    fourthLabel->SetText(entry->lineText);
    fifthLabel->SetText(D(entry->memberCount));
}

void Module22RowCell::OnOpenClick(GameObject*) {
    // A cell that has not been given data yet ignores the click.
    if (!entry) return;
    // The window is opened before the request is sent, so opening it does not wait for the answer.
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(entry->groupId));
}

}  // namespace features
