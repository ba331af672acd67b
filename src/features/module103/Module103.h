// Module103: the proxy that turns the game server's scene messages into the
// scene. Players, actors and linked actors come into view (their records
// built and handed to the entity registry, which makes the entity of their
// class), walk the server's paths and leave the scene; drops appear;
// actors take action records and move to points. No
// command and no mediator; the proxy is made once at start-up and registers
// its reply handlers on the message hub in its constructor. None of the
// handlers tests the result code. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/module103/Module103Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "scene/SceneNames.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/EntityNames.h"

namespace net {
class Msg0006;
class Msg0007;
class Msg0009;
class Msg0058;
class Msg0142;
class Msg0151;
class Msg0190;
class Msg0250;
class Msg0348;
class Msg0059;
class Msg0060;
class Msg0150;
class Msg0264;
class Msg0265;
class Msg0337;
class Msg0397;
class Msg0419;
class Msg0447;
class Msg0492;
class Msg0563;
class Msg0650;
class Msg0655;
class Msg0061;
class Msg0412;
class Msg0731;
class Msg0741;
class Msg0792;
class Msg0373;
class Msg0945;
class Msg0946;
class Msg0190;
class Msg0376;
class Msg0762;
class Msg0351;
class Msg0378;
class Msg0057;
class Msg0541;
class Msg0594;
class Msg0583;
class Msg0621;
class Msg0622;
class Msg0649;
class Msg0736;
class Msg0747;
class Msg0832;
class Msg0834;
class Msg0855;
class Msg0864;
class Msg0928;
class Msg1029;
}  // namespace net

namespace scene {
class ActorEntity;
}

namespace features {

// The texts the handlers give the records; the development data ships the
// actor rows under these keys.
namespace module103_names {
// The kind texts of players (as the own character's record) and linked actors.
inline constexpr const char* kPlayerKindText = framework::DataManager::kOwnKindText;
inline constexpr const char* kLinkedActorKindText = "npc";
// The prefix of a player's model name (before its model number), as the own character's.
inline constexpr const char* kPlayerModelPrefix = framework::DataManager::kModelNamePrefix;
// The actor table and the keys of an actor's row that the appear record reads.
inline constexpr const char* kActorTable = "monster";
inline constexpr const char* kActorNameKey = "name";
inline constexpr const char* kActorLevelKey = "level";
inline constexpr const char* kActorModelKey = "model";
inline constexpr const char* kActorScaleKey = "scale";
// The actor's portrait picture (the HUD's target frame shows it).
inline constexpr const char* kActorPortraitKey = "portrait";
// The other keys of an actor's row: its three further texts, its
// configured value, the four switches (present or not: not enabled, not
// knocked back, without a foot marker, without a hit pose) and its death
// reaction and death sound.
inline constexpr const char* kActorText2Key = "text2";
inline constexpr const char* kActorText3Key = "text3";
inline constexpr const char* kActorText4Key = "text4";
inline constexpr const char* kActorValueKey = "value";
inline constexpr const char* kActorDisabledKey = "disabled";
inline constexpr const char* kActorNoKnockBackKey = "noknockback";
inline constexpr const char* kActorNoMarkerKey = "nomarker";
inline constexpr const char* kActorNoHitPoseKey = "nohitpose";
inline constexpr const char* kActorDeathReactionKey = "death";
inline constexpr const char* kActorDeathSoundKey = "deathsound";
// Without a model text the actor's first text is the row's text under its
// model name and this suffix.
inline constexpr const char* kActorModelTextSuffix = ".model";
// A player's outfit (field 20) and held item (field 19) whose id is the
// prefix, the character variant and the suffix carry variant texts: the
// outfit's is the variant and kOutfitVariantSuffix (the record's second
// text the variant and kOutfitConfigSuffix), the held item's the prefix
// kHeldVariantPrefix, the variant and kHeldVariantSuffix (its second text
// the variant and kHeldSecondSuffix).
inline constexpr const char* kOutfitVariantIdPrefix = "20";
inline constexpr const char* kHeldVariantIdPrefix = "21";
inline constexpr const char* kVariantIdSuffix = "001";
inline constexpr const char* kOutfitVariantSuffix = "_robe";
inline constexpr const char* kOutfitConfigSuffix = "_robe_cfg";
inline constexpr const char* kHeldVariantPrefix = "held_";
inline constexpr const char* kHeldVariantSuffix = "_blade";
inline constexpr const char* kHeldSecondSuffix = "_trail";
// The player's extra entry (field 24) sits under this key of its entries.
inline constexpr int32_t kExtraEntryKey = 22;
// The effect ids a player's state keeps instead of the scene, effect 5006
// of the own character, and the kinds of the marker update.
inline constexpr int32_t kMarkerEffectA = 1101;
inline constexpr int32_t kMarkerEffectB = 1201;
inline constexpr int32_t kSlotLockEffect = 5006;
inline constexpr int32_t kMarkerKindList = 80400203;
inline constexpr int32_t kMarkerKindAdd = 80400207;
inline constexpr int32_t kMarkerKindRemove = 80400205;
// The completion message of another entity's reposition move, and the
// effect Msg0650 plays on an entity.
inline constexpr const char* kRepositionEffect = "OnRepositioned";
inline constexpr const char* kEntityFlashEffect = "entity_flash";
// The notifications of the own-path switch, of an int pair, of the own
// character's stats and level, the guide's and the guide signal's, and the
// two gain notifications. The own-path switch speaks as an arena entry does,
// with the map entry's own notifications (scene/entry/MapEntryNotes.h): the
// map record (kind 4 on, 5 off) that sets the main screen's tabs, the arena
// flag and the map kind.
// The own character's pair goes to the HUD under the actors' name for it.
inline constexpr const char* kIntPair = scene::entity_names::kLocalPlayerPair;
// The level-up goes to the HUD, whose feature menu opens the level's entries.
inline constexpr const char* kLevelUp = names::kOwnLevelUpNote;
inline constexpr const char* kGuide = "module103.guide";
// The guide signal goes to the HUD under the one name both sides use.
inline constexpr const char* kGuideSignal = names::kHudAltTargetPopupNote;
// The first (a gain of list entry 3, the top-up currency) is the level
// record's change.
inline constexpr const char* kGainSecond = "module103.gain_second";
// The guide notification's body while the guide object is in the scene.
inline constexpr const char* kGuideObjectName = "GuideRoot";
inline constexpr int32_t kGuideValue = 101011;
// The text of an own-path notice (id) and its kinds.
inline constexpr int32_t kOwnPathTextId = 110306;
// Gain notices: the amount prefix, the texts by id, the suffix of the
// name path in the companion table, the sound of another player's cue.
inline constexpr const char* kAmountPrefix = "+";
inline constexpr const char* kGainNameSuffix = ".name";
inline constexpr const char* kGainLogText = "module103: no notice for gain kind ";
inline constexpr const char* kCueSound = "cue";
inline constexpr const char* kLevelUpSound = "levelup";
inline constexpr int32_t kActorNoticeText = 110473;
// The gain notices' texts: the list text (split at ','), then the texts of
// kinds 0, 2, 3, 4, 5, 6 and 9.
inline constexpr int32_t kGainListText = 110006;
inline constexpr int32_t kGainTexts[7] = {110000, 110001, 110002, 110003, 110004, 110005, 110017};
// The feature that opens with the level, and the kind of a listed player.
inline constexpr const char* kLevelFeature = "module103.level_feature";
inline constexpr int32_t kPlayerEntryKind = 6;
// The type ids of the special actors (kind 100).
inline constexpr int32_t kSpecialActorFirst = 503040101;
inline constexpr int32_t kSpecialActorLast = 503040106;
// The popups: the map of the timed text (no level-up show there), the
// notices of the overlay and the attack warning, the prefab the warning
// queues, the fixed named popup and the height of the named popups.
inline constexpr const char* kTimedTextMapKey = "40006";
inline constexpr int32_t kTimedTextNoticeText = 110438;
inline constexpr int32_t kOverlayNoticeText = 107605;
inline constexpr int32_t kAttackNoticeText = 107606;
inline constexpr const char* kAttackWarningPrefab = "attack_warning";
inline constexpr const char* kLevelUpPrefab = "level_up";
inline constexpr const char* kFixedPopupName = "reward";
inline constexpr int32_t kNamedPopupHeight = 150;
// The seconds the hub scene's signal bubble stays over its character.
inline constexpr int32_t kHubSignalSeconds = 4;
// The notifications of the paired values and of a finished own action.
inline constexpr const char* kPairChanged = "module103.pair_changed";
inline constexpr const char* kOwnActionFinished = "module103.own_action_finished";
// The actions whose end shows a notice, and the text of the first.
inline constexpr int32_t kNoticeActionFirst = 420000001;
inline constexpr int32_t kNoticeActionLast = 420000006;
inline constexpr int32_t kNoticeActionText = 106524;
// A marked entity's new name: this format with the name.
inline constexpr const char* kMarkNameFormat = "[{0}]";
// The action bar of Msg0864: its seconds, and the own character's pose meanwhile.
inline constexpr int32_t kActionBarSeconds = 3;
inline constexpr int32_t kActionPose = 7;
}  // namespace module103_names

// A player record's values that only these handlers and the windows above
// read (the record's own fields hold the rest), in its ModuleStates.
struct Module103PlayerValues {
    int32_t F16 = 0;
    int32_t F25 = 0;  // attribute kind 6
    int32_t F28 = 0;
    // As an actor's: cleared for every player.
    bool ConfigFlag2 = true;
    int32_t F30 = 0;  // the paired values
    int32_t F31 = 0;
    int32_t F35 = 0;                    // kind 11, also in the own player list
    bool AttrF16 = false;               // kind 9
    int32_t HeadIcon = 0;               // kind 15, the overhead icon value
    std::shared_ptr<net::Msg1029> F44;  // kind 16 (its second field the look's piece)
    int32_t F45 = 0;                    // kind 17
    bool Marked = false;                // Msg0834
};
Module103PlayerValues& ValuesOf(framework::PlayerData& record);

// The ids the local player's targeting remembers: the current target (the
// one the own character's actions are sent at), the last entity that
// attacked the own side (the one player the marked PK mode lets the own
// character hit back), and the two ids that count as the own side besides
// the own character.
struct TargetMemory {
    static int64_t CurrentTargetId() { return scene::SkillTargetState::selectedTargetId; }
    static void SetCurrentTargetId(int64_t id) { scene::SkillTargetState::selectedTargetId = id; }
    static inline int64_t& LastAttackerId = scene::SkillTargetState::markedEntityId;
    static inline int64_t OwnSideIdA = 0;
    static inline int64_t OwnSideIdB = 0;
    static void Reset() {
        SetCurrentTargetId(0);
        LastAttackerId = OwnSideIdA = OwnSideIdB = 0;
    }
};

// The board of entries by key: each entry three values, at most one entry
// per first value under a key.
class EntryBoard {
public:
    struct Entry {
        int32_t a = 0;
        int32_t b = 0;
        int64_t c = 0;
    };
    static EntryBoard& Instance();
    void AddEntry(int64_t key, int32_t a, int32_t b, int64_t c);
    void RemoveEntry(int64_t key, int32_t a);
    const std::vector<Entry>* Entries(int64_t key) const;
    void Clear() { entries_.clear(); }
    // Told after every add and remove (the board's view refreshes).
    std::function<void(int64_t)> onChanged;

private:
    std::map<int64_t, std::vector<Entry>> entries_;
};

class Module103Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module103Proxy";
    // The cells of an entity's path that are walked; the rest of a longer
    // list is dropped with one log line.
    static constexpr std::size_t kMaxPathCells = names::kModule103PathCellLimit;

    // The last other player an actor notice named.
    static inline int64_t LastNoticeActorId = 0;
    // Set when the fixed effect played on the own character.
    static inline bool OwnEffectPending = false;

    Module103Proxy();

    // The record a player's appear message gives (also used by tests):
    // null for the own character.
    static std::shared_ptr<framework::PlayerData> PlayerRecordOf(const net::Msg0006& m);

    void OnPlayerAppear(const net::Msg0006& m, const framework::NetPacket& packet);
    void OnEntityRemove(const net::Msg0007& m, const framework::NetPacket& packet);
    void OnEntityPath(const net::Msg0009& m, const framework::NetPacket& packet);
    void OnActorAppear(const net::Msg0142& m, const framework::NetPacket& packet);
    void OnDropItemAppear(const net::Msg0250& m, const framework::NetPacket& packet);
    void OnLinkedActorAppear(const net::Msg0151& m, const framework::NetPacket& packet);
    // An action record for an actor; an actor moving to a point (a record
    // without its point does nothing).
    void OnActorAction(const net::Msg0058& m, const framework::NetPacket& packet);
    void OnActorMoveTo(const net::Msg0348& m, const framework::NetPacket& packet);
    // The server ends an actor's action (its id and the stop mode); an
    // entity's guide animation step.
    void OnActorValuePair(const net::Msg0351& m, const framework::NetPacket& packet);
    void OnEntityGuideAnimation(const net::Msg0378& m, const framework::NetPacket& packet);
    // Another entity's place, set with a short move (none for the own id in field 4).
    void OnEntityReposition(const net::Msg0655& m, const framework::NetPacket& packet);

    // Effects: an entity's list, one added, one removed (while its model
    // is missing they wait on the entity), point effects of the two
    // families and their stop; the players' marker effects stay in their state.
    void OnEntityEffectList(const net::Msg0059& m, const framework::NetPacket& packet);
    void OnEntityEffectAdd(const net::Msg0150& m, const framework::NetPacket& packet);
    void OnEntityEffectRemove(const net::Msg0060& m, const framework::NetPacket& packet);
    void OnPointEffect(const net::Msg0264& m, const framework::NetPacket& packet);
    void OnPointEffectAt(const net::Msg0337& m, const framework::NetPacket& packet);
    void OnPointEffectStop(const net::Msg0265& m, const framework::NetPacket& packet);
    void OnPointEffectB(const net::Msg0397& m, const framework::NetPacket& packet);
    // The three records of the marker update, by kind.
    static void UpdateMarkerEffects(int64_t entityId, const std::vector<int32_t>& ids, int32_t effectId, int32_t kind);

    // Notices and registry updates.
    void OnMsg0563(const net::Msg0563& m);
    void OnMsg0650(const net::Msg0650& m, const framework::NetPacket& packet);
    void OnMsg0447(const net::Msg0447& m);
    void OnMsg0492(const net::Msg0492& m, const framework::NetPacket& packet);
    void OnMsg0419(const net::Msg0419& m, const framework::NetPacket& packet);
    void OnResultOnly(const framework::NetPacket& packet);
    void OnIgnored(const framework::NetPacket& packet);
    // The popups: a timed text (read; no popup shows it), a reported player
    // (notice, and the tracker panel's flying portrait), an attack warning,
    // the entity prompt, the revive popup's two records.
    void OnMsg0736(const net::Msg0736& m);
    void OnMsg0622(const net::Msg0622& m, const framework::NetPacket& packet);
    void OnMsg0649(const net::Msg0649& m, const framework::NetPacket& packet);
    void OnMsg0855(const net::Msg0855& m, const framework::NetPacket& packet);
    void OnMsg0621(const net::Msg0621& m, const framework::NetPacket& packet);
    void OnMsg0747(const net::Msg0747& m, const framework::NetPacket& packet);
    // The named popups (fixed and by number) and the hub scene's signal
    // (read; nothing in this client follows it).
    void OnFixedPopup(const framework::NetPacket& packet);
    void OnNumberedPopup(const net::Msg0928& m);
    void OnHubSceneSignal(const net::Msg0832& m);
    // The own side attacked: the attacker (or its owner) may become the
    // current target; the own character's kill slows the scene.
    void OnActionStart(const net::Msg0057& m, const framework::NetPacket& packet);
    void OnKillSlowMotion(const net::Msg0541& m, const framework::NetPacket& packet);
    // The own character's finished action: its notification and, for the
    // six listed actions, their notice (an outcome of 1 tells nothing).
    void OnActionFinish(const net::Msg0594& m, const framework::NetPacket& packet);
    // A player's paired values, an action bar over an entity, a mark.
    void OnPlayerValuePair(const net::Msg0583& m);
    void OnActionProgress(const net::Msg0864& m);
    void OnEntityMark(const net::Msg0834& m);
    void OnActionBarDone();
    void RegisterPopupReplies();

    // The own character's stats, gains, notices, list of other players,
    // sound cue, guide signals and the entry board.
    void OnOwnStatsUpdate(const net::Msg0061& m, const framework::NetPacket& packet);
    void OnGainNotices(const net::Msg0412& m, const framework::NetPacket& packet);
    void OnActorNotice(const net::Msg0731& m);
    void OnPlayerEntryList(const net::Msg0792& m, const framework::NetPacket& packet);
    void OnSoundCue(const net::Msg0741& m, const framework::NetPacket& packet);
    void OnGuideSignal(std::shared_ptr<const net::Msg0373> m);
    void OnGuideSignalEmpty(const framework::NetPacket& packet);
    void OnIgnoredReply(const framework::NetPacket& packet);
    void OnBoardEntryAdd(const net::Msg0945& m);
    void OnBoardEntryRemove(const net::Msg0946& m);

    // A player's attribute changes (kinds 1-17 but 10; kind 4 is the extra
    // entry of slot 22, kind 5 the group record, the values the hostility
    // rule reads), an entity's name text, and the
    // resting pose (state 7) an entity takes once its model is idle.
    void OnPlayerAttributeChange(const net::Msg0190& m, const framework::NetPacket& packet);
    void OnEntityNameText(const net::Msg0376& m, const framework::NetPacket& packet);
    void OnEntityPose(const net::Msg0762& m, const framework::NetPacket& packet);
    void PoseTick();
    std::weak_ptr<scene::ActorEntity> PoseEntity;

    // The message ids of the replies without a body.
    static constexpr int32_t kIgnoredId = 12;
    static constexpr int32_t kGuideSignalEmptyId = 374;
    static constexpr int32_t kResultOnlyId = 418;
    static constexpr int32_t kIgnoredReplyId = 493;
    static constexpr int32_t kFixedPopupId = 925;
};

// The proxy in its start-up slot, and the registry's entity classes when no
// area has installed them.
void RegisterModule103();
void InstallModule103Services();
// Its test scenes (client --scene list).
void RegisterModule103Scenes();

}  // namespace features
