// The UI factory: static creators that each make one child object under a
// parent, attach one UI component, name it and set it up. The shared assets
// come from UIAssets (the font and the shared atlases A, B, C); without a
// shared font, labels use the engine's default dynamic font. Recycle hands a
// pooled component back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "framework/data/ComponentPool.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {
class UIAtlasSprite;
class UIFont;
class UIInput;
class UILabel;
class UISliderMeter;
class UISpriteAtlas;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

class ButtonView;
class CaptionCheckbox;
class FillBar;
class RatingView;
class GroupedToggle;
class InputField;
class IconCell;
class ItemListView;
class SideTabBar;
class SpriteButton;
class ScalableView;
class GameSprite;
class DropDownSelector;
class ItemDropDown;
class ItemListView;
class ScrollBox;
class SwitchView;
class TabBar;
class TextSlot;
class TextureIconButton;
class TextureView;
class ScaledIconCell;
class CellScrollList;
class CellGroupView;
class RebuildWidget;
class AnchoredWidget;
class TargetHolderWidget;
class TweenParams;
class NamedValueView;
class NumberLabelView;
class NamedChildView;
class SharedInstanceView;
class IntTripleView;

class UIFactory {
public:
    // The name every prefab child is given.
    static constexpr const char* kPrefabName = "Child";

    // A new object under the parent (with the parent's layer) at the local
    // position, rotation reset and scale one; at the scene root without a
    // parent.
    static engine::Handle<engine::GameObject> AddChildAt(engine::GameObject* parent, float x, float y, float z);
    // A label under the parent at (x, y): the shared font, the text, white,
    // depth 1, pivot left, resizing freely, a black shadow, the size and
    // font size given.
    static engine::Handle<uikit::UILabel> CreateLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                      int width, int height, int fontSize);

    // A label as CreateLabel but pivot top-left, clamped content and no
    // shadow.
    static engine::Handle<uikit::UILabel> CreateLabelB(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height, int fontSize);

    // A label as CreateLabel but in the dark text colour (26, 37, 27) / 255
    // and without an effect.
    static engine::Handle<uikit::UILabel> CreateLabelC(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height, int fontSize);

    // A label as CreateLabel (its black shadow) with the
    // two-colour gradient on, white at the top and gold (255, 183, 43) at
    // the bottom.
    static engine::Handle<uikit::UILabel> CreateLabelStyled(engine::GameObject* parent, const std::string& text, int x,
                                                            int y, int width, int height, int fontSize);

    // The name CreateLabelButton and CreateLabelFit give their label, and the
    // markup around the caller's text of the tappable labels (underlined).
    static constexpr const char* kLabelButtonName = "LabelButton";
    static constexpr const char* kLabelTextPrefix = "[u]";
    static constexpr const char* kLabelTextSuffix = "[/u]";
    // The initial text CreateLabelButton starts its label with.
    static constexpr const char* kLabelButtonInitialText = "";
    // A tappable text at (x, y): the marked-up text in pale yellow
    // (255, 247, 153), depth 3, an outline, pivot left, resizing freely, the
    // size and font size given; a box collider over its printed width (the
    // font size plus 10 high) and a new event relay, whose click handler the
    // handler becomes when given.
    static engine::Handle<uikit::UILabel> CreateLabelWithCollider(engine::GameObject* parent, const std::string& text,
                                                                  int x, int y,
                                                                  uikit::UIObjectEventHandler::Callback onClick,
                                                                  int width, int height, int fontSize);
    // A centred tappable text at (x, y, 0), named kLabelButtonName, at the
    // parent's next depth; with a handler a box collider of the label's size
    // and the handler on its event relay.
    static engine::Handle<uikit::UILabel> CreateLabelButton(engine::GameObject* parent, const std::string& text,
                                                            float x, float y,
                                                            uikit::UIObjectEventHandler::Callback onClick = nullptr);
    // A centred caption at (x, y, 0) sized to its text (5 wider), font size
    // 24, spacing 1, an outline and a gold gradient, named kLabelButtonName.
    static engine::Handle<uikit::UILabel> CreateLabelFit(engine::GameObject* parent, const std::string& text, int x,
                                                         int y);
    // The black shadow of the plain labels.
    static void AddEffectStyle(uikit::UILabel* label);
    // The brown outline of a button's caption.
    static void SetButtonLabelEffect(SpriteButton* button);
    // A pixel-perfect sliced sprite of the atlas at (x, y, z) with the depth.
    static engine::Handle<uikit::UILegacySlicedSprite> CreateSpriteAt(engine::GameObject* parent,
                                                                      uikit::UISpriteAtlas* atlas,
                                                                      const std::string& spriteName, float x, float y,
                                                                      float z, int depth);
    static engine::Handle<uikit::UILegacySlicedSprite> CreateSpriteAtB(engine::GameObject* parent,
                                                                       uikit::UISpriteAtlas* atlas,
                                                                       const std::string& spriteName, float x, float y,
                                                                       float z, int depth);
    // The item frame of the first shared atlas at (x, y, 0), scaled to the
    // shared icon size (ProgressItemCellBase's overlay size).
    static constexpr const char* kScaledFrameSprite = "dev_select_frame";
    static engine::Handle<uikit::UILegacySlicedSprite> CreateSpriteScaled(engine::GameObject* parent, float x, float y);

    // A grouped toggle with the caption (label font size 20) on a new child
    // at (x, y, 0).
    static engine::Handle<GroupedToggle> CreateGroupedToggle(engine::GameObject* parent, const std::string& caption,
                                                             int x, int y);
    // A horizontal slider at (x, y, 0): its track (a sliced sprite of the
    // first shared atlas, width x height, with a collider), a fill element
    // 10 narrower and a thumb sprite with a collider; set to value (0..1).
    static engine::Handle<uikit::UISliderMeter> CreateSlider(engine::GameObject* parent, int x, int y, int width,
                                                             int height, const std::string& backgroundSprite,
                                                             const std::string& thumbSprite, float value);
    // A text input on a new object at (x, y, 0), with the input skin's
    // background (top left at the origin) when asked; its label (left pivot,
    // width x height, depth next of the parent's) at the object's origin and
    // its touch area the label's box to the right. The input setting is the
    // input mode 12; no character limit.
    static constexpr const char* kTextInputName = "TextInput";
    static constexpr const char* kTextInputBackgroundName = "TextInputBackground";
    static constexpr const char* kTextInputLabelName = "Label";
    static constexpr int32_t kTextInputMode = 12;
    static engine::Handle<uikit::UIInput> CreateTextInput(engine::GameObject* parent, bool withBackground, int x, int y,
                                                          int width, int height);
    // A caption check box with the caption under the parent at (x, y, 0).
    static engine::Handle<CaptionCheckbox> CreateCaptionCheckbox(engine::GameObject* parent, const std::string& caption,
                                                                 int x, int y);

    // A pixel-perfect atlas sprite named after its sprite, at (x, y), depth
    // 0, sliced when the sprite has a border. Without an atlas the first of
    // the shared atlases A, B, C that holds the sprite is used. A sprite that
    // no atlas holds (also a given atlas without it) is logged and shown as
    // the missing sprite at alpha 0.2, and spriteMissing is set until the
    // next call. With a click handler the object gets the handler on its
    // event relay and a box collider of the sprite's size.
    static engine::Handle<uikit::UIAtlasSprite> CreateButton(engine::GameObject* parent, const std::string& spriteName,
                                                             float x, float y,
                                                             uikit::UIObjectEventHandler::Callback onClick = nullptr,
                                                             uikit::UISpriteAtlas* atlas = nullptr);
    // A new object with a component T under the fifth cached scene object
    // (the second UI root), in its layer; at the scene root (logged) when
    // that object is not there.
    template <class T>
    static engine::Handle<T> CreateWithComponent() {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kDefaultChildName);
        engine::Handle<T> component = go->template AddComponent<T>();
        PlaceUnderFifthCached(go.get());
        return component;
    }
    static void PlaceUnderFifthCached(engine::GameObject* go);
    // A prefab child at (x, y, z) with a new component T.
    template <class T>
    static engine::Handle<T> AddChildComponent(engine::GameObject* parent, float x, float y, float z) {
        return AddChildAt(parent, x, y, z)->template AddComponent<T>();
    }
    // Hands a component back to its class's pool: an accepted one leaves its
    // parent (a root object) and is deactivated; a refused one (the pool is
    // full or the class was never registered) has its object destroyed.
    // True when the pool took it. A null component gives false.
    template <class T>
    static bool Recycle(const engine::Handle<T>& component) {
        if (!component) return false;
        bool accepted = framework::ComponentPool::Put(component);
        engine::GameObject* go = component->gameObject();
        if (accepted) {
            go->transform()->SetParent(nullptr);
            go->SetActive(false);
        } else {
            engine::Object::Destroy(go);
        }
        return accepted;
    }

    // As CreateButton with a filled sprite (type Filled) named
    // kFilledButtonName; a sprite that no atlas holds is an error (logged,
    // nothing made).
    static constexpr const char* kFilledButtonName = "FilledButton";
    static engine::Handle<uikit::UIAtlasSprite> CreateFilledButton(
        engine::GameObject* parent, const std::string& spriteName, float x, float y,
        uikit::UIObjectEventHandler::Callback onClick = nullptr, uikit::UISpriteAtlas* atlas = nullptr);
    // A texture view named kDefaultChildName showing the texture, its size
    // and position given.
    static engine::Handle<TextureView> CreateTextureView(engine::GameObject* parent, const std::string& textureName,
                                                         int x, int y, float z, int width, int height);
    // The scaled icon cell named `name` (press effect on) scaled
    // (scale, scale, 1), with the looks a, b, c from the atlas d at (x, y, z).
    static engine::Handle<ScaledIconCell> CreateIconCellB(engine::GameObject* parent, const std::string& name,
                                                          const std::string& a, const std::string& b,
                                                          const std::string& c,
                                                          uikit::UIObjectEventHandler::Callback onClick,
                                                          const std::string& d, float x, float y, float z, float scale);
    // A cell list named kScrollListName with the default list cell.
    static engine::Handle<CellScrollList> CreateCellScrollList(engine::GameObject* parent);
    // A texture cell showing the named asset, of the size, at (x, y, 0).
    static engine::Handle<CellGroupView> CreateCellGroupView(engine::GameObject* parent, const std::string& name, int x,
                                                             int y, int width, int height);
    // A rebuild widget with the fixed text, at (x, y, z), its int the value.
    static constexpr const char* kRebuildWidgetText = "";
    static engine::Handle<RebuildWidget> CreateRebuildWidget(engine::GameObject* parent, int value, float x, float y,
                                                             float z);
    // A widget keeping the target, at (x, y, 0).
    static engine::Handle<TargetHolderWidget> CreateTargetWidget(engine::GameObject* parent, engine::Value target,
                                                                 int x, int y);
    static engine::Handle<TweenParams> CreateTweenParams(engine::GameObject* parent);
    // An anchored widget named `name` with the extent (p, q) and the ints
    // (a, b, c), at (x, y, 0).
    static engine::Handle<AnchoredWidget> CreateAnchoredWidget(engine::GameObject* parent, const std::string& name,
                                                               int32_t a, int32_t b, int32_t c, int32_t x, int32_t y,
                                                               int32_t p, int32_t q);
    // A new object named `name` at (x, y, z) with a named value view (the
    // value stored) or a named child view.
    static engine::Handle<NamedValueView> CreateNamedChild(engine::GameObject* parent, engine::Value value,
                                                           const std::string& name, float x, float y, float z);
    static engine::Handle<NamedChildView> CreateNamedChildB(engine::GameObject* parent, const std::string& name,
                                                            float x, float y, float z);
    // The registered shared instance view, or a new one at (x, y, 0).
    static engine::Handle<SharedInstanceView> GetOrAddChildComponent(engine::GameObject* parent, int x, int y);
    // A view of three ints (x, y, c) holding the value, at (x, y, 0), named
    // kIntTripleName.
    static constexpr const char* kIntTripleName = "IntTriple";
    static engine::Handle<IntTripleView> CreateIntTripleChild(engine::GameObject* parent, engine::Value value, int x,
                                                              int y, int c);

    // A game sprite at (x, y, z) (shown at z 0) named kDefaultChildName until
    // its atlas arrives; width and height 1 size it from its sprite.
    static engine::Handle<GameSprite> CreateSprite(engine::GameObject* parent, const std::string& spriteName, float x,
                                                   float y, float z, int width, int height);
    static constexpr const char* kDefaultChildName = "UIChild";
    // The object CreateWidget makes for a sprite button.
    static constexpr const char* kWidgetName = "Button";
    // A model view loading the bundle at the path, at (x, y, z); onLoaded
    // runs once the model is in place.
    static engine::Handle<ScalableView> CreateScaledChild(engine::GameObject* parent, const std::string& assetPath,
                                                          float x, float y, float z,
                                                          engine::Callback<void()> onLoaded = nullptr);
    // A sprite button under the parent with the caption, size, position
    // (z -10) and caption font size; the caller sets its style and handlers.
    static engine::Handle<SpriteButton> CreateWidget(engine::GameObject* parent, const std::string& text, int x, int y,
                                                     int width, int height, int fontSize);
    // A level badge at (x, y) showing the value.
    static engine::Handle<RatingView> CreateRatingView(engine::GameObject* parent, int value, int width, int height,
                                                       float x, float y);
    // A fill bar of the given size at (x, y, z), loading its sprite.
    static engine::Handle<FillBar> CreateFillBar(engine::GameObject* parent, const std::string& spriteName, int x,
                                                 int y, int width, int height, float z);

    // A two-state button at (x, y) with the text and size applied at its
    // first update; its label at y -2.
    static engine::Handle<SwitchView> CreateSwitchView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height);
    // A button view at (x, y) with the text, its size applied at the first update.
    static engine::Handle<ButtonView> CreateButtonView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height);
    // The same with a PictureButtonView: the path is its icon.
    static engine::Handle<ButtonView> CreatePictureButtonView(engine::GameObject* parent, const std::string& path,
                                                              int x, int y, int width, int height);
    // A text entry at (x, y), its size applied at the first update.
    static constexpr const char* kInputFieldName = "InputField";
    static engine::Handle<InputField> CreateInputField(engine::GameObject* parent, int x, int y, int width, int height);
    // The same for several lines of text.
    static engine::Handle<InputField> CreateInputFieldB(engine::GameObject* parent, int x, int y, int width,
                                                        int height);
    // A side tab bar with nothing registered yet.
    static engine::Handle<SideTabBar> CreateSideTabBar(engine::GameObject* parent);
    // A tab bar with nothing registered yet.
    static engine::Handle<TabBar> CreateTabBar(engine::GameObject* parent);
    // An item list view at (x, y) with the default list cell.
    static constexpr const char* kScrollListName = "ScrollList";
    static engine::Handle<ItemListView> CreateScrollList(engine::GameObject* parent, int x, int y);
    // --- creators of the code-built widgets (ui/widgets, ui/grid)
    // An icon cell named `name` under the parent at (x, y, -10) with the
    // looks (normal a, selected b, disabled c) from the atlas d; with
    // pressEffect its object scales while pressed (a UIPressScale).
    static engine::Handle<IconCell> CreateIconCell(engine::GameObject* parent, const std::string& name,
                                                   const std::string& a, const std::string& b, const std::string& c,
                                                   int x, int y, uikit::UIObjectEventHandler::Callback onClick,
                                                   const std::string& d, bool pressEffect);
    // A drop-down selector at (x, y) holding the entries, set up with
    // (x, y, z), named kDropDownSelectorName.
    static engine::Handle<DropDownSelector> CreateDropDownSelector(engine::GameObject* parent,
                                                                   std::vector<engine::Value> entries, int32_t x,
                                                                   int32_t y, int32_t z);
    static constexpr const char* kDropDownSelectorName = "DropDownSelector";
    // An item drop-down list of plain list items, named kDropDownListName.
    static engine::Handle<ItemDropDown> CreateDropDownList(engine::GameObject* parent);
    static constexpr const char* kDropDownListName = "DropDownList";
    // A text slot at (x, y, -1) with the normal sprite, size and text.
    static engine::Handle<TextSlot> CreateAt(engine::GameObject* parent, const std::string& text,
                                             const std::string& spriteName, int32_t width, int32_t height, float x,
                                             float y);
    // A texture icon button named objectName at (x, y, 0).
    static engine::Handle<TextureIconButton> CreateTextureIconButton(engine::GameObject* parent,
                                                                     const std::string& objectName,
                                                                     const std::string& normalPath,
                                                                     const std::string& selectedPath,
                                                                     const std::string& disabledPath, int32_t x,
                                                                     int32_t y, int32_t width, int32_t height);
    // A scroll box, named kScrollBoxName; it places and scales itself.
    static engine::Handle<ScrollBox> CreatePartPlacer(engine::GameObject* parent);
    static constexpr const char* kScrollBoxName = "ScrollBox";
    // The kind icon of that number (the kind-icon prefix and the number)
    // from the first shared atlas, pixel-perfect, at (x, y, z).
    static engine::Handle<uikit::UIAtlasSprite> CreateAtlasSprite(engine::GameObject* parent, float x, float y, float z,
                                                                  int32_t kind, int32_t depth);
    // A number field named `name` of the size (width, height) at (x, y); a
    // confirmed number goes to onChange when it is given.
    static engine::Handle<NumberLabelView> CreateNumberLabelView(engine::GameObject* parent, const std::string& name,
                                                                 int32_t width, int32_t height, int32_t x, int32_t y,
                                                                 engine::Callback<void()> onChange = nullptr);

    // The first shared atlas (A, B, C) that holds the sprite, or none.
    static uikit::UISpriteAtlas* SharedAtlasOf(const std::string& spriteName);

    static constexpr const char* kMissingSpriteName = "dev_missing";
    static constexpr const char* kMissingSpriteMessage = "UI factory: no atlas holds the sprite ";
    static bool spriteMissing;

    static void SetSharedFont(uikit::UIFont* font);
    // The shared font on the label, or the engine's default dynamic font.
    static void SetLabelFont(uikit::UILabel* label);
    static uikit::UIFont* sharedFont();
};

}  // namespace ui
