// The values Module29's parts share between the server's replies and the
// windows: whether the own character has the module's id (set from the
// own-character record at sign-in and by two replies), the page the main
// window shows first, the number of members of the last information reply,
// the module's two configuration tables and the confirm switch of the
// member buttons; and the names of the other members of the own character's
// member list. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}
namespace framework {
class LocalPlayerData;
}
namespace ui {
class GameSprite;
}

namespace features {

class Module29State {
public:
    static inline bool IdSet = false;
    static inline int32_t PageIndex = 0;
    static inline int32_t EntryCount = 0;
    static inline bool SkipCostConfirm = false;

    static const framework::JsonValue* GetTableA();
    static const framework::JsonValue* GetTableB();
    // The names of the members of the own character's team record (flag:
    // TeamActive) other than the own character, in list order.
    static std::vector<std::string> OtherMemberNames();
    // None: empty; one: it; more: the first two joined by the separator.
    static std::string MemberNamesText();

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> tableA_, tableB_;
};

// The module's shared sprite bundle: the path its windows release on close,
// and a sprite of it under the parent at its own size (pixel-perfect), at
// (x, y) and the depth.
std::string Module29BundlePath();
engine::Handle<ui::GameSprite> Module29BundleSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                    float y, int32_t depth);

}  // namespace features
