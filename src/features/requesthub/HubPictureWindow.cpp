/*
 * Builds a dimmed layer whose picture and two pressable labels are created in code, and sends
 * clicks, link presses and map changes into one guarded Close. OnBuilt stores the local player's
 * map id before it registers WatchMap, which compares against that id at each firing. A link press
 * asks for another window first and then closes this one. The closing_ flag turns repeated closes
 * and late presses into no-ops, and both Close and OnDestroy take the map listener off the
 * channel.
 */
#include "features/requesthub/HubPictureWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "features/module26/Module26Page.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;

constexpr int32_t kZOffset = -500;
constexpr float kPictureX = 580, kPictureY = -290;
constexpr int32_t kLinkAX = 722, kLinkAY = -370, kLinkBX = 762, kLinkBY = -433;

std::shared_ptr<framework::EventChannel> Channel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// Gives 0 when there is no local player, so a window built on map 1200 also closes once the player
// is gone, because 0 differs from 1200.
int32_t OwnMapId() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

void OpenNamed(const char* name) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace

void HubPictureWindow::OnBuilt() {
    gameObject()->SetName(names::kHubPictureWindowName);
    mapId = OwnMapId();
    Build();
    // A repeat count of 0 keeps the watch firing until it is removed. mapId is already set here;
    // with its initial 0 the first firing on a real map would close the window.
    Channel()->AddListener(kWatchFrames, 0, framework::ChannelListener(this, &HubPictureWindow::WatchMap));
}

void HubPictureWindow::Build() {
    zOffset = kZOffset;
    if (closeButton) closeButton->gameObject()->SetActive(false);
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kHubStageRewardTouchSprite);
    if (background) {
        background->SetDimensions(kWidth, kHeight);
        background->SetColor(engine::Color{3 / 255.0f, 3 / 255.0f, 3 / 255.0f, 128 / 255.0f});
        auto collider = background->gameObject()->GetComponent<engine::BoxCollider>();
        if (!collider) collider = background->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetSize(engine::Vector3(float(kWidth), float(kHeight), 0));
        // The centre is half the size, (618, -370), so the box runs right and down from the
        // widget's origin.
        collider->SetCenter(engine::Vector3(float(kWidth) / 2, -float(kHeight) / 2, 0));
        uikit::UIEventRelay::Get(background->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &HubPictureWindow::OnBackgroundClicked);
        // The parent's collider is switched off so that clicks land on the background's own
        // collider.
        if (auto* parent = background->transform()->parent())
            if (auto parentCollider = parent->gameObject()->GetComponent<engine::BoxCollider>())
                parentCollider->SetEnabled(false);
    }
    engine::GameObject* content = contentRoot.get();
    picture = ui::UIFactory::AddChildComponent<ui::CellGroupView>(content, kPictureX, kPictureY, 0);
    if (picture) {
        picture->SetFlag(false);
        picture->SetTextureName(framework::AssetPaths::SimplePath(names::kHubPictureBundle));
        picture->SetDepth(uikit::UITools::NextWidgetDepth(content));
    }
    // Each label starts with empty text and gets a collider larger than its 100 by 30 area. The
    // object's name is what OnLinkPressed tells the links apart by.
    auto link = [&](const char* name, int32_t x, int32_t y, const engine::Vector3& centre,
                    const engine::Vector3& size) {
        auto label = ui::UIFactory::CreateLabel(content, "", x, y, 100, 30, 20);
        label->gameObject()->SetName(name);
        label->SetDepth(uikit::UITools::NextWidgetDepth(content));
        auto collider = label->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetCenter(centre);
        collider->SetSize(size);
        uikit::UIEventRelay::Get(label->gameObject())->onPress =
            uikit::UIBoolEventHandler::Callback(this, &HubPictureWindow::OnLinkPressed);
    };
    link(names::kHubPictureLinkA, kLinkAX, kLinkAY, {0, 10, 0}, {302, 49, 0});
    link(names::kHubPictureLinkB, kLinkBX, kLinkBY, {0, 8, 0}, {400, 50, 0});
}

void HubPictureWindow::WatchMap() {
    if (OwnMapId() != mapId) Close();
}

void HubPictureWindow::OnBackgroundClicked(engine::GameObject*) { Close(); }

void HubPictureWindow::OnLinkPressed(engine::GameObject* object, bool pressed) {
    // Only the press counts; the release arrives with pressed false and is dropped.
    if (!pressed || !object || closing_) return;
    if (object->name() == names::kHubPictureLinkB) {
        OpenNamed(names::kHubPictureLinkBWindow);
    } else if (object->name() == names::kHubPictureLinkA) {
        // The page is set before the open request, so it is in place when the panel is opened.
        Module26Page::OpenPage = 1;
        OpenNamed(n::kModule26PanelName);
    }
    Close();
}

void HubPictureWindow::Close() {
    if (closing_) return;
    // Set before the teardown, so a call that comes back in here returns at once.
    closing_ = true;
    if (picture) engine::Object::Destroy(picture->gameObject());
    picture = {};
    Channel()->RemoveListener(framework::ChannelListener(this, &HubPictureWindow::WatchMap));
    ui::WindowBase::Close();
}

void HubPictureWindow::OnDestroy() {
    // The map watch ends with the window.
    Channel()->RemoveListener(framework::ChannelListener(this, &HubPictureWindow::WatchMap));
    ui::WindowBase::OnDestroy();
}

}  // namespace features
