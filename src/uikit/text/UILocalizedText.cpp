/*
 * Puts the localised text for a key on the element of the same game object, and keeps a real-time
 * step for a separate behaviour. OnLocalize looks the key up and hands the result to SetValue;
 * Start makes the first call, and OnEnable repeats it only once Start has run.
 */
#include "uikit/text/UILocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace uikit {

using engine::Mathf;

void UILocalizedText::SetValue(const std::string& text) {
    if (text.empty()) return;
    engine::Handle<UIElement> element = gameObject()->GetComponent<UIElement>();
    if (UILabel* label = dynamic_cast<UILabel*>(element.get())) {
        // An input's own label shows what the input decides, so the text goes in as the input's
        // default instead.
        engine::Handle<UIInput> input = UITools::FindInParents<UIInput>(gameObject());
        if (input && input->label.get() == label)
            input->SetDefaultText(text);
        else
            label->SetText(text);
        return;
    }
    if (UIAtlasSprite* sprite = dynamic_cast<UIAtlasSprite*>(element.get())) {
        sprite->SetSpriteName(text);
        sprite->MakePixelPerfect();
    }
}

void UILocalizedText::OnLocalize() {
    // The label's text is stored as the key before it is replaced, so later language changes still
    // look up the original.
    if (key.empty())
        if (engine::Handle<UILabel> label = gameObject()->GetComponent<UILabel>()) key = label->GetText();
    if (key.empty()) return;
    SetValue(Localization::Get(key));
}

void UILocalizedText::Start() {
    started = true;
    OnLocalize();
}

void UILocalizedText::OnEnable() {
    if (started) OnLocalize();
}

float UIRealTimeBehaviour::UpdateRealTimeDelta() {
    const float now = engine::Time::realtimeSinceStartup();
    if (!clockStarted) {
        clockStarted = true;
        lastTime = now;
        timeStep = 0.0f;
        return 0.0f;
    }
    carriedTime += std::max(0.0f, now - lastTime);
    // Steps are whole milliseconds and the remainder is carried: 0.0164 s reports 0.016 and keeps
    // 0.0004.
    timeStep = Mathf::Round(carriedTime * 1000.0f) * 0.001f;
    carriedTime -= timeStep;
    // Capped after the subtraction, so time beyond one second is dropped, not carried over.
    if (timeStep > 1.0f) timeStep = 1.0f;
    lastTime = now;
    return timeStep;
}

void UIRealTimeBehaviour::OnEnable() {
    clockStarted = true;
    timeStep = 0.0f;
    lastTime = engine::Time::realtimeSinceStartup();
}

}  // namespace uikit
