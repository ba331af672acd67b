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

// The menus' other feature values and actions on another player.
class IPlayerActions {
public:
    static constexpr const char* kServiceName = "ui::IPlayerActions";
    virtual ~IPlayerActions() = default;
    // The preset name of the naming window (Module81Window.PresetName).
    virtual void SetPresetName(const std::string& name) = 0;
    // The shared player target of a feature (SharedPlayerTarget).
    virtual void SetSharedTarget(int64_t id, int32_t kind) = 0;
    // GameGlobals.MenuSwitchA / MenuSwitchB.
    virtual bool MenuSwitchA() const = 0;
    virtual bool MenuSwitchB() const = 0;
    // The scene-state flag that trims the player action menu.
    virtual bool SceneStateFlag() const = 0;
};

namespace popup {
// The calls, with what they do without a service.
bool GuideIsCurrent(const std::string& key);                                // false
void GuideStart(engine::GameObject* target, int32_t mode, float delay);     // nothing
void GuideEnd();                                                            // nothing
std::optional<std::array<int32_t, 4>> ItemRow(const std::string& itemKey);  // none
IReviveState* ReviveState();                                                // none
IPartyRequests* PartyRequests();                                            // none
IPlayerLists* PlayerLists();                                                // none
IPlayerActions* PlayerActions();                                            // none
IEntityNavigation* EntityNavigation();                                      // none
}  // namespace popup

}  // namespace ui
