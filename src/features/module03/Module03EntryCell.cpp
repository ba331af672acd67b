/*
 * Draws one row of the entry list: a name over a kind icon, with an open or lock mark and a
 * selection frame. Build makes the widgets, SetData fills them from a Module03Entry carried in an
 * engine::Value, and HookC destroys the sprites and gives the UI bundle back. A click only sends
 * the row's id as the PickEntry note. The frame is set by SetData from the entry's SelectedId, or
 * by the panel, which calls SetSelected on its cells, so a new selection needs no reload of the
 * list.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03WindowKit.h"
#include "features/module65/Module65Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0724.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

// ---------------------------------------------------------------- entry cell

void Module03EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module03EntryCell::OnClick);
    ListCell::Build();
    engine::Handle<engine::GameObject> content = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto sprite = [&](const char* name, int32_t w, int32_t h, float x, float y, int32_t depth) {
        auto s = UIFactory::CreateSprite(content.get(), SpritePath(name), x, y, 0, w, h);
        s->SetDepth(depth);
        return s;
    };
    // Each widget is made only while its handle is empty. HookC empties the four sprite handles
    // but not the label's, so a Build after it makes new sprites and keeps the label.
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(content.get(), "", 0, 0, 100, 30, 20);
        nameLabel->gameObject()->SetName(n::kModule03CellNameName);
        nameLabel->SetPivot(uikit::UIElementPivot::Center);
        nameLabel->SetAlignment(1);
        // This runs before the sprites are made, so their depths 3 and 4 cannot enter the result;
        // the 5 on top leaves room for them below the text.
        nameLabel->SetDepth(uikit::UITools::NextWidgetDepth(content.get()) + 5);
        // Written after the pivot, so this value stands whatever the pivot change did to the
        // position.
        nameLabel->transform()->SetLocalPosition(Vector3(0, -2, 0));
    }
    if (!kindIcon) kindIcon = sprite(n::kModule03KindSprite0, 165, 60, 0, 0, 3);
    if (!openMark) openMark = sprite(n::kModule03OpenSprite, 30, 30, -64, 11, 4);
    if (!lockMark) lockMark = sprite(n::kModule03LockSprite, 22, 28, -67, 13, 4);
    // The marks and the frame lie at depth 4, over the icon at 3. All three start hidden until
    // SetData turns on what the entry calls for.
    if (!selectionFrame) selectionFrame = sprite(n::kModule03FrameSprite, 171, 72, 0, 0, 4);
    selectionFrame->gameObject()->SetActive(false);
    openMark->gameObject()->SetActive(false);
    lockMark->gameObject()->SetActive(false);
}

// A value of another type, or a call before Build has made the label, leaves the cell as it was.
void Module03EntryCell::SetData(const engine::Value& item) {
    const Module03Entry* e = item.TryAs<Module03Entry>();
    if (!e || !nameLabel) return;
    nameLabel->SetText(e->Name);
    entryId = e->Id;
    // The panel's ShowKind writes its first entry's id into the SelectedId of every row it hands
    // over, so after a reload the frame stands on that entry.
    SetSelected(e->Id == e->SelectedId);
    // Each branch sets both marks, because a cell filled a second time would otherwise keep the
    // mark of the entry it showed before.
    if (e->State == 2) {
        lockMark->gameObject()->SetActive(true);
        openMark->gameObject()->SetActive(false);
    } else if (e->State == 1) {
        openMark->gameObject()->SetActive(true);
        lockMark->gameObject()->SetActive(false);
    } else if (e->State == 0) {
        openMark->gameObject()->SetActive(false);
        lockMark->gameObject()->SetActive(false);
    }
    static constexpr const char* kKinds[5] = {n::kModule03KindSprite0, n::kModule03KindSprite1, n::kModule03KindSprite2,
                                              n::kModule03KindSprite3, n::kModule03KindSprite4};
    // The range test protects the array index; a kind outside 0-4 keeps the icon the cell already
    // has.
    if (e->Kind >= 0 && e->Kind <= 4) kindIcon->SetSpriteName(SpritePath(kKinds[e->Kind]));
}

// The UI bundle lies in the same "ui" folder as the divider bundle, so the divider's folder
// constant serves here too.
std::string Module03EntryCell::SpritePath(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule03UiBundle, sprite, n::kModule03DividerFolder);
}

void Module03EntryCell::HookC() {
    ListCell::HookC();
    // The loop goes over pointers to the handles so that the members themselves are emptied;
    // copies would leave them set.
    for (auto* s : {&kindIcon, &openMark, &lockMark, &selectionFrame}) {
        if (*s) (*s)->DestroySprite();
        *s = {};
    }
    framework::ResourceLoader::Instance().Release(Module03Window::UiBundlePath());
}

// Without a frame, as before Build or after HookC, this does nothing.
void Module03EntryCell::SetSelected(bool selected) {
    if (selectionFrame) selectionFrame->gameObject()->SetActive(selected);
}

// The frame is not moved here; that happens when the panel's SelectEntry compares each cell's
// entryId with the new id.
void Module03EntryCell::OnClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module03Note::PickEntry, entryId);
}

}  // namespace features
