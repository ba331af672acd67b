// The guide's action popup: a modal prompt the guide raises when a quest
// step reaches the feature the player should use next. It halts the own
// character, marks the scene busy and shows a background, a picture of its
// kind, a model, one or two texts and one action button; the action opens
// the feature's window (kind 1) or sends the choice notification with 1001
// (kind 1001), and the popup goes. The guide's quest hooks raise it
// (GuideSession::OnQuestEvent2 kind 1, OnQuestEvent4 kind 1001).
//
//   GuideActionPopup::Show(1);   // a second Show only halts the player again
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/guide/GuideNames.h"
#include "framework/mvc/Notifications.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScalableView;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// The choice the kind-1001 popup sends, with 1001.
inline constexpr framework::NotificationDef<int32_t> GuideActionChoiceNote{names::kGuideActionChoiceNote};

class GuideActionPopup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kKindWindow = 1, kKindChoice = 1001;
    static constexpr int32_t kOpenCaption = 106009, kOpenText = 106011, kChoiceCaption = 106008, kChoiceText = 106010;
    static void RegisterType();

    static inline engine::Handle<GuideActionPopup> Instance;
    static void Show(int32_t kind);

    int32_t kind = 0;
    engine::Handle<ui::TextureView> background;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<ui::TextureView> picture1001;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UIAtlasSprite> closeButton;
    engine::Handle<ui::ScalableView> model;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UILabel> infoLabel;

    void Start() override;
    void OnDestroy() override;
    void OnActionClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    // The item line of kind 1: the item's two texts of the skill table.
    static std::string ItemInfoText();
};

}  // namespace features
