// A small kind icon (the kind-icon prefix followed by a kind number) with a
// text label to its right. The setters store and mark the widget; it
// applies everything once in its next frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

class RebuildWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* kLabelName = "KindText";
    static constexpr const char* kLabelPlaceholder = "0";

    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UILabel> label;
    bool dirty = false;
    bool iconVisible = true;
    std::string text;
    int32_t fontSize = 22;
    int32_t labelOffsetX = 22;
    int32_t kind = 3;
    int32_t depth = 0;
    engine::Color color = engine::Color::white;
    int32_t effectStyle = 1;
    int32_t labelPivot = 3;
    bool effectDirty = false;
    // Rebuilds done (read by tests).
    int32_t rebuilds = 0;

    void Build();
    void Rebuild();
    void SetIconVisible(bool visible);
    void SetFloats(float r, float g, float b, float a);
    void SetObject(const std::string& value);
    const std::string& GetObject() const { return text; }
    void SetKind(int32_t value);
    void SetPosition(float x, float y, float z);
    void SetDepth(int32_t value);
    void SetInt(int32_t style);
    void SetLabelPivot(int32_t pivot) { labelPivot = pivot; }

protected:
    void Start() override { Build(); }
    void Update() override;
};

}  // namespace ui
