// What a player character's model assembly asks of the areas above the
// scene (game settings, feature switches, the display filter, the scene
// state, the item configuration, the registry) through one engine::Service
// slot, and what it asks of the feature modules (their tables, the guide,
// the automatic revival) through a second one. Fallback: nothing hidden,
// every feature on, display modes allowed, not on map 30401, no configured
// flags, no companions; without the feature modules no guide, no listed
// mount, no attachment, piece or mount decoration tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace framework {
class JsonValue;
}

namespace scene {

class SceneEntity;

class IPlayerHost {
public:
    static constexpr const char* kServiceName = "scene::IPlayerHost";
    // EntityDisplayFilter's hidden display mode.
    static constexpr int32_t kHiddenDisplayMode = 2;
    // GameSettingsData's hide options of the players' parts, by their
    // position in the settings list (the display filter reads the same ones):
    // others' table attachments, titles, ornaments, back parts, pieces and
    // trails, and the own character's decorations.
    static constexpr int32_t kHideAttachments = 0;
    static constexpr int32_t kHideTitles = 2;
    static constexpr int32_t kHideOwnParts = 11;
    static constexpr int32_t kHideOrnaments = 13;
    static constexpr int32_t kHideBackParts = 14;
    static constexpr int32_t kHidePieces = 15;
    static constexpr int32_t kHideTrails = 16;

    virtual ~IPlayerHost() = default;
    // GameSettingsData: the hide option at this position of the settings list.
    virtual bool HideOption(int32_t) const { return false; }
    // GameGlobals' feature switches.
    virtual bool OrnamentsOn() const { return true; }
    virtual bool PiecesOn() const { return true; }
    virtual bool TrailsOn() const { return true; }
    // SceneState.AllowsDisplayModes, SceneState.IsOwnMap30401.
    virtual bool AllowsDisplayModes() const { return true; }
    virtual bool IsOwnMap30401() const { return false; }
    // ItemUtil.HasConfigFlag of an item key.
    virtual bool ItemHasConfigFlag(const std::string&) const { return false; }
    // EntityRegistry.Get and EntityRegistry.Remove.
    virtual std::shared_ptr<SceneEntity> FindEntity(int64_t) const { return nullptr; }
    virtual void RemoveEntity(int64_t) {}
};

// The scene's part of the host: the entity registry, the scene state's
// map rules and the item configuration's flag. The settings' host adds
// their hide options to it and takes its place; without the settings the
// scene installs this one.
class ScenePlayerHost : public IPlayerHost {
public:
    // The scene state's rule: not on maps 50001, 30102 and 40005.
    bool AllowsDisplayModes() const override;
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
// scripted-sequence controller, Module01's stage maps, the entity module's
// effect flag (what the revival popups depend on), the guide, the
// configuration tables of the players' parts and the automatic revival.
// The entity module installs it.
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
    // Module65Data's detail mode: a death on map 30001 while it is not 0
    // shows the detail popup.
    virtual bool Module65DeathFlag() const = 0;
    // GuideSession.IsActive: while a guided sequence runs a completed body
    // skips its badges.
    virtual bool GuideActive() const = 0;
    // ConfigCache.HasListedModel of a mount model name (the number list of
    // configuration table 1); a listed mount always takes its first level node.
    virtual bool HasListedModel(const std::string& modelName) const = 0;
    // The table of Module100Table (the table attachments), the table of
    // NumberTextHelper.GetTable (the piece models) and ConfigCache.Table1
    // (the mount decorations); null while one is missing.
    virtual const framework::JsonValue* AttachmentTable() const = 0;
    virtual const framework::JsonValue* PieceTable() const = 0;
    virtual const framework::JsonValue* MountDecorationTable() const = 0;
    // NumberTextHelper.GetOffset: the piece object's offset for the shifted
    // outfits (true) or the others, by body class.
    virtual engine::Vector3 PieceOffset(bool shifted, int32_t bodyClass) const = 0;
    // FeatureJumpDispatcher.TryUseFixedItem: the automatic revival request,
    // when the own character holds the revival item; true when sent.
    virtual bool TrySendAutoRevive() = 0;
};

// The installed feature modules' side (none in a scene without them).
IPlayerFeatures* PlayerFeatures();

// The front end's block flag: while it is set, an entity whose record is
// not a player's keeps its pose when it would idle.
struct FrontEndState {
    static inline bool blockFlag = false;
    static bool GetBlockFlag() { return blockFlag; }
};

}  // namespace scene
