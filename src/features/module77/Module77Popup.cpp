/*
 * Shows the Module77 popup as a single window object that is created on first use and found again
 * through a file-wide handle. Instance hands out that object, ShowIndex shows it, and the build
 * step lays out the pictures, labels and button under the content root. The entry index picks the
 * second picture while the window is built. Close destroys the two pictures before the base window
 * closes, and the go button leads to another window by name.
 */
#include "features/module77/Module77Popup.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/module77/Module77Names.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Holds the popup between calls to Instance. It is typed as the engine's base object, so each
// reader has to cast it back.
engine::Handle<engine::Object> gModule77;

// The popup's pictures are pixel-perfect sprites of its own bundle.
std::string PopupPicturePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule77PopupBundle, name, n::kModule77PopupFolder);
}

// Both pictures get the same depth here, so the two calls in OnBuilt differ only in name and
// position.
engine::Handle<ui::GameSprite> PopupPicture(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto sprite = UIFactory::CreateSprite(parent, PopupPicturePath(name), x, y, 0, 1, 1);
    sprite->SetDepth(2);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- Module77 popup

Module77Popup* Module77Popup::Instance() {
    // The cast gives null both for an empty handle and for an object of another type, and in
    // either case a new popup is made and remembered below.
    if (auto* popup = dynamic_cast<Module77Popup*>(gModule77.get())) return popup;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule77PopupObjectName);
    auto popup = go->AddComponent<Module77Popup>();
    gModule77 = engine::Handle<engine::Object>(popup.get());
    return popup.get();
}

void Module77Popup::Start() {
    WindowBase::Start();
    // The header goes on the frame the base start has made.
    SetBackgroundSprite(n::kModule77PopupHeaderSprite);
    zOffset = -700;
    ApplyPanelDepth(3410);
}

// Init comes first with the window size; the widgets are then created as children of the content
// root, at positions relative to it.
void Module77Popup::OnBuilt() {
    Init(528, 251);
    engine::GameObject* root = contentRoot.get();
    goButton = UIFactory::CreateWidget(root, TextTable::GetTextById(102520), 363, -187, 125, 60, 24);
    goButton->SetSize(125, 58);
    goButton->SetDepth(2);
    // OnGo is static, so the callback carries no pointer to the popup that could outlive it.
    goButton->onClick = uikit::UIObjectEventHandler::Callback(&Module77Popup::OnGo);
    SizedSprite(root, n::kInstanceMenuSprite, 264, -119, 499, 210, 1);
    picture1 = PopupPicture(root, n::kModule77PopupFixedPicture, 119, -83);
    // The clamp keeps the array access in range for an index from outside: -3 picks the first
    // picture, 1 and 7 pick the second.
    picture2 = PopupPicture(root, pictureNames[size_t(std::clamp(index, 0, 1))], 365, -72);
    // Without a local player, or with one that has no ExtraText, the name part stays empty and the
    // greeting is still built.
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The name stands between the colour prefix and suffix, so a name of Ann ends the label as
    // [ffd700]Ann[-] and only the name is coloured.
    greetingLabel =
        UIFactory::CreateLabel(root,
                               TextTable::GetTextById(102521) + n::kModule77PopupNamePrefix +
                                   (own ? own->ExtraText.value_or("") : std::string()) + n::kModule77PopupNameSuffix,
                               154, -41, 100, 30, 20);
    greetingLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    greetingLabel->SetDepth(2);
    textLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(102522), 0, 0, 100, 30, 20);
    textLabel->transform()->SetLocalPosition(Vector3(192, -63, 0));
    textLabel->SetPivot(Pivot::TopLeft);
    // Set a second time because a pivot change may move the transform; this way the top left
    // corner ends at 192, -63 whatever the pivot setter did.
    textLabel->transform()->SetLocalPosition(Vector3(192, -63, 0));
    // The text has to stay within the fixed box set on the next line, so a long translation cannot
    // make the label grow past it.
    textLabel->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
    textLabel->SetDimensions(304, 138);
    textLabel->SetSpacingY(4);
    textLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    textLabel->SetDepth(2);
    noteLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(102523), 20, -236, 100, 30, 20);
    noteLabel->SetFontSize(18);
    noteLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    noteLabel->SetDepth(1);
}

void Module77Popup::ShowIndex(int32_t i) {
    // The second picture follows the index at the build only.
    Show();
    index = i;
}

// Opens the other window only; this handler does not close the popup.
void Module77Popup::OnGo(engine::GameObject*) { OpenByName(n::kModule77OtherWindow); }

void Module77Popup::Close() {
    // Each picture is released once; a released picture is dropped.
    for (auto* picture : {&picture1, &picture2}) {
        // An emptied handle is skipped, so a second Close destroys nothing and leaves the counter
        // alone: with both pictures present, releases rises by 2 on the first call and by 0 on the
        // next.
        if (*picture) {
            (*picture)->DestroySprite();
            ++releases;
        }
        *picture = {};
    }
    // The base close runs last, so the pictures are destroyed before it can touch the window's
    // objects.
    WindowBase::Close();
}

}  // namespace features
