// The kit's text element: a drawable element that shows a text in a bitmap
// font (UIFont) or a dynamic engine font, laid out in its rectangle by the
// text engine (UITextLayout).
//
// Setters are cheap: they record the change, and the text is laid out
// again (processed) either at once (text, font size, style, alignment, the
// dynamic font) or the next time anything asks for the label's size or
// geometry. Processing fits the text to the rectangle by the overflow
// method: shrink the font, clamp (the wrap cuts what does not fit), resize
// freely, or resize the height only.
//
// Texts are UTF-8 at the label's surface (SetText, GetText); the processed
// text and every character index the label answers are UTF-16, as the text
// engine counts them.
//
// The class keeps a list of every initialised label and, per dynamic font,
// how many labels use it: the font's texture-rebuilt callback is set while
// one label uses it, and re-lays out every label with a dynamic font.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "uikit/UIElement.h"
#include "uikit/UIFastList.h"
#include "uikit/UIMeshBuffer.h"

namespace engine {
class Font;
class Material;
}  // namespace engine

namespace uikit {

class UIFont;

class UILabel : public UIElement {
public:
    struct Overflow {
        static constexpr int ShrinkContent = 0;
        static constexpr int ClampContent = 1;
        static constexpr int ResizeFreely = 2;
        static constexpr int ResizeHeight = 3;
    };
    struct Effect {
        static constexpr int None = 0;
        static constexpr int Shadow = 1;
        static constexpr int Outline = 2;
    };
    // The three texts of the link markup the link look-up searches for.
    static constexpr const char16_t* kLinkOpen = u"[url=";
    static constexpr char16_t kLinkOpenEnd = u']';
    static constexpr const char16_t* kLinkClose = u"[/url]";

    int crispness = 1;
    engine::Handle<engine::Font> trueTypeFont;
    engine::Handle<UIFont> bitmapFont;
    int fontSize = 18;
    int fontStyle = 0;
    int alignment = 0;
    bool encoding = true;
    int maxLineCount = 0;
    int effectStyle = Effect::None;
    engine::Color effectColor = engine::Color::black;
    int symbolStyle = 1;
    engine::Vector2 effectDistance = engine::Vector2(1, 1);
    int overflowMethod = Overflow::ClampContent;
    std::shared_ptr<engine::Material> material;
    bool applyGradient = false;
    engine::Color gradientTop = engine::Color::white;
    engine::Color gradientBottom = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
    int spacingX = 0;
    int spacingY = 0;
    bool legacyShrinkToFit = false;
    int legacyLineWidth = 0;
    int legacyLineHeight = 0;
    float legacyLineWidthF = 0.0f;
    bool legacyMultiline = true;
    engine::Handle<engine::Font> activeFont;
    float density = 1.0f;
    bool shouldBeProcessed = true;
    std::u16string processedText;
    bool premultiply = false;
    engine::Vector2 calculatedSize = engine::Vector2(0, 0);
    float scale = 1.0f;
    int printedSize = 0;
    int lastWidth = 0;
    int lastHeight = 0;

    UILabel();
    // A copy for Instantiate: the text and every setting; nothing laid out.
    UILabel(const UILabel& other);
    ~UILabel() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    // The labels initialised and not disabled since, in that order.
    static UIFastList<engine::Handle<UILabel>>& List();
    // How many labels use a dynamic font (0 for one no label uses).
    static int FontUsage(const engine::Font* font);

    // --- properties ---
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& value);
    // Event callbacks: the text follows the meter announcing a change (its
    // value with two decimals, or as a whole percentage) or the popup list
    // announcing one (its value, localised when the list localises).
    void SetCurrentProgress();
    void SetCurrentPercent();
    void SetCurrentSelection();
    // The text as UTF-16, as the text engine lays it out.
    const std::u16string& GetText16() const { return text16_; }
    int GetFontSize() const { return fontSize; }
    void SetFontSize(int value);
    int GetFontStyle() const { return fontStyle; }
    void SetFontStyle(int value);
    int GetAlignment() const { return alignment; }
    void SetAlignment(int value);
    int GetOverflowMethod() const { return overflowMethod; }
    void SetOverflowMethod(int value);
    bool GetEncoding() const { return encoding; }
    void SetEncoding(bool value);
    int GetSymbolStyle() const { return symbolStyle; }
    void SetSymbolStyle(int value);
    int GetMaxLineCount() const { return maxLineCount; }
    void SetMaxLineCount(int value);
    bool GetMultiLine() const { return maxLineCount != 1; }
    void SetMultiLine(bool value);
    int GetEffectStyle() const { return effectStyle; }
    void SetEffectStyle(int value);
    const engine::Color& GetEffectColor() const { return effectColor; }
    void SetEffectColor(const engine::Color& value);
    const engine::Vector2& GetEffectDistance() const { return effectDistance; }
    void SetEffectDistance(const engine::Vector2& value);
    bool GetGradient() const { return applyGradient; }
    void SetGradient(bool value);
    const engine::Color& GetGradientTop() const { return gradientTop; }
    void SetGradientTop(const engine::Color& value);
    const engine::Color& GetGradientBottom() const { return gradientBottom; }
    void SetGradientBottom(const engine::Color& value);
    int GetSpacingX() const { return spacingX; }
    void SetSpacingX(int value);
    int GetSpacingY() const { return spacingY; }
    void SetSpacingY(int value);
    UIFont* GetBitmapFont() const;
    void SetBitmapFont(UIFont* font);
    // The own dynamic font, else the bitmap font's dynamic font.
    engine::Font* GetTrueTypeFont() const;
    void SetTrueTypeFont(engine::Font* font);
    // The bitmap font when set, else the dynamic font (either may be null).
    engine::Object* GetFont() const;
    void SetFont(engine::Object* font);
    int GetDefaultFontSize() const;
    bool GetKeepCrisp() const;
    bool GetShouldBeProcessed() const { return shouldBeProcessed; }
    void SetShouldBeProcessed(bool value);
    bool IsValid() const;
    // Processes first when the size changed or a change is pending.
    const std::u16string& GetProcessedText();
    engine::Vector2 GetPrintedSize();
    // Older entry points.
    bool GetShrinkToFit() const { return overflowMethod == Overflow::ShrinkContent; }
    void SetShrinkToFit(bool value);
    int GetLineWidth() const { return width; }
    void SetLineWidth(int value) { SetWidth(value); }
    int GetLineHeight() const { return height; }
    void SetLineHeight(int value) { SetHeight(value); }

    // --- processing ---
    void MarkAsChanged() override;
    void ProcessAndRequest();
    void ProcessText() { ProcessText(false, true); }
    void ProcessText(bool legacyMode, bool full);
    // Loads the label's settings into the text engine.
    void ApplyTextSettings();
    void MakePixelPerfect() override;
    void AssumeNaturalSize();
    // CalculateTextEnd with the engine's current settings.
    engine::Vector2 MeasureText(const std::u16string& value);
    int GetFittingTailStart(const std::u16string& value);
    bool Wrap(const std::u16string& value, std::u16string& wrapped);

    // --- geometry and hit testing ---
    void OnFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                UIFastList<engine::Color32>& cols) override;
    engine::Vector2 ApplyOffset(UIFastList<engine::Vector3>& verts, int start);
    void ApplyShadow(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                     UIFastList<engine::Color32>& cols, int start, int end, float x, float y);
    // Fills the buffers given with the caret at `end` and the selection
    // between start and end (UTF-16 indices into the processed text).
    void PrintOverlay(int start, int end, UIMeshBuffer* caret, UIMeshBuffer* highlight, const engine::Color& caretColor,
                      const engine::Color& highlightColor);
    int GetCharacterAtPosition(const engine::Vector3& worldPosition);
    int GetCharacterAtPosition(const engine::Vector2& localPosition);
    int GetCharacterIndexByKey(int currentIndex, int key);
    // Empty for none (no word there).
    std::string GetWordAtPosition(const engine::Vector3& worldPosition);
    std::string GetWordAtPosition(const engine::Vector2& localPosition);
    std::string GetWordAtCharacterIndex(int index);
    // The target of the link around a character; empty for none, and for a
    // target that is not an http or https address.
    std::string GetUrlAtPosition(const engine::Vector3& worldPosition);
    std::string GetUrlAtPosition(const engine::Vector2& localPosition);
    std::string GetUrlAtCharacterIndex(int index);
    void SetActiveFont(engine::Font* font);
    static void OnFontTextureRebuilt();

    // --- element overrides ---
    const engine::Vector3* GetLocalCorners() override;
    const engine::Vector3* GetWorldCorners() override;
    engine::Vector4 GetDrawingDimensions() override;
    engine::Vector2 GetLocalSize() override;
    const engine::Vector3* GetSides(engine::Transform* relativeTo) override;
    bool IsAnchoredHorizontally() const override;
    bool IsAnchoredVertically() const override;
    engine::Material* GetMaterial() const override;
    void SetMaterial(engine::Material* m) override;
    void SetMaterial(const std::shared_ptr<engine::Material>& m);
    void OnInit() override;
    void OnStart() override;
    void OnAnchor() override;
    void OnDisable() override;
    void UpgradeFromLegacyScale() override;
    void UpgradeLegacy();

private:
    void MarkForReprocess();
    void ProcessIfNeeded();

    std::string text_;
    std::u16string text16_;
    bool listed_ = false;
    std::shared_ptr<engine::Font> trueTypeKeep_;
};

}  // namespace uikit
