/*
 * Builds the closed box once in Start, and builds the list afresh at each opening. Toggle opens or
 * closes it; a tap on an entry goes to OnOptionClick, which stores the index, closes through
 * Collapse and then calls onChanged. The labels are made in the order of the items, so a label's
 * position in optionLabels is its entry's index. Toggle and Collapse use the collider without a
 * test, so Start must have run before either.
 */
#include "ui/widgets/DropDownSelector.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ValueText.h"
#include "ui/widgets/WidgetNames.h"

namespace ui {

using engine::Vector3;

// Only stores the numbers; listZ is read at each opening, as the depth of the entries and their
// frame.
void DropDownSelector::Setup(int32_t x, int32_t y, int32_t z) {
    labelX = x;
    labelY = y;
    listZ = z;
}

void DropDownSelector::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
}

engine::Value DropDownSelector::GetSelectedItem() const {
    return ValidIndex(selectedIndex) ? items[std::size_t(selectedIndex)] : engine::Value();
}

// Among equal entries the first one is selected, and an item not in the list gives -1. onChanged
// is not called. Before Start there is no label yet, so only the index is kept and Start takes the
// text from it.
void DropDownSelector::SelectItem(const engine::Value& item) {
    auto it = std::find(items.begin(), items.end(), item);
    selectedIndex = it == items.end() ? -1 : int32_t(it - items.begin());
    if (selectedLabel) selectedLabel->SetText(TextForm(item));
}

// Size, depth and direction are read here, so they must be set before; SetSize and SetDepth only
// store numbers and do not touch parts already built. Parts whose handles are already filled are
// kept.
void DropDownSelector::Start() {
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, widgets::kDropFrameSprite, 0, 0);
        background->SetDimensions(width, height);
        background->gameObject()->SetName(kFrameName);
        background->SetDepth(depth);
    }
    collider = go->AddComponent<engine::BoxCollider>();
    // The touch area reaches further right to take in the arrow. With width 200 and height 30 it
    // is 220 by 35 and spans x from -100 to 120; the arrow is created at x 105.
    collider->SetCenter(Vector3(10, 0, 0));
    collider->SetSize(Vector3(float(width + 20), float(height + 5), 0));
    uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(this, &DropDownSelector::Toggle);
    if (!selectedLabel) {
        const std::string shown = ValidIndex(selectedIndex) ? TextForm(items[std::size_t(selectedIndex)]) : "";
        selectedLabel = UIFactory::CreateLabel(go, shown, labelX, labelY, 100, 30, 20);
        selectedLabel->gameObject()->SetName(kLabelName);
        selectedLabel->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
        selectedLabel->SetFontSize(20);
        selectedLabel->SetDimensions(width - 10, 22);
        selectedLabel->SetPivot(uikit::UIElementPivot::Center);
        selectedLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        selectedLabel->SetDepth(depth + 1);
    }
    if (!arrow) {
        arrow = UIFactory::CreateButton(go, widgets::kDropArrowSprite, float(width / 2 + 5), 0);
        arrow->SetDimensions(35, 35);
        arrow->gameObject()->SetName(kArrowName);
        arrow->SetDepth(depth + 2);
        // The negative y scale turns the arrow upside down for a list that opens downward.
        arrow->transform()->SetLocalScale(direction == 0 ? Vector3(1, 1, 1) : Vector3(1, -1, 1));
    }
    if (!panel) {
        panel = go->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(depth);
    }
}

void DropDownSelector::Toggle(engine::GameObject*) {
    if (expanded) {
        Collapse();
        return;
    }
    // The touch area grows over the whole screen, so that a tap beside the
    // entries comes back here and closes the list.
    collider->SetSize(Vector3(1136, 640, 0));
    collider->SetCenter(Vector3(188, 217, 0));
    if (!listRoot) {
        listRoot = engine::GameObject::Create(kListName);
        listRoot->SetLayer(gameObject()->layer());
        listRoot->transform()->SetParent(transform(), false);
        listRoot->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    if (!listBackground) {
        listBackground = UIFactory::CreateButton(listRoot.get(), widgets::kDropListSprite, 0, 0);
        listBackground->gameObject()->SetName(kListFrameName);
        listBackground->SetDepth(depth + 2);
        listTween = listBackground->gameObject()->GetComponent<uikit::UIScaleTween>();
        if (!listTween) listTween = listBackground->gameObject()->AddComponent<uikit::UIScaleTween>();
    }
    if (!optionLabels.empty()) {
        expanded = true;
        return;
    }
    for (std::size_t n = 0; n < items.size(); ++n) {
        const auto i = int32_t(n);
        const std::string text = TextForm(items[n]);
        engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(listRoot.get(), text, 0, 0, 100, 30, 20);
        label->gameObject()->SetName(kEntryPrefix + std::to_string(i));
        label->SetDepth(depth + 3);
        label->SetFontSize(20);
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(label->gameObject());
        relay->onClick = uikit::UIObjectEventHandler::Callback(this, &DropDownSelector::OnOptionClick);
        relay->userData = engine::Value(text);
        const engine::Vector2 printed = label->GetPrintedSize();
        const float w = printed.x, h = printed.y;
        // The frame grows only when a wider text turns up, and never below the box width. With
        // width 200 and texts 120, 260 and 150 wide, listWidth becomes 200, then 260, and stays;
        // the frame ends 275 wide and, for three entries, 114 high.
        if (w > listWidth) {
            listWidth = std::max(w, float(width));
            listBackground->SetDimensions(int32_t(listWidth) + 15, int32_t(items.size()) * 38);
        }
        engine::Handle<uikit::UIPositionTween> slide = label->gameObject()->AddComponent<uikit::UIPositionTween>();
        slide->duration = kOpenSeconds;
        // All entries start at the same height near the box and fan out: downward they end at y
        // -38, -75 and -112, upward at 38, 75 and 112. Starting x at minus half the text width
        // centres each text. Only directions 0 and 1 set these points.
        if (direction == 1) {
            slide->from = Vector3(-w / 2, -35, float(listZ));
            slide->to = Vector3(-w / 2, float(-38 - 37 * i), float(listZ));
        } else if (direction == 0) {
            slide->from = Vector3(-w / 2, 35, float(listZ));
            slide->to = Vector3(-w / 2, float(38 + 37 * i), float(listZ));
        }
        engine::Handle<engine::BoxCollider> box = label->gameObject()->AddComponent<engine::BoxCollider>();
        // The label sits half its width left of the middle, so this offset brings the touch box
        // back to the middle: a text 80 wide is at x -40 and its box centre at 40 from there. The
        // box takes the full selector width, so short texts are as easy to hit as long ones.
        box->SetCenter(Vector3(w / 2, 0, 0));
        box->SetSize(Vector3(float(width), h + 10, 0));
        optionLabels.push_back(label);
        // The first entry gets no line, so five entries have four.
        if (i >= 1) {
            auto separator = UIFactory::CreateButton(label->gameObject(), widgets::kDropSeparatorSprite, w / 2, -20);
            separator->SetDimensions(width, 2);
            separator->SetDepth(depth + 4);
        }
    }
    // The frame unfolds from a fifth of its height in the same time as the entries slide, so both
    // finish together.
    listTween->from = Vector3(1, 0.2f, 1);
    listTween->to = Vector3(1, 1, 1);
    listTween->duration = kOpenSeconds;
    listTween->Rewind();
    listTween->Play(true);
    // The pivot is the edge next to the box, which stays in place while the scale grows the frame
    // away from it.
    if (direction == 1) {
        listBackground->SetPivot(uikit::UIElementPivot::Top);
        listBackground->transform()->SetLocalPosition(Vector3(0, -15, float(listZ)));
    } else {
        listBackground->SetPivot(uikit::UIElementPivot::Bottom);
        listBackground->transform()->SetLocalPosition(Vector3(0, 15, float(listZ)));
    }
    expanded = true;
}

// The text and index are taken before Collapse, which destroys the labels. onChanged comes last,
// so its handler finds the new index and a closed list; it also runs when the same entry is picked
// again.
void DropDownSelector::OnOptionClick(engine::GameObject* option) {
    if (option != nullptr) {
        if (engine::Handle<uikit::UILabel> label = option->GetComponent<uikit::UILabel>()) {
            auto it = std::find(optionLabels.begin(), optionLabels.end(), label);
            const int32_t i = it == optionLabels.end() ? -1 : int32_t(it - optionLabels.begin());
            if (selectedLabel) selectedLabel->SetText(label->GetText());
            selectedIndex = i;
        }
    }
    Collapse();
    if (onChanged) onChanged(gameObject());
}

void DropDownSelector::Collapse() {
    for (const auto& label : optionLabels)
        if (label) engine::Object::Destroy(label->gameObject());
    optionLabels.clear();
    // Back to 0 so that the next opening measures its own texts instead of keeping an earlier,
    // wider frame.
    listWidth = 0;
    if (listBackground) engine::Object::Destroy(listBackground->gameObject());
    if (listRoot) engine::Object::Destroy(listRoot.get());
    // Toggle creates the root and frame only when these handles are empty, so clearing them makes
    // the next opening build new ones.
    listBackground = {};
    listRoot = {};
    expanded = false;
    collider->SetCenter(Vector3(10, 0, 0));
    collider->SetSize(Vector3(float(width + 20), float(height + 5), 0));
}

}  // namespace ui
