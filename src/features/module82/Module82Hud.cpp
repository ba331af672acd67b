#include "features/module82/Module82Hud.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100Data.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module43/Module43.h"
#include "features/module53/Module53Names.h"
#include "features/module65/Module65Data.h"
#include "features/module68/Module68.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/requesthub/HubSignal.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0373.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PlayerRef.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;
using engine::Vector2;
using engine::Vector3;
using ui::GameGlobals;
using ui::UIFactory;

namespace {

// ---- the player frame's layout (units of the frame's root)
constexpr float kFrameX = 5, kFrameY = -65;
constexpr int32_t kFrameW = 285, kFrameH = 120;
constexpr float kPortraitX = 57, kPortraitY = -57;
constexpr int32_t kPortraitW = 95, kPortraitH = 90;
constexpr float kBarOneX = 108, kBarOneY = -51, kBarTwoX = 98, kBarTwoY = -70;
constexpr int32_t kBarOneW = 125, kBarTwoW = 135, kBarH = 15;
constexpr int32_t kLevelX = 105, kNameGap = 107, kLabelRowY = -35;
constexpr int32_t kBarLabelX = 170, kBarOneLabelY = -59, kBarTwoLabelY = -78;
constexpr int32_t kPowerCaptionX = 100, kPowerY = -100, kPowerDigit = 12, kPowerBase = 143;
constexpr float kSlideOutDx = -300, kSlideOutDy = 190;
constexpr int32_t kFramePanelDepth = 12;
constexpr int32_t kPowerDigitHeight = 17;
constexpr float kPowerNumberX = 155;
constexpr int32_t kPowerCaptionTextId = 105452;
constexpr float kRatingX = 254, kRatingY = -75;
constexpr int32_t kRatingW = 44, kRatingH = 60, kRatingColliderW = 45, kRatingColliderH = 60;
constexpr float kCountX = 265, kCountY = -100;
constexpr int32_t kCountSize = 50;
// The effect over the frame shows for a minute (30 ticks a second).
constexpr int32_t kEffectTicks = 1800;
// ---- the target frame's layout
constexpr float kTargetGaugeX = 70, kTargetGaugeY = -58.5f, kTargetGaugeZ = 0.2f;
constexpr int32_t kTargetGaugeFirstW = 70, kTargetGaugeSecondW = 75;
constexpr float kTargetPortraitX = 32, kTargetPortraitY = -57;
constexpr int32_t kTargetPortraitSize = 67, kTargetRingSize = 68;
constexpr int32_t kTargetLevelX = 65, kTargetRowY = -40, kTargetPercentX = 82, kTargetPercentY = -59;
// ---- the feature menu
constexpr float kMenuSlideDx = 570, kMenuSlideDy = 360;
constexpr int32_t kMenuLayoutTicks = 10;
// The button swap: ticks until the effect loads, and while it shows.
constexpr int32_t kSwapDueTicks = 20;
constexpr int32_t kSwapShownTicks = 15;
constexpr float kToggleX = -13, kToggleY = -42;
constexpr int32_t kToggleSize = 60;
constexpr float kAutoX = 23, kAutoY = -340;
// ---- the tab panel
constexpr int32_t kTabStep = 72, kTabFirstX = 42;
constexpr int32_t kQuestListDepth = 50;  // below the tab row's middle
constexpr int32_t kTabPanelDepth = 4;
// Where SetShown puts the panel: up in view (higher on map 40006) or far below.
constexpr float kShownY = 100, kShownYMap40006 = 175, kHiddenY = -1000;
// ---- the entry row
constexpr float kRowUpY = -219, kRowDownY = -410;
constexpr int32_t kRowCellY = 50;
// ---- the side panel: the main slot and its ring
constexpr int32_t kRingSlotSize = 65;
constexpr float kMainSlotPressSeconds = 0.3f;
constexpr float kPanelSlideDx = 300, kPanelSlideDy = -250;
// The menu counter stands this far left of the scaled button.
constexpr int32_t kCounterDx = 45;

std::string Text(const char* key) { return framework::TextTable::GetText(key); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                                     int32_t size, int pivot, float z = 0) {
    auto label = UIFactory::CreateLabel(parent, "", x, y, w, h, size);
    if (label) {
        label->SetPivot(pivot);
        label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
        if (z != 0) label->transform()->SetLocalPosition(Vector3(float(x), float(y), z));
    }
    return label;
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth,
                                            uikit::UIObjectEventHandler::Callback onClick = nullptr) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y, std::move(onClick));
    if (s) {
        s->SetDimensions(w, h);
        s->SetDepth(depth);
    }
    return s;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// Tells the server that the window's feature badge was looked at: the
// feature id the badge table gives the window (none, or no badge table:
// nothing is sent).
void SendBadgeIdOf(const std::string& window) {
    int32_t id = 0;
    try {
        id = ui::FeatureBadgeState::IdForWindow(window);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("main screen: no feature badges: ") + e.what());
    }
    if (id != 0) framework::Send(framework::AppFacade::Instance(), Module82Note::SendFeatureId, id);
}

// The own character's rating (none: 0).
int32_t OwnRatingValue() {
    framework::PlayerData* own = framework::DataManager::Instance().LocalPlayer.get();
    const Module78State* state = own ? own->Modules.Find<Module78State>() : nullptr;
    return state && state->Rating ? *state->Rating : 0;
}

// A 64-bit value as the 32-bit health the gauge takes.
int32_t ClampToInt32(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string FormatThousands(int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -(value + 1) + 1 : value);
    std::string out;
    int32_t count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    if (negative) out.push_back('-');
    std::reverse(out.begin(), out.end());
    return out;
}

int32_t GaugePercent(int64_t value, int64_t maximum) {
    if (maximum == 0) return value > 0 ? 100 : 1;
    const float ratio = float(value) / float(maximum) * 100.0f;
    return std::clamp(int32_t(std::trunc(ratio)), 1, 100);
}

void SlideTo(engine::GameObject* object, Vector3 target, float seconds) {
    if (!object) return;
    tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(object),
                                  tween::TweenEngine::BuildArgs({"position", target, "duration", seconds, "local", true,
                                                                 "easing", tween::EasingKind::QuadOut}));
}

OwnFrameValues ReadOwnFrameValues() {
    OwnFrameValues v;
    if (auto own = framework::DataManager::Instance().LocalPlayer) {
        v.level = own->Level;
        v.name = own->ExtraText.value_or("");
        v.portrait = own->Field6;
        // The two maxima are the own record's (its stat record raises them);
        // the current values are what the own entity's changes report.
        v.maximumOne = own->Field14;
        v.maximumTwo = own->Field16;
    }
    if (auto entity = scene::ExistingOwnEntity()) {
        const scene::ActorData& values = entity->Values();
        v.valueOne = values.hp;
        v.valueTwo = values.secondStat;
        v.power = values.totalValue;
    }
    return v;
}

// ---------------------------------------------------------------- player frame

void Module82PlayerFrame::Build() {
    engine::GameObject* root = gameObject();
    if (!panel) {
        panel = root->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(kFramePanelDepth);
    }
    if (!barHolder) {
        barHolder = engine::GameObject::Create(n::kModule82BarHolderName);
        barHolder->SetLayer(root->layer());
        barHolder->transform()->SetParent(root->transform(), false);
        barHolder->transform()->SetLocalPosition(Vector3(0, 0, 0.2f));
        barHolder->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    uikit::UISpriteAtlas* shared = ui::UIAssets::GetAtlasB();
    if (!frame) {
        frame =
            UIFactory::CreateButton(barHolder.get(), n::kModule82PlayerFrameSprite, kFrameX, kFrameY, nullptr, shared);
        if (frame) {
            frame->transform()->SetLocalPosition(Vector3(kFrameX, kFrameY, 1));
            frame->SetDimensions(kFrameW, kFrameH);
            frame->SetPivot(3);
        }
    }
    auto bar = [&](const char* sprite, float bx, float by) {
        engine::Handle<uikit::UIAtlasSprite> made(
            UIFactory::CreateSpriteAt(barHolder.get(), shared, sprite, bx, by, 1, 0).get());
        if (made) {
            made->SetDimensions(1, kBarH);
            made->SetPivot(0);
        }
        return made;
    };
    if (!barOne) barOne = bar(n::kModule82PlayerBarOneSprite, kBarOneX, kBarOneY);
    if (!barTwo) barTwo = bar(n::kModule82PlayerBarTwoSprite, kBarTwoX, kBarTwoY);
    if (!barGauge) {
        barGauge = barHolder->AddComponent<scene::BarPairWidget>();
        barGauge->build = false;
        barGauge->firstBar = barOne;
        barGauge->secondBar = barTwo;
        barGauge->SetFullWidths(kBarOneW, kBarTwoW);
    }
    if (!portrait) {
        portrait =
            UIFactory::CreateCellGroupView(root, "", int32_t(kPortraitX), int32_t(kPortraitY), kPortraitW, kPortraitH);
        if (portrait) {
            portrait->SetPosition(kPortraitX, kPortraitY, -10);
            portrait->SetDepth(-1);
            portrait->SetFlag(true);
        }
    }
    if (!portraitFrame)
        portraitFrame =
            Sprite(root, n::kModule82PortraitFrameSprite, kPortraitX, kPortraitY, kPortraitW, kPortraitH, -2);
    if (!routeMarker) {
        routeMarker = UIFactory::AddChildComponent<scene::PkModePanel>(root, 0, 0, 0);
        if (routeMarker) routeMarker->gameObject()->SetName(n::kModule82RouteMarkerName);
    }
    if (!levelLabel) levelLabel = Label(root, kLevelX, kLabelRowY, 100, 30, 20, 3, -1);
    if (!nameLabel) nameLabel = Label(root, kLevelX + kNameGap, kLabelRowY, 160, 30, 20, 3, -1);
    if (!barOneLabel) barOneLabel = Label(root, kBarLabelX, kBarOneLabelY, 125, 20, 16, 4, -1);
    if (!barTwoLabel) barTwoLabel = Label(root, kBarLabelX, kBarTwoLabelY, 125, 20, 16, 4, -1);
    if (!rating) {
        rating = UIFactory::CreateRatingView(root, OwnRatingValue(), kRatingW, kRatingH, kRatingX, kRatingY);
        if (rating) {
            rating->gameObject()->SetName(n::kModule82RatingName);
            rating->SetDepth(3);
            auto collider = uikit::UITools::AddBoxCollider(rating->gameObject());
            if (collider) collider->SetSize(Vector3(float(kRatingColliderW), float(kRatingColliderH), 0));
            uikit::UIEventRelay::Get(rating->gameObject())->onClick = [this](engine::GameObject* clicked) {
                OnWindowButton(clicked);
            };
        }
    }
    if (!powerCaption) {
        powerCaption = UIFactory::CreateLabelStyled(root, framework::TextTable::GetTextById(kPowerCaptionTextId),
                                                    kPowerCaptionX, kPowerY, 100, 30, 20);
        if (powerCaption) {
            powerCaption->SetEffectStyle(2);
            powerCaption->SetDepth(uikit::UITools::NextWidgetDepth(root));
        }
    }
    if (!powerNumber) {
        powerNumber = UIFactory::AddChildComponent<ui::SpriteNumber>(root, kPowerNumberX, kPowerY, 0);
        if (powerNumber) {
            powerNumber->spacing = kPowerDigit;
            powerNumber->SetDigitSize(kPowerDigit, kPowerDigitHeight);
            powerNumber->prefix = n::kModule82PowerDigitPrefix;
            // The number stands where it is placed (its units digit there).
            powerNumber->keepAnchor = true;
            powerNumber->depth = uikit::UITools::NextWidgetDepth(root);
        }
    }
    // The anchor of the frame's effect, over the portrait; the effect shows
    // for a moment once the frame is built.
    if (!anchor) {
        anchor = UIFactory::AddChildAt(root, kPortraitX, kPortraitY, 0);
        anchor->SetName(n::kModule82PlayerFrameEffectAnchor);
        LoadEffect();
    }
    Refresh();
}

void Module82PlayerFrame::Refresh() {
    const OwnFrameValues v = ReadOwnFrameValues();
    if (portrait)
        portrait->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule82PortraitPrefix) + std::to_string(v.portrait) + n::kModule82PortraitSuffix));
    if (levelLabel) levelLabel->SetText(FormatThousands(v.level));
    if (nameLabel) {
        const int32_t levelWidth = levelLabel ? levelLabel->GetWidth() : 0;
        nameLabel->transform()->SetLocalPosition(Vector3(float(levelWidth + kNameGap), float(kLabelRowY), 0));
        nameLabel->SetText(
            framework::TextTable::Concat({n::kModule82NameTextPrefix, v.name, n::kModule82NameTextSuffix}));
    }
    if (powerNumber) {
        const int32_t power = ClampToInt32(v.power);
        powerNumber->SetNumber(power, "");
        powerNumber->SetPosition(kPowerDigit * int32_t(std::to_string(power).size()) + kPowerBase, kPowerY, 0);
    }
    if (lastPower >= 1 && !ui::LoadingOverlay::showing) {
        powerChange = v.power - lastPower;
        // The change pops up over the main screen, one change at a time.
        if (powerChange != 0 && !scene::SceneState::JumpBlocked && !scene::SceneState::IsMap40001() &&
            framework::SceneMath::MapIdText != n::kModule82PowerChangeExcludedMap)
            if (auto* popup = scene::ValueChangePopup::GetOrCreate())
                popup->RequestShow(int32_t(lastPower), int32_t(powerChange));
    }
    lastPower = v.power;
    RefreshBarOne();
    RefreshBarTwo(v.valueTwo);
}

void Module82PlayerFrame::RefreshBarOne() {
    const OwnFrameValues v = ReadOwnFrameValues();
    if (barGauge) barGauge->SetFirst(ClampToInt32(v.valueOne), ClampToInt32(v.maximumOne));
    if (barOneLabel) barOneLabel->SetText(std::to_string(v.valueOne) + "/" + std::to_string(v.maximumOne));
}

void Module82PlayerFrame::RefreshBarTwo(int64_t value) {
    barTwoValue = value;
    const OwnFrameValues v = ReadOwnFrameValues();
    if (barGauge) barGauge->SetSecond(value, v.maximumTwo);
    if (barTwoLabel) barTwoLabel->SetText(std::to_string(value) + "/" + std::to_string(v.maximumTwo));
}

void Module82PlayerFrame::ApplyRating(bool flag) {
    ratingFlag = flag;
    if (pending && !built) return;
    if (rating) rating->SetValue(OwnRatingValue());
    const auto own = framework::DataManager::Instance().LocalPlayer;
    GameGlobals::SetFeatureOpen(names::kModule38WindowName, flag && own && own->Level >= GuideSession::levelGate);
}

void Module82PlayerFrame::ShowEffect() {
    pending = true;
    if (!built) return;
    if (!effect) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule82FrameEffectBundle, n::kModule82FrameEffectFolder),
            framework::LoadCallback(this, &Module82PlayerFrame::OnEffectLoaded), {}, {}, {}, 2);
    } else {
        effect->SetActive(true);
        MainChannel()->AddListener(kEffectTicks, 1,
                                   framework::ChannelListener(this, &Module82PlayerFrame::OnEffectTimer));
    }
    pending = false;
}

void Module82PlayerFrame::OnEffectLoaded(framework::LoadParam& request) {
    if (effect) return;
    if (request.bundle) effect = request.bundle->InstantiateGameObject(n::kModule82FrameEffectBundle);
    if (!effect) {
        // Nothing to show: the next ShowEffect loads it again.
        engine::Debug::LogError(std::string("Module82PlayerFrame: no effect ") + n::kModule82FrameEffectBundle);
        return;
    }
    effect->SetName(n::kModule82FrameEffectName);
    effect->SetLayer(gameObject()->layer());
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition(Vector3(kPortraitX, kPortraitY, -20));
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    MainChannel()->AddListener(kEffectTicks, 1, framework::ChannelListener(this, &Module82PlayerFrame::OnEffectTimer));
}

void Module82PlayerFrame::OnEffectTimer() {
    if (effect) effect->SetActive(false);
}

void Module82PlayerFrame::SetCountState(int32_t count) {
    if (count == -1 && countState > 0) return;
    countState = count;
    if (!countButton) {
        auto made = UIFactory::CreateButton(gameObject(), n::kModule82CountButtonSprite, kCountX, kCountY);
        if (!made) return;
        made->SetDimensions(kCountSize, kCountSize);
        countButton = engine::Handle<engine::GameObject>(made->gameObject());
    }
    auto sprite = countButton->GetComponent<uikit::UIAtlasSprite>();
    if (!sprite) return;
    sprite->SetColor(count >= 1 ? engine::Color::white : engine::Color(0, 1, 1, 1));
    const auto own = framework::DataManager::Instance().LocalPlayer;
    if ((own && own->Level < 20) || scene::SceneState::IsMapBand600()) engine::Object::Destroy(sprite.get());
}

void Module82PlayerFrame::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82PlayerFrame::SetActive(bool active) { gameObject()->SetActive(active); }

void Module82PlayerFrame::Slide(bool show) {
    built = show;
    if (show) {
        SlideTo(gameObject(), Vector3(float(x), float(y), float(z)), GameGlobals::SlideInTime);
        if (pending) {
            ApplyRating(ratingFlag);
            ShowEffect();
        }
    } else {
        SlideTo(gameObject(), Vector3(x + kSlideOutDx, y + kSlideOutDy, float(z)), GameGlobals::SlideOutTime);
    }
}

void Module82PlayerFrame::ShowRatingVisible(bool visible) {
    if (rating) rating->gameObject()->SetActive(visible);
}

std::string Module82PlayerFrame::ExpiryDate(int64_t unixSeconds) {
    const std::time_t moment = std::time_t(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

void Module82PlayerFrame::ShowExpiryTip() {
    const std::string value =
        expirySeconds < 1
            ? framework::TextTable::GetTextById(107539)
            : framework::TextTable::Format({framework::TextTable::GetTextById(10738), ExpiryDate(expirySeconds)});
    const std::string text = framework::TextTable::Format({framework::TextTable::GetTextById(107538), value});
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance()) popup->Show(text, "", 510, 300, 20, 0, 0, true);
}

bool Module82PlayerFrame::FrameButtonsAct() {
    if (scene::MainScene::CurrentSceneName == n::kModule82FrameIdleScene) return false;
    if (scene::SceneState::JumpBlocked) {
        ui::NoticeManager::Instance().Show(n::kModule82FrameBlockedText);
        return false;
    }
    return true;
}

std::string Module82PlayerFrame::PointsTipText() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return {};
    auto value = [&](int32_t key) {
        const auto it = own->Values.Values.find(key);
        return it == own->Values.Values.end() ? int32_t(0) : int32_t(it->second);
    };
    std::string shown;
    if (value(n::kModule82OwnPointsUnlimitedKey) != 0) {
        shown = framework::TextTable::GetTextById(106402);
    } else {
        const int32_t points = value(n::kModule82OwnPointsKey);
        const std::string limit = ui::GameObjectUtil::FormatNumber(value(n::kModule82OwnPointsLimitKey));
        shown = (points >= 11 ? ui::GameObjectUtil::FormatNumber(points) : std::to_string(points)) +
                n::kModule82PointsSeparator + limit;
    }
    return framework::TextTable::Format(
        {framework::TextTable::GetTextById(106401), shown, "10", std::to_string(own->Level * 90 + 500)});
}

void Module82PlayerFrame::ShowPointsTip() {
    framework::SoundFacade::PlayFixed2();
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(PointsTipText(), framework::TextTable::GetTextById(106400), 350, 230, 20, 0, 0, true);
}

void Module82PlayerFrame::OnWindowButton(engine::GameObject*) {
    if (!FrameButtonsAct()) return;
    framework::SoundFacade::PlayFixed2();
    framework::WindowOpenRequest request;
    request.windowName = n::kModule82NoticeFeatureWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

void Module82PlayerFrame::LoadEffect() {
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82PlayerFrameEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82PlayerFrame::OnAnchorEffectLoaded));
}

void Module82PlayerFrame::OnAnchorEffectLoaded(framework::LoadParam& loaded) {
    if (loaded.bundle && anchor) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82PlayerFrameEffect)) {
            effectObject = copy;
            engine::Transform* t = copy->transform();
            t->SetParent(anchor->transform(), false);
            t->SetLocalScale(Vector3(1, 1, 1));
            t->SetLocalPosition(Vector3(0, 0, 0));
            copy->SetActive(true);
            // Two seconds at the main loop's 30 frames a second.
            framework::EventChannels::Get(framework::kMainChannelName)
                ->AddListener(60, 1, framework::ChannelListener(this, &Module82PlayerFrame::HideEffect));
        }
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82PlayerFrameEffect, n::kModule82EffectFolder));
}

void Module82PlayerFrame::HideEffect() {
    if (effectObject) effectObject->SetActive(false);
}

void Module82PlayerFrame::SetAnchorHidden(bool hidden) {
    if (anchor) anchor->SetActive(!hidden);
}

void Module82PlayerFrame::ShowRootMark(bool shown) {
    if (shown && !rootMark) {
        rootMark = Sprite(gameObject(), n::kModule82MarkSprite, 28, -20, 15, 15, 3);
        if (rootMark) rootMark->gameObject()->SetName("Module82RootMark");
    } else if (!shown && rootMark) {
        engine::Object::Destroy(rootMark->gameObject());
        rootMark = {};
    }
}

void Module82PlayerFrame::ShowRatingMark(bool shown) {
    if (shown && !ratingMark) {
        ratingMark = Sprite(rating ? rating->gameObject() : gameObject(), n::kModule82MarkSprite, rating ? 15 : 269,
                            rating ? 25 : -50, 15, 15, 5);
        if (ratingMark) ratingMark->gameObject()->SetName("Module82RatingMark");
    } else if (!shown && ratingMark) {
        engine::Object::Destroy(ratingMark->gameObject());
        ratingMark = {};
    }
}

engine::GameObject* Module82PlayerFrame::PortraitObject() const { return portrait ? portrait->gameObject() : nullptr; }

// ---------------------------------------------------------------- target frame

void Module82Item::Build(uikit::UIObjectEventHandler::Callback onPortraitClick) {
    engine::GameObject* root = gameObject();
    gauge = UIFactory::AddChildComponent<scene::BarPairWidget>(root, 0, 0, 0);
    if (gauge) {
        gauge->gameObject()->SetName(n::kModule82TargetGaugeName);
        gauge->transform()->SetLocalPosition(Vector3(kTargetGaugeX, kTargetGaugeY, kTargetGaugeZ));
        gauge->SetFullWidths(kTargetGaugeFirstW, kTargetGaugeSecondW);
    }
    portrait = UIFactory::CreateCellGroupView(root, "", int32_t(kTargetPortraitX), int32_t(kTargetPortraitY),
                                              kTargetPortraitSize, kTargetPortraitSize);
    if (portrait) {
        portrait->SetPosition(kTargetPortraitX, kTargetPortraitY, 0);
        portrait->SetDepth(-1);
        portrait->clickHandler = onPortraitClick ? std::move(onPortraitClick)
                                                 : [this](engine::GameObject* clicked) { OnPortraitClick(clicked); };
        portrait->SetFlag(true);
        portrait->SetClickable(true);
    }
    // The ring under the portrait.
    // The ring under the portrait; a tap on it is the frame's own.
    portraitFrame =
        Sprite(root, n::kModule82PortraitFrameSprite, kTargetPortraitX - 2, kTargetPortraitY, kTargetRingSize,
               kTargetRingSize, -2, uikit::UIObjectEventHandler::Callback(this, &Module82Item::OnClick));
    if (portraitFrame) portraitFrame->gameObject()->SetName(n::kModule82PortraitFrameSprite);
    levelLabel = Label(root, kTargetLevelX, kTargetRowY, 100, 30, 18, 3, -1);
    if (levelLabel) levelLabel->gameObject()->SetName(n::kModule82TargetLevelLabelName);
    nameLabel = Label(root, kTargetLevelX + 25, kTargetRowY, 100, 30, 18, 3, -1);
    if (nameLabel) nameLabel->gameObject()->SetName(n::kModule82TargetNameLabelName);
    percentLabel = Label(root, kTargetPercentX, kTargetPercentY, 100, 30, 16, 3, -1);
    if (percentLabel) percentLabel->gameObject()->SetName(n::kModule82TargetPercentLabelName);
    SetEntity(nullptr);
}

void Module82Item::OnClick(engine::GameObject*) {
    if (!data || data->Kind != kPlayerKind) return;
    if (scene::SceneState::IsMap40005() || scene::SceneState::IsMapBand600()) return;
    auto record = std::make_shared<ui::PlayerRef>();
    record->name = data->ExtraText.value_or("");
    record->id = data->EntityId;
    if (const auto* player = dynamic_cast<const framework::PlayerData*>(data.get())) record->level = player->Level;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    if (scene::SceneState::UseAltPopup) {
        record->modeFlag = 1;
        popup->Show(&ui::ObjectPairPopup::OptionsA(), record);
        popup->transform()->SetLocalPosition(Vector3(-136, 105, 0));
    } else {
        popup->Show(&ui::ObjectPairPopup::OptionsB(), record);
        popup->transform()->SetLocalPosition(Vector3(-136, 176, 0));
    }
}

void Module82Item::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82Item::Refresh(bool shown) {
    bool visible = false;
    if (shown && gauge && ui::EntityRegistry::Get(gauge->EntityId))
        if (const auto* actor = dynamic_cast<const scene::ActorData*>(data.get())) visible = !actor->frameHidden;
    gameObject()->SetActive(visible);
}

void Module82Item::RefreshChecked(bool shown) {
    if (framework::SceneMath::MapIdText == n::kModule82TargetFrameExcludedMap) return;
    if (scene::SceneState::JumpBlocked && shown) return;
    Refresh(shown);
}

void Module82Item::SetEntity(const std::shared_ptr<framework::EntityData>& entity) {
    if (!entity || !entity->ExtraText || dynamic_cast<const scene::PlacedObjectData*>(entity.get())) return;
    data = entity;
    if (const auto* player = dynamic_cast<const framework::PlayerData*>(entity.get())) {
        if (portrait)
            portrait->SetTextureName(framework::AssetPaths::SimplePath(
                std::string(n::kModule82PortraitPrefix) + std::to_string(player->Field6) + n::kModule82PortraitSuffix));
        if (levelLabel) levelLabel->SetText(FormatThousands(player->Level));
    } else {
        // An entity without a portrait keeps the frame's other contents.
        if (!entity->PortraitKey) return;
        if (portrait)
            portrait->SetTextureName(framework::AssetPaths::SimplePath(
                std::string(n::kModule82PortraitPathPrefix) + *entity->PortraitKey + n::kModule82IconPathSuffix));
    }
    if (nameLabel)
        nameLabel->SetText(
            framework::TextTable::Concat({n::kModule82NameTextPrefix, *entity->ExtraText, n::kModule82NameTextSuffix}));
    const auto* actor = dynamic_cast<const scene::ActorData*>(entity.get());
    if (!actor) return;
    if (levelLabel) levelLabel->SetText(FormatThousands(actor->level));
    if (nameLabel && levelLabel)
        nameLabel->transform()->SetLocalPosition(
            Vector3(float(levelLabel->GetWidth() + kTargetLevelX + 2), float(kTargetRowY), 0));
    const std::string percent =
        actor->hp != 0 ? std::to_string(GaugePercent(actor->hp, actor->maxHp)) : Text(n::kModule82TextZeroHealth);
    if (percentLabel) percentLabel->SetText(percent + Text(n::kModule82TextPercentSuffix));
    if (!gauge) return;
    gauge->SetFirst(actor->hp, actor->maxHp);
    gauge->SetSecond(100, 100);
    if (gauge->EntityId != entity->EntityId) {
        gauge->EntityId = entity->EntityId;
        gauge->SyncBars(false);
        ++syncs;
    }
}

void Module82Item::SetGauge(int64_t value, int64_t maximum) {
    if (percentLabel)
        percentLabel->SetText(std::to_string(GaugePercent(value, maximum)) + Text(n::kModule82TextPercentSuffix));
    // The values are an actor's health (32-bit).
    if (gauge) gauge->SetFirst(ClampToInt32(value), ClampToInt32(maximum));
}

void Module82Item::OnPortraitClick(engine::GameObject*) {
    const auto* player = dynamic_cast<const framework::PlayerData*>(data.get());
    if (!player) return;
    engine::Handle<engine::GameObject> popup = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    popup->SetName(n::kModule82TargetPopupName);
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = player->ExtraText.value_or("");
    target->id = player->EntityId;
    target->level = player->Level;
    engine::Handle<ui::PlayerActionMenu> menu = popup->AddComponent<ui::PlayerActionMenu>();
    menu->SetTarget(target, nullptr, 0);
    menu->SetPosition(kTargetPortraitX, kTargetPortraitY - 60, 0);
}

// ---------------------------------------------------------------- feature menu

std::vector<Module82MenuRow> ReadMenuRows(const framework::JsonValue* table, std::size_t* brokenRow) {
    std::vector<Module82MenuRow> rows;
    if (brokenRow) *brokenRow = 0;
    if (!table || !table->IsObject()) return rows;
    const auto& members = table->AsObject();
    for (std::size_t key = 1; key <= members.size(); ++key) {
        const framework::JsonValue* row = members.Find(std::to_string(key));
        if (!row) continue;
        if (!row->IsObject()) {
            if (!brokenRow) continue;
            *brokenRow = key;
            break;
        }
        const auto& cells = row->AsObject();
        Module82MenuRow r;
        auto text = [&](const char* path) {
            const framework::JsonValue* f = cells.Find(path);
            return f && f->IsString() ? f->AsString() : std::string();
        };
        auto number = [&](const char* path) {
            const framework::JsonValue* f = cells.Find(path);
            if (f && f->IsInt()) return int32_t(f->AsInt());
            if (f && f->IsString()) {
                try {
                    return int32_t(std::stoi(f->AsString()));
                } catch (const std::exception&) {}
            }
            return int32_t(0);
        };
        r.name = text(n::kModule82MenuNamePath);
        r.level = number(n::kModule82MenuLevelPath);
        r.kind = number(n::kModule82MenuKindPath);
        r.icon = text(n::kModule82MenuIconPath);
        if (!r.name.empty()) rows.push_back(std::move(r));
    }
    return rows;
}

void Module82FeatureMenu::Build() {
    instance = this;
    engine::GameObject* root = gameObject();
    home = Vector3(float(155 - kSize / 2), float(-175 - kSize / 2), 0);
    listOneHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    listOneHolder->SetName(n::kModule82ListOneHolder);
    listTwoHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    listTwoHolder->SetName(n::kModule82ListTwoHolder);
    // The guide overlay's anchor, at the menu's expand toggle.
    UIFactory::AddChildAt(root, kToggleX, kToggleY, 0)->SetName(n::kGuideOverlayAnchor);
    // The toggle shows its normal look while the rows are out, the folded
    // one while they are folded.
    toggleCell =
        UIFactory::CreateIconCell(listTwoHolder.get(), n::kModule82ToggleCell, n::kModule82ToggleSprite,
                                  n::kModule82ToggleFoldedSprite, "", int32_t(kToggleX), int32_t(kToggleY),
                                  uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnExpandToggle),
                                  GameGlobals::kScaledButtonAtlas, true);
    if (toggleCell) toggleCell->SetSize(kToggleSize, kToggleSize);
    if (!counter) {
        counter = UIFactory::AddChildComponent<MenuCounterWidget>(root, 0, 0, 0);
        counter->gameObject()->SetName(n::kModule82CounterName);
    }
    scaledButton = GameGlobals::CreateScaledButton(root, n::kModule82ScaledButton, n::kModule82PanelSprite,
                                                   n::kModule82PanelSprite, "", 50, 40, 0, 0, true);
    if (scaledButton)
        scaledButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnScaledButton);
    autoGroup = UIFactory::AddChildAt(root, home.x, home.y, 0);
    autoGroup->SetName(n::kModule82AutoGroupName);
    autoButton =
        UIFactory::CreateButton(root, n::kModule82AutoOffSprite, kAutoX, kAutoY,
                                uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnAutoButton));
    if (autoButton) {
        autoButton->transform()->SetLocalPosition(Vector3(kAutoX, kAutoY, -10));
        autoButton->SetDepth(2);
    }
    if (scaledButton) scaledButton->SetPosition(home.x, home.y, -10);
    suppressed = false;
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
    PlaceAutoButton(autoShown);
    auto table = framework::ConfigTables::Instance().Get(n::kModule82MenuTable);
    if (table && table->IsObject()) menuTable = table;
    if (auto own = framework::DataManager::Instance().LocalPlayer; own && own->MapId == 60100) own->Level = 1;
    BuildEntries();
    BuildGroups();
    ready = true;
    RefreshIfReady();
    // Module16's state and rewards, then the menu's own state.
    framework::Send(framework::AppFacade::Instance(), Module16Notes::RequestState);
    framework::Send(framework::AppFacade::Instance(), Module16Notes::RequestRewards);
    framework::Send(framework::AppFacade::Instance(), Module82Note::RequestMenuState);
}

void Module82FeatureMenu::OnScaledButton(engine::GameObject* clicked) { OnEntryClick(clicked); }

// The kept map flag (true until the first map's refresh) and a layout.
void Module82FeatureMenu::RefreshIfReady() {
    if (!ready) return;
    Refresh(mapFlag);
    RequestLayout();
}

void Module82FeatureMenu::SetSuppressed(bool flag) {
    suppressed = flag;
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetCellsEnabled(bool enabled) {
    for (const auto* list : {&listOne, &listTwo})
        for (const engine::Handle<ui::IconCell>& cell : *list)
            if (cell) cell->SetEnabled(enabled);
}

void Module82FeatureMenu::RefreshGroupOne() {
    if (groupOne) groupOne->RebuildEntries();
}

void Module82FeatureMenu::RefreshGroupBadge() {
    if (!groupOne) return;
    ui::IconCell* entry = groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    if (!entry || !entry->gameObject()->activeSelf()) return;
    if (boot::StartupState::ListPassStarted && !boot::StartupState::StartFlag) entry->ShowBadge(true);
}

std::optional<bool> Module82FeatureMenu::SpecialButtonRule(const std::string& name, bool allowed, bool active) const {
    auto open = [](const char* feature) { return GameGlobals::IsFeatureOpen(feature, false); };
    // The rows that only ever switch their button off.
    const std::pair<const char*, bool> offOnly[] = {{n::kModule82HubEntry, GameGlobals::ShowSwitchEntryA},
                                                    {"SwitchEntryB", GameGlobals::ShowSwitchEntryB},
                                                    {"Module14Window", GameGlobals::ShowSwitchEntryC}};
    for (const auto& [button, on] : offOnly)
        if (name == button) return allowed && on && active;
    const std::pair<const char*, const char*> byFeature[] = {
        {n::kModule06WindowName, n::kModule06WindowName},
        {"Module16Panel", n::kModule82Module16PanelFeature},
        {"Module17Window", "Module17Window"},
        {"Module62Window", "Module62Window"},
        {n::kModule82Module24LinkEntry, "Module24Window"},
        {Module82IconGroupOne::kAnchorEntry, Module82IconGroupOne::kFeature},
        {Module82IconGroupTwo::kAnchorEntry, Module82IconGroupTwo::kFeature}};
    for (const auto& [button, feature] : byFeature)
        if (name == button) return allowed && open(feature);
    if (name == "Module77Window") return GameGlobals::ShowPreviewEntry && !open("Module62Window");
    return std::nullopt;
}

void Module82FeatureMenu::RefreshSpecialButtons() {
    // Module17's feature follows the group-B flag and its switch first.
    if (FindEntry("Module17Window"))
        GameGlobals::SetFeatureOpen("Module17Window", featureFAllowed && GameGlobals::AllowFeatureF);
    if (ui::IconCell* cell = FindEntry("Module62Window"); cell && !cell->effectShown)
        cell->SetEffect(Module62MarkerFlag);
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list) {
            if (!cell) continue;
            engine::GameObject* object = cell->gameObject();
            if (auto shown = SpecialButtonRule(object->name(), UpdateMapFlag(), object->activeSelf()))
                object->SetActive(*shown);
        }
    const bool allowed = UpdateMapFlag();
    if (listOneHolder) listOneHolder->SetActive(allowed);
    if (listTwoHolder) listTwoHolder->SetActive(allowed);
    RequestLayout();
}

void Module82FeatureMenu::RemoveFixedButton() {
    if (ui::IconCell* cell = FindEntry("Module40SecondWindow")) RemoveEntry(cell);
    RequestLayout();
}

void Module82FeatureMenu::ShowSwitchButton() {
    if (ui::IconCell* cell = FindEntry("Module77Window")) cell->gameObject()->SetActive(GameGlobals::ShowPreviewEntry);
    RequestLayout();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::ShowSwitchButton));
}

void Module82FeatureMenu::HideSwitchButton() {
    if (ui::IconCell* cell = FindEntry("Module77Window")) cell->gameObject()->SetActive(false);
    RequestLayout();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::HideSwitchButton));
}

void Module82FeatureMenu::ScheduleButtonSwap(const std::string& name) {
    swapName = name;
    MainChannel()->AddListener(kSwapDueTicks, 1, framework::ChannelListener(this, &Module82FeatureMenu::OnSwapDue));
}

void Module82FeatureMenu::OnSwapDue() {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{"Module62Window", -1, 2, {}});
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82SwapEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82FeatureMenu::OnSwapEffectLoaded), {}, {}, {}, 2);
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::OnSwapDue));
}

void Module82FeatureMenu::OnSwapEffectLoaded(framework::LoadParam& loaded) {
    ui::IconCell* button = FindEntry(swapName);
    if (button && loaded.bundle) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82SwapEffect)) {
            swapEffect = copy;
            engine::Transform* t = copy->transform();
            t->SetParent(transform(), false);
            t->SetLocalScale(Vector3(1, 1, 1));
            copy->SetName(n::kModule82SwapEffectObject);
            t->SetLocalPosition(button->transform()->localPosition());
            ui::GameObjectUtil::RefreshShaders(t, false);
            button->gameObject()->SetActive(false);
            MainChannel()->AddListener(kSwapShownTicks, 1,
                                       framework::ChannelListener(this, &Module82FeatureMenu::EndSwapEffect));
        }
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82SwapEffect, n::kModule82EffectFolder));
}

void Module82FeatureMenu::EndSwapEffect() {
    if (swapEffect) engine::Object::Destroy(swapEffect.get());
    swapEffect = {};
    RequestLayout();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::EndSwapEffect));
}

void Module82FeatureMenu::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82FeatureMenu::BuildEntries() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        if (row.name == kModule05Entry) GameGlobals::SetFeatureOpen(kModule05Entry, level >= row.level);
        if (level < row.level) continue;
        if (row.kind != 1 && row.kind != 4) continue;
        if (FindEntry(row.name)) continue;
        if (ui::IconCell* cell = CreateEntry(row.name, row.kind == 1 ? 1 : 2)) {
            cell->SetDepth(2);
            // The built entry keeps its table row.
            uikit::UIEventRelay::Get(cell->gameObject())->userData = engine::Value(row);
        }
    }
    RefreshGroupBadge();
    RefreshSpecialButtons();
}

ui::IconCell* Module82FeatureMenu::FindEntry(const std::string& name) const {
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list)
            if (cell && cell->gameObject()->name() == name) return cell.get();
    return nullptr;
}

ui::IconCell* Module82FeatureMenu::LocateButton(const std::string& name) {
    locatedName = name;
    ui::IconCell* found = FindEntry(name);
    if (!found) {
        if (groupTwo && groupTwo->FindEntry(name))
            found = groupTwo->anchor.get();
        else if (groupOne && groupOne->FindEntry(name))
            found = groupOne->anchor.get();
    }
    locatedButton = found ? engine::Handle<ui::IconCell>(found) : engine::Handle<ui::IconCell>();
    if (found && !found->gameObject()->activeSelf()) RevealLocated();
    return locatedButton.get();
}

int32_t Module82FeatureMenu::VisibleIndexOf(const std::string& name) const {
    int32_t shown = 0;
    for (const auto& cell : listOne) {
        if (!cell) continue;
        if (cell->gameObject()->name() == name) return shown;
        if (cell->gameObject()->activeSelf()) ++shown;
    }
    return -1;
}

void Module82FeatureMenu::RevealLocated() {
    if (!locatedButton) return;
    // The entries after it make room by tween; it stands in its slot at once.
    const int32_t at = VisibleIndexOf(locatedButton->gameObject()->name());
    int32_t moved = 0;
    for (std::size_t k = 0; at >= 0 && k < listOne.size(); ++k) {
        const auto& cell = listOne[k];
        if (!cell || int32_t(k) <= at || !cell->gameObject()->activeSelf()) continue;
        const Vector3 slot = GridPosition(gridAnchor, at + ++moved, 1);
        tween::TweenEngine::StartMove(
            engine::Handle<engine::GameObject>(cell->gameObject()),
            tween::TweenEngine::BuildArgs(
                {"position", Vector3(slot.x, slot.y, -10), "duration", GameGlobals::BarSlideTime, "local", true}));
    }
    locatedButton->gameObject()->SetActive(true);
    RequestLayout();
    if (at >= 0) {
        const Vector3 slot = GridPosition(gridAnchor, at, 1);
        locatedButton->SetPosition(slot.x, slot.y, -10);
    }
}

void Module82FeatureMenu::GuideToLocated(bool stop) {
    if (stop)
        GuideSession::End();
    else if (locatedButton)
        GuideSession::Start(locatedButton->gameObject(), {}, 0, 0.01f);
}

ui::IconCell* Module82FeatureMenu::CreateEntry(const std::string& name, int32_t list) {
    const bool first = list == 1;
    auto& cells = first ? listOne : listTwo;
    const Vector3 at = GridPosition(gridAnchor, int32_t(cells.size()), first ? 1 : 2);
    auto cell = GameGlobals::CreateScaledButton(
        first ? listOneHolder.get() : listTwoHolder.get(), name, std::string(n::kModule82ButtonSpritePrefix) + name,
        n::kModule82ButtonSecondSprite, "", kCellSize, kCellSize, int32_t(at.x), int32_t(at.y), true);
    if (!cell) return nullptr;
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnEntryClick);
    cells.push_back(cell);
    RequestLayout();
    return cell.get();
}

void Module82FeatureMenu::RemoveEntry(ui::IconCell* entry) {
    bool held = false;
    for (auto* list : {&listOne, &listTwo}) {
        const auto at = std::find_if(list->begin(), list->end(), [&](const auto& c) { return c.get() == entry; });
        if (entry && at != list->end()) {
            list->erase(at);
            held = true;
        }
    }
    // The whole object goes: the cell's sprite would stay on screen without it.
    if (held) {
        entry->DestroyCell();
        engine::Object::Destroy(entry->gameObject());
    }
    RequestLayout();
}

void Module82FeatureMenu::PlaceAutoButton(bool show) {
    autoShown = show;
    int32_t mapId = 0;
    const bool known = scene::SceneState::TryCurrentMapId(mapId);
    const bool twin = known && (mapId == 30001 || mapId == 30101);
    if (show) {
        if (autoGroup)
            autoGroup->transform()->SetLocalPosition(twin ? Vector3(home.x - kAutoGroupOffset, home.y, 0)
                                                          : Vector3(home.x, home.y + kAutoGroupOffset, 0));
        if (scaledButton) scaledButton->SetPosition(home.x, home.y - 15, -10);
        if (autoButton && !(known && mapId == 60100)) autoButton->gameObject()->SetActive(true);
    } else if (scaledButton) {
        scaledButton->SetPosition(home.x, home.y, -10);
    }
    if (autoGroup) autoGroup->SetActive(show);
    if (scaledButton &&
        (scene::SceneState::IsMap50001() || scene::SceneState::IsMap30102() || scene::SceneState::IsMap60200()))
        scaledButton->gameObject()->SetActive(false);
}

void Module82FeatureMenu::ShowAutoButton() {
    autoPlaced = true;
    PlaceAutoButton(autoShown);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetButtonEffects(bool on) {
    if (!gameObject()->activeInHierarchy()) return;
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list)
            if (cell) cell->SetEffectActive(on);
}

Vector3 Module82FeatureMenu::GridPosition(engine::Vector2 anchor, int32_t index, int32_t list) {
    if (list == 1) return Vector3(anchor.x - float(kStep * index), anchor.y, 0);
    return Vector3(anchor.x - float(kStep * (index % 5)), anchor.y - float(kStep * (index / 5 + 1)), 0);
}

bool Module82FeatureMenu::UpdateMapFlagFor(int32_t mapId) {
    return mapId < 20001 || mapId == 30001 || mapId == 30101 || mapId == 40103 || mapId == 40104 || mapId == 40113;
}

bool Module82FeatureMenu::UpdateMapFlag() {
    int32_t mapId = 0;
    if (!scene::SceneState::TryCurrentMapId(mapId)) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        mapId = own ? own->MapId : 0;
    }
    mapFlag = UpdateMapFlagFor(mapId);
    return mapFlag;
}

bool Module82FeatureMenu::EntryVisible(const std::string& name, int32_t list, bool flag) {
    auto open = [](const char* feature) { return GameGlobals::IsFeatureOpen(feature, false); };
    if (list == 1) {
        for (const auto& [entry, feature] : kListOneFeatureEntries)
            if (name == entry) return flag && open(feature);
        if (name == kPreviewEntry) return GameGlobals::ShowPreviewEntry && !open(kFeatureA);
        if (const auto rule = SpecialButtonRule(name, flag, flag)) return *rule;
        return flag;
    }
    if (name == kFeatureDEntry) return open(kFeatureD);
    if (name == kModule36Entry) return flag && open("Module36Window") && GameGlobals::ShowModule36Entry;
    if (name == kFeatureEEntry) return flag && open(kFeatureE);
    if (name == kFeatureFEntry) {
        GameGlobals::SetFeatureOpen(kFeatureF, featureFAllowed && GameGlobals::AllowFeatureF);
        return open(kFeatureF);
    }
    const std::pair<const char*, bool> switched[] = {{n::kModule82HubEntry, GameGlobals::ShowSwitchEntryA},
                                                     {"SwitchEntryB", GameGlobals::ShowSwitchEntryB},
                                                     {"SwitchEntryC", GameGlobals::ShowSwitchEntryC},
                                                     {"SwitchEntryD", GameGlobals::ShowSwitchEntryD}};
    for (const auto& [entry, on] : switched)
        if (name == entry) return flag && on;
    // The tap dispatcher's fixed buttons keep their own rules here too.
    if (const auto rule = SpecialButtonRule(name, flag, flag)) return *rule;
    return flag;
}

void Module82FeatureMenu::Refresh(bool flag) {
    mapFlag = flag;
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (group) group->Refresh();
    for (int32_t list = 1; list <= 2; ++list)
        for (const auto& cell : list == 1 ? listOne : listTwo)
            if (cell) {
                const std::string& name = cell->gameObject()->name();
                cell->gameObject()->SetActive(EntryVisible(name, list, flag));
                if (list == 2 && name == kFeatureEEntry && flag) cell->SetEffect(true);
            }
    if (listOneHolder) listOneHolder->SetActive(flag);
    if (listTwoHolder) listTwoHolder->SetActive(flag);
    if (flag && !activityTable.IsNull()) {
        const engine::Value kept = activityTable;
        ApplyActivityStates(kept);
    }
    RequestLayout();
}

void Module82FeatureMenu::RefreshAll() {
    BuildEntries();
    SetFeatureDEntryShown(GameGlobals::IsFeatureOpen(kFeatureD, false), true);
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Level >= 20) GameGlobals::SetFeatureOpen("LevelTwentyFeature", true);
    if (own && own->Level == kLevelQuestsLevel) {
        if (IMainScreenQuests* quests = engine::Service<IMainScreenQuests>::Find())
            quests->AddLevelQuests();
        else
            engine::Debug::Log("Module82FeatureMenu: no quest views, no level quests");
    }
    if (groupOne) groupOne->RebuildEntries();
    {
        using boot::StartupState;
        if (!StartupState::FrontEndReady || (StartupState::DownloadConfirmed && StartupState::ListPassStarted) ||
            StartupState::UpdateStampExists)
            HideGroupOneSpecialEntry();
    }
    if (groupTwo) groupTwo->RebuildEntries();
    StartTween();
    // The entries just rebuilt follow the map again once laid out.
    Refresh(UpdateMapFlag());
}

void Module82FeatureMenu::SetVisible(bool visible) {
    if (scene::SceneState::IsMap50001() || scene::SceneState::IsMap30102()) {
        SetCounterLayout(false);
        ShowMarkedCell(markedShown, true);
        return;
    }
    gameObject()->SetActive(visible);
}

void Module82FeatureMenu::SetAutoButtonHidden(bool hidden) {
    if (autoButton) autoButton->gameObject()->SetActive(!hidden);
}

void Module82FeatureMenu::SetAutoState(bool on) {
    autoOn = on;
    if (!autoButton) return;
    autoButton->SetSpriteName(on ? n::kModule82AutoOnSprite : n::kModule82AutoOffSprite);
    autoButton->MakePixelPerfect();
}

void Module82FeatureMenu::SetScaledButtonShown(bool shown) {
    if (scaledButton) scaledButton->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::OnEntryMessage(const engine::Value& table) {
    const auto* entries = table.TryAs<std::map<std::string, engine::Value>>();
    if (!entries || !entries->contains(n::kModule82EntryNameKey)) return;
    if (auto value = entries->find(n::kModule82EntryValueKey);
        value != entries->end() && !value->second.TryAs<int32_t>()) {
        engine::Debug::LogError("Module82FeatureMenu: an entry message's value needs an int32, not " +
                                value->second.TypeName());
        return;
    }
    UpdateMapFlag();
}

void Module82FeatureMenu::RefreshGroupAnchors() {
    auto refresh = [this](const engine::Handle<Module82IconGroup>& group, const char* anchorName, const char* feature) {
        ui::IconCell* anchor = FindEntry(anchorName);
        if (!anchor) return;
        if (group) group->Refresh();
        anchor->gameObject()->SetActive(UpdateMapFlag() && ui::GameGlobals::IsFeatureOpen(feature, false));
    };
    refresh(groupOne, Module82IconGroupOne::kAnchorEntry, Module82IconGroupOne::kFeature);
    refresh(groupTwo, Module82IconGroupTwo::kAnchorEntry, Module82IconGroupTwo::kFeature);
}

void Module82FeatureMenu::Slide(bool show) {
    if (show) {
        SlideTo(gameObject(), Vector3(float(x), float(y), float(z)), GameGlobals::SlideInTime);
        SetCellsEnabled(true);
    } else {
        // The entries take no tap while they slide out.
        SetCellsEnabled(false);
        SlideTo(gameObject(), Vector3(x + kMenuSlideDx, y + kMenuSlideDy, float(z)), GameGlobals::SlideOutTime);
        for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
            if (group) group->SetShown(false);
    }
}

void Module82FeatureMenu::ClearEntryMark(const std::string& name) {
    if (ui::IconCell* cell = FindEntry(name)) cell->SetEffect(false);
}

void Module82FeatureMenu::SetBadge(const std::string& name, bool shown) {
    ui::IconCell* entry = FindEntry(name);
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (!entry && group) entry = group->FindEntry(name);
    if (!entry && name == n::kModule82IdListFeature) {
        ShowIdListBadge(shown);
        return;
    }
    if (!entry) return;
    if (name == "StateFeature")
        shown = ui::FeatureBadgeState::StateOf(1010) == 1 || ui::FeatureBadgeState::StateOf(1026) == 1;
    entry->ShowBadge(shown);
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (group && group->FindEntry(name)) group->UpdateAnchorBadge();
}

// The id-list feature's badge goes on the entry of the first dynamic id
// shown (the id 0 stands for none).
void Module82FeatureMenu::ShowIdListBadge(bool shown) {
    const auto found = std::find_if(dynamicIds.begin(), dynamicIds.end(), [](int32_t id) { return id != 0; });
    if (found == dynamicIds.end()) return;
    if (ui::IconCell* entry = FindEntry(DynamicEntryName(*found)))
        entry->ShowBadge(shown);
    else
        engine::Debug::Log(n::kModule82DynamicEntryMissingLog);
}

void Module82FeatureMenu::SetFeatureDEntryShown(bool shown, bool layout) {
    for (const auto& cell : listTwo)
        if (cell && cell->gameObject()->name() == kFeatureDEntry) {
            cell->gameObject()->SetActive(shown);
            break;
        }
    if (layout) RequestLayout();
}

void Module82FeatureMenu::ToggleEntry(const std::string& name, bool shown) {
    ui::IconCell* cell = FindEntry(name);
    if (shown) {
        if (!cell) {
            cell = CreateEntry(name, 2);
            if (cell) cell->SetEffect(true);
        } else {
            cell->gameObject()->SetActive(true);
        }
    } else if (cell) {
        RemoveEntry(cell);
    }
}

void Module82FeatureMenu::SetFlagListEntry(const std::vector<int32_t>& values) {
    const bool any = std::find(values.begin(), values.end(), 1) != values.end();
    ui::IconCell* cell = FindEntry("FlagListEntry");
    if (any && !cell) {
        if ((cell = CreateEntry("FlagListEntry", 2))) cell->SetEffect(true);
    } else if (!any && cell) {
        RemoveEntry(cell);
    }
}

void Module82FeatureMenu::ApplyActivityStates(const engine::Value& table) {
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    if (!values) {
        activityTable = engine::Value();
        return;
    }
    activityTable = table;
    auto listAt = values->find(names::kActivityListKey);
    const auto* list = listAt == values->end() ? nullptr : listAt->second.TryAs<std::vector<Module42ActivityRecord>>();
    if (!list) {
        engine::Debug::LogError("Module82FeatureMenu: the activity table holds no activity list");
        return;
    }
    const auto special = [](int32_t id) { return id == 100000044 || id == 100000045 || id == 100000048; };
    const auto kindText = [](int32_t kind) -> const char* {
        return kind == 5 ? n::kModule82ActivityKind5Text : kind == 6 ? n::kModule82ActivityKind6Text : nullptr;
    };
    for (const Module42ActivityRecord& record : *list) {
        ui::IconCell* entry = FindEntry(std::to_string(record.id));
        if (!entry) {
            if (record.id == 100000021) {
                if (!groupOne) continue;
                if (record.state == 2) {
                    if (!FindEntry(n::kModule82SpecialActivityEntry))
                        if (ui::IconCell* made = CreateEntry(n::kModule82SpecialActivityEntry, 2))
                            made->SetEffect(true);
                    GameGlobals::SetFeatureOpen(n::kModule82SpecialActivityFeature, true);
                } else if (record.state == 3) {
                    RemoveEntry(FindEntry(n::kModule82SpecialActivityEntry));
                    framework::WindowOpenRequest request;
                    request.windowName = n::kModule82SpecialActivityFeature;
                    request.openArgument = -1;
                    request.mode = 2;
                    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
                }
                continue;
            }
            if (record.state != 1 && record.state != 2 && record.state != 6) continue;
            entry = CreateEntry(std::to_string(record.id), 2);
            if (!entry) continue;
        }
        if (entry->gameObject()->name() == n::kModule82TrackedEntry) trackedEntry = engine::Handle<ui::IconCell>(entry);
        entry->SetText("", true);
        switch (record.state) {
            case 0:
                RemoveEntry(entry);
                entry = nullptr;
                break;
            case 1:
            case 6:
                if (!special(record.id)) {
                    entry->StartCountdown(record.seconds);
                } else {
                    if (const char* key = kindText(record.kind)) entry->SetText(Text(key), true);
                    if (record.id == 100000048 && record.state == 1) entry->StartCountdown(record.seconds);
                }
                break;
            case 2: {
                const char* key = n::kModule82ActivityOpenText;
                if (special(record.id)) {
                    if (const char* byKind = kindText(record.kind))
                        key = byKind;
                    else if (record.id == 100000044)
                        key = n::kModule82Activity44Text;
                    else if (record.id == 100000045)
                        key = n::kModule82Activity45Text;
                }
                entry->SetText(Text(key), true);
                break;
            }
            case 3:
                RemoveEntry(entry);
                trackedEntry = {};
                entry = nullptr;
                break;
            case 5:
                if ((record.id == 100000040 || record.id == 100000042) && !ActivityTimerView::Instance) {
                    auto timer =
                        UIFactory::AddChildComponent<ActivityTimerView>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
                    if (timer)
                        timer->Setup(record.seconds, record.id == 100000040
                                                         ? std::vector<int32_t>{10400}
                                                         : std::vector<int32_t>{record.valueOne, record.valueTwo});
                }
                break;
            default:
                break;
        }
        // A removed entry has no mark left; the holders follow the map all the same.
        if (entry) entry->SetEffect(record.mark);
        const bool shown = UpdateMapFlag();
        if (listOneHolder) listOneHolder->SetActive(shown);
        if (listTwoHolder) listTwoHolder->SetActive(shown);
    }
}

void Module82FeatureMenu::ApplyLimitedEntryState(const engine::Value& table) {
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    if (!values) {
        engine::Debug::LogError("Module82FeatureMenu: the limited entry state needs a table, not " + table.TypeName());
        return;
    }
    auto stateAt = values->find(n::kModule82LimitedStateKey);
    auto markAt = values->find(n::kModule82LimitedMarkKey);
    const int32_t* state = stateAt == values->end() ? nullptr : stateAt->second.TryAs<int32_t>();
    const bool* mark = markAt == values->end() ? nullptr : markAt->second.TryAs<bool>();
    if (!state || !mark) {
        engine::Debug::LogError("Module82FeatureMenu: the limited entry state needs an int32 state and a bool mark");
        return;
    }
    ui::IconCell* entry = FindEntry(n::kModule82LimitedEntry);
    if (*state == 1) {
        if (entry) {
            RemoveEntry(entry);
            GameGlobals::SetFeatureOpen(n::kModule82LimitedFeature, false);
        }
        return;
    }
    if (*state == 0) {
        if (!entry)
            entry = CreateEntry(n::kModule82LimitedEntry, 2);
        else if (!entry->gameObject()->activeSelf())
            entry->gameObject()->SetActive(true);
        GameGlobals::SetFeatureOpen(n::kModule82LimitedFeature, true);
    }
    if (entry) entry->ShowBadge(*mark);
}

void Module82FeatureMenu::RefreshPairedEntries() {
    ui::IconCell* paired = FindEntry(kListOneFeatureEntries[0].first);
    if (GameGlobals::IsFeatureOpen(kFeatureA, false)) {
        if (paired) paired->gameObject()->SetActive(GameGlobals::ShowPairedEntry);
    } else if (ui::LoadingOverlay::showing) {
        if (paired) paired->gameObject()->SetActive(false);
        if (ui::IconCell* preview = FindEntry(kPreviewEntry))
            preview->gameObject()->SetActive(GameGlobals::ShowPreviewEntry);
    }
    RequestLayout();
}

void Module82FeatureMenu::SetCountEntry(int32_t count) {
    ui::IconCell* entry = FindEntry(n::kModule82CountEntry);
    if (!entry) return;
    entry->SetBadgeCount(count);
    entry->ShowBadge(count >= 1);
}

void Module82FeatureMenu::AcknowledgePairedEntry() {
    ui::IconCell* entry = FindEntry(kListOneFeatureEntries[0].first);
    if (!entry) return;
    entry->ShowBadge(true);
    PreviewPending = false;
    entry->SetEffect(false);
}

void Module82FeatureMenu::SetPreviewBadge(bool shown) {
    ui::IconCell* entry = FindEntry(kPreviewEntry);
    if (!entry) return;
    entry->ShowBadge(shown);
    if (!previewHold && Module77Data::summaryValue == 0) entry->SetEffect(true);
}

void Module82FeatureMenu::SetFeatureFEntryShown(bool shown) {
    if (ui::IconCell* entry = FindEntry(kFeatureFEntry)) entry->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::RefreshFeatureEEntry() {
    if (ui::IconCell* entry = FindEntry(kFeatureEEntry))
        entry->gameObject()->SetActive(GameGlobals::IsFeatureOpen(kFeatureE, false));
    RequestLayout();
}

void Module82FeatureMenu::SetFeatureEBadge(bool shown) {
    if (ui::IconCell* entry = FindEntry(kFeatureEEntry)) entry->ShowBadge(shown);
}

void Module82FeatureMenu::HideGroupOneSpecialEntry() {
    if (!groupOne) return;
    ui::IconCell* entry = groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    if (!entry || !(boot::StartupState::UpdateStampExists || boot::StartupState::ListPassStarted)) return;
    entry->gameObject()->SetActive(false);
    groupOne->RemoveEntry(entry);
}

void Module82FeatureMenu::ApplyDisplayMode() {
    const GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    const bool options[] = {d.Option9, d.Option6, d.Option7, d.Option8};
    for (int32_t m = 0; m < 4; ++m)
        if (options[m]) {
            filter.Mode = m + 1;
            break;
        }
    // The run covers the own character too.
    filter.Apply();
}

void Module82FeatureMenu::SetCounterValue(const scene::TextItem* record) {
    const int32_t v = record ? record->value : 0;
    counting = v != 0;
    if (counting && counter) counter->SetValue(v, true);
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetCounterLayout(bool shown) {
    if (!counter) return;
    counter->transform()->SetLocalPosition(Vector3(home.x - float(kCounterDx), home.y, -10));
    counter->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::ShowMarkedCell(bool shown, bool force) {
    markedShown = shown;
    if (!markedCell) return;
    markedCell->gameObject()->SetActive(shown && !force && !counting);
    if (GameSettings::Instance().Data().EntryMarker) {
        // The marker is the cell's glow effect.
        markedCell->effectName = ui::widgets::kIconEffectPrefab;
        markedCell->SetEffect(true);
    }
}

std::string Module82FeatureMenu::DynamicEntryName(int32_t id) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule82DynamicEntryTable);
    std::optional<std::string> name =
        ui::ConfigPath::GetString(table.get(), std::to_string(id) + n::kModule82DynamicEntryPathFormat);
    if (!name) engine::Debug::LogError("Module82FeatureMenu: no entry name for dynamic id " + std::to_string(id));
    return name.value_or("");
}

void Module82FeatureMenu::SetDynamicEntryIds(const std::vector<int32_t>& ids) {
    const auto nameOf = &DynamicEntryName;
    for (auto it = dynamicIds.begin(); it != dynamicIds.end();) {
        if (std::find(ids.begin(), ids.end(), *it) == ids.end()) {
            if (ui::IconCell* cell = FindEntry(nameOf(*it))) RemoveEntry(cell);
            it = dynamicIds.erase(it);
        } else {
            ++it;
        }
    }
    for (int32_t id : ids) {
        const std::string name = nameOf(id);
        if (name.empty()) continue;
        if (ui::IconCell* cell = FindEntry(name)) {
            cell->gameObject()->SetActive(true);
        } else if ((cell = CreateEntry(name, 2))) {
            cell->SetEffect(true);
            dynamicIds.push_back(id);
        }
    }
    RequestLayout();
}

void Module82FeatureMenu::RequestLayout() {
    MainChannel()->AddListener(kMenuLayoutTicks, 1, framework::ChannelListener(this, &Module82FeatureMenu::Layout));
}

void Module82FeatureMenu::Layout() {
    ++layouts;
    // Every layout unfolds the rows again, unless the loading overlay shows.
    if (toggleCell && !ui::LoadingOverlay::showing) {
        toggleCell->ShowStateB();
        expanded = true;
        toggleCell->SetSelected(false);
    }
    int32_t one = 0, two = 0;
    bool any = false;
    for (const auto& cell : listOne)
        if (cell && cell->gameObject()->activeSelf()) {
            const Vector3 p = GridPosition(gridAnchor, one++, 1);
            cell->SetPosition(p.x, p.y, -10);
            any = true;
        }
    for (const auto& cell : listTwo)
        if (cell && cell->gameObject()->activeSelf()) {
            const Vector3 p = GridPosition(gridAnchor, two++, 2);
            cell->SetPosition(p.x, p.y, -10);
            any = true;
        }
    if (toggleCell) toggleCell->gameObject()->SetActive(any);
    StartTween();
}

void Module82FeatureMenu::StartTween() {
    if (!mapFlag) return;
    if (toggleCell) {
        if (expanded)
            toggleCell->ShowStateB();
        else
            toggleCell->ShowStateA();
    }
    for (int32_t list : {2, 1}) {
        int32_t k = 0;
        for (const auto& cell : list == 1 ? listOne : listTwo) {
            if (!cell || !cell->gameObject()->activeSelf()) continue;
            const Vector3 slot = GridPosition(gridAnchor, k++, list);
            // A folded entry already at the gathering point stays.
            if (!expanded && cell->transform()->localPosition().x == kFoldedX) continue;
            const Vector3 target = expanded ? Vector3(slot.x, slot.y, -10) : Vector3(kFoldedX, kFoldedY, kFoldedZ);
            tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(cell->gameObject()),
                                          tween::TweenEngine::BuildArgs({"position", target, "duration",
                                                                         GameGlobals::BarSlideTime, "local", true}));
        }
    }
}

void Module82FeatureMenu::BuildGroups() {
    auto place = [](Module82IconGroup* group) {
        group->SetCoordinates(-190, -170, 0);
        group->SetShown(false);
    };
    if (ui::IconCell* anchorCell = FindEntry(Module82IconGroupOne::kAnchorEntry); anchorCell && !groupOne) {
        groupOne = engine::Handle<Module82IconGroup>(Module82IconGroupOne::Create(gameObject(), anchorCell).get());
        place(groupOne.get());
    }
    if (ui::IconCell* anchorCell = FindEntry(Module82IconGroupTwo::kAnchorEntry); anchorCell && !groupTwo) {
        groupTwo = engine::Handle<Module82IconGroup>(Module82IconGroupTwo::Create(gameObject(), anchorCell).get());
        place(groupTwo.get());
    }
}

namespace {

// The dispatcher's rows: a button name, what it does, and for a window row
// the window, whether it only opens (mode 1), whether the window takes the
// tap position, and whether the tapped cell's badge and marker go off.
enum class Tap {
    Window,
    QuickButton,
    GroupOne,
    GroupTwo,
    TownWalk,
    Module16Panel,
    Module68Panel,
    RequestHubPanel,
    Module19,
    Module18,
    SettingsPanel,
    Module62,
    Module42Escort,
    Module03Tab,
    Module77
};
struct TapRow {
    const char* name;
    Tap kind;
    const char* window;
    bool openOnly = false;
    bool atTap = false;
    bool badgeOff = false;
    bool markerOff = false;
};
constexpr TapRow kTapRows[] = {
    {"Module83Window", Tap::Window, "Module83Window", true, true},
    {"Module26Window", Tap::SettingsPanel, "Module26Window"},
    {n::kModule82ScaledButton, Tap::QuickButton, "Module26Window", true, true},
    {Module82IconGroupOne::kAnchorEntry, Tap::GroupOne, ""},
    {Module82IconGroupTwo::kAnchorEntry, Tap::GroupTwo, ""},
    {"Module62Window", Tap::Module62, "Module62Window", false, false, true, true},
    {"Module40SecondWindow", Tap::Window, "Module40SecondWindow", false, false, true},
    {"Module03Window", Tap::Window, "Module03Window"},
    {"Module06Window", Tap::Window, "Module06Window", true, true},
    {"Module05Window", Tap::Window, "Module05Window"},
    // A window only the registry refers to, under its registry name.
    {n::kModule82RegistryOnlyEntry, Tap::Window, n::kModule82RegistryOnlyEntry, false, false, true},
    {"Module39Window", Tap::Window, "Module39Window", false, false, true},
    {"Module66Window", Tap::Window, "Module66Window"},
    {"Module68Panel", Tap::Module68Panel, ""},
    {"Module40Window", Tap::Window, "Module40Window"},
    {"Module42Window", Tap::Module42Escort, "Module42Window"},
    {n::kModule82Module03TabEntry, Tap::Module03Tab, "Module03Window"},
    {"Module71Window", Tap::Window, "Module71Window", true},
    {"TownWalk", Tap::TownWalk, ""},
    // The entry windows of Module24's kinds 1 to 5 (kind 3 is Module25's),
    // each under its button's own name.
    {"Module24Window", Tap::Window, "Module24Window", false, false, false, true},
    {"Module24SecondWindow", Tap::Window, "Module24SecondWindow", false, false, false, true},
    {"Module25Window", Tap::Window, "Module25Window", false, false, false, true},
    {"Module24ThirdWindow", Tap::Window, "Module24ThirdWindow", false, false, false, true},
    {n::kModule82Module24EntryWindow, Tap::Window, n::kModule82Module24EntryWindow, false, false, false, true},
    {n::kModule82Module91Entry, Tap::Window, n::kModule82Module91Entry, false, false, false, true},
    {"Module77Window", Tap::Module77, "Module77Window", false, false, false, true},
    {"Module36Window", Tap::Window, "Module36Window"},
    {"Module37Window", Tap::Window, "Module37Window"},
    {"Module16Panel", Tap::Module16Panel, ""},
    // The limited entry is Module16's, shown and removed by its state.
    {n::kModule82LimitedEntry, Tap::Module16Panel, ""},
    {"Module19Window", Tap::Module19, "Module19Window"},
    {n::kModule82HubEntry, Tap::RequestHubPanel, ""},
    {"Module22Window", Tap::Window, "Module22Window"},
    {n::kModule82Module22SecondEntry, Tap::Window, "Module22Window"},
    {"Module70Window", Tap::Window, "Module70Window"},
    // Module18's entry opens the one of its two windows that its flags choose.
    {n::kModule82Module18Entry, Tap::Module18, ""},
    {"Module14Window", Tap::Window, "Module14Window"},
    {"Module17Window", Tap::Window, "Module17Window"},
    {"Module27Window", Tap::Window, "Module27Window"},
    {n::kModule82Module24CategoryEntry, Tap::Window, n::kModule82Module24CategoryEntry, false, false, false, true},
    {"Module90Window", Tap::Window, "Module90Window"},
    {n::kModule82OwnNameEntry, Tap::Window, n::kModule82OwnNameEntry},
    // The mailbox's, Module78's, Module84's and Module85's buttons of the
    // development menu.
    {"Module81MailboxWindow", Tap::Window, "Module81SecondWindow"},
    {"Module78Window", Tap::Window, "Module78Window"},
    {"Module84Window", Tap::Window, "Module84Window"},
    {"Module85Window", Tap::Window, "Module85Window"},
};

const TapRow* FindTapRow(const std::string& name) {
    // Built on the first tap, kept for the run.
    static const std::unordered_map<std::string, const TapRow*> rows = [] {
        std::unordered_map<std::string, const TapRow*> m;
        m.reserve(std::size(kTapRows));
        for (const TapRow& row : kTapRows) m.emplace(row.name, &row);
        return m;
    }();
    auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second;
}

void OpenWindow(const std::string& name, bool openOnly, engine::GameObject* at) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.mode = openOnly ? 1 : 0;
    if (at) {
        const ui::PositionHolder p = GameGlobals::PositionUnderRoot(at);
        request.position = Vector3(p.x, p.y, p.z);
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace

scene::TravelTarget Module82FeatureMenu::RandomTownTarget() {
    const int32_t r = engine::Random::Range(500, 800);
    const int32_t a = engine::Random::Range(-r, r);
    const float b = std::sqrt(float(int32_t(float(r) * float(r)) - int32_t(float(a) * float(a))));
    const int32_t rounded = int32_t(std::nearbyint(b));
    scene::TravelTarget t;
    t.mapId = 10400;
    t.x = a + 5326;
    t.y = r % 2 == 1 ? 5207 + rounded : 5207 - rounded;
    return t;
}

void Module82FeatureMenu::OnEntryClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    ui::IconCell* cell = clicked->GetComponent<ui::IconCell>().get();
    auto& facade = framework::AppFacade::Instance();
    const TapRow* found = FindTapRow(name);
    if (!found) {
        // A Module24 entry opens Module24's kind-5 window; any other name is
        // a Module42 activity id, which Module42's command acts on. A name
        // that is no number is ignored.
        if (Module24Config::HasKey(name)) {
            OpenWindow(n::kModule82Module24EntryWindow, false, nullptr);
            if (cell) cell->SetEffect(false);
            return;
        }
        int32_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
            engine::Debug::Log("Module82FeatureMenu: no action for " + name);
            return;
        }
        if (cell) cell->SetEffect(false);
        framework::Send(facade, Module42Note::Activate, id);
        return;
    }
    const TapRow& row = *found;
    if (cell && row.badgeOff) cell->ShowBadge(false);
    if (cell && row.markerOff) cell->SetEffect(false);
    engine::GameObject* at = row.atTap ? clicked : nullptr;
    switch (row.kind) {
        case Tap::Window:
            engine::Debug::Log("main screen: opening " + std::string(row.window) + " from its entry button");
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
        case Tap::QuickButton:
            if (!GuideSession::IsActive()) OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::GroupOne:
        case Tap::GroupTwo:
            if (Module82IconGroup* g = (row.kind == Tap::GroupOne ? groupOne : groupTwo).get()) g->Toggle();
            break;
        case Tap::TownWalk:
            facade.SendNotification("Module83TravelNotification", engine::Value(RandomTownTarget()));
            break;
        case Tap::Module16Panel:
            // The rewards' reply opens the window.
            Module16Data::openOnRewards = true;
            framework::Send(facade, Module16Notes::RequestRewards);
            break;
        case Tap::Module68Panel:
            ShowModule68Panel();
            break;
        case Tap::RequestHubPanel:
            facade.SendNotification(n::kRequestHubPanelNote);
            break;
        case Tap::Module19:
            if (GameGlobals::Switch28) OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::Module18:
            OpenWindow(Module18Data::GetOpenWindowName(), false, nullptr);
            break;
        case Tap::SettingsPanel:
            // The settings hint goes off with the tap; the panel opened from
            // its entry starts on its announcement page.
            if (markedCell) {
                markedCell->SetEffect(false);
                GameSettings::Instance().Data().EntryMarker = false;
            }
            GameSettings::Instance().Data().SetPanelRequested(true);
            OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::Module62:
            Module62MarkerFlag = false;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
        case Tap::Module42Escort:
            // The activity list opens on the escort.
            Module42Window::SelectedId = kEscortActivityId;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
        case Tap::Module03Tab:
            // Module03's window, then the tab notification with the entry's
            // feature id.
            OpenWindow(row.window, row.openOnly, at);
            framework::Send(facade, Module82Note::TabSelected, ui::FeatureBadgeState::IdForWindow(row.name));
            break;
        case Tap::Module77:
            row25Tapped = true;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
    }
}

void Module82FeatureMenu::OnExpandToggle(engine::GameObject*) {
    expanded = !expanded;
    StartTween();
}

void Module82FeatureMenu::OnAutoButton(engine::GameObject*) {
    ui::PeriodicActionService::Instance().Toggle();
    // The button shows whether the service runs now.
    SetAutoState(framework::SceneContext::PeriodicActionRunning);
}

// ---------------------------------------------------------------- tab panel

void Module82Ui::Build() {
    Instance = this;
    engine::GameObject* root = gameObject();
    if (!panel) {
        panel = root->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(kTabPanelDepth);
    }
    // Page B: Module97's party panel on the root.
    module97Page = engine::Service<IModule97PanelHost>::Find();
    if (module97Page) {
        module97Page->CreatePanel(root);
        module97Page->SetPosition(80, -60, 0);
    } else {
        engine::Debug::Log("Module82Ui: no Module97, no party page");
    }
    // The panel draws over the main screen's lower parts.
    if (!root->GetComponent<uikit::UIRenderPanel>()) root->AddComponent<uikit::UIRenderPanel>()->SetDepth(4);
    const auto tap = uikit::UIObjectEventHandler::Callback(this, &Module82Ui::OnTabTap);
    auto button = [&](const char* look, float atX, const char* objectName) {
        auto b = UIFactory::CreateButton(root, look, atX, 0, tap);
        if (b) b->gameObject()->SetName(objectName);
        return b;
    };
    // Tab ids 0-3 are the tabs one, four, two and three: the tab sets of
    // the maps name them so. Their sprites carry their words.
    tab[0] = button(n::kModule82TabSpriteA, 38, "Module82Tab0");
    tab[2] = button(n::kModule82TabSpriteB, 113, "Module82Tab2");
    tab[3] = button(n::kModule82TabSpriteC, 190, "Module82Tab3");
    tab[1] = button(n::kModule82TabSpriteD, 38, "Module82Tab1");
    tab2b = button(n::kModule82TabSpriteB, 113, "Module82Tab2b");
    for (int32_t i : {0, 2, 3, 1})
        if (tab[i]) tab[i]->SetDepth(2);
    if (tab2b) tab2b->SetDepth(2);
    // Tab four and tab five are 75 x 34; tab five then has no sprite to
    // see, only its caption label.
    for (auto* wide : {&tab[1], &tab2b})
        if (*wide) (*wide)->SetDimensions(75, 34);
    if (tab2b) tab2b->SetDimensions(0, 0);
    tab[4] = button(n::kModule82TabSpriteB, 113, "Module82Tab4");
    if (tab[4]) tab[4]->gameObject()->SetActive(false);
    for (auto* captioned : {&tab[1], &tab2b})
        if (*captioned) UIFactory::CreateLabel((*captioned)->gameObject(), "", -18, 0, 100, 30, 20);
    slideButton = UIFactory::CreateButton(root, n::kModule82EndSprite, kSlideOutX, 0,
                                          uikit::UIObjectEventHandler::Callback(this, &Module82Ui::OnSlideTap));
    // The content holder at the root's origin: the map panels and the quest
    // list below the tab row.
    pageA = UIFactory::AddChildAt(root, 0, 0, 0);
    mapPanels = std::make_shared<Module82MapPanels>(pageA.get());
    mapPanels->SetPosition(105, -50, 0);
    pageA->SetName("Module82MapPage");
    // The quest list on the first page, 50 below the tab row's middle.
    if (IMainScreenQuests* quests = engine::Service<IMainScreenQuests>::Find())
        questList = quests->AddQuestList(pageA.get(), Vector3(0, float(-kQuestListDepth), 0));
    else
        engine::Debug::Log("Module82Ui: no quest views, no quest list");
    pageB = UIFactory::AddChildAt(root, 0, 0, 0);
    pageB->SetName("Module82SecondPage");
    recordPage = UIFactory::AddChildAt(root, 0, 0, 0);
    recordPage->SetName("Module82RecordPage");
    // Page C: the record list on the root, 50 below the tab row.
    recordList = UIFactory::AddChildComponent<TargetListPanel>(root, 0, -50, 0);
    OnTabTap(TabButton(0));
}

void Module82Ui::RefreshUpdateMark(Module82FeatureMenu* primary) {
    if (!primary || !primary->groupOne) return;
    ui::IconCell* cell = primary->groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    if (!cell || !cell->gameObject()->activeSelf()) return;
    const boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
    if (flow.Finished() && flow.Complete() && !boot::StartupState::UpdateMarkHidden) cell->ShowBadge(true);
}

std::optional<std::vector<int32_t>> Module82Ui::TabSetForKind(int32_t kind) {
    switch (kind) {
        case 0:
            return std::vector<int32_t>{0, 2, 3};
        case 1:
            return std::vector<int32_t>{1, 2};
        case 3:
            return std::vector<int32_t>{2, 3};
        case 4:
            return std::vector<int32_t>{1, 2, 3};
        case 5:
            return std::vector<int32_t>{1, 3};
        case 6:
            return std::vector<int32_t>{4};
        default:
            return std::nullopt;
    }
}

void Module82Ui::ApplyTabSet(const scene::TextItem& record) {
    if (auto ids = TabSetForKind(record.kind)) SetTabs(record.id, *ids);
}

void Module82Ui::SetPosition(int32_t pz, int32_t px, int32_t py) {
    x = px;
    y = py;
    z = pz;
    home = Vector3(float(x), float(y), float(z));
    transform()->SetLocalPosition(home);
}

void Module82Ui::SetActive(bool active) { gameObject()->SetActive(active); }

void Module82Ui::SetShown(bool shown) {
    hidden = !shown;
    const float px = transform()->localPosition().x;
    const float py = !shown ? kHiddenY : scene::SceneState::IsMap40006() ? kShownYMap40006 : kShownY;
    transform()->SetLocalPosition(Vector3(px, py, 0));
}

engine::GameObject* Module82Ui::TabButton(int32_t id) const {
    const int32_t index = id >= 0 && id <= 4 ? id : 2;
    return tab[index] ? tab[index]->gameObject() : nullptr;
}

float Module82Ui::TabAlpha(int32_t id) const { return id >= 0 && id < kTabs && tab[id] ? tab[id]->GetAlpha() : 0.0f; }

void Module82Ui::SetTabs(int32_t value, const std::vector<int32_t>& ids) {
    for (int32_t i = 0; i < 4; ++i)
        if (tab[i]) tab[i]->gameObject()->SetActive(false);
    for (int32_t id : ids)
        if (id >= 0 && id < 4 && tab[id]) tab[id]->gameObject()->SetActive(true);
    // The quest list is there with the first tab only; shown, its clipped
    // container draws again.
    if (questList) {
        const bool shown = tab[0] && tab[0]->gameObject()->activeSelf();
        questList->SetActive(shown);
        if (shown)
            if (auto list = questList->GetComponent<QuestListPanel>()) list->RefreshContainer();
    }
    if (mapPanels) {
        const bool mapTab = tab[1] && tab[1]->gameObject()->activeSelf();
        const bool fourth = std::find(ids.begin(), ids.end(), 4) != ids.end();
        mapPanelsShown = mapTab || fourth;
        if (mapPanelsShown) {
            mapPanels->ShowForMap(value);
            mapPanels->SetVisible(true);
        } else {
            mapPanels->HideAll();
        }
    }
    ArrangeTabs(ids);
}

void Module82Ui::ArrangeTabs(const std::vector<int32_t>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (engine::GameObject* t = TabButton(ids[i]))
            t->transform()->SetLocalPosition(Vector3(float(kTabFirstX + kTabStep * int32_t(i)), 0, 0));
    if (!ids.empty()) OnTabTap(TabButton(ids[0]));
}

void Module82Ui::OnTabTap(engine::GameObject* sender) {
    auto alpha = [&](int32_t id, float a) {
        if (tab[id]) tab[id]->SetAlpha(a);
    };
    auto second = [&](float a) {
        alpha(2, a);
        if (tab2b) tab2b->SetAlpha(a);
    };
    auto pages = [&](bool a, bool b, bool records) {
        if (module97Page) module97Page->SetVisible(b);
        if (pageA) pageA->SetActive(a);
        if (pageB) pageB->SetActive(b);
        if (recordPage) recordPage->SetActive(records);
        if (recordList) recordList->Show(records);
    };
    if (sender && sender == TabButton(3)) {
        alpha(3, 1);
        for (int32_t id : {1, 0}) alpha(id, 0.5f);
        second(0.5f);
        pages(false, false, true);
        framework::AppFacade::Instance().SendNotification(kRecordPageNote);
    } else if (sender && (sender == TabButton(0) || sender == TabButton(1))) {
        for (int32_t id : {1, 0}) alpha(id, 1);
        alpha(3, 0.5f);
        second(0.5f);
        pages(true, false, false);
    } else if (sender && sender == TabButton(4)) {
        pages(true, false, false);
    } else {
        for (int32_t id : {3, 1, 0}) alpha(id, 0.5f);
        second(1);
        pages(false, true, false);
    }
}

bool Module82Ui::SlidIn() const { return slideButton && slideButton->transform()->localPosition().x == kSlideInX; }

void Module82Ui::OnSlideTap(engine::GameObject*) {
    if (!slideButton) return;
    uikit::UIPositionTween* tween = nullptr;
    // The button's sprite tells the state: the out sprite while the panel
    // shows.
    if (slideSpriteOut) {
        slideSpriteOut = false;
        slideButton->SetSpriteName(n::kModule82SlideInSprite);
        slideButton->transform()->SetLocalPosition(Vector3(kSlideInX, 0, 0));
        tween = uikit::UIPositionTween::Begin(gameObject(), kSlideSeconds, home - Vector3(kSlideDistance, 0, 0));
    } else {
        slideSpriteOut = true;
        slideButton->SetSpriteName(n::kModule82SlideOutSprite);
        slideButton->transform()->SetLocalPosition(Vector3(ThirdTabHidden ? kSlideOutNarrowX : kSlideOutX, 0, 0));
        tween = uikit::UIPositionTween::Begin(gameObject(), kSlideSeconds, home);
    }
    if (tween) tween->method = uikit::UITweenEasing(1);
}

void Module82Ui::ResetEndButton() {
    if (!slideButton) return;
    slideSpriteOut = true;
    slideButton->SetSpriteName(n::kModule82SlideOutSprite);
    slideButton->transform()->SetLocalPosition(Vector3(kSlideOutX, 0, 0));
}

void Module82Ui::SetSlidOut(bool out) {
    if (out == SlidIn()) OnSlideTap(slideButton ? slideButton->gameObject() : nullptr);
}

void Module82Ui::SetThirdTabShown(bool shown) {
    if (!scene::SceneState::IsMap40007() && tab[3]) tab[3]->gameObject()->SetActive(shown);
    ThirdTabHidden = !shown;
    if (!slideButton) return;
    const Vector3 p = slideButton->transform()->localPosition();
    if (shown && p == Vector3(kSlideOutNarrowX, 0, 0))
        slideButton->transform()->SetLocalPosition(Vector3(kSlideOutX, 0, 0));
    if (!shown && p == Vector3(kSlideOutX, 0, 0))
        slideButton->transform()->SetLocalPosition(Vector3(kSlideOutNarrowX, 0, 0));
}

void Module82Ui::ReloadRecordList() {
    if (recordList) recordList->Reload();
}

void Module82Ui::RefreshRecord(const framework::Module75Data& record) {
    if (recordList) recordList->RefreshEntry(record.Id);
}

// ---------------------------------------------------------------- entry row

int32_t Module82EntryRow::CellX(int32_t index, int32_t count) {
    const int32_t total = kCellWidth * count + kGap * (count - 1);
    return (kCellWidth + kGap) * index - total / 2;
}

float Module82EntryRow::Reach() {
    const float scale = framework::CurrentUiScale();
    return float(engine::Screen::width()) / (2.0f * scale) + float(kCellWidth + kGap);
}

bool Module82EntryRow::InView(int32_t index, int32_t count) const {
    const float x = transform()->localPosition().x + float(CellX(index, count));
    const float reach = Reach();
    return x >= -reach && x <= reach;
}

int32_t Module82EntryRow::Built() const {
    int32_t built = 0;
    for (const Cell& c : cells) built += c.cell ? 1 : 0;
    return built;
}

void Module82EntryRow::AddEntry(const Module82Entry& entry) {
    if (entry.name != kRepeatedEntry) {
        for (Cell& c : cells)
            if (c.entry.name == entry.name) {
                c.entry = entry;
                return;
            }
    }
    // The button is made at the frame's layout, once the cell is in view.
    cells.push_back({{}, entry});
    layoutDue = true;
}

void Module82EntryRow::RemoveEntry(const std::string& name) {
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it->entry.name == name) {
            if (it->cell) engine::Object::Destroy(it->cell->gameObject());
            cells.erase(it);
            layoutDue = true;
            return;
        }
}

void Module82EntryRow::LateUpdate() {
    if (layoutDue) Layout();
}

void Module82EntryRow::Layout() {
    layoutDue = false;
    ++layouts;
    const int32_t count = int32_t(cells.size());
    for (int32_t i = 0; i < count; ++i) {
        Cell& c = cells[size_t(i)];
        if (!InView(i, count)) {
            if (c.cell) engine::Object::Destroy(c.cell->gameObject());
            c.cell = {};
            continue;
        }
        if (!c.cell) {
            // The entry's name is its cell's object and icon.
            c.cell = GameGlobals::CreateScaledButton(gameObject(), c.entry.name, c.entry.name, "", "", kCellWidth,
                                                     kCellHeight, 10, 20, true);
            if (!c.cell) continue;
            c.cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82EntryRow::OnCellTap);
            // The party-request and exchange cells glow.
            if (c.entry.name == n::kModule82EntryA || c.entry.name == n::kModule82EntryD)
                UIFactory::CreateScaledChild(
                    c.cell->gameObject(),
                    framework::AssetPaths::BundlePath(n::kModule82EntryEffect, n::kModule82EffectFolder), 0, 0, 0);
        }
        c.cell->SetPosition(float(CellX(i, count)), float(kRowCellY), 0);
    }
}

void Module82EntryRow::SetPosition(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
    layoutDue = true;  // other cells may come into view
}

void Module82EntryRow::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Module82EntryRow::Slide(bool up) {
    SlideTo(gameObject(), Vector3(0, up ? kRowUpY : kRowDownY, 0),
            up ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

// ---------------------------------------------------------------- side panel

Vector3 Module82Panel::SlotPosition(int32_t index) {
    if (index <= 0) return Vector3(0, 0, -10);
    const float angle = (kFirstAngle - kAngleStep * float(index - 1)) * 0.017453292f;
    return Vector3(std::cos(angle) * kRadius, std::sin(angle) * kRadius, -10);
}

void Module82Panel::Build() {
    current = this;
    for (int32_t i = 0; i < kSlots; ++i) {
        auto slot = UIFactory::AddChildComponent<Module93SlotView>(gameObject(), 0, 0, -10);
        slot->transform()->SetLocalPosition(SlotPosition(i));
        slot->SlotIndex = i;
        if (i == 0) {
            // The attack button: the basic attack of the own character's class.
            slot->SkillId = framework::DataManager::Instance().GetClassEntry();
            slot->FrameSpriteName = n::kModule82SidePanelMainSprite;
            slot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &Module82Panel::OnAttackClick);
            // The main slot answers a press more slowly than the ring.
            slot->gameObject()->AddComponent<uikit::UIPressScale>()->duration = kMainSlotPressSeconds;
        } else {
            slot->FrameSpriteName = n::kModule82SidePanelRingSprite;
            slot->IconSize = kRingSlotSize;
            slot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &Module82Panel::OnSkillClick);
        }
        slots.push_back(slot);
    }
}

void Module82Panel::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82Panel::Slide(bool shown) {
    framework::AppFacade::Instance().SendNotification(kSlideStateNote, engine::Value(int32_t(shown ? 1 : 2)));
    SlideTo(gameObject(),
            shown ? Vector3(float(x), float(y), float(z)) : Vector3(x + kPanelSlideDx, y + kPanelSlideDy, float(z)),
            shown ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

void Module82Panel::SetReadyAll(bool value) {
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i]) slots[i]->SetReady(value);
}

void Module82Panel::FillSlots(const std::vector<int32_t>& ids) {
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i]) slots[i]->SetData(i < int32_t(ids.size()) ? ids[i] : 0);
}

int32_t Module82Panel::SkillAt(int32_t index) const {
    return index >= 0 && index < int32_t(slots.size()) && slots[index] ? slots[index]->SkillId : 0;
}

void Module82Panel::SetSlotsEnabled(bool enabled) {
    for (const auto& slot : slots)
        if (slot) slot->gameObject()->SetActive(enabled);
}

int32_t Module82Panel::FindSlot(int32_t skillId) const {
    for (int32_t i = 0; i < kSlots; ++i)
        if (slots[i] && slots[i]->SkillId == skillId) return i;
    return -1;
}

void Module82Panel::OnSkillUsed(int32_t skillId) {
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i] && slots[i]->SkillId == skillId) {
            float seconds = 0;
            if (const framework::JsonValue* table = Module93Table::Get())
                seconds = ui::ConfigPath::GetFloat(table, std::to_string(skillId) + kCooldownSuffix);
            slots[i]->StartCooldown(seconds);
            break;
        }
    SetSharedCooldown(skillId, true);
}

void Module82Panel::RefreshUsable(bool allUsable, int32_t value) {
    for (const auto& slot : slots) {
        if (!slot || slot->SkillId < 1) continue;
        if (allUsable) {
            slot->SetGreyed(false);
            continue;
        }
        auto skill = Module93Data::Skills.find(slot->SkillId);
        if (skill != Module93Data::Skills.end()) slot->SetGreyed(skill->second.Cost > value);
    }
}

Module93SlotView* Module82Panel::SlotViewOf(engine::GameObject* clicked) {
    return clicked ? clicked->GetComponent<Module93SlotView>().get() : nullptr;
}

namespace {
ui::IAutoPlayScene* Navigator() {
    ui::IAutoPlayScene* scene = engine::Service<ui::IAutoPlayScene>::Find();
    if (!scene) engine::Debug::Log("main screen: no path navigator for the skill button");
    return scene;
}
}  // namespace

void Module82Panel::OnSkillClick(engine::GameObject* clicked) {
    auto* host = engine::Service<scene::IMainSceneHost>::Find();
    if (!scene::ExistingOwnEntity() || (host && host->ActionBlocked())) return;
    Module93SlotView* slot = SlotViewOf(clicked);
    if (!slot || !slot->IsReady()) return;
    if (slot->IsGreyed()) {
        ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kCannotUseTextId));
        return;
    }
    if (slot->IsDimmed()) return;
    HideHintIfShown();
    ui::IAutoPlayScene* navigator = Navigator();
    if (!navigator) return;
    if (engine::Time::realtimeSinceStartup() - navigator->LastActionRequestTime() < navigator->MinActionInterval())
        return;
    navigator->NavigateToEntity(slot->SkillId);
}

void Module82Panel::OnAttackClick(engine::GameObject* clicked) {
    Module93SlotView* slot = SlotViewOf(clicked);
    if (!slot || !slot->IsReady()) return;
    if (ui::IAutoPlayScene* navigator = Navigator()) navigator->NavigateToEntity(SkillAt(0));
    HideHintIfShown();
}

void Module82Panel::ShowGuideHint(int32_t index, std::function<void()> done) {
    if (index < 0 || index >= int32_t(slots.size()) || !slots[index]) {
        engine::Debug::Log("main screen: no skill slot " + std::to_string(index) + " for the guide's hint");
        return;
    }
    guideDone = std::move(done);
    CreateHint(index, n::kModule82GuideHintAsset);
    if (hint) hint->transform()->SetLocalPosition(kHintAt);
}

void Module82Panel::CreateHint(int32_t index, const char* asset) {
    if (!hint) {
        hint = UIFactory::CreateScaledChild(
            slots[index]->gameObject(), framework::AssetPaths::BundlePath(asset, n::kModule82GuideHintFolder), 0, 0, 0);
    } else {
        hint->gameObject()->SetActive(true);
    }
}

void Module82Panel::StartGuide() {
    if (transform()->localPosition().x != float(x)) {
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(15, 0, framework::ChannelListener(this, &Module82Panel::WaitForHome));
        return;
    }
    if (!GuideSession::targetItem) {
        EndGuideHint();
        return;
    }
    int32_t skillId = 0;
    try {
        skillId = std::stoi(*GuideSession::targetItem);
    } catch (const std::exception&) {
        return;
    }
    const int32_t index = FindSlot(skillId);
    if (index < 0 || !slots[index]) return;
    // The attack button has a hint of its own.
    CreateHint(index, index == 0 ? n::kModule82GuideHintAsset : n::kModule82GuideHintSecondAsset);
    // The marker's tap may come after the panel went.
    engine::Handle<Module82Panel> self(this);
    GuideSession::Start(
        slots[index]->gameObject(),
        [self] {
            if (self) self->EndGuideHint();
        },
        0, 0.01f);
}

void Module82Panel::WaitForHome() {
    if (transform()->localPosition().x != float(x)) return;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module82Panel::WaitForHome));
    StartGuide();
}

void Module82Panel::OnDestroy() {
    if (current == this) current = nullptr;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module82Panel::WaitForHome));
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(this, &Module82Panel::StartGuide));
}

void Module82Panel::EndGuideHint() {
    if (GuideSession::targetItem) {
        if (hint) hint->gameObject()->SetActive(false);
        // The attack button's guide starts again.
        if (*GuideSession::targetItem == std::to_string(SkillAt(0)))
            framework::EventChannels::GetTimer(framework::kMainChannelName)
                ->Add(2, 1, framework::ChannelListener(this, &Module82Panel::StartGuide));
        return;
    }
    if (hint) engine::Object::Destroy(hint->gameObject());
    hint = {};
    // Cleared before it runs, so that a callback that points the guide
    // again keeps its own.
    if (auto done = std::exchange(guideDone, nullptr)) done();
}

void Module82Panel::HideHintIfShown() {
    if (hint) EndGuideHint();
}

void Module82Panel::SetSharedCooldown(int32_t skipId, bool on) {
    for (const auto& slot : slots)
        if (slot && slot->SkillId != skipId && slot->SkillId >= 1) slot->SetDimmed(on);
}

void Module82Panel::ShowValueIcon(int32_t value) {
    if (valueIcon) return;
    ApplyValue(value);
    valueIcon = UIFactory::CreateSprite(
        gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule82SidePanelValueBundle, std::to_string(value),
                                                n::kModule82SidePanelValueKind),
        -250, -15, 0, 60, 60);
    if (!valueIcon) return;
    valueIcon->SetDepth(2);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82SidePanelAtlasName, n::kModule82SidePanelAtlasFolder),
        framework::LoadCallback(this, &Module82Panel::OnAtlasLoaded), {}, {}, {}, 2);
}

void Module82Panel::ApplyValue(int32_t value) { shownValue = value; }

void Module82Panel::ShowTimedEffect(int32_t effectId) {
    if (effectIcon) return;
    ComputeEffectDuration(effectId);
    effectIcon = UIFactory::CreateSprite(
        gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule82SidePanelValueBundle, std::to_string(effectId),
                                                n::kModule82SidePanelValueKind),
        -250, -15, 0, 60, 60);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82TimedEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82Panel::OnEffectPrefabLoaded));
}

int32_t Module82Panel::ComputeEffectDuration(int32_t effectId) {
    const int32_t d = effectId % 10;
    int32_t level = 0;
    if (auto own = framework::DataManager::Instance().LocalPlayer) {
        const auto it = own->Values.Values.find(n::kModule82EffectLevelKey);
        if (it != own->Values.Values.end()) level = int32_t(it->second);
    }
    const framework::JsonValue* table = Module100Table::Get();
    const framework::JsonValue* levels =
        ui::ConfigPath::GetNode(table, std::to_string(d) + n::kModule82EffectLevelsSuffix);
    int32_t row = 0;
    if (levels && levels->IsArray()) {
        const int32_t count = int32_t(levels->AsArray().size());
        auto at = [&](int32_t i) { return ui::ConfigPath::GetInt(levels, std::to_string(i)); };
        for (int32_t i = 1; i < count; ++i) {
            if (level < at(i)) continue;
            if (i + 1 == count || level < at(i + 1)) {
                row = i - 1;
                break;
            }
        }
    }
    effectSeconds =
        ui::ConfigPath::GetInt(table, std::to_string(d) + n::kModule82EffectSecondsMiddle + std::to_string(row));
    return effectSeconds;
}

void Module82Panel::OnEffectPrefabLoaded(framework::LoadParam& loaded) {
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    if (loaded.bundle) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82TimedEffect)) {
            effectObject = copy;
            copy->SetName(n::kModule82TimedEffectObject);
            engine::Transform* t = copy->transform();
            t->SetParent(transform(), false);
            t->SetLocalPosition(Vector3(-250, -15, -10));
            t->SetLocalScale(Vector3(1, 1, 1));
            ui::GameObjectUtil::RefreshShaders(t, false);
        }
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82TimedEffect, n::kModule82EffectFolder));
    // The main loop runs 30 ticks a second.
    MainChannel()->AddListener(effectSeconds * 30, 1, framework::ChannelListener(this, &Module82Panel::RemoveEffect));
}

void Module82Panel::RemoveEffect() {
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    if (effectIcon) engine::Object::Destroy(effectIcon->gameObject());
    effectIcon = {};
}

void Module82Panel::OnAtlasLoaded(framework::LoadParam& request) {
    atlasLoaded = request.bundle != nullptr;
    if (!atlasLoaded) engine::Debug::LogError(std::string("Module82Panel: no atlas ") + n::kModule82SidePanelAtlasName);
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- alternative target frame

void Module82AltTargetFrame::Build() {
    current = this;
    gameObject()->SetName(kRootName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    modelHolder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    if (modelHolder) {
        modelHolder->SetName(kModelHolderName);
        modelHolder->transform()->SetLocalScale(Vector3(1, 1, 1));
        healthBar = modelHolder->AddComponent<scene::TargetHealthBar>();
    }
    portrait = UIFactory::AddChildComponent<ui::CellGroupView>(gameObject(), -150, 2, 0);
    if (portrait) {
        portrait->SetSize(68, 68);
        portrait->SetFlag(true);
        portrait->SetDepth(10);
    }
    EntityStatusRegistry::frameRefresh = [] {
        if (current) current->RefreshStatuses();
    };
}

void Module82AltTargetFrame::ShowPopup(const net::Msg0373* record) {
    auto* widget = engine::Service<IHubSignalWidget>::Find();
    if (!record) {
        ui::NamedPopupEntry::Show(names::kModule82TargetNoticeName, kNoticeY);
        if (auto* guide = engine::Service<IGuideEntries>::Find()) guide->CloseGuideOverlay();
        if (widget) widget->Close();
        return;
    }
    if (!widget) {
        engine::Debug::Log("main screen: no hub countdown for the guide signal");
        return;
    }
    widget->Start(kSignalKind, scene::SceneState::IsMap28100to28740() ? record->signal : 0);
}

void Module82AltTargetFrame::OnDestroy() {
    if (current != this) return;
    current = nullptr;
    EntityStatusRegistry::frameRefresh = nullptr;
}

const framework::JsonValue* Module82AltTargetFrame::StatusTable() const {
    auto table = framework::ConfigTables::Instance().Get(kStatusTable);
    return table && table->IsObject() ? table.get() : nullptr;
}

void Module82AltTargetFrame::SetTarget(const std::shared_ptr<framework::EntityData>& data) {
    if (!data || dynamic_cast<const framework::PlayerData*>(data.get()) ||
        dynamic_cast<const scene::PlacedObjectData*>(data.get()))
        return;
    target = data;
    if (portrait)
        portrait->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule82PortraitPathPrefix) + data->ModelName.value_or("") + n::kModule82IconPathSuffix));
    if (auto actor = std::dynamic_pointer_cast<scene::ActorData>(data); actor && healthBar) {
        // The bar builds its widgets when it starts; a target given before shows them at once.
        healthBar->Build();
        healthBar->SetTarget(actor);
    }
    RefreshStatuses();
    if (scene::SceneState::IsMap70301()) SetVisible(false);
}

void Module82AltTargetFrame::SetHp(int32_t value) {
    if (!gameObject()->activeSelf()) {
        SetVisible(true);
        // Module43's tracker follows the target on its map.
        // (a panel not there yet takes it when it starts).
        if (scene::SceneState::IsMap40004() && target)
            if (IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Find())
                tracker->SetTarget(target->EntityId);
    }
    // Module03's tracker follows the target, and lets it go with its life.
    if (target && Module03Tracker::Instance) Module03Tracker::Instance->Show(target->EntityId);
    hp = value;
    if (healthBar) healthBar->SetHealth(hp);
    if (hp <= 0) {
        if (Module03Tracker::Instance) Module03Tracker::Instance->Show(0);
        SetVisible(false);
    }
}

void Module82AltTargetFrame::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Module82AltTargetFrame::SetCoordinates(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82AltTargetFrame::RefreshStatuses() {
    if (!container) {
        container = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        if (container) container->SetName(kContainerName);
    }
    for (auto& [id, cell] : cells)
        if (cell) cell->gameObject()->SetActive(false);
    if (!target) return;
    const std::vector<EntityStatus>* list = EntityStatusRegistry::Instance().Find(target->EntityId);
    if (!list) return;
    for (int32_t i = 0; i < int32_t(list->size()); ++i) {
        const int32_t id = (*list)[std::size_t(i)].id;
        auto it = cells.find(id);
        if (it != cells.end() && it->second) {
            it->second->gameObject()->SetActive(true);
            const Vector3 at = SlotPosition(i);
            it->second->SetPosition(at.x, at.y, at.z);
            it->second->gameObject()->SetName(kCellPrefix + std::to_string(i));
            continue;
        }
        cells[id] = engine::Handle<ui::CellGroupView>(CreateStatusCell(id, i));
    }
}

ui::CellGroupView* Module82AltTargetFrame::CreateStatusCell(int32_t statusId, int32_t slot) {
    if (!container) return nullptr;
    const std::string icon =
        ui::ConfigPath::GetString(StatusTable(), std::to_string(statusId) + kIconKeySuffix).value_or("");
    const Vector3 at = SlotPosition(slot);
    auto cell = UIFactory::AddChildComponent<ui::CellGroupView>(container.get(), at.x, at.y, at.z);
    if (!cell) return nullptr;
    cell->SetSize(40, 40);
    cell->SetTextureName(framework::AssetPaths::SimplePath(kIconPathPrefix + icon + n::kModule82IconPathSuffix));
    cell->SetObjectName(kCellPrefix + std::to_string(slot));
    cell->gameObject()->SetName(kCellPrefix + std::to_string(slot));
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82AltTargetFrame::OnStatusClick);
    cell->SetFlag(true);
    return cell.get();
}

void Module82AltTargetFrame::OnStatusClick(engine::GameObject* clicked) {
    const std::vector<EntityStatus>* list = target ? EntityStatusRegistry::Instance().Find(target->EntityId) : nullptr;
    if (!list || !clicked) {
        engine::Debug::LogWarning("Module82AltTargetFrame: a status tap without the target's statuses");
        return;
    }
    const std::string& name = clicked->name();
    const std::size_t at = name.rfind('_');
    int32_t index = -1;
    if (at != std::string::npos) std::from_chars(name.data() + at + 1, name.data() + name.size(), index);
    if (index < 0 || index >= int32_t(list->size())) {
        engine::Debug::LogWarning("Module82AltTargetFrame: no status at " + name);
        return;
    }
    const EntityStatus& status = (*list)[std::size_t(index)];
    const std::string text =
        ui::ConfigPath::GetString(StatusTable(), std::to_string(status.id) + kTextKeySuffix).value_or("");
    if (TextPopup* popup = TextPopup::Show(text, status.extra)) popup->Show();
}

}  // namespace features

namespace features {

namespace {
engine::Handle<EntryButtonBar>& BarSlot() {
    static engine::Handle<EntryButtonBar> bar;
    return bar;
}
constexpr float kBarHiddenDy = -250, kBarShownDy = -6;
}  // namespace

EntryButtonBar* EntryButtonBar::Instance() {
    if (BarSlot()) return BarSlot().get();
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    auto object = engine::GameObject::Create(kObjectName);
    if (uiRoot) {
        object->SetLayer(uiRoot->layer());
        object->transform()->SetParent(uiRoot->transform(), false);
    }
    BarSlot() = object->AddComponent<EntryButtonBar>();
    object->transform()->SetLocalPosition(Vector3(0, 0, 0));
    object->transform()->SetLocalScale(Vector3(1, 1, 1));
    object->SetActive(false);
    object->transform()->SetLocalPosition(Vector3(0, BarSlot()->AnchorY() + kBarHiddenDy, 0));
    return BarSlot().get();
}

int32_t EntryButtonBar::SlotX(int32_t slot, float scale) {
    return int32_t(std::trunc(float(115 * slot - 450) * scale));
}

float EntryButtonBar::AnchorY() const {
    engine::GameObject* anchor = ui::HudScreenAnchors::BottomCentreAnchor.get();
    return anchor ? anchor->transform()->localPosition().y : 0.0f;
}

const std::vector<EntryButtonBar::EntryRow>& EntryButtonBar::Entries() {
    static const std::vector<EntryRow> rows = {
        {n::kModule82BarIdModule78, n::kModule82BarIconModule78, n::kModule78WindowName},
        {n::kModule82BarIdModule88, n::kModule82BarIconModule88, item_names::Module88Window},
        {n::kModule82BarIdModule62, n::kModule82BarIconModule62, jump_names::Module62Window},
        {n::kModule82BarIdModule53, n::kModule82BarIconModule53, n::kModule53WindowName},
        {n::kModule82BarIdModule65, n::kModule82BarIconModule65, n::kModule65WindowName},
        {n::kModule82BarIdModule75, n::kModule82BarIconModule75, n::kModule82BarModule75Window},
        {n::kModule82BarIdModule89, n::kModule82BarIconModule89, jump_names::Module89Window},
        {n::kModule82BarIdModule48, n::kModule82BarIconModule48, jump_names::Module48Window},
        {n::kModule82BarIdModule20, n::kModule82BarIconModule20, n::kModule20WindowName}};
    return rows;
}

void EntryButtonBar::Init() {
    if (ready) return;
    engine::GameObject* bar = gameObject();
    if (!child) {
        child = UIFactory::AddChildAt(bar, 0, 0, 0);
        if (child) child->SetName(kObjectName);
    }
    auto collider = bar->AddComponent<engine::BoxCollider>();
    const float w = float(framework::SceneMath::ScreenWidth), h = float(framework::SceneMath::ScreenHeight);
    collider->SetCenter(Vector3(0, h * 0.5f, 0));
    collider->SetSize(Vector3(w, h, 0));
    uikit::UIEventRelay::Get(bar)->onClick =
        uikit::UIObjectEventHandler::Callback(this, &EntryButtonBar::OnBackgroundClick);
    if (!bar->GetComponent<uikit::UIRenderPanel>()) bar->AddComponent<uikit::UIRenderPanel>();
    for (const EntryRow& row : Entries()) {
        auto cell = GameGlobals::CreateScaledButton(bar, std::string(kEntryPrefix) + row.id, n::kModule82BarCellFrameA,
                                                    n::kModule82BarCellFrameB, "", kCellSize, kCellSize, 0, 0, true);
        if (!cell) continue;
        cell->SetDepth(1);
        auto icon = UIFactory::CreateButton(cell->gameObject(), row.icon, 0, 0);
        if (icon) {
            icon->SetDimensions(kIconSize, kIconSize);
            icon->SetDepth(3);
            icon->gameObject()->SetName(kIconName);
        }
        cells.push_back(cell);
    }
    ready = true;
    RefreshOpenStates();
}

ui::IconCell* EntryButtonBar::FindCell(const std::string& name) const {
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->name() == name) return cell.get();
    return nullptr;
}

void EntryButtonBar::RefreshOpenStates() {
    if (!ready) return;
    for (const EntryRow& row : Entries()) {
        const std::string id = row.id;
        if (id != n::kModule82BarIdModule62 && id != n::kModule82BarIdModule53 && id != n::kModule82BarIdModule65 &&
            id != n::kModule82BarIdModule75 && id != n::kModule82BarIdModule48)
            continue;
        if (ui::IconCell* cell = FindCell(kEntryPrefix + id))
            cell->gameObject()->SetActive(GameGlobals::IsFeatureOpen(row.window, false));
    }
    if (ui::IconCell* cell = FindCell(std::string(kEntryPrefix) + n::kModule82BarIdModule89))
        cell->gameObject()->SetActive(GameGlobals::Module41Enabled);
    LayoutEntries();
}

void EntryButtonBar::LayoutEntries() {
    const float scale = framework::CurrentUiScale();
    int32_t k = 0;
    for (const auto& cell : cells) {
        if (!cell) continue;
        if (cell->gameObject()->activeSelf()) cell->SetPosition(float(SlotX(k++, scale)), float(kCellY), -10);
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &EntryButtonBar::OnEntryClick);
        cell->SetDepth(3);
    }
}

std::string EntryButtonBar::WindowOf(const std::string& entryName) {
    for (const EntryRow& row : Entries()) {
        if (entryName != std::string(kEntryPrefix) + row.id) continue;
        const std::string id = row.id;
        if (id == n::kModule82BarIdModule78 && GuideSession::IsActive() && GuideSession::targetItem &&
            !GuideSession::targetItem->empty())
            return *GuideSession::targetItem;
        if (id == n::kModule82BarIdModule89 && !GameGlobals::IsFeatureOpen(row.window, false))
            return jump_names::Module41Window;
        if (id == n::kModule82BarIdModule65) return "";
        return row.window;
    }
    return "";
}

void EntryButtonBar::OnEntryClick(engine::GameObject* clicked) {
    Hide();
    hidingAllowed = true;
    if (!clicked) return;
    const ui::PositionHolder at = GameGlobals::PositionUnderRoot(clicked);
    if (clicked->name() == std::string(kEntryPrefix) + n::kModule82BarIdModule65) {
        Module65Data::OpenPosition = Vector3(at.x, at.y, at.z);
        Module65Data::RequestOutsideMap();
        framework::Send(framework::AppFacade::Instance(), Module82Note::SendFeatureId,
                        ui::FeatureBadgeState::IdForWindow(n::kModule65WindowName));
        return;
    }
    const std::string window = WindowOf(clicked->name());
    if (window.empty()) return;
    framework::WindowOpenRequest request;
    request.windowName = window;
    request.mode = 1;
    request.position = Vector3(at.x, at.y, at.z);
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

void EntryButtonBar::OnBackgroundClick(engine::GameObject*) {
    Hide();
    PassTouchThrough(engine::Input::mousePosition());
}

void EntryButtonBar::Update() { HandleTouch(engine::Input::GetMouseButton(0), engine::Input::mousePosition()); }

void EntryButtonBar::HandleTouch(bool held, Vector3 position) {
    if (!held || touchBusy) return;
    touchBusy = true;
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kTapRayLength)) return;
    if (!hit.collider) {
        touchBusy = false;
        return;
    }
    engine::Transform* hitTransform = hit.transform;
    const std::string name = hitTransform && hitTransform->parent() ? hitTransform->gameObject()->name()
                                                                    : hit.collider->gameObject()->name();
    if (name == kObjectName) {
        Hide();
        PassTouchThrough(position);
    } else {
        touchBusy = false;
    }
}

void EntryButtonBar::PassTouchThrough(Vector3 position) {
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kPassRayLength) || !hit.collider) return;
    engine::GameObject* target = hit.collider->gameObject();
    // While hiding is not allowed the background keeps its collider: the
    // touch would come back to the bar itself, again and again.
    if (target == gameObject()) return;
    auto* relay = target->GetComponent<uikit::UIEventRelay>().get();
    if (!relay) return;
    if (relay->onClick) {
        relay->onClick(target);
        return;
    }
    target->SendMessage("OnClick", engine::Value(target), engine::SendMessageOptions::DontRequireReceiver);
    target->SendMessage("OnPress", engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
}

void EntryButtonBar::SetEntryGuide(bool done) {
    if (!done) {
        if (pendingEntry) GuideSession::Start(pendingEntry->gameObject(), {}, 0, 0.01f);
        return;
    }
    hidingAllowed = true;
    GuideSession::End();
}

void EntryButtonBar::RefreshEntryBadge(const std::string& entryName) {
    ui::IconCell* cell = FindCell(entryName);
    if (!cell) return;
    const framework::JsonValue* table = ui::FeatureBadgeConfig::Table();
    const framework::JsonValue* list = ui::ConfigPath::GetNode(table, kBadgeListPrefix + entryName);
    const framework::JsonValue* badges = ui::ConfigPath::GetNode(table, ui::globals_names::kFeatureBadgeListPath);
    bool badge = false;
    if (list && list->IsArray())
        for (const framework::JsonValue& e : list->AsArray()) {
            const std::string id = e.IsInt() ? std::to_string(e.AsInt()) : e.IsString() ? e.AsString() : "";
            if (id.empty()) continue;
            const std::string window =
                ui::ConfigPath::GetString(badges, id + ui::globals_names::kBadgeWindowKeySuffix).value_or("");
            if (window.empty()) continue;
            int32_t value = 0;
            const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
            if (error != std::errc() || end != id.data() + id.size()) continue;
            if (ui::FeatureBadgeState::States && ui::FeatureBadgeState::States->count(value) &&
                ui::FeatureBadgeState::StateOf(value) == 1 && GameGlobals::IsFeatureOpen(window, false)) {
                badge = true;
                break;
            }
        }
    cell->ShowBadge(badge);
}

bool EntryButtonBar::HasActiveBadge() const {
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->activeSelf() && cell->badgeShown) return true;
    return false;
}

void EntryButtonBar::ScheduleHighlightReset() { Invoke(kResetHighlightsMethod, 1.0f); }

void EntryButtonBar::ResetEntryHighlights() {
    for (const char* id : {n::kModule82BarIdModule53, n::kModule82BarIdModule65, n::kModule82BarIdModule75,
                           n::kModule82BarIdModule78, n::kModule82BarIdModule88})
        if (ui::IconCell* cell = FindCell(std::string(kEntryPrefix) + id)) {
            cell->ShowStateB();
            cell->SetIconScale(1, 1, 1);
        }
}

void EntryButtonBar::Show(int32_t depth) {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(0, AnchorY() + kBarHiddenDy, 0));
    gameObject()->SetActive(true);
    IsShown = true;
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth + 1);
    Slide(true);
    if (hidingAllowed) Invoke(kHideMethod, kAutoHideSeconds);
    engine::GameObject* hint = ui::GameObjectUtil::GetSlot19();
    hintHidden = hint && hint->activeInHierarchy();
    if (hintHidden)
        framework::AppFacade::Instance().SendNotification(scene::mainnames::kIdleHint, engine::Value(false));
}

void EntryButtonBar::Hide() {
    if (!hidingAllowed) return;
    CancelInvoke(kHideMethod);
    IsShown = false;
    touchBusy = false;
    framework::AppFacade::Instance().SendNotification(hudnote::kMainHudToggle, engine::Value(true));
    Slide(false);
    framework::AppFacade::Instance().SendNotification(scene::mainnames::kIdleHint, engine::Value(hintHidden));
}

void EntryButtonBar::Slide(bool show) {
    if (!hidingAllowed && !show) return;
    if (auto collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(show);
    SlideTo(gameObject(), Vector3(0, AnchorY() + (show ? kBarShownDy : kBarHiddenDy), 0),
            show ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

ui::IconCell* EntryButtonBar::FindEntry(const std::string& id) {
    const std::string name = std::string(kEntryPrefix) + id;
    ui::IconCell* cell = FindCell(name);
    pendingEntryName = name;
    pendingEntry = engine::Handle<ui::IconCell>(cell);
    hidingAllowed = false;
    if (!cell) {
        engine::Debug::Log(n::kModule82BarEntryMissingText + name);
        return nullptr;
    }
    if (!cell->gameObject()->activeSelf()) {
        const float scale = framework::CurrentUiScale();
        int32_t k = 0;
        bool after = false;
        int32_t j = 0;
        for (const auto& c : cells) {
            if (!c) continue;
            if (c.get() == cell) {
                after = true;
                continue;
            }
            if (!c->gameObject()->activeSelf()) continue;
            if (!after)
                ++k;
            else
                tween::TweenEngine::StartMove(
                    engine::Handle<engine::GameObject>(c->gameObject()),
                    tween::TweenEngine::BuildArgs({"position",
                                                   Vector3(float(SlotX(k + ++j, scale)), float(kCellY), -10),
                                                   "duration", GameGlobals::BarSlideTime, "local", true}));
        }
        cell->gameObject()->SetActive(true);
        cell->SetPosition(float(SlotX(k, scale)), float(kCellY + 3), -10);
    }
    return cell;
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- icon groups

engine::Vector2 Module82IconGroup::EntryPosition(int32_t k) {
    return engine::Vector2(float((k % kColumns) * (kGap + kCellWidth) - 125), float((k / kColumns) * -80 + 40));
}

bool Module82IconGroup::IsLevelReached(int32_t minLevel) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return false;
    if (own->MapId == 60100) return own->Level < 2;
    return own->Level >= minLevel;
}

void Module82IconGroup::Build(ui::IconCell* anchorCell, int32_t kind) {
    anchor = engine::Handle<ui::IconCell>(anchorCell);
    group = kind;
    engine::GameObject* root = gameObject();
    background = UIFactory::CreateButton(root, n::kModule82PanelSprite, 0, 0);
    if (background) {
        background->SetPivot(1);
        background->gameObject()->SetName("Module82GroupBackground");
        background->SetDimensions(kBackgroundWidth, 100);
        background->transform()->SetLocalPosition(Vector3(0, 90, 0));
    }
    auto collider = root->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(1136, 640, 0));
    collider->SetCenter(Vector3(-220, -145, 0));
    uikit::UIEventRelay::Get(root)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module82IconGroup::OnClose);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3410;
    panel->SetDepth(ui::WindowManager::NextDepth());
    auto table = framework::ConfigTables::Instance().Get(n::kModule82MenuTable);
    if (table && table->IsObject()) menuTable = table;
    RebuildEntries();
}

ui::IconCell* Module82IconGroup::FindEntry(const std::string& name) const {
    for (const auto& e : entries)
        if (e && e->gameObject()->name() == name) return e.get();
    return nullptr;
}

ui::IconCell* Module82IconGroup::AddEntry(const std::string& name, const std::string& icon) {
    const int32_t k = int32_t(entries.size());
    // A new entry stands 5 units right of its relaid place until the next
    // relayout.
    const engine::Vector2 at = EntryPosition(k) + engine::Vector2(5, 0);
    const std::string sprite = icon.empty() ? std::string(n::kModule82EntrySpritePrefix) + name : icon;
    auto entry = GameGlobals::CreateScaledButton(gameObject(), name, sprite, n::kModule82GroupEntryFrameSprite, "",
                                                 kCellWidth, kCellHeight, int32_t(at.x), int32_t(at.y), true);
    if (!entry) return nullptr;
    entry->SetDepth(5);
    entry->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82IconGroup::OnEntryClick);
    entries.push_back(entry);
    RefreshEntries();
    return entry.get();
}

void Module82IconGroup::RemoveEntry(ui::IconCell* entry) {
    if (!entry) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; }),
                  entries.end());
    engine::Object::Destroy(entry->gameObject());
    RefreshEntries();
    UpdateAnchorBadge();
}

void Module82IconGroup::RebuildEntries() {
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        // Group two removes an entry whose row's level is not reached
        // whatever the row's kind; it adds only the rows of its own.
        const bool anyKindRemoves = group == Module82IconGroupTwo::kKind && !IsLevelReached(row.level);
        if (row.kind != group && !anyKindRemoves) continue;
        ui::IconCell* entry = FindEntry(row.name);
        if (!IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
        } else if (!entry) {
            AddEntry(row.name, row.icon);
        }
    }
}

engine::Handle<Module82IconGroupOne> Module82IconGroupOne::Create(engine::GameObject* parent,
                                                                  ui::IconCell* anchorCell) {
    auto object = UIFactory::AddChildAt(parent, 0, 0, 0);
    auto made = object->AddComponent<Module82IconGroupOne>();
    instance = made.get();
    // The group's entries carry feature badges: their states exist from now on.
    try {
        ui::FeatureBadgeState::EnsureStates();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module82IconGroupOne: no feature badges: ") + e.what());
    }
    made->Build(anchorCell, kKind);
    object->SetName(n::kModule82GroupOneRootName);
    return made;
}

engine::Handle<Module82IconGroupTwo> Module82IconGroupTwo::Create(engine::GameObject* parent,
                                                                  ui::IconCell* anchorCell) {
    auto object = UIFactory::AddChildAt(parent, 0, 0, 0);
    auto made = object->AddComponent<Module82IconGroupTwo>();
    instance = made.get();
    made->Build(anchorCell, kKind);
    object->SetName(n::kModule82GroupTwoRootName);
    return made;
}

void Module82IconGroupTwo::RebuildEntries() {
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        if (row.kind != group) continue;
        ui::IconCell* entry = FindEntry(row.name);
        const bool announced = row.name != names::kModule27WindowName || module27Open;
        if (!announced || !IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
        } else if (!entry) {
            AddEntry(row.name, row.icon);
        }
    }
}

void Module82IconGroup::Refresh() {
    PrepareLayout();
    int32_t k = 0;
    for (const auto& e : entries)
        if (e && e->gameObject()->activeSelf()) {
            const engine::Vector2 at = EntryPosition(k);
            e->SetPosition(at.x, at.y, -10);
            if (background) background->SetDimensions(kBackgroundWidth, (k / kColumns) * 80 + 100);
            ++k;
        }
    UpdateAnchorBadge();
}

namespace {

// The entries a group popup knows, in their order: the entry's name, the
// feature it shows with (none: the refresh leaves it as it is), the server
// switch it also needs, the window it opens and what else its tap does.
enum class GroupTap { Open, ClearBadge, ThenTab, ClearBadgeThenTab, TabFirst, Module01, Switch28 };
struct GroupRow {
    const char* name;
    const char* feature;
    const bool* switchFlag;
    const char* window;
    GroupTap tap;
    // Hidden while the start-up has started its list pass or found the
    // update stamp; never shown by the refresh.
    bool hiddenByStartup = false;
};
const GroupRow kGroupRows[] = {
    {"Module53Window", "Module53Window", nullptr, "Module53Window", GroupTap::Open},
    {"Module75Window", n::kModule82GroupModule75Feature, nullptr, "Module75Window", GroupTap::Open},
    {"Module42Window", nullptr, nullptr, "Module42Window", GroupTap::ClearBadge},
    {"Module46Window", "Module46Window", nullptr, "Module46Window", GroupTap::Open},
    {"Module35Window", nullptr, nullptr, "Module35Window", GroupTap::Open},
    {"Module41Window", "Module41Window", nullptr, "Module41Window", GroupTap::Open},
    {"Module20Window", "Module20Window", nullptr, "Module20Window", GroupTap::ThenTab},
    {n::kModule82GroupOneSpecialEntry, nullptr, nullptr, n::kModule82GroupLoadingWindow, GroupTap::Open, true},
    {"Module27Window", "Module27Window", nullptr, "Module27Window", GroupTap::ClearBadgeThenTab},
    {"Module05Window", nullptr, nullptr, "Module05Window", GroupTap::Open},
    {"Module39Window", nullptr, nullptr, "Module39Window", GroupTap::Open},
    {"Module66Window", nullptr, nullptr, "Module66Window", GroupTap::Open},
    {n::kModule82GroupModule01Entry, nullptr, nullptr, "", GroupTap::Module01},
    {"Module30Window", "Module30Window", &GameGlobals::Switch20, "Module30Window", GroupTap::Open},
    {"Module36Window", "Module36Window", &GameGlobals::Switch28, "Module36Window", GroupTap::Switch28},
    {"ExternalLinkWindow", nullptr, nullptr, "ExternalLinkWindow", GroupTap::TabFirst},
    {"Module47Window", "Module47Window", &GameGlobals::Switch24, "Module47Window", GroupTap::Open},
    {"Module19Window", "Module19Window", &GameGlobals::Switch23, "Module19Window", GroupTap::Open},
    {"Module22Window", nullptr, nullptr, "Module22Window", GroupTap::Open},
    {"ExternalLinkTextWindow", nullptr, nullptr, "ExternalLinkTextWindow", GroupTap::Open},
    {"Module31Window", "Module31Window", &GameGlobals::Switch29, "Module31Window", GroupTap::Open},
    {"Module13Window", "Module13Window", &GameGlobals::Switch33, "Module13Window", GroupTap::Open},
    {"Module74Window", "Module74Window", &GameGlobals::Switch34, "Module74Window", GroupTap::Open},
};

const GroupRow* FindGroupRow(const std::string& name) {
    // Built on the first use, kept for the run.
    static const std::unordered_map<std::string, const GroupRow*> rows = [] {
        std::unordered_map<std::string, const GroupRow*> m;
        m.reserve(std::size(kGroupRows));
        for (const GroupRow& row : kGroupRows) m.emplace(row.name, &row);
        return m;
    }();
    auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second;
}

// The window, and the server told its feature badge was looked at.
void OpenGroupWindow(const char* window) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, 0, 0, {}});
    SendBadgeIdOf(window);
}

// The tab notification with the entry's feature id.
void SendEntryTab(const char* name) {
    framework::Send(framework::AppFacade::Instance(), Module82Note::TabSelected,
                    ui::FeatureBadgeState::IdForWindow(name));
}

}  // namespace

void Module82IconGroup::RefreshEntries() {
    for (const auto& e : entries) {
        if (!e) continue;
        const GroupRow* row = FindGroupRow(e->gameObject()->name());
        if (!row) continue;
        if (row->hiddenByStartup) {
            if (boot::StartupState::ListPassStarted || boot::StartupState::UpdateStampExists)
                e->gameObject()->SetActive(false);
        } else if (row->feature) {
            const bool open = GameGlobals::IsFeatureOpen(row->feature, false) && (!row->switchFlag || *row->switchFlag);
            e->gameObject()->SetActive(open);
        }
    }
    Refresh();
}

void Module82IconGroup::Toggle() {
    SetShown(!shown);
    if (!shown) return;
    RefreshEntries();
    PointGuideAtEntry();
}

void Module82IconGroup::PointGuideAtEntry() {
    if (!GuideSession::IsActive()) return;
    const std::string key = Module82FeatureMenu::instance ? Module82FeatureMenu::instance->locatedName : "";
    ui::IconCell* entry = FindEntry(key);
    if (!entry) {
        GuideSession::End();
        engine::Debug::Log("Module82IconGroup: no guided entry " + key);
        return;
    }
    const Vector3 at = entry->transform()->localPosition();
    entry->transform()->SetLocalPosition(Vector3(at.x, at.y, -10));
    GuideSession::Start(entry->gameObject(), nullptr, 0, 0.01f);
}

void Module82IconGroup::SetShown(bool show) {
    shown = show;
    gameObject()->SetActive(show);
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (show && panel && panel->GetDepth() <= 14) panel->SetDepth(ui::WindowManager::NextDepth());
}

void Module82IconGroup::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
}

void Module82IconGroup::UpdateAnchorBadge() {
    anyBadge = false;
    for (const auto& e : entries)
        if (e && e->badgeShown && e->gameObject()->activeSelf()) {
            anyBadge = true;
            break;
        }
    if (anchor) anchor->ShowBadge(anyBadge);
}

namespace {

// The int32 under key of a table body; nothing (and a logged failure) when
// the body is no table or the value is missing or of another type.
std::optional<int32_t> TableInt(const engine::Value& table, const char* key, const char* what) {
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    const engine::Value* value = nullptr;
    if (values)
        if (auto at = values->find(key); at != values->end()) value = &at->second;
    if (const int32_t* v = value ? value->TryAs<int32_t>() : nullptr) return *v;
    engine::Debug::LogError(std::string("Module82IconGroupOne: ") + what + " needs an int32 under " + key);
    return std::nullopt;
}

}  // namespace

void Module82IconGroupOne::RebuildEntries() {
    std::size_t brokenRow = 0;
    const std::vector<Module82MenuRow> rows = ReadMenuRows(menuTable.get(), &brokenRow);
    for (const Module82MenuRow& row : rows) {
        ui::IconCell* entry = FindEntry(row.name);
        if (!IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
            continue;
        }
        if (row.name == n::kModule82GroupOneListedEntry) {
            ApplyListedEntry(row.name);
            continue;
        }
        if (entry || row.kind != kKind) continue;
        if (row.name == n::kModule82GroupOneLinkEntry) {
            AddLinkEntry(row.name, row.icon);
            continue;
        }
        AddEntry(row.name, row.icon);
    }
    // The rows before a broken one have been applied; the rebuild fails there.
    if (brokenRow != 0)
        throw std::runtime_error("Module82IconGroupOne: menu row " + std::to_string(brokenRow) + " is no table");
}

void Module82IconGroupOne::AddLinkEntry(const std::string& name, const std::string& icon) {
    const auto* link = engine::Service<IExternalLinkViews>::Find();
    if (!link || link->LinkId() == -1) return;
    AddEntry(name, icon);
    ui::FeatureBadgeState::EnsureStates();
    framework::AppFacade::Instance().SendNotification(hudnote::kFeatureBadgeChanged,
                                                      engine::Value(int32_t(kLinkBadgeId)));
}

void Module82IconGroupOne::ApplyListedEntry(const std::string& name) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule82ListedSessionsTable);
    const framework::JsonValue* list =
        table ? ui::ConfigPath::GetNode(table.get(), n::kModule82ListedSessionsKey) : nullptr;
    if (!list || !list->IsArray()) return;
    const int64_t session = scene::SessionGlobals::GetInt26();
    bool listed = false;
    for (const framework::JsonValue& e : list->AsArray())
        if (e.IsInt() && int64_t(e.AsInt()) == session) listed = true;
    if (!listed) return;
    ui::IconCell* entry = FindEntry(name);
    if (!GameGlobals::ListedEntrySwitch) {
        if (entry) RemoveEntry(entry);
    } else if (!entry) {
        AddEntry(name);
    }
}

void Module82IconGroupOne::PrepareLayout() {
    for (const auto& e : entries)
        if (e && e->gameObject()->activeSelf()) {
            GameGlobals::SetFeatureOpen(kFeature, true);
            return;
        }
}

void Module82IconGroupOne::ApplyModule99Entry(const engine::Value& table) {
    Module82IconGroup* group = instance;
    if (!group) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module99Entry);
    if (!entry) {
        entry = group->AddEntry(n::kModule82Module99Entry);
        GameGlobals::SetFeatureOpen(n::kModule82Module99Entry, true);
        if (!entry) return;
    }
    const std::optional<int32_t> count = TableInt(table, names::kModule99BadgeCountKey, "Module99's entry");
    if (!count) return;
    entry->ShowBadge(*count > 0);
    group->UpdateAnchorBadge();
}

void Module82IconGroupOne::RefreshModule99Badge() {
    if (!instance) return;
    if (ui::IconCell* entry = instance->FindEntry(n::kModule82Module99Entry))
        entry->ShowBadge(Module99Data::entryBadgeCount > 0);
}

void Module82IconGroupOne::ApplyModule86Entry(const engine::Value& table) {
    Module82IconGroup* group = instance;
    if (!group) return;
    const std::optional<int32_t> seconds = TableInt(table, n::kModule82Module86SecondsKey, "Module86's entry");
    const std::optional<int32_t> badge = TableInt(table, n::kModule82Module86BadgeKey, "Module86's entry");
    if (!seconds || !badge) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module86Entry);
    if (*seconds == 0 && *badge == 0) {
        group->RemoveEntry(entry);
        return;
    }
    if (!entry) entry = group->AddEntry(n::kModule82Module86Entry);
    if (!entry) return;
    entry->StartCountdown(*seconds);
    entry->SetPartPosition(-1, -30, 0);
    const char* frame = *badge == 0 ? n::kModule82Module86FrameIdle : n::kModule82Module86FrameBadge;
    entry->SetIcon(frame, frame, frame, GameGlobals::kScaledButtonAtlas);
    if (*badge == 0)
        entry->SetSize(66, 66);
    else
        entry->SetSize(76, 74);
    entry->ShowBadge(*badge != 0);
    group->UpdateAnchorBadge();
}

void Module82IconGroupOne::ApplyModule15Entry(int32_t count) {
    Module82IconGroup* group = instance;
    if (!group) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module15Entry);
    if (!GameGlobals::IsFeatureOpen(n::kModule82Module15Entry, false)) {
        group->RemoveEntry(entry);
        group->UpdateAnchorBadge();
        return;
    }
    if (!entry) entry = group->AddEntry(n::kModule82Module15Entry);
    if (entry) entry->ShowBadge(count > 0);
}

void Module82IconGroup::OnClose(engine::GameObject*) { Toggle(); }

void Module82IconGroup::OnEntryClick(engine::GameObject* clicked) {
    ui::IconCell* cell = clicked ? clicked->GetComponent<ui::IconCell>().get() : nullptr;
    if (!cell) return;
    if (const GroupRow* row = FindGroupRow(clicked->name())) {
        switch (row->tap) {
            case GroupTap::Open:
                OpenGroupWindow(row->window);
                break;
            case GroupTap::ClearBadge:
                cell->ShowBadge(false);
                OpenGroupWindow(row->window);
                break;
            case GroupTap::ThenTab:
                OpenGroupWindow(row->window);
                SendEntryTab(row->name);
                break;
            case GroupTap::ClearBadgeThenTab:
                cell->ShowBadge(false);
                OpenGroupWindow(row->window);
                SendEntryTab(row->name);
                break;
            case GroupTap::TabFirst:
                SendEntryTab(row->name);
                OpenGroupWindow(row->window);
                break;
            case GroupTap::Module01:
                Module01IdList::OpenWindow();
                break;
            case GroupTap::Switch28:
                if (GameGlobals::Switch28) OpenGroupWindow(row->window);
                break;
        }
    } else {
        // The development menu's further entries open the window of their
        // name.
        OpenGroupWindow(clicked->name().c_str());
    }
    SetShown(false);
    UpdateAnchorBadge();
}

void Module82IconGroupTwo::PrepareLayout() {
    const bool any =
        std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e && e->gameObject()->activeSelf(); });
    GameGlobals::SetFeatureOpen(kFeature, any);
}

void Module82IconGroupTwo::ApplyModule27Entry(bool open) {
    module27Open = open;
    if (instance) instance->RebuildEntries();
}

void Module82IconGroupTwo::SetNamedBadge(bool show) {
    if (!instance) return;
    for (const auto& e : instance->entries)
        if (e && e->gameObject()->name() == kBadgeEntry) e->ShowBadge(show);
}

}  // namespace features

namespace features {

namespace {
engine::Handle<Module82PlayerInfo>& InfoSlot() {
    static engine::Handle<Module82PlayerInfo> info;
    return info;
}
}  // namespace

Module82PlayerInfo* Module82PlayerInfo::Instance() {
    if (InfoSlot()) return InfoSlot().get();
    engine::GameObject* anchor = ui::HudScreenAnchors::BottomCentreAnchor.get();
    auto object = UIFactory::AddChildAt(anchor ? anchor : ui::UIRoots::UIRoot(), 0, 0, 0);
    object->SetName(kObjectName);
    InfoSlot() = object->AddComponent<Module82PlayerInfo>();
    const float scale = framework::CurrentUiScale();
    object->transform()->SetLocalScale(Vector3(scale, scale, scale));
    object->transform()->SetLocalPosition(Vector3(0, -6, 0));
    return InfoSlot().get();
}

int32_t Module82PlayerInfo::FillWidth(const framework::JsonValue* table, int32_t level, int64_t progress) {
    if (level >= 1001) level %= 1000;
    if (!table || !table->IsObject()) return 0;
    const framework::JsonValue* max = table->AsObject().Find(kLevelTableMaxKey);
    if (max && max->IsInt() && level >= max->AsInt()) return kFullWidth;
    const framework::JsonValue* entry = table->AsObject().Find(std::to_string(level));
    if (!entry || !entry->IsArray() || entry->AsArray().empty() || !entry->AsArray()[0].IsInt()) return 0;
    const int64_t needed = entry->AsArray()[0].AsInt();
    if (needed <= 0) return 0;
    const double ratio = std::min(double(progress) / double(needed), 1.0);
    return int32_t(ratio * kFullWidth);
}

void Module82PlayerInfo::Build() {
    if (built) return;
    built = true;
    engine::GameObject* root = gameObject();
    strip = Sprite(root, n::kModule82BarBackSprite, 0, 11, kStripWidth, 10, 0);
    if (strip) strip->transform()->SetLocalPosition(Vector3(0, 11, -10));
    // The fill is a plain sprite of the first shared atlas.
    fill = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(root);
    fill->gameObject()->SetName(n::kModule82LevelFillName);
    fill->SetPivot(3);
    fill->SetAtlas(ui::UIAssets::GetAtlasA());
    fill->SetSpriteName(n::kModule82BarFillSprite);
    fill->transform()->SetLocalPosition(Vector3(float(-kStripWidth / 2 + 40), 11, 0));
    fill->SetDepth(1);
    fill->SetDimensions(1, kFillHeight);
    caption = Sprite(root, n::kModule82MarkSprite, float(-kStripWidth / 2), 15, 50, 20, 3);
    if (caption) caption->SetPivot(3);
    auto ticks = UIFactory::AddChildAt(root, -450, 11, 0);
    ticks->SetName("Module82LevelTicks");
    for (int32_t i = 0; i < 10; ++i) {
        auto tick = Sprite(ticks.get(), ui::LoadingOverlay::kBlankSprite, float(100 * i), 0, 3, 10, 3);
        if (tick) tick->SetColor(1, 1, 1, 0.5f);
    }
    if (!root->GetComponent<uikit::UIRenderPanel>()) root->AddComponent<uikit::UIRenderPanel>()->SetDepth(15);
    Refresh();
}

void Module82PlayerInfo::Refresh() {
    if (!fill) return;
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    auto table = framework::ConfigTables::Instance().Get(kLevelTable);
    const int32_t w = FillWidth(table.get(), own->Level, own->Field18);
    fill->gameObject()->SetActive(w > 0);
    if (w > 0) fill->SetDimensions(w, kFillHeight);
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- minimap

Vector2 MiniMapWidget::ScrollOffset(Vector2 point, Vector2 picture) {
    const float maxX = std::max(0.0f, picture.x / 2 - kClipWidth / 2);
    const float maxY = std::max(0.0f, picture.y / 2 - kClipHeight / 2);
    return Vector2(std::clamp(-point.x, -maxX, maxX), std::clamp(-point.y, -maxY, maxY));
}

void MiniMapWidget::Start() {
    Instance = this;
    engine::GameObject* root = gameObject();
    frame = Sprite(root, n::kModule82FrameSprite, 0, 13, 148, 139, 1,
                   uikit::UIObjectEventHandler::Callback(this, &MiniMapWidget::OnButtonClick));
    nameLabel = UIFactory::CreateLabelB(root, "", 0, 65, 150, 50, 20);
    if (nameLabel) {
        nameLabel->SetPivot(4);
        nameLabel->transform()->SetLocalPosition(Vector3(0, 65, 0));
        nameLabel->SetDepth(2);
    }
    mapHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    mapHolder->SetName("MiniMapHolder");
    auto clip = mapHolder->AddComponent<uikit::UIRenderPanel>();
    clip->SetDepth(2);
    clip->SetClipping(uikit::PanelClipping::SoftEdge);
    clip->SetBaseClipRegion(engine::Vector4(0, 0, kClipWidth, kClipHeight));
    mapImage = UIFactory::AddChildComponent<ui::CellGroupView>(mapHolder.get(), 0, 0, 0);
    mapImage->colliderEnabled = false;
    mapImage->SetHighlight(false);
    InvokeRepeating(kRefreshMethod, 0.1f, 0.1f);
    Refresh();
}

void MiniMapWidget::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MiniMapWidget::RefreshMap() {
    if (nameLabel) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule82MapTable);
        nameLabel->SetText(
            ui::ConfigPath::GetString(table.get(), framework::SceneMath::MapIdText + n::kModule82MapNameSuffix)
                .value_or(""));
    }
    if (!mapImage) return;
    mapImage->SetSize(1, 1);
    int32_t mapId = 0;
    const std::string& key = framework::SceneMath::MapIdText;
    std::from_chars(key.data(), key.data() + key.size(), mapId);
    // The map's picture where Module83's map panel finds it: its own
    // download sub-folder.
    const std::string picture =
        std::string(n::kModule83MapImagePrefix) + std::to_string(ui::ConfigLookup::IntById(mapId));
    mapImage->SetTextureName(framework::AssetPaths::SubFolderPath(picture, picture + n::kModule83MapImageSuffix));
}

Vector3 MiniMapWidget::MarkerPosition(Vector2 mapPoint) const {
    return Vector3(mapPoint.x * scale.x - pictureSize.x / 2, pictureSize.y / 2 - mapPoint.y * scale.y, 0);
}

void MiniMapWidget::Refresh() {
    auto own = scene::ExistingOwnEntity();
    if (!own || !mapHolder) return;
    // The picture's size is its widget's once loaded; a map size of 0 has
    // no scale (the markers stay at the centre).
    if (mapImage && mapImage->textureWidget) {
        pictureSize = Vector2(float(mapImage->GetWidth()), float(mapImage->GetHeight()));
        const float w = float(framework::SceneMath::MapWidth), h = float(framework::SceneMath::MapHeight);
        scale = Vector2(w > 0 ? pictureSize.x / w : 0, h > 0 ? pictureSize.y / h : 0);
    }
    if (lastMapKey != framework::SceneMath::MapIdText) {
        lastMapKey = framework::SceneMath::MapIdText;
        RefreshMap();
    }
    const Vector3 p = MarkerPosition(own->GetPosition());
    const Vector2 offset = ScrollOffset(Vector2(p.x, p.y), pictureSize);
    // The picture follows every step, an upright walk too: scrolled only
    // when the x changes, it would leave the own marker off its picture.
    if (mapImage) mapImage->transform()->SetLocalPosition(Vector3(offset.x, offset.y, 0));
    UpdateMarkers();
}

void MiniMapWidget::UpdateMarkers() {
    auto own = scene::ExistingOwnEntity();
    const Vector3 ownAt = own ? MarkerPosition(own->GetPosition()) : Vector3(0, 0, 0);
    const Vector2 offset = ScrollOffset(Vector2(ownAt.x, ownAt.y), pictureSize);
    std::map<std::string, engine::Handle<uikit::UIAtlasSprite>> kept;
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto* placed = dynamic_cast<scene::SceneEntity*>(entity.get());
        if (!placed || !placed->GetData()) continue;
        const int32_t kind = placed->GetData()->Kind;
        const char* sprite = MarkerSprite(kind);
        if (!sprite) continue;
        auto it = markers.find(key);
        engine::Handle<uikit::UIAtlasSprite> marker =
            it != markers.end() ? it->second : engine::Handle<uikit::UIAtlasSprite>();
        const bool existed = bool(marker);
        if (!marker) {
            marker = Sprite(mapHolder.get(), sprite, 0, 0, 8, 8, 1);
            if (marker) {
                marker->gameObject()->SetName(key);
                if (kind == kSelfKind) marker->SetPivot(1);
            }
        }
        if (!marker) continue;
        const Vector3 at = MarkerPosition(placed->GetPosition());
        marker->transform()->SetLocalPosition(Vector3(at.x + offset.x, at.y + offset.y, 0));
        // The own character's marker points where it faces (a new one from
        // the next pass on).
        if (kind == kSelfKind && existed)
            marker->transform()->SetLocalRotation(
                engine::Quaternion::Euler(0, 0, 90.0f - float(placed->GetDirection())));
        kept[key] = marker;
    }
    for (auto& [key, marker] : markers)
        if (marker && kept.find(key) == kept.end()) engine::Object::Destroy(marker->gameObject());
    markers = std::move(kept);
}

const char* MiniMapWidget::MarkerSprite(int32_t kind) {
    switch (kind) {
        case kSelfKind:
            return n::kModule82MarkerSelfSprite;
        case kNpcKind:
            return n::kModule82MarkerNpcSprite;
        case kMonsterKind:
            return n::kModule82MarkerMonsterSprite;
        case kPlayerKind:
            return n::kModule82MarkerPlayerSprite;
        default:
            return nullptr;
    }
}

void MiniMapWidget::OnButtonClick(engine::GameObject*) {
    framework::WindowOpenRequest request;
    request.windowName = kMapWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- own status row

std::string FormatOnce(const std::string& text, int32_t value) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += std::to_string(value);
            i += 2;
        } else if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            out.push_back(text[i]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string ClockText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

namespace {
std::optional<std::string> StatusText(const std::string& key) {
    auto table = framework::ConfigTables::Instance().Get(Module82BottomInfo::kStatusTable);
    if (!table || !table->IsObject()) return std::nullopt;
    const framework::JsonValue* v = ui::ConfigPath::GetNode(table.get(), key);
    if (!v || !v->IsString()) return std::nullopt;
    return v->AsString();
}
}  // namespace

void Module82BottomInfo::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
}

void Module82BottomInfo::SetStatuses(const std::vector<OwnStatus>& list) {
    instance = this;
    for (auto& [id, cell] : cells)
        if (cell) cell->gameObject()->SetActive(false);
    statuses = list;
    int32_t mapId = 0;
    const bool countdownMap = scene::SceneState::TryCurrentMapId(mapId) && mapId == kCountdownMap;
    // What a status shows depends on its id alone: the icon's path (which
    // looks for the file) and whether it counts down are found once per id
    // in the list, so a list that repeats ids costs a lookup per id.
    struct Look {
        std::string path;
        bool countdown = false;
    };
    std::unordered_map<int32_t, Look> looks;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        OwnStatus& status = statuses[i];
        auto [found, fresh] = looks.try_emplace(status.id);
        Look& look = found->second;
        if (fresh) {
            const std::string key = std::to_string(status.id);
            look.path = framework::AssetPaths::SimplePath(std::string(n::kModule82StatusIconPathPrefix) +
                                                          StatusText(key + kIconKeySuffix).value_or("") +
                                                          n::kModule82IconPathSuffix);
            look.countdown = countdownMap && StatusText(key + kCountdownKeySuffix);
        }
        const std::string& path = look.path;
        if (look.countdown) {
            status.counting = true;
            status.remainingSeconds = int32_t(status.endTime - framework::SceneContext::ServerTime);
        }
        engine::Handle<ui::CellGroupView>& cell = cells[status.id];
        if (!cell) {
            cell = UIFactory::AddChildComponent<ui::CellGroupView>(gameObject(), 0, 0, 0);
            if (!cell) continue;
            cell->SetSize(kCellSize, kCellSize);
            cell->SetTextureName(path);
            cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82BottomInfo::OnStatusClick);
            cell->SetFlag(true);
            if (status.counting) {
                auto label = UIFactory::CreateLabel(cell->gameObject(), "", 0, 34, 100, 30, 20);
                if (label) {
                    label->SetPivot(4);
                    label->SetColor(1, 0, 0, 1);
                    countdownLabels[status.id] = label;
                }
            }
        } else {
            cell->SetTextureName(path);
        }
        cell->SetPosition(float(kSlotStep * int32_t(i)), 0, 0);
        cell->gameObject()->SetActive(true);
    }
    if (!countdownMap) return;
    const bool any = std::any_of(statuses.begin(), statuses.end(),
                                 [](const OwnStatus& s) { return s.counting && s.remainingSeconds > 0; });
    if (any && !ticking) InvokeRepeating(kTickMethod, 1.0f, 1.0f);
    if (!any && ticking) CancelInvoke(kTickMethod);
    ticking = any;
}

const OwnStatus* Module82BottomInfo::FindStatus(int32_t id) const {
    for (const OwnStatus& s : statuses)
        if (s.id == id) return &s;
    return nullptr;
}

bool Module82BottomInfo::HasStatus(int32_t id) const { return FindStatus(id) != nullptr; }

std::string Module82BottomInfo::Description(const OwnStatus& status) const {
    std::string text = StatusText(std::to_string(status.id) + kTextKeySuffix).value_or("");
    for (int32_t v : status.values) text = FormatOnce(text, v);
    if (status.id == 5011) return text + framework::TextTable::GetTextById(110965);
    if (status.endTime == -1) return text;
    return text + framework::TextTable::GetTextById(100754);
}

void Module82BottomInfo::OnStatusClick(engine::GameObject* clicked) {
    for (const auto& [id, cell] : cells) {
        if (!cell || cell->gameObject() != clicked) continue;
        const OwnStatus* status = FindStatus(id);
        if (!status) return;
        const int64_t end = status->id == 5011 ? -1 : status->endTime;
        if (TextPopup* popup = TextPopup::Show(Description(*status), end)) popup->Show();
        return;
    }
}

void Module82BottomInfo::TickCountdowns() {
    bool counted = false;
    for (OwnStatus& s : statuses) {
        if (!s.counting || s.remainingSeconds <= 0) continue;
        --s.remainingSeconds;
        counted = true;
        auto it = countdownLabels.find(s.id);
        if (it != countdownLabels.end() && it->second) it->second->SetText(ClockText(s.remainingSeconds));
    }
    if (!counted && ticking) {
        CancelInvoke(kTickMethod);
        ticking = false;
    }
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- wait blocker

namespace {
engine::Handle<WaitBlocker>& BlockerSlot() {
    static engine::Handle<WaitBlocker> blocker;
    return blocker;
}
engine::Handle<PerformanceMonitor>& MonitorSlot() {
    static engine::Handle<PerformanceMonitor> monitor;
    return monitor;
}
// A new object of the component under the parent with the parent's layer
// (the UI root where the scene has no such parent).
template <class T>
engine::Handle<T> UnderParent(engine::GameObject* parent, const char* name, Vector3 at) {
    if (!parent) parent = ui::UIRoots::UIRoot();
    auto object = engine::GameObject::Create(name);
    auto component = object->AddComponent<T>();
    if (parent) {
        object->SetLayer(parent->layer());
        object->transform()->SetParent(parent->transform(), false);
    }
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale(Vector3(1, 1, 1));
    return component;
}
}  // namespace

WaitBlocker* WaitBlocker::Instance() {
    if (!BlockerSlot()) {
        // The layer parent, found by its fixed name as the loading overlay
        // finds it.
        engine::Handle<engine::GameObject> parent = engine::GameObject::Find(ui::GameObjectUtil::kFixedNames[6]);
        BlockerSlot() = UnderParent<WaitBlocker>(parent.get(), kObjectName, Vector3(0, 0, 0));
    }
    return BlockerSlot().get();
}

void WaitBlocker::Start() {
    auto panel = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    panel->SetName("WaitBlockerPanel");
    panel->AddComponent<uikit::UIRenderPanel>();
    label = UIFactory::CreateLabel(panel.get(), framework::TextTable::GetTextById(kTextId), 0, 0, 100, 30, 20);
    if (label) {
        label->SetPivot(4);
        label->SetEffectStyle(2);
        label->SetEffectDistance(ui::TextStyle::EffectDistance);
        label->SetEffectColor(engine::Color(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 1));
    }
    // The loading overlay's plain backdrop sprite.
    square = Sprite(gameObject(), ui::LoadingOverlay::kBlankSprite, 480, -320, 50, 50, -1);
    if (square) {
        square->gameObject()->SetName("WaitBlockerSquare");
        square->SetColor(0, 0, 0, 0.4f);
        square->transform()->SetLocalPosition(Vector3(0, 40, 0));
    }
    auto collider = gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(1500, 1000, 0));
}

// ---------------------------------------------------------------- performance monitor

PerformanceMonitor* PerformanceMonitor::Instance() {
    if (!MonitorSlot()) {
        MonitorSlot() =
            UnderParent<PerformanceMonitor>(ui::GameObjectUtil::FindCached5(), kObjectName, Vector3(-345, 322, 0));
        MonitorSlot()->gameObject()->SetActive(false);
    }
    return MonitorSlot().get();
}

void PerformanceMonitor::Show() {
    gameObject()->SetActive(true);
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    shown = true;
}

std::string PerformanceMonitor::Line(float rate, float time) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "FPS %.1f  %.1fms", double(rate), double(time));
    return buffer;
}

std::string PerformanceMonitor::ExpandedLine(float rate, float time, double usedMiB, int32_t deviceMB) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "  %.1fMB / %dMB", usedMiB, int(deviceMB));
    return Line(rate, time) + buffer;
}

std::string PerformanceMonitor::DeviceLine(float rate, float time, int32_t totalMB, int32_t freeMB) {
    return Line(rate, time) + "  " + std::to_string(totalMB - freeMB) + "MB / " + std::to_string(totalMB) + "MB";
}

std::string PerformanceMonitor::Text() const {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return DeviceLine(frameRate, frameTime, framework::DeviceInfo::SystemMemoryMB(),
                          framework::DeviceInfo::FreeMemoryMB());
    if (!expanded) return Line(frameRate, frameTime);
    const double usedMiB = double(engine::Profiler::usedHeapSize()) / (1024.0 * 1024.0);
    return ExpandedLine(frameRate, frameTime, usedMiB, engine::SystemInfo::systemMemorySize());
}

void PerformanceMonitor::Start() {
    lastTime = engine::Time::realtimeSinceStartup();
    frames = 0;
    label = UIFactory::CreateLabel(gameObject(), "FPS", 113, -150, 100, 30, 20);
    if (label) {
        label->SetPivot(0);
        label->SetEffectStyle(2);
        label->SetEffectDistance(ui::TextStyle::EffectDistance);
        label->SetEffectColor(engine::Color(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 1));
        label->SetDimensions(320, 100);
        label->SetText(Text());
    }
    toggle = UIFactory::CreateWidget(gameObject(), "", 0, 0, 125, 60, 24);
    SetToggleSprite(n::kModule82PerfToggleSpriteA);
    toggle->transform()->SetLocalScale(Vector3(1, 1, 1));
    toggle->transform()->SetLocalPosition(Vector3(214, -93, 0));
    toggle->SetSize(75, 40);
    toggle->onPress = uikit::UIObjectEventHandler::Callback(this, &PerformanceMonitor::OnToggle);
    toggle->SetDepth(1);
}

void PerformanceMonitor::SetToggleSprite(const char* sprite) {
    if (!toggle) return;
    for (const char* part : {ui::LiteralTable::kNormal, ui::LiteralTable::kPressed, ui::LiteralTable::kHover,
                             ui::LiteralTable::kSingle, ui::LiteralTable::kDisabled})
        ui::LiteralTable::Add(sprite, part, sprite);
    if (uikit::UISpriteAtlas* atlas = UIFactory::SharedAtlasOf(sprite)) toggle->atlas = atlas;
    toggle->spriteName = sprite;
    if (toggle->background) {
        toggle->background->SetAtlas(toggle->atlas.get());
        toggle->ApplyStateSprites();
    }
}

void PerformanceMonitor::Update() {
    ++frames;
    const float now = engine::Time::realtimeSinceStartup();
    if (now > lastTime + interval) {
        frameRate = float(frames) / (now - lastTime);
        frameTime = 1000.0f / std::max(frameRate, 0.00001f);
        frames = 0;
        lastTime = now;
        // The text changes only with the figures.
        if (label) label->SetText(Text());
        framework::SceneContext::FrameRate = int32_t(frameRate);
    }
}

void PerformanceMonitor::OnToggle(engine::GameObject*) {
    expanded = !expanded;
    if (label) label->SetText(Text());
    SetToggleSprite(expanded ? n::kModule82PerfToggleSpriteB : n::kModule82PerfToggleSpriteA);
    framework::WindowOpenRequest request;
    request.windowName = kDetailWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace features
