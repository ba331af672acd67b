// Small parts the login front end's screens share: the chosen game server's
// endpoint and session values, the screen blocker's and the word filter's
// interfaces, the texture views the screens are built with, the reader of
// the JSON texts that arrive over the network, and the front end's own texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"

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
inline constexpr int64_t kClientVersion = framework::BuildInfo::VersionStamp;

// "{1}", "{2}" ... of a text replaced by the arguments.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> args);
// The front end's text of a table id, else the fallback.
std::string TextById(int32_t id, std::string_view fallback);

// The game's word filter (WordFilter.Filter) as the role creation's name
// check needs it: true when the text is to be refused (a blank, or a word of
// the list). The chat installs it.
class IWordFilter {
public:
    static constexpr const char* kServiceName = "boot::IWordFilter";
    virtual ~IWordFilter() = default;
    virtual bool Filter(const std::string& text, bool rejectSpaces, int list) = 0;
};

// UIFactory.CreateScaledChild of an effect bundle (AssetPaths::BundlePath
// of name and folder) under parent at (x, y, z); the model goes on the
// parent's layer, so the UI camera draws it.
engine::Handle<ui::ScalableView> CreateEffect(engine::GameObject* parent, const std::string& name,
                                              const std::string& folder, float x, float y, float z);

// UIFactory.CreateTextureView: a texture view named kDefaultChildName under
// parent at (x, y, z), its size and texture name set (it loads once it starts).
engine::Handle<ui::TextureView> CreateTextureView(engine::GameObject* parent, const std::string& textureName, int x,
                                                  int y, float z, int width, int height);

}  // namespace boot
