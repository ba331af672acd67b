/*
 * Draws one row of the entry list and reports clicks on it. Build creates the sprites and the
 * label, SetData fills them from the row's record, and OnClick moves a pair of markers shared by
 * the cells onto the clicked row and sends the entry's id as a note. The record is shared with the
 * list's data, so what a cell or the entry window writes into it, such as a changed id or badge
 * count, is still there when the row is drawn again.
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

// ---------------------------------------------------------------- entry cell

void Module24EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module24EntryCell::OnClick);
    // The first cell to get here creates both markers for the whole list, and they remain its
    // children until a click moves them. Testing one is enough because they are made together.
    // Their depths put MarkerB (0) behind the background (1) and MarkerA (2) between the
    // background and the label (3).
    if (!MarkerB) {
        MarkerB = ArtSprite(gameObject(), n::kModule24ArtMarkerB, 0, 0, 1, 1, 0);
        MarkerA = ArtSprite(gameObject(), n::kModule24ArtMarkerA, 0, 0, 1, 1, 2);
    }
    label = Label(gameObject(), "", 0, 0, 100, 30, 20, 3);
    label->SetPivot(4);
    // Set after the pivot, so that the cell's origin holds for the new pivot.
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    background = ArtSprite(gameObject(), n::kModule24ArtEntryBackground, 0, 0, 1, 1, 1);
    ListCell::Build();
}

void Module24EntryCell::OnClick(engine::GameObject*) {
    PlayClickSound(nullptr);
    for (auto* marker : {MarkerB.get(), MarkerA.get()})
        if (marker) {
            marker->transform()->SetParent(transform());
            // Comes after SetParent, because the position is relative to the parent: zero now
            // means the middle of this cell.
            marker->transform()->SetLocalPosition(Vector3(0, 0, 0));
        }
    // The markers have moved by now even for a cell without data; only the note needs a record.
    if (!record) return;
    // Entries of type 1041 are known by that number and not by their own id. It is written into
    // the shared record, so a later badge lookup by id finds the entry under 1041; ShowEntries
    // does the same for the first entry.
    if (record->entryType == 1041) record->entryId = 1041;
    framework::Send(AppFacade::Instance(), Module25Note::SelectEntry, record->entryId);
}

void Module24EntryCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1120>>();
    record = p ? *p : nullptr;
    // Without a record, or before Build has made the label, nothing is drawn; the record is kept
    // in the second case.
    if (!record || !label) return;
    label->SetText(record->name);
    // Called for a count of 0 too, so that a cell reused for another entry loses the old badge.
    ShowBadge(record->badgeCount > 0);
}

// Can be repeated with the same value: a sprite is made only if there is none and destroyed only
// if there is one.
void Module24EntryCell::ShowBadge(bool show) {
    if (show && !badge) {
        const int w = int(width), h = int(height);
        // Placed near the upper right corner, measured from the centre in whole numbers: a cell
        // 168 wide and 65 high gives 84 - 15 = 69 and 32 - 10 = 22.
        badge = Sprite(gameObject(), n::kModule24BadgeSprite, float(w / 2 - 15), float(h / 2 - 10), 15, 15, 4);
        badge->gameObject()->SetName(n::kModule24BadgeName);
    } else if (!show && badge) {
        engine::Object::Destroy(badge->gameObject());
        badge = nullptr;
    }
}

}  // namespace features
