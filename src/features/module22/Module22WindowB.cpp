/*
 * Shows a paged list of groups to ask for membership, with a toggle that hides the full ones.
 * Create builds the frame and grid, registers the mediator and asks for the first page. Each list
 * that arrives goes from the mediator to ShowList, which filters it and either fills the empty
 * grid or appends to it; scrolling on asks for more through LoadMore. When an action is reported
 * done, the mediator has the rows mark their own pending requests. Close takes the mediator out of
 * the facade again.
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

Module22WindowB::~Module22WindowB() = default;

void Module22WindowB::Create() {
    Init(680, 440);
    CloseFrame(this);
    // Without a content root the window's own object carries the widgets.
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 340, -180, 652, 325);
    MakeSprite(content, n::kModule22InnerPanelSprite, 340, -196, 635, 273);
    MakeSprite(content, n::kModule22HeaderBarSprite, 340, -39, 650, 33);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 340, 14, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22WindowBTitleSprite, 357, 16, 0, 0, 2);
    const std::pair<const char*, int> heads[] = {{n::kModule22ColumnText1, 63},
                                                 {n::kModule22ColumnText2, 173},
                                                 {n::kModule22ColumnText3, 313},
                                                 {n::kModule22ColumnText5, 448},
                                                 {n::kModule22ColumnText6, 580}};
    for (const auto& [text, x] : heads) MakeLabel(content, T(text), x, -30, 130, 30, 20);
    // The view is 273 high and a cell 45, so six whole rows fit, as 6 times 45 is 270.
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -115, 635,
                                            273);
    grid->SetupCells<Module22RequestCell>(45, 635, 1, 1, 0, 0);
    grid->SetLayout(341, -131, 0);
    // The flag and the delegate work together: paging is switched on here and LoadMore supplies
    // the request for the next page.
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module22WindowB::LoadMore);
    grid->SetLoadingLabelPosition(323, -435);
    grid->SetDepth(ui::WindowManager::depth + 1);
    filterToggle = UIFactory::CreateGroupedToggle(content, T(n::kModule22FilterText), 27, -363);
    filterToggle->SetColor(27 / 255.0f, 36 / 255.0f, 37 / 255.0f, 1);
    // The start option is set before the callback is added, so this call cannot reach
    // OnFilterChanged while the window is still being built.
    filterToggle->SetOption(0);
    filterToggle->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module22WindowB::OnFilterChanged));
    // Registered before the request below goes out, so that the answer finds a listener.
    mediator = std::make_shared<Module22WindowBMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // The first value is 0 for this opening request and 1 when LoadMore asks for more. The second
    // is the filter state, 0 here to match the toggle's start option.
    Module22Send(Module22Request::Send0796,
                 engine::Value(std::vector<engine::Value>{engine::Value(int32_t(0)), engine::Value(int32_t(0))}));
}

// Needs Create to have run, and throws without a grid. The unfiltered rows are kept in lastList so
// that a change of filter can rebuild the view without a new request. The entries are shared
// pointers, so a row marked as requested stays marked after such a rebuild.
void Module22WindowB::ShowList(const std::vector<std::shared_ptr<net::Msg1129>>& list) {
    if (!grid) throw std::logic_error("Module22: a request list before its build");
    lastList = list;
    const bool hideFull = filterToggle && filterToggle->GetState();
    std::vector<engine::Value> items;
    // Null entries are dropped in either state. For member counts 3, 2 and 3 the filter leaves one
    // row; switched off, it lets all three through.
    for (const auto& e : list)
        if (e && (!hideFull || e->memberCount != 3)) items.emplace_back(e);
    // An empty grid is loaded from scratch, while one with rows gets these added after them as the
    // next page.
    if (grid->GetList()->items.empty())
        grid->Reload(std::move(items));
    else
        grid->AppendPage(items);
}

// The notification handler passes no group id, so every cell is asked and each decides by its own
// pending flag whether the answer concerns it.
void Module22WindowB::MarkPendingDone() {
    if (!grid) return;
    for (auto& cell : grid->GetList()->GetComponentsInChildren<Module22RequestCell>()) cell->MarkDone();
}

// Called by the grid through onLoadNext. The filter state goes along as 1 or 0, and a missing
// toggle counts as off.
void Module22WindowB::LoadMore() {
    const int32_t state = filterToggle && filterToggle->GetState() ? 1 : 0;
    Module22Send(Module22Request::Send0796,
                 engine::Value(std::vector<engine::Value>{engine::Value(int32_t(1)), engine::Value(state)}));
}

void Module22WindowB::OnFilterChanged(ui::GroupedToggle*, bool) {
    if (!grid) return;
    // Emptied first so that ShowList takes its reload branch; otherwise the newly filtered rows
    // would be added below the old ones.
    grid->Reload({});
    // ShowList assigns lastList from its argument, so it is handed a separate copy and not the
    // very vector it overwrites.
    const auto shown = lastList;
    ShowList(shown);
}

void Module22WindowB::Close() {
    WindowBase::Close();
    // The name must be the one the mediator was constructed with, or it would stay registered
    // after the window has closed.
    framework::AppFacade::Instance().RemoveMediator(n::kModule22WindowBMediatorName);
}

Module22WindowBMediator::Module22WindowBMediator(Module22WindowB* window) : WindowMediator(NAME, window) {}

// Has to list the same two notes that HandleNotification tells apart; a note added to only one of
// them would have no effect.
std::vector<std::string> Module22WindowBMediator::ListNotificationInterests() {
    return {Module22Note::Got0797.Name(), Module22Note::ActionDone.Name()};
}

void Module22WindowBMediator::HandleNotification(framework::INotification& notification) {
    const bool list = Module22Note::Got0797.Matches(notification);
    if (!list && !Module22Note::ActionDone.Matches(notification)) return;
    Module22WindowB* window = Window();
    // A notification that arrives with no window behind the mediator counts as a broken life cycle
    // and throws, where an unrelated note was simply ignored above.
    if (!window) throw std::logic_error("Module22: the request list mediator without its window");
    if (!list) {
        window->MarkPendingDone();
        return;
    }
    const auto* body = framework::BodyOf(Module22Note::Got0797, notification);
    // A missing body gives an empty list, which still goes to ShowList. The window works on the
    // rows RowCopy returns, and MarkDone later writes to those.
    std::vector<std::shared_ptr<net::Msg1129>> rows;
    if (body && *body)
        for (size_t i = 0; i < (*body)->groups.size(); ++i) rows.push_back(RowCopy(*(*body)->groups[i]));
    window->ShowList(rows);
}

}  // namespace features
