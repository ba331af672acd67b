// Numbers drawn in the scene with one atlas sprite per digit: DigitSprite
// owns one digit's sprite, DigitPool keeps idle digit sprites for every
// number to re-use, NumberSprites lays a value out as a row of digits under
// its own object (the highest digit at the base position, the lowest at the
// right). Show does not clear the digits of an earlier show: callers Clear
// first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
class UISpriteAtlas;
}  // namespace uikit

namespace scene {

class DigitSprite : public engine::MonoBehaviour {
public:
    void SetSprite(const std::string& spriteName, uikit::UISpriteAtlas* atlas);
    void SetSize(int32_t w, int32_t h) {
        width = w;
        height = h;
    }
    void SetDepth(int32_t value) { depth = value; }
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    std::string GetSpriteName() const;

    engine::Handle<uikit::UIAtlasSprite> sprite;
    int32_t depth = 3;
    int32_t width = 0;
    int32_t height = 0;
};

// The debug catcher's list of lines (its window shows the last ones; the
// debug module installs it). Without one the line goes to the engine log.
class ICatcherLog {
public:
    static constexpr const char* kServiceName = "scene::ICatcherLog";
    virtual ~ICatcherLog() = default;
    virtual void Log(const std::string& line) = 0;
};

class DigitPool {
public:
    static constexpr std::size_t kMaxPooled = 401;
    // The first pooled digit that still exists (it stays pooled), or none.
    static DigitSprite* Take();
    static void Remove(DigitSprite* digit);
    // Pools the digit (detached and inactive) while there is room, else
    // destroys its object; true when pooled.
    static bool Return(DigitSprite* digit);
    static std::size_t Count() { return pool_.size(); }
    static void ResetForTests() { pool_.clear(); }

private:
    static inline std::vector<engine::Handle<DigitSprite>> pool_;
};

class NumberSprites : public engine::MonoBehaviour {
public:
    static constexpr const char* kFailurePrefix = "NumberSprites.Show failed: ";

    void Show(int32_t value);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetDigitSize(int32_t w, int32_t h) {
        digitSize[0] = w;
        digitSize[1] = h;
    }
    void SetDepth(int32_t value) { depth = value; }
    void Clear();
    bool IsStarted() const { return started; }

    engine::Vector3 scale{1, 1, 1};
    int32_t digitWidth = 20;
    int32_t pendingValue = -1;
    int32_t digitCount = 0;
    bool started = false;
    std::string spritePrefix;
    engine::Vector3 basePosition{};
    int32_t depth = 3;
    int32_t digitSize[2] = {0, 0};

protected:
    void Start() override;
};

}  // namespace scene
