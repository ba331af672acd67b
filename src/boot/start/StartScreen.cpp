/*
 * Drives the title screen from waiting for the shared atlases to the sign-in. Start sets the UI
 * scale and background and has Build called, at once or repeatedly until the atlases exist; Build
 * wires the buttons and labels and starts the skin routine. That routine fills skinAtlas, then
 * either replays a stored login message or, outside the SDK-login packages, starts without a
 * press. OnStartPressed needs skinAtlas and leads to the SDK sign-in or to the own login panel,
 * which takes over the background. OnDestroy stops a routine still waiting and releases the skin
 * shared with that panel.
 */
#include "boot/start/StartScreen.h"

#include "boot/UIAssetLoader.h"
#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/LoginWidgets.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Download.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;

// The casts keep the division in floating point; as integers 1136 / 640 would give 1 and take the
// narrow branch. A 1920 x 1080 screen has aspect 1.78 and scale 1080 / 640 = 1.6875; a 960 x 720
// screen has aspect 1.33 and scale 960 / 960 = 1. Both sizes must be positive, as BackgroundSize
// divides by the result.
float StartScreen::UiScale(int32_t screenWidth, int32_t screenHeight) {
    float aspect = float(screenWidth) / float(screenHeight);
    return aspect >= 1.5f ? float(screenHeight) / float(kDesignHeight) : float(screenWidth) / float(kDesignWidthNarrow);
}

// Turns the screen height back into UI units and divides the picture's width by the growth over
// 640. For 1920 x 1080 the virtual height is 640, the ratio 1 and the result 1140 x 640. For 960 x
// 720 they are 720 and 1.125, so 1140 / 1.125 = 1013.3 is cut to 1013 x 720.
StartScreen::Size StartScreen::BackgroundSize(int32_t screenWidth, int32_t screenHeight) {
    float scale = UiScale(screenWidth, screenHeight);
    float virtualHeight = float(screenHeight) / scale;
    float ratio = virtualHeight / float(kDesignHeight);
    float width = float(kBackgroundWidth) / ratio;
    return Size{int32_t(width), int32_t(virtualHeight)};
}

// The service text is inserted as it stands because it is the host, while device, channel and
// extra are escaped so that characters such as & or = cannot split the query. The package is a
// plain number and needs no escaping.
std::string StartScreen::StartReportAddress(const std::string& service, const std::string& device,
                                            const std::string& channel, int32_t package, const std::string& extra) {
    std::string url = std::string(login::start::kReportPartA) + service + login::start::kReportPartB +
                      framework::EscapeQueryValue(device) + login::start::kReportPartC +
                      framework::EscapeQueryValue(channel) + login::start::kReportPartD + std::to_string(package);
    // An empty extra text drops its parameter altogether instead of sending it without a value.
    if (!extra.empty()) url += login::start::kReportPartE + framework::EscapeQueryValue(extra);
    return url;
}

// The skin routine calls this for the download, for the atlas lookup and for its error line, so
// the three agree on one address.
std::string StartScreen::SkinAddress() {
    return framework::AssetPaths::BundlePathMapped(login::kLoginBundle, "", login::kLoginBundleFolder) +
           login::start::kSkinSuffix;
}

// Start requests this path and OnDestroy releases it; both must use the same string for the
// release to match the request.
std::string StartScreen::StartBundlePath() {
    return framework::AssetPaths::BundlePath(login::kStartEffect, login::kEffectFolder);
}

// Runs the build now or by polling, and lays out the parts that do not depend on the shared
// atlases.
void StartScreen::Start() {
    if (engine::Transform* parent = transform()->parent())
        if (!parent->gameObject()->GetComponent<UIAssetLoader>()) parent->gameObject()->AddComponent<UIAssetLoader>();
    // The repeated call finds Build by its name, so it relies on the entry that RegisterStartTypes
    // makes under the same constant. Build itself ends the repetition.
    if (!ui::UIAssets::GetAtlasC())
        InvokeRepeating(kBuildMethod, kBuildRepeat, kBuildRepeat);
    else
        Build();
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    framework::SceneContext::UiScale = UiScale(w, h);
    const Size size = BackgroundSize(w, h);
    background = CreateTextureView(gameObject(), "", 0, 0, 0, size.width, size.height);
    background->SetTextureName(framework::AssetPaths::SimplePath(login::kServerBackground));
    background->SetDepth(-1);
    if (!SDKInterface::settingsFlag6) MakeStartEffect(gameObject());
    // Tells OnDestroy that there is a request to withdraw; a screen destroyed before reaching this
    // point releases nothing. The callback has an empty body and mainly identifies this screen's
    // request.
    bundleRequested_ = true;
    framework::ResourceLoader::Instance().LoadBundle(
        StartBundlePath(), framework::LoadCallback(this, &StartScreen::OnBundleLoaded), {}, {}, {}, 2);
}

// Called a second time by OpenOwnLogin with the login panel as parent; startEffect then refers to
// the newer effect.
void StartScreen::MakeStartEffect(engine::GameObject* parent) {
    startEffect = CreateEffect(parent, login::kStartEffect, login::kEffectFolder, 0, 0, kEffectZ);
}

// Safe to call repeatedly: it returns while the atlases are missing, and the built flag keeps the
// buttons and the skin routine from being made twice.
void StartScreen::Build() {
    if (!ui::UIAssets::GetAtlasC()) return;
    // Comes before the built check, so a further repeated call still ends the polling.
    CancelInvoke();
    if (built) return;
    built = true;
    // Without the scene's references both handles may stay null, which is why the uses below test
    // them.
    if (auto refs = GetComponent<StartSceneRefs>()) {
        versionLabel = refs->versionLabel;
        startSprite = refs->startSprite;
    }
    engine::Screen::SetSleepTimeout(-1);
    engine::Application::SetRunInBackground(true);
    if (SDKInterface::IsSdkLoginPackage()) {
        if (startSprite) startSprite->gameObject()->SetActive(false);
        // The loop makes both buttons with the same settings; x is -135 for the first and is
        // switched to 185 for the second.
        int32_t x = kSdkButtonAX;
        for (engine::Handle<ui::IconCell>* cell : {&sdkButtonA, &sdkButtonB}) {
            *cell = ui::UIFactory::CreateIconCell(
                gameObject(), login::objects::kSdkButton, login::objects::kSdkButton, login::objects::kSdkButton, "", x,
                kSdkButtonY, uikit::UIObjectEventHandler::Callback(this, &StartScreen::OnSdkButton),
                login::objects::kSdkButton, true);
            (*cell)->SetDepth(kSdkButtonDepth);
            (*cell)->SetSize(kSdkButtonWidth, kSdkButtonHeight);
            x = kSdkButtonBX;
        }
    } else if (startSprite) {
        engine::GameObject* button = startSprite->gameObject();
        auto swap = button->AddComponent<uikit::UIImageSwapButton>();
        swap->target = startSprite;
        swap->normalSpriteName = login::sprites::kStartNormal;
        swap->hoverSpriteName = login::sprites::kStartHover;
        uikit::UIEventRelay::Get(button)->onClick =
            uikit::UIObjectEventHandler::Callback(this, &StartScreen::OnStartPressed);
    }
    if (versionLabel)
        versionLabel->SetText(framework::BuiltinText::Get(login::start::kVersionTextKey) +
                              framework::BuildInfo::VersionText);
    for (const char* path : {login::objects::kVersionLabel, login::objects::kStartCaption})
        if (engine::Transform* child = transform()->Find(path))
            if (auto label = child->gameObject()->GetComponent<uikit::UILabel>())
                label->SetBitmapFont(ui::UIAssets::GetFont());
    // Started after startSprite has been taken from the references, because OnSkinLoaded puts the
    // atlas on that sprite.
    StartCoroutine(LoadSkinRoutine());
    ui::LiteralTable::Fill();
}

// Runs once per screen: skinState goes from 0 to 1 after the download and ends at -1, on failure
// as on success. A call in another state than 0 ends at once.
engine::IEnumerator StartScreen::LoadSkinRoutine() {
    if (skinState != 0) co_return;
    auto download = engine::Download::Get(SkinAddress());
    co_yield download;
    // OnDestroy sets the state to -1 while the download is pending, so the rest does not touch a
    // screen that is gone.
    if (skinState != 0) co_return;  // stopped meanwhile
    skinState = 1;
    engine::Handle<engine::AssetBundle> bundle = download->error().empty() ? download->assetBundle() : nullptr;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    if (bundle) atlas = ui::SkinAtlas::FromAddress(*bundle, SkinAddress());
    // Covers a failed download as well as a bundle without an atlas. skinAtlas stays null, so
    // OnStartPressed starts no login.
    if (!atlas) {
        skinState = -1;
        engine::Debug::LogError("start screen: the skin " + engine::Download::RedactUrl(SkinAddress()) +
                                " holds no atlas (" + download->error() + "); the start button keeps its look");
        if (bundle) bundle->Unload(false);
        co_return;
    }
    skinAtlas = atlas;
    // The argument false gives up the bundle but keeps the objects loaded from it, as the atlas is
    // used from here on.
    bundle->Unload(false);
    OnSkinLoaded();
    if (!SDKInterface::pendingLoginMessage.empty()) {
        // The message is taken out and the static cleared before it is handled, so it cannot be
        // handled a second time. The explicit clear is needed because a moved-from string has no
        // guaranteed content.
        std::string pending = std::move(SDKInterface::pendingLoginMessage);
        SDKInterface::pendingLoginMessage.clear();
        SDKInterface::HandleMessage(pending);
    } else if (!SDKInterface::IsSdkLoginPackage()) {
        // The null sender marks a start without a press, which plays no click sound.
        OnStartPressed(nullptr);
    }
    skinState = -1;
}

// Must run before any start, since the login panel takes its look from the shared atlas set here.
void StartScreen::OnSkinLoaded() {
    if (startSprite) {
        startSprite->SetAtlas(skinAtlas.get());
        startSprite->SetSpriteName(login::sprites::kStartNormal);
    }
    AccountLoginPanel::sharedAtlas = skinAtlas;
}

void StartScreen::OnStartPressed(engine::GameObject* sender) {
    if (skinAtlas) {
        if (SDKInterface::GetPlatformNumber() != 0) {
            const float now = engine::Time::realtimeSinceStartup();
            // With a first start at 2 s the sign-in goes out whatever the clock says; a press at 5
            // s is only 3 s later and is ignored, one at 7.5 s passes. An ignored press leaves
            // lastLoginTime alone, so it does not extend the wait.
            if (!signInRequested || now - lastLoginTime > kStartInterval) {
                signInRequested = true;
                lastLoginTime = now;
                using framework::services::SessionText;
                framework::services::SetSessionText(SessionFields::kUserId, std::string());
                engine::Debug::Log("start screen: signing in through the SDK");
                SDKInterface::Login();
                // Session texts that are not set become empty values in the address.
                lastReport_ = StartReportAddress(SessionText(SessionFields::kAccountServer).value_or(""),
                                                 SessionText(framework::DeviceInfo::kDeviceIdField).value_or(""),
                                                 SessionText(SessionFields::kChannel).value_or(""),
                                                 framework::services::SessionInt(SessionFields::kPackageId),
                                                 SDKInterface::settingsText5);
                // The answer is not read; the request is kept until it ends.
                report_ = engine::Download::Get(lastReport_);
                report_->SetThreadPriority(2);
            }
        } else {
            OpenOwnLogin();
        }
    }
    // Stands outside the checks above, so a real press clicks even when it is held back or the
    // skin is not in.
    if (sender) framework::SoundFacade::PlayWithSetting(login::kClickSound);
}

// Hides this screen and moves the background to the login panel, because a child of the hidden
// object would not be drawn.
void StartScreen::OpenOwnLogin() {
    gameObject()->SetActive(false);
    engine::Handle<AccountLoginPanel> panel = AccountLoginPanel::Show();
    engine::GameObject* panelObject = engine::GameObject::Find(login::objects::kLoginPanel).get();
    // When the lookup by name finds nothing, the panel returned by Show supplies the object.
    if (!panelObject && panel) panelObject = panel->gameObject();
    if (!panelObject) return;
    if (background) {
        background->transform()->SetParent(panelObject->transform());
        // Position and scale are reset after the change of parent, so the picture is centred and
        // unscaled under its new parent.
        background->transform()->SetLocalPosition(Vector3(0, 0, 0));
        background->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    if (!SDKInterface::settingsFlag6) MakeStartEffect(panelObject);
}

// Reverses the move made by OpenOwnLogin for the background alone; it neither activates this
// screen nor touches the effect.
void StartScreen::ReattachBackground() {
    if (!background) return;
    background->transform()->SetParent(transform());
    background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    background->transform()->SetLocalScale(Vector3(1, 1, 1));
}

void StartScreen::OnDestroy() {
    if (skinState != -1) skinState = -1;
    if (bundleRequested_)
        framework::ResourceLoader::Instance().ReleasePath(StartBundlePath(),
                                                          framework::LoadCallback(this, &StartScreen::OnBundleLoaded));
    // The skin goes with the screen that loaded it: its texture, and the
    // atlas's material and object made for it, which would otherwise hold
    // its pixels for the rest of the game. The login panel shares it until
    // then; when the login flow ends first, it has released it already.
    if (skinAtlas) {
        // The shared handle is cleared only while it still refers to this screen's atlas; one set
        // by somebody else stays.
        if (AccountLoginPanel::sharedAtlas.get() == skinAtlas.get()) AccountLoginPanel::sharedAtlas = nullptr;
        // Material and texture are fetched through the atlas, so this has to happen before its
        // object is destroyed.
        engine::Material* material = skinAtlas->GetMaterial();
        if (engine::Texture* texture = skinAtlas->GetTexture())
            engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
        if (material) engine::Resources::UnloadAsset(engine::Handle<engine::Object>(material));
        engine::Object::Destroy(skinAtlas->gameObject());
    }
    skinAtlas = nullptr;
}

// Adds StartScreen last, when StartSceneRefs already holds the sprite and the label that Build
// reads.
engine::Handle<StartScreen> BuildStartScreen(engine::GameObject* parent) {
    auto screen = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    screen->SetName(login::objects::kStartScreen);
    // Drawn over the login screens behind it until the start hides it.
    screen->AddComponent<uikit::UIRenderPanel>()->SetDepth(StartScreen::kPanelDepth);
    auto refs = screen->AddComponent<StartSceneRefs>();
    // The start button: the scene's sprite until the skin is in.
    auto button = ui::UIFactory::AddChildAt(screen.get(), 0, -200, 0);
    button->SetName(login::objects::kStartButton);
    refs->startSprite = button->AddComponent<uikit::UIAtlasSprite>();
    refs->startSprite->SetSpriteName(login::sprites::kStartNormal);
    refs->startSprite->SetDimensions(StartScreen::kStartButtonWidth, StartScreen::kStartButtonHeight);
    refs->startSprite->SetDepth(2);
    // The collider has the sprite's full 240 x 72 size, so the whole button takes touches.
    if (auto box = uikit::UITools::AddBoxCollider(button.get()))
        box->SetSize(Vector3(float(StartScreen::kStartButtonWidth), float(StartScreen::kStartButtonHeight), 0));
    auto caption = ui::UIFactory::CreateLabel(button.get(), login::start::kStartCaptionText, 0, 0,
                                              StartScreen::kStartButtonWidth - 20, 40, 30);
    caption->SetPivot(uikit::UIElementPivot::Center);
    caption->transform()->SetLocalPosition(Vector3(0, 0, 0));
    caption->gameObject()->SetName("StartCaption");
    caption->SetDepth(3);
    // The version label at the bottom right.
    auto version = ui::UIFactory::CreateLabel(screen.get(), "", 300, -280, 240, 30, 20);
    version->gameObject()->SetName(login::objects::kVersionLabel);
    version->SetDepth(3);
    refs->versionLabel = version;
    return screen->AddComponent<StartScreen>();
}

}  // namespace boot
