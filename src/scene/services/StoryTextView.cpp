/*
 * Drives one piece of story text, either a crawl that rises a few units at a time or a dialogue
 * line shown at once. SetText and SetRecord only store what to show and reset the progress; Start
 * builds the label, and for a crawl it also reads the record to work out how long to roll. Update
 * then moves or fills the label until Done reports the end through onFinished. The position in the
 * text and the emoticon parent are shared by both parse methods and start afresh with each record.
 */
#include "scene/services/StoryTextView.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/UiScreen.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

using engine::Vector3;

// The marker is stored for Start and Update to branch on. Text other than the line marker gets 3
// frames per step, and Start's crawl length depends on that number, so the call belongs before
// Start.
void StoryTextView::SetText(const std::string& text) {
    text_ = text;
    stepFrames_ = text == kLineMarker ? 2 : 3;
}

void StoryTextView::SetRecord(std::shared_ptr<StoryRecord> record, bool typing) {
    // Must come before the record is replaced, because StopVoice takes the clip's name from the
    // record still held.
    StopVoice();
    record_ = std::move(record);
    finished_ = false;
    crawlCounter_ = 0;
    position_ = 0;
    if (label_) label_->SetText("");
    typing_ = typing;
    // The old line's sprites hang under this parent and go with it; the emptied handle makes
    // ParseEmoticon build a new parent for the new line.
    if (emoticonParent_) engine::Object::Destroy(emoticonParent_.get());
    emoticonParent_ = {};
    if (record_ && !record_->voiceClip.empty()) framework::SoundFacade::PlayWithSetting(record_->voiceClip);
}

void StoryTextView::SetContent(const std::string& text) {
    if (!typing_) {
        if (label_) label_->SetText(text);
        return;
    }
    if (!record_) record_ = std::make_shared<StoryRecord>();
    // The record is shared, so whoever handed it in sees the new text too, including the
    // placeholders put in for the codes.
    record_->text = text;
    ParseAllEmoticons();
    if (label_) label_->SetText(record_->text);
}

bool StoryTextView::IsVoicePlaying() const {
    return record_ && !record_->voiceClip.empty() && framework::SoundFacade::IsPlaying(record_->voiceClip);
}

void StoryTextView::StopVoice() {
    if (record_ && !record_->voiceClip.empty()) framework::SoundFacade::Stop(record_->voiceClip);
}

void StoryTextView::Finish() {
    // Set before the handler runs, so a handler that calls SetRecord can restart the view without
    // the flag being overwritten afterwards. Handlers get null here, but the view's object from
    // Done.
    finished_ = true;
    if (onFinished) onFinished.Invoke(nullptr);
}

void StoryTextView::Done() {
    finished_ = true;
    if (onFinished) onFinished.Invoke(gameObject());
}

void StoryTextView::ParseAllEmoticons() {
    if (!record_) return;
    while (position_ < record_->text.size()) {
        ParseEmoticon();
        ++position_;
    }
}

bool StoryTextView::ParseEmoticon() {
    if (!record_ || !label_) return false;
    if (!emoticonParent_) {
        emoticonParent_ = ui::UIFactory::AddChildAt(label_->gameObject(), 0, 0, 0);
        emoticonParent_->SetName(kEmoticonParentName);
    }
    const std::string& text = record_->text;
    // The length test comes first and keeps the two reads below inside the string. With "Hi/05"
    // and position 2, 2 + 3 equals the size 5, so the code just fits.
    if (position_ + 3 > text.size() || text[position_] != '/') return false;
    const char a = text[position_ + 1], b = text[position_ + 2];
    if (a < '0' || a > '3' || b < '0' || b > '9') return false;
    if ((a - '0') * 10 + (b - '0') > kLargestCode) return false;
    const std::string code = text.substr(position_, 3);
    // The width of the text before the code is where the sprite starts, so this has to be measured
    // before the code is replaced.
    const engine::Vector2 size = label_->MeasureText(engine::Utf8ToUtf16(text.substr(0, position_)));
    auto sprite = ui::UIFactory::CreateButton(emoticonParent_.get(), kEmoticonPrefix + code.substr(1), 0, 0, nullptr,
                                              ui::UIAssets::GetAtlasB());
    sprite->SetDimensions(25, 25);
    sprite->SetDepth(2);
    sprite->SetPivot(0);
    // A height of 0 means there is no text before the code, and a fixed offset of 5 is used.
    // Otherwise the sprite drops with the measured height, keeping it on the last line.
    sprite->transform()->SetLocalPosition(size.y == 0 ? Vector3(size.x, 5, 0) : Vector3(size.x, 23 - size.y, 0));
    record_->text.replace(text.find(code), 3, kPlaceholder);
    // The placeholder is as long as the code, so three bytes on is the first byte after it.
    position_ += 3;
    return true;
}

void StoryTextView::Start() {
    engine::GameObject* root = gameObject();
    label_ = ui::UIFactory::CreateLabel(root, "", 0, 0, 100, 30, 20);
    label_->SetPivot(0);
    label_->SetOverflowMethod(1);
    label_->SetDimensions(330, 150);
    label_->SetDepth(2);
    label_->SetSpacingX(1);
    label_->SetSpacingY(5);
    if (text_ == kCrawlMarker) {
        auto panel = ui::UIFactory::AddChildComponent<uikit::UIRenderPanel>(root, 0, 0, 0);
        panel->SetDepth(21);
        const float s = framework::CurrentUiScale();
        // The empty callback gives the cover a click handler that does nothing.
        auto cover = ui::UIFactory::CreateButton(root, kBackdropSprite, 0, 0,
                                                 uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {}));
        cover->transform()->SetLocalScale(Vector3(float(framework::SceneMath::ScreenWidth) / s + 200,
                                                  float(framework::SceneMath::ScreenHeight) / s + 200, 1));
        backdrop_ = ui::UIFactory::CreateButton(panel->gameObject(), kBackdropSprite, 0, 0);
        backdrop_->SetDimensions(framework::SceneMath::ScreenWidth, framework::SceneMath::ScreenHeight);
        panel->transform()->SetLocalPosition(Vector3(0, -360, -1));
        label_->SetPivot(1);
        label_->SetText(record_ ? record_->text : "");
        label_->SetAlignment(2);
        const float y = panel->transform()->localPosition().y + float(int32_t(backdrop_->GetHeight() / 2));
        label_->transform()->SetLocalPosition(Vector3(0, y, 0));
        // One arm of the choice is a temporary, so this reference holds a copy of the text and
        // stays valid to the end of the block.
        const std::string& text = record_ ? record_->text : std::string();
        const int32_t lines = int32_t(std::count(text.begin(), text.end(), '\n')) + 1;
        // Frames needed to raise the label from its start to 15 units per line. For 10 lines, a
        // start at 0, 3 frames per step and 4 units a step, 150 * 3 / 4 gives 112 frames.
        crawlCounter_ =
            int32_t((15 * lines - label_->transform()->localPosition().y) * float(stepFrames_) / float(crawlStep_));
    }
    label_->transform()->SetLocalScale(Vector3(1.1f, 1.1f, 1));
}

void StoryTextView::Update() {
    if (finished_) return;
    // Tested before the line marker, so a typing view finishes in its first frame whatever its
    // marker is.
    if (typing_) {
        if (record_ && !record_->text.empty()) ParseEmoticon();
        if (label_) label_->SetText(record_ ? record_->text : "");
        Done();
        return;
    }
    if (text_ == kLineMarker) {
        if (label_) label_->SetText(record_ ? record_->text : "");
        Done();
        return;
    }
    // Counting down from 112 with 3 frames per step, the label moves at 111, 108 and so on to 0,
    // which is 38 moves or 152 units. The remainder of -1 and -2 is not 0, so the end is reported
    // at -3.
    if (crawlCounter_ % stepFrames_ == 0) {
        if (crawlCounter_ >= 0) {
            if (label_) {
                Vector3 p = label_->transform()->localPosition();
                p.y += float(crawlStep_);
                label_->transform()->SetLocalPosition(p);
            }
        } else {
            Done();
            // Leaves before the decrement, so a counter set anew by a handler is not changed.
            return;
        }
    }
    --crawlCounter_;
}

}  // namespace scene
