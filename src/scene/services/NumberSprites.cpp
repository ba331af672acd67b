/*
 * Draws a positive number as a row of digit sprites and recycles those sprites through a shared
 * pool. Show() splits the value from its last digit, takes each DigitSprite from DigitPool or
 * creates one, and places it to the left of the one before. A value given before Start() is stored
 * and shown once Start() has recorded the base position. Show() adds digits without removing older
 * ones, so Clear() has to run before a new value.
 */
#include "scene/services/NumberSprites.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

using engine::Vector3;

// The atlas counts just on the first call, when the sprite is created; later calls change the
// name.
void DigitSprite::SetSprite(const std::string& spriteName, uikit::UISpriteAtlas* atlas) {
    if (!sprite) {
        sprite = ui::UIFactory::CreateButton(gameObject(), spriteName, 0, 0, nullptr, atlas);
        sprite->transform()->SetLocalScale(Vector3(1, 1, 1));
        sprite->SetDepth(depth);
    }
    sprite->SetSpriteName(spriteName);
    sprite->MakePixelPerfect();
    // Follows MakePixelPerfect(), which would otherwise overwrite the explicit size. Both sides
    // must be non-zero for it to apply.
    if (width != 0 && height != 0) sprite->SetDimensions(width, height);
}

void DigitSprite::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

std::string DigitSprite::GetSpriteName() const { return sprite ? sprite->GetSpriteName() : std::string(); }

// The digit stays in the pool: the caller must pass it to Remove(), or the next Take() would hand
// out the same one. Null means the pool is empty.
DigitSprite* DigitPool::Take() {
    // Pooled digits sit at the scene root: a scene change may have destroyed
    // them; those are dropped here.
    while (!pool_.empty() && !pool_.front()) pool_.erase(pool_.begin());
    return pool_.empty() ? nullptr : pool_.front().get();
}

void DigitPool::Remove(DigitSprite* digit) {
    if (pool_.empty()) return;
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        if (it->get() == digit) {
            pool_.erase(it);
            return;
        }
    }
}

// True means the digit was pooled and has left its parent; false means the pool was full and the
// digit was destroyed.
bool DigitPool::Return(DigitSprite* digit) {
    if (pool_.size() < kMaxPooled) {
        pool_.emplace_back(digit);
        digit->transform()->SetParent(nullptr);
        digit->gameObject()->SetActive(false);
        return true;
    }
    engine::Object::Destroy(digit->gameObject());
    return false;
}

void NumberSprites::Start() {
    // Both fields are set before Show(), which computes its place from basePosition and merely
    // stores the value while started is false. A pending value of -1 means that nothing is
    // waiting.
    basePosition = transform()->localPosition();
    started = true;
    if (pendingValue != -1) {
        Show(pendingValue);
        pendingValue = -1;
    }
}

void NumberSprites::Show(int32_t value) {
    try {
        digitCount = 0;
        if (started) {
            transform()->SetLocalScale(scale);
            // Zero and negative values get no digits.
            if (value >= 1) {
                for (;;) {
                    const int32_t digit = value % 10;
                    const std::string name = spritePrefix + std::to_string(digit);
                    engine::Handle<DigitSprite> d(DigitPool::Take());
                    if (d) {
                        DigitPool::Remove(d.get());
                        d->transform()->SetParent(transform());
                    } else {
                        d = ui::UIFactory::AddChildComponent<DigitSprite>(gameObject(), 0, 0, 0);
                    }
                    // The size goes first because SetSprite() applies it.
                    if (digitSize[0] != 0 && digitSize[1] != 0) d->SetSize(digitSize[0], digitSize[1]);
                    d->SetSprite(name, ui::UIAssets::GetSlot8());
                    d->gameObject()->SetActive(true);
                    d->SetLocalPosition(-(digitWidth * digitCount), 0, 0);
                    d->SetDepth(depth);
                    d->transform()->SetLocalScale(Vector3(1, 1, 1));
                    const bool last = value <= 9;
                    value /= 10;
                    ++digitCount;
                    if (last) break;
                }
            }
            // With a width of 24, the digits of 305 sit at 0, -24 and -48. Moving the whole row by
            // 2 * 24 = 48 puts the leading 3 back at the base x if the scale is 1. A single digit
            // is shifted by 10 instead.
            const float x =
                digitCount == 1 ? basePosition.x + 10 : basePosition.x + float((digitCount - 1) * digitWidth);
            transform()->SetLocalPosition(Vector3(x, basePosition.y, basePosition.z));
        }
        pendingValue = value;
    } catch (const std::exception& e) {
        // A failure is logged and goes no further; digits placed before it stay.
        const std::string line = std::string(kFailurePrefix) + e.what();
        if (auto* catcher = engine::Service<ICatcherLog>::Find())
            catcher->Log(line);
        else
            engine::Debug::Log(line);
    }
}

void NumberSprites::SetPosition(int32_t x, int32_t y, int32_t z) {
    basePosition = Vector3(float(x), float(y), float(z));
    transform()->SetLocalPosition(basePosition);
}

void NumberSprites::Clear() {
    engine::Transform* t = transform();
    // The index advances just when a child stays, because a pooled digit leaves the list and the
    // next child moves into its position.
    for (int i = 0; i < t->childCount();) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        engine::Handle<DigitSprite> d = child->GetComponent<DigitSprite>();
        if (d && !d->GetSpriteName().empty() && DigitPool::Return(d.get())) continue;  // the child left
        ++i;
    }
}

}  // namespace scene
