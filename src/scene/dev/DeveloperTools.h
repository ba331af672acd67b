// Two tools for the people who build the game: the four developer commands
// typed into the chat input (a line starting with the chat's command
// prefix), and the transform tuner, a component a developer attaches to an
// object to edit its scale, position and rotation as texts and drag it with
// the mouse. The developer setting (--developer) gates the other developer
// tools, not these. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/Physics.h"

namespace scene {

class DeveloperSettings {
public:
    static inline bool Enabled = false;
};

// What the commands reach in the debug tools: the device information
// overlay shown (its panel at depth 200), and the scene tree viewer added
// under the third cached object at (0, 0, 0). The debug tools install it.
class IDeveloperCommandTargets {
public:
    static constexpr const char* kServiceName = "scene::IDeveloperCommandTargets";
    virtual ~IDeveloperCommandTargets() = default;
    virtual void ShowDeviceInfo() = 0;
    virtual void AddDeveloperComponent() = 0;
};

// The quest registry's entries written to the log, a line an entry. The
// quest module installs it.
class IQuestStateDump {
public:
    static constexpr const char* kServiceName = "scene::IQuestStateDump";
    virtual ~IQuestStateDump() = default;
    virtual void DumpQuests() = 0;
};

class DeveloperCommands {
public:
    // The four command words, numbered 0 to 3; compared exactly.
    static constexpr std::array<const char*, 4> kWords = {"dumpstate", "deviceinfo", "updatelog", "devpanel"};
    // Made on the first command.
    static inline std::optional<std::unordered_map<std::string, int32_t>> Commands;

    // Runs the command of that word; anything else does nothing.
    static void Run(const std::string& text);
};

class TransformTuner : public engine::MonoBehaviour {
public:
    static constexpr const char* kScaleCaption = "scale";
    static constexpr const char* kInfoCaption = "ctrl + drag moves";
    static constexpr const char* kPositionCaption = "position";
    static constexpr const char* kRotationCaption = "rotation";
    static constexpr const char* kResetCaption = "reset";
    static constexpr int32_t kLeftControl = 306;

    std::string ScaleText;
    std::array<std::string, 6> StartTexts;
    int32_t PanelX = 700;
    int32_t PanelY = 180;
    float StartScale = 1.0f;
    // Position x, y, z and rotation x, y, z.
    std::array<std::string, 6> Texts;
    engine::Vector3 LastMouse{};

    void OnGUI();
    // Each coordinate rounded (halves to even) into the position texts.
    void SetPositionTexts(float x, float y, float z);
    // The object's collider, added as a box collider when it has none; disabled.
    static engine::Handle<engine::Collider> EnsureDisabledComponent(engine::GameObject* object);

    void Start() override;
    void Update() override;

    static void RegisterTypes();
};

}  // namespace scene
