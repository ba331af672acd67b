/*
 * Gives the window and its panels common ways to fetch texts, post notifications, open windows,
 * build widgets and read items from configuration rows. Both Post forms and OpenWindow end in
 * framework::Send on the one AppFacade instance. The building helpers differ in what a second call
 * does: BuildTitle fills only empty handles, while Sprite and IconCell make a new object each
 * time, so their callers have to keep the result. EntryItem reports an unusable row as a null
 * pointer instead of throwing.
 */
#pragma once

// The small drawing and lookup helpers the window's panels share, each
// panel's file taking its own copy (nothing here keeps state).

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPivotLeft = 3, kPivotCentre = 4;
const engine::Color kBlack{0, 0, 0, 1};
// ---- the panels' common title bar and label
constexpr int32_t kTitleBarW = 974, kTitleBarH = 50;
// ---- text ids
constexpr int32_t kTextBoardTitle = 110431, kTextListTitle = 110432, kTextActivityTitle = 110433;
inline std::string Text(int32_t id) { return TextTable::GetTextById(id); }
// The 64-bit parameter takes narrower integers without loss; 200004 becomes "200004", the text
// form in which item ids go to GetItemDataFor.
inline std::string Dec(int64_t v) { return std::to_string(v); }
inline void Post(const framework::NotificationDef<>& def) { framework::Send(AppFacade::Instance(), def); }
template <class T, class B>
inline void Post(const framework::NotificationDef<T>& def, B&& body) {
    // The body is converted explicitly to the notification's own type T, so a string literal can
    // be passed where T is std::string.
    framework::Send(AppFacade::Instance(), def, T(std::forward<B>(body)));
}

inline void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    // The empty braces leave the request's last field at its default value.
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

inline void Place(engine::Component* c, float x, float y, float z) {
    // The position is relative to the parent object, and a null component is ignored, so the
    // caller need not check first.
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, z));
}

inline engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y,
                                                   int32_t w, int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    // If no sprite was created, size and depth are skipped and the empty handle goes back to the
    // caller, who has to allow for it.
    if (s) {
        s->SetDimensions(w, h);
        s->SetDepth(depth);
    }
    return s;
}

// The panels' 974 x 50 title bar and its label with a text of the table.
inline void BuildTitle(engine::GameObject* go, engine::Handle<uikit::UIAtlasSprite>& bar,
                       engine::Handle<uikit::UILabel>& label, int32_t textId, float labelX, float labelY) {
    // The handle belongs to the caller and is passed by reference: once it is filled, later calls
    // leave the bar alone, and if creation failed the next call tries again.
    if (!bar) {
        bar = UIFactory::CreateButton(go, n::kModule99BarSprite, 495, -55, nullptr, ui::UIAssets::GetAtlasA());
        if (bar) {
            bar->SetSpriteType(1);
            bar->SetDimensions(kTitleBarW, kTitleBarH);
            bar->SetDepth(0);
            bar->gameObject()->SetName(n::kModule99TitleBarName);
        }
    }
    // The text is set only when the label is created. A later call with another textId does not
    // change a label that already exists.
    if (!label) {
        label = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        label->SetSpacingX(10);
        label->SetFontSize(30);
        label->SetFontStyle(1);
        label->SetPivot(kPivotCentre);
        // With the pivot at the centre, labelX and labelY give the middle of the text, not its
        // left edge.
        Place(label.get(), labelX, labelY, 0);
        label->SetDepth(2);
        label->SetText(Text(textId));
        label->gameObject()->SetName(n::kModule99TitleLabelName);
    }
}

inline engine::Handle<ui::ItemIconCell> IconCell(engine::GameObject* parent, int32_t w, int32_t h, float x, float y) {
    // The object starts at the parent's origin; the cell component then sets the real position,
    // with z at -1.
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(parent, 0, 0, 0);
    go->SetName(n::kModule99ItemIconName);
    auto icon = go->AddComponent<ui::ItemIconCell>();
    icon->SetSize(w, h);
    icon->SetPosition(x, y, -1);
    return icon;
}

inline void OfferTopUpOr(int32_t noticeText) {
    // Exactly one of the two happens: the top-up window opens, or the notice with the caller's
    // text id is shown.
    if (Module99Neighbours().TopUpAllowed())
        OpenWindow(n::kModule99TopUpWindow, 0, 0);
    else
        ShowNotice(Text(noticeText));
}

// An item of a table entry [id, value 1, value 2, ...]: the row's first
// and fourth values (count and state) from values 1 and 2.
inline std::shared_ptr<framework::ItemData> EntryItem(const framework::JsonValue& entry) {
    // A row that is not an array, or is an empty one, has no id to look up and gives null.
    const framework::JsonArray* values = entry.TryArray();
    if (!values || values->empty()) return nullptr;
    std::shared_ptr<framework::ItemData> item;
    try {
        // The id is handed over as text. A throw from the lookup becomes null below, so one bad
        // row can't stop a caller that is walking a table.
        item = ui::ItemUtil::GetItemDataFor(ui::ConfigPath::TextOf((*values)[0]));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!item) return nullptr;
    // The keys are positions in the row: for [200004, 5, 1] the item is 200004, its count 5 and
    // its State 1.
    item->count = config::IntAt(&entry, "1");
    item->State = config::IntAt(&entry, "2");
    return item;
}

}  // namespace

}  // namespace features
