// What Module95 and Module96 share (one server module behind two client
// modules): the item and partner of Module95's panel, the pending
// invitation, the last records and the running flag, and the name of the
// two-model scene's model. Main thread only; lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module96/Module96Names.h"
#include "framework/mvc/Notifications.h"

namespace net {
class Msg0707;
class Msg0776;
}  // namespace net

namespace features {

struct Module96State {
    static inline int32_t ItemId = 0;
    static inline int64_t TargetId = 0;
    static inline int64_t InviterId = 0;
    static inline std::string InviterName;
    static inline std::shared_ptr<net::Msg0776> Record;
    static inline std::shared_ptr<net::Msg0707> SceneRecord;
    static inline bool Active = false;

    // The model prefix and the running scene's model number, else the last
    // record's, else the empty text.
    static std::string ModelName();
    static void ResetForTests();
};

struct Module96Note {
    // Module95's item cells: (target id, item id, count) as texts.
    static constexpr framework::NotificationDef<std::vector<std::string>> Item{names::kModule96ItemNote};
    static constexpr framework::NotificationDef<> Open{names::kModule96OpenNote};
    // The invitation popup's answer: 1 accept, 0 refuse.
    static constexpr framework::NotificationDef<int32_t> Answer{names::kModule96AnswerNote};
    static constexpr framework::NotificationDef<int32_t> Choice{names::kModule96ChoiceNote};
    // A character of the activity is hidden (2) or shown again (1).
    static constexpr framework::NotificationDef<int32_t> Visibility{names::kModule96VisibilityNote};
};

// What Module96's replies need of the scene. The default (none installed)
// knows no entities and plays nothing.
class IModule96Scene {
public:
    static constexpr const char* kServiceName = "features::IModule96Scene";
    virtual ~IModule96Scene() = default;
    virtual int64_t OwnId() { return 0; }
    // Deactivates or activates the entity's scene object; false when the
    // registry has no such entity. The id of its data record goes to
    // recordId.
    virtual bool SetEntityShown(int64_t, bool, int64_t& recordId) {
        recordId = 0;
        return false;
    }
    // Walks the entity along the map cells (placing it at the last); false
    // when there is no such entity.
    virtual bool MoveEntity(int64_t, const std::vector<std::pair<float, float>>&) { return false; }
    virtual void PlayEffect(const std::string&) {}
    virtual std::string ItemName(int32_t) { return {}; }
    virtual void CloseAllWindows() {}
};

// Module95's two-model scene, which Module96's scene replies start and end.
// None installed: no scene.
class IModule95TwoModelScene {
public:
    static constexpr const char* kServiceName = "features::IModule95TwoModelScene";
    virtual ~IModule95TwoModelScene() = default;
    virtual void StartScene(std::shared_ptr<net::Msg0707> record) = 0;
    virtual void EndScene() = 0;
};

}  // namespace features
