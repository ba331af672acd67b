/*
 * Keeps the items, the views built from them in the same order, and the highlighted and selected
 * views in step. The first Update opens the list once Start has fetched the atlas and font;
 * SetItemList discards the old widgets and opens a new list. Open wires a relay on each entry, and
 * hover, press and key events run from there through Highlight, Select and SetSelected, which
 * calls onChange. OnSelect(false) tears the list down. A set listObject is what marks the list as
 * open, so code that removes the list must also clear that handle.
 */
#include "ui/widgets/ItemDropDown.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIKeyFocusNav.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace ui {

using engine::Vector3;

ItemDropDown* ItemDropDown::current = nullptr;

void ItemDropDown::Start() {
    atlas = engine::Handle<uikit::UISpriteAtlas>(UIAssets::GetAtlasA());
    font = engine::Handle<uikit::UIFont>(UIAssets::GetFont());
    backgroundSprite = widgets::kDropListSprite;
    // Placeholders fill in only when the owner gave no items, so a list set before Start is kept.
    if (items.empty())
        for (int i = 0; i < 5; ++i)
            items.emplace_back(framework::TextTable::Concat({kPlaceholderPrefix, std::to_string(i)}));
    selected = {};
}

// Opens the list once. A SetItemList call made before Start finds no atlas or font and builds
// nothing, so this pending open is what shows its items.
void ItemDropDown::Update() {
    if (!openPending) return;
    transform()->SetLocalScale(Vector3(1, 1, 1));
    Open();
    openPending = false;
}

void ItemDropDown::SetItemList(std::vector<engine::Value> list) {
    items = std::move(list);
    // The search starts at the drop-down itself, not at the list object, so other elements below
    // it go too.
    for (const auto& element : gameObject()->GetComponentsInChildren<uikit::UIElement>()) {
        if (!element) continue;
        element->SetEnabled(false);
        engine::Object::Destroy(element.get());
    }
    if (listObject) engine::Object::Destroy(listObject.get());
    // Without this, Open would take the old list for an open one and close it instead of building.
    listObject = {};
    Open();
}

// Acts as a toggle: a call while the list is open closes it. With no list open and the atlas, font
// or items missing, OnSelect finds nothing to close and the call has no effect.
void ItemDropDown::Open() {
    if (listObject || !atlas || !font || items.empty()) {
        OnSelect(false);
        return;
    }
    views.clear();
    SetHandlingEvents(true);
    if (!panel) panel = engine::Handle<uikit::UIRenderPanel>(uikit::UIRenderPanel::Find(transform(), true));
    engine::Transform* parent = transform()->parent();
    // Measured before the list object exists, so the list's own widgets cannot widen the result.
    const engine::Bounds b =
        uikit::UIMathUtil::RelativeWidgetBoundsEx(parent != nullptr ? parent : transform(), transform(), false);
    listObject = engine::GameObject::Create(kListName);
    listObject->SetLayer(gameObject()->layer());
    listObject->transform()->SetParent(transform(), false);
    listObject->transform()->SetLocalPosition(Vector3(0, 0, 0));
    listObject->transform()->SetLocalRotation(engine::Quaternion::identity);
    listObject->transform()->SetLocalScale(Vector3(1, 1, 1));

    background = uikit::UITools::AddSprite(listObject.get(), atlas.get(), backgroundSprite);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->SetDepth(1);
    background->SetColor(backgroundColor);
    const engine::Vector4 border = background->GetBorder();
    const float bx = border.x, by = border.y;
    borderY = by;
    background->transform()->SetLocalPosition(Vector3(0, by, 0));

    highlight = uikit::UITools::AddSprite(listObject.get(), atlas.get(), highlightSprite);
    highlight->SetPivot(uikit::UIElementPivot::TopLeft);
    highlight->SetColor(highlightColor);
    highlight->SetDepth(2);

    // Offsets run downwards from the padding: with padding 4 and height 40 the entries sit at -4,
    // -44, -84.
    float y = -padding.y;
    for (const engine::Value& item : items) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kEntryName);
        engine::Handle<ListItemView> view = itemFactory_(go.get());
        view->SetData(item);
        go->SetLayer(listObject->layer());
        go->transform()->SetParent(listObject->transform(), false);
        go->transform()->SetLocalPosition(Vector3(bx + padding.x, y, -0.01f));
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go.get());
        relay->onHover = uikit::UIBoolEventHandler::Callback(this, &ItemDropDown::OnItemHover);
        relay->onPress = uikit::UIBoolEventHandler::Callback(this, &ItemDropDown::OnItemPress);
        relay->onKey = uikit::UIKeyEventHandler::Callback(this, &ItemDropDown::OnKey);
        // Select reads this handle back from the relay to learn which view the entry stands for.
        relay->userData = engine::Value(view);
        y -= float(itemHeight);
        views.push_back(view);
    }
    // The list is at least itemWidth wide and grows to match a wider drop-down, less the border
    // and padding on both sides.
    const float w = std::max(float(itemWidth), b.size().x - 2 * (bx + padding.x));
    for (const auto& view : views) {
        engine::Handle<engine::BoxCollider> box = uikit::UITools::AddBoxCollider(view->gameObject());
        // The box starts at the entry's left edge, so its centre lies half a width in: 100 for a
        // width of 200.
        box->SetCenter(Vector3(float(itemWidth / 2), 0, 0));
        box->SetSize(Vector3(float(itemWidth), float(itemHeight), 0));
    }
    // The background takes its size from the local scale. With a border of 6, padding 4, w 200 and
    // five entries of 40 it becomes 200 + 20 = 220 wide and 12 + 4 + 200 = 216 high.
    background->transform()->SetLocalScale(
        Vector3(w + 2 * (bx + padding.x), 2 * by + padding.y + float(views.size()) * float(itemHeight), 1));
}

// Gives -1 for null and for a view that is not in the open list. The null test matters because an
// emptied handle in views would otherwise match a null argument.
int32_t ItemDropDown::IndexOf(const ListItemView* view) const {
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == view && view != nullptr) return int32_t(i);
    return -1;
}

int32_t ItemDropDown::GetHighlightedIndex() const { return IndexOf(highlighted.get()); }

void ItemDropDown::Highlight(ListItemView* view, bool instant) {
    if (!highlight || view == nullptr) return;
    // An entry that is itself still moving is skipped, since its current position is not where it
    // will end up.
    if (auto tween = view->gameObject()->GetComponent<uikit::UIPositionTween>(); tween && tween->enabled()) return;
    highlighted = engine::Handle<ListItemView>(view);
    const Vector3 p = view->transform()->localPosition();
    // Highlight and entries share the list object as parent, so the local position carries over;
    // only the entry's z offset is dropped.
    const Vector3 target(p.x, p.y, 0);
    if (!instant && isAnimated)
        uikit::UIPositionTween::Begin(highlight->gameObject(), kHighlightSeconds, target);
    else
        highlight->transform()->SetLocalPosition(target);
}

void ItemDropDown::Select(ListItemView* view, bool instant) {
    if (view == nullptr) return;
    Highlight(view, instant);
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(view->gameObject());
    const auto* stored = relay->userData.TryAs<engine::Handle<ListItemView>>();
    SetSelected(stored != nullptr ? stored->get() : view);
}

void ItemDropDown::SelectIndex(int32_t i) {
    if (i < 0 || std::size_t(i) >= views.size()) return;
    Select(views[std::size_t(i)].get(), false);
}

// Selecting the same view again reports nothing. Clearing the selection with null reports index
// -1. While the handlers run, current names this drop-down, and it is reset afterwards.
void ItemDropDown::SetSelected(ListItemView* view) {
    if (view == selected.get()) return;
    selected = engine::Handle<ListItemView>(view);
    current = this;
    if (onChange) onChange(IndexOf(view), view);
    current = nullptr;
}

void ItemDropDown::SetLocalPosition(int32_t x, int32_t y) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
}

// The drop-down handles keys itself exactly when the kit's button key navigation is absent or
// disabled, so the two do not both react to one key.
bool ItemDropDown::IsHandlingEvents() const {
    auto keys = gameObject()->GetComponent<uikit::UILegacyButtonKeys>();
    return !keys || !keys->enabled();
}

void ItemDropDown::SetHandlingEvents(bool handling) {
    if (auto keys = gameObject()->GetComponent<uikit::UILegacyButtonKeys>()) keys->SetEnabled(!handling);
}

void ItemDropDown::OnItemHover(engine::GameObject* entry, bool over) {
    if (!over || entry == nullptr) return;
    Highlight(entry->GetComponent<ListItemView>().get(), false);
}

// Selects on the press, not the release, and moves the highlight without a tween.
void ItemDropDown::OnItemPress(engine::GameObject* entry, bool pressed) {
    if (!pressed || entry == nullptr) return;
    Select(entry->GetComponent<ListItemView>().get(), true);
}

void ItemDropDown::OnKey(engine::GameObject*, int key) {
    if (!enabled() || !gameObject()->activeInHierarchy() || !IsHandlingEvents()) return;
    // With nothing highlighted this is -1, so Down selects entry 0 and Up does nothing. At either
    // end the selection stays put instead of wrapping round.
    const int32_t i = GetHighlightedIndex();
    if (key == kKeyEscape) {
        OnSelect(false);
    } else if (key == kKeyDown) {
        if (i + 1 < int32_t(views.size())) Select(views[std::size_t(i + 1)].get(), false);
    } else if (key == kKeyUp) {
        if (i - 1 >= 0) Select(views[std::size_t(i - 1)].get(), false);
    }
}

// Only the loss of selection closes the list; gaining it is ignored.
void ItemDropDown::OnSelect(bool isSelected) {
    if (isSelected || !listObject) return;
    views.clear();
    SetHandlingEvents(false);
    if (isAnimated) {
        for (const auto& element : listObject->GetComponentsInChildren<uikit::UIElement>()) {
            engine::Color c = element->GetColor();
            c.a = 0;
            if (auto* fade = uikit::UIColorTween::Begin(element->gameObject(), kFadeSeconds, c))
                fade->method = uikit::UITweenEasing::EaseOut;
        }
        // The fading entries must not catch touches during the delay before they are destroyed.
        for (const auto& box : listObject->GetComponentsInChildren<engine::BoxCollider>()) box->SetEnabled(false);
        engine::Object::Destroy(listObject.get(), kFadeSeconds);
    } else {
        engine::Object::Destroy(listObject.get());
    }
    // Dropped at once, even while the old list still fades, so IsOpen turns false and a new list
    // can be opened straight away.
    listObject = {};
    background = {};
    highlight = {};
}

// Reads the final colour before hiding the element, then fades from transparent back to it.
void ItemDropDown::AnimateColor(uikit::UIElement* element) {
    const engine::Color c = element->GetColor();
    element->SetAlpha(0);
    if (auto* t = uikit::UIColorTween::Begin(element->gameObject(), kFadeSeconds, c))
        t->method = uikit::UITweenEasing::EaseOut;
}

// The element's present position is the end point; it starts from bottom when the list opens
// above, else from 0.
void ItemDropDown::AnimatePosition(uikit::UIElement* element, bool above, float bottom) {
    const Vector3 target = element->transform()->localPosition();
    element->transform()->SetLocalPosition(Vector3(target.x, above ? bottom : 0, target.z));
    if (auto* t = uikit::UIPositionTween::Begin(element->gameObject(), kFadeSeconds, target))
        t->method = uikit::UITweenEasing::EaseOut;
}

void ItemDropDown::AnimateScale(uikit::UIElement* element, bool above) {
    const Vector3 target = element->transform()->localScale();
    // The starting height is one text line plus both borders: font size 20, scale 1 and border 6
    // give 32.
    const float h = (font ? float(font->GetDefaultSize()) : 0.0f) * textScale + 2 * borderY;
    element->transform()->SetLocalScale(Vector3(target.x, h, target.z));
    if (auto* t = uikit::UIScaleTween::Begin(element->gameObject(), kFadeSeconds, target))
        t->method = uikit::UITweenEasing::EaseOut;
    if (above) {
        const Vector3 p = element->transform()->localPosition();
        // Shifts the start so that the lower edge stays fixed while the element grows upwards.
        // With y 0, full height 216 and start height 32 it begins at -184, and -184 - 32 is the
        // final lower edge, -216.
        element->transform()->SetLocalPosition(Vector3(p.x, p.y + h - target.y, p.z));
        if (auto* t = uikit::UIPositionTween::Begin(element->gameObject(), kFadeSeconds, p))
            t->method = uikit::UITweenEasing::EaseOut;
    }
}

void ItemDropDown::Animate(uikit::UIElement* element, bool above, float bottom) {
    AnimateColor(element);
    AnimatePosition(element, above, bottom);
}

}  // namespace ui
