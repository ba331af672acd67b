/*
 * Builds a drop-down list from a set of strings and announces the one picked. A click leads to
 * Show, which creates a background, a highlight and one label per item under a new child object,
 * or to Close when that child already exists. Pointer events on the labels and arrow keys go
 * through Select, which moves the highlight and stores the item through SetValue, and that runs
 * the callbacks. The child handle marks the list as open, and the label list drives both key
 * movement and layout. Font fields must be settled by OnEnable before Show can use them.
 */
#include "uikit/interaction/UIPopupList.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIKeyFocusNav.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"
#include "uikit/tween/UITriggers.h"

namespace uikit {

using engine::Color;
using engine::Handle;
using engine::Mathf;
using engine::Vector3;

namespace {
// Set only while TriggerCallbacks runs, so a handler must read it during the call and not keep it
// for later.
UIPopupList*& CurrentPopup() {
    static UIPopupList* current = nullptr;
    return current;
}
constexpr int kEscape = 27, kPopupListUp = 273, kPopupListDown = 274;
}  // namespace

UIPopupList* UIPopupList::current() { return CurrentPopup(); }

// There is no comparison with the old value, so storing the same item again announces it again. An
// empty optional is stored silently.
void UIPopupList::SetValue(const std::optional<std::string>& value) {
    value_ = value;
    if (value_) TriggerCallbacks();
}

// The dynamic font comes first, then the bitmap font, then the older field.
engine::Object* UIPopupList::GetFont() const {
    if (trueTypeFont) return trueTypeFont.get();
    if (bitmapFont) return bitmapFont.get();
    return legacyFont.get();
}

// Setting one kind of font clears the other fields, so no two compete. Null or an object of
// another type leaves the fields as they were.
void UIPopupList::SetFont(engine::Object* font) {
    if (auto* f = dynamic_cast<engine::Font*>(font)) {
        trueTypeFont = Handle<engine::Font>(f);
        bitmapFont = {};
        legacyFont = {};
    } else if (auto* b = dynamic_cast<UIFont*>(font)) {
        bitmapFont = Handle<UIFont>(b);
        trueTypeFont = {};
        legacyFont = {};
    }
}

// The older font field does not count here, since OnEnable moves it into one of the other two.
bool UIPopupList::IsValid() const { return bitmapFont || trueTypeFont; }

int UIPopupList::GetActiveFontSize() const {
    if (trueTypeFont || !bitmapFont) return fontSize;
    return bitmapFont->GetDefaultSize();
}

// Bitmap glyphs have a fixed native size and are scaled to reach fontSize: a font of size 20 with
// fontSize 16 gives 0.8. A dynamic font is requested at fontSize directly, so its scale stays 1. A
// native size of zero also gives 1 and avoids the division.
float UIPopupList::GetActiveFontScale() const {
    if (trueTypeFont || !bitmapFont) return 1.0f;
    int size = bitmapFont->GetDefaultSize();
    return size > 0 ? float(fontSize) / float(size) : 1.0f;
}

// Runs the older callback first, then onChange. The message to eventReceiver is sent only when
// onChange holds nothing valid, so a listener is not told by both routes.
void UIPopupList::TriggerCallbacks() {
    CurrentPopup() = this;
    // A copy, so the text passed on stays the same even if a handler changes the value.
    std::string v = value_.value_or(std::string());
    if (legacyCallback_) legacyCallback_(v);
    if (EventDelegate::IsValid(&onChange))
        EventDelegate::Execute(&onChange);
    else if (eventReceiver && !functionName.empty())
        eventReceiver->SendMessage(functionName, engine::Value(v), engine::SendMessageOptions::DontRequireReceiver);
    CurrentPopup() = nullptr;
}

// Keeps the two font fields consistent: both are cleared and set again
// from what they held. The dynamic font wins when there was no bitmap font
// or it was the one in use; a bitmap font that is itself dynamic gives way
// to its dynamic font, style and size.
void UIPopupList::OnValidate() {
    const Handle<engine::Font> ttf = trueTypeFont;
    const Handle<UIFont> fnt = bitmapFont;
    bitmapFont = {};
    trueTypeFont = {};
    if (ttf && (!fnt || useDynamicFont)) {
        trueTypeFont = ttf;
        useDynamicFont = true;
    } else if (fnt) {
        if (fnt->IsDynamic()) {
            trueTypeFont = Handle<engine::Font>(fnt->GetDynamicFont());
            fontStyle = fnt->GetDynamicFontStyle();
            fontSize = fnt->GetDefaultSize();
            useDynamicFont = true;
        } else {
            bitmapFont = fnt;
            useDynamicFont = false;
        }
    }
}

void UIPopupList::OnEnable() {
    // A valid onChange replaces the receiver and function name, which are cleared here.
    if (EventDelegate::IsValid(&onChange)) {
        eventReceiver = {};
        functionName.clear();
    }
    // This comes before the textScale step, which needs bitmapFont to be filled in already.
    if (legacyFont) {
        if (legacyFont->IsDynamic()) {
            trueTypeFont = Handle<engine::Font>(legacyFont->GetDynamicFont());
            fontStyle = legacyFont->GetDynamicFontStyle();
            useDynamicFont = true;
        } else if (!bitmapFont) {
            bitmapFont = legacyFont;
            useDynamicFont = false;
        }
        legacyFont = {};
    }
    // Turns the older scale into a size: a font of size 20 with a scale of 0.8 gives 16. The scale
    // is then zeroed, so enabling again does not convert twice.
    if (textScale != 0.0f) {
        fontSize = bitmapFont ? Mathf::RoundToInt(float(bitmapFont->GetDefaultSize()) * textScale) : 16;
        textScale = 0.0f;
    }
    // A bitmap font that wraps a dynamic one is replaced by the font it wraps, so the active size
    // and scale follow the dynamic rules.
    if (!trueTypeFont && bitmapFont && bitmapFont->IsDynamic()) {
        trueTypeFont = Handle<engine::Font>(bitmapFont->GetDynamicFont());
        bitmapFont = {};
    }
}

void UIPopupList::Start() {
    // Registered before the first value is announced below, so the label receives that value too.
    if (textLabel) {
        // The older label follows the value.
        EventDelegate::Add(&onChange, EventCallback(textLabel.get(), "SetCurrentSelection"));
        textLabel = {};
    }
    if (!engine::Application::isPlaying()) return;
    // Without a value the first item is chosen and announced. A value that is already there is
    // announced as it stands, so listeners start in step with it.
    if (!value_ || value_->empty()) {
        if (!items.empty()) SetValue(items.front());
    } else {
        TriggerCallbacks();
    }
}

// The stored value is the untranslated item and does not change with the language. Announcing it
// again lets listeners refresh the text they show.
void UIPopupList::OnLocalize() {
    if (isLocalized) TriggerCallbacks();
}

// Key navigation and this list share the arrow keys, so the list reacts to them only while the
// object has no enabled UIKeyFocusNav. Show switches that component off and Close switches it on
// again.
bool UIPopupList::HandlesEvents() const {
    Handle<UIKeyFocusNav> nav = gameObject()->GetComponent<UIKeyFocusNav>();
    return !nav || !nav->enabled();
}

void UIPopupList::SetHandlesEvents(bool handles) {
    if (Handle<UIKeyFocusNav> nav = gameObject()->GetComponent<UIKeyFocusNav>()) nav->SetEnabled(!handles);
}

void UIPopupList::OnSelect(bool selected) {
    if (!selected) Close();
}

void UIPopupList::OnKey(int key) {
    if (!enabled() || !gameObject()->activeInHierarchy() || !HandlesEvents()) return;
    // Falls back to the first label when the highlighted one is not in the list. While closed the
    // label list is empty, so the arrow keys do nothing.
    int i = 0;
    for (size_t k = 0; k < labelList_.size(); ++k)
        if (labelList_[k].get() == highlightedLabel_.get()) i = int(k);
    if (key == kEscape) {
        Close();
    } else if (key == kPopupListDown) {
        // The ends do not wrap: with three labels, index 2 gives 3 < 3, which fails, and the
        // choice stays on the last item.
        if (i + 1 < int(labelList_.size())) Select(labelList_[size_t(i + 1)].get(), false);
    } else if (key == kPopupListUp) {
        if (i > 0) Select(labelList_[size_t(i - 1)].get(), false);
    }
}

// The end of a hover is ignored, so the highlight stays on the last item the pointer touched.
void UIPopupList::OnItemHover(engine::GameObject* go, bool over) {
    if (over && go != nullptr)
        if (Handle<UILabel> l = go->GetComponent<UILabel>()) Highlight(l.get(), false);
}

// Acts on the press, not the release, and moves the highlight at once instead of sliding it.
void UIPopupList::OnItemPress(engine::GameObject* go, bool pressed) {
    if (pressed && go != nullptr)
        if (Handle<UILabel> l = go->GetComponent<UILabel>()) Select(l.get(), true);
}

void UIPopupList::Highlight(UILabel* label, bool instant) {
    if (!highlight_ || label == nullptr) return;
    // A label still sliding in is not highlighted.
    if (Handle<UIPositionTween> tw = label->gameObject()->GetComponent<UIPositionTween>())
        if (tw->enabled()) return;
    // Remembered before the sprite lookup, so key movement can continue from this label even when
    // the highlight has no sprite record.
    highlightedLabel_ = Handle<UILabel>(label);
    SpriteRecordRef sp = highlight_->GetSpriteRecord();
    if (!sp) return;
    float p = atlas ? atlas->GetPixelSize() : 1.0f;
    // Shifts the highlight out by its own border so that its inner area covers the text. A label
    // at (10, -4, -1) with borders of 4 and a pixel size of 1 puts it at (6, 0, 0).
    Vector3 target = label->transform()->localPosition() + Vector3(-sp->borderLeft * p, sp->borderTop * p, 1.0f);
    if (isAnimated && !instant) {
        UIPositionTween* tw = UIPositionTween::Begin(highlight_->gameObject(), kHighlightSeconds, target);
        if (tw != nullptr) tw->method = UITweenEasing::EaseOut;
    } else {
        highlight_->transform()->SetLocalPosition(target);
    }
}

// Highlight may return early while a label is still sliding in, but the value is stored all the
// same.
void UIPopupList::Select(UILabel* label, bool instant) {
    if (label == nullptr) return;
    Highlight(label, instant);
    Handle<UIEventRelay> relay = label->gameObject()->GetComponent<UIEventRelay>();
    // Show put the item string in the relay. A label without one clears the value and announces
    // nothing.
    if (relay && relay->userData.Is<std::string>())
        SetValue(relay->userData.As<std::string>());
    else
        value_.reset();
    for (const Handle<UISoundTrigger>& st : gameObject()->GetComponents<UISoundTrigger>())
        if (st && st->trigger == UISoundTriggerCondition::Click) UITools::PlaySound(st->audioClip, st->volume, 1.0f);
}

// Fades from transparent to the colour the element has now, so the final colour must be set before
// this call.
void UIPopupList::AnimateColor(engine::GameObject* go) {
    Handle<UIElement> e = go->GetComponent<UIElement>();
    if (!e) return;
    Color c = e->color;
    e->SetColor(Color(c.r, c.g, c.b, 0.0f));
    if (UIColorTween* tw = UIColorTween::Begin(go, kAnimationSeconds, c)) tw->method = UITweenEasing::EaseOut;
}

// Takes the current position as the end of the slide, so layout must be finished first. Elements
// start at the edge nearest the popup's object: the given bottom when the list is above, zero when
// it is below.
void UIPopupList::AnimatePosition(engine::GameObject* go, bool placeAbove, float bottom) {
    Vector3 target = go->transform()->localPosition();
    Vector3 start = placeAbove ? Vector3(target.x, bottom, target.z) : Vector3(target.x, 0.0f, target.z);
    go->transform()->SetLocalPosition(start);
    if (UIPositionTween* tw = UIPositionTween::Begin(go, kAnimationSeconds, target))
        tw->method = UITweenEasing::EaseOut;
}

void UIPopupList::AnimateScale(UIAtlasSprite* bg, bool placeAbove, float) {
    engine::GameObject* go = bg->gameObject();
    Vector3 target = go->transform()->localPosition();
    // The background starts one text line high plus both borders: a line of 16 with borders of 4
    // gives 24, which for a height of 120 is a vertical scale of 0.2.
    float minSize = float(GetActiveFontSize()) * GetActiveFontScale() + bgBorder_ * 2.0f;
    float h = float(std::max(1, bg->GetHeight()));
    go->transform()->SetLocalScale(Vector3(1.0f, minSize / h, 1.0f));
    if (UIScaleTween* tw = UIScaleTween::Begin(go, kAnimationSeconds, Vector3(1, 1, 1)))
        tw->method = UITweenEasing::EaseOut;
    if (placeAbove) {
        // The pivot is at the top left, so growth would run downwards. Starting lower by h -
        // minSize and sliding up keeps the bottom edge in place: with a target of 4, it starts at
        // 4 - 120 + 24 = -92, and its bottom is at -116 both before and after.
        go->transform()->SetLocalPosition(Vector3(target.x, target.y - h + minSize, target.z));
        if (UIPositionTween* tw = UIPositionTween::Begin(go, kAnimationSeconds, target))
            tw->method = UITweenEasing::EaseOut;
    }
}

void UIPopupList::Show() {
    // An open list also ends up here, which is how a second click closes it.
    if (!enabled() || !gameObject()->activeInHierarchy() || child_ || !atlas || !IsValid() || items.empty()) {
        Close();
        return;
    }
    labelList_.clear();
    if (!panel_) panel_ = Handle<UIRenderPanel>(UIRenderPanel::Find(transform()));
    if (!panel_) return;
    SetHandlesEvents(true);

    engine::Transform* me = transform();
    engine::Transform* parent = me->parent();
    engine::Bounds b = UIMathUtil::RelativeWidgetBoundsEx(parent != nullptr ? parent : me, me, false);

    child_ = engine::GameObject::Create(kChildName);
    child_->SetLayer(gameObject()->layer());
    child_->transform()->SetParent(parent, false);
    // The list hangs from the lower left corner of the object's bounds, measured in the parent's
    // space, because the child is a sibling of this object.
    child_->transform()->SetLocalPosition(b.min());
    child_->transform()->SetLocalRotation(engine::Quaternion::identity);
    child_->transform()->SetLocalScale(Vector3(1, 1, 1));

    background_ = UITools::AddSprite(child_.get(), atlas.get(), backgroundSprite);
    background_->SetRawPivot(UIElementPivot::TopLeft);
    background_->SetDepth(UITools::NextWidgetDepth(panel_->gameObject()));
    background_->SetColor(backgroundColor);
    engine::Vector4 bg = background_->GetBorder();  // left, bottom, right, top
    bgBorder_ = bg.y;
    background_->transform()->SetLocalPosition(Vector3(0, bg.y, 0));

    highlight_ = UITools::AddSprite(child_.get(), atlas.get(), highlightSprite);
    highlight_->SetRawPivot(UIElementPivot::TopLeft);
    highlight_->SetColor(highlightColor);
    SpriteRecordRef hs = highlight_->GetSpriteRecord();
    if (!hs) return;

    // Bitmap labels are made at the font's native size and shrunk by their transform. Native 20
    // and fontSize 16 give a font height of 20, a scale of 0.8 and a label height of 16.
    int itemSize = bitmapFont ? bitmapFont->GetDefaultSize() : fontSize;
    float fontHeight = float(GetActiveFontSize());
    float scale = GetActiveFontScale();
    float labelHeight = fontHeight * scale;
    float x = 0.0f, y = -padding.y;
    engine::Vector2 boundsSize(b.size().x, b.size().y);

    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& s = items[i];
        Handle<UILabel> label = UITools::CreateWidget<UILabel>(child_.get());
        label->SetRawPivot(UIElementPivot::TopLeft);
        if (bitmapFont) label->SetBitmapFont(bitmapFont.get());
        if (trueTypeFont) label->SetTrueTypeFont(trueTypeFont.get());
        label->SetFontSize(itemSize);
        label->SetFontStyle(fontStyle);
        label->SetText(isLocalized ? Localization::Get(s) : s);
        label->SetColor(textColor);
        label->transform()->SetLocalPosition(Vector3(bg.x + padding.x, y, -1));
        label->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        label->MakePixelPerfect();
        if (scale != 1.0f) label->transform()->SetLocalScale(Vector3(scale, scale, scale));
        // y runs downwards from the top padding: with labels of 16 and padding of 4 the rows start
        // at -4, -24 and -44.
        y = y - labelHeight - padding.y;
        x = std::max(x, label->GetPrintedSize().x);

        UIEventRelay* relay = UIEventRelay::Get(label->gameObject());
        relay->onHover = UIBoolEventHandler::Callback(this, &UIPopupList::OnItemHover);
        relay->onPress = UIBoolEventHandler::Callback(this, &UIPopupList::OnItemPress);
        // The raw item is kept, not the translated text, so the selected value is the same in
        // every language.
        relay->userData = engine::Value(s);
        labelList_.push_back(label);
        // Placed at once, before the animations below, because AnimatePosition takes the
        // highlight's current position as its target.
        if ((value_ && s == *value_) || (i == 0 && (!value_ || value_->empty()))) Highlight(label.get(), true);
    }

    // The list is at least as wide as the object. At scale 1, a width of 200 with border and
    // padding of 4 each leaves 184 for text, and the margins added later bring it back to 200.
    x = std::max(x, boundsSize.x * scale - (bg.x + padding.x) * 2.0f);
    for (const Handle<UILabel>& label : labelList_) {
        Handle<engine::BoxCollider> box = UITools::AddBoxCollider(label->gameObject());
        Vector3 c = box->center();
        // Collider sizes are in the label's own space, so they are divided by its scale: a text
        // width of 160 at 0.8 becomes 200. The height includes one padding, so neighbouring boxes
        // meet without a gap. This must use x before the margins are added.
        box->SetCenter(Vector3(x / scale * 0.5f, -fontHeight * 0.5f, c.z));
        box->SetSize(Vector3(x / scale, (labelHeight + padding.y) / scale, 1.0f));
    }

    x += (bg.x + padding.x) * 2.0f;
    y -= bg.y;
    background_->SetWidth(Mathf::RoundToInt(x));
    // For three rows of 16 with padding and borders of 4, y is now -68 and the height 72: 48 of
    // text, 16 of padding and 8 of border.
    background_->SetHeight(Mathf::RoundToInt(bg.y - y));

    float p = atlas->GetPixelSize();
    highlight_->SetWidth(Mathf::RoundToInt(x - (bg.x + padding.x) * 2.0f + float(hs->borderLeft) * 2.0f * p));
    highlight_->SetHeight(Mathf::RoundToInt(labelHeight + float(hs->borderTop) * 2.0f * p));

    bool placeAbove = position == Position::Above;
    if (position == Position::Auto) {
        // An object in the lower half of the view opens its list upwards. If no camera is found,
        // the list goes below.
        if (UICamera* cam = UICamera::FindCameraForLayer(gameObject()->layer()))
            if (engine::Camera* c = cam->GetCachedCamera())
                placeAbove = c->WorldToViewportPoint(me->position()).y < 0.5f;
    }

    if (isAnimated) {
        float bottom = labelHeight + y;
        AnimateColor(highlight_->gameObject());
        AnimatePosition(highlight_->gameObject(), placeAbove, bottom);
        for (const Handle<UILabel>& label : labelList_) {
            AnimateColor(label->gameObject());
            AnimatePosition(label->gameObject(), placeAbove, bottom);
        }
        AnimateColor(background_->gameObject());
        AnimateScale(background_.get(), placeAbove, bottom);
    }
    // Lifts the whole list over the object's top edge. It overlaps that edge by the bottom border,
    // just as a list below overlaps the lower edge.
    if (placeAbove) child_->transform()->SetLocalPosition(Vector3(b.min().x, b.max().y - y - bg.y, b.min().z));
}

void UIPopupList::Close() {
    if (!child_) return;
    labelList_.clear();
    SetHandlesEvents(false);
    if (isAnimated) {
        for (const Handle<UIElement>& e : child_->GetComponentsInChildren<UIElement>(false)) {
            Color c = e->color;
            if (UIColorTween* tw = UIColorTween::Begin(e->gameObject(), kAnimationSeconds, Color(c.r, c.g, c.b, 0)))
                tw->method = UITweenEasing::EaseOut;
        }
        // The fading labels stay alive for a moment, so their colliders go off at once to stop
        // further hovers and presses.
        for (const Handle<engine::Collider>& col : child_->GetComponentsInChildren<engine::Collider>(false))
            col->SetEnabled(false);
        // The delay equals the length of the fade, so the objects last until it ends.
        engine::Object::Destroy(child_.get(), kAnimationSeconds);
    } else {
        engine::Object::Destroy(child_.get());
    }
    // The handles are dropped without waiting for the fade, so IsOpen is false at once and a new
    // list can be opened meanwhile.
    background_ = {};
    highlight_ = {};
    child_ = {};
}

}  // namespace uikit
