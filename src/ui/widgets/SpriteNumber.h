// A whole number drawn as a row of digit sprites from an atlas, one child
// sprite per digit (child i is the i-th place from the units), optionally
// with one symbol sprite in front of the digits. Sprites are re-used by
// index; surplus ones are destroyed when the number shrinks. It can float
// itself up and hand itself back to the floating-number pool.
//
// TimedSpriteNumber is the one countdown banner built on it: a texture
// beside a number under the UI root, counting down once a second.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uikit {
class UISpriteAtlas;
}

namespace ui {

class TextureView;
class SpriteNumber;

// The floating-number pool of the feature code (later areas install it).
// Fallback: the number's object is deactivated.
class ISpriteNumberPool {
public:
    static constexpr const char* kServiceName = "ui::ISpriteNumberPool";
    virtual ~ISpriteNumberPool() = default;
    virtual void Release(SpriteNumber* number) = 0;
};

class SpriteNumber : public engine::MonoBehaviour {
public:
    static constexpr const char* kFailureMessage = "SpriteNumber.SetNumber failed: ";
    static constexpr const char* kFloatDoneMethod = "OnFloatDone";
    static constexpr float kFloatDistance = 50;
    static constexpr float kFloatSeconds = 0.8f;
    static constexpr int32_t kSymbolWidth = 24;
    static constexpr int32_t kSymbolHeight = 25;

    SpriteNumber();

    void SetNumber(int32_t value, const std::string& symbol);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetDigitSize(int32_t w, int32_t h) {
        digitWidth = w;
        digitHeight = h;
    }
    bool IsStarted() const { return started; }
    int32_t GetPendingValue() const { return pendingValue; }
    int32_t GetCount() const { return count; }
    void FloatUp();
    void OnFloatDone();

    engine::Handle<uikit::UISpriteAtlas> atlas;
    int32_t spacing = 20;
    int32_t depth = 2;
    int32_t pendingValue = -1;
    int32_t count = 0;
    bool started = false;
    std::string prefix;
    engine::Vector3 startPosition{};
    int32_t digitWidth = 0;
    int32_t digitHeight = 0;
    std::string symbol;
    bool keepAnchor = false;

protected:
    void Start() override;

private:
    // False when the child at the index carries no sprite to re-use (the
    // caller stops), unless replaceForeign makes a new sprite in its stead.
    bool PlaceSprite(int32_t index, const std::string& spriteName, bool pixelPerfect, bool replaceForeign);
};

class TimedSpriteNumber : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "TimedSpriteNumber";
    static constexpr const char* kDigitPrefix = "num_yellow_";

    static TimedSpriteNumber* Instance();
    static bool Exists();
    static void SetVisible(bool visible);
    static void Close();

    void Build();
    void Show(int32_t value, const std::string& textureName, int32_t width, int32_t height, bool countdown);
    void OnTick();

    bool built = false;
    engine::Handle<TextureView> texture;
    engine::Handle<SpriteNumber> number;
    int32_t value = 0;
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    std::string textureName;

protected:
    void Start() override { Build(); }

private:
    void PlaceTexture(int32_t shown);
};

}  // namespace ui
