// What a player character's model assembly asks of the areas above the
// scene (game settings, feature switches, the display filter, the scene
// state, the item configuration, the registry) through one engine::Service
// slot. Fallback: nothing hidden, every feature on, display modes allowed,
// no guide, not on map 30401, no configured flags, no companions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace scene {

class SceneEntity;

class IPlayerHost {
public:
    static constexpr const char* kServiceName = "scene::IPlayerHost";
    // EntityDisplayFilter's hidden display mode.
    static constexpr int32_t kHiddenDisplayMode = 2;

    virtual ~IPlayerHost() = default;
    // GameSettingsData: the hide option at this position of the settings list
    // (1 table attachments, 2 titles, 4 ornaments, 5 back parts, 6 pieces,
    // 7 trails, 11 the own character's decorations, 13-16 others' ornaments,
    // back parts, pieces, trails).
    virtual bool HideOption(int32_t) const { return false; }
    // GameGlobals' feature switches.
    virtual bool OrnamentsOn() const { return true; }
    virtual bool PiecesOn() const { return true; }
    virtual bool TrailsOn() const { return true; }
    // GuideSession's flag that skips the badges.
    virtual bool GuideFlag() const { return false; }
    // SceneState.AllowsDisplayModes, SceneState.IsOwnMap30401.
    virtual bool AllowsDisplayModes() const { return true; }
    virtual bool IsOwnMap30401() const { return false; }
    // ItemUtil.HasConfigFlag of an item key.
    virtual bool ItemHasConfigFlag(const std::string&) const { return false; }
    // ConfigCache.HasListedModel of a mount model name.
    virtual bool HasListedModel(const std::string&) const { return false; }
    // EntityRegistry.Get and EntityRegistry.Remove.
    virtual std::shared_ptr<SceneEntity> FindEntity(int64_t) const { return nullptr; }
    virtual void RemoveEntity(int64_t) {}
};

// The scene's part of the host: the entity registry, the scene state's
// own-map rule and the item configuration's flag. The settings' host adds their hide options to it and takes
// its place; without the settings the scene installs this one.
class ScenePlayerHost : public IPlayerHost {
public:
    bool IsOwnMap30401() const override;
    bool ItemHasConfigFlag(const std::string& itemKey) const override;
    std::shared_ptr<SceneEntity> FindEntity(int64_t id) const override;
    void RemoveEntity(int64_t id) override;
};

// The installed host, or the fallback.
const IPlayerHost& PlayerHost();
IPlayerHost& MutablePlayerHost();

// What the players and the own character ask of the feature modules above
// the scene: the attachment registry (a dying player's attachments go),
// the target picked from Module75's list (dropped on arrival), the
// scripted-sequence controller, Module01's stage maps and the entity
// module's effect flag (what the revival popups depend on). The entity
// module installs it.
class IPlayerFeatures {
public:
    static constexpr const char* kServiceName = "scene::IPlayerFeatures";
    virtual ~IPlayerFeatures() = default;
    // EntityAttachmentRegistry.Remove.
    virtual void RemoveAttachments(int64_t entityId) = 0;
    // Module75Helper's picked target id back to 0.
    virtual void ClearPickedTarget() = 0;
    // GuideController exists.
    virtual bool GuideControllerExists() const = 0;
    // Module01IdList.Contains of the map's server tag, and Module01Data's
    // state (its chapter; 7 counts instead of timing).
    virtual bool Module01ListsMap(int32_t serverTag) const = 0;
    virtual int32_t Module01State() const = 0;
    // Module103Proxy's flag of the effect played on the own character: a
    // death while it is set waits two seconds for its revival popup.
    virtual bool ReviveDelayFlag() const = 0;
};

// The front end's block flag: while it is set, an entity whose record is
// not a player's keeps its pose when it would idle.
struct FrontEndState {
    static inline bool blockFlag = false;
    static bool GetBlockFlag() { return blockFlag; }
};

}  // namespace scene
