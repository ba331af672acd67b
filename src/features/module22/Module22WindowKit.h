/*
 * Gives the module's window files short calls for making sprites, buttons and labels, for looking
 * up and filling texts, and for reading the local player. It also holds the mediator template that
 * ties one notification to one window method. Everything sits in an unnamed namespace, as do the
 * using declarations and the short name n, so a source file that includes this header can use them
 * unqualified. The depth defaults work together: frame at -1, sprites at 0, labels at 1.
 */
#pragma once

// The small drawing and lookup helpers the module's windows share, each
// window's file taking its own copy (nothing here keeps state).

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
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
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
#include "framework/text/IndexedFormat.h"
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

namespace n = names;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Sprite = engine::Handle<uikit::UIAtlasSprite>;
using Label = engine::Handle<uikit::UILabel>;

// Colours are red, green, blue and alpha, from 0 to 1.
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};
const Color kCyan{0, 1, 1, 1};
inline std::string T(const char* key) { return TextTable::GetText(key); }
// The key is looked up first and the text found is the pattern, so args fill the numbered places
// of the translated text and not of the key.
inline std::string Fmt(const char* key, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(T(key), args);
}
// Takes 64 bits so that ids and small counts can share it; D(5) gives the text 5 for use in Fmt.
inline std::string D(int64_t v) { return std::to_string(v); }

// An atlas sprite of the module, in its own size unless one is given.
inline Sprite MakeSprite(GameObject* parent, const std::string& name, float x, float y, int32_t w = 0, int32_t h = 0,
                         int32_t depth = 0) {
    Sprite s = UIFactory::CreateButton(parent, name, x, y);
    // Both sizes must be positive to count: 316 by 2 is applied, while 316 by 0 keeps the sprite's
    // own size in both directions.
    if (w > 0 && h > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}
inline Sprite MakeButton(GameObject* parent, const std::string& name, float x, float y, int32_t w, int32_t h,
                         uikit::UIObjectEventHandler::Callback onClick, int32_t depth = 0) {
    Sprite s = UIFactory::CreateButton(parent, name, x, y, onClick);
    // Unlike in MakeSprite, the size is applied unconditionally, so callers must pass a real width
    // and height.
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    // The collider takes the clicks, so it has to follow the new size; otherwise the area that
    // reacts would differ from the picture. Its depth along z stays 0.
    if (auto box = s->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(float(w), float(h), 0));
    return s;
}
inline Label MakeLabel(GameObject* parent, const std::string& text, int x, int y, int w, int h, int font,
                       int depth = 1) {
    Label l = UIFactory::CreateLabelB(parent, text, x, y, w, h, font);
    // The default of 1 puts text one step above sprites made with their default of 0.
    l->SetDepth(depth);
    return l;
}
inline void Place(engine::Component* c, float x, float y, float z = 0) {
    // The position is relative to the parent, not to the screen.
    c->transform()->SetLocalPosition(Vector3(x, y, z));
}
inline void SetActive(engine::Component* c, bool on) {
    // A null component is accepted and ignored, so callers need no test of their own.
    if (c) c->gameObject()->SetActive(on);
}

// Gives 0 while there is no local player, so a caller comparing ids has to reckon with 0 as no
// player.
inline int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}
// A sub-panel with its own depth above the window's panel.
inline GameObject* SubPanel(ui::RegisteredView* window, GameObject* parent, float x, float y) {
    engine::Handle<GameObject> root = UIFactory::AddChildAt(parent, x, y, 0);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    // The depth is worked out from the window's panel at the time of the call: a window at 10
    // gives a sub-panel at 13. A later change of the window's depth is not followed here.
    panel->SetDepth(window->GetPanelDepth() + 3);
    return root.get();
}

// The frame under the window's content, its sprite from whichever shared
// atlas holds it.
inline void CloseFrame(ui::WindowBase* w) {
    // A window without a background is left as it is. Depth -1 keeps the frame below sprites made
    // at the default depth of 0.
    if (w->background) {
        w->background->SetDepth(-1);
        w->SetBackgroundSprite(n::kModule22SharedFrameSprite);
    }
}

// ---------------------------------------------------------------- the scene and the main screen

inline int32_t CurrentMapId() {
    // As with OwnId, 0 stands for no local player.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// ---------------------------------------------------------------- list windows

// A row's own copy of a list element.
template <class M>
inline std::shared_ptr<M> RowCopy(M& m) {
    // The copy is made by writing the message to bytes and reading them back, so the row shares no
    // nested objects with the list's element and can outlive it. It costs a full encode and decode
    // per call.
    auto bytes = framework::MessageEncoder::Serialize(m);
    return std::shared_ptr<M>(framework::MessageHub::Deserialize<M>(bytes));
}
// A label in the rows' common style: height 30, font 20 and depth 2, which is above CellLine's
// depth of 1.
inline Label CellLabel(GameObject* go, const std::string& text, int x, int y, int w, bool centre) {
    Label l = MakeLabel(go, text, x, y, w, 30, 20, 2);
    // Changing the pivot changes what the position refers to, so the label is placed again; x and
    // y then mean its centre.
    if (centre) {
        l->SetPivot(4);
        Place(l.get(), float(x), float(y));
    }
    return l;
}

inline void CellLine(GameObject* go, int32_t width) {
    // The line is drawn at half strength and 23 units below the row's origin; the caller gives
    // just the width.
    Module22AtlasSprite(go, n::kModule22SharedLineSprite, 0, -23, width, 2, 1)->SetAlpha(0.5f);
}

// One mediator shape for the list windows: one interest, one operation.
template <class W, class M>
class Module22WindowMediator : public WindowMediator<W> {
public:
    using Def = framework::NotificationDef<std::shared_ptr<M>>;
    // The method pointer has the exact type W::*(std::shared_ptr<M>), so a window with several
    // Show overloads must cast to the one it means. The interest is copied into the mediator, and
    // the reference passed in need not last.
    Module22WindowMediator(const char* name, W* window, const Def& interest, void (W::*show)(std::shared_ptr<M>))
        : WindowMediator<W>(name, window), interest_(interest), show_(show) {}
    std::vector<std::string> ListNotificationInterests() override { return {interest_.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        // Checked again here although one interest is listed, because the body may be read as M
        // just for that notification.
        if (!interest_.Matches(notification)) return;
        W* window = this->Window();
        // A mediator that outlives its window is an error, not a quiet skip; windows therefore
        // remove their mediator when they close.
        if (!window) throw std::logic_error("Module22: a list mediator without its window");
        const auto* body = framework::BodyOf(interest_, notification);
        // Two cases fail here: a notification with no body at all, and a body whose shared pointer
        // is empty. The window's method thus gets a record that is not null.
        if (!body || !*body) throw std::invalid_argument("Module22: a list notification without its record");
        (window->*show_)(*body);
    }

private:
    Def interest_;
    void (W::*show_)(std::shared_ptr<M>);
};

}  // namespace

}  // namespace features
