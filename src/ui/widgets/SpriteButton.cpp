/*
 * Builds a button's children once on Start and afterwards keeps them in step with the button's
 * fields. Some setters only store a value and raise dirty, which Update turns into one Refresh;
 * others write to the child at once if it exists and otherwise leave the value for Build. Input
 * arrives through the event relay: OnPress runs the caller's handler and drives the repeat
 * listeners on the shared channel, while OnClick settles group selection or sound before the
 * caller's handler. The highlight effect and a private atlas load through callbacks, which check
 * that the button still exists before they touch it.
 */
#include "ui/widgets/SpriteButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/SpriteStateSwitch.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

const char* const SpriteButton::kBadgeSprite = skin::kIconGem;

namespace {

// The effect's queue: above the window's sprites, below its overlays.
constexpr int kEffectRenderQueue = 3400;
const engine::Color kGreyedColor{0, 1, 1, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kHoverTintColor{0.6f, 1.0f, 0.2f, 1};
// The label scale of the game's labels.
const Vector3 kLabelScale{20, 20, 1};

// Adding and removing the repeat listeners both go through here, so a removal always acts on the
// channel the listener was added to.
std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

// An out_of_range from the table becomes an empty name, so callers can ask for any state of any
// style without a try of their own. Other exceptions pass through.
std::string SpriteButton::StateSprite(const char* part) const {
    try {
        return LiteralTable::Get(spriteName, part);
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string SpriteButton::EffectBundlePath() { return framework::AssetPaths::BundlePath(kEffectBundle, kEffectFolder); }

void SpriteButton::Start() { Build(); }

void SpriteButton::Update() {
    if (dirty) Refresh();
}

// Takes back what was registered elsewhere under this pointer: the channel listeners, the group
// entry and the atlas callback. Left in place, they could reach a button that is gone.
void SpriteButton::OnDestroy() {
    StopRepeat();
    if (!groupName.empty()) ToggleGroup::GetOrCreate(groupName)->Remove(this);
    if (!atlasBundle_.empty()) {
        framework::ResourceLoader::Instance().ReleasePath(atlasBundle_,
                                                          framework::LoadCallback(this, &SpriteButton::OnAtlasLoaded));
        atlasBundle_.clear();
    }
}

// Keeps the present atlas if it holds the normal sprite, so one set by a window or already loaded
// wins. Otherwise the first of the three shared atlases that has the sprite is taken, and if none
// has it the field stays as it was. Only the normal sprite is tested, so a style's other states
// should be in the same atlas.
void SpriteButton::PickAtlas(const std::string& normal) {
    if (atlas && atlas->GetSprite(normal)) return;
    for (uikit::UISpriteAtlas* a : {UIAssets::GetAtlasA(), UIAssets::GetAtlasB(), UIAssets::GetAtlasC()}) {
        if (a != nullptr && a->GetSprite(normal)) {
            atlas = a;
            return;
        }
    }
}

// Text and font size are not applied here: the caption shows its placeholder until a Refresh,
// which runs only if some setter has raised dirty.
void SpriteButton::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    ownObject = gameObject();
    collider = uikit::UITools::AddBoxCollider(gameObject());
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(gameObject());
    relay->onPress += uikit::UIBoolEventHandler::Callback(this, &SpriteButton::OnPress);
    relay->onClick += uikit::UIObjectEventHandler::Callback(this, &SpriteButton::OnClick);

    background = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    background->SetDepth(depth);
    background->gameObject()->SetName(kBackgroundName);
    const std::string normal = StateSprite(LiteralTable::kNormal);
    PickAtlas(normal);
    background->SetAtlas(atlas.get());
    background->SetSpriteName(normal);
    background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Here the size is carried by the scale. Refresh later puts the scale back to 1 and gives the
    // size as dimensions instead; keeping both would apply it twice.
    background->transform()->SetLocalScale(Vector3(float(width), float(height), 1));

    // The caption takes the label scale of the game's labels, the kit's
    // older way of sizing a label: at its start the kit turns it into a
    // label that fits its text at scale (1, 1, 1).
    label = uikit::UITools::CreateWidget<uikit::UILabel>(gameObject());
    label->gameObject()->SetName(kLabelName);
    label->SetText(kLabelPlaceholder);
    label->SetEffectStyle(labelEffect);
    label->SetEffectColor(labelEffectColor);
    label->transform()->SetLocalScale(kLabelScale);
    label->SetColor(labelColor);
    label->SetSpacingY(labelSpacingY);
    label->transform()->SetLocalPosition(Vector3(0, 0, labelZ));
    label->crispness = 0;
    UIFactory::SetLabelFont(label.get());

    stateSwitch_ = gameObject()->AddComponent<SpriteStateSwitch>();
    stateSwitch_->sprite = engine::Handle<uikit::UIAtlasSprite>(background);

    // The setters from here on skip a missing background, label or switch, so they must come after
    // all three are created. They apply the values that were stored before the start.
    ApplyStateSprites();
    SetDepth(depth);
    SetTintFlag(greyed);
    SetLabelZ(labelZ);
    SetLabelPosition(labelPosition.x, labelPosition.y, labelPosition.z);
}

// Without a label the button is not built yet, so this leaves dirty raised and a later Update
// tries again.
void SpriteButton::Refresh() {
    if (!label) return;
    label->SetText(text);
    label->SetFontSize(fontSize);
    if (isEnabled) {
        ApplyStateSprites();
    } else {
        const std::string disabled = StateSprite(LiteralTable::kDisabled);
        if (background) background->SetSpriteName(disabled);
        // All three names become the disabled sprite, so whichever one the switch picks, the look
        // stays disabled.
        if (stateSwitch_) stateSwitch_->baseName = stateSwitch_->firstName = stateSwitch_->secondName = disabled;
    }
    if (background) {
        background->transform()->SetLocalScale(Vector3(1, 1, 1));
        background->MakePixelPerfect();
        // Must follow MakePixelPerfect, which sizes the sprite from its atlas image; the button's
        // own width and height are to win.
        background->SetDimensions(width, height);
    }
    if (collider) {
        collider->SetEnabled(isEnabled);
        collider->SetCenter(Vector3(0, 0, colliderCenterZ));
        collider->SetSize(Vector3(float(width), float(height), 0));
    }
    SetHoverTint(hoverTint);
    // Cleared only after SetHoverTint, which can raise the flag itself when there is no
    // background.
    dirty = false;
    // Overrides the collider size set above from width and height. With a 125 by 60 button and a
    // collider size of 160 by 80, the touch area ends as 160 by 80; if either collider value is 0,
    // it stays 125 by 60.
    if (colliderWidth != 0 && colliderHeight != 0) SetColliderSize(colliderWidth, colliderHeight);
}

void SpriteButton::SetText(const std::string& value) {
    text = value;
    dirty = true;
}

// Marks the button for a Refresh, unlike SetWidth and SetHeight, which only store the number and
// show nothing until something else raises dirty.
void SpriteButton::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    dirty = true;
}

void SpriteButton::SetFontSize(int32_t value) {
    fontSize = value;
    dirty = true;
}

// The collider is switched together with the sprites in the next Refresh, so until then the button
// takes input as before.
void SpriteButton::SetEnabled(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    dirty = true;
}

void SpriteButton::SetAuxVector(float x, float y, float z) {
    auxVector = Vector3(x, y, z);
    dirty = true;
}

void SpriteButton::SetColliderCenterZ(float z) {
    colliderCenterZ = z;
    dirty = true;
}

void SpriteButton::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// Layers count up from the button's depth: with depth 10 the background is at 10, the caption at
// 12 and a badge at 13. A badge already showing is not moved by this call.
void SpriteButton::SetDepth(int32_t value) {
    depth = value;
    if (background) background->SetDepth(depth);
    if (label) label->SetDepth(depth + 2);
}

// Changes the background's colour only. The collider and isEnabled are untouched, so a greyed
// button still receives clicks.
void SpriteButton::SetTintFlag(bool value) {
    greyed = value;
    if (background) background->SetColor(greyed ? kGreyedColor : kWhite);
}

void SpriteButton::SetLabelEffect(int32_t style, float r, float g, float b, float a) {
    labelEffect = style;
    labelEffectColor = engine::Color{r, g, b, a};
    if (label) {
        label->SetEffectStyle(labelEffect);
        label->SetEffectColor(labelEffectColor);
    }
}

void SpriteButton::SetLabelColor(float r, float g, float b, float a) {
    labelColor = engine::Color{r, g, b, a};
    if (label) label->SetColor(labelColor);
}

// Writes x and y as 0, so calling it after SetLabelPosition centres the caption again. Of the two,
// the later call decides.
void SpriteButton::SetLabelZ(float z) {
    labelZ = z;
    if (label) label->transform()->SetLocalPosition(Vector3(0, 0, z));
}

void SpriteButton::SetLabelPosition(float x, float y, float z) {
    labelPosition = Vector3(x, y, z);
    if (label) label->transform()->SetLocalPosition(labelPosition);
}

void SpriteButton::SetSingleSprite(bool value) {
    if (value == singleSprite) return;
    singleSprite = value;
    // Before Build there is nothing to redraw; Build calls ApplyStateSprites itself and reads the
    // stored flag.
    if (background) ApplyStateSprites();
}

// Leaves the old group before joining the new one, so the button is never a member of two. An
// empty name means no group.
void SpriteButton::SetGroupName(const std::string& name) {
    if (name == groupName) return;
    if (!groupName.empty()) ToggleGroup::GetOrCreate(groupName)->Remove(this);
    groupName = name;
    if (!groupName.empty()) ToggleGroup::GetOrCreate(groupName)->Add(this);
}

uikit::UILegacySlicedSprite* SpriteButton::GetBackground() const { return background.get(); }

// With singleSprite set, the switch gets the selected sprite for all three names, so pressing or
// hovering does not change the look. Otherwise each state gets its own sprite.
void SpriteButton::ApplyStateSprites() {
    if (singleSprite) {
        const std::string selected = StateSprite(LiteralTable::kSingle);
        if (background) background->SetSpriteName(selected);
        if (stateSwitch_) stateSwitch_->baseName = stateSwitch_->firstName = stateSwitch_->secondName = selected;
        return;
    }
    const std::string normal = StateSprite(LiteralTable::kNormal);
    if (background) background->SetSpriteName(normal);
    if (stateSwitch_) {
        stateSwitch_->baseName = normal;
        stateSwitch_->firstName = StateSprite(LiteralTable::kPressed);
        stateSwitch_->secondName = StateSprite(LiteralTable::kHover);
    }
}

// Touches the background alone: singleSprite and the switch's names stay, so the next state change
// can replace this sprite.
void SpriteButton::ApplyNormalSprite() {
    if (background) background->SetSpriteName(StateSprite(LiteralTable::kNormal));
}

// The size is kept in fields as well, because each Refresh first resets the collider to the
// button's own size and then needs these to restore it.
void SpriteButton::SetColliderSize(int32_t w, int32_t h) {
    colliderWidth = w;
    colliderHeight = h;
    if (collider) collider->SetSize(Vector3(float(w), float(h), 0));
}

void SpriteButton::SetHoverTint(bool value) {
    hoverTint = value;
    if (!background) {
        // There is no object to tint yet; dirty makes a later Refresh call this again with the
        // stored flag.
        dirty = true;
        return;
    }
    if (!hoverTint) return;
    engine::Handle<uikit::UIButtonTint> tint = gameObject()->GetComponent<uikit::UIButtonTint>();
    // Refresh comes through here each time, so an existing component is reused rather than a
    // second one added.
    if (!tint) tint = gameObject()->AddComponent<uikit::UIButtonTint>();
    tint->tintTarget = background->gameObject();
    tint->hoverColor = kHoverTintColor;
}

void SpriteButton::ShowBadge(bool show) {
    if (show) {
        if (badge) return;
        badgeShown = true;
        const int32_t w = GetWidth(), h = GetHeight();
        // Places the badge near the top right corner in whole numbers: a 125 by 60 button gives x
        // = 62 - 5 = 57 and y = 30 - 10 = 20. The place is worked out once, so a later resize does
        // not move it.
        badge = UIFactory::CreateButton(gameObject(), kBadgeSprite, float(w / 2 - 5), float(h / 2 - 10));
        badge->gameObject()->SetName(kBadgeName);
        badge->SetDepth(depth + 3);
        badge->SetDimensions(kBadgeSize, kBadgeSize);
        return;
    }
    badgeShown = false;
    if (badge) {
        engine::Object::Destroy(badge->gameObject());
        badge = nullptr;
    }
}

// The first show loads the bundle, and OnEffectLoaded makes the copy; after that, showing and
// hiding only switch the copy on and off. The mirrored flag is read when the copy is made, so
// changing it later does not turn an existing one.
void SpriteButton::ShowEffect(bool show, bool mirrored) {
    effectMirrored = mirrored;
    if (show == effectShown) return;
    effectShown = show;
    if (show) {
        if (!effect)
            framework::ResourceLoader::Instance().LoadBundle(
                EffectBundlePath(), framework::LoadCallback(this, &SpriteButton::OnEffectLoaded), {}, {}, {}, 2);
        else
            effect->SetActive(true);
        return;
    }
    if (effect) effect->SetActive(false);
}

void SpriteButton::OnEffectLoaded(framework::LoadParam& loaded) {
    // The load may finish after the button was destroyed, or a second time when a copy already
    // stands; neither may create another.
    if (IsDestroyed() || !ownObject || effect) return;
    if (!loaded.bundle) return;
    effect = loaded.bundle->InstantiateGameObject(kEffectAsset);
    if (!effect) {
        engine::Debug::LogWarning(std::string("sprite button: the effect bundle has no ") + kEffectAsset);
        return;
    }
    engine::Transform* t = effect->transform();
    t->SetParent(transform(), false);
    // A bundle's copy comes on the default layer, which the UI's camera does
    // not draw: it takes the layer of the UI object it stands on.
    uikit::UITools::SetLayer(effect.get(), gameObject()->layer());
    t->SetLocalPosition(Vector3(-1, 1, 0));
    // The effect is a fifth taller than the button, in integer arithmetic: height 60 gives 72, and
    // height 33 gives 39. The size is taken at load time.
    t->SetLocalScale(Vector3(float(width), float(height * 12 / 10), 1));
    t->SetLocalRotation(effectMirrored ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::identity);
    if (t->childCount() > 0) {
        engine::Transform* child = t->GetChild(0);
        if (engine::Handle<engine::Renderer> r = child->gameObject()->GetComponent<engine::Renderer>()) {
            if (engine::Handle<engine::Material> m = r->material()) m->SetRenderQueue(kEffectRenderQueue);
        }
        child->SetLocalPosition(Vector3(0, 0, 0));
        child->SetLocalRotation(engine::Quaternion::identity);
        child->SetLocalScale(Vector3(1, 1, 1));
    }
}

// Gives the bundle back only when a copy exists, and with the same path and callback as the load.
// Clearing effectShown lets the next ShowEffect(true) load it afresh.
void SpriteButton::ReleaseEffect() {
    if (!effect) return;
    engine::Object::Destroy(effect.get());
    effect = nullptr;
    effectShown = false;
    framework::ResourceLoader::Instance().ReleasePath(EffectBundlePath(),
                                                      framework::LoadCallback(this, &SpriteButton::OnEffectLoaded));
}

// atlasBundle_ names the one bundle this button holds, and is empty when it holds none. Each path
// through here keeps that true, since OnDestroy relies on it to release the right one.
void SpriteButton::LoadAtlas(const std::string& bundleName) {
    if (bundleName.empty()) {
        // No bundle: only the one loaded before is given back.
        if (!atlasBundle_.empty())
            framework::ResourceLoader::Instance().ReleasePath(
                atlasBundle_, framework::LoadCallback(this, &SpriteButton::OnAtlasLoaded));
        atlasBundle_.clear();
        return;
    }
    const std::string path =
        framework::AssetPaths::BundlePath(bundleName, framework::OpenWindowCommand::kSharedAtlasFolder);
    // Asking for the bundle already held must not load it again, as only one release would follow.
    if (path == atlasBundle_) return;
    if (!atlasBundle_.empty())
        framework::ResourceLoader::Instance().ReleasePath(atlasBundle_,
                                                          framework::LoadCallback(this, &SpriteButton::OnAtlasLoaded));
    atlasBundle_ = path;
    framework::ResourceLoader::Instance().LoadAtlas(path, framework::LoadCallback(this, &SpriteButton::OnAtlasLoaded),
                                                    {}, {}, {}, 2);
}

void SpriteButton::OnAtlasLoaded(framework::LoadParam& loaded) {
    if (IsDestroyed()) return;
    auto* loadedAtlas = dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get());
    // The cast gives null both for a load without an atlas and for an atlas of another kind;
    // either way the button keeps the atlas it has.
    if (loadedAtlas == nullptr) {
        engine::Debug::LogWarning("sprite button: no atlas in " + loaded.path);
        return;
    }
    atlas = loadedAtlas;
    // If the load ends before Build, storing the atlas is enough, because PickAtlas tries it
    // first. Afterwards dirty makes Refresh set the sprite names again on the new atlas.
    if (background) {
        background->SetAtlas(loadedAtlas);
        dirty = true;
    }
}

// The caller's onPress runs on the press only. The release matters just for ending the repeat,
// which must happen on every release while repeatPress is set.
void SpriteButton::OnPress(engine::GameObject* go, bool pressed) {
    pressedObject = go;
    if (pressed && onPress) onPress(go);
    if (repeatPress) {
        if (pressed)
            StartRepeat();
        else
            StopRepeat();
    }
}

void SpriteButton::OnClick(engine::GameObject* go) {
    // The caller's handler may close the window: it runs last, on a copy.
    const uikit::UIObjectEventHandler handler = onClick;
    if (!groupName.empty()) {
        // A click on the member already selected changes nothing in the group, but the caller's
        // handler still runs. ClearAll must come first: after SetSingleSprite(true) it would
        // switch this button off as well.
        if (!singleSprite) {
            ToggleGroup::GetOrCreate(groupName)->ClearAll();
            SetSingleSprite(true);
        }
    } else if (!singleSprite && clickSound) {
        PlayClickSound();
    }
    if (handler) handler(go);
}

void SpriteButton::StartRepeat() {
    SharedChannel()->AddListener(1, 0, framework::ChannelListener(this, &SpriteButton::OnRepeatDelayTick));
}

// Counts single ticks up to kRepeatDelayTicks. The 15th tick swaps this listener for the slower
// one that repeats the press.
void SpriteButton::OnRepeatDelayTick() {
    repeatTicks += 1;
    if (repeatTicks < kRepeatDelayTicks) return;
    // Must come before the new listener is added, since StopRepeat removes both kinds and would
    // take the new one away too.
    StopRepeat();
    SharedChannel()->AddListener(kRepeatIntervalTicks, 0,
                                 framework::ChannelListener(this, &SpriteButton::OnRepeatTick));
}

// Passes the object remembered from the press, so the handler sees the same argument as on the
// first call.
void SpriteButton::OnRepeatTick() {
    if (onPress) onPress(pressedObject.get());
}

// Removes both listeners, so callers need not know whether the delay or the repeat is running.
// Zeroing the count gives the next press its full delay.
void SpriteButton::StopRepeat() {
    auto channel = SharedChannel();
    channel->RemoveListener(framework::ChannelListener(this, &SpriteButton::OnRepeatDelayTick));
    channel->RemoveListener(framework::ChannelListener(this, &SpriteButton::OnRepeatTick));
    repeatTicks = 0;
}

void SpriteButton::PlayClickSound() { framework::SoundFacade::PlayClick(); }

}  // namespace ui
