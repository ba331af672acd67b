// The progress panel inside the instance maps 23000-23041.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace framework {
class LoadParam;
}  // namespace framework
namespace net {
class Msg0228;
class Msg0229;
class Msg0241;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

// The panel inside the instance maps 23000-23041: name, countdown, count,
// stage and the entity's picture and text.
class InstanceProgressView : public engine::MonoBehaviour {
public:
    static InstanceProgressView* Instance();

    engine::Handle<uikit::UILabel> titleLabel, timeLabel, countLabel, stageLabel, noteLabel, kindLabel, infoLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, cover, kindIcon, titleBar;
    // The atlas of the view's own bundle.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    int32_t totalSeconds = 1;
    int32_t secondsLeft = 0;
    bool countReached = false;
    bool stageDone = false;
    bool ticking = false;
    std::shared_ptr<const net::Msg0228> lastProgress;
    std::shared_ptr<const net::Msg0229> lastStage;
    std::shared_ptr<const net::Msg0241> lastScore;

    InstanceProgressView();
    void Awake() override;
    ~InstanceProgressView() override;
    void SetProgress(const net::Msg0228& m);
    void SetStage(const net::Msg0229& m);
    void SetScore(const net::Msg0241& m);
    void OnSecond();
    static std::string TimeText(int32_t seconds, bool padded);
    static std::string AtlasPath();
    void OnAtlasLoaded(framework::LoadParam& loaded);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildFrame();
    // The kind icon of the entity's picture id, shown.
    void ShowKindIcon(int32_t entityId);
};

}  // namespace features
