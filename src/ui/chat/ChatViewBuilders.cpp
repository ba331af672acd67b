// The builders of the chat window's parts: each makes one object tree with
// fixed names, positions, sizes, depths and components; the chat views then
// find the parts by those names and wire them.
#include <optional>

#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;
using engine::Vector4;

namespace {

using Pivot = uikit::UIElementPivot;

// The registry is optional: this returns null when none is registered, and each builder that uses
// it tests for null first, so the objects are still built, only not announced.
IChatViewParts* Parts() { return engine::Service<IChatViewParts>::Find(); }

// A new object at its parent's origin, scale one, and the position when one
// is given. Kept at the world origin instead, a part built while the loading
// screen has moved the UI root aside would stay that far beside its window.
engine::GameObject* NewObject(const std::string& name, engine::Transform* parent,
                              std::optional<Vector3> position = std::nullopt) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    // The false keeps the object's local values instead of its world placement, so it takes on the
    // parent's position and scale. With a null parent the object stays at the scene's top level.
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (position) go->transform()->SetLocalPosition(*position);
    return go.get();
}

// A kinematic body without gravity stays where its transform puts it. An existing body is reused,
// so calling this twice on one object does no harm.
void Kinematic(engine::GameObject* go) {
    engine::Handle<engine::Rigidbody> body = go->GetComponent<engine::Rigidbody>();
    if (!body) body = go->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

// Reuses the panel the object already has and only changes its depth, so a builder may call this
// again on the same object to reach its panel without adding a second one.
uikit::UIRenderPanel* Panel(engine::GameObject* go, int32_t depth) {
    engine::Handle<uikit::UIRenderPanel> panel = go->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth);
    return panel.get();
}

void Holder(engine::GameObject* go, int32_t depth) {
    Kinematic(go);
    Panel(go, depth);
}

// The call is made for its effect on the object; the returned relay is dropped here.
void Relay(engine::GameObject* go) { uikit::UIEventRelay::Get(go); }

// Unlike Panel and Kinematic this adds a new collider on each call, so call it once per object.
// Center and size are in the object's own coordinates.
engine::BoxCollider* Box(engine::GameObject* go, Vector3 center, Vector3 size) {
    engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return box.get();
}

// Used by the builders that take an atlas from their caller, so null there means atlas A. Sprite
// and Button hand their atlas on to the factory unchanged.
uikit::UISpriteAtlas* OrA(uikit::UISpriteAtlas* atlas) { return atlas != nullptr ? atlas : UIAssets::GetAtlasA(); }

uikit::UIAtlasSprite* Sprite(engine::GameObject* parent, const std::string& sprite, uikit::UISpriteAtlas* atlas,
                             int32_t w, int32_t h, const std::string& name, int pivot) {
    // The sprite starts at zero position and size and gets its real size next. Its depth is not
    // set here; callers that care about stacking set it on the returned sprite, and they place it
    // after the pivot has been chosen.
    engine::Handle<uikit::UILegacySlicedSprite> s = UIFactory::CreateSpriteAtB(parent, atlas, sprite, 0, 0, 0, 0);
    s->SetDimensions(w, h);
    s->gameObject()->SetName(name);
    s->SetPivot(pivot);
    return s.get();
}

uikit::UIAtlasSprite* Button(engine::GameObject* parent, const std::string& sprite, uikit::UISpriteAtlas* atlas,
                             float x, float y, int32_t w, int32_t h, int pivot, int32_t depth,
                             const std::string& name = std::string()) {
    // The factory takes only x and y, so callers that need a z set the whole local position
    // afterwards. This helper adds no collider or relay itself; callers add those where they want
    // them.
    engine::Handle<uikit::UIAtlasSprite> s = UIFactory::CreateButton(parent, sprite, x, y, nullptr, atlas);
    s->SetDimensions(w, h);
    // An empty name keeps the name the factory gave the object.
    if (!name.empty()) s->gameObject()->SetName(name);
    s->SetPivot(pivot);
    s->SetDepth(depth);
    return s.get();
}

// Sets only the effect's style. Its colour and distance stay with the caller, as does the size of
// the label's box.
void Style(uikit::UILabel* label, int32_t size, int overflow, int effect) {
    UIFactory::SetLabelFont(label);
    label->SetFontSize(size);
    label->SetOverflowMethod(overflow);
    label->SetAlignment(0);
    label->SetEffectStyle(effect);
}

// A soft-clipped panel with a vertical-only drag panel and its contents relay.
void ScrollSetup(engine::GameObject* go, const Vector4& region, float softness, int32_t depth, bool contents = true) {
    // Takes over a panel that is already on the object, so the depth passed here replaces an
    // earlier one. The clip offset is reset to zero below; a caller that wants another offset must
    // set it after this call.
    uikit::UIRenderPanel* panel = Panel(go, depth);
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetClipOffset(0, 0);
    panel->SetClipSoftness(softness, softness);
    panel->SetBaseClipRegion(region);
    engine::Handle<uikit::UILegacyDragPanel> drag = go->GetComponent<uikit::UILegacyDragPanel>();
    if (!drag) drag = go->AddComponent<uikit::UILegacyDragPanel>();
    // Zero on x blocks sideways movement and one on y passes the vertical drag through in full.
    drag->axisScale = Vector3(0, 1, 0);
    drag->keepInsidePanel = true;
    drag->dragResponse = uikit::ScrollDragResponse::MomentumSpringBack;
    drag->easeDragStart = true;
    drag->wheelFactor = 0;
    drag->momentumGain = 35;
    drag->resetOffset = engine::Vector2(0, 0);
    if (contents) drag->barVisibility = uikit::ScrollBarVisibility::WhenScrollable;
    // The contents relay is added without looking for an existing one, so call this only once per
    // object when contents is true. With false neither the relay nor the bar visibility is set.
    if (contents) go->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
}

// From the list's top edge downward without practical end.
void EndlessCollider(engine::GameObject* go, float width) {
    // The centre is half the height below the top edge: -1073741632 + 2147483648 / 2 = 192, so the
    // box begins at y 192 of the object and runs down from there. Both numbers are exact as
    // floats; changing one without the other moves the top edge.
    Box(go, Vector3(0, -1073741632.0f, 0.1f), Vector3(width, 2147483648.0f, 1));
}

// The target is the sprite's object, not the object with the button, so a caption or icon beside
// that sprite keeps its own colour when the state changes.
void PushButton(engine::GameObject* go, engine::GameObject* target) {
    engine::Handle<uikit::UIPushButton> push = go->AddComponent<uikit::UIPushButton>();
    push->tintTarget = target;
    // The normal sprite is the same for every target, so a builder that puts another sprite on its
    // target must keep the two in step.
    push->SetNormalSprite(ChatViewUtil::kButtonSprite);
    push->SetDefaultColor(engine::Color(1, 1, 1, 1));
    // Colour parts run from 0 to 1. The float divisor matters: 132 / 255 in whole numbers would
    // give 0.
    push->hoverColor = engine::Color(132 / 255.0f, 248 / 255.0f, 116 / 255.0f, 1);
    push->pressedColor = engine::Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1);
    push->disabledColor = engine::Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1);
}

// A badge starts hidden and is then handed to the registry, if there is one, so that code with
// something to show can find it and switch it on.
void Badge(engine::GameObject* badge) {
    badge->SetActive(false);
    if (IChatViewParts* p = Parts()) p->AddBadge(badge);
}

}  // namespace

engine::GameObject* ChatViewUtil::BuildHiddenLayer(engine::Transform* parent) {
    engine::GameObject* layer = NewObject(kHiddenLayerName, parent);
    Holder(layer, 5);
    // Switched off last, after its body and panel are in place. The caller gets an inactive object
    // and must activate it before anything under it shows.
    layer->SetActive(false);
    return layer;
}

// Two nested objects: the root has the collider and a panel at depth 5, the inner one has the
// background and the button in a panel at depth 6. The background's top left pivot at (-50, 19)
// lets it grow right and down while its upper left corner stays put.
engine::GameObject* ChatViewUtil::BuildBarWithButton(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kBarName, parent, Vector3(30, -206, 0));
    engine::GameObject* inner = NewObject(kBarInnerName, root->transform());
    Sprite(inner, kPanelSprite, UIAssets::GetAtlasC(), 360, 40, kBackgroundPart, Pivot::TopLeft)
        ->transform()
        ->SetLocalPosition(Vector3(-50, 19, 0));
    // The button lies on the bar's background, which grows under it with a
    // line of two or three rows.
    uikit::UIAtlasSprite* button =
        Button(inner, kButtonSprite, UIAssets::GetAtlasB(), -26, -2, 45, 36, Pivot::Center, 1);
    // The background spans x -50 to 310 and the button x -48.5 to -3.5, so they overlap; z -1 sets
    // the button apart from the background at z 0.
    button->transform()->SetLocalPosition(Vector3(-26, -2, -1));
    Relay(button->gameObject());
    Holder(inner, 6);
    Relay(inner);
    Box(root, Vector3(-44, -96, 0), Vector3(360, 40, 1));
    Holder(root, 5);
    Relay(root);
    return root;
}

// This is the one builder here without a parent: the object is made at the scene's top level, and
// the caller decides where it goes.
engine::GameObject* ChatViewUtil::BuildFixedScrollArea() {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kFixedAreaName);
    const Vector4 region(6, -6, 712, 298);
    // The false leaves out the contents relay and the bar visibility, since this area holds no
    // content object of its own.
    ScrollSetup(go.get(), region, 4, 0, false);
    // Must follow ScrollSetup, which sets the offset to zero. Panel finds the same panel again, so
    // only the offset changes.
    Panel(go.get(), 0)->SetClipOffset(0, -10);
    Kinematic(go.get());
    // A second panel with the same clipping.
    engine::Handle<uikit::UIRenderPanel> second = go->AddComponent<uikit::UIRenderPanel>();
    // Added directly, because Panel would return the first one. Region, softness and offset repeat
    // the first panel's values and have to be changed together with them; the depth is left as the
    // component sets it.
    second->SetClipping(uikit::PanelClipping::SoftEdge);
    second->SetClipOffset(0, -10);
    second->SetClipSoftness(4, 4);
    second->SetBaseClipRegion(region);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(Vector3(0, 0, 0));
    return go.get();
}

// Two nested clip areas: cx, cy, cw and ch are the region of the inner, draggable content at depth
// 7, while ox, oy, ow and oh are that of the outer root at depth 6.
engine::GameObject* ChatViewUtil::BuildScrollArea(engine::Transform* parent, const std::string& name, float cx,
                                                  float cy, float cw, float ch, float ox, float oy, float ow,
                                                  float oh) {
    engine::GameObject* root = NewObject(name, parent, Vector3(0, 0, 0));
    // BuildScrollBar looks for a direct child with this name to connect its bar, so name and level
    // must stay as they are.
    engine::GameObject* contentObject = NewObject(kContentName, root->transform(), Vector3(33, -21, 0));
    Kinematic(contentObject);
    EndlessCollider(contentObject, 895);
    ScrollSetup(contentObject, Vector4(cx, cy, cw, ch), 4, 7);
    uikit::UIRenderPanel* outer = Panel(root, 6);
    outer->SetClipOffset(0, 0);
    outer->SetClipSoftness(4, 4);
    outer->SetBaseClipRegion(Vector4(ox, oy, ow, oh));
    Kinematic(root);
    return root;
}

// Expects the root made by BuildScrollArea and must run after it, because the bar is tied to the
// drag panel of that root's content child.
engine::GameObject* ChatViewUtil::BuildScrollBar(engine::GameObject* parent) {
    engine::GameObject* root = NewObject(kScrollBarName, parent->transform(), Vector3(469, 20, 0));
    uikit::UIAtlasSprite* back =
        Sprite(root, kBarSprite, UIAssets::GetAtlasA(), 4, 383, kBackgroundPart, Pivot::Center);
    back->SetDepth(1);
    uikit::UIAtlasSprite* fore =
        Sprite(root, kBarFillSprite, UIAssets::GetAtlasA(), 8, 383, "Foreground", Pivot::Center);
    fore->SetDepth(1);
    Kinematic(root);
    Relay(root);
    engine::Handle<uikit::UIScrollBarMeter> bar = root->AddComponent<uikit::UIScrollBarMeter>();
    // Value 0 with bar size 1 is the state of a list that fits completely: at the start, with the
    // fill over the full length.
    bar->SetValue(0);
    bar->SetBarSize(1);
    bar->SetForeground(fore);
    bar->SetBackground(back);
    bar->SetFillDirection(3);
    // Without a content child or a drag panel on it the bar is still built, but nothing drives it.
    if (engine::Transform* area = parent->transform()->Find(kContentName))
        if (auto drag = area->gameObject()->GetComponent<uikit::UILegacyDragPanel>()) drag->verticalBar = bar;
    // Returns the scroll area it was given, not the new bar; the bar has to be found by its name.
    return parent;
}

// BuildListBar relies on this tree: it hangs its bar under the first holder and looks for the line
// template among the children of this root. Pass this root as the parent to BuildLineTemplate, and
// do so before BuildListBar.
engine::GameObject* ChatViewUtil::BuildListHolders(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kListHoldersName, parent);
    for (const char* name : {kListHolderA, kListHolderB}) Kinematic(NewObject(name, root->transform()));
    engine::GameObject* hintObject = NewObject(kListHint, root->transform());
    // The hint gets no text here, only its look, so it shows nothing until a view fills it in.
    engine::Handle<uikit::UILabel> hint = hintObject->AddComponent<uikit::UILabel>();
    UIFactory::SetLabelFont(hint.get());
    hint->SetFontSize(20);
    hint->SetOverflowMethod(2);
    hint->SetAlignment(0);
    hint->SetColor(engine::Color(1, 0, 0, 1));
    hint->SetPivot(Pivot::Center);
    hintObject->transform()->SetLocalPosition(Vector3(269, -165, -2));
    Holder(root, 6);
    return root;
}

engine::GameObject* ChatViewUtil::BuildLineTemplate(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kLineTemplateName, parent);
    // The template stays inactive, as it is a pattern for lines and not a line itself. A copy
    // taken from an inactive object has to be activated by whoever makes it.
    root->SetActive(false);
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(root, kTemplateText, 0, 0, 100, 18, 16);
    Style(label.get(), 16, 1, 2);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    label->SetEffectDistance(engine::Vector2(1, 1));
    label->SetPivot(Pivot::TopLeft);
    label->SetDepth(1);
    // Repeats the size from the creation call after font, overflow and pivot have been set, so 100
    // by 18 is the last size asked for.
    label->SetDimensions(100, 18);
    // The three parts are stacked by depth: the list button at 0, the label at 1 and the icon at
    // 2.
    Sprite(root, kBadgeSprite, UIAssets::GetAtlasB(), 43, 27, "Icon", Pivot::TopLeft)->SetDepth(2);
    Relay(Button(root, kListSprite, UIAssets::GetAtlasA(), 74, -21, 20, 21, Pivot::TopLeft, 0)->gameObject());
    Box(root, Vector3(0, 0, 0), Vector3(1, 1, 1));
    return root;
}

// The small button, the backdrop and the large button panel start hidden; the input row and the
// corner button start visible. Each part but the corner button makes its own panel, with depths 6,
// 9, 6 and 7, next to the 8 of this root.
engine::GameObject* ChatViewUtil::BuildInputBar(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kInputBarName, parent, Vector3(12, 66, 0));
    BuildSmallButton(root->transform());
    BuildBackdrop(root->transform());
    BuildLargeButtonPanel(root->transform());
    BuildInputRow(root->transform());
    BuildCornerButton(root->transform());
    Panel(root, 8);
    Kinematic(root);
    return root;
}

engine::GameObject* ChatViewUtil::BuildSmallButton(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kSmallButtonName, parent, Vector3(436, -292, -1));
    root->SetActive(false);
    Button(root, kPressedSprite, UIAssets::GetAtlasB(), 0, 0, 16, 26, Pivot::Center, 1)
        ->transform()
        ->SetLocalPosition(Vector3(0, 0, 0));
    uikit::UIAtlasSprite* back =
        Sprite(root, kButtonSprite, UIAssets::GetAtlasB(), 66, 36, kBackgroundPart, Pivot::Center);
    back->SetDepth(0);
    Relay(root);
    // Only the background is tinted on hover and press; the icon above it keeps its colour. The
    // button, the relay and the box all sit on the root, so the whole area reacts as one.
    PushButton(root, back->gameObject());
    Holder(root, 6);
    // Wider than the 66 by 36 background and shifted left: it covers x -50.1 to 34.9, about 17
    // units beyond the left edge but only 2 beyond the right, and 4 more above and below.
    Box(root, Vector3(-7.6f, 0, -2), Vector3(85, 44, 0));
    return root;
}

engine::GameObject* ChatViewUtil::BuildBackdrop(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kBackdropName, parent, Vector3(-42, -92, -1));
    // Starts hidden, like the small button; its sprite has depth -5 inside a panel of depth 9.
    root->SetActive(false);
    Button(root, kPanelSprite, UIAssets::GetAtlasA(), -22, -26, 726, 280, Pivot::Center, -5);
    Holder(root, 9);
    return root;
}

engine::GameObject* ChatViewUtil::BuildLargeButtonPanel(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kLargeButtonPanelName, parent, Vector3(6.7f, 15.6f, -1));
    root->SetActive(false);
    Button(root, kButtonSprite, UIAssets::GetAtlasB(), 56, -92, 168, 168, Pivot::Center, 0)
        ->transform()
        ->SetLocalPosition(Vector3(56, -92, -2));
    uikit::UIAtlasSprite* bar =
        Sprite(root, kPanelSprite, UIAssets::GetAtlasB(), 340, 40, kLargeBarName, Pivot::Center);
    bar->transform()->SetLocalPosition(Vector3(50, -310, 0));
    // The collider belongs to the bar and not to the root, and is 4 units taller than the 40 of
    // the sprite, 2 on each side.
    Box(bar->gameObject(), Vector3(0, 0, 0), Vector3(340, 44, 1));
    Relay(bar->gameObject());
    Holder(root, 6);
    return root;
}

engine::GameObject* ChatViewUtil::BuildInputRow(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kInputRowName, parent, Vector3(0, 0, 0));
    Button(root, kBarSprite, UIAssets::GetAtlasB(), -197, -282, 27, 18, Pivot::TopLeft, 9)
        ->transform()
        ->SetLocalPosition(Vector3(-197, -282, -2));
    // Entry i goes with kRoundSprites[i] and kRoundNames[i], so the three lists must keep the same
    // order. On screen they run -400, -329, -260, which leaves 17 and 15 units between the 54 wide
    // colliders.
    const Vector3 places[3] = {Vector3(-260, -290, -1), Vector3(-400, -290, 0), Vector3(-329, -290, 0)};
    for (int i = 0; i < 3; ++i)
        BuildRoundButton(root, kRoundSprites[i], kRoundNames[i], 0, 0, places[i].x, places[i].y, places[i].z);
    // The name passed here goes to the sprite child. BuildTextButton gives its root the same name,
    // so parent and child both carry it, and a search by name has to mind the level.
    BuildTextButton(root->transform(), kTextButtonName, kButtonSprite, UIAssets::GetAtlasB(), 0, 66, 36);
    BuildInputField(root->transform());
    Holder(root, 7);
    return root;
}

// Returns the parent it was given, not the new button, which is reached by its name. The collider
// offset is relative to the button, while x, y and z place the button in the parent.
engine::GameObject* ChatViewUtil::BuildRoundButton(engine::GameObject* parent, const std::string& spriteName,
                                                   const std::string& name, float colliderX, float colliderY, float x,
                                                   float y, float z) {
    uikit::UIAtlasSprite* b = Button(parent, spriteName, UIAssets::GetAtlasB(), 0, 0, 50, 50, Pivot::Center, 4, name);
    b->transform()->SetLocalPosition(Vector3(x, y, z));
    Relay(b->gameObject());
    Box(b->gameObject(), Vector3(colliderX, colliderY, 0), Vector3(54, 50, 0));
    return parent;
}

engine::GameObject* ChatViewUtil::BuildTextButton(engine::Transform* parent, const std::string& spriteObjectName,
                                                  const std::string& spriteName, uikit::UISpriteAtlas* atlas,
                                                  int32_t spriteDepth, int32_t width, int32_t height) {
    engine::GameObject* root = NewObject(kTextButtonName, parent, Vector3(360, -292, -1));
    // A null atlas turns into atlas A here.
    uikit::UIAtlasSprite* sprite = Sprite(root, spriteName, OrA(atlas), width, height, spriteObjectName, Pivot::Center);
    sprite->SetDepth(spriteDepth);
    engine::Handle<uikit::UILabel> label =
        UIFactory::CreateLabel(root, framework::TextTable::GetText(kSendKey), 0, 0, 100, 30, 22);
    Style(label.get(), 22, 2, 2);
    label->SetEffectDistance(engine::Vector2(0.7f, 0.7f));
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    label->SetDepth(1);
    label->SetPivot(Pivot::Center);
    label->gameObject()->SetName(kTextPart);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // The click area is fixed at 80 by 50 and does not follow width and height. With the 66 by 36
    // that BuildInputRow passes it reaches 7 units past the sprite on every side; a larger sprite
    // would need a larger box.
    Box(root, Vector3(0, 0, -0.5f), Vector3(80, 50, 0));
    Relay(root);
    PushButton(root, sprite->gameObject());
    return root;
}

// The root holds the collider and the input component, and its child label shows the text. Root,
// label and input must stay connected, as the input writes into exactly the label assigned to it
// below.
engine::GameObject* ChatViewUtil::BuildInputField(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kInputFieldName, parent, Vector3(-169, -292, -1));
    uikit::UIAtlasSprite* back =
        Sprite(root, kPanelSprite, UIAssets::GetAtlasB(), 60, 36, kBackgroundPart, Pivot::Left);
    back->transform()->SetLocalPosition(Vector3(-46, 0, 0));
    if (IChatViewParts* p = Parts()) p->AddInputBackground(back->gameObject());
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(root, "", 0, 0, 280, 24, 20);
    label->gameObject()->SetName(kTextPart);
    Style(label.get(), 20, 1, 0);
    label->SetDepth(2);
    label->SetPivot(Pivot::Left);
    // Replaces the 280 from the creation call. With its left pivot at x 18 the text runs to 478,
    // inside the frame that covers 11 to 481.
    label->SetDimensions(460, 24);
    label->SetMultiLine(true);
    label->transform()->SetLocalPosition(Vector3(18, 0, -1));
    Button(root, kPanelSprite, UIAssets::GetAtlasA(), 11, 16, 470, 32, Pivot::TopLeft, 0);
    // Covers x 12 to 482, nearly the same span as the frame, and with height 36 reaches 2 units
    // above and below its 32, so a click anywhere on the frame hits the field.
    Box(root, Vector3(247, 0, 0), Vector3(470, 36, 0));
    engine::Handle<uikit::UIInput> input = root->AddComponent<uikit::UIInput>();
    input->label = label;
    // Limits the number of characters, not their width; LimitInputWidth is a separate check that
    // counts wide characters double.
    input->characterLimit = 30;
    input->inputType = 0;
    input->keyboardType = 0;
    input->activeTextColor = engine::Color(1, 1, 1, 1);
    input->caretColor = engine::Color(1, 1, 1, 1);
    // Alpha 128 / 255, about one half, keeps the selected text readable under the colour.
    input->selectionColor = engine::Color(132 / 255.0f, 223 / 255.0f, 141 / 255.0f, 128 / 255.0f);
    return root;
}

engine::GameObject* ChatViewUtil::BuildCornerButton(engine::Transform* parent) {
    uikit::UIAtlasSprite* b =
        Button(parent->gameObject(), kListSprite, nullptr, 435, -290, 50, 50, Pivot::Center, 4, kCornerButtonName);
    // Reads the size back from the button, so it must come after Button has set it: 50 by 50 gives
    // a 60 by 60 box, 5 units more on every side.
    Box(b->gameObject(), Vector3(0, 0, 0), Vector3(float(b->GetWidth() + 10), float(b->GetHeight() + 10), 0));
    return b->gameObject();
}

// Sprite and label are both centred on the new object, which stays at its parent's origin; the
// caller places it afterwards. No collider or relay is added, so that plain badges and clickable
// tabs can share this.
engine::GameObject* ChatViewUtil::BuildLabeledSprite(engine::Transform* parent, const std::string& name,
                                                     const std::string& spriteName, uikit::UISpriteAtlas* atlas,
                                                     int32_t spriteDepth, const std::string& text, int32_t fontSize,
                                                     int32_t labelWidth, int32_t labelHeight, int32_t labelDepth,
                                                     int32_t spriteWidth, int32_t spriteHeight) {
    engine::GameObject* go = NewObject(name, parent);
    uikit::UIAtlasSprite* sprite =
        Sprite(go, spriteName, OrA(atlas), spriteWidth, spriteHeight, kBackgroundPart, Pivot::Center);
    sprite->SetDepth(spriteDepth);
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(go, text, 0, 0, labelWidth, labelHeight, 20);
    UIFactory::SetLabelFont(label.get());
    label->SetFontSize(fontSize);
    label->SetOverflowMethod(2);
    label->SetAlignment(0);
    label->SetEffectStyle(0);
    label->SetDepth(labelDepth);
    label->SetPivot(Pivot::Center);
    label->gameObject()->SetName(kTextPart);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    return go;
}

// Tabs and badges are direct children of one root, so a badge does not move along when its tab is
// moved.
engine::GameObject* ChatViewUtil::BuildTabStrip(engine::Transform* parent) {
    engine::GameObject* root = NewObject(kTabStripName, parent, Vector3(0, 112.7f, -1));
    Kinematic(root);
    uikit::UIAtlasSprite* list =
        Button(root, kPanelSprite, UIAssets::GetAtlasB(), -7.1f, -125.7f, 337, 116, Pivot::Center, 1, kListButtonName);
    list->gameObject()->SetActive(false);
    Box(list->gameObject(), Vector3(-0.5f, 0, 0), Vector3(336, 116, 0));
    Relay(list->gameObject());
    uikit::UIAtlasSprite* corner =
        Button(root, kListSprite, UIAssets::GetAtlasA(), 506, 136, 73, 73, Pivot::Center, 0, kCornerName);
    corner->transform()->SetLocalPosition(Vector3(506, 136, -1));
    Box(corner->gameObject(), Vector3(0.5f, -0.5f, 0), Vector3(70, 70, 1));
    Relay(corner->gameObject());

    // Row i belongs to kTabNames[i] and kTabKeys[i], so rows may only be added or moved in all
    // three lists together. The columns lie about 131 units apart, and rows 2 and 6 share the one
    // at x -231.
    struct Tab {
        const char* sprite;
        int32_t w, h;
        float x;
    } tabs[7] = {{kTabSpriteWide, 1120, 480, -362}, {kTabSprite, 112, 44, 292},  {kTabSprite, 112, 44, -231},
                 {kTabSprite, 112, 44, 162},        {kTabSprite, 112, 44, -100}, {kTabSprite, 112, 44, 31},
                 {kTabSprite, 112, 39, -231}};
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* tab =
            BuildLabeledSprite(root->transform(), kTabNames[i], tabs[i].sprite, UIAssets::GetAtlasA(), 0,
                               framework::TextTable::GetText(kTabKeys[i]), 20, 42, 18, 1, tabs[i].w, tabs[i].h);
        // All tabs get the same 112 by 48 click box, whatever sprite size their row gives.
        Box(tab, Vector3(0, 0, -0.5f), Vector3(112, 48, 10));
        Relay(tab);
        tab->transform()->SetLocalPosition(Vector3(tabs[i].x, 74, 0));
    }
    // Each x lies 43 to 45 units right of a tab's centre: 335 belongs to the tab at 292, -55 to
    // the one at -100 and 75 to the one at 31. Move a tab and its badge has to be moved by hand.
    struct BadgeSpec {
        const char* name;
        const char* text;
        int32_t w;
        int32_t labelDepth;
        float x;
    } badges[3] = {{kBadgeName, kBadgeTextA, 22, 2, 335},
                   {kBadgeNameB, kBadgeTextB, 20, 2, -55},
                   {kBadgeNameC, kBadgeTextA, 20, 0, 75}};
    for (const BadgeSpec& b : badges) {
        engine::GameObject* badge = BuildLabeledSprite(root->transform(), b.name, kBadgeSprite, UIAssets::GetAtlasA(),
                                                       1, b.text, 16, 18, 16, b.labelDepth, b.w, 20);
        // At y 85 the badge sits 11 units above the tabs' centre line at 74.
        badge->transform()->SetLocalPosition(Vector3(b.x, 85, 0));
        Badge(badge);
    }
    Panel(root, 7);
    return root;
}

engine::GameObject* ChatViewUtil::BuildBottomAnchor(engine::Transform* parent) {
    engine::GameObject* anchor = NewObject(kBottomAnchorName, parent);
    Kinematic(anchor);
    Box(anchor, Vector3(0, 0, 0), Vector3(1, 1, 1));
    anchor->transform()->SetLocalPosition(Vector3(-1.3f, 0, 0));
    IChatViewParts* parts = Parts();
    // Ten units above the screen's bottom edge at the main scene's scale.
    const float scale = framework::SceneContext::UiScale > 0 ? framework::SceneContext::UiScale : 1.0f;
    // Pixels divided by the scale give UI units, and half the height leads from the centre to the
    // bottom edge: 720 pixels at scale 2 give -180 + 10 = -170. This holds if the parent's origin
    // is the screen's centre. A scale of zero or less counts as 1, which avoids dividing by zero.
    anchor->transform()->SetLocalPosition(Vector3(0, -float(engine::Screen::height()) / (2 * scale) + 10, -1.9f));
    anchor->transform()->SetLocalScale(Vector3(1, 1, 1));
    // Handed over once it is in place. The position is worked out only once here, so a later
    // change of screen size or scale needs a new calculation.
    if (parts != nullptr) parts->AddBottomAnchor(anchor);
    return anchor;
}

engine::GameObject* ChatViewUtil::BuildStripButton(engine::GameObject* parent, const std::string& name, float x,
                                                   float y, float z) {
    engine::GameObject* root = NewObject(name, parent->transform());
    // The root takes its parent's layer explicitly, as BuildListBar does too, because attaching it
    // to the parent is not relied on for that.
    root->SetLayer(parent->layer());
    root->transform()->SetLocalPosition(Vector3(x, y, z));
    Button(root, kTabSprite, UIAssets::GetAtlasA(), 0, 0, 79, 45, Pivot::TopLeft, 0)
        ->transform()
        ->SetLocalPosition(Vector3(0, 0, 0));
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(root, "", 35, -23, 72, 30, 20);
    // The text is left empty for the view to fill in. The badge below has a child of the same name
    // one level deeper, so look for this label among the root's direct children.
    label->gameObject()->SetName(kTextPart);
    UIFactory::SetLabelFont(label.get());
    label->SetEffectStyle(0);
    label->SetColor(engine::Color(0, 0, 0, 1));
    label->SetEffectDistance(engine::Vector2(1, 1));
    label->SetMultiLine(false);
    label->SetOverflowMethod(0);
    label->SetDimensions(70, 18);
    label->SetDepth(2);
    label->SetFontSize(18);
    label->SetPivot(Pivot::Center);
    label->transform()->SetLocalPosition(Vector3(35, -23, 0));
    engine::GameObject* badge = BuildLabeledSprite(root->transform(), kBadgeName, kBadgeSprite, UIAssets::GetAtlasA(),
                                                   1, kBadgeTextA, 16, 18, 16, 2, 22, 20);
    // The button's background runs from (0, 0) to (79, -45); the 22 by 20 badge at (62, -10)
    // covers x 51 to 73 in its upper right corner.
    badge->transform()->SetLocalPosition(Vector3(62, -10, 0));
    Badge(badge);
    Box(root, Vector3(38, -20, 0), Vector3(75, 40, 1));
    // Registered last, when label, badge and collider are all there to be found.
    if (IChatViewParts* p = Parts()) p->AddStripButton(root);
    return root;
}

engine::GameObject* ChatViewUtil::BuildListBar(engine::Transform* parent, const std::string& text) {
    // Looks for the holder made by BuildListHolders among the direct children. If there is none,
    // the bar goes straight under the given parent.
    engine::Transform* holder = parent->Find(kListHolderA);
    if (holder == nullptr) holder = parent;
    engine::GameObject* root = NewObject(kListBarName, holder, Vector3(-353, 135, 0));
    root->SetLayer(holder->gameObject()->layer());
    Sprite(root, kPanelSprite, UIAssets::GetAtlasA(), 573, 36, "BarBackground", Pivot::Center)
        ->transform()
        ->SetLocalPosition(Vector3(380, -2, 0));
    uikit::UIAtlasSprite* close = Sprite(root, kListSprite, UIAssets::GetAtlasA(), 40, 40, kCornerName, Pivot::TopLeft);
    close->transform()->SetLocalPosition(Vector3(670, 17, 0));
    Relay(close->gameObject());
    // The sprite's pivot is its top left corner, so its middle is at (20, -20); with that centre
    // the 40 by 40 box covers the sprite exactly.
    Box(close->gameObject(), Vector3(20, -20, 0), Vector3(40, 40, 0));
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(root, text, 377, -2, 100, 30, 20);
    UIFactory::SetLabelFont(label.get());
    label->SetOverflowMethod(2);
    label->SetAlignment(0);
    label->SetEffectStyle(0);
    label->SetPivot(Pivot::Center);
    label->transform()->SetLocalPosition(Vector3(377, -2, -1));
    engine::GameObject* list = NewObject(kListName, root->transform(), Vector3(383, -174, 0));
    list->SetLayer(root->layer());
    // ScrollSetup finds this same panel and sets depth 8 again, so the list ends up with a single
    // panel.
    Panel(list, 8);
    ScrollSetup(list, Vector4(-3, 0, 896, 308), 5, 8);
    EndlessCollider(list, 902);
    // The template is a sibling of the holder, a child of the BuildListHolders root. It is null
    // when the holder has no parent or the template was not built before, and that null is passed
    // on to the registry.
    engine::Transform* lineTemplate = holder->parent() != nullptr ? holder->parent()->Find(kLineTemplateName) : nullptr;
    if (IChatViewParts* p = Parts()) p->AddListBar(root, list, lineTemplate);
    return root;
}

}  // namespace ui
