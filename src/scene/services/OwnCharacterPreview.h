// A small stage of its own, far out of the map's view, for showing a
// character away from the map (PreviewStage), and the own character on it
// with one attachment value changed (OwnCharacterPreview). The stage prefab
// loads from an asset bundle; while the stage is shown the main scene's
// camera is off. The stage closes itself from the shared channel: its close
// listener is added with the close event id as its interval.
//
//   PreviewContext::preview = std::make_shared<OwnCharacterPreview>(bundlePath, 140, 3);
//   ...                                  // shown once the stage has loaded
//   PreviewContext::preview->Close();    // or the close listener fires
//
// Opening it stops the own character (the local player's Stop).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/PlayerModelPreview.h"

namespace scene {

class PreviewStage;

// The scene's open preview: the stage shown now (cleared by its Close) and
// whether a character preview is open.
struct PreviewContext {
    static inline std::shared_ptr<PreviewStage> preview;
    static inline bool previewOpen = false;
};

// The component that marks a preview stage's root.
class PreviewStageRoot : public engine::MonoBehaviour {};

class PreviewStage {
public:
    static constexpr float kStageZ = 8000;
    static constexpr float kHiddenObjectX = 5000;

    PreviewStage(std::string stagePath, int32_t closeEventId)
        : PreviewStage(std::move(stagePath), closeEventId, true) {}
    virtual ~PreviewStage();
    PreviewStage(const PreviewStage&) = delete;
    PreviewStage& operator=(const PreviewStage&) = delete;

    virtual void Show();
    virtual void Close();
    void OnLoaded(framework::LoadParam& result);

    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> stage;
    std::string stagePath;
    int32_t closeEventId = 0;

protected:
    // A subclass passes false and requests the stage itself once it is
    // built, so that a bundle already loaded (whose completion runs at
    // once) shows the finished object, its own Show included.
    PreviewStage(std::string stagePath, int32_t closeEventId, bool requestNow);
    void RequestStage();

private:
    bool closed_ = false;
};

class OwnCharacterPreview : public PreviewStage {
public:
    static constexpr float kModelScale = 1.5f;
    static constexpr int32_t kPlayerKind = framework::EntityKind::Kind259;

    OwnCharacterPreview(std::string stagePath, int32_t closeEventId, int32_t attachmentValue);

    void Show() override;
    void Close() override;

    std::unique_ptr<PlayerModelPreview> preview;
};

}  // namespace scene
