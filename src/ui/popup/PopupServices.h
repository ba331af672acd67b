// What the shared popups need of the areas above the window framework (the
// guide, the item catalogue, the scene and its entities, the revive state of
// the feature modules, the actions on another player). Each need is a small
// interface in its engine::Service slot, installed by the area that offers
// it; the calls below go through them and say what happens without one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace engine {
class GameObject;
}

namespace ui {

// The guide session: its running step, and pointing it at a widget.
class IGuideSession {
public:
    static constexpr const char* kServiceName = "ui::IGuideSession";
    virtual ~IGuideSession() = default;
    virtual bool IsCurrent(const std::string& key) const = 0;
    // GuideSession.Start with the guide state's current parent object.
    virtual void Start(engine::GameObject* target, int32_t mode, float delay) = 0;
    virtual void End() = 0;
    // The guide's current step key is the travel step's key (the quest
    // action text the quest hooks set).
    virtual bool AtTravelStep() const = 0;
    // Clears the guide's current step key.
    virtual void ClearStepKey() = 0;
    // The touch mask's closed flag and its shown (active) flag.
    virtual bool TouchMaskClosed() const = 0;
    virtual bool TouchMaskShown() const = 0;
    // TouchMask.Close.
    virtual void CloseTouchMask() = 0;
    // GuideSession.MarkTarget on the target with a delegate on the guide's
    // continuation.
    virtual void MarkContinuing(engine::GameObject* target, int32_t kind, float delay) = 0;
    // GuideSession.StartEntryGuide: the guide goes on to the item and the
    // entry button of the entry bar, under the name (none: no guide is
    // named); from its first step it marks the main entry part first.
    virtual void StartEntryGuide(const std::string& item, const std::string& entry,
                                 const std::optional<std::string>& name, bool fromFirstStep) = 0;
};

// ItemCatalog.GetRow: the four counts of an item's configuration row.
class IItemRows {
public:
    static constexpr const char* kServiceName = "ui::IItemRows";
    virtual ~IItemRows() = default;
    virtual std::optional<std::array<int32_t, 4>> GetRow(const std::string& itemKey) const = 0;
};

// The scene's entities as the entity prompt uses them.
class IEntityNavigation {
public:
    static constexpr const char* kServiceName = "ui::IEntityNavigation";
    virtual ~IEntityNavigation() = default;
    // EntityRegistry.Get: the entity is in the scene.
    virtual bool HasEntity(int64_t entityId) const = 0;
    // PathNavigator.UseDefaultId, then LocalPlayer.MoveTo(player, entity, 1).
    virtual void GoToEntity(int64_t entityId) = 0;
};

// What the revive popup reads and changes of the feature modules and the
// local player.
class IReviveState {
public:
    static constexpr const char* kServiceName = "ui::IReviveState";
    virtual ~IReviveState() = default;
    // Module98's free-revive count; none while its shared record is missing.
    virtual std::optional<int32_t> FreeReviveCount() const = 0;
    virtual void SetFreeReviveCount(int32_t count) = 0;
    // SharedConstants.IdText is in Module01's id list.
    virtual bool SharedIdListed() const = 0;
    // Module103Proxy's flag: answers it and clears it.
    virtual bool TakeReviveFlag() = 0;
    // The local player exists, its second state flag is clear and its life
    // value is at least 1.
    virtual bool LocalPlayerRevived() const = 0;
    // ItemUtil.ColoredName of the equipment built for the id.
    virtual std::string ColoredItemName(int64_t itemId) const = 0;
    // Sets the open mode of the window the popup's link opens to 1, so that
    // it opens on the page the link leads to.
    virtual void SetLinkedWindowMode() = 0;
};

// The party action on another player that the player menus offer:
// Module97Helper.SendForId.
class IPartyRequests {
public:
    static constexpr const char* kServiceName = "ui::IPartyRequests";
    virtual ~IPartyRequests() = default;
    virtual void SendForId(int64_t id) = 0;
};

// The list action on another player that the player menus offer:
// Module75Helper.PostListNotification with the first (0) or second (1) of
// Module75's list values.
class IPlayerLists {
public:
    static constexpr const char* kServiceName = "ui::IPlayerLists";
    virtual ~IPlayerLists() = default;
    virtual void PostList(int64_t id, int32_t valueIndex) = 0;
};

// The name a player's mail starts with: the menus put the player's name
// into the mail compose window before they open it. Module81 installs it.
class IPlayerNamePreset {
public:
    static constexpr const char* kServiceName = "ui::IPlayerNamePreset";
    virtual ~IPlayerNamePreset() = default;
    virtual void SetPresetName(const std::string& name) = 0;
};

// The scene-state flag that trims the player action menu to its chat
// button and makes its first action take kind 3 (the arena maps). The
// scene installs it.
class IPlayerMenuScene {
public:
    static constexpr const char* kServiceName = "ui::IPlayerMenuScene";
    virtual ~IPlayerMenuScene() = default;
    virtual bool SceneStateFlag() const = 0;
};

// The conversation with another player that the menus' chat action opens
// (the chat's private chat with a ChatEntry of the player's name and id
// text). The chat installs it.
class IPrivateChatOpener {
public:
    static constexpr const char* kServiceName = "ui::IPrivateChatOpener";
    virtual ~IPrivateChatOpener() = default;
    virtual void ChatWith(const std::string& name, const std::string& idText) = 0;
};

// The player view's target: the player and the kind (2, or 3 for a player
// picked in the special context) its window shows. The player view
// installs it.
class IModule79Target {
public:
    static constexpr const char* kServiceName = "ui::IModule79Target";
    virtual ~IModule79Target() = default;
    virtual void SetModule79Target(int64_t id, int32_t mode) = 0;
};

// The menus write the player view's target before they open its window.
struct SharedPlayerTarget {
    static void Set(int64_t playerId, int32_t playerKind);
};

namespace popup {
// The calls, with what they do without a service.
bool GuideIsCurrent(const std::string& key);                             // false
void GuideStart(engine::GameObject* target, int32_t mode, float delay);  // nothing
void GuideEnd();                                                         // nothing
void GuideStartEntry(const std::string& item, const std::string& entry,  // nothing
                     const std::optional<std::string>& name, bool fromFirstStep);
std::optional<std::array<int32_t, 4>> ItemRow(const std::string& itemKey);  // none
IReviveState* ReviveState();                                                // none
IPartyRequests* PartyRequests();                                            // none
IPlayerLists* PlayerLists();                                                // none
IPlayerNamePreset* NamePreset();                                            // none
IPrivateChatOpener* PrivateChat();                                          // none
IEntityNavigation* EntityNavigation();                                      // none
}  // namespace popup

}  // namespace ui
