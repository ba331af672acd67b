/*
 * Builds a tab page that lists members in a scrolling grid, each row with three texts and two
 * action buttons. Showing the page runs HookA, which only sends a request; the rows appear when
 * Show is called with the reply and reloads the grid. The grid hands each item to a cell through
 * HookB, and SetData keeps the member in the cell so that the buttons can send it along later.
 * Start has to run before Show, because it creates the grid that Show fills.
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

// Lays out one row. The three label texts set here are placeholders that SetData replaces. The two
// buttons are 84 wide and stand 90 apart (178 and 268), which leaves a gap of 6 between them, so a
// wider button needs new positions too.
void Module22ListViewCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    label1 = CellLabel(go, T(n::kModule22CellText1), -222, -3, 180, true);
    label2 = CellLabel(go, T(n::kModule22CellText2), -82, -3, 150, true);
    label3 = CellLabel(go, T(n::kModule22CellText3), 61, -3, 100, true);
    Sprite a = MakeButton(go, n::kModule22SharedSmallButton, 178, 0, 84, 34,
                          uikit::UIObjectEventHandler::Callback(this, &Module22ListViewCell::OnFirstButton), 1);
    // The caption is a child of the button, so its offset counts from the button and it moves
    // along with it.
    MakeLabel(a->gameObject(), T(n::kModule22CellButton1), -23, 9, 100, 30, 20, 2);
    Sprite b = MakeButton(go, n::kModule22SharedSmallButton, 268, 0, 84, 34,
                          uikit::UIObjectEventHandler::Callback(this, &Module22ListViewCell::OnSecondButton), 1);
    MakeLabel(b->gameObject(), T(n::kModule22CellButton2), -23, 9, 100, 30, 20, 2);
}

// Takes a row only if it holds a shared pointer to a member. The first test catches an item of
// another type, the second a null pointer of the right type. Both throw before entry is assigned,
// so a bad item leaves the cell's former member in place.
void Module22ListViewCell::SetData(const engine::Value& item) {
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1045>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a member row that is no member");
    entry = *e;
    // The labels exist only after Build. An item that comes sooner is still kept in entry, but its
    // texts are drawn only by a later SetData call.
    if (!label1) return;
    label1->SetText(entry->name);
    label2->SetText(FormatLevel(entry->level));
    label3->SetText(D(entry->shownValue));
}

void Module22ListViewCell::OnFirstButton(GameObject*) {
    // A cell that has not been given a member has nothing to send, so the click is ignored.
    if (!entry) return;
    // The order of the list is the contract with the receiver: the id as text, the action code,
    // then the member itself.
    Module22Send(Module22Request::Send0801,
                 engine::Value(std::vector<engine::Value>{engine::Value(D(entry->entryId)),
                                                          engine::Value(std::string(n::kModule22ActionCodeA)),
                                                          engine::Value(entry)}));
}

// Sends the same request as the first button with the same list shape; only the action code in
// second place tells the two apart.
void Module22ListViewCell::OnSecondButton(GameObject*) {
    if (!entry) return;
    Module22Send(Module22Request::Send0801,
                 engine::Value(std::vector<engine::Value>{engine::Value(D(entry->entryId)),
                                                          engine::Value(std::string(n::kModule22ActionCodeB)),
                                                          engine::Value(entry)}));
}

Module22ListView::~Module22ListView() = default;

// The grid pointer stays null until this has run.
void Module22ListView::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    Build();
}

void Module22ListView::Build() {
    GameObject* go = gameObject();
    MakeSprite(go, n::kModule22InnerPanelSprite, 318, -187, 635, 273);
    MakeSprite(go, n::kModule22HeaderBarSprite, 321, -29, 650, 33);
    const std::pair<const char*, int> heads[] = {{n::kModule22ListHead1, 63},
                                                 {n::kModule22ListHead2, 214},
                                                 {n::kModule22ListHead3, 342},
                                                 {n::kModule22ColumnText6, 516}};
    for (const auto& [text, x] : heads) MakeLabel(go, T(text), x, -21, 100, 30, 20);
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -120, 630, 272);
    // The rows are 46 high in a view 272 high, so five full rows fit (230) and a sixth shows in
    // part. Changing either number changes how much of the list is visible without scrolling.
    grid->SetupCells<Module22ListViewCell>(46, 610, 1, 1, 0, 0);
    grid->SetLayout(314, -72, 0);
    // The depth is read from the window manager once, at build time, and the grid is placed one
    // above it.
    grid->SetDepth(ui::WindowManager::depth + 1);
}

// Replaces the whole list with the members of the reply, in their order. Each goes through RowCopy
// into the shared pointer type that SetData looks for; an item of another type would make the cell
// throw. A reply without members reloads the grid with an empty list.
void Module22ListView::Show(const net::Msg0800& r) {
    // A reply that comes before Start has built the page is treated as an error in the order of
    // calls, not silently dropped.
    if (!grid) throw std::logic_error("Module22: a member list before its build");
    std::vector<engine::Value> items;
    for (size_t i = 0; i < r.members.size(); ++i) items.emplace_back(RowCopy(*r.members[i]));
    grid->Reload(std::move(items));
}

// Runs each time the page is shown, through OnShow, so the list is asked for again on every visit.
// The rows from the last reply stay until Show gets the new one.
void Module22ListView::HookA() { Module22Send(Module22Request::Request1505); }

std::string Module22ListView::FixedText() const { return T(n::kModule22ListFixedText); }

}  // namespace features
