/*
 * Draws a bar from child sprites, a label and a progress meter, all driven by a table of boxed
 * properties. Start fills in absent properties and calls Build, which creates the children and
 * finishes with Rebuild. Afterwards the setters for size, text, value and label raise dirty, and
 * Update answers with one Rebuild however many of them ran since the last. Depth, position, scale,
 * background sprite and cap hiding act directly on what exists and are remembered for Build where
 * it needs them.
 */
#include "ui/widgets/ValueBar.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/ValueText.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"

namespace ui {

using engine::Vector3;

ValueBar::ValueBar() : spritePrefix(widgets::kValueBarStyle) {}

// Goes through the text form so that int32, int64 and float boxes all read the same way. An absent
// key or a text that is not a number gives 0.
double ValueBar::Number(const char* key) const {
    auto it = properties.find(key);
    return it == properties.end() ? 0.0 : std::strtod(TextForm(it->second).c_str(), nullptr);
}

void ValueBar::SetSize(int32_t w, int32_t h) {
    properties[kWidthKey] = engine::Value(w);
    properties[kHeightKey] = engine::Value(h);
    dirty = true;
}

void ValueBar::SetText(const std::string& text) {
    properties[kTextKey] = engine::Value(text);
    dirty = true;
}

void ValueBar::SetMax(int64_t maximum) {
    // A maximum of 0 is stored as 0.01 so that Rebuild does not divide by zero; a value of 0 then
    // gives 0 / 0.01 = 0, an empty bar.
    properties[kMaximumKey] = engine::Value(maximum == 0 ? 0.01f : float(maximum));
}

void ValueBar::SetValue(int64_t value) {
    properties[kValueKey] = engine::Value(value);
    dirty = true;
}

// Stacks the parts from the given depth: with 10, the background is at 10, the fill at 11, the
// label and caps at 12. Parts not yet built are skipped, and Build calls this again with the
// stored depth.
void ValueBar::SetDepth(int32_t value) {
    depth = value;
    if (background) background->SetDepth(value);
    if (foreground) foreground->SetDepth(value + 1);
    if (label) label->SetDepth(value + 2);
    if (leftCap) leftCap->SetDepth(value + 2);
    if (rightCap) rightCap->SetDepth(value + 2);
}

void ValueBar::SetBackgroundSprite(const std::string& name) {
    backgroundSprite = name;
    if (background && !name.empty()) background->SetSpriteName(name);
}

void ValueBar::SetPosition(float x, float y) { transform()->SetLocalPosition(Vector3(x, y, 0)); }

void ValueBar::SetScale(float x, float y, float z) {
    transform()->SetLocalScale(Vector3(x, y, z));
    // Keeps Build from resetting the scale to 1 when it was chosen before the bar started.
    scaleSet = true;
}

void ValueBar::SetLabelPosition(float x, float y, float z) {
    labelPosition = Vector3(x, y, z);
    labelPositionSet = true;
    dirty = true;
}

void ValueBar::SetLabelVisible(bool visible) {
    labelVisible = visible;
    dirty = true;
}

void ValueBar::HideCaps() {
    // Works on both sides of the build: beforehand, the mode makes Build leave the caps out;
    // afterwards, the existing ones are deactivated here. Rebuild also reads it for a nearly empty
    // fill.
    capsMode = -1;
    if (leftCap) leftCap->gameObject()->SetActive(false);
    if (rightCap) rightCap->gameObject()->SetActive(false);
}

void ValueBar::Start() {
    // try_emplace leaves anything set before the start untouched. With neither value nor maximum
    // given, 1 / 1 shows a full bar.
    properties.try_emplace(kMaximumKey, engine::Value(int32_t(1)));
    properties.try_emplace(kTextKey, engine::Value(kDefaultText));
    properties.try_emplace(kValueKey, engine::Value(int32_t(1)));
    Build();
}

void ValueBar::Update() {
    if (dirty) Rebuild();
}

// Each call creates a new set of children and overwrites the handles, so a bar takes one call,
// which Start makes. The dimensions given to the sprites here are provisional, since the closing
// Rebuild sets them from the size properties.
void ValueBar::Build() {
    engine::GameObject* go = gameObject();
    const auto w = int32_t(Number(kWidthKey));
    const auto h = int32_t(Number(kHeightKey));
    if (!scaleSet) transform()->SetLocalScale(Vector3(1, 1, 1));
    auto part = [&](const char* name, const char* suffix, Vector3 position, int pw, int ph) {
        engine::Handle<uikit::UIAtlasSprite> s = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(go);
        s->gameObject()->SetName(name);
        s->SetPivot(uikit::UIElementPivot::Left);
        s->SetAtlas(UIAssets::GetAtlasA());
        s->SetSpriteName(LiteralTable::Get(spritePrefix, suffix));
        s->SetSpriteType(uikit::UISpriteType::Sliced);
        s->transform()->SetLocalPosition(position);
        s->transform()->SetLocalScale(Vector3(1, 1, 1));
        s->SetDimensions(pw, ph);
        return s;
    };
    background = part(kBackgroundName, widgets::kValueBarBackPart, Vector3(0, 0, 0), 43, 26);
    if (!backgroundSprite.empty()) background->SetSpriteName(backgroundSprite);
    foreground = part(kForegroundName, widgets::kValueBarFillPart, Vector3(3, -1, 0), 17, 20);
    if (capsMode == 0) {
        leftCap = UIFactory::CreateButton(go, widgets::kValueCapLeftSprite, -5, 1);
        leftCap->gameObject()->SetName(kLeftCapName);
        leftCap->SetDimensions(23, 27);
        rightCap = UIFactory::CreateButton(go, widgets::kValueCapRightSprite, 0, 0);
        rightCap->gameObject()->SetName(kRightCapName);
        rightCap->SetDimensions(23, 27);
    }
    // Without a font there is no label, which is why later uses of it test the handle.
    if (uikit::UIFont* font = UIAssets::GetFont()) {
        label = uikit::UITools::CreateWidget<uikit::UILabel>(go);
        label->gameObject()->SetName(kLabelName);
        label->SetBitmapFont(font);
        label->SetFontSize(20);
        label->SetPivot(uikit::UIElementPivot::Center);
        label->SetText(kLabelPlaceholder);
        label->transform()->SetLocalScale(Vector3(1, 1, 1));
        label->SetSymbolStyle(0);
        // Integer halving: a width of 125 puts the label at x 62. A position from SetLabelPosition
        // replaces this in Rebuild.
        label->transform()->SetLocalPosition(Vector3(float(w / 2), 0, -1));
        label->SetWidth(200);
        label->SetDimensions(w, h);
    }
    meter = go->AddComponent<uikit::UIProgressMeter>();
    meter->SetForeground(foreground.get());
    meter->SetValue(0.75f);
    SetDepth(depth);
    Rebuild();
}

void ValueBar::Rebuild() {
    const auto w = int32_t(Number(kWidthKey));
    const auto h = int32_t(Number(kHeightKey));
    if (meter) meter->SetValue(float(Number(kValueKey) / Number(kMaximumKey)));
    if (background) background->SetDimensions(w, h);
    // The fill is inset in the background: a 100 x 20 bar gets a 93 x 15 fill, caps 23 high and
    // the right cap at x 107.
    if (foreground) foreground->SetDimensions(w - 7, h - 5);
    if (leftCap) leftCap->SetDimensions(23, h + 3);
    if (rightCap) {
        rightCap->SetDimensions(23, h + 3);
        rightCap->transform()->SetLocalPosition(Vector3(float(w + 7), 1, 0));
    }
    if (label) {
        auto it = properties.find(kTextKey);
        label->SetText(it == properties.end() ? std::string() : TextForm(it->second));
        label->gameObject()->SetActive(labelVisible);
        if (labelPositionSet) label->transform()->SetLocalPosition(labelPosition);
    }
    // Read back from the meter after it was set above, so the fill's visibility and scale follow
    // the value the meter holds, not the raw quotient.
    const float shown = meter ? meter->GetValue() : 0.0f;
    if (foreground) foreground->gameObject()->SetActive(shown > 0);
    dirty = false;
    // With the caps hidden, a share of 0.01 or less narrows the fill by scale: 0.005 gives 0.5 and
    // 0.01 gives 1, which meets the unscaled fill without a jump. Otherwise the scale goes back to
    // 1, undoing an earlier narrowing.
    if (foreground)
        foreground->transform()->SetLocalScale(capsMode == -1 && shown <= 0.01f ? Vector3(shown * 100, 1, 0)
                                                                                : Vector3(1, 1, 1));
}

}  // namespace ui
