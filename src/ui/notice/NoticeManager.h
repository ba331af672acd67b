// Short notices that rise from below the screen centre, stack up to three
// at full strength and fade out: a notice lives 30 animation steps (one
// step every 2 ticks of the main channel, so 2 seconds at 30 frames a
// second). Texts shown while notices are visible wait in a queue and come
// one every 10 ticks. Main thread only.
//
//   NoticeManager::Instance().Show("背包已满");
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace uikit {
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class NoticeManager {
public:
    static constexpr const char* kNoticePanelName = "Notice";
    static constexpr const char* kNoticePlaceholderText = "notice";
    static constexpr const char* kNoticeTextPrefix = "[ffe27a]";
    static constexpr const char* kNoticeBackgroundSprite = "dev_notice_frame";
    static constexpr const char* kNoticeBackgroundName = "NoticeBackground";

    static NoticeManager& Instance();
    void Show(const std::string& text);
    void Display(const std::string& text);
    static engine::Handle<uikit::UILabel> BuildNotice(engine::GameObject* parent, const std::string& text, bool framed);
    void PumpQueue();
    void Animate();
    // Removes every notice and drops the instance; the next Instance() is new.
    static void Clear();

    float riseStep = 0.05f;
    int32_t startY = 0;
    int32_t baseY = 0;
    int32_t lineSpacing = 60;
    int32_t lifeSteps = 30;
    int32_t maxFull = 3;
    int32_t queueInterval = 10;
    std::vector<engine::Handle<uikit::UIRenderPanel>> active;
    bool ticking = false;
    std::map<const uikit::UIRenderPanel*, float> remaining;
    std::vector<std::string> queue;

    NoticeManager();
    ~NoticeManager();
};

}  // namespace ui
