// The main screen's one-line ticker: queued messages scroll from the right
// end of a clipped strip to the left, each as many times as asked, and the
// strip hides when the queue is empty. One component, made in code on first
// use and placed below the HUD's top anchor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace uikit {
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace scene {

// Whether the main screen's controller has its layout flag on (its HUD
// slid in: the ticker then stays where it is). Fallback: off.
class IMainScreenLayout {
public:
    static constexpr const char* kServiceName = "scene::IMainScreenLayout";
    virtual ~IMainScreenLayout() = default;
    virtual bool LayoutFlag() const = 0;
};

struct ScrollingNoticeEntry {
    std::string text;
    int32_t repeats = 0;
    engine::Value extra;
};

class ScrollingNotice : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "ScrollingNotice";
    static constexpr const char* kBackgroundSprite = "dev_notice_frame";
    static constexpr const char* kPrefix = "【公告】";
    static constexpr const char* kSuffix = "";
    static constexpr float kSpeed = 0.3f;

    static ScrollingNotice* Instance();
    void Enqueue(const std::string& text, int32_t repeats, engine::Value extra);
    void Clear();
    static void Reposition(bool raised);

    static inline engine::Handle<ScrollingNotice> instance;

    std::vector<ScrollingNoticeEntry> queue;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Vector3 leftEdge{};
    engine::Vector3 startPosition{};
    float speed = kSpeed;

protected:
    void Start() override;
    void Update() override;

private:
    static float RootY();
};

}  // namespace scene
