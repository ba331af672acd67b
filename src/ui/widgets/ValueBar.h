// A code-built horizontal bar showing a value against a maximum: a filled
// bar with a text on it and two end caps. Its settings live in a small
// property table of boxed values; the setters write the table and mark the
// bar, which rebuilds itself in its next frame. The size has no default: a
// bar gets it before it starts.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace ui {

class ValueBar : public engine::MonoBehaviour {
public:
    // The property keys.
    static constexpr const char* kWidthKey = "width";
    static constexpr const char* kHeightKey = "height";
    static constexpr const char* kTextKey = "text";
    static constexpr const char* kMaximumKey = "maximum";
    static constexpr const char* kValueKey = "value";
    static constexpr const char* kDefaultText = "";
    static constexpr const char* kLabelPlaceholder = "0/0";
    static constexpr const char* kBackgroundName = "BarBackground";
    static constexpr const char* kForegroundName = "BarFill";
    static constexpr const char* kLeftCapName = "BarCapLeft";
    static constexpr const char* kRightCapName = "BarCapRight";
    static constexpr const char* kLabelName = "BarText";

    std::string spritePrefix;
    // The background's sprite in place of the style's (empty: the style's).
    std::string backgroundSprite;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> foreground;
    engine::Handle<uikit::UIAtlasSprite> leftCap;
    engine::Handle<uikit::UIAtlasSprite> rightCap;
    engine::Handle<uikit::UIProgressMeter> meter;
    engine::Handle<uikit::UILabel> label;
    bool scaleSet = false;
    bool labelPositionSet = false;
    int32_t depth = 0;
    engine::Vector3 labelPosition{0, 0, 0};
    // 0: the end caps are built; -1: hidden.
    int32_t capsMode = 0;
    bool dirty = false;
    bool labelVisible = true;
    std::map<std::string, engine::Value> properties;

    ValueBar();

    void SetSize(int32_t w, int32_t h);
    void SetText(const std::string& text);
    void SetMax(int64_t maximum);
    void SetValue(int64_t value);
    void SetDepth(int32_t value);
    void SetBackgroundSprite(const std::string& name);
    void SetPosition(float x, float y);
    void SetScale(float x, float y, float z);
    void SetLabelPosition(float x, float y, float z);
    void SetLabelVisible(bool visible);
    void HideCaps();
    void Build();
    void Rebuild();

protected:
    void Start() override;
    void Update() override;

private:
    double Number(const char* key) const;
};

}  // namespace ui
