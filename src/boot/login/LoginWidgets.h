// Small parts the login front end's screens share: the chosen game server's
// endpoint and session values, the texture view and list item base the
// screens are built from, the screen blocker's interface, the reader of the
// JSON texts that arrive over the network, and the front end's own texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "boot/start/ClientVersion.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/resources/Json.h"
#include "uikit/panel/UITextureQuad.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace boot {

// The game server the server selection window chose: where the login flow
// connects (LoginSceneRoot.Connect, which is LoginFlow::Connect).
struct ServerEndpoint {
    static constexpr const char* kDefaultHost = "127.0.0.1";
    static constexpr int32_t kDefaultPort = 10511;
    static inline std::string host = kDefaultHost;
    static inline int32_t port = kDefaultPort;
};

// The chosen server's number and name for the rest of the session.
struct LoginSession {
    static inline int32_t serverNumber = 0;
    static inline std::string serverName;
};

// Session value fields the front end reads and writes (SessionGlobals).
namespace session {
inline constexpr int kUserId = 13;
inline constexpr int kAccountServer = 14;
inline constexpr int kGameHost = 16;
inline constexpr int kGamePort = 18;  // an int field
inline constexpr int kText19 = 19;
inline constexpr int kText20 = 20;
inline constexpr int kServerId = 23;
inline constexpr int kText24 = 24;
inline constexpr int kChannel = 25;
inline constexpr int kPackageId = 26;  // an int field
inline constexpr int kServerListQuery = 28;
}  // namespace session

// The full-screen input blocker (ScreenBlocker.Show / Hide) as the front end
// uses it. Without one installed, showing and hiding are logged only.
class IScreenBlocker {
public:
    static constexpr const char* kServiceName = "boot::IScreenBlocker";
    virtual ~IScreenBlocker() = default;
    virtual void Show(engine::GameObject* owner) = 0;
    virtual void Hide() = 0;
};
void ShowScreenBlocker(engine::GameObject* owner);
void HideScreenBlocker();

// Network texts go through here: a text longer than kMaxNetworkText, or one
// the JSON reader throws on, gives null (logged without the address's query).
inline constexpr std::size_t kMaxNetworkText = std::size_t(4) << 20;
framework::JsonValue ParseNetworkJson(std::string_view text, std::string_view what);

// The client version stamp sent with the notice request.
inline constexpr int64_t kClientVersion = ClientVersion::kStamp;

// "{1}", "{2}" ... of a text replaced by the arguments.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> args);
// The front end's text of a table id, else the fallback.
std::string TextById(int32_t id, std::string_view fallback);

using TextureViewCallback = engine::Callback<void()>;

// A picture on a textured element: SetTextureName loads it (the texture kind
// of the resource loader), a new size is applied at the next update, and the
// completion callback runs once the load has ended, with or without a
// picture (a missing picture leaves the element empty and is logged).
class TextureView : public engine::MonoBehaviour {
public:
    TextureViewCallback onLoaded;

    void SetTextureName(const std::optional<std::string>& name);
    void SetDepth(int32_t depth);
    void SetSize(int32_t width, int32_t height);
    const std::string& TextureName() const { return textureName_; }
    int32_t Depth() const { return depth_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    uikit::UITextureQuad* Element() const { return element_.get(); }
    int32_t LoadCount() const { return loads_; }

    // Makes the view under parent at (x, y): the texture, the size.
    static engine::Handle<TextureView> Create(engine::GameObject* parent, const std::string& textureName, int x, int y,
                                              int width, int height, TextureViewCallback onLoaded = nullptr);

protected:
    void Awake() override;
    void Update() override;

private:
    void Load(const std::string& name);
    void OnLoaded(framework::LoadParam& result);
    void OnFailed(framework::LoadRequest& request);
    void Finish();

    engine::Handle<uikit::UITextureQuad> element_;
    bool sizeChanged_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::string textureName_;
    int32_t depth_ = 0;
    int32_t loads_ = 0;
};

// The base of list and grid cells: SetData keeps the data and marks the
// item; its next update hands the data once to Refresh.
class ListItemView : public engine::MonoBehaviour {
public:
    void SetData(engine::Value data);
    const engine::Value& Data() const { return data_; }
    bool IsDirty() const { return dirty_; }

protected:
    void Update() override;
    virtual void Refresh(const engine::Value& data) = 0;

private:
    engine::Value data_;
    bool dirty_ = false;
};

}  // namespace boot
