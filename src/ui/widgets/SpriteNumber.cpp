/*
 * Draws numbers as rows of digit sprites, and runs a single banner that pairs such a number with a
 * texture. SetNumber splits a value into decimal digits and gives each to PlaceSprite, which
 * reuses the children by index; a value set before Start is parked in pendingValue and drawn by
 * Start. FloatUp sends a number upwards, and OnFloatDone hands it back to the pool. The banner's
 * Show stores its values for Build or applies them to the built children, and a countdown then
 * runs on the shared second timer until OnTick closes the banner.
 */
#include "ui/widgets/SpriteNumber.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"

namespace ui {

SpriteNumber::SpriteNumber() : atlas(UIAssets::GetSlot8()) {}

void SpriteNumber::Start() {
    startPosition = transform()->localPosition();
    // Must be set before SetNumber is called below, which would otherwise park the value again. In
    // pendingValue, -1 means nothing is waiting.
    started = true;
    if (pendingValue != -1) {
        const int32_t v = pendingValue;
        SetNumber(v, symbol);
        pendingValue = -1;
    }
}

// Also writes the transform, which Start reads back, so a position set before the start survives.
// The shift for the digit count returns with the next SetNumber.
void SpriteNumber::SetPosition(int32_t x, int32_t y, int32_t z) {
    startPosition = engine::Vector3(float(x), float(y), float(z));
    transform()->SetLocalPosition(startPosition);
}

// Slot 0 is the rightmost, and each further index lies one spacing to the left. Returns false,
// changing nothing, when the slot's child has no sprite and replaceForeign is off. Depth and atlas
// are given only to newly created sprites; reused ones keep theirs.
bool SpriteNumber::PlaceSprite(int32_t index, const std::string& spriteName, bool pixelPerfect, bool replaceForeign) {
    engine::Transform* own = transform();
    const float x = -float(spacing * index);
    uikit::UIAtlasSprite* sprite = nullptr;
    engine::Transform* child = own->childCount() > index ? own->GetChild(index) : nullptr;
    engine::Handle<uikit::UIAtlasSprite> existing =
        child ? child->gameObject()->GetComponent<uikit::UIAtlasSprite>() : engine::Handle<uikit::UIAtlasSprite>();
    if (child && !existing && !replaceForeign) return false;
    if (existing) {
        sprite = existing.get();
        sprite->SetSpriteName(spriteName);
        child->SetLocalPosition(engine::Vector3(x, 0, 0));
    } else {
        engine::Handle<uikit::UIAtlasSprite> created =
            UIFactory::CreateButton(gameObject(), spriteName, x, 0, nullptr, atlas.get());
        created->SetDepth(depth);
        sprite = created.get();
    }
    if (pixelPerfect) {
        sprite->MakePixelPerfect();
        if (digitWidth != 0 && digitHeight != 0) sprite->SetDimensions(digitWidth, digitHeight);
    } else {
        sprite->SetDimensions(kSymbolWidth, kSymbolHeight);
    }
    return true;
}

void SpriteNumber::SetNumber(int32_t value, const std::string& newSymbol) {
    try {
        count = 0;
        symbol = newSymbol;
        if (!started || gameObject() == nullptr || transform() == nullptr) {
            pendingValue = value;
            return;
        }
        // Takes digits from the units up: 305 places 5, then 0, then 3 from right to left. Zero
        // and negative values place no digit.
        for (int32_t rest = value; rest > 0; rest /= 10) {
            if (!PlaceSprite(count, prefix + std::to_string(rest % 10), true, false)) return;
            ++count;
        }
        // Moves the row right so that the leading digit stays at startPosition: three digits with
        // a spacing of 20 shift by 40. A single digit shifts by 10, and keepAnchor leaves the
        // units digit at startPosition.
        const float shift = keepAnchor ? 0.0f : count == 1 ? 10.0f : float((count - 1) * spacing);
        transform()->SetLocalPosition(engine::Vector3(startPosition.x + shift, startPosition.y, startPosition.z));
        if (!symbol.empty()) {
            // A child there without a sprite gets a new symbol sprite.
            PlaceSprite(count, prefix + symbol, false, true);
            // Counts the symbol as a used slot, so the loop below does not destroy it.
            ++count;
        }
        engine::Transform* own = transform();
        // Removes the slots left over from a longer number. Going from the last child down keeps
        // the remaining indices valid.
        for (int32_t i = own->childCount() - 1; i >= count; --i)
            if (engine::Transform* child = own->GetChild(i)) engine::Object::Destroy(child->gameObject());
    } catch (const std::exception& e) {
        framework::services::ScreenLog(std::string(kFailureMessage) + e.what());
    }
}

// The target is measured from startPosition, not from where the object stands, so repeated floats
// end at the same point.
void SpriteNumber::FloatUp() {
    const engine::Vector3 target(startPosition.x, startPosition.y + kFloatDistance, startPosition.z);
    tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(gameObject()),
                                  tween::TweenEngine::BuildArgs({"position", target, "duration", kFloatSeconds, "local",
                                                                 true, "onend", kFloatDoneMethod}));
}

void SpriteNumber::OnFloatDone() {
    tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(gameObject()));
    // Without a pool service the object is only switched off, not destroyed.
    if (auto* pool = engine::Service<ISpriteNumberPool>::Get())
        pool->Release(this);
    else
        gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- TimedSpriteNumber

namespace {
engine::Handle<TimedSpriteNumber>& BannerInstance() {
    static engine::Handle<TimedSpriteNumber> instance;
    return instance;
}
// Adding and removing both build the listener here, so they name the same object and method.
framework::ChannelListener TickListener(TimedSpriteNumber* banner) {
    return framework::ChannelListener(banner, &TimedSpriteNumber::OnTick);
}
}  // namespace

// Creates the banner on the first call and again after Close has emptied the handle; Exists asks
// without creating one.
TimedSpriteNumber* TimedSpriteNumber::Instance() {
    if (!BannerInstance()) {
        engine::Handle<TimedSpriteNumber> banner =
            UIFactory::AddChildComponent<TimedSpriteNumber>(GameObjectUtil::FindCached1(), -6, -12, 0);
        banner->gameObject()->SetName(kObjectName);
        BannerInstance() = banner;
    }
    return BannerInstance().get();
}

bool TimedSpriteNumber::Exists() { return bool(BannerInstance()); }

// Hiding closes and destroys the banner, so showing it again works only after Instance has made a
// new one.
void TimedSpriteNumber::SetVisible(bool visible) {
    if (visible) {
        if (BannerInstance()) BannerInstance()->gameObject()->SetActive(true);
    } else if (BannerInstance()) {
        Close();
    }
}

void TimedSpriteNumber::Close() {
    engine::Handle<TimedSpriteNumber> banner = BannerInstance();
    BannerInstance() = {};
    if (!banner) return;
    banner->texture = {};
    // The timer must let go of the banner before it is destroyed, or a later tick would call a
    // dead object.
    framework::EventChannels::GetTimer(framework::kSecondTimerName)->Remove(TickListener(banner.get()));
    engine::Object::Destroy(banner->gameObject());
}

void TimedSpriteNumber::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (!number) {
        number = UIFactory::AddChildComponent<SpriteNumber>(gameObject(), -100, 1, 0);
        // The prefix forms the sprite names, so it has to be set before any digit is drawn.
        number->prefix = kDigitPrefix;
        number->SetNumber(value, "");
    }
    if (!texture) {
        texture = UIFactory::AddChildComponent<TextureView>(gameObject(), 25, 0, 0);
        texture->SetTextureName(textureName);
        texture->SetSize(textureWidth, textureHeight);
        texture->transform()->SetLocalPosition(engine::Vector3(25, 0, 0.1f));
    }
    built = true;
}

// Makes room for a third digit: 99 puts the texture at x = 0, 100 puts it at 25.
void TimedSpriteNumber::PlaceTexture(int32_t shown) {
    if (texture) texture->transform()->SetLocalPosition(engine::Vector3(shown < 100 ? 0.0f : 25.0f, 0, 0.1f));
}

void TimedSpriteNumber::Show(int32_t newValue, const std::string& newTexture, int32_t w, int32_t h, bool countdown) {
    value = newValue;
    textureWidth = w;
    textureHeight = h;
    textureName = newTexture;
    if (countdown) {
        framework::EventChannels::GetTimer(framework::kSecondTimerName)->Add(1, 0, TickListener(this));
    } else if (number) {
        number->SetNumber(newValue, "");
        PlaceTexture(newValue);
        // A plain value of 1 hides the number and the texture. A countdown passing through 1 stays
        // visible, since OnTick does not come this way.
        if (newValue == 1) {
            number->gameObject()->SetActive(false);
            if (texture) texture->gameObject()->SetActive(false);
        }
    }
    if (built) {
        if (texture) {
            texture->SetTextureName(newTexture);
            texture->SetSize(w, h);
        }
        PlaceTexture(newValue);
        if (number) number->SetNumber(newValue, "");
    }
}

void TimedSpriteNumber::OnTick() {
    // A count the server gave below zero ends at once, as zero does.
    if (value <= 0) {
        value = 0;
        framework::EventChannels::GetTimer(framework::kSecondTimerName)->Remove(TickListener(this));
        Close();
        return;
    }
    // Counts even while there is no number to draw, so the time stays right. From 2, the ticks
    // give 1, then 0, and the third closes the banner.
    --value;
    if (!number) return;
    number->SetNumber(value, "");
    PlaceTexture(value);
}

}  // namespace ui
