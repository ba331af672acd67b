/*
 * Keeps the sprite records of an atlas and answers lookups by name on behalf of a chain of
 * replacements. Accessors resolve the chain with Final() first and then work on that atlas's own
 * fields. An empty record list is filled from the legacy records on the way to a lookup or
 * listing, and the name index is only a cache over the list, checked at each use. Changes to the
 * material, pixel size or link go through MarkAsChanged, which makes sprites and labels using a
 * related atlas take it up again.
 */
#include "uikit/UISpriteAtlas.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Mathf;

namespace {

// Longest chain followed before a loop is assumed (a loop cannot be made
// through SetReplacement; this guards fields written directly).
constexpr int kMaxChain = 64;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// --- records ------------------------------------------------------------------

void UISpriteRecord::SetRect(int x_, int y_, int width_, int height_) {
    x = x_;
    y = y_;
    width = width_;
    height = height_;
}

void UISpriteRecord::SetPadding(int left, int bottom, int right, int top) {
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
    paddingTop = top;
}

void UISpriteRecord::SetBorder(int left, int bottom, int right, int top) {
    borderLeft = left;
    borderBottom = bottom;
    borderRight = right;
    borderTop = top;
}

// Leaves the name, rectangle and padding of this record as they are.
void UISpriteRecord::CopyBorderFrom(const UISpriteRecord& o) {
    borderLeft = o.borderLeft;
    borderRight = o.borderRight;
    borderTop = o.borderTop;
    borderBottom = o.borderBottom;
}

// --- atlas --------------------------------------------------------------------

UISpriteAtlas::UISpriteAtlas() = default;
UISpriteAtlas::~UISpriteAtlas() = default;

// Follows at most kMaxChain links, so a looped chain still ends, with whichever atlas the count
// stops at. The result is not null.
UISpriteAtlas* UISpriteAtlas::Final() {
    UISpriteAtlas* a = this;
    for (int i = 0; i < kMaxChain; ++i) {
        UISpriteAtlas* next = a->replacement.get();
        if (next == nullptr) return a;
        a = next;
    }
    return a;
}

engine::Material* UISpriteAtlas::GetMaterial() { return Final()->material.get(); }

void UISpriteAtlas::SetMaterial(const engine::Handle<engine::Material>& m) {
    UISpriteAtlas* a = Final();
    if (!a->material) {
        a->premultipliedState = 0;
        a->material = engine::Assets::Keep(m);
        return;
    }
    // Marked before and after the swap, so users are refreshed against the old material and again
    // against the new one. The state goes back to -1 because the cached answer belonged to the old
    // shader.
    a->MarkAsChanged();
    a->premultipliedState = -1;
    a->material = engine::Assets::Keep(m);
    a->MarkAsChanged();
}

// The answer is cached on the final atlas: -1 means not yet tested, 0 no, 1 yes. A missing
// material or shader is cached as 0 too.
bool UISpriteAtlas::IsPremultiplied() {
    UISpriteAtlas* a = Final();
    if (a->premultipliedState != -1) return a->premultipliedState == 1;
    engine::Material* m = a->material.get();
    engine::Shader* s = m != nullptr ? m->shader().get() : nullptr;
    a->premultipliedState =
        (s != nullptr && s->name().find(engine::Shader::kPremultipliedUI) != std::string::npos) ? 1 : 0;
    return a->premultipliedState == 1;
}

// Hands out the final atlas's own vector, so a caller can edit it in place without the name index
// hearing of it; FindHere copes with that.
std::vector<SpriteRecordRef>& UISpriteAtlas::GetSpriteList() {
    UISpriteAtlas* a = Final();
    if (a->sprites.empty()) a->UpgradeHere();
    return a->sprites;
}

// The index is not cleared here. Positions left from the old list are caught by the name check in
// FindHere.
void UISpriteAtlas::SetSpriteList(std::vector<SpriteRecordRef> list) { Final()->sprites = std::move(list); }

engine::Texture* UISpriteAtlas::GetTexture() {
    engine::Material* m = Final()->material.get();
    return m != nullptr ? m->mainTexture().get() : nullptr;
}

float UISpriteAtlas::GetPixelSize() { return Final()->pixelSize; }

void UISpriteAtlas::SetPixelSize(float value) {
    UISpriteAtlas* a = Final();
    // Clamping comes before the comparison, so asking for 0.1 when the size is already 0.25
    // changes nothing and refreshes nobody.
    float v = Mathf::Clamp(value, 0.25f, 4.0f);
    if (a->pixelSize == v) return;
    a->pixelSize = v;
    a->MarkAsChanged();
}

// The order of the checks matters. Linking to itself means no link, and a direct back link is cut
// before References runs, which would otherwise report it as a loop. With A standing for B,
// B.SetReplacement(A) clears A's link and then points B at A.
void UISpriteAtlas::SetReplacement(UISpriteAtlas* r) {
    if (r == this) r = nullptr;
    if (replacement.get() == r) return;
    if (r != nullptr && r->replacement.get() == this) r->SetReplacement(nullptr);
    if (r != nullptr && r->References(this)) {
        engine::Debug::Write(engine::LogType::Error,
                             "UISpriteAtlas.SetReplacement: '" + r->name() + "' already stands for '" + name() +
                                 "' through its replacements; the link would loop",
                             ToString());
        return;
    }
    // The first call walks the old chain while the link still leads there; after the assignment
    // those atlases could no longer be reached from here.
    if (replacement) MarkAsChanged();
    replacement = r;
    MarkAsChanged();
}

SpriteRecordRef UISpriteAtlas::GetSprite(std::string_view n) { return Final()->FindHere(n); }

SpriteRecordRef UISpriteAtlas::FindHere(std::string_view n) {
    if (n.empty()) return nullptr;
    if (sprites.empty()) UpgradeHere();
    if (sprites.empty()) return nullptr;
    // Differing counts show that the list grew or shrank since the index was built. A rename or
    // reorder keeps the count and is caught further down.
    if (spriteIndex.size() != sprites.size()) RebuildSpriteIndex();
    const std::string key(n);
    if (auto it = spriteIndex.find(key); it != spriteIndex.end()) {
        int p = it->second;
        // A position is trusted only when the record there still has the
        // name: a list replaced or sorted in place would otherwise answer
        // with another sprite.
        if (p >= 0 && size_t(p) < sprites.size() && sprites[size_t(p)] && sprites[size_t(p)]->name == key)
            return sprites[size_t(p)];
        RebuildSpriteIndex();
        it = spriteIndex.find(key);
        return it != spriteIndex.end() ? sprites[size_t(it->second)] : nullptr;
    }
    // Reached when the index lacks the name although the counts agree, as after renaming a record
    // in place: with three records and "a" renamed to "b", the index still has three entries but
    // no "b".
    for (const SpriteRecordRef& s : sprites) {
        if (s && !s->name.empty() && s->name == key) {
            RebuildSpriteIndex();
            return s;
        }
    }
    return nullptr;
}

// Null entries are skipped, and of several records with one name the last position is kept.
void UISpriteAtlas::RebuildSpriteIndex() {
    spriteIndex.clear();
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) spriteIndex[sprites[i]->name] = int(i);
}

// Neither record may be null. "b" comes after "A" by letter, while "apple" comes before "Apple"
// because the lowered names tie and the first differing byte is lower case in "apple".
int UISpriteAtlas::CompareByName(const SpriteRecordRef& a, const SpriteRecordRef& b) {
    // Culture-style order: letters compare without case first, then a lower
    // case letter before its upper case, then the bytes.
    const std::string& x = a->name;
    const std::string& y = b->name;
    std::string lx = Lower(x), ly = Lower(y);
    if (int c = lx.compare(ly); c != 0) return c < 0 ? -1 : 1;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] == y[i]) continue;
        bool xl = std::islower(static_cast<unsigned char>(x[i])) != 0;
        bool yl = std::islower(static_cast<unsigned char>(y[i])) != 0;
        if (xl != yl) return xl ? -1 : 1;
        return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

void UISpriteAtlas::SortAlphabetically() {
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRecordRef& a, const SpriteRecordRef& b) { return CompareByName(a, b) < 0; });
}

// An empty filter lists all named sprites. A filter equal to a whole name, ignoring case, gives
// just that sprite; otherwise the filter is split at spaces and a name must contain each word in
// any order, so "btn red" finds "Red_Btn_01". A filter of spaces alone yields no words and so lets
// every name through.
UIFastList<std::string> UISpriteAtlas::GetSpriteNames(std::string_view filter) {
    UISpriteAtlas* a = Final();
    if (a->sprites.empty()) a->UpgradeHere();
    UIFastList<std::string> out;
    if (filter.empty()) {
        for (const SpriteRecordRef& s : a->sprites)
            if (s && !s->name.empty()) out.Add(s->name);
        return out;
    }
    const std::string lf = Lower(filter);
    for (const SpriteRecordRef& s : a->sprites) {
        if (s && !s->name.empty() && Lower(s->name) == lf) {
            out.Add(s->name);
            return out;
        }
    }
    std::vector<std::string> parts;
    for (size_t i = 0; i < lf.size();) {
        size_t j = lf.find(' ', i);
        if (j == std::string::npos) j = lf.size();
        if (j > i) parts.push_back(lf.substr(i, j - i));
        i = j + 1;
    }
    for (const SpriteRecordRef& s : a->sprites) {
        if (!s || s->name.empty()) continue;
        std::string ln = Lower(s->name);
        bool all = true;
        for (const std::string& p : parts)
            if (ln.find(p) == std::string::npos) {
                all = false;
                break;
            }
        if (all) out.Add(s->name);
    }
    return out;
}

// An atlas counts as referencing itself. The walk covers this atlas and up to kMaxChain links, the
// same reach as Final().
bool UISpriteAtlas::References(const UISpriteAtlas* atlas) {
    if (atlas == nullptr) return false;
    UISpriteAtlas* a = this;
    for (int i = 0; a != nullptr && i <= kMaxChain; ++i) {
        if (a == atlas) return true;
        a = a->replacement.get();
    }
    return false;
}

bool UISpriteAtlas::CheckIfRelated(UISpriteAtlas* a, UISpriteAtlas* b) {
    if (a == nullptr || b == nullptr) return false;
    return a == b || a->References(b) || b->References(a);
}

// An atlas met twice ends the walk, so a looped chain is refreshed once round and no more.
void UISpriteAtlas::MarkAsChanged() {
    // The chain is refreshed from its end backwards.
    std::vector<UISpriteAtlas*> chain;
    for (UISpriteAtlas* a = this; a != nullptr && chain.size() < size_t(kMaxChain); a = a->replacement.get()) {
        if (std::find(chain.begin(), chain.end(), a) != chain.end()) break;
        chain.push_back(a);
    }
    for (size_t i = chain.size(); i-- > 0;) chain[i]->RefreshUsers();
}

// Related works in both directions: a sprite is refreshed when its atlas stands for this one or
// this one stands for its atlas. The pointer is saved first because the atlas is taken off the
// sprite and then put back.
void UISpriteAtlas::RefreshUsers() {
    for (const engine::Handle<UIAtlasSprite>& h : UITools::FindActive<UIAtlasSprite>()) {
        UIAtlasSprite* s = h.get();
        if (s == nullptr || !CheckIfRelated(this, s->atlas.get())) continue;
        UISpriteAtlas* atlas = s->atlas.get();
        s->SetAtlas(nullptr);
        s->SetAtlas(atlas);
    }
    if (auto* text = engine::Service<IUIText>::Get()) text->RefreshFontsAndLabels(*this);
}

bool UISpriteAtlas::Upgrade() { return Final()->UpgradeHere(); }

// Does nothing without a material and keeps the legacy records, so a later call can still convert
// them once a material is set.
bool UISpriteAtlas::UpgradeHere() {
    if (!sprites.empty() || legacySprites.empty() || !material) return false;
    // The size matters only for records in texture coordinates; 512 by 512 stands in when the
    // material has no main texture.
    int w = 512, h = 512;
    if (engine::Texture* tex = material->mainTexture().get()) {
        w = tex->width();
        h = tex->height();
    }
    for (const UILegacySpriteRecord& old : legacySprites) {
        engine::Rect outer = old.outer, inner = old.inner;
        if (legacyCoordinates == 1) {
            outer = UIMathUtil::ConvertToPixels(outer, w, h, true);
            inner = UIMathUtil::ConvertToPixels(inner, w, h, true);
        }
        auto s = std::make_shared<UISpriteRecord>();
        s->name = old.name;
        s->x = Mathf::RoundToInt(outer.x);
        s->y = Mathf::RoundToInt(outer.y);
        s->width = Mathf::RoundToInt(outer.width);
        s->height = Mathf::RoundToInt(outer.height);
        // Old padding is a fraction of the outer size, so 0.1 on a sprite 40 pixels wide becomes
        // 4. It must be computed after the conversion to pixels above.
        s->paddingLeft = Mathf::RoundToInt(old.paddingLeft * outer.width);
        s->paddingRight = Mathf::RoundToInt(old.paddingRight * outer.width);
        s->paddingTop = Mathf::RoundToInt(old.paddingTop * outer.height);
        s->paddingBottom = Mathf::RoundToInt(old.paddingBottom * outer.height);
        // Borders are the gaps between the outer and inner rectangles: outer from 10 to 50 and
        // inner from 14 to 44 give left 4 and right 6. As y grows down, the top border is measured
        // at yMin.
        s->borderLeft = Mathf::RoundToInt(inner.xMin() - outer.xMin());
        s->borderRight = Mathf::RoundToInt(outer.xMax() - inner.xMax());
        s->borderTop = Mathf::RoundToInt(inner.yMin() - outer.yMin());
        s->borderBottom = Mathf::RoundToInt(outer.yMax() - inner.yMax());
        sprites.push_back(std::move(s));
    }
    legacySprites.clear();
    return true;
}

}  // namespace uikit
