// A modal information panel for a numeric id: a title picture, a text,
// optionally a large picture beside it, and one button that closes it. The
// content comes from a configuration table with one entry per id. At most
// one popup exists at a time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/resources/Json.h"

namespace ui {
class TextureView;
}

namespace scene {

// Whether the window that keeps the popup-state notification back
// (Module68Window) is open. Fallback: not open.
class IInfoPopupHost {
public:
    static constexpr const char* kServiceName = "scene::IInfoPopupHost";
    virtual ~IInfoPopupHost() = default;
    virtual bool Module68WindowOpen() const = 0;
};

class InfoPopup : public engine::MonoBehaviour {
public:
    static constexpr const char* kConfigTable = "infopopup";
    static constexpr const char* kTextKey = "text";
    static constexpr const char* kFontSizeKey = "size";
    static constexpr const char* kLayoutKey = "layout";
    static constexpr const char* kTexturePrefix = "info_";
    static constexpr const char* kTitleSuffix = "_title";
    static constexpr const char* kSideSuffix = "_side";
    static constexpr const char* kObjectName = "InfoPopup";
    static constexpr const char* kBackgroundSprite = "dev_panel";
    static constexpr const char* kInnerSprite = "dev_panel_inner";
    static constexpr const char* kTitleFrameSprite = "dev_title_frame";
    static constexpr const char* kMissingNotice = "no information for ";
    static constexpr const char* kStateNotification = "InfoPopupState";
    static constexpr int32_t kButtonTextId = 11;
    static constexpr int32_t kNarrowTitleId = 40003;

    static std::shared_ptr<const framework::JsonValue> GetConfig();
    static const framework::JsonValue* GetEntry(int32_t id);
    static void Open(int32_t id);
    static void Close();
    static InfoPopup* Current();

    void OnButton(engine::GameObject*);
    void Start() override;

    int32_t id = 0;
    engine::Handle<ui::TextureView> titlePicture;
    engine::Handle<ui::TextureView> sidePicture;
};

}  // namespace scene
