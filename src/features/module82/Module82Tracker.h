// Module03's tracker marker in the corner of the main screen: the scene
// entity of a tracked entry (a portrait of it) with up to three buttons by
// map; a tap targets the entity and walks to it. Module03 shows it when
// its tracked lists arrive and dismisses it; the marker's end drops them.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
}

namespace features {

class Module82Item;

class Module03Tracker : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "Module03Tracker";
    static inline Module03Tracker* Instance = nullptr;
    static inline int64_t TrackedEntityId = 0;

    // The buttons' visibility by map: 40101 mode 1, 21101-21107 mode 0,
    // elsewhere mode 2.
    static int32_t ModeForMap(int32_t mapId);

    void Build();
    // 0 hides; otherwise the tracked entry's entity of that id.
    void Show(int64_t selectedId);
    void Hide();
    void Dismiss();
    void SetMode(int32_t mode);
    void ShowEntity();
    void OnClick(engine::GameObject* clicked);

    engine::Handle<Module82Item> portrait;
    engine::Handle<uikit::UIAtlasSprite> buttonA, buttonB, buttonC;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Module03's calls on the main screen (installed with Module82's services).
void InstallModule03Overlay();
// Module43's tracker target in the main screen's target widget.
void InstallModule43TargetWidget();

}  // namespace features
