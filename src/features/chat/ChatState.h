// The chat's records passed between its parts and the rest of the game, and
// the chat's shared state (one set of statics for the whole run).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/notes/SharedNotes.h"

namespace net {
class Msg1016;
}
namespace framework {
class JsonValue;
}

namespace features {

// One chat line as the server sent it (or as the chat made it up).
using ChatLine = std::shared_ptr<net::Msg1016>;
using ChatLineList = std::vector<ChatLine>;

// What the input bar and other senders hand to the chat to send.
struct ChatSendRequest {
    int32_t channel = 0;
    int64_t targetId = 0;
    int32_t kind = 0;  // 2: voice
    int32_t seconds = 0;
    std::string text;
    std::vector<uint8_t> voice;
};

// A voice clip: its id (0 for one the player sent), its voice data and length.
struct VoiceClipRecord {
    int64_t id = 0;
    std::vector<uint8_t> data;
    int32_t seconds = 0;
    int64_t refId = 0;
    int32_t refValue = 0;
};

// The item data the chat server answered with.
struct ChatItemData {
    int64_t id = 0;
    int32_t value = 0;
    std::vector<uint8_t> data;
};

// A face (emoticon) of the face table.
struct FaceEntry {
    std::string name;
    int32_t first = 0;
    int32_t second = 0;
};

class ChatState {
public:
    static constexpr const char* kFacePrefix = "#";
    static constexpr int32_t kFaceCount = 49;
    static constexpr const char* kFaceTable = "chat_faces";
    static constexpr const char* kFaceNameKey = "name";
    static constexpr const char* kFaceFirstKey = "first";
    static constexpr const char* kFaceSecondKey = "second";

    static inline int32_t VoiceSampleRateMode = 0;
    static inline int32_t RecordedChannels = 1;
    static inline int32_t OpenCount = 0;
    static inline int32_t OpenLimit = 5;
    // Unread private lines by partner id.
    static inline std::map<int64_t, int32_t> UnreadCounts;
    // Voice ids (decimal) of clips the player stopped: their next clip is not played.
    static inline std::vector<std::string> SkipVoiceIds;
    // The 49 face codes in their fixed order: the picker's 39 faces (the
    // prefix and two digits) and ten number faces (the number mark and three
    // digits).
    static const std::vector<std::string>& FaceList();
    // One expression that matches every face code; built once.
    static const std::string& FacePattern();
    // The face of a name from the face table; none for a name the table
    // does not hold (or without the table).
    static const FaceEntry* GetFace(const std::string& name);
    static inline std::vector<std::string> ConfiguredFaceCodes;
    static inline std::map<int64_t, std::shared_ptr<VoiceClipRecord>> VoiceCache;
    static inline std::vector<int64_t> VoiceCacheOrder;
    static inline std::vector<std::shared_ptr<VoiceClipRecord>> SentVoiceClips;
    // The chat endpoint last connected to.
    static inline std::string ChatHost;
    static inline int32_t ChatPort = 0;
    static inline int32_t CurrentTab = 0;
    // The player of the private conversation; -1: none.
    static inline int64_t PrivateTargetId = -1;
    // The chat panel is expanded; the guide reads it too.
    static inline bool& ChatWindowOpen = ChatPanelShared::expanded;
    // The items of the item links built so far; a link's number is its index.
    static inline std::vector<ChatItemData> ItemLinks;
    // The template texts by template id (decimal), read on first use.
    static std::shared_ptr<const framework::JsonValue> TemplateTable();

    // Files a received clip; the cached one stays when the id is known.
    // Beyond the limit the oldest clip leaves.
    static void CacheVoice(const std::shared_ptr<VoiceClipRecord>& record);
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> templateTable_;
    static inline std::optional<std::map<std::string, FaceEntry>> faceTable_;
    static inline std::string facePattern_;
};

}  // namespace features
