/*
 * Builds ready-made widgets in code: a builder makes a game object, puts it under the caller's
 * parent, adds and configures a component, and returns a handle to it. The label builders share
 * NewLabel and SizeLabel, and several start from CreateLabel and then override single settings.
 * Fonts and default atlases are read from UIAssets at the moment of building, so filling those
 * slots later does not change widgets that already exist. CreateButton also reports through the
 * static spriteMissing, which its next call overwrites.
 */
#include "ui/UIFactory.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "ui/UIAssets.h"
#include "ui/grid/ItemListView.h"
#include "ui/popup/PopupNames.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/CaptionCheckbox.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SideTabBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TabBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// Puts a new object under the parent, on its layer, keeping its own local placement.
engine::Handle<engine::GameObject> PlaceUnder(engine::GameObject* parent, engine::Handle<engine::GameObject> go) {
    // With a null parent the object stays at the scene root and keeps the layer it was created
    // with.
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    return go;
}

}  // namespace

// The game's font wins when its slot is filled. Otherwise the label takes the engine's default
// TrueType font, so labels built before start-up has set a font still have one.
void UIFactory::SetLabelFont(uikit::UILabel* label) {
    if (uikit::UIFont* font = UIAssets::GetFontAlt())
        label->SetBitmapFont(font);
    else
        label->SetTrueTypeFont(engine::Font::GetDefault().get());
}

// Tells whether the latest CreateButton call had to use the placeholder sprite. Read it directly
// after that call: CreateSlider builds its thumb through CreateButton and so changes the flag too.
bool UIFactory::spriteMissing = false;

// Writes the same slot that SetLabelFont reads, so the new font applies to labels built from now
// on. Existing labels are not visited.
void UIFactory::SetSharedFont(uikit::UIFont* font) { UIAssets::SetFont(font); }
uikit::UIFont* UIFactory::sharedFont() { return UIAssets::GetFontAlt(); }

engine::Handle<engine::GameObject> UIFactory::AddChildAt(engine::GameObject* parent, float x, float y, float z) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kPrefabName);
    engine::Transform* t = go->transform();
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        t->SetParent(parent->transform());
    }
    // Rotation, scale and position are written after the parenting, so whatever the move to the
    // parent did to them is overwritten. The child ends at exactly x, y, z in the parent's space,
    // unrotated and at scale 1.
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3(x, y, z));
    return go;
}

namespace {

// The set-up both label kinds share: a white label at depth 1 with the given pivot.
engine::Handle<uikit::UILabel> NewLabel(engine::GameObject* parent, const std::string& text, int x, int y, int pivot) {
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(parent, float(x), float(y), 0);
    engine::Handle<uikit::UILabel> label = go->AddComponent<uikit::UILabel>();
    UIFactory::SetLabelFont(label.get());
    label->SetText(text);
    label->SetColor(engine::Color::white);
    label->SetDepth(1);
    label->SetRawPivot(pivot);
    label->crispness = 0;
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return label;
}

// The position is written last, so a shift caused by the new dimensions or font size does not
// survive: with x 10 and y -20 the label ends at (10, -20, 0).
void SizeLabel(uikit::UILabel* label, int x, int y, int width, int height, int fontSize) {
    label->SetDimensions(width, height);
    label->SetFontSize(fontSize);
    label->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
}

}  // namespace

// The base of several other label builders, so a change here reaches CreateLabelC,
// CreateLabelStyled, CreateLabelButton and CreateLabelFit as well. With free resizing, width and
// height are only starting values and the box follows the text. The left pivot makes x the left
// edge of the text.
engine::Handle<uikit::UILabel> UIFactory::CreateLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                      int width, int height, int fontSize) {
    engine::Handle<uikit::UILabel> label = NewLabel(parent, text, x, y, uikit::UIElementPivot::Left);
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeFreely);
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    SizeLabel(label.get(), x, y, width, height, fontSize);
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelB(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height, int fontSize) {
    // Here the box is fixed and the text shrinks to fit it, the reverse of CreateLabel. With the
    // top-left pivot, x and y name the box's upper left corner. No effect style is set.
    engine::Handle<uikit::UILabel> label = NewLabel(parent, text, x, y, uikit::UIElementPivot::TopLeft);
    label->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    SizeLabel(label.get(), x, y, width, height, fontSize);
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelC(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height, int fontSize) {
    engine::Handle<uikit::UILabel> label = CreateLabel(parent, text, x, y, width, height, fontSize);
    // Takes back the shadow that CreateLabel has just set. The shadow's colour stays stored on the
    // label, so switching the style on again later brings back a black effect.
    label->SetEffectStyle(uikit::UILabel::Effect::None);
    label->SetColor(engine::Color(26.0f / 255.0f, 37.0f / 255.0f, 27.0f / 255.0f, 1.0f));
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelStyled(engine::GameObject* parent, const std::string& text, int x,
                                                            int y, int width, int height, int fontSize) {
    engine::Handle<uikit::UILabel> label = CreateLabel(parent, text, x, y, width, height, fontSize);
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    // The effect calls above repeat what CreateLabel already did; the gradient is the real
    // difference. It runs from white at the top to red 1, green 183/255 (about 0.72), blue 43/255
    // (about 0.17) at the bottom, an orange.
    label->SetGradient(true);
    label->SetGradientTop(engine::Color(1, 1, 1, 1));
    label->SetGradientBottom(engine::Color(1.0f, 183 / 255.0f, 43 / 255.0f, 1.0f));
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelWithCollider(engine::GameObject* parent, const std::string& text,
                                                                  int x, int y,
                                                                  uikit::UIObjectEventHandler::Callback onClick,
                                                                  int width, int height, int fontSize) {
    engine::Handle<uikit::UILabel> label =
        NewLabel(parent, kLabelTextPrefix + text + kLabelTextSuffix, x, y, uikit::UIElementPivot::Left);
    // Colour and depth replace the white and the depth of 1 that NewLabel gave, so these calls
    // have to come after it.
    label->SetColor(engine::Color(1.0f, 247 / 255.0f, 153 / 255.0f, 1.0f));
    label->SetDepth(3);
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeFreely);
    label->SetEffectStyle(uikit::UILabel::Effect::Outline);
    SizeLabel(label.get(), x, y, width, height, fontSize);
    // Measured only after SizeLabel, because the printed width depends on the font size. It
    // includes the effect of the prefix and suffix put around the text.
    const float printed = label->GetPrintedSize().x;
    engine::GameObject* go = label->gameObject();
    engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
    // The left pivot puts the object's origin at the text's left edge, so the box has to be moved
    // right by half its width. A printed width of 120 at font size 20 gives a centre of 60 and a
    // box of 120 by 30. The box is measured once; a caller that changes the text later has to
    // resize it.
    box->SetCenter(engine::Vector3(printed / 2, 0, 0));
    box->SetSize(engine::Vector3(printed, float(fontSize + 10), 0));
    // A relay of its own, even without a handler.
    engine::Handle<uikit::UIEventRelay> relay = go->AddComponent<uikit::UIEventRelay>();
    if (onClick) relay->onClick = std::move(onClick);
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelButton(engine::GameObject* parent, const std::string& text,
                                                            float x, float y,
                                                            uikit::UIObjectEventHandler::Callback onClick) {
    // Position, size and text are provisional: the label is built at the origin with a starting
    // text, and the real text, depth, pivot and position follow below.
    engine::Handle<uikit::UILabel> label = CreateLabel(parent, kLabelButtonInitialText, 0, 0, 100, 30, 20);
    // Over what the parent holds, whether or not it shows yet.
    label->SetDepth(uikit::UITools::NextWidgetDepthAsShown(parent));
    engine::GameObject* go = label->gameObject();
    go->SetName(kLabelButtonName);
    label->SetText(kLabelTextPrefix + text + kLabelTextSuffix);
    label->SetAlignment(2);
    label->SetPivot(uikit::UIElementPivot::Center);
    // Set after the change from the left to the centre pivot, so x and y name the label's middle.
    go->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    // Only a label with a handler gets a collider and a relay from here. The size is read after
    // the final text is set, so the box matches that text and not the initial one, and the centre
    // pivot lets the box sit at the origin.
    if (onClick) {
        engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
        box->SetCenter(engine::Vector3(0, 0, 0));
        box->SetSize(engine::Vector3(float(label->GetWidth()), float(label->GetHeight()), 0));
        uikit::UIEventRelay::Get(go)->onClick = std::move(onClick);
    }
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelFit(engine::GameObject* parent, const std::string& text, int x,
                                                         int y) {
    engine::Handle<uikit::UILabel> label = CreateLabel(parent, text, x, y, 100, 30, 20);
    // Font size and letter spacing both change the printed size, so they are set before it is
    // measured. The 20 passed to CreateLabel is replaced by 24.
    label->SetFontSize(24);
    label->SetSpacingX(1);
    const engine::Vector2 printed = label->GetPrintedSize();
    // The width gets 5 units of slack, the height none. nearbyint rounds halves to the even
    // neighbour in the default rounding mode, so a printed size of 100.5 by 24 gives 105 by 24.
    label->SetDimensions(int(std::nearbyint(printed.x)) + 5, int(std::nearbyint(printed.y)));
    label->SetText(text);
    label->SetGradient(true);
    label->SetPivot(uikit::UIElementPivot::Center);
    label->gameObject()->SetName(kLabelButtonName);
    label->SetEffectStyle(uikit::UILabel::Effect::Outline);
    label->SetGradientTop(engine::Color(1.0f, 0.9f, 0.8f, 1.0f));
    label->SetGradientBottom(engine::Color(1.0f, 0.7f, 0.0f, 1.0f));
    // Written again because the pivot was moved to the centre after CreateLabel placed the label;
    // x and y therefore name its middle here, not its left edge.
    label->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    return label;
}

// Gives an existing label the same black shadow that CreateLabel applies; the text colour and any
// gradient stay as they are.
void UIFactory::AddEffectStyle(uikit::UILabel* label) {
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
}

void UIFactory::SetButtonLabelEffect(SpriteButton* button) {
    button->SetLabelEffect(2, 0.37647f, 0.14118f, 0.0f, 1.0f);
}

engine::Handle<uikit::UILegacySlicedSprite> UIFactory::CreateSpriteAt(engine::GameObject* parent,
                                                                      uikit::UISpriteAtlas* atlas,
                                                                      const std::string& spriteName, float x, float y,
                                                                      float z, int depth) {
    engine::Handle<uikit::UILegacySlicedSprite> sprite =
        AddChildComponent<uikit::UILegacySlicedSprite>(parent, x, y, z);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(spriteName);
    // Runs after atlas and sprite name are set, since the natural size comes from that sprite. The
    // position is then written again so that the caller's exact x, y and z win over any adjustment
    // made here.
    sprite->MakePixelPerfect();
    sprite->transform()->SetLocalPosition(engine::Vector3(x, y, z));
    sprite->SetDepth(depth);
    return sprite;
}

engine::Handle<uikit::UILegacySlicedSprite> UIFactory::CreateSpriteAtB(engine::GameObject* parent,
                                                                       uikit::UISpriteAtlas* atlas,
                                                                       const std::string& spriteName, float x, float y,
                                                                       float z, int depth) {
    // Forwards its arguments unchanged, so both names build the same sprite and a change to
    // CreateSpriteAt changes both.
    return CreateSpriteAt(parent, atlas, spriteName, x, y, z, depth);
}

engine::Handle<uikit::UILegacySlicedSprite> UIFactory::CreateSpriteScaled(engine::GameObject* parent, float x,
                                                                          float y) {
    engine::Handle<engine::GameObject> go = AddChildAt(parent, 0, 0, 0);
    go->SetName(kDefaultChildName);
    engine::Handle<uikit::UILegacySlicedSprite> sprite = go->AddComponent<uikit::UILegacySlicedSprite>();
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    sprite->SetAtlas(UIAssets::GetAtlasA());
    sprite->SetSpriteName(kScaledFrameSprite);
    // The scale is copied from the cell class's static overlay sizes at this moment; changing
    // those later does not reach sprites already built.
    go->transform()->SetLocalScale(
        engine::Vector3(float(ProgressItemCellBase::overlayWidth), float(ProgressItemCellBase::overlayHeight), 0));
    go->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    // Runs last here, after scale and position, whereas CreateSpriteAt writes the position once
    // more afterwards. Whatever this call adjusts is what the caller gets.
    sprite->MakePixelPerfect();
    return sprite;
}

engine::Handle<GroupedToggle> UIFactory::CreateGroupedToggle(engine::GameObject* parent, const std::string& caption,
                                                             int x, int y) {
    engine::Handle<engine::GameObject> go = AddChildAt(parent, float(x), float(y), 0);
    go->SetName(popup::kGroupedToggleName);
    engine::Handle<GroupedToggle> toggle = go->AddComponent<GroupedToggle>();
    // Set ahead of the caption, so the size is already in place when SetText runs.
    toggle->labelFontSize = 20;
    toggle->SetText(caption);
    return toggle;
}

engine::Handle<uikit::UISliderMeter> UIFactory::CreateSlider(engine::GameObject* parent, int x, int y, int width,
                                                             int height, const std::string& backgroundSprite,
                                                             const std::string& thumbSprite, float value) {
    // The slider component, the background sprite and the track's collider share one object; the
    // fill and the thumb are children of it. Moving or hiding that object therefore takes the
    // whole slider along.
    engine::Handle<uikit::UISliderMeter> slider =
        AddChildComponent<uikit::UISliderMeter>(parent, float(x), float(y), 0);
    engine::GameObject* go = slider->gameObject();
    go->SetName(popup::kSliderName);
    engine::Handle<uikit::UIAtlasSprite> back = go->AddComponent<uikit::UIAtlasSprite>();
    back->SetAtlas(UIAssets::GetAtlasA());
    back->SetSpriteName(backgroundSprite);
    back->SetSpriteType(uikit::UISpriteType::Sliced);
    back->SetDimensions(width, height);
    uikit::UITools::AddBoxCollider(go);
    engine::Handle<uikit::UIElement> fill = AddChildComponent<uikit::UIElement>(go, 0, 0, 0);
    // The fill is 10 units narrower than the track: a width of 200 gives a fill of 190. A width of
    // 10 or less leaves no room for a fill.
    fill->SetDimensions(width - 10, height);
    fill->SetDepth(1);
    slider->SetForeground(fill.get());
    // An unknown thumb sprite does not fail: CreateButton puts its faint placeholder there. No
    // click handler is passed, so the thumb's collider is added separately below.
    engine::Handle<uikit::UIAtlasSprite> thumb = CreateButton(go, thumbSprite, 0, 0);
    thumb->SetDepth(1);
    uikit::UITools::AddBoxCollider(thumb->gameObject());
    slider->thumb = thumb->transform();
    slider->SetBackground(back.get());
    // The value comes last, once fill, thumb and background are attached, so that all of them are
    // there when it is applied.
    slider->SetValue(value);
    return slider;
}

engine::Handle<uikit::UIInput> UIFactory::CreateTextInput(engine::GameObject* parent, bool withBackground, int x, int y,
                                                          int width, int height) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kTextInputName);
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        go->SetLayer(parent->layer());
    }
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    // Without a background the field has no sprite of its own, but label, input and collider are
    // built all the same.
    if (withBackground) {
        engine::Handle<uikit::UILegacySlicedSprite> back =
            uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(go.get());
        back->gameObject()->SetName(kTextInputBackgroundName);
        back->SetAtlas(UIAssets::GetAtlasA());
        back->SetSpriteName(LiteralTable::Get(LiteralTable::kInputSkin, LiteralTable::kNormal));
        back->SetPivot(uikit::UIElementPivot::TopLeft);
        back->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    engine::Handle<uikit::UIInput> input = go->AddComponent<uikit::UIInput>();
    input->keyboardType = kTextInputMode;
    engine::Handle<uikit::UILabel> label = AddChildComponent<uikit::UILabel>(go.get(), 0, 0, 0);
    label->gameObject()->SetName(kTextInputLabelName);
    // Over the field's background, whether or not the parent shows yet.
    label->SetDepth(uikit::UITools::NextWidgetDepthAsShown(parent));
    input->label = label;
    engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
    // The box starts at the field's origin and reaches to the right, matching the label's left
    // pivot, so x is the field's left edge and y its vertical middle. The division is an integer
    // one: a width of 101 gives a centre of 50, and the box spans -0.5 to 100.5.
    box->SetCenter(engine::Vector3(float(width / 2), 0, 1));
    box->SetSize(engine::Vector3(float(width), float(height), 1));
    SetLabelFont(label.get());
    label->SetPivot(uikit::UIElementPivot::Left);
    label->SetDimensions(width, height);
    // Placement is restated after the pivot and the dimensions have been changed, so the label
    // sits at the field's origin whatever those calls did to it.
    label->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    label->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    label->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    return input;
}

engine::Handle<CaptionCheckbox> UIFactory::CreateCaptionCheckbox(engine::GameObject* parent, const std::string& caption,
                                                                 int x, int y) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kCaptionCheckboxName);
    engine::Handle<CaptionCheckbox> box = go->AddComponent<CaptionCheckbox>();
    box->SetText(caption);
    // The caption is set while the object is still at the scene root; layer and parent follow. A
    // null parent is allowed and leaves the object at the root with its own layer.
    if (parent != nullptr) go->SetLayer(parent->layer());
    go->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return box;
}

// Searches A, then B, then C and returns the first atlas that has the sprite, so a name found in
// both A and C resolves to A. Empty slots are skipped, and null means that no shared atlas knows
// the name.
uikit::UISpriteAtlas* UIFactory::SharedAtlasOf(const std::string& spriteName) {
    for (uikit::UISpriteAtlas* a : {UIAssets::GetAtlasA(), UIAssets::GetAtlasB(), UIAssets::GetAtlasC()})
        if (a != nullptr && a->GetSprite(spriteName)) return a;
    return nullptr;
}

engine::Handle<uikit::UIAtlasSprite> UIFactory::CreateButton(engine::GameObject* parent, const std::string& spriteName,
                                                             float x, float y,
                                                             uikit::UIObjectEventHandler::Callback onClick,
                                                             uikit::UISpriteAtlas* atlas) {
    // Cleared at the start of each call, so a failure from an earlier button does not carry over.
    spriteMissing = false;
    std::string name = spriteName;
    if (atlas == nullptr) atlas = SharedAtlasOf(spriteName);
    // A given atlas without the sprite takes the missing-sprite path too
    // rather than failing on the absent record.
    uikit::SpriteRecordRef record = atlas != nullptr ? atlas->GetSprite(spriteName) : nullptr;
    // Covers both an unknown name and the case of no atlas at all. The placeholder comes from
    // atlas A, and the object is named after it, so the requested name shows up only in the log.
    // If A is empty or lacks the placeholder, the record stays null and the object is still built
    // and returned.
    if (record == nullptr) {
        engine::Debug::Log(std::string(kMissingSpriteMessage) + spriteName);
        name = kMissingSpriteName;
        atlas = UIAssets::GetAtlasA();
        spriteMissing = true;
        record = atlas != nullptr ? atlas->GetSprite(name) : nullptr;
    }
    engine::Handle<engine::GameObject> go = AddChildAt(parent, x, y, 0);
    engine::Handle<uikit::UIAtlasSprite> sprite = go->AddComponent<uikit::UIAtlasSprite>();
    // Sprites with a border are drawn sliced, so resizing the button later stretches the middle
    // and leaves the corners undistorted.
    if (record != nullptr && record->HasBorder()) sprite->SetSpriteType(uikit::UISpriteType::Sliced);
    sprite->SetDepth(0);
    go->SetName(name);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    // The placeholder is drawn at 20 percent opacity, which sets it apart from a sprite that was
    // found.
    if (spriteMissing) sprite->SetAlpha(0.2f);
    // Without a handler the result is a plain picture with no collider. The box is sized after
    // MakePixelPerfect, so it starts at the sprite's natural size, and autoResizeBoxCollider keeps
    // it in step when the sprite is resized later.
    if (onClick) {
        uikit::UIEventRelay::Get(go.get())->onClick = std::move(onClick);
        engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(float(sprite->GetWidth()), float(sprite->GetHeight()), 0));
        sprite->autoResizeBoxCollider = true;
    }
    return sprite;
}

engine::Handle<GameSprite> UIFactory::CreateSprite(engine::GameObject* parent, const std::string& spriteName, float x,
                                                   float y, float z, int width, int height) {
    engine::Handle<GameSprite> sprite = AddChildComponent<GameSprite>(parent, x, y, z);
    sprite->gameObject()->SetName(kDefaultChildName);
    sprite->SetSize(width, height);
    sprite->SetSpriteName(spriteName);
    sprite->SetLocalPosition(x, y, 0);
    // A size of 1 by 1 is the marker for the sprite's natural size. Both values have to be 1: a
    // request for 1 by 20 is kept as a thin line. It comes after the sprite name, which decides
    // the natural size.
    if (width == 1 && height == 1) sprite->MakePixelPerfect();
    return sprite;
}

engine::Handle<SpriteButton> UIFactory::CreateWidget(engine::GameObject* parent, const std::string& text, int x, int y,
                                                     int width, int height, int fontSize) {
    engine::Handle<engine::GameObject> go = PlaceUnder(parent, engine::GameObject::Create(kWidgetName));
    // The component is added once the object is under its parent and on the parent's layer;
    // CreateSideTabBar does it the other way round.
    engine::Handle<SpriteButton> button = go->AddComponent<SpriteButton>();
    button->SetText(text);
    button->SetSize(width, height);
    button->SetPosition(x, y, -10);
    button->SetFontSize(fontSize);
    return button;
}

engine::Handle<RatingView> UIFactory::CreateRatingView(engine::GameObject* parent, int value, int width, int height,
                                                       float x, float y) {
    engine::Handle<RatingView> view = AddChildComponent<RatingView>(parent, x, y, 0);
    view->gameObject()->SetName(RatingView::kObjectName);
    // These are plain fields written after the component exists, so code that runs while it is
    // being added still sees the class's defaults.
    view->value = value;
    view->width = width;
    view->height = height;
    return view;
}

engine::Handle<FillBar> UIFactory::CreateFillBar(engine::GameObject* parent, const std::string& spriteName, int x,
                                                 int y, int width, int height, float z) {
    engine::Handle<engine::GameObject> go = PlaceUnder(parent, engine::GameObject::Create(kDefaultChildName));
    engine::Handle<FillBar> bar = go->AddComponent<FillBar>();
    bar->SetSize(width, height);
    bar->SetSpriteName(spriteName);
    bar->SetPosition(float(x), float(y), z);
    return bar;
}

engine::Handle<ScalableView> UIFactory::CreateScaledChild(engine::GameObject* parent, const std::string& assetPath,
                                                          float x, float y, float z,
                                                          engine::Callback<void()> onLoaded) {
    engine::Handle<engine::GameObject> go = PlaceUnder(parent, engine::GameObject::Create());
    engine::Handle<ScalableView> view = go->AddComponent<ScalableView>();
    // The callback is stored before the path is set, so a load that finishes at once still finds
    // it.
    view->onLoaded = std::move(onLoaded);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    view->SetAssetPath(assetPath);
    view->SetLocalPosition(x, y, z);
    return view;
}

engine::Handle<SwitchView> UIFactory::CreateSwitchView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height) {
    engine::Handle<SwitchView> view = AddChildComponent<SwitchView>(parent, 0, 0, 0);
    view->SetText(text);
    view->SetSize(width, height);
    view->SetPosition(x, y, 0, -2);
    return view;
}

engine::Handle<TabBar> UIFactory::CreateTabBar(engine::GameObject* parent) {
    return AddChildComponent<TabBar>(parent, 0, 0, 0);
}

// The object must not be null, since both outcomes use it. When the holder is not found, only a
// warning is logged and the object's parent and layer stay untouched. When it is found, the object
// keeps its local placement under the holder.
void UIFactory::PlaceUnderFifthCached(engine::GameObject* go) {
    engine::GameObject* holder = GameObjectUtil::FindCached5();
    if (holder == nullptr) {
        engine::Debug::LogWarning(std::string("UI factory: no ") + GameObjectUtil::kFixedNames[5] + " for " +
                                  go->name() + "; it stays at the scene root");
        return;
    }
    go->SetLayer(holder->layer());
    go->transform()->SetParent(holder->transform(), false);
}

engine::Handle<ItemListView> UIFactory::CreateScrollList(engine::GameObject* parent, int x, int y) {
    engine::Handle<ItemListView> list = AddChildComponent<ItemListView>(parent, 0, 0, 0);
    list->gameObject()->SetName(kScrollListName);
    // The list leaves here with ListItemView as its cell type, so a caller that wants other cells
    // has to set the type again.
    list->SetCellType<ListItemView>();
    list->SetPosition(x, y, 0);
    return list;
}

namespace {

// The last step both button builders share. It sees only the base type, so the text it passes on
// may be a caption or, for a picture button, a path.
engine::Handle<ButtonView> PlaceButtonView(engine::Handle<ButtonView> button, const std::string& text, int x, int y,
                                           int width, int height) {
    button->SetSize(width, height);
    button->SetText(text);
    button->SetPosition(float(x), float(y), 0);
    return button;
}

}  // namespace

engine::Handle<ButtonView> UIFactory::CreateButtonView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height) {
    return PlaceButtonView(AddChildComponent<ButtonView>(parent, 0, 0, 0), text, x, y, width, height);
}

engine::Handle<ButtonView> UIFactory::CreatePictureButtonView(engine::GameObject* parent, const std::string& path,
                                                              int x, int y, int width, int height) {
    // The path travels through the same SetText call as a caption, and the handle is converted to
    // the base type on the way in.
    return PlaceButtonView(AddChildComponent<PictureButtonView>(parent, 0, 0, 0), path, x, y, width, height);
}

engine::Handle<SideTabBar> UIFactory::CreateSideTabBar(engine::GameObject* parent) {
    // A plain child keeping the engine's default name; the bar scales itself as it builds.
    engine::Handle<engine::GameObject> go = engine::GameObject::Create();
    engine::Handle<SideTabBar> bar = go->AddComponent<SideTabBar>();
    // Parenting comes after the component is added. PlaceUnder keeps the local values, so a scale
    // the bar has given itself by then is not lost, as it would be if the scale were reset here.
    PlaceUnder(parent, go);
    return bar;
}

namespace {

// T has to be InputField or derive from it. The object carries the full T component, while the
// caller gets a handle to its base, so both input builders return the same type.
template <class T>
engine::Handle<InputField> SetUpInputField(engine::GameObject* parent, int x, int y, int width, int height) {
    engine::Handle<T> field = UIFactory::AddChildComponent<T>(parent, 0, 0, 0);
    field->gameObject()->SetName(UIFactory::kInputFieldName);
    field->SetSize(width, height);
    field->SetPosition(x, y, 0);
    return engine::Handle<InputField>(field.get());
}

}  // namespace

engine::Handle<InputField> UIFactory::CreateInputField(engine::GameObject* parent, int x, int y, int width,
                                                       int height) {
    return SetUpInputField<InputField>(parent, x, y, width, height);
}

engine::Handle<InputField> UIFactory::CreateInputFieldB(engine::GameObject* parent, int x, int y, int width,
                                                        int height) {
    // Differs from CreateInputField only in the component type, so changes to name, size or
    // placement belong in SetUpInputField, where they reach both.
    return SetUpInputField<MultiLineInputField>(parent, x, y, width, height);
}

}  // namespace ui
