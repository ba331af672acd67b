// One line of text in a speech bubble over a scene character or a scene
// effect object for a few seconds. The bubble closes itself through the main timer channel; it
// has no other owner.
//
//   auto bubble = std::make_shared<EntityTextBubble>();
//   bubble->text = m.name; bubble->targetId = m.value; bubble->seconds = 4;
//   EntityTextBubble::Show(bubble);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/channels/EventChannel.h"

namespace scene {
class SceneEntity;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class EntityTextBubble {
public:
    static constexpr int32_t kHeight = 75, kWidthMargin = 23;

    engine::Handle<engine::GameObject> root;
    std::weak_ptr<scene::SceneEntity> entity;
    int64_t targetId = 0;
    int32_t seconds = 4;
    std::string text;
    engine::Handle<uikit::UIAtlasSprite> sprite;
    engine::Handle<uikit::UILabel> label;
    // The bubble's entry in the main timer channel (it holds the bubble until
    // Close takes it out).
    framework::ChannelListener timerEntry;

    // Shows the bubble over its target; an unknown or not yet ready
    // character, an effect id no listed object has, or an id of another kind, shows nothing and sets no timer.
    // The timer entry keeps the bubble until it closes.
    static bool Show(const std::shared_ptr<EntityTextBubble>& bubble);
    // Takes the timer entry out and destroys the root.
    void Close();
};

}  // namespace features
