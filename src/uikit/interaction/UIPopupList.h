// The kit's drop-down list on a clickable object: a click opens a panel of
// item labels below (or above) the object, on a background sprite with a
// highlight behind the item under the pointer; pressing an item selects it
// and announces the new value; clicking again, losing the selection, Escape
// or the choice itself closes it with a short fade.
//
//   popup->items = {"English", "中文"};
//   EventDelegate::Add(&popup->onChange, EventCallback(settings, "OnLanguagePicked"));
//   std::string chosen = UIPopupList::current()->GetValue();   // inside it
//
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace uikit {

class UIPopupList : public engine::MonoBehaviour {
public:
    using UIPopupListCallback = engine::Callback<void(const std::string&)>;

    struct Position {
        static constexpr int Auto = 0, Above = 1, Below = 2;
    };
    static constexpr const char* kChildName = "Drop-down List";
    static constexpr const char* kDefaultFunctionName = "OnSelectionChange";
    static constexpr float kAnimationSeconds = 0.15f;
    static constexpr float kHighlightSeconds = 0.1f;

    engine::Handle<UISpriteAtlas> atlas;
    engine::Handle<UIFont> bitmapFont;
    engine::Handle<engine::Font> trueTypeFont;
    int fontSize = 16;
    int fontStyle = 0;
    std::string backgroundSprite;
    std::string highlightSprite;
    int position = Position::Auto;
    std::vector<std::string> items;
    engine::Vector2 padding{4, 4};
    engine::Color textColor = engine::Color::white;
    engine::Color backgroundColor = engine::Color::white;
    engine::Color highlightColor{0.8823529f, 0.7843137f, 0.5882353f, 1.0f};
    bool isAnimated = true;
    bool isLocalized = false;
    EventDelegateList onChange;
    engine::Handle<engine::GameObject> eventReceiver;
    std::string functionName = kDefaultFunctionName;
    float textScale = 0.0f;             // older font scale
    engine::Handle<UIFont> legacyFont;  // older font field
    engine::Handle<UILabel> textLabel;  // older label that follows the value
    bool useDynamicFont = false;        // the dynamic font is the one in use

    static UIPopupList* current();

    // The selected item; nothing until one is chosen.
    const std::optional<std::string>& GetValue() const { return value_; }
    // Stores it and, when it is something, announces it.
    void SetValue(const std::optional<std::string>& value);
    void SetValue(const std::string& value) { SetValue(std::optional<std::string>(value)); }
    void SetValue(const char* value) { SetValue(std::string(value)); }
    // The older selection pair.
    const std::optional<std::string>& GetSelection() const { return GetValue(); }
    void SetSelection(const std::optional<std::string>& value) { SetValue(value); }
    engine::Object* GetFont() const;
    void SetFont(engine::Object* font);
    bool IsOpen() const { return bool(child_); }
    bool IsValid() const;
    const UIPopupListCallback& GetLegacyCallback() const { return legacyCallback_; }
    void SetLegacyCallback(UIPopupListCallback cb) { legacyCallback_ = std::move(cb); }
    int GetActiveFontSize() const;
    float GetActiveFontScale() const;

    // The open list's parts (null while closed).
    engine::GameObject* GetChild() const { return child_.get(); }
    UIAtlasSprite* GetBackground() const { return background_.get(); }
    UIAtlasSprite* GetHighlight() const { return highlight_.get(); }
    UILabel* GetHighlightedLabel() const { return highlightedLabel_.get(); }
    const std::vector<engine::Handle<UILabel>>& GetLabels() const { return labelList_; }

    void TriggerCallbacks();
    void Show();
    void Close();
    void Highlight(UILabel* label, bool instant);
    void Select(UILabel* label, bool instant);

    void OnEnable() override;
    void OnValidate();
    void Start() override;
    void OnClick() { Show(); }
    void OnSelect(bool selected);
    void OnKey(int key);
    void OnLocalize();

private:
    void OnItemHover(engine::GameObject* go, bool over);
    void OnItemPress(engine::GameObject* go, bool pressed);
    void SetHandlesEvents(bool handles);
    bool HandlesEvents() const;
    void AnimateColor(engine::GameObject* go);
    void AnimatePosition(engine::GameObject* go, bool placeAbove, float bottom);
    void AnimateScale(UIAtlasSprite* background, bool placeAbove, float bottom);

    std::optional<std::string> value_;
    engine::Handle<UIRenderPanel> panel_;
    engine::Handle<engine::GameObject> child_;
    engine::Handle<UIAtlasSprite> background_;
    engine::Handle<UIAtlasSprite> highlight_;
    engine::Handle<UILabel> highlightedLabel_;
    std::vector<engine::Handle<UILabel>> labelList_;
    float bgBorder_ = 0.0f;
    UIPopupListCallback legacyCallback_;
};

}  // namespace uikit
