/*
 * Holds a font that is drawn from bitmap data or a dynamic font, or that stands in for another
 * through replacement. Most accessors first follow the replacement links with Root, so a chain of
 * fonts shares the data of its last member. The sprite, its texture rectangle and the shader
 * checks are worked out on demand and cached. Setters that alter the look end in MarkAsChanged,
 * which drops the cached sprite and makes the related labels take the font again. When an atlas is
 * in use, its material comes before the font's own.
 */
#include "uikit/text/UIFont.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace uikit {

using engine::Mathf;
using engine::Rect;

namespace {

// Replacement chains longer than this are taken to loop and end here.
constexpr int kMaxChain = 64;

// Compares exactly, so even a tiny difference counts as a change and refreshes the labels.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

UIFont::UIFont() = default;
UIFont::~UIFont() = default;

// Walks to the last font in the chain, following at most kMaxChain links. If the links form a
// loop, the walk still ends and returns whichever font it has reached.
UIFont* UIFont::Root() {
    UIFont* f = this;
    for (int i = 0; i < kMaxChain; ++i) {
        UIFont* next = f->replacement.get();
        if (next == nullptr) return f;
        f = next;
    }
    return f;
}

// The cast only reuses the walk above, which changes nothing in the fonts.
const UIFont* UIFont::Root() const { return const_cast<UIFont*>(this)->Root(); }

// --- root accessors -------------------------------------------------------------

BitmapFontData* UIFont::GetBitmapData() { return Root()->bitmapData.get(); }
void UIFont::SetBitmapData(std::shared_ptr<BitmapFontData> data) { Root()->bitmapData = std::move(data); }

// Without bitmap data the size is 1 and not 0, so a division by it stays defined.
int UIFont::GetTexWidth() {
    BitmapFontData* d = GetBitmapData();
    return d != nullptr ? d->GetTexWidth() : 1;
}
void UIFont::SetTexWidth(int v) {
    if (BitmapFontData* d = GetBitmapData()) d->SetTexWidth(v);
}
int UIFont::GetTexHeight() {
    BitmapFontData* d = GetBitmapData();
    return d != nullptr ? d->GetTexHeight() : 1;
}
void UIFont::SetTexHeight(int v) {
    if (BitmapFontData* d = GetBitmapData()) d->SetTexHeight(v);
}

std::vector<BitmapSymbolRef>& UIFont::GetSymbols() { return Root()->symbols; }

UISpriteAtlas* UIFont::GetAtlas() { return Root()->atlas.get(); }

void UIFont::SetAtlas(UISpriteAtlas* a) {
    UIFont* root = Root();
    if (root != this) {
        root->SetAtlas(a);
        return;
    }
    if (atlas == a) return;
    if (a == nullptr) {
        // When the atlas is taken away, the font adopts its material and works out uvRect once
        // more, so it can go on drawing from the same area. This has to happen while atlas still
        // points to the old one, which UpdateUVRect reads.
        if (UISpriteAtlas* old = atlas.get()) {
            material = old->material;
            if (sprite) UpdateUVRect();
        }
    }
    // The cached answer belonged to the old source; -1 makes GetPremultipliedAlpha work it out
    // again.
    pmaState = -1;
    atlas = a;
    MarkAsChanged();
}

// The order is the atlas's material, the font's own, then the dynamic font's. A result can be null
// when none of them is there.
engine::Material* UIFont::GetMaterial() {
    UIFont* root = Root();
    if (UISpriteAtlas* a = root->atlas.get()) return a->GetMaterial();
    if (root->material) {
        if (engine::Font* f = root->dynamicFont.get()) {
            engine::Material* fm = f->material().get();
            // An own material used with a dynamic font has to show that font's glyphs, so the
            // font's current texture is copied in on each call.
            if (fm != nullptr && fm != root->material.get()) root->material->SetMainTexture(fm->mainTexture());
        }
        return root->material.get();
    }
    if (engine::Font* f = root->dynamicFont.get()) return f->material().get();
    return nullptr;
}

void UIFont::SetMaterial(const std::shared_ptr<engine::Material>& m) {
    UIFont* root = Root();
    if (root->material == m) return;
    root->pmaState = -1;
    root->material = m;
    root->MarkAsChanged();
}

// An atlas answers for itself. Otherwise the shader name decides, and the result is cached in
// pmaState: -1 unknown, 0 no, 1 yes. A missing material or shader is cached as no.
bool UIFont::GetPremultipliedAlpha() {
    UIFont* root = Root();
    if (UISpriteAtlas* a = root->atlas.get()) return a->IsPremultiplied();
    if (root->pmaState != -1) return root->pmaState == 1;
    engine::Material* m = GetMaterial();
    root->pmaState = (m != nullptr && m->shader() && m->shader()->name() == kPremultipliedShader) ? 1 : 0;
    return root->pmaState == 1;
}

bool UIFont::GetPackedFont() {
    UIFont* root = Root();
    if (root->atlas) return false;
    if (root->packedState != -1) return root->packedState == 1;
    engine::Material* m = GetMaterial();
    root->packedState = (m != nullptr && m->shader() && m->shader()->name() == kPackedFontShader) ? 1 : 0;
    return root->packedState == 1;
}

engine::Texture* UIFont::GetTexture() {
    engine::Material* m = GetMaterial();
    if (m == nullptr) return nullptr;
    return dynamic_cast<engine::Texture2D*>(m->mainTexture().get());
}

std::string UIFont::GetSpriteName() {
    BitmapFontData* d = GetBitmapData();
    return d != nullptr ? d->GetSpriteName() : std::string();
}

void UIFont::SetSpriteName(const std::string& name) {
    BitmapFontData* d = GetBitmapData();
    if (d == nullptr || d->GetSpriteName() == name) return;
    d->SetSpriteName(name);
    // Drops the cached sprite too; without that GetSprite would go on returning the one found
    // under the old name.
    MarkAsChanged();
}

// Bitmap data gives the size only when there is no dynamic font. SetDefaultSize writes
// dynamicFontSize, so it does not change the size reported for a bitmap font.
int UIFont::GetDefaultSize() {
    UIFont* root = Root();
    if (root->IsDynamic() || !root->bitmapData) return root->dynamicFontSize;
    return root->bitmapData->GetSize();
}

void UIFont::SetDefaultSize(int n) { Root()->dynamicFontSize = n; }

// Finds the font's image in the atlas and caches it until MarkAsChanged. It tries the name in the
// bitmap data first, then the font's own name. A successful search also refreshes uvRect, so even
// this getter changes state.
SpriteRecordRef UIFont::GetSprite() {
    UIFont* root = Root();
    if (root != this) return root->GetSprite();
    if (sprite) return sprite;
    UISpriteAtlas* a = atlas.get();
    if (a == nullptr || !bitmapData || bitmapData->GetSpriteName().empty()) return nullptr;
    sprite = a->GetSprite(bitmapData->GetSpriteName());
    if (!sprite) sprite = a->GetSprite(name());
    // With the name emptied, the next call returns at the check above and does not search the
    // atlas again.
    if (!sprite) bitmapData->SetSpriteName(std::string());
    if (sprite) UpdateUVRect();
    for (const BitmapSymbolRef& s : symbols)
        if (s) s->MarkAsChanged();
    return sprite;
}

bool UIFont::IsDynamic() const { return bool(Root()->dynamicFont); }

engine::Font* UIFont::GetDynamicFont() { return Root()->dynamicFont.get(); }

void UIFont::SetDynamicFont(engine::Font* f) {
    UIFont* root = Root();
    if (root->dynamicFont.get() == f && (f != nullptr || !root->dynamicFont)) return;
    // An own material goes with the old font, so that GetMaterial can fall back to the new font's
    // material.
    if (root->dynamicFont) root->SetMaterial(nullptr);
    root->dynamicFont = f;
    // Holds on to the font asset for as long as this font uses it.
    root->dynamicFontKeep_ = engine::Assets::Keep(root->dynamicFont);
    root->MarkAsChanged();
}

int UIFont::GetDynamicFontStyle() { return Root()->dynamicFontStyle; }

void UIFont::SetDynamicFontStyle(int style) {
    UIFont* root = Root();
    if (root->dynamicFontStyle == style) return;
    root->dynamicFontStyle = style;
    root->MarkAsChanged();
}

// The stored rectangle is used only if the atlas really has the sprite; GetSprite in the condition
// also brings uvRect up to date. In the other cases the whole texture is meant.
Rect UIFont::GetUVRect() {
    if (UIFont* r = replacement.get()) return r->GetUVRect();
    if (atlas && GetSprite()) return uvRect;
    return Rect(0, 0, 1, 1);
}

void UIFont::SetUVRect(const Rect& r) {
    UIFont* root = Root();
    // With a sprite the rectangle is derived from the atlas, so a value set by hand is ignored.
    if (root->GetSprite()) return;
    if (SameRect(root->uvRect, r)) return;
    root->uvRect = r;
    root->MarkAsChanged();
}

bool UIFont::UsesSprite(const std::string& spriteName) {
    // GetSpriteName is empty for a font without bitmap data, so an empty name would otherwise
    // match it.
    if (spriteName.empty()) return false;
    if (spriteName == GetSpriteName()) return true;
    for (const BitmapSymbolRef& s : GetSymbols())
        if (s && s->spriteName == spriteName) return true;
    return false;
}

// --- this font --------------------------------------------------------------

void UIFont::SetReplacement(UIFont* f) {
    // A font that replaces itself is taken as having no replacement.
    if (f == this) f = nullptr;
    if (replacement.get() == f && (f != nullptr || !replacement)) return;
    // If the new replacement already points back here, that link is cut first; otherwise the two
    // fonts would form a loop.
    if (f != nullptr && f->replacement.get() == this) f->SetReplacement(nullptr);
    // Called before and after the switch: the first call reaches the labels and fonts tied to the
    // old replacement while the link still exists, the second those tied to the new one.
    if (replacement) MarkAsChanged();
    replacement = f;
    MarkAsChanged();
}

bool UIFont::HasSymbols() {
    if (UIFont* r = replacement.get()) return r->HasSymbols();
    return !symbols.empty();
}

// Looks at this font's own data and does not follow replacement, unlike IsDynamic.
bool UIFont::IsValid() const { return bool(dynamicFont) || (bitmapData && bitmapData->IsValid()); }

engine::Texture* UIFont::GetDynamicTexture() {
    UIFont* root = Root();
    engine::Font* f = root->dynamicFont.get();
    if (f == nullptr || !f->material()) return nullptr;
    return f->material()->mainTexture().get();
}

// True for the font itself as well as for those further down its chain. The limit lets it visit
// this font and kMaxChain replacements, which is as far as Root goes.
bool UIFont::References(const UIFont* f) const {
    if (f == nullptr) return false;
    const UIFont* p = this;
    for (int i = 0; p != nullptr && i <= kMaxChain; ++i) {
        if (p == f) return true;
        p = p->replacement.get();
    }
    return false;
}

// Fonts are related when they are the same, when one leads to the other by replacement, or when
// both are dynamic and their first font names are equal. Null is related to nothing.
bool UIFont::CheckIfRelated(UIFont* a, UIFont* b) {
    if (a == nullptr || b == nullptr) return false;
    if (a->IsDynamic() && b->IsDynamic()) {
        engine::Font* fa = a->GetDynamicFont();
        engine::Font* fb = b->GetDynamicFont();
        if (fa != nullptr && fb != nullptr && !fa->fontNames().empty() && !fb->fontNames().empty() &&
            fa->fontNames()[0] == fb->fontNames()[0])
            return true;
    }
    return a == b || a->References(b) || b->References(a);
}

// Passes the change down the replacement chain, then updates this font's users. Each font in the
// chain goes through all active labels, so a call is costly and is best not made once per item in
// a long loop.
void UIFont::MarkAsChanged() {
    if (UIFont* r = replacement.get()) r->MarkAsChanged();
    sprite = nullptr;
    for (const engine::Handle<UILabel>& h : UITools::FindActive<UILabel>()) {
        UILabel* label = h.get();
        if (label == nullptr || !label->enabled() || !UITools::GetActive(label->gameObject())) continue;
        UIFont* f = label->GetBitmapFont();
        if (!CheckIfRelated(this, f)) continue;
        // The label is given null first, so the second call hands it a different value from the
        // one it holds even though the font is the same.
        label->SetBitmapFont(nullptr);
        label->SetBitmapFont(f);
    }
    for (const BitmapSymbolRef& s : GetSymbols())
        if (s) s->MarkAsChanged();
}

// Maps the sprite's area, widened by its padding, to texture coordinates. With x 10, width 20 and
// paddings 2 and 3, the pixel area starts at 8 and is 25 wide. It needs atlas and sprite to be set
// and leaves uvRect alone when either is missing.
void UIFont::UpdateUVRect() {
    UISpriteAtlas* a = atlas.get();
    if (a == nullptr) return;
    engine::Texture* tex = a->GetTexture();
    if (tex == nullptr || !sprite) return;
    const UISpriteRecord& s = *sprite;
    Rect px(float(s.x - s.paddingLeft), float(s.y - s.paddingTop), float(s.width + s.paddingLeft + s.paddingRight),
            float(s.height + s.paddingTop + s.paddingBottom));
    uvRect = UIMathUtil::ConvertToTexCoords(px, tex->width(), tex->height());
    // The padding is not part of the packed image, so glyphs must not reach into it.
    if (s.HasPadding()) Trim();
}

// Expresses the packed area relative to the padded one and hands it to the bitmap data. In the
// example above the padded area starts at 8, so the sprite's 10 to 30 becomes 2 to 22.
void UIFont::Trim() {
    UISpriteAtlas* a = atlas.get();
    if (a == nullptr || !sprite || !bitmapData) return;
    engine::Texture* tex = a->GetTexture();
    if (tex == nullptr) return;
    Rect p = UIMathUtil::ConvertToPixels(uvRect, tex->width(), tex->height(), true);
    const UISpriteRecord& s = *sprite;
    const float sxMin = float(s.x), syMin = float(s.y), sxMax = float(s.x + s.width), syMax = float(s.y + s.height);
    bitmapData->Trim(Mathf::RoundToInt(sxMin - p.xMin()), Mathf::RoundToInt(syMin - p.yMin()),
                     Mathf::RoundToInt(sxMax - p.xMin()), Mathf::RoundToInt(syMax - p.yMin()));
}

// Searches this font's own list, not the root's. The list owns the symbol through a shared
// pointer, so the returned pointer stays valid when the list grows, but not once the symbol is
// removed.
BitmapSymbol* UIFont::GetSymbol(const std::u16string& sequence, bool createIfMissing) {
    for (const BitmapSymbolRef& s : symbols)
        if (s && s->sequence == sequence) return s.get();
    if (!createIfMissing) return nullptr;
    auto s = std::make_shared<BitmapSymbol>();
    s->SetSequence(sequence);
    symbols.push_back(s);
    return s.get();
}

// Finds a symbol that starts exactly at offset and ends by textEnd. List order decides, not
// length: if ":)" stands before ":))", the text ":))" matches ":)".
BitmapSymbol* UIFont::MatchSymbol(const std::u16string& text, int offset, int textEnd) {
    const int remaining = textEnd - offset;
    if (symbols.empty() || offset < 0 || textEnd > int(text.size())) return nullptr;
    UISpriteAtlas* a = GetAtlas();
    for (const BitmapSymbolRef& ref : symbols) {
        BitmapSymbol* s = ref.get();
        if (s == nullptr) continue;
        const int len = s->GetLength();
        // An empty sequence would match anywhere, and a longer one than the text left would read
        // beyond textEnd.
        if (len == 0 || len > remaining) continue;
        bool match = true;
        for (int i = 0; i < len; ++i)
            if (text[size_t(offset + i)] != s->sequence[size_t(i)]) {
                match = false;
                break;
            }
        // Validation against the atlas comes last, so it runs only for symbols whose text fits; if
        // it fails, the search goes on.
        if (match && s->Validate(a)) return s;
    }
    return nullptr;
}

// A sequence already in the list gets the new sprite name and no second entry.
void UIFont::AddSymbol(const std::u16string& sequence, const std::string& spriteName) {
    GetSymbol(sequence, true)->spriteName = spriteName;
    MarkAsChanged();
}

void UIFont::AddSymbol(const std::string& sequenceUtf8, const std::string& spriteName) {
    // Sequences are compared in UTF-16 units, so the text is converted before the search.
    AddSymbol(engine::Utf8ToUtf16(sequenceUtf8), spriteName);
}

void UIFont::RemoveSymbol(const std::u16string& sequence) {
    if (BitmapSymbol* s = GetSymbol(sequence, false)) {
        std::vector<BitmapSymbolRef>& list = GetSymbols();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == s) {
                list.erase(it);
                break;
            }
    }
    MarkAsChanged();
}

// The symbol keeps its place in the list and its sprite name. An unknown sequence changes no
// symbol, but the labels are refreshed all the same.
void UIFont::RenameSymbol(const std::u16string& before, const std::u16string& after) {
    if (BitmapSymbol* s = GetSymbol(before, false)) s->SetSequence(after);
    MarkAsChanged();
}

}  // namespace uikit
