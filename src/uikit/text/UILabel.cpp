// The label's properties, processing and text-engine settings.
#include "uikit/text/UILabel.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Nothing is smaller, nothing larger.
constexpr int kMaxFontSize = 256;
// What "no limit" stands for in the text engine's region.
constexpr int kUnlimited = 1000000;
// The size a label is measured in when it takes its natural size.
constexpr int kMeasureSize = 100000;

// Counts the labels that have a font active. The handle lets the last of them remove the rebuild
// callback.
struct FontUse {
    engine::Handle<engine::Font> font;
    int count = 0;
};

// Keyed by instance id rather than by pointer, so an entry can still be found when the font's
// handle no longer resolves.
std::unordered_map<int, FontUse>& FontCounts() {
    static std::unordered_map<int, FontUse> counts;
    return counts;
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// Holds the labels between OnInit and OnDisable; OnFontTextureRebuilt walks it to reach each label
// that draws with a dynamic font.
UIFastList<engine::Handle<UILabel>>& UILabel::List() {
    static UIFastList<engine::Handle<UILabel>> list;
    return list;
}

int UILabel::FontUsage(const engine::Font* font) {
    if (font == nullptr) return 0;
    auto it = FontCounts().find(font->GetInstanceID());
    return it == FontCounts().end() ? 0 : it->second.count;
}

UILabel::UILabel() = default;

// Copies settings and text but neither listed_ nor activeFont. The copy has not joined the list or
// the font counts, and does so through its own OnInit.
UILabel::UILabel(const UILabel& o)
    : UIElement(o),
      crispness(o.crispness),
      trueTypeFont(o.trueTypeFont),
      bitmapFont(o.bitmapFont),
      fontSize(o.fontSize),
      fontStyle(o.fontStyle),
      alignment(o.alignment),
      encoding(o.encoding),
      maxLineCount(o.maxLineCount),
      effectStyle(o.effectStyle),
      effectColor(o.effectColor),
      symbolStyle(o.symbolStyle),
      effectDistance(o.effectDistance),
      overflowMethod(o.overflowMethod),
      material(o.material),
      applyGradient(o.applyGradient),
      gradientTop(o.gradientTop),
      gradientBottom(o.gradientBottom),
      spacingX(o.spacingX),
      spacingY(o.spacingY),
      legacyShrinkToFit(o.legacyShrinkToFit),
      legacyLineWidth(o.legacyLineWidth),
      legacyLineHeight(o.legacyLineHeight),
      legacyLineWidthF(o.legacyLineWidthF),
      legacyMultiline(o.legacyMultiline),
      text_(o.text_),
      text16_(o.text16_),
      trueTypeKeep_(o.trueTypeKeep_) {}

UILabel::~UILabel() = default;

std::shared_ptr<engine::Component> UILabel::Clone(engine::CloneContext& ctx) const { return CloneAs(*this, ctx); }

// --- properties -------------------------------------------------------------

void UILabel::MarkForReprocess() {
    // Sets the flags only; MarkAsChanged also notifies the base element. The layout runs at the
    // next ProcessIfNeeded, unless the setter processes at once.
    changed = true;
    shouldBeProcessed = true;
}

// Keeps two forms of the text in step: text_ is the cleaned UTF-8 that callers compare with,
// text16_ is what the layout wraps. The collider is resized last because processing can change the
// label's size.
void UILabel::SetText(const std::string& value) {
    if (value == text_) return;
    if (value.empty()) {
        text_.clear();
        text16_.clear();
    } else {
        text_ = engine::SanitizeUtf8(value);
        text16_ = engine::Utf8ToUtf16(text_);
    }
    MarkForReprocess();
    ProcessAndRequest();
    if (autoResizeBoxCollider) ResizeCollider();
}

void UILabel::SetFontSize(int value) {
    // A size of 300 becomes 256 and a negative one becomes 0.
    value = Mathf::Clamp(value, 0, kMaxFontSize);
    if (fontSize == value) return;
    fontSize = value;
    MarkForReprocess();
    ProcessAndRequest();
}

void UILabel::SetFontStyle(int value) {
    if (fontStyle == value) return;
    fontStyle = value;
    MarkForReprocess();
    ProcessAndRequest();
}

void UILabel::SetAlignment(int value) {
    if (alignment == value) return;
    alignment = value;
    MarkForReprocess();
    ProcessAndRequest();
}

void UILabel::SetOverflowMethod(int value) {
    if (overflowMethod == value) return;
    overflowMethod = value;
    MarkForReprocess();
}

void UILabel::SetEncoding(bool value) {
    if (encoding == value) return;
    encoding = value;
    MarkForReprocess();
}

void UILabel::SetSymbolStyle(int value) {
    if (symbolStyle == value) return;
    symbolStyle = value;
    MarkForReprocess();
}

void UILabel::SetMaxLineCount(int value) {
    // 0 stands for no line limit, and negative values are turned into it.
    value = std::max(value, 0);
    if (maxLineCount == value) return;
    maxLineCount = value;
    MarkForReprocess();
    if (overflowMethod == Overflow::ShrinkContent) MakePixelPerfect();
}

void UILabel::SetMultiLine(bool value) {
    // A label already in the wanted mode keeps its limit, so asking for multi-line does not reset
    // a limit of 3 to 0.
    if (GetMultiLine() == value) return;
    maxLineCount = value ? 0 : 1;
    MarkForReprocess();
}

void UILabel::SetEffectStyle(int value) {
    if (effectStyle == value) return;
    effectStyle = value;
    MarkForReprocess();
}

void UILabel::SetEffectColor(const engine::Color& value) {
    if (SameColor(effectColor, value)) return;
    effectColor = value;
    // The colour is stored in any case, but without an effect it is not visible, so no new layout
    // is asked for.
    if (effectStyle != Effect::None) MarkForReprocess();
}

void UILabel::SetEffectDistance(const Vector2& value) {
    if (effectDistance.x == value.x && effectDistance.y == value.y) return;
    effectDistance = value;
    MarkForReprocess();
}

void UILabel::SetGradient(bool value) {
    if (applyGradient == value) return;
    applyGradient = value;
    MarkAsChanged();
}

void UILabel::SetGradientTop(const engine::Color& value) {
    if (SameColor(gradientTop, value)) return;
    gradientTop = value;
    if (applyGradient) MarkAsChanged();
}

void UILabel::SetGradientBottom(const engine::Color& value) {
    if (SameColor(gradientBottom, value)) return;
    gradientBottom = value;
    if (applyGradient) MarkAsChanged();
}

void UILabel::SetSpacingX(int value) {
    if (spacingX == value) return;
    spacingX = value;
    MarkAsChanged();
}

void UILabel::SetSpacingY(int value) {
    if (spacingY == value) return;
    spacingY = value;
    MarkAsChanged();
}

// A label uses one kind of font at a time, so taking a font asset lets go of the engine font and
// of the reference that kept it loaded.
void UILabel::SetBitmapFont(UIFont* font) {
    if (bitmapFont.get() == font && (font != nullptr || !bitmapFont)) return;
    RemoveFromPanel();
    trueTypeFont = nullptr;
    trueTypeKeep_.reset();
    bitmapFont = font;
    // Keeps the rebuilt-texture callback of a dynamic font asset in step
    // with the font now in use.
    if (listed_) SetActiveFont(GetTrueTypeFont());
    MarkAsChanged();
}

UIFont* UILabel::GetBitmapFont() const { return bitmapFont.get(); }

bool UILabel::IsValid() const { return bool(bitmapFont) || bool(trueTypeFont); }

// The label's own engine font wins over the dynamic font of its font asset. Null means glyphs come
// from a bitmap font or there is no font at all; the processing code uses this as its test for a
// dynamic font.
engine::Font* UILabel::GetTrueTypeFont() const {
    if (engine::Font* f = trueTypeFont.get()) return f;
    if (UIFont* b = bitmapFont.get()) return b->GetDynamicFont();
    return nullptr;
}

void UILabel::SetTrueTypeFont(engine::Font* font) {
    if (trueTypeFont.get() == font && (font != nullptr || !trueTypeFont)) return;
    // Gives up the old font's count before the handle is replaced.
    SetActiveFont(nullptr);
    RemoveFromPanel();
    trueTypeFont = font;
    trueTypeKeep_ = engine::Assets::Keep(trueTypeFont);
    MarkForReprocess();
    bitmapFont = nullptr;
    SetActiveFont(font);
    ProcessAndRequest();
    // Calls the base version directly, because the label's own MarkAsChanged would flag the text
    // just processed for another pass.
    if (activeFont) UIElement::MarkAsChanged();
}

engine::Object* UILabel::GetFont() const {
    if (UIFont* b = bitmapFont.get()) return b;
    return trueTypeFont.get();
}

void UILabel::SetFont(engine::Object* font) {
    if (UIFont* b = dynamic_cast<UIFont*>(font)) {
        SetBitmapFont(b);
        return;
    }
    SetTrueTypeFont(dynamic_cast<engine::Font*>(font));
}

// For a bitmap font this is the size its glyphs were made in, not the size wanted; fontSize then
// enters as a scale factor in the layout settings.
int UILabel::GetDefaultFontSize() const {
    if (GetTrueTypeFont() != nullptr) return fontSize;
    if (UIFont* b = bitmapFont.get()) return b->GetDefaultSize();
    return 18;
}

// Crisp labels shrink by asking for a smaller real font size, the others by scaling.
bool UILabel::GetKeepCrisp() const { return GetTrueTypeFont() != nullptr && crispness == 2; }

void UILabel::SetShouldBeProcessed(bool value) {
    shouldBeProcessed = value;
    if (value) changed = true;
}

// Passing false leaves the overflow mode as it is.
void UILabel::SetShrinkToFit(bool value) {
    if (value && overflowMethod != Overflow::ShrinkContent) {
        overflowMethod = Overflow::ShrinkContent;
        MarkForReprocess();
    }
}

void UILabel::ProcessIfNeeded() {
    if (shouldBeProcessed) ProcessText(false, true);
}

const std::u16string& UILabel::GetProcessedText() {
    // Width and height are also written directly, without a setter, so a size change is found by
    // comparing with the last size seen here.
    if (width != lastWidth || height != lastHeight) {
        lastWidth = width;
        lastHeight = height;
        shouldBeProcessed = true;
    }
    ProcessIfNeeded();
    return processedText;
}

Vector2 UILabel::GetPrintedSize() {
    ProcessIfNeeded();
    return calculatedSize;
}

// --- processing ---------------------------------------------------------------

void UILabel::MarkAsChanged() {
    changed = true;
    shouldBeProcessed = true;
    UIElement::MarkAsChanged();
}

void UILabel::ProcessAndRequest() {
    // Lays out at once rather than at the next read; without a font the flags stay set for later.
    if (GetFont() != nullptr) ProcessText(false, true);
}

// Wraps the text and works out the printed size, scale and, for the resizing modes, the label's
// own size. Legacy mode takes the print size from the transform's x scale, then moves the result
// into width and height and sets the scale to 1. Passing false for full skips ApplyTextSettings,
// which itself calls this method that way and would otherwise recurse.
void UILabel::ProcessText(bool legacyMode, bool full) {
    if (!IsValid()) return;
    changed = true;
    shouldBeProcessed = false;
    UITextLayout::regionWidth = legacyMode ? (legacyLineWidth != 0 ? legacyLineWidth : kUnlimited) : width;
    UITextLayout::regionHeight = legacyMode ? (legacyLineHeight != 0 ? legacyLineHeight : kUnlimited) : height;
    printedSize = std::abs(legacyMode ? Mathf::RoundToInt(transform()->localScale().x) : GetDefaultFontSize());
    scale = 1.0f;
    // A height of 0 still goes through, but a width of 0 leaves nothing to wrap.
    if (UITextLayout::regionWidth < 1 || UITextLayout::regionHeight < 0) {
        processedText.clear();
        return;
    }
    const bool isDynamic = GetTrueTypeFont() != nullptr;
    if (isDynamic && GetKeepCrisp()) {
        if (UIScreenRoot* root = GetScreenRoot()) density = root->PixelSizeAdjustment(engine::Screen::height());
    } else {
        density = 1.0f;
    }
    if (full) ApplyTextSettings();
    // Has to follow ApplyTextSettings, which sets the region back to the label's width and height.
    if (overflowMethod == Overflow::ResizeFreely) {
        UITextLayout::regionWidth = kUnlimited;
        UITextLayout::regionHeight = kUnlimited;
    } else if (overflowMethod == Overflow::ResizeHeight) {
        UITextLayout::regionHeight = kUnlimited;
    }
    // Also resets the transform's scale, as the print size may have come from a scale near 0.
    if (printedSize < 1) {
        transform()->SetLocalScale(Vector3(1, 1, 1));
        processedText.clear();
        scale = 1.0f;
        return;
    }
    const bool crisp = GetKeepCrisp();
    int ps = printedSize;
    // Repeats with smaller sizes until the text fits, when the mode is ShrinkContent; other modes
    // leave after one pass.
    for (;;) {
        if (crisp) {
            printedSize = ps;
            UITextLayout::fontSize = ps;
        } else {
            // The scale is relative to the first size tried. For a bitmap font of default size 32
            // and a fontSize of 16, the first pass has scale 1 and font scale 0.5; the next tries
            // 30, giving 0.9375 and 0.46875.
            scale = float(ps) / float(printedSize);
            UITextLayout::fontScale = scale;
            if (!isDynamic) {
                UIFont* b = bitmapFont.get();
                const int def = b != nullptr ? b->GetDefaultSize() : 0;
                if (def != 0) UITextLayout::fontScale = scale * float(fontSize) / float(def);
            }
        }
        UITextLayout::Refresh(false);
        const bool fits = UITextLayout::WrapText(text16_, processedText, true);
        if (overflowMethod == Overflow::ShrinkContent && !fits) {
            // Goes down in steps of 2 and ends at 2 or 1: 20, 18 and so on to 2, or 21, 19 and so
            // on to 1. If even that does not fit, the last wrapped text stays and calculatedSize
            // is not updated.
            if (ps >= 3) {
                ps -= 2;
                continue;
            }
            return;
        }
        break;
    }
    // Rounds odd sizes up to even ones, so a measured width of 100.6 becomes 101 and then 102.
    auto even = [](int v) { return (v & 1) != 0 ? v + 1 : v; };
    if (overflowMethod == Overflow::ResizeFreely) {
        calculatedSize = UITextLayout::CalculatePrintedSize(processedText);
        width = even(std::max(GetMinWidth(), Mathf::RoundToInt(calculatedSize.x)));
        height = even(std::max(GetMinHeight(), Mathf::RoundToInt(calculatedSize.y)));
    } else if (overflowMethod == Overflow::ResizeHeight) {
        // The width stays fixed and only the height follows the text, but not below the minimum
        // height.
        calculatedSize = UITextLayout::CalculatePrintedSize(processedText);
        height = even(std::max(GetMinHeight(), Mathf::RoundToInt(calculatedSize.y)));
    } else {
        calculatedSize = UITextLayout::CalculatePrintedSize(processedText);
    }
    if (legacyMode) {
        SetWidth(Mathf::RoundToInt(calculatedSize.x));
        SetHeight(Mathf::RoundToInt(calculatedSize.y));
        transform()->SetLocalScale(Vector3(1, 1, 1));
    }
}

// The text engine's settings are static and shared by all labels, so they have to be written again
// before this label measures or wraps; whatever another label left there would be used otherwise.
void UILabel::ApplyTextSettings() {
    UITextLayout::fontSize = printedSize;
    UITextLayout::fontStyle = fontStyle;
    UITextLayout::regionWidth = width;
    UITextLayout::regionHeight = height;
    UIFont* b = bitmapFont.get();
    // A packed font turns the gradient off, whatever the label asks for.
    UITextLayout::gradient = applyGradient && (b == nullptr || !b->GetPackedFont());
    UITextLayout::gradientTop = gradientTop;
    UITextLayout::gradientBottom = gradientBottom;
    UITextLayout::encoding = encoding;
    UITextLayout::premultiply = premultiply;
    UITextLayout::symbolStyle = symbolStyle;
    UITextLayout::maxLines = maxLineCount;
    UITextLayout::spacingX = float(spacingX);
    UITextLayout::spacingY = float(spacingY);
    UITextLayout::fontScale = scale;
    if (GetTrueTypeFont() == nullptr && b != nullptr) {
        const int def = b->GetDefaultSize();
        if (def != 0) UITextLayout::fontScale = scale * float(fontSize) / float(def);
    }
    if (b != nullptr) {
        // The end of the replacement chain is used, so a label follows a swapped font asset. At
        // most one of bitmapFont and dynamicFont is left set; a dynamic font asset is passed on as
        // its engine font.
        UIFont* root = b->Root();
        UITextLayout::bitmapFont = root;
        if (root->IsDynamic()) {
            UITextLayout::dynamicFont = root->GetDynamicFont();
            UITextLayout::bitmapFont = nullptr;
        } else {
            UITextLayout::dynamicFont = nullptr;
        }
    } else {
        UITextLayout::dynamicFont = trueTypeFont.get();
        UITextLayout::bitmapFont = nullptr;
    }
    if (GetTrueTypeFont() != nullptr && GetKeepCrisp()) {
        if (UIScreenRoot* root = GetScreenRoot())
            UITextLayout::pixelDensity = root->PixelSizeAdjustment(engine::Screen::height());
    } else {
        UITextLayout::pixelDensity = 1.0f;
    }
    // The density can change with the screen height after the last processing. The text is then
    // laid out again, and the region is written once more because that pass may have widened it to
    // no limit.
    if (density != UITextLayout::pixelDensity) {
        ProcessText(false, false);
        UITextLayout::regionWidth = width;
        UITextLayout::regionHeight = height;
    }
    // Automatic alignment follows the pivot's side: any right-hand pivot aligns right, and the
    // middle column centres.
    if (alignment != UITextAlignment::Automatic) {
        UITextLayout::alignment = alignment;
    } else {
        switch (pivot) {
            case UIElementPivot::TopLeft:
            case UIElementPivot::Left:
            case UIElementPivot::BottomLeft:
                UITextLayout::alignment = UITextAlignment::Left;
                break;
            case UIElementPivot::TopRight:
            case UIElementPivot::Right:
            case UIElementPivot::BottomRight:
                UITextLayout::alignment = UITextAlignment::Right;
                break;
            default:
                UITextLayout::alignment = UITextAlignment::Center;
                break;
        }
    }
    UITextLayout::Refresh();
}

void UILabel::MakePixelPerfect() {
    if (GetFont() == nullptr) {
        UIElement::MakePixelPerfect();
        return;
    }
    engine::Transform* t = transform();
    Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(Mathf::Round(p.x), Mathf::Round(p.y), Mathf::Round(p.z)));
    t->SetLocalScale(Vector3(1, 1, 1));
    if (overflowMethod == Overflow::ResizeFreely) {
        AssumeNaturalSize();
        return;
    }
    // Measures in a region so large that the label's box does not limit the text. ShrinkContent is
    // set for the pass because ProcessText would write width or height itself in the resizing
    // modes.
    const int w = width, h = height;
    const int overflow = overflowMethod;
    width = kMeasureSize;
    height = kMeasureSize;
    overflowMethod = Overflow::ShrinkContent;
    ProcessText(false, true);
    overflowMethod = overflow;
    // The label can grow here but not shrink: at width 120, a measured 90 keeps 120 and a measured
    // 150 gives 150.
    width = std::max(w, std::max(Mathf::RoundToInt(calculatedSize.x), 2));
    height = std::max(h, std::max(Mathf::RoundToInt(calculatedSize.y), 2));
    // Flags a new layout, since the processed text was wrapped for the measuring region.
    MarkAsChanged();
}

// Unlike MakePixelPerfect, this drops the old size, so the label can also become smaller. Odd
// results are rounded up to even.
void UILabel::AssumeNaturalSize() {
    if (GetFont() == nullptr) return;
    width = kMeasureSize;
    height = kMeasureSize;
    ProcessText(false, true);
    auto even = [](int v) { return (v & 1) != 0 ? v + 1 : v; };
    width = even(Mathf::RoundToInt(calculatedSize.x));
    height = even(Mathf::RoundToInt(calculatedSize.y));
    MarkAsChanged();
}

// Measures with whatever settings the text engine holds at the time; the label's own are not
// applied first.
Vector2 UILabel::MeasureText(const std::u16string& value) { return UITextLayout::CalculateTextEnd(value); }

// Input fields use this to find where visible text should begin. Encoding and symbols are switched
// off after ApplyTextSettings, which would set them from the label again, and the second Refresh
// follows the change. They stay off in the shared settings until the next label applies its own.
int UILabel::GetFittingTailStart(const std::u16string& value) {
    ApplyTextSettings();
    UITextLayout::encoding = false;
    UITextLayout::symbolStyle = UISymbolStyle::None;
    UITextLayout::Refresh(false);
    return UITextLayout::GetFittingTailStart(value);
}

bool UILabel::Wrap(const std::u16string& value, std::u16string& wrapped) {
    ApplyTextSettings();
    return UITextLayout::WrapText(value, wrapped);
}

// --- element overrides ------------------------------------------------------------

const Vector3* UILabel::GetLocalCorners() {
    // Pending text is processed before the base class answers, because the resizing modes may
    // change width and height. The other size and corner getters below do the same.
    ProcessIfNeeded();
    return UIElement::GetLocalCorners();
}

const Vector3* UILabel::GetWorldCorners() {
    ProcessIfNeeded();
    return UIElement::GetWorldCorners();
}

engine::Vector4 UILabel::GetDrawingDimensions() {
    ProcessIfNeeded();
    return UIElement::GetDrawingDimensions();
}

Vector2 UILabel::GetLocalSize() {
    ProcessIfNeeded();
    return UIElement::GetLocalSize();
}

const Vector3* UILabel::GetSides(engine::Transform* relativeTo) {
    ProcessIfNeeded();
    return UIElement::GetSides(relativeTo);
}

// When the text decides the size, the label reports that axis as anchored even without anchors.
// ResizeFreely does so for both axes, ResizeHeight only for the vertical one.
bool UILabel::IsAnchoredHorizontally() const {
    return UIElement::IsAnchoredHorizontally() || overflowMethod == Overflow::ResizeFreely;
}

bool UILabel::IsAnchoredVertically() const {
    return UIElement::IsAnchoredVertically() || overflowMethod == Overflow::ResizeFreely ||
           overflowMethod == Overflow::ResizeHeight;
}

// The label's own material comes first, then the font asset's, then the engine font's. The pointer
// is borrowed, so the caller must not delete it.
engine::Material* UILabel::GetMaterial() const {
    if (material) return material.get();
    if (UIFont* b = bitmapFont.get()) return b->GetMaterial();
    if (engine::Font* f = trueTypeFont.get()) return f->material().get();
    return nullptr;
}

void UILabel::SetMaterial(engine::Material* m) {
    // Joins the material's existing ownership instead of starting a second one. The material must
    // already be held by a shared_ptr, or shared_from_this throws.
    SetMaterial(m != nullptr ? std::shared_ptr<engine::Material>(m->shared_from_this(), m) : nullptr);
}

void UILabel::SetMaterial(const std::shared_ptr<engine::Material>& m) {
    if (material == m) return;
    // Reports the change once while the old material is still set and again with the new one.
    MarkAsChanged();
    material = m;
    MarkAsChanged();
}

void UILabel::OnInit() {
    UIElement::OnInit();
    // Guards against a second entry in the list when OnInit runs again without an OnDisable
    // between.
    if (!listed_) {
        List().Add(engine::Handle<UILabel>(this));
        listed_ = true;
    }
    SetActiveFont(GetTrueTypeFont());
}

void UILabel::OnStart() {
    UIElement::OnStart();
    // The older float line width is moved over once; zeroing it keeps a later start from
    // overwriting the integer value.
    if (legacyLineWidthF > 0.0f) {
        legacyLineWidth = Mathf::RoundToInt(legacyLineWidthF);
        legacyLineWidthF = 0.0f;
    }
    if (!legacyMultiline) {
        maxLineCount = 1;
        legacyMultiline = true;
    }
    // Read before processing, because ApplyTextSettings passes premultiply on to the text engine.
    engine::Material* m = GetMaterial();
    premultiply = m != nullptr && m->shader() && m->shader()->name() == UIFont::kPremultipliedShader;
    ProcessAndRequest();
}

void UILabel::OnAnchor() {
    // Anchors that fix the size and a mode that derives it from the text would work against each
    // other. The mode changes to ShrinkContent before the base class applies the anchors, and the
    // change stays.
    if ((overflowMethod == Overflow::ResizeHeight && topAnchor.target && bottomAnchor.target) ||
        (overflowMethod == Overflow::ResizeFreely && IsFullyAnchored())) {
        overflowMethod = Overflow::ShrinkContent;
        MarkForReprocess();
    }
    UIElement::OnAnchor();
}

void UILabel::OnDisable() {
    // Gives back the font count, so a disabled label no longer holds the font's rebuild callback.
    SetActiveFont(nullptr);
    if (listed_) {
        List().Remove(engine::Handle<UILabel>(this));
        listed_ = false;
    }
    UIElement::OnDisable();
}

void UILabel::UpgradeFromLegacyScale() { UpgradeLegacy(); }

void UILabel::UpgradeLegacy() {
    // Runs first, while the transform's scale still carries the old font size.
    ProcessText(true, true);
    if (legacyShrinkToFit) {
        if (overflowMethod != Overflow::ShrinkContent) {
            overflowMethod = Overflow::ShrinkContent;
            MarkForReprocess();
        }
        maxLineCount = 0;
    }
    auto setOverflow = [&](int v) {
        if (overflowMethod == v) return;
        overflowMethod = v;
        MarkForReprocess();
    };
    // The line width has the last word on the overflow mode, even over the shrink setting above. A
    // width of 200 with a line limit of 1 gives ResizeHeight, with no limit ShrinkContent; no
    // width gives ResizeFreely.
    if (legacyLineWidth != 0) {
        SetWidth(legacyLineWidth);
        setOverflow(maxLineCount > 0 ? Overflow::ResizeHeight : Overflow::ShrinkContent);
    } else {
        setOverflow(Overflow::ResizeFreely);
    }
    if (legacyLineHeight != 0) SetHeight(legacyLineHeight);
    if (UIFont* b = bitmapFont.get())
        if (b->GetDefaultSize() > height) SetHeight(b->GetDefaultSize());
    // Cleared so that a second upgrade does not apply the old values again.
    legacyLineWidth = 0;
    legacyLineHeight = 0;
    legacyShrinkToFit = false;
    if (gameObject()->GetComponent<engine::BoxCollider>()) UITools::AddBoxCollider(gameObject(), true);
}

// --- dynamic fonts --------------------------------------------------------------

void UILabel::SetActiveFont(engine::Font* font) {
    // The active font is the one this label is counted for, and each change releases the old count
    // before taking the new one.
    if (activeFont.get() == font && (font != nullptr || !activeFont)) return;
    auto& counts = FontCounts();
    // The id is checked as well as the handle, so the count is also released for a font that no
    // longer resolves.
    if (activeFont || activeFont.GetInstanceID() != 0) {
        const int id = activeFont.GetInstanceID();
        auto it = counts.find(id);
        if (it != counts.end()) {
            it->second.count = std::max(0, it->second.count - 1);
            // With two labels on a font, the first release leaves count 1 and the callback in
            // place; the second reaches 0 and removes both callback and entry.
            if (it->second.count == 0) {
                if (engine::Font* f = it->second.font.get()) f->textureRebuildCallback = nullptr;
                counts.erase(it);
            }
        } else if (engine::Font* f = activeFont.get()) {
            f->textureRebuildCallback = nullptr;
        }
    }
    activeFont = font;
    if (font != nullptr) {
        FontUse& use = counts[font->GetInstanceID()];
        // Only the first label to use a font installs the callback; later ones just raise the
        // count.
        if (use.count == 0) {
            use.font = font;
            font->textureRebuildCallback = &UILabel::OnFontTextureRebuilt;
        }
        ++use.count;
    }
}

// The callback does not say which font was rebuilt, so every listed label with a dynamic font is
// handled. A rebuild can move glyphs within the texture, so each label requests its characters
// again at its printed size and style and is marked for new geometry.
void UILabel::OnFontTextureRebuilt() {
    UIFastList<engine::Handle<UILabel>>& list = List();
    for (int i = 0; i < list.size; ++i) {
        UILabel* label = list.buffer[size_t(i)].get();
        if (label == nullptr) continue;
        engine::Font* f = label->GetTrueTypeFont();
        if (f == nullptr) continue;
        f->RequestCharactersInTexture(std::u16string_view(label->text16_), label->printedSize, label->fontStyle);
        label->MarkAsChanged();
    }
}

// --- event callbacks ------------------------------------------------------------

void UILabel::SetCurrentProgress() {
    // Meant to run as a callback of a meter; when none is current, the text stays as it was.
    UIProgressMeter* meter = UIProgressMeter::current();
    if (meter == nullptr) return;
    // Large enough for any finite float: at most 39 digits before the point, plus sign, point, two
    // decimals and the terminator make 44.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(meter->GetValue()));
    SetText(buffer);
}

void UILabel::SetCurrentPercent() {
    UIProgressMeter* meter = UIProgressMeter::current();
    if (meter == nullptr) return;
    // A meter value of 0.256 shows as "26%".
    SetText(std::to_string(engine::Mathf::RoundToInt(meter->GetValue() * 100.0f)) + "%");
}

void UILabel::SetCurrentSelection() {
    UIPopupList* list = UIPopupList::current();
    // The list's value is a pointer that may be null when nothing is chosen; the label then keeps
    // its text.
    if (list == nullptr || !list->GetValue()) return;
    const std::string& value = *list->GetValue();
    // For a localized list the value is a key to look up, not the text to show.
    SetText(list->isLocalized ? Localization::Get(value) : value);
}

}  // namespace uikit
