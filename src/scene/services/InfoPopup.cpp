/*
 * Builds and tears down a single popup whose id selects both its table entry and its pictures.
 * Open() creates the object and stores the id; Start() later reads the entry and lays out the
 * panel, title picture, button, label and, for one layout, a side picture. The shared state is
 * g_current: Open() sets it, Close() clears it, and Start() compares itself with it before
 * closing. Listeners hear of changes by notification, with value 2 after opening and value 1 after
 * the button has closed the popup.
 */
#include "scene/services/InfoPopup.h"

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

using engine::Vector3;

namespace {
engine::Handle<InfoPopup> g_current;

void SendState(int32_t value) {
    framework::AppFacade::Instance().SendNotification(InfoPopup::kStateNotification, engine::Value(value));
}

// An id of 40003 with the suffix "_title" asks for the path of "info_40003_title".
std::string Picture(int32_t id, const char* suffix) {
    return framework::AssetPaths::SimplePath(std::string(InfoPopup::kTexturePrefix) + std::to_string(id) + suffix);
}
}  // namespace

std::shared_ptr<const framework::JsonValue> InfoPopup::GetConfig() {
    return framework::ConfigTables::Instance().Get(kConfigTable);
}

// The returned pointer points into the table, which the static handle keeps alive. The next call
// may replace that table, so use the result before calling again and don't store it. Null stands
// for a missing table, a missing id or an entry that is no object.
const framework::JsonValue* InfoPopup::GetEntry(int32_t id) {
    static std::shared_ptr<const framework::JsonValue> kept;
    kept = GetConfig();
    const framework::JsonValue* entry = kept ? kept->Find(std::to_string(id)) : nullptr;
    return entry && entry->IsObject() ? entry : nullptr;
}

InfoPopup* InfoPopup::Current() { return g_current.get(); }

// Closing first keeps the popup single. The id must be stored before Start() runs, because Start()
// finds the entry and the pictures by it.
void InfoPopup::Open(int32_t id) {
    Close();
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(ui::GameObjectUtil::FindCached6(), 0, 0, -500);
    auto popup = go->AddComponent<InfoPopup>();
    popup->id = id;
    g_current = popup;
    SendState(2);
}

// Does nothing when no popup is open. It sends no state itself, so a caller whose listeners must
// know has to send it, as OnButton() does.
void InfoPopup::Close() {
    InfoPopup* popup = g_current.get();
    if (!popup) return;
    if (popup->titlePicture) popup->titlePicture->Clear();
    if (popup->sidePicture) popup->sidePicture->Clear();
    engine::Object::Destroy(popup->gameObject());
    g_current = {};
}

void InfoPopup::OnButton(engine::GameObject*) {
    Close();
    auto* host = engine::Service<IInfoPopupHost>::Find();
    // Without a host the notification goes out; it is held back just when a host reports its
    // window open.
    if (!(host && host->Module68WindowOpen())) SendState(1);
}

void InfoPopup::Start() {
    const framework::JsonValue* entry = GetEntry(id);
    if (!entry) {
        framework::services::ShowNotice(kMissingNotice + std::to_string(id));
        // Close() acts on g_current, which may by now hold a newer popup, so an outdated one must
        // not call it.
        if (g_current.get() == this) Close();
        return;
    }
    engine::GameObject* root = gameObject();
    root->SetName(kObjectName);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::NextDepth() + 100);
    panel->renderQueueAssignment = 1;
    panel->startingRenderQueue = 3485;
    root->AddComponent<engine::BoxCollider>()->SetSize(
        Vector3(float(framework::SceneMath::ScreenWidth), float(framework::SceneMath::ScreenHeight), 1));
    auto background = ui::UIFactory::CreateButton(root, kBackgroundSprite, 0, 0);
    background->SetDimensions(600, 400);
    background->SetDepth(0);
    auto inner = ui::UIFactory::CreateButton(root, kInnerSprite, 0, 0);
    inner->SetDimensions(540, 250);
    inner->SetDepth(1);
    ui::UIFactory::CreateButton(root, kTitleFrameSprite, 0, 155)->SetDimensions(441, 33);

    titlePicture = ui::UIFactory::AddChildComponent<ui::TextureView>(root, 0, 155, 0);
    titlePicture->gameObject()->SetName(std::to_string(id));
    titlePicture->SetSize(id == kNarrowTitleId ? 148 : 230, id == kNarrowTitleId ? 44 : 46);
    titlePicture->SetDepth(2);
    titlePicture->SetTextureName(Picture(id, kTitleSuffix));

    auto button =
        ui::UIFactory::CreateWidget(root, framework::TextTable::GetTextById(kButtonTextId), 0, -160, 104, 56, 24);
    button->SetDepth(2);
    button->onPress = uikit::UIObjectEventHandler::Callback(this, &InfoPopup::OnButton);

    auto label =
        ui::UIFactory::CreateLabel(root, ui::ConfigPath::GetString(entry, kTextKey).value_or(""), 0, 0, 100, 30, 20);
    label->SetDepth(2);
    label->SetEffectStyle(0);
    label->SetDimensions(500, 500);
    label->SetOverflowMethod(3);
    label->SetSpacingY(3);
    label->SetPivot(0);
    label->transform()->SetLocalPosition(Vector3(-250, 105, 0));
    // A size of 0 falls back to 20; a size of 28 is used as it is.
    const int32_t size = ui::ConfigPath::GetInt(entry, kFontSizeKey);
    label->SetFontSize(size == 0 ? 20 : size);
    // Layout 1 makes room for the picture. It has to come after the general label settings, which
    // it overrides: x moves from -250 to -30 and the width shrinks from 500 to 300.
    if (ui::ConfigPath::GetInt(entry, kLayoutKey) == 1) {
        sidePicture = ui::UIFactory::AddChildComponent<ui::TextureView>(root, -146, 0, 0);
        sidePicture->SetSize(220, 220);
        sidePicture->SetDepth(2);
        sidePicture->SetTextureName(Picture(id, kSideSuffix));
        label->transform()->SetLocalPosition(Vector3(-30, 105, 0));
        label->SetDimensions(300, 500);
    }
}

}  // namespace scene
