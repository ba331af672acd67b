/*
 * Resolves a configured jump target to a window name that may open, instantiates the entry window
 * template for kinds 1 to 5, and registers the module's windows, cells and pages with the
 * reflection system. Registration ties each class to a string name and exposes a few methods by
 * name, so callers can reach them without the C++ types. It has to run before any of those names
 * is looked up.
 */
#include "features/module24/Module24Windows.h"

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

// Works in two steps: a random marker is first replaced by one of two concrete targets, then
// whatever target results passes the feature gate. An empty string tells the caller to open
// nothing.
std::string Module24PickTarget(const std::string& value, float seconds) {
    std::string target = value;
    if (target == n::kModule24RandomPick) {
        // Truncating to whole milliseconds makes the parity well defined: 12.5 s gives 12500,
        // even, so the first target; 12.3456 s gives 12345, odd, so the second.
        const int64_t ms = int64_t(std::trunc(double(seconds) * 1000.0));
        target = ms % 2 == 0 ? n::kModule24RandomFirst : n::kModule24RandomSecond;
        // A closed first target gives way to the second without a tip, since the player did not
        // ask for it by name. The second is tested by the gate below like a fixed target.
        if (target == n::kModule24RandomFirst && !Gate(target, false)) target = n::kModule24RandomSecond;
    }
    if (target.empty()) return "";
    // The gate is asked before the name is compared, so it also runs, with its tip flag set, for
    // the top-up window; that target is returned even when its gate is closed.
    if (!Gate(target, true) && target != n::kModule24TopUpWindow) return "";
    return target;
}

// Explicit instantiation generates the template's members for one kind in this translation unit,
// whether or not they are called here. Kind 6 is not among them: it has its own class,
// Module24Kind6Window, registered below.
template class Module24EntryWindowOfKind<1>;

template class Module24EntryWindowOfKind<2>;

template class Module24EntryWindowOfKind<3>;

template class Module24EntryWindowOfKind<4>;

template class Module24EntryWindowOfKind<5>;

// ---------------------------------------------------------------- registration

void RegisterModule24Windows() {
    const char* names[] = {n::kModule24Kind1WindowName, n::kModule24Kind2WindowName, n::kModule24Kind3WindowName,
                           n::kModule24Kind4WindowName, n::kModule24Kind5WindowName, n::kModule24Kind6WindowName};
    for (const char* name : names) framework::WindowNames::Provide(name, "Module24");
    // The class name is the same string a window-open request carries, so both sides must use the
    // one constant from the names header.
    engine::Class<Module24EntryWindowKind1>(n::kModule24Kind1WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind2>(n::kModule24Kind2WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind3>(n::kModule24Kind3WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind4>(n::kModule24Kind4WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind5>(n::kModule24Kind5WindowName).Base<ui::WindowBase>();
    engine::Class<Module24Kind6Window>(n::kModule24Kind6WindowName).Base<ui::WindowBase>();
    engine::Class<Module24CategoryWindow>(n::kModule24CategoryWindowName).Base<ui::WindowBase>();
    // The two methods are found by these strings at run time, so renaming a C++ method is harmless
    // while changing a constant affects the callers that use it.
    engine::Class<Module24TaskCell>(n::kModule24TaskCellClass)
        .Base<ui::ListCell>()
        .Method(Module24TaskCell::kAfterClaimMethod, &Module24TaskCell::RedrawButton)
        .Method(Module24TaskCell::kResetMethod, &Module24TaskCell::ResetRewardScroll);
    // Both pages register the same Refresh from Module24DetailPage under the same method name, so
    // code that reports a finished claim need not know which page is showing.
    engine::Class<Module24RequirementPage>(n::kModule24RequirementPageClass)
        .Base<SubView>()
        .Method(Module24DetailPage::kAfterClaimMethod, &Module24DetailPage::Refresh);
    engine::Class<Module24ProgressPage>(n::kModule24ProgressPageClass)
        .Base<SubView>()
        .Method(Module24DetailPage::kAfterClaimMethod, &Module24DetailPage::Refresh);
}

}  // namespace features
