// A dialogue box that shows one line of the talk window's records in a
// framed box and reports, with its own object, when the player has tapped
// through it. Its default style lays the line out beside a speaker name;
// any other style shows the line alone in a wider box.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "features/guidance/GuideRecords.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class GuideDialogueBox : public engine::MonoBehaviour {
public:
    static constexpr const char* kDefaultStyle = "dialogue";
    static constexpr const char* kFrameSprite = "dev_panel";
    static constexpr int32_t kWidth = 760, kHeight = 150, kLineFontSize = 24, kNameFontSize = 22;
    static constexpr float kBoxY = -220;

    uikit::UIObjectEventHandler onFinished;

    void SetStyle(const std::string& style) { style_ = style; }
    const std::string& Style() const { return style_; }
    // Shows the entry (the previous text goes); `typing` is kept for the
    // talk window's rolling text and not used here.
    void SetEntry(const Module96Data& entry, bool typing);
    // The player's tap: the box has finished with its entry.
    void OnTap(engine::GameObject*);
    bool IsFinished() const { return finished_; }

    void Start() override;

private:
    void Build();
    std::string style_ = kDefaultStyle;
    Module96Data entry_;
    bool built_ = false;
    bool finished_ = false;
    engine::Handle<uikit::UIAtlasSprite> frame_;
    engine::Handle<uikit::UILabel> line_;
    engine::Handle<uikit::UILabel> name_;
};

}  // namespace features
