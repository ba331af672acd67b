// Developer keyboard shortcuts and a small command field for testing
// windows, features and guided sequences on a desktop. Off unless the
// developer setting (DeveloperSettings::Enabled, the client's --developer)
// turns it on: Attach then adds the
// component; otherwise nothing is added and no key is read. On a phone the
// keys are read on the first frame only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "scene/SceneNames.h"

namespace scene {

// What the shortcuts open beyond the game UI's own classes: the entry
// detail panel, the guided sequences, the main screen's refresh after
// opening every feature (installed by the main screen's module).
class IDevShortcutHost {
public:
    static constexpr const char* kServiceName = "scene::IDevShortcutHost";
    virtual ~IDevShortcutHost() = default;
    // EntryDetailPanel.CreateInstance and Show with the two texts and the key.
    virtual void ShowEntryDetail(const std::string& title, const std::string& caption, const std::string& key) = 0;
    // GuideSession.StartByKey.
    virtual void StartGuide(const std::string& key) = 0;
    // EntryButtonBar.RefreshOpenStates and the primary Module82 view's refresh.
    virtual void RefreshOpenStates() = 0;
};

class DevShortcuts : public engine::MonoBehaviour {
public:
    static constexpr int kLeftShift = 304;
    static constexpr int kT = 116;
    static constexpr int kB = 98;
    static constexpr int kF1 = 282, kF2 = 283, kF3 = 284, kF9 = 290, kF10 = 291, kF11 = 292, kF12 = 293;
    static constexpr const char* kFirstWindow = names::kDevFirstWindow;
    static constexpr const char* kSecondWindow = names::kDevSecondWindow;
    static constexpr const char* kThirdWindow = names::kDevThirdWindow;
    static constexpr const char* kGuideKey = names::kDevGuideKey;
    static constexpr const char* kButtonCaption = names::kDevButtonCaption;
    static constexpr const char* kDetailKey = names::kDevDetailKey;
    static constexpr int32_t kDetailTitleId = 106000;
    static constexpr int32_t kDetailTextId = 100217;

    // Adds the component to the object when the setting is on; null otherwise.
    static DevShortcuts* Attach(engine::GameObject* object);

    void Update() override;
    void OnGUI();

    bool onPhone = false;
    bool commandFieldShown = false;
    std::string commandText;
};

// Registers the scene's behaviours that the engine calls by name.
void RegisterSceneTypes();

}  // namespace scene
