// Floating numbers above scene entities: each number is a widget under the
// entity that pops in size, drifts sideways for a second and goes after 35
// scene ticks. The style comes from the kind of event and from whether the
// own character caused it. Main thread only.
//
//   holder.Show(entity->modelObject, nameAnchor->transform(), sourceId, 1, damage, ownerId);
//   holder.Clear();   // the entity goes
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tween/ArgTable.h"

namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
}

namespace scene {

// The per-style texts: [0] the number part's prefix, [1] the sprite for a
// value above 0, [2] the sprite for a value below 0. A style outside 0-7
// (kind 8 asks for style 8) reads style 0.
class FloatingNumberStyles {
public:
    static constexpr int32_t kStyles = 8;
    static const std::string& Text(int32_t array, int32_t style);

private:
    static const std::array<std::array<std::string, kStyles>, 3>& Table();
};

// One number: its value, style and label sprite, shown as the sprite over
// the number part's label.
class FloatingNumberWidget : public engine::MonoBehaviour {
public:
    // A widget object under the host: a spare one from the widgets' pool
    // when there is one, else a new one.
    static engine::Handle<FloatingNumberWidget> Create(engine::GameObject* host);
    // The pool that expired numbers go back to (UIFactory::Recycle).
    static constexpr int32_t kPoolLimit = 160;
    static void RegisterTypes();

    int32_t value = 0;
    int32_t style = 0;
    bool isSetUp = false;
    // The label sprite: the given text (not for styles 2, 3 and 7), else the style's sprite of the value's sign.
    std::string spriteName;
    std::string text;

    void Setup(int32_t v, int32_t s, const std::optional<std::string>& sprite);
    // Lets go of the sprite and the label before the widget goes.
    void Release();

private:
    engine::Handle<uikit::UILabel> label_;
    engine::Handle<ui::GameSprite> sprite_;
};

struct FloatingNumberEntry {
    bool active = true;
    int64_t sourceId = 0;
    int32_t ticks = 0;
    engine::Handle<FloatingNumberWidget> widget;
};

class FloatingNumberHolder {
public:
    static constexpr int32_t kLifeTicks = 35;

    FloatingNumberHolder();
    ~FloatingNumberHolder();
    FloatingNumberHolder(const FloatingNumberHolder&) = delete;
    FloatingNumberHolder& operator=(const FloatingNumberHolder&) = delete;

    engine::Vector3 scaleA{1.1f, 1.1f, 1.1f};
    engine::Vector3 scaleB{1.1f, 1.1f, 1.1f};
    engine::Vector3 scaleC{1, 1, 1};
    tween::ArgTablePtr moveArgs;
    float lastShowMs = 0;
    std::vector<FloatingNumberEntry> entries;
    engine::Vector3 startPosition{-150, 0, 0};
    int32_t ticks = kLifeTicks;
    float scaleDivisor = 1;
    engine::Vector3 chosenScale;

    void Show(engine::GameObject* host, engine::Transform* parent, int64_t sourceId, int32_t kind, int32_t value,
              int64_t ownerId);
    void AddEntry(int64_t sourceId, int32_t entryTicks, engine::Handle<FloatingNumberWidget> widget);
    void Tick();
    void Clear();

private:
    static void Recycle(const engine::Handle<FloatingNumberWidget>& widget);
};

}  // namespace scene
