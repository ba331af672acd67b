// A short text in a box next to the pointer. There is at most one active
// tooltip box (`current`, the last one awake): ShowText puts a text into it,
// or hides it with an empty text. The box fades in and out in real time,
// can slide and shrink into place while it appears, sizes its background
// around the label and keeps itself inside the screen.
//
// The label is the text layer's; this box reaches it through
// IUIText::SetLabelText and IUIText::LabelPrintedSize.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace uikit {

class UIElement;

class UITooltipBox : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<UIElement> text;  // the label
    engine::Handle<UIElement> background;
    float appearSpeed = 10.0f;
    bool scaleWhileAppearing = true;
    float targetAlpha = 0.0f;
    float currentAlpha = 0.0f;
    engine::Vector3 position;
    engine::Vector3 size;
    std::vector<engine::Handle<UIElement>> elements;

    static UITooltipBox* current();
    static bool IsVisible();
    static void ShowText(const std::string& text);

    virtual void SetText(const std::string& text);
    virtual void SetAlpha(float alpha);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
};

}  // namespace uikit
