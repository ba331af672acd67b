/*
 * Builds and updates the own player's frame on the HUD: portrait, level, name, two value bars,
 * power number, rating and count button. Build makes the missing widgets and ends in Refresh,
 * which reads one snapshot through ReadOwnFrameValues and spreads it over them. Slide keeps the
 * flag built, which says whether the frame is slid in; a rating effect asked for while it is out
 * stays pending and is replayed on the way back in. Two separate effects exist: one on the anchor,
 * loaded once by Build, and one started by ShowEffect. Both are hidden by listeners on the main
 * channel.
 */
#include "features/module82/Module82PlayerFrame.h"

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
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82HudKit.h"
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
#include "framework/text/IndexedFormat.h"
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
#include "ui/util/ModelOverWidgets.h"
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

namespace {

// ---- the player frame's layout (units of the frame's root)
constexpr float kFrameX = 5, kFrameY = -65;
constexpr int32_t kFrameW = 285, kFrameH = 120;
constexpr float kPortraitX = 57, kPortraitY = -57;
constexpr int32_t kPortraitW = 95, kPortraitH = 90;
// Both bars end at the same x although they start apart: 108 + 125 and 98 + 135 are both 233.
// Moving one start means changing its width too.
constexpr float kBarOneX = 108, kBarOneY = -51, kBarTwoX = 98, kBarTwoY = -70;
constexpr int32_t kBarOneW = 125, kBarTwoW = 135, kBarH = 15;
constexpr int32_t kLevelX = 105, kNameGap = 107, kLabelRowY = -35;
constexpr int32_t kBarLabelX = 170, kBarOneLabelY = -59, kBarTwoLabelY = -78;
// The power number's x is kPowerDigit per digit plus kPowerBase. As its units digit stands at that
// x, the leading digit stays at 155 whatever the length: five digits give 5 * 12 + 143 = 203, and
// four digits back from there is 155.
constexpr int32_t kPowerCaptionX = 100, kPowerY = -100, kPowerDigit = 12, kPowerBase = 143;
// Added to the home position to slide the frame out, to the left and up: a home of (0, 0) goes to
// (-300, 190).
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
// The own character's rating (none: 0).
int32_t OwnRatingValue() {
    framework::PlayerData* own = framework::DataManager::Instance().LocalPlayer.get();
    // The player, the module state and the rating can each be missing, and each case ends in 0, so
    // callers cannot tell a rating of 0 from none.
    const Module78State* state = own ? own->Modules.Find<Module78State>() : nullptr;
    return state && state->Rating ? *state->Rating : 0;
}

}  // namespace

// Collects the values from two sources: identity and maxima from the player record, current values
// from the own entity. Either may be missing, for example before the entity is spawned; its fields
// then keep their defaults, so the result can always be used without a check.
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
    // Every part is made only when its handle is empty, so a second Build fills gaps and refreshes
    // but duplicates nothing. The order matters where one part uses another: the holder comes
    // before the bars and the bars before the gauge.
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
    // The frame and both bars take their sprites from this one atlas.
    uikit::UISpriteAtlas* shared = ui::UIAssets::GetAtlasB();
    if (!frame) {
        frame =
            UIFactory::CreateButton(barHolder.get(), n::kModule82PlayerFrameSprite, kFrameX, kFrameY, nullptr, shared);
        if (frame) {
            frame->transform()->SetLocalPosition(Vector3(kFrameX, kFrameY, 1));
            frame->SetDimensions(kFrameW, kFrameH);
            frame->SetPivot(3);
            // Written a second time after the pivot change, so the frame ends at kFrameX, kFrameY
            // whatever the new pivot did to its transform. The bars below are placed after their
            // pivot for the same reason.
            frame->transform()->SetLocalPosition(Vector3(kFrameX, kFrameY, 1));
        }
    }
    auto bar = [&](const char* sprite, float bx, float by) {
        engine::Handle<uikit::UIAtlasSprite> made(
            UIFactory::CreateSpriteAt(barHolder.get(), shared, sprite, bx, by, 1, 0).get());
        if (made) {
            // Starts one unit wide; the real width comes from the gauge once Refresh has passed it
            // a value and a maximum.
            made->SetDimensions(1, kBarH);
            made->SetPivot(0);
            made->transform()->SetLocalPosition(Vector3(bx, by, 1));
        }
        return made;
    };
    if (!barOne) barOne = bar(n::kModule82PlayerBarOneSprite, kBarOneX, kBarOneY);
    if (!barTwo) barTwo = bar(n::kModule82PlayerBarTwoSprite, kBarTwoX, kBarTwoY);
    if (!barGauge) {
        barGauge = barHolder->AddComponent<scene::BarPairWidget>();
        barGauge->build = false;
        // The gauge works on the two sprites made above and is told their full widths, 125 and
        // 135. From here on RefreshBarOne and RefreshBarTwo only hand it values and maxima.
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
    // The x given here, 212, is only a start: Refresh moves the name to follow the width of the
    // level text.
    if (!nameLabel) nameLabel = Label(root, kLevelX + kNameGap, kLabelRowY, 160, 30, 20, 3, -1);
    if (!barOneLabel) barOneLabel = Label(root, kBarLabelX, kBarOneLabelY, 125, 20, 16, 4, -1);
    if (!barTwoLabel) barTwoLabel = Label(root, kBarLabelX, kBarTwoLabelY, 125, 20, 16, 4, -1);
    if (!rating) {
        // The rating is read here once. Refresh does not touch it; later changes come through
        // ApplyRating.
        rating = UIFactory::CreateRatingView(root, OwnRatingValue(), kRatingW, kRatingH, kRatingX, kRatingY);
        if (rating) {
            rating->gameObject()->SetName(n::kModule82RatingName);
            rating->SetDepth(3);
            // The sprite gets its own collider so that taps can hit it; the relay's onClick below
            // depends on it.
            auto collider = uikit::UITools::AddBoxCollider(rating->gameObject());
            if (collider) collider->SetSize(Vector3(float(kRatingColliderW), float(kRatingColliderH), 0));
            // The lambda holds a plain this, so the rating's relay must not outlive this
            // component. It sits on a child of the frame's own object and goes with that object.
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
        // 155 is the place of a one-digit number, 12 + 143; Refresh moves it for longer ones.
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
        // The anchor also marks that the effect was requested: as it is kept, another Build does
        // not load the effect again.
        anchor = UIFactory::AddChildAt(root, kPortraitX, kPortraitY, 0);
        anchor->SetName(n::kModule82PlayerFrameEffectAnchor);
        LoadEffect();
    }
    // Runs last, when all widgets have been tried, so the first values reach every one that could
    // be made.
    Refresh();
}

void Module82PlayerFrame::Refresh() {
    // One snapshot serves the whole pass except bar one, which reads its own. Each widget is
    // checked before use, so Refresh may run before Build or after a part failed to be made.
    const OwnFrameValues v = ReadOwnFrameValues();
    if (portrait)
        portrait->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule82PortraitPrefix) + std::to_string(v.portrait) + n::kModule82PortraitSuffix));
    if (levelLabel) levelLabel->SetText(FormatThousands(v.level));
    if (nameLabel) {
        // The level text is set first because its width places the name. With the level label at x
        // 105 and a width of 30, the name goes to 30 + 107 = 137, two units behind the level's
        // end.
        const int32_t levelWidth = levelLabel ? levelLabel->GetWidth() : 0;
        nameLabel->transform()->SetLocalPosition(Vector3(float(levelWidth + kNameGap), float(kLabelRowY), 0));
        nameLabel->SetText(
            framework::TextTable::Concat({n::kModule82NameTextPrefix, v.name, n::kModule82NameTextSuffix}));
    }
    if (powerNumber) {
        // Power is wider than 32 bits while the number widget takes an int32_t, so it is clamped
        // first. The digits are counted on the clamped value, which keeps the position in step
        // with what is drawn.
        const int32_t power = ClampToInt32(v.power);
        powerNumber->SetNumber(power, "");
        powerNumber->SetPosition(kPowerDigit * int32_t(std::to_string(power).size()) + kPowerBase, kPowerY, 0);
    }
    // A last power below 1 means there is nothing to compare with yet, so the first reading raises
    // no popup. Going from 1000 to 1250 asks the popup for 1000 and 250; a drop gives a negative
    // change.
    if (lastPower >= 1 && !ui::LoadingOverlay::showing) {
        powerChange = v.power - lastPower;
        // The change pops up over the main screen, one change at a time.
        if (powerChange != 0 && !scene::SceneState::JumpBlocked && !scene::SceneState::IsMap40001() &&
            framework::SceneMath::MapIdText != n::kModule82PowerChangeExcludedMap)
            if (auto* popup = scene::ValueChangePopup::GetOrCreate())
                popup->RequestShow(int32_t(lastPower), int32_t(powerChange));
    }
    // Stored even when the popup was held back by the loading overlay, a blocked jump or an
    // excluded map. Such a change is therefore not shown later, and the next one is measured from
    // here.
    lastPower = v.power;
    RefreshBarOne();
    RefreshBarTwo(v.valueTwo);
}

// Takes a fresh snapshot, so it can be called alone when only this value changed. The gauge gets
// clamped 32-bit numbers, while the label prints the values as they are.
void Module82PlayerFrame::RefreshBarOne() {
    const OwnFrameValues v = ReadOwnFrameValues();
    if (barGauge) barGauge->SetFirst(ClampToInt32(v.valueOne), ClampToInt32(v.maximumOne));
    if (barOneLabel) barOneLabel->SetText(std::to_string(v.valueOne) + "/" + std::to_string(v.maximumOne));
}

// The current value comes from the caller and not from the entity, so a change can be shown as it
// is reported; only the maximum is read again. The value is also kept in barTwoValue.
void Module82PlayerFrame::RefreshBarTwo(int64_t value) {
    barTwoValue = value;
    const OwnFrameValues v = ReadOwnFrameValues();
    if (barGauge) barGauge->SetSecond(value, v.maximumTwo);
    if (barTwoLabel) barTwoLabel->SetText(std::to_string(value) + "/" + std::to_string(v.maximumTwo));
}

void Module82PlayerFrame::ApplyRating(bool flag) {
    // The flag is kept before the early return, since Slide hands it back to this method. While an
    // effect is pending and the frame is slid out, both the rating and the feature's open state
    // wait, so the new rating appears together with its effect.
    ratingFlag = flag;
    if (pending && !built) return;
    if (rating) rating->SetValue(OwnRatingValue());
    const auto own = framework::DataManager::Instance().LocalPlayer;
    // The feature opens only with the flag set, a player present and the level at or above the
    // guide's gate; without a player it is closed.
    GameGlobals::SetFeatureOpen(names::kModule38WindowName, flag && own && own->Level >= GuideSession::levelGate);
}

// Asks for the effect and plays it at once only when the frame is slid in. Otherwise pending stays
// set and Slide(true) calls this again. The first play loads the bundle, later ones switch the
// kept copy back on.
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
    // Cleared when the load has been requested, not when it has arrived, so sliding out and in
    // during the load does not ask again.
    pending = false;
}

void Module82PlayerFrame::OnEffectLoaded(framework::LoadParam& request) {
    // Two calls of ShowEffect before the first bundle arrives start two loads. The second arrival
    // ends here, so there is one copy and one timer from loading.
    if (effect) return;
    if (request.bundle) effect = request.bundle->InstantiateGameObject(n::kModule82FrameEffectBundle);
    if (!effect) {
        // Nothing to show: the next ShowEffect loads it again.
        engine::Debug::LogError(std::string("Module82PlayerFrame: no effect ") + n::kModule82FrameEffectBundle);
        return;
    }
    effect->SetName(n::kModule82FrameEffectName);
    // The copy and every part of it take the frame's layer (the UI's camera
    // draws no other).
    uikit::UITools::SetLayer(effect.get(), gameObject()->layer());
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition(Vector3(kPortraitX, kPortraitY, -20));
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    // The minute counts from the moment the copy exists and not from the request: 1800 ticks at 30
    // a second are 60 seconds.
    MainChannel()->AddListener(kEffectTicks, 1, framework::ChannelListener(this, &Module82PlayerFrame::OnEffectTimer));
}

void Module82PlayerFrame::OnEffectTimer() {
    // Only switched off: the copy stays in effect, so the next ShowEffect needs no load.
    if (effect) effect->SetActive(false);
}

void Module82PlayerFrame::SetCountState(int32_t count) {
    // A count of -1 does not replace a positive one: after 3, a call with -1 changes nothing,
    // while 0 is taken. After 0, -1 is taken as well.
    if (count == -1 && countState > 0) return;
    countState = count;
    if (!countButton) {
        auto made = UIFactory::CreateButton(gameObject(), n::kModule82CountButtonSprite, kCountX, kCountY);
        if (!made) return;
        made->SetDimensions(kCountSize, kCountSize);
        countButton = engine::Handle<engine::GameObject>(made->gameObject());
    }
    // Looked up on each call and not kept, because the line at the end of this method may have
    // removed the sprite while its object stays in countButton.
    auto sprite = countButton->GetComponent<uikit::UIAtlasSprite>();
    if (!sprite) return;
    sprite->SetColor(count >= 1 ? engine::Color::white : engine::Color(0, 1, 1, 1));
    const auto own = framework::DataManager::Instance().LocalPlayer;
    // Without a player the level test is skipped and only the map decides. The sprite component
    // alone is destroyed, not the button's object.
    if ((own && own->Level < 20) || scene::SceneState::IsMapBand600()) engine::Object::Destroy(sprite.get());
}

void Module82PlayerFrame::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    // Kept as the home position that Slide returns to and measures its way out from, so set it
    // before the first Slide. The frame also jumps there at once, without a tween.
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82PlayerFrame::SetActive(bool active) { gameObject()->SetActive(active); }

void Module82PlayerFrame::Slide(bool show) {
    // Set before anything else, since ApplyRating and ShowEffect below both test it and would put
    // their work off again.
    built = show;
    if (show) {
        SlideTo(gameObject(), Vector3(float(x), float(y), float(z)), GameGlobals::SlideInTime);
        if (pending) {
            // The rating goes first: ShowEffect clears pending, and the effect is meant to play
            // over the new value. With nothing pending, sliding in changes neither.
            ApplyRating(ratingFlag);
            ShowEffect();
        }
    } else {
        // Leaves x, y and z alone, so the way back ends exactly at the home position.
        SlideTo(gameObject(), Vector3(x + kSlideOutDx, y + kSlideOutDy, float(z)), GameGlobals::SlideOutTime);
    }
}

void Module82PlayerFrame::ShowRatingVisible(bool visible) {
    if (rating) rating->gameObject()->SetActive(visible);
}

std::string Module82PlayerFrame::ExpiryDate(int64_t unixSeconds) {
    const std::time_t moment = std::time_t(unixSeconds);
    std::tm local{};
    // Gives the time in the device's own time zone. localtime_r fills the caller's struct and not
    // a shared static one, so other threads cannot overwrite it.
    localtime_r(&moment, &local);
    char buffer[32];
    // With a four-digit year the text has 16 characters and a terminator, well inside the 32
    // bytes.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

void Module82PlayerFrame::ShowExpiryTip() {
    // An expiry below 1 counts as no date and takes a fixed text; any other value is turned into a
    // date and put into its own text. Either result then becomes the first argument of the outer
    // text.
    const std::string value = expirySeconds < 1 ? framework::TextTable::GetTextById(107539)
                                                : framework::FormatIndexedSafe(framework::TextTable::GetTextById(10738),
                                                                               {ExpiryDate(expirySeconds)});
    // Text 107538 is also the two-number level text: its second number is
    // left empty here rather than shown as a bare placeholder.
    const std::string text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(107538), {value, ""});
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance()) popup->Show(text, "", 510, 300, 20, 0, 0, true);
}

// Tells whether a tap on the frame may act, and must be asked before any sound or window. The idle
// scene refuses silently and is tested first, so no notice appears there; a blocked jump refuses
// with a notice.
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
    // Reads with find, so asking for a missing key gives 0 and adds no entry to the player's
    // values.
    auto value = [&](int32_t key) {
        const auto it = own->Values.Values.find(key);
        return it == own->Values.Values.end() ? int32_t(0) : int32_t(it->second);
    };
    std::string shown;
    // Any value but 0 under this key replaces the whole points and limit pair with one fixed text.
    if (value(n::kModule82OwnPointsUnlimitedKey) != 0) {
        shown = framework::TextTable::GetTextById(106402);
    } else {
        const int32_t points = value(n::kModule82OwnPointsKey);
        const std::string limit = ui::GameObjectUtil::FormatNumber(value(n::kModule82OwnPointsLimitKey));
        // Points up to 10 are printed plainly; from 11 on they go through FormatNumber, as the
        // limit always does.
        shown = (points >= 11 ? ui::GameObjectUtil::FormatNumber(points) : std::to_string(points)) +
                n::kModule82PointsSeparator + limit;
    }
    // The arguments fill the text by index: the points, a fixed 10, and an amount that grows with
    // the level. Level 50 gives 50 * 90 + 500 = 5000.
    return framework::FormatIndexedSafe(framework::TextTable::GetTextById(106401),
                                        {shown, "10", std::to_string(own->Level * 90 + 500)});
}

void Module82PlayerFrame::ShowPointsTip() {
    framework::SoundFacade::PlayFixed2();
    // Without a player the body text is empty, but the popup still opens with its title. Unlike
    // OnWindowButton, this does not ask FrameButtonsAct.
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(PointsTipText(), framework::TextTable::GetTextById(106400), 350, 230, 20, 0, 0, true);
}

void Module82PlayerFrame::OnWindowButton(engine::GameObject*) {
    // Tested before the sound, so a refused tap stays silent apart from the notice. The tapped
    // object is ignored: whatever is wired to this handler opens the same window.
    if (!FrameButtonsAct()) return;
    framework::SoundFacade::PlayFixed2();
    framework::WindowOpenRequest request;
    request.windowName = n::kModule82NoticeFeatureWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

void Module82PlayerFrame::LoadEffect() {
    // Fetches the short effect of the anchor. OnAnchorEffectLoaded releases the bundle under the
    // same path, so name and folder must be changed in both places.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82PlayerFrameEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82PlayerFrame::OnAnchorEffectLoaded));
}

void Module82PlayerFrame::OnAnchorEffectLoaded(framework::LoadParam& loaded) {
    // The anchor may be gone by the time the bundle arrives; then no copy is made and only the
    // release below runs.
    if (loaded.bundle && anchor) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82PlayerFrameEffect)) {
            effectObject = copy;
            engine::Transform* t = copy->transform();
            // Parented without keeping the world placement, then scale and position are set, so
            // the copy sits exactly on the anchor however the prefab was saved.
            t->SetParent(anchor->transform(), false);
            // A bundle's copy comes on the default layer, which the UI's camera does
            // not draw: it takes the layer of the UI object it stands on.
            uikit::UITools::SetLayer(copy.get(), anchor->layer());
            t->SetLocalScale(Vector3(1, 1, 1));
            t->SetLocalPosition(Vector3(0, 0, 0));
            copy->SetActive(true);
            // Over the frame's widgets, under the windows opened over the main screen.
            ui::ModelOverWidget::AttachOverWindow(copy.get(), gameObject());
            // Two seconds at the main loop's 30 frames a second.
            framework::EventChannels::Get(framework::kMainChannelName)
                ->AddListener(60, 1, framework::ChannelListener(this, &Module82PlayerFrame::HideEffect));
        }
    }
    // Stands outside the condition so that it answers LoadEffect's request on every path, also
    // when nothing could be instantiated.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82PlayerFrameEffect, n::kModule82EffectFolder));
}

void Module82PlayerFrame::HideEffect() {
    // Hides the copy itself, while SetAnchorHidden switches its parent. The two states are
    // independent: showing the anchor again does not bring back an effect whose two seconds are
    // over.
    if (effectObject) effectObject->SetActive(false);
}

void Module82PlayerFrame::SetAnchorHidden(bool hidden) {
    if (anchor) anchor->SetActive(!hidden);
}

void Module82PlayerFrame::ShowRootMark(bool shown) {
    // Made on the first show and destroyed on hide; repeated calls with the same value do nothing.
    if (shown && !rootMark) {
        rootMark = Sprite(gameObject(), n::kModule82MarkSprite, 28, -20, 15, 15, 3);
        if (rootMark) rootMark->gameObject()->SetName("Module82RootMark");
    } else if (!shown && rootMark) {
        engine::Object::Destroy(rootMark->gameObject());
        // The handle is emptied at once, so a show right after a hide makes a new mark and does
        // not depend on when the destroy takes effect.
        rootMark = {};
    }
}

void Module82PlayerFrame::ShowRatingMark(bool shown) {
    if (shown && !ratingMark) {
        // Both placements meet at the same point: under the rating the offset (15, 25) from (254,
        // -75) is (269, -50), the position used on the frame itself. Hanging under the rating, the
        // mark is also hidden by ShowRatingVisible(false).
        ratingMark = Sprite(rating ? rating->gameObject() : gameObject(), n::kModule82MarkSprite, rating ? 15 : 269,
                            rating ? 25 : -50, 15, 15, 5);
        if (ratingMark) ratingMark->gameObject()->SetName("Module82RatingMark");
    } else if (!shown && ratingMark) {
        engine::Object::Destroy(ratingMark->gameObject());
        ratingMark = {};
    }
}

// Null until Build has made the portrait. The frame keeps the object; callers only borrow the
// pointer.
engine::GameObject* Module82PlayerFrame::PortraitObject() const { return portrait ? portrait->gameObject() : nullptr; }

}  // namespace features
