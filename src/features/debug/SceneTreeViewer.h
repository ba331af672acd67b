// A diagnostic view of the running scene: every game object as an
// expandable tree of names; tapping a name switches off the object's
// render panel. Added by a fixed debug command of the chat input, and only
// while the developer setting is on (players never get it).
//
//   if (SceneTreeViewer::HandleCommand(text, uiRoot)) return;  // the chat input
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class SceneTreeViewer : public engine::MonoBehaviour {
public:
    static constexpr const char* kCommand = "//scenetree";
    static constexpr const char* kExcludedName = "SceneTreeViewer";
    static constexpr const char* kRefusedLog = "scene tree viewer: the developer setting is off";
    static void RegisterType();
    // The debug command: adds the viewer under the UI root when the text is
    // the command and the developer setting is on. True when the text was
    // the command (whether or not the viewer was added).
    static bool HandleCommand(const std::string& text, engine::GameObject* uiRoot);
    // The viewer on a new child of the UI root at (0, 0, 0); none without a root.
    static void Add(engine::GameObject* uiRoot);

    static inline std::vector<engine::Handle<engine::GameObject>> allObjects;
    static inline bool dirty = false;
    engine::Handle<engine::GameObject> root;

protected:
    void Start() override;
    void Update() override;
};

class SceneTreeNode : public engine::MonoBehaviour {
public:
    static constexpr const char* kExpandedSprite = "dev_check_on";
    static constexpr const char* kCollapsedSprite = "dev_check_off";
    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<engine::GameObject> target;
    bool expanded = false;

    static void AddRows(engine::GameObject* parent, const std::string* name);
    static void Relayout(engine::Transform* t);
    void Init(engine::GameObject* target);
    void OnToggle(engine::GameObject*);
    void OnNameTap(engine::GameObject*);
    void ShowChildren(bool show);
    int32_t Height() const;
};

}  // namespace features
