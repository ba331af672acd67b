// The ids, keys and names Module74 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module74
inline constexpr const char* kModule74WindowName = "Module74Window";
inline constexpr const char* kModule74ProxyName = "Module74Proxy";
inline constexpr const char* kModule74MediatorName = "Module74Mediator";
inline constexpr const char* kModule74NoteRequestInfo = "Module74RequestInfo";
inline constexpr const char* kModule74NoteRequestAction = "Module74RequestAction";
inline constexpr const char* kModule74NoteInfoReceived = "Module74InfoReceived";
inline constexpr int32_t kModule74InfoCommand = 11402301;
inline constexpr int32_t kModule74ActionCommand = 11402302;
// The action's answer comes without a body under the action's id.
inline constexpr int32_t kModule74ActionReplyId = 11402302;
// The window's bundle (its atlas), folder and the text its mapped path
// loses; the effect model's bundle, folder, object and child names; the
// effect texture's prefix and suffix; the scene object the model goes under.
inline constexpr const char* kModule74Bundle = "module74";
inline constexpr const char* kModule74BundleFolder = "ui";
inline constexpr const char* kModule74RemovedPathText = "?";
inline constexpr const char* kModule74ModelName = "module74_effect";
inline constexpr const char* kModule74ModelFolder = "effect";
inline constexpr const char* kModule74ModelChildA = "EffectA";
inline constexpr const char* kModule74ModelChildB = "EffectB";
inline constexpr const char* kModule74TexturePrefix = "module74_effect_";
inline constexpr const char* kModule74TextureSuffix = "";
// Sprites: of the window's atlas (backdrop, seals, markers), of the shared
// atlases (the cards).
inline constexpr const char* kModule74BackdropSprite = "m74_backdrop";
inline constexpr const char* kModule74SealSprite = "m74_seal";
inline constexpr const char* kModule74SealPendingSprite = "m74_seal_pending";
inline constexpr const char* kModule74MarkerSprite = "m74_marker";
inline constexpr const char* kModule74MarkerLitSprite = "m74_marker_lit";
inline constexpr const char* kModule74CardSprite = "dev_panel";
// Text keys and fixed formats.
inline constexpr int32_t kModule74TitleTextId = 110453;
inline constexpr const char* kModule74TextGroupNames = "module74.groups";
inline constexpr const char* kModule74TextNextTitle = "module74.next_title";
inline constexpr const char* kModule74TextValues = "module74.values";
inline constexpr const char* kModule74TextNoNext = "module74.no_next";
inline constexpr const char* kModule74TextCostThousands = "module74.cost_thousands";
inline constexpr const char* kModule74TextCost = "module74.cost";
inline constexpr const char* kModule74TextCount = "module74.count";
inline constexpr const char* kModule74TextLinkA = "module74.link_a";
inline constexpr const char* kModule74TextLinkB = "module74.link_b";
inline constexpr const char* kModule74TextHelp = "module74.help";
// The object names of the two links: the help text and Module35's window.
inline constexpr const char* kModule74HelpLinkName = "Module74HelpLink";
inline constexpr const char* kModule74WindowLinkName = "Module74WindowLink";
inline constexpr const char* kModule74TextActionNormal = "module74.action";
inline constexpr const char* kModule74TextActionPending = "module74.action_pending";
inline constexpr const char* kModule74IncrementFormat = " [00ff00]+{0}[-]";
inline constexpr const char* kModule74CostPrefix = "[ffd700]";
inline constexpr const char* kModule74CountPrefix = "[ffffff]";
inline constexpr const char* kModule74ShortSuffix = "[ff0000]{0}[-][-]";
inline constexpr const char* kModule74EnoughSuffix = "[00ff00]{0}[-][-]";
inline constexpr const char* kModule74FlipMethod = "FlipStep";

}  // namespace features::names
