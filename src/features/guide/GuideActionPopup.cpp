/*
 * Puts up a single modal prompt and turns its button press into a window-open request or a
 * notification. Show creates the component and hands it the kind; Start builds the widgets from
 * that kind, so the kind has to be in place before Start runs. Show raises StoryLock and OnDestroy
 * lowers it, so both the action button and the close button release it. The two click handlers end
 * by destroying the object and leave the clean-up to OnDestroy.
 */
#include "features/guide/GuideActionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/module100/Module100Data.h"
#include "features/module93/Module93Data.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::AssetPaths;
using ui::UIFactory;

constexpr float kPictureY = 183;
// Start creates the button at 125 by 60 with font size 24, then overrides that with 110 by 55 and
// size 20, so the second set is the one that counts.
constexpr int32_t kButtonY = -100, kButtonW = 125, kButtonH = 60, kButtonFont = 24, kButtonSizeW = 110,
                  kButtonSizeH = 55, kCaptionFont = 20;
constexpr int32_t kTextX = 100, kTextY = -185, kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr float kCloseX = 220, kCloseY = 215;
constexpr float kIconX = -185, kIconY = -185;
constexpr int32_t kIconSize = 60;
constexpr int32_t kInfoX = -155, kInfoY = -185, kInfoW = 225, kInfoH = 60, kInfoOverflow = 3;
constexpr float kSecondPictureX = -160, kSecondPictureY = -180;

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }

engine::Handle<ui::TextureView> Picture(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto view = UIFactory::AddChildComponent<ui::TextureView>(parent, x, y, 0);
    view->SetTextureName(AssetPaths::SimplePath(name));
    return view;
}

// The model bundle of the kind: the name at the kind's key in Module100's table.
std::string ModelPath(int32_t kind) {
    // Kind 1 looks up "1" followed by the suffix. A missing or empty entry gives an empty path,
    // which Start takes as "no model", so such a kind still gets its popup.
    const std::string key = std::to_string(kind) + n::kGuideActionModelKeySuffix;
    const std::string name = ui::ConfigPath::GetString(Module100Table::Get(), key).value_or("");
    return name.empty() ? std::string() : AssetPaths::BundlePath(name, n::kGuideActionModelFolder);
}

}  // namespace

void GuideActionPopup::RegisterType() {
    // Later calls return early, so the type is registered once however often this is called.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<GuideActionPopup>("GuideActionPopup").Base<engine::MonoBehaviour>();
}

void GuideActionPopup::Show(int32_t kind) {
    // An open popup keeps its kind: Show(1001) while kind 1 is up builds nothing and only repeats
    // the halt and the lock below.
    if (!Instance) {
        engine::GameObject* root = ui::GameObjectUtil::FindCached6();
        if (!root) root = ui::UIRoots::UIRoot();
        Instance = UIFactory::AddChildComponent<GuideActionPopup>(root, 0, 0, 0);
        Instance->kind = kind;
    }
    if (auto* player = scene::LocalPlayer::Instance()) player->StopMoving();
    // The scene's scripted-sequence hold: the own character stays still
    // while the prompt waits for the player.
    scene::SceneLookups::StoryLock = true;
}

std::string GuideActionPopup::ItemInfoText() {
    // A missing field turns into empty text while the separator stays, so the line keeps its
    // two-part form.
    const framework::JsonValue* node = ui::ConfigPath::GetNode(Module93Table::Get(), n::kGuideActionItemKey);
    const std::string first = ui::ConfigPath::GetString(node, n::kGuideActionItemFieldA).value_or("");
    const std::string second = ui::ConfigPath::GetString(node, n::kGuideActionItemFieldB).value_or("");
    return first + n::kGuideActionItemSeparator + second;
}

void GuideActionPopup::Start() {
    engine::GameObject* go = gameObject();
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());

    background = Picture(go, n::kGuideActionBackground, 0, 0);
    picture =
        Picture(go, n::kGuideActionPicturePrefix + std::to_string(kind) + n::kGuideActionPictureSuffix, 0, kPictureY);
    picture->SetDepth(1);
    actionButton = UIFactory::CreateWidget(go, "", 0, kButtonY, kButtonW, kButtonH, kButtonFont);
    actionButton->SetSize(kButtonSizeW, kButtonSizeH);
    actionButton->SetDepth(1);
    actionButton->SetFontSize(kCaptionFont);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &GuideActionPopup::OnActionClick);
    const std::string modelPath = ModelPath(kind);
    if (!modelPath.empty()) model = UIFactory::CreateScaledChild(go, modelPath, 0, 0, 0);
    textLabel = UIFactory::CreateLabel(go, "", kTextX, kTextY, kLabelW, kLabelH, kLabelFont);

    // Only kind 1 gets a close button; kind 1001 is left through its action button. Another kind
    // would show the shared widgets with empty texts, and its button would just close the popup.
    if (kind == kKindWindow) {
        textLabel->SetText(Text(kOpenText));
        actionButton->SetText(Text(kOpenCaption));
        closeButton =
            UIFactory::CreateButton(go, n::kGuideActionCloseSprite, kCloseX, kCloseY,
                                    uikit::UIObjectEventHandler::Callback(this, &GuideActionPopup::OnCloseClick));
        closeButton->SetDepth(1);
        icon = UIFactory::CreateSprite(
            go,
            AssetPaths::BundlePathMapped(std::string(n::kGuideActionItemKey) + n::kGuideActionIconSuffix,
                                         n::kGuideActionItemKey, n::kGuideActionIconFolder),
            kIconX, kIconY, 0, kIconSize, kIconSize);
        icon->SetDepth(1);
        infoLabel = UIFactory::CreateLabel(go, "", kInfoX, kInfoY, kLabelW, kLabelH, kLabelFont);
        infoLabel->SetDepth(1);
        infoLabel->SetOverflowMethod(kInfoOverflow);
        // The label is created with the common 100 by 30 size; the item line is then given a box
        // of 225 by 60.
        infoLabel->SetDimensions(kInfoW, kInfoH);
        infoLabel->SetText(ItemInfoText());
    } else if (kind == kKindChoice) {
        picture1001 = Picture(go, n::kGuideActionSecondPicture, kSecondPictureX, kSecondPictureY);
        picture1001->SetDepth(1);
        textLabel->SetText(Text(kChoiceText));
        actionButton->SetText(Text(kChoiceCaption));
    }
}

void GuideActionPopup::OnActionClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    auto& facade = framework::AppFacade::Instance();
    if (kind == kKindWindow)
        framework::Send(facade, framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kGuideActionWindowName, 0, 0, {}});
    else if (kind == kKindChoice)
        framework::Send(facade, GuideActionChoiceNote, kKindChoice);
    engine::Object::Destroy(gameObject());
}

void GuideActionPopup::OnCloseClick(engine::GameObject*) { engine::Object::Destroy(gameObject()); }

void GuideActionPopup::OnDestroy() {
    scene::SceneLookups::StoryLock = false;
    // Only the registered popup clears the handle, so a late OnDestroy of an older one can't
    // unregister its successor. Once the handle is empty, Show can build a new popup.
    if (Instance.get() == this) Instance = {};
    // picture1001 exists only for kind 1001, so each handle is tested before use. The loop goes
    // over addresses so that the reset reaches the members themselves.
    for (auto* view : {&background, &picture, &picture1001}) {
        if (*view) (*view)->Clear();
        *view = {};
    }
    if (icon) icon->DestroySprite();
    icon = {};
}

}  // namespace features
