/*
 * Runs one clickable icon, from finding its atlas to tearing it down. SetIcon or Init picks the
 * sprite names and an atlas, LoadAtlas applies a held atlas at once or asks the loader for a
 * bundle, and both ways end in ApplyIcon, which creates the sprite, collider and event relay and
 * shows the requested look. Setters called earlier mostly store their value for ApplyIcon to use.
 * Clicks, hold-repeat, the effect and the two count-downs then work on those parts, and the
 * count-downs share one seconds counter and the one text label. DestroyCell gives back the loaded
 * atlas and destroys the parts before the cell's object.
 */
#include "ui/widgets/IconCell.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/widgets/WidgetServices.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Color;
using engine::Handle;
using engine::Vector3;

// 0.7294118 is 186/255, an even grey at full alpha. It serves as the selected look of icons whose
// selected name carries the grey marker.
const Color IconCell::kDimColor(0.7294118f, 0.7294118f, 0.7294118f, 1);
// Used when a disabled cell has no disabled sprite to show; see ApplyDisabledLook.
const Color IconCell::kDisabledTint(0, 1, 1, 1);

namespace {

// An empty string counts as blank too, since all_of is true over no characters. The cast to
// unsigned char is needed because isspace is undefined for negative char values, which UTF-8 bytes
// can give.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The hold listeners are added and removed through this one lookup, so both sides name the same
// channel.
std::shared_ptr<framework::EventChannel> Channel() { return framework::EventChannels::Get(widgets::kChannel); }

// The first shared atlas that holds the sprite becomes the atlas; when none
// does, the atlas stays as it was.
void FindSharedAtlas(const std::string& sprite, Handle<uikit::UISpriteAtlas>& atlas) {
    for (uikit::UISpriteAtlas* a : {UIAssets::GetAtlasA(), UIAssets::GetAtlasB(), UIAssets::GetAtlasC()}) {
        // The sprite must really be in the atlas; a shared atlas that is not there yet is passed
        // over.
        if (a != nullptr && a->GetSprite(sprite)) {
            atlas = Handle<uikit::UISpriteAtlas>(a);
            return;
        }
    }
}

}  // namespace

IconCell::IconCell() : requestedLook(widgets::kLookNormal), effectName(widgets::kIconEffectPrefab) {}

// Applies what was written straight into the fields before the start: SetX, SetY and SetZ, for
// example, store a number and move nothing until this SetPosition.
void IconCell::Init() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    SetPosition(x, y, z);
    // This can turn the marker on but not off, so a marker set by the owner or by SetIcon survives
    // the start.
    if (!selectedSprite.empty() && selectedSprite.find(widgets::kGreyMarker) != std::string::npos) greyMarker = true;
    // Shared atlases are searched when the cell has neither a bundle name nor an atlas. With a
    // name, LoadAtlas fetches the bundle instead.
    if (atlasName.empty() && !atlas) FindSharedAtlas(normalSprite, atlas);
    LoadAtlas();
    if (!text.empty()) {
        EnsureLabel();
        SetText(text, decorateText);
    }
}

void IconCell::SetIcon(const std::string& normal, const std::string& selectedName, const std::string& disabled,
                       const std::string& atlasKey) {
    normalSprite = normal;
    selectedSprite = selectedName;
    disabledSprite = disabled;
    atlasName = atlasKey;
    // The marker follows the selected name also when the icon is set after
    // the start, so that the selected look never shows the marker's name.
    greyMarker = !selectedSprite.empty() && selectedSprite.find(widgets::kGreyMarker) != std::string::npos;
    // An empty atlas name names no bundle: the sprite can only come from the
    // shared atlases (a load of the empty name would fetch a bundle that
    // cannot exist, and the cell would build no collider). Like a bundle's
    // atlas it is found when the cell starts, after its owner has laid it
    // out, or at once for a cell that shows an icon already.
    if (atlasName == widgets::kSharedAtlasKey || (atlasName.empty() && icon)) FindSharedAtlas(normalSprite, atlas);
    // For a cell with an empty atlas name, no atlas and no icon yet, this call returns without
    // doing anything, and Init repeats the search and the load.
    LoadAtlas();
}

void IconCell::LoadAtlas() {
    // A held atlas is applied at once, and atlasName is read only while there is none.
    if (atlas) {
        ApplyIcon(normalSprite, atlas.get());
        return;
    }
    if (atlasName.empty()) return;
    const std::string key =
        framework::AssetPaths::BundlePathMapped(atlasName, normalSprite, widgets::kAtlasBundleFolder);
    const std::string separator = framework::AssetPaths::AssetSeparator;
    // The mapped key may hold bundle path and sprite name in one string. The last separator splits
    // them: path, separator, "gem" gives the path and the sprite "gem". Without a separator the
    // whole key is the path and normalSprite keeps its name.
    const std::size_t cut = key.rfind(separator);
    const std::string bundlePath = cut == std::string::npos ? key : key.substr(0, cut);
    const std::string spriteName = cut == std::string::npos ? normalSprite : key.substr(cut + separator.size());
    // The sprite name travels with the request as user data, so OnAtlasLoaded applies the name
    // that belongs to this load even if normalSprite has changed meanwhile.
    framework::ResourceLoader::Instance().LoadAtlas(bundlePath, framework::LoadCallback(this, &IconCell::OnAtlasLoaded),
                                                    engine::Value(spriteName));
}

void IconCell::OnAtlasLoaded(framework::LoadParam& record) {
    // The copy keeps the record's contents alive after the callback; ReleaseLoadRecord drops it
    // shortly after the icon is applied. The path is kept separately because DestroyCell needs it
    // much later.
    loadRecord = std::make_shared<framework::LoadParam>(record);
    loadedPath = record.path;
    const std::string* name = record.userData.TryAs<std::string>();
    // A failed load or another kind of asset gives null here, and ApplyIcon then returns without
    // touching the cell.
    auto* loaded = dynamic_cast<uikit::UISpriteAtlas*>(record.atlas.get());
    ApplyIcon(name != nullptr ? *name : std::string(), loaded);
}

// Called by name through the timer that ApplyIcon starts, so a rename must also change
// kReleaseMethod. A cell on a shared atlas has no record and returns at once.
void IconCell::ReleaseLoadRecord() {
    if (!loadRecord) return;
    loadRecord->userData = {};
    loadRecord.reset();
}

// Does the whole set-up of the visible cell and may run again for every SetIcon, so the sprite
// component is created once and then reused. A blank name or a null atlas leaves everything as it
// was, including the icon shown before.
void IconCell::ApplyIcon(const std::string& spriteName, uikit::UISpriteAtlas* spriteAtlas) {
    if (Blank(spriteName) || spriteAtlas == nullptr) return;
    if (!icon) icon = gameObject()->AddComponent<uikit::UIAtlasSprite>();
    atlas = Handle<uikit::UISpriteAtlas>(spriteAtlas);
    icon->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
    icon->transform()->SetLocalScale(Vector3(1, 1, 1));
    icon->SetAtlas(spriteAtlas);
    icon->SetSpriteName(spriteName);
    icon->SetSpriteType(uikit::UISpriteType::Sliced);
    // The icon, its badge and its labels are layered from the cell's depth:
    // a label made before a bundle's icon arrived stays above it.
    SetDepth(depth);
    collider = uikit::UITools::AddBoxCollider(gameObject());
    icon->MakePixelPerfect();
    int32_t w = width, h = height;
    // A size of 1 by 1 is the field default and means that no size was given, so the sprite's own
    // size is taken. This has to follow MakePixelPerfect, which sets that size.
    if (w == 1 && h == 1) {
        w = icon->GetWidth();
        h = icon->GetHeight();
    }
    SetSize(w, h);
    // A hit size of 0 means that none was given and takes the icon's size, once. A 64 by 64 cell
    // gets a 64 by 64 hit area, and a later SetSize(80, 80) leaves that area at 64.
    if (hitWidth == 0) hitWidth = width;
    if (hitHeight == 0) hitHeight = height;
    // Any value other than the normal and the selected look falls through to the disabled one.
    if (requestedLook == widgets::kLookNormal)
        ShowStateB();
    else if (requestedLook == widgets::kLookSelected)
        ShowStateA();
    else
        ShowStateC();
    UpdateCollider();
    relay = Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(gameObject()));
    relay->onClick = uikit::UIObjectEventHandler::Callback(this, &IconCell::OnClick);
    // The assignment replaces the relay's press handlers, which drops the hold callback of an
    // earlier application; adding without it would start one hold per SetIcon. Because
    // pressHandler and holdRepeat are read here, changing them later has no effect until the icon
    // is applied again.
    relay->onPress = pressHandler;
    if (holdRepeat) relay->onPress.Add(uikit::UIBoolEventHandler::Callback(this, &IconCell::OnHoldPress));
    icon->SetAlpha(iconAlpha);
    Invoke(kReleaseMethod, kReleaseDelay);
}

// Without a collider the stored hit size simply waits for ApplyIcon. The area is centred on the
// cell's origin, and the collider is switched on whatever the current look is.
void IconCell::UpdateCollider() {
    if (!collider) return;
    collider->SetEnabled(true);
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(float(hitWidth), float(hitHeight), 0));
}

void IconCell::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    if (icon) icon->SetDimensions(w, h);
}

void IconCell::SetHitSize(float w, float h) {
    // Fractions are cut off, so 63.9 becomes 63. A result of 0 makes the next ApplyIcon take the
    // icon's size.
    hitWidth = int32_t(w);
    hitHeight = int32_t(h);
    UpdateCollider();
}

// Layers the parts upward from the cell's depth: with 10 the icon is at 10, the badge sprite at
// 11, and the badge label and the text at 12. A text depth of 0 or more set by SetTextDepth
// replaces the 12.
void IconCell::SetDepth(int32_t d) {
    depth = d;
    if (icon) icon->SetDepth(d);
    if (badgeSprite) badgeSprite->SetDepth(d + 1);
    if (badgeLabel) badgeLabel->SetDepth(d + 2);
    if (textLabel) textLabel->SetDepth(textDepth >= 0 ? textDepth : d + 2);
}

void IconCell::SetTextDepth(int32_t d) {
    // Any negative value returns the text to the automatic layer, so with a cell depth of 10 a
    // value of -1 gives 12.
    textDepth = d;
    if (textLabel) textLabel->SetDepth(d >= 0 ? d : depth + 2);
}

void IconCell::SetPosition(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
    // The position is stored even without an object, and Init applies it.
    if (gameObject() != nullptr) transform()->SetLocalPosition(Vector3(px, py, pz));
}

// The scale is not stored: it is ignored before the icon exists, and ApplyIcon sets it back to 1.
// SetIconAlpha differs, since its value is kept and applied again.
void IconCell::SetIconScale(float sx, float sy, float sz) {
    if (icon) icon->transform()->SetLocalScale(Vector3(sx, sy, sz));
}

void IconCell::SetIconZ(float iz) {
    if (icon) icon->transform()->SetLocalPosition(Vector3(0, 0, iz));
}

void IconCell::SetIconAlpha(float alpha) {
    iconAlpha = alpha;
    if (icon) icon->SetAlpha(alpha);
}

void IconCell::SetEnabled(bool value) {
    enabledFlag = value;
    if (value)
        ShowStateB();
    else
        ShowStateC();
}

void IconCell::SetSelected(bool value) {
    selected = value;
    if (value)
        ShowStateA();
    else
        ShowStateB();
}

// The disabled and the normal look are also the look the next icon
// application shows, so that a cell enabled again after being disabled comes
// back normal; the selected look (a press shows it too) is not kept.
void IconCell::ShowStateA() {
    // With the grey marker the dim colour is the whole selected look: ApplySelectedLook then skips
    // the sprite change, which would also reset the colour to white.
    SetIconDim(greyMarker);
    ApplySelectedLook();
    currentLook = widgets::kLookSelected;
}

void IconCell::ShowStateB() {
    SetIconDim(false);
    ApplyNormalLook();
    currentLook = widgets::kLookNormal;
    requestedLook = widgets::kLookNormal;
}

void IconCell::ShowStateC() {
    SetIconDim(false);
    ApplyDisabledLook();
    currentLook = widgets::kLookDisabled;
    requestedLook = widgets::kLookDisabled;
}

void IconCell::SetIconDim(bool dim) {
    if (icon) icon->SetColor(dim ? kDimColor : Color::white);
}

void IconCell::ApplySelectedLook() {
    if (icon && !selectedSprite.empty() && !greyMarker) {
        icon->SetColor(Color::white);
        icon->SetSpriteName(selectedSprite);
    }
    if (collider) collider->SetEnabled(true);
}

void IconCell::ApplyNormalLook() {
    if (icon && !normalSprite.empty()) {
        icon->SetColor(Color::white);
        icon->SetSpriteName(normalSprite);
    }
    if (collider) collider->SetEnabled(true);
}

void IconCell::ApplyDisabledLook() {
    if (icon) {
        // SetIconDim(false) has already made the icon white, so a disabled sprite appears in its
        // own colours and the tint is used only when there is no such sprite.
        if (!disabledSprite.empty())
            icon->SetSpriteName(disabledSprite);
        else
            icon->SetColor(kDisabledTint);
    }
    if (collider) collider->SetEnabled(false);
}

void IconCell::OnClick(engine::GameObject* clicked) {
    // The flag matters although the disabled look switches the collider off, because
    // UpdateCollider switches it on again whatever the look.
    if (!enabled() || !enabledFlag) return;
    if (toggleMode) {
        // The state flips before the owner's handler runs, so a handler that calls IsSelected
        // reads the state after the click.
        selected = !selected;
        if (selected)
            ShowStateA();
        else
            ShowStateB();
    }
    framework::SoundFacade::PlayFixed2();
    if (clickHandler) clickHandler(clicked);
}

void IconCell::OnPress(bool pressed) {
    if (!enabled() || !enabledFlag) return;
    if (pressed)
        ShowStateA();
    else if (!toggleMode)
        ShowStateB();
}

void IconCell::OnHoldPress(engine::GameObject*, bool pressed) {
    if (pressed)
        StartHoldRepeat();
    else
        StopHoldRepeat();
}

void IconCell::StartHoldRepeat() {
    Channel()->AddListener(1, 0, framework::ChannelListener(this, &IconCell::HoldTick));
}

void IconCell::HoldTick() {
    // Calls 1 to 14 only count; the 15th ends the wait and starts the repeated clicks.
    if (++holdTicks < kHoldTicks) return;
    // This must come before the new listener is added, because StopHoldRepeat removes RepeatClick
    // as well as HoldTick.
    StopHoldRepeat();
    Channel()->AddListener(kRepeatTicks, 0, framework::ChannelListener(this, &IconCell::RepeatClick));
}

void IconCell::RepeatClick() {
    // Repeated clicks pass a null object, so a handler used with holdRepeat must accept one. They
    // bypass OnClick and therefore play no sound and do not toggle the cell.
    if (clickHandler) clickHandler(nullptr);
}

void IconCell::StopHoldRepeat() {
    // The button may be released during the wait or during the repeats, so both listeners are
    // removed. Resetting the count makes the next hold wait its full 15 ticks.
    Channel()->RemoveListener(framework::ChannelListener(this, &IconCell::HoldTick));
    Channel()->RemoveListener(framework::ChannelListener(this, &IconCell::RepeatClick));
    holdTicks = 0;
}

void IconCell::ShowBadge(bool show) {
    if (show) {
        // A second show keeps the badge that is there, at its old place. The offset is taken from
        // the cell's size now: a width of 64 gives 64 / 2 - 10 = 22.
        if (cornerBadge) return;
        badgeShown = true;
        cornerBadge = UIFactory::CreateButton(gameObject(), widgets::kBadgeSprite, float(GetWidth() / 2 - 10),
                                              float(GetHeight() / 2 - 10));
        cornerBadge->gameObject()->SetName(kBadgeName);
        cornerBadge->SetDepth(depth + 2);
        cornerBadge->SetDimensions(15, 15);
        return;
    }
    badgeShown = false;
    if (cornerBadge) engine::Object::Destroy(cornerBadge->gameObject());
    // Emptying the handle lets the next show create a new badge.
    cornerBadge = {};
}

void IconCell::SetEffect(bool show) {
    effectShown = show;
    effectRequested = true;
    // Showing and hiding both go through the loader, so the effect changes when the callback comes
    // and not during this call. The wish is sent as user data, which ties each callback to its own
    // request.
    const std::string path = framework::AssetPaths::BundlePath(effectName, widgets::kEffectBundleFolder);
    framework::ResourceLoader::Instance().LoadBundle(path, framework::LoadCallback(this, &IconCell::OnEffectLoaded),
                                                     engine::Value(show));
}

void IconCell::OnEffectLoaded(framework::LoadParam& record) {
    const bool* show = record.userData.TryAs<bool>();
    if (show != nullptr && *show) {
        // Repeated show requests keep the one existing effect object. Nothing is created either
        // when the cell has no object or the load brought no bundle.
        if (effectObject || gameObject() == nullptr || !record.bundle) return;
        effectObject = record.bundle->InstantiateGameObject(effectName);
        if (!effectObject) return;
        effectObject->transform()->SetParent(transform(), false);
        // A bundle's copy comes on the default layer, which the UI's camera does
        // not draw: it takes the layer of the UI object it stands on.
        uikit::UITools::SetLayer(effectObject.get(), gameObject()->layer());
        effectObject->transform()->SetLocalScale(Vector3(1, 1, 1));
        effectObject->SetName(kEffectName);
        effectObject->transform()->SetLocalPosition(Vector3(0, 0, 0));
        effectAnimator = effectObject->GetComponent<engine::Animator>();
        PlayEffect();
    } else if (effectObject) {
        engine::Object::Destroy(effectObject.get());
        effectObject = {};
    }
}

void IconCell::PlayEffect() {
    // Back to the start of the controller's default state.
    if (effectAnimator) effectAnimator->SetRuntimeAnimatorController(effectAnimator->runtimeAnimatorController());
}

void IconCell::SetEffectActive(bool active) {
    if (!effectObject) return;
    if (!active) {
        // The effect's systems with their children: none shows old particles
        // when the effect comes back.
        for (auto& system : effectObject->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (system) system->Clear();
    }
    effectObject->SetActive(active);
}

void IconCell::EnsureLabel() {
    // The label is created on first need by the text, position and colour setters. The defaults
    // below are applied just that once, so later calls keep a changed colour or position, and
    // labelFontSize and labelEffectStyle count only if set before.
    if (textLabel) return;
    textLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    textLabel->SetPivot(uikit::UIElementPivot::Center);
    textLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    textLabel->gameObject()->SetName(kLabelName);
    textLabel->SetEffectStyle(labelEffectStyle);
    textLabel->SetFontSize(labelFontSize);
    textLabel->SetEffectDistance(engine::Vector2(1, 1));
    // Layered from the cell's depth as SetDepth layers it: over the icon
    // already shown, whether or not the cell itself shows yet.
    textLabel->SetDepth(textDepth >= 0 ? textDepth : depth + 2);
    textLabel->SetEffectColor(Color(0, 0, 0, 1));
    textLabel->SetColor(Color(1.0f, 155.0f / 255.0f, 0, 1));
}

void IconCell::SetText(const std::string& value, bool decorate) {
    // The raw value is stored, without the decoration, so that Init can pass it to SetText again
    // without wrapping it twice.
    text = value;
    EnsureLabel();
    textLabel->SetText(decorate ? std::string(widgets::kDecorOpen) + value + widgets::kDecorClose : value);
}

void IconCell::SetPartPosition(float px, float py, float pz) {
    EnsureLabel();
    textLabel->transform()->SetLocalPosition(Vector3(px, py, pz));
}

void IconCell::SetPartColor(float r, float g, float b, float a) {
    EnsureLabel();
    textLabel->SetColor(Color(r, g, b, a));
    // Squared distance from opaque white. White itself gives 0 and switches the label to effect
    // style 1, while one channel at 254/255 gives about 0.000015, well over the limit, and keeps
    // the style.
    const float d = (r - 1) * (r - 1) + (g - 1) * (g - 1) + (b - 1) * (b - 1) + (a - 1) * (a - 1);
    if (d < 1e-10f) textLabel->SetEffectStyle(1);
}

void IconCell::SetLabelEffect(int32_t style) {
    if (textLabel) textLabel->SetEffectStyle(style);
}

void IconCell::StartCountdown(int32_t seconds) {
    countdownSeconds = seconds;
    // A value below 1 starts nothing and leaves the text alone; a count-down already running sees
    // the new number at its next tick and ends.
    if (seconds < 1) return;
    SetText(framework::DateTimeText::Instance().FormatHourMinSec(seconds), decorateText);
    // A restart while the timer runs only replaces the number. A second timer would count down
    // twice as fast.
    if (!IsInvoking(kCountdownMethod)) InvokeRepeating(kCountdownMethod, 1, 1);
}

// Zero is shown for a full second: from 3 the ticks show 2, 1 and 0, and the fourth tick stops the
// timer and clears the text.
void IconCell::CountdownTick() {
    if (countdownSeconds <= 0) {
        StopCountdown();
        return;
    }
    countdownSeconds -= 1;
    // The count is at least 0 after the decrement, so -1 keeps the short format from being used
    // when no threshold service is registered.
    int32_t threshold = -1;
    if (auto* rules = engine::Service<IIconCountdownThreshold>::Find()) threshold = rules->Threshold();
    const auto& format = framework::DateTimeText::Instance();
    if (gameObject()->name() == kCountdownCellName && countdownSeconds <= threshold)
        SetText(framework::TextTable::GetTextById(kCountdownTextId) + format.FormatMinSec(countdownSeconds),
                decorateText);
    else
        SetText(format.FormatHourMinSec(countdownSeconds), decorateText);
}

void IconCell::StartPrefixedCountdown(const std::string& prefix, int32_t seconds) {
    // Both count-downs use countdownSeconds, so a running one is stopped before the new value is
    // stored. This also clears the text, which stays empty if seconds is below 1.
    StopCountdown();
    countdownSeconds = seconds;
    countdownPrefix = prefix;
    if (seconds < 1) return;
    SetText(prefix + framework::DateTimeText::Instance().FormatMinSec(seconds), decorateText);
    if (!IsInvoking(kPrefixedCountdownMethod)) InvokeRepeating(kPrefixedCountdownMethod, 1, 1);
}

void IconCell::PrefixedCountdownTick() {
    if (countdownSeconds < 1) {
        StopCountdown();
        return;
    }
    countdownSeconds -= 1;
    SetText(countdownPrefix + framework::DateTimeText::Instance().FormatMinSec(countdownSeconds), decorateText);
}

void IconCell::StopCountdown() {
    CancelInvoke(kCountdownMethod);
    CancelInvoke(kPrefixedCountdownMethod);
    // Goes through SetText, so it creates the label if there was none. With decorateText on, the
    // label holds the opening and closing decoration with nothing between them.
    SetText("", decorateText);
}

void IconCell::DestroyCell() {
    // Only an atlas fetched by the loader leaves a path; shared atlases are not released here.
    // Clearing the path keeps a second call from releasing it twice.
    if (!loadedPath.empty()) {
        framework::ResourceLoader::Instance().Release(loadedPath);
        loadedPath.clear();
    }
    if (icon) {
        icon->SetSpriteName("");
        icon->SetAtlas(nullptr);
        engine::Object::Destroy(icon.get());
        icon = {};
    }
    atlas = {};
    if (effectObject) {
        engine::Object::Destroy(effectObject.get());
        effectObject = {};
    }
    if (textLabel) engine::Object::Destroy(textLabel->gameObject());
    if (collider) engine::Object::Destroy(collider.get());
    clickHandler = nullptr;
    pressHandler = nullptr;
    if (relay) {
        engine::Object::Destroy(relay.get());
        relay->onClick = nullptr;
        relay->onPress = nullptr;
        relay = {};
    }
    ClearBadge();
    // The cell's object goes last, since the steps above still work on components attached to it.
    engine::Object::Destroy(gameObject());
}

}  // namespace ui
