/*
 * Wraps the widget factory, the text table, the notice display and the window-open notification in
 * short calls for window code. The drawing helpers create a child under the parent they are given,
 * and most also set its depth and return the handle so the caller can go on styling it. ClaimTable
 * joins the module's shared current record to one task and packs the ids that
 * Module25Proxy::RequestClaim later looks up by the same keys.
 */
#pragma once

// The small drawing and lookup helpers the module's windows share, each
// window's file taking its own copy (nothing here keeps state).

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
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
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

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using ui::UIFactory;

inline std::string Id(int32_t id) { return TextTable::GetTextById(id); }
// The 64-bit parameter takes 32-bit ids and large amounts alike, without narrowing.
inline std::string D(int64_t v) { return std::to_string(v); }
// A text-table text with its "{0}", "{1}" ... filled.
inline std::string Fmt(int32_t text, std::vector<std::string> args) {
    // Arguments go in by position: a text "{0}/{1}" with {"3", "10"} gives "3/10". Amounts must
    // already be strings, which is what D is for.
    return framework::FormatIndexedSafe(Id(text), args);
}

// Nothing is opened directly here: the request travels as a notification, with the last field of
// the request left empty.
inline void OpenRequest(const std::string& window, int32_t param, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, param, mode, {}});
}

inline void Notice(int32_t text) { ui::NoticeManager::Instance().Show(Id(text)); }

inline std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(n::kDefaultChannelName);
}

inline engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y,
                                                   int w, int h, int depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    // Both sides must exceed 1 before a size is set, so 1 x 1, and also 200 x 1, leaves the size
    // the factory gave the sprite.
    if (w > 1 && h > 1) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// A sprite of the module's own atlas bundle; 1 x 1 keeps its own size.
inline engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const std::string& sprite, float x, float y,
                                                int w, int h, int depth) {
    // Unlike Sprite, this hands w and h to the factory unchecked, and the bundle path is built
    // from the module's folder and extension, so callers pass the bare sprite name.
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule24Folder, sprite, n::kModule24SpriteExtension), x, y,
        0, w, h);
    s->SetDepth(depth);
    return s;
}

inline engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y, int w,
                                            int h, int font, int depth) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, w, h, font);
    l->SetDepth(depth);
    return l;
}

inline engine::Handle<engine::GameObject> SpecialEffect(engine::GameObject* parent) {
    auto view = UIFactory::CreateScaledChild(
        parent, framework::AssetPaths::BundlePath(n::kModule24EffectName, n::kModule24EffectFolder), 0, 0, 0);
    // The view may come back empty; the caller then gets an empty handle and has to test it before
    // use.
    return view ? engine::Handle<engine::GameObject>(view->gameObject()) : engine::Handle<engine::GameObject>();
}

inline std::shared_ptr<framework::ItemData> ItemOf(const net::Msg1014& r) {
    return Module24RewardItem(r.itemId, r.index, r.amount, r.state);
}

// The configuration value as text ("" when missing or not a text).
inline std::string ConfigText(const JsonValue* entry, const char* key) {
    // A number is not converted: an entry holding 5 under the key gives "", not "5". A null entry
    // is allowed, so a failed lookup can be passed straight in.
    const JsonValue* v = entry ? entry->Find(key) : nullptr;
    return v && v->IsString() ? v->AsString() : std::string();
}

// The tip flag is handed on unchanged. Module24PickTarget passes false while it is still choosing
// between two targets and true for the final test.
inline bool Gate(const std::string& feature, bool tip) { return ui::GameGlobals::IsFeatureOpen(feature, tip); }

inline ui::KeyValueTable ClaimTable(const net::Msg1109& task) {
    ui::KeyValueTable t;
    // RequestClaim reads its ids with TryAs<int32_t>, so a value stored under another integer type
    // would not be found and the claim would not be sent. Without a current record the entry id is
    // 0.
    t[n::kModule24ClaimEntryKey] =
        engine::Value(Module24Detail::CurrentRecord ? Module24Detail::CurrentRecord->entryId : 0);
    t[n::kModule24ClaimSubEntryKey] = engine::Value(task.subEntryId);
    // The cast keeps the count an int32_t like the ids. RequestClaim sends the two ids and does
    // not read this count.
    t[n::kModule24ClaimCountKey] = engine::Value(int32_t(task.rewards.size()));
    return t;
}

}  // namespace

}  // namespace features
