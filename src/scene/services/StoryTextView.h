// A piece of story text shown in one of two ways: a crawl that rolls the
// text up over a full-screen backdrop (the guided sequences' narration),
// or a dialogue line in a text box with an optional voice clip, whose
// emoticon codes ("/00" to "/37") become small sprites. The caller picks
// the way with SetText, hands the record with SetRecord; the engine's
// start builds the widgets and each frame drives the text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {
class UILabel;
class UIAtlasSprite;
}  // namespace uikit

namespace scene {

// A dialogue line's record: its text and the name of its voice clip (empty: none).
struct StoryRecord {
    std::string text;
    std::string voiceClip;
};

class StoryTextView : public engine::MonoBehaviour {
public:
    static constexpr const char* kLineMarker = "line";
    static constexpr const char* kCrawlMarker = "crawl";
    static constexpr const char* kBackdropSprite = "dev_story_backdrop";
    static constexpr const char* kEmoticonParentName = "Emoticons";
    static constexpr const char* kEmoticonPrefix = "emo_";
    // Three bytes, as many as the code it replaces.
    static constexpr const char* kPlaceholder = "\xE3\x80\x80";
    static constexpr int32_t kLargestCode = 37;

    uikit::UIObjectEventHandler onFinished;

    void SetText(const std::string& text);
    void SetRecord(std::shared_ptr<StoryRecord> record, bool typing);
    void SetContent(const std::string& text);
    bool IsVoicePlaying() const;
    void StopVoice();
    void Finish();
    // Replaces every emoticon code from the current position on.
    void ParseAllEmoticons();
    // Replaces the code at the current position; false when there is none.
    bool ParseEmoticon();

    void Start() override;
    void Update() override;

    bool IsFinished() const { return finished_; }
    int32_t CrawlCounter() const { return crawlCounter_; }
    int32_t StepFrames() const { return stepFrames_; }
    engine::Handle<uikit::UILabel> Label() const { return label_; }
    engine::Handle<engine::GameObject> EmoticonParent() const { return emoticonParent_; }
    const std::shared_ptr<StoryRecord>& Record() const { return record_; }

private:
    void Done();

    engine::Handle<uikit::UILabel> label_;
    engine::Handle<uikit::UIAtlasSprite> backdrop_;
    std::string text_ = kLineMarker;
    std::shared_ptr<StoryRecord> record_;
    engine::Handle<engine::GameObject> emoticonParent_;
    bool finished_ = true;
    bool typing_ = false;
    int32_t stepFrames_ = 2;
    int32_t crawlCounter_ = 0;
    int32_t crawlStep_ = 4;
    std::size_t position_ = 0;
};

}  // namespace scene
