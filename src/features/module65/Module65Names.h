// The names the Module65 family (Module65, Module66, Module68, Module69 and
// the single windows beside them) shares: notification names, body keys,
// text, configuration and sound keys. A notification sent in one module is
// the one handled in another because both name the constant here; a module
// declares its typed NotificationDef from the name (the bodies vary:
// numbers, texts, lists, records and key-value tables).
#pragma once

#include <cstdint>

#include "features/instance/InstanceNames.h"
#include "features/names/FeatureNames.h"

namespace features {

// Notification names of Module65 and the windows beside it. (70)
struct Module65Notes {
    // A member's text is its struct's name, a dot and the member's own name, which keeps the texts
    // of different structs apart even where the member names agree. The text identifies the
    // notification: mediators return their interests as std::string built from it. Two members
    // with equal texts would be one notification to listeners. Compare such names by content,
    // because == on two const char pointers compares addresses, and equal literals need not share
    // one.
    static constexpr const char* ChoiceRankListArrived = "Module65Notes.ChoiceRankListArrived";
    // ChoiceRankPageRequest, RankPageRequest, RequestEntryPage and RequestPage are four separate
    // texts of the same type. The compiler accepts one in place of another, so a sender that picks
    // the wrong one still builds and reaches other listeners or none.
    static constexpr const char* ChoiceRankPageRequest = "Module65Notes.ChoiceRankPageRequest";
    static constexpr const char* ChoiceStateChanged = "Module65Notes.ChoiceStateChanged";
    static constexpr const char* ChoiceWindowReady = "Module65Notes.ChoiceWindowReady";
    static constexpr const char* ChooseOption = "Module65Notes.ChooseOption";
    static constexpr const char* ConfirmedFirst = "Module65Notes.ConfirmedFirst";
    static constexpr const char* ConfirmedSecond = "Module65Notes.ConfirmedSecond";
    static constexpr const char* ContentAction = "Module65Notes.ContentAction";
    static constexpr const char* ContentConfirmed = "Module65Notes.ContentConfirmed";
    static constexpr const char* EntryActionA = "Module65Notes.EntryActionA";
    static constexpr const char* EntryActionB = "Module65Notes.EntryActionB";
    static constexpr const char* EntryActionC = "Module65Notes.EntryActionC";
    static constexpr const char* EntryChosen = "Module65Notes.EntryChosen";
    static constexpr const char* EntryPageArrived = "Module65Notes.EntryPageArrived";
    static constexpr const char* LeaveChoice = "Module65Notes.LeaveChoice";
    static constexpr const char* ModeChanged = "Module65Notes.ModeChanged";
    static constexpr const char* NamePageArrived = "Module65Notes.NamePageArrived";
    static constexpr const char* OwnStateArrived = "Module65Notes.OwnStateArrived";
    static constexpr const char* PageShown = "Module65Notes.PageShown";
    static constexpr const char* PuzzleSolved = "Module65Notes.PuzzleSolved";
    static constexpr const char* QueryState = "Module65Notes.QueryState";
    static constexpr const char* RankAction = "Module65Notes.RankAction";
    // RankListArrived, RankPageArrived and ChoiceRankListArrived are different texts, so a
    // mediator has to list each one it wants among its interests; listing one does not bring in
    // the others.
    static constexpr const char* RankListArrived = "Module65Notes.RankListArrived";
    static constexpr const char* RankPageArrived = "Module65Notes.RankPageArrived";
    static constexpr const char* RankPageRequest = "Module65Notes.RankPageRequest";
    static constexpr const char* RecordPageArrived = "Module65Notes.RecordPageArrived";
    static constexpr const char* ReplyClosing = "Module65Notes.ReplyClosing";
    static constexpr const char* ReplyNoticeA = "Module65Notes.ReplyNoticeA";
    static constexpr const char* ReplyNoticeB = "Module65Notes.ReplyNoticeB";
    static constexpr const char* RequestAccepted = "Module65Notes.RequestAccepted";
    // The digits are a command id, and each of these six has a constant with the same digits in
    // features::names: RequestCommand10100626 goes with kModule65Command10100626, whose value is
    // 10100626. The name is text and the constant a number, with nothing tying them together, so
    // change both at once.
    static constexpr const char* RequestCommand10100626 = "Module65Notes.RequestCommand10100626";
    static constexpr const char* RequestCommand10100627 = "Module65Notes.RequestCommand10100627";
    static constexpr const char* RequestCommand10100631 = "Module65Notes.RequestCommand10100631";
    static constexpr const char* RequestCommand10400301 = "Module65Notes.RequestCommand10400301";
    static constexpr const char* RequestCommand10400304 = "Module65Notes.RequestCommand10400304";
    static constexpr const char* RequestCommand10400319 = "Module65Notes.RequestCommand10400319";
    static constexpr const char* RequestEntryPage = "Module65Notes.RequestEntryPage";
    static constexpr const char* RequestFailed = "Module65Notes.RequestFailed";
    // The message number is padded to four digits, as in the type name net::Msg0637, so one search
    // for the number finds both. The numbers have gaps: there is a name for 0636 and for 0638 but
    // none for 0637, the message that Module65RecordListWindow::SetPage takes.
    static constexpr const char* RequestMsg0157 = "Module65Notes.RequestMsg0157";
    static constexpr const char* RequestMsg0158 = "Module65Notes.RequestMsg0158";
    static constexpr const char* RequestMsg0159 = "Module65Notes.RequestMsg0159";
    static constexpr const char* RequestMsg0160 = "Module65Notes.RequestMsg0160";
    static constexpr const char* RequestMsg0168 = "Module65Notes.RequestMsg0168";
    static constexpr const char* RequestMsg0181 = "Module65Notes.RequestMsg0181";
    static constexpr const char* RequestMsg0205 = "Module65Notes.RequestMsg0205";
    static constexpr const char* RequestMsg0260 = "Module65Notes.RequestMsg0260";
    static constexpr const char* RequestMsg0263 = "Module65Notes.RequestMsg0263";
    static constexpr const char* RequestMsg0453 = "Module65Notes.RequestMsg0453";
    static constexpr const char* RequestMsg0619 = "Module65Notes.RequestMsg0619";
    static constexpr const char* RequestMsg0636 = "Module65Notes.RequestMsg0636";
    static constexpr const char* RequestMsg0638 = "Module65Notes.RequestMsg0638";
    static constexpr const char* RequestMsg0639 = "Module65Notes.RequestMsg0639";
    static constexpr const char* RequestPage = "Module65Notes.RequestPage";
    static constexpr const char* ResultShown = "Module65Notes.ResultShown";
    static constexpr const char* RowMessageArrived = "Module65Notes.RowMessageArrived";
    static constexpr const char* RowsFirstAction = "Module65Notes.RowsFirstAction";
    static constexpr const char* RowsSecondAction = "Module65Notes.RowsSecondAction";
    static constexpr const char* SharedListArrived = "Module65Notes.SharedListArrived";
    static constexpr const char* SharedPairArrived = "Module65Notes.SharedPairArrived";
    static constexpr const char* ShopBuy = "Module65Notes.ShopBuy";
    static constexpr const char* ShopCellShown = "Module65Notes.ShopCellShown";
    static constexpr const char* ShopPointsArrived = "Module65Notes.ShopPointsArrived";
    static constexpr const char* ShopPointsRequest = "Module65Notes.ShopPointsRequest";
    static constexpr const char* SubmitMotto = "Module65Notes.SubmitMotto";
    static constexpr const char* TotalsChanged = "Module65Notes.TotalsChanged";
    static constexpr const char* UpgradeCellShown = "Module65Notes.UpgradeCellShown";
    static constexpr const char* UpgradeRequest = "Module65Notes.UpgradeRequest";
    static constexpr const char* UpgradeSelected = "Module65Notes.UpgradeSelected";
    static constexpr const char* ValueChanged = "Module65Notes.ValueChanged";
    static constexpr const char* WindowBuilt = "Module65Notes.WindowBuilt";
};

// Module66's notification names. (6)
struct Module66Notes {
    // Module68Notes has a RequestState too. The struct's name at the front of the text keeps the
    // two apart, so a text copied from one struct to another must have its prefix changed, or the
    // two modules would answer each other's notification.
    static constexpr const char* RequestState = "Module66Notes.RequestState";
    static constexpr const char* ChooseKind = "Module66Notes.ChooseKind";
    static constexpr const char* LocateTarget = "Module66Notes.LocateTarget";
    static constexpr const char* RequestExtra = "Module66Notes.RequestExtra";
    static constexpr const char* CountArrived = "Module66Notes.CountArrived";
    static constexpr const char* PlayerFound = "Module66Notes.PlayerFound";
};

// Module68's notification names. (16)
struct Module68Notes {
    // Join and Joined, like RequestEnter and Entered further down, are separate notifications with
    // nearly equal names. Both are plain const char pointers, so mixing them up compiles and shows
    // only as a listener that is not reached.
    static constexpr const char* Join = "Module68Notes.Join";
    static constexpr const char* RequestEnter = "Module68Notes.RequestEnter";
    static constexpr const char* RequestState = "Module68Notes.RequestState";
    // RankPage and GroupRankPage have separate counterparts in RankPageArrived and
    // GroupRankPageArrived. A listener of one pair learns nothing of the other, so code that
    // handles both rankings has to name all four.
    static constexpr const char* RankPage = "Module68Notes.RankPage";
    static constexpr const char* GroupRankPage = "Module68Notes.GroupRankPage";
    static constexpr const char* Opened = "Module68Notes.Opened";
    static constexpr const char* Closed = "Module68Notes.Closed";
    static constexpr const char* InfoPageShown = "Module68Notes.InfoPageShown";
    static constexpr const char* Joined = "Module68Notes.Joined";
    static constexpr const char* Entered = "Module68Notes.Entered";
    static constexpr const char* StateChanged = "Module68Notes.StateChanged";
    static constexpr const char* RankPageArrived = "Module68Notes.RankPageArrived";
    static constexpr const char* GroupRankPageArrived = "Module68Notes.GroupRankPageArrived";
    static constexpr const char* LogChanged = "Module68Notes.LogChanged";
    static constexpr const char* ActivityStateArrived = "Module68Notes.ActivityStateArrived";
    static constexpr const char* ExtraArrived = "Module68Notes.ExtraArrived";
};

// Module69's notification names. (3)
struct Module69Notes {
    // These three have no counterparts for an answer in this struct, unlike Module68Notes with
    // Join and Joined, so do not look for a Module69Notes name that reports the result.
    static constexpr const char* Submit = "Module69Notes.Submit";
    static constexpr const char* Enter = "Module69Notes.Enter";
    static constexpr const char* RequestRankPage = "Module69Notes.RequestRankPage";
};

// Keys of Module68's bodies. (14)
struct Module68Keys {
    // The First and Second keys form two matching triples of id, name and extra. Code that fills
    // or reads one side should take all three from the same triple, because a mixed set is still
    // made of valid keys and gives no error.
    static constexpr const char* FirstId = "Module68Keys.FirstId";
    static constexpr const char* FirstName = "Module68Keys.FirstName";
    static constexpr const char* FirstExtra = "Module68Keys.FirstExtra";
    static constexpr const char* SecondId = "Module68Keys.SecondId";
    static constexpr const char* SecondName = "Module68Keys.SecondName";
    static constexpr const char* SecondExtra = "Module68Keys.SecondExtra";
    static constexpr const char* Outcome = "Module68Keys.Outcome";
    // Page and PageCount also exist in Module65Keys, but with other texts: "Module68Keys.Page"
    // against "Module65Keys.Page". A body written with one struct's key cannot be read with the
    // other's, so the writer and the reader of a body must use the same struct.
    static constexpr const char* Page = "Module68Keys.Page";
    static constexpr const char* PageCount = "Module68Keys.PageCount";
    static constexpr const char* Rows = "Module68Keys.Rows";
    static constexpr const char* OwnRow = "Module68Keys.OwnRow";
    static constexpr const char* Active = "Module68Keys.Active";
    static constexpr const char* StateValue = "Module68Keys.StateValue";
    static constexpr const char* SecondsLeft = "Module68Keys.SecondsLeft";
};

// Keys of the key-value bodies between the command, the reply handlers and the windows. (20)
struct Module65Keys {
    // The Greek-letter names say nothing about the value or its type, and neither does the
    // constant. Before using such a key, look at the code that writes the body, and keep the type
    // it stores in step with the type the reader asks for.
    static constexpr const char* Alpha = "Module65Keys.Alpha";
    static constexpr const char* Beta = "Module65Keys.Beta";
    static constexpr const char* Gamma = "Module65Keys.Gamma";
    static constexpr const char* Delta = "Module65Keys.Delta";
    static constexpr const char* TextA = "Module65Keys.TextA";
    static constexpr const char* TextB = "Module65Keys.TextB";
    static constexpr const char* Items = "Module65Keys.Items";
    static constexpr const char* RankRows = "Module65Keys.RankRows";
    static constexpr const char* Page = "Module65Keys.Page";
    static constexpr const char* PageCount = "Module65Keys.PageCount";
    static constexpr const char* Epsilon = "Module65Keys.Epsilon";
    static constexpr const char* Zeta = "Module65Keys.Zeta";
    static constexpr const char* Eta = "Module65Keys.Eta";
    static constexpr const char* Theta = "Module65Keys.Theta";
    static constexpr const char* Iota = "Module65Keys.Iota";
    static constexpr const char* Kappa = "Module65Keys.Kappa";
    static constexpr const char* Lambda = "Module65Keys.Lambda";
    static constexpr const char* EntryName = "Module65Keys.EntryName";
    static constexpr const char* EntrySeconds = "Module65Keys.EntrySeconds";
    static constexpr const char* RankSeconds = "Module65Keys.RankSeconds";
};

}  // namespace features

// The text keys of Module68Texts, by the names the development texts use.
namespace features::names {
// These constants stand in features::names so that code which does not use the Module68Texts
// struct can name the same keys. Being inline constexpr, each is one object across the whole
// program and is ready before run-time initialisation begins, so static tables in other source
// files may use them.
inline constexpr const char* kModule68TextCountdownFormat = "Module68Texts.CountdownFormat";
inline constexpr const char* kModule68TextEnterSprite = "Module68Texts.EnterSprite";
inline constexpr const char* kModule68TextHelpCaptionA = "Module68Texts.HelpCaptionA";
inline constexpr const char* kModule68TextHelpCaptionB = "Module68Texts.HelpCaptionB";
inline constexpr const char* kModule68TextJoinSprite = "Module68Texts.JoinSprite";
inline constexpr const char* kModule68TextLogLine = "Module68Texts.LogLine";
inline constexpr const char* kModule68TextLogName = "Module68Texts.LogName";
inline constexpr const char* kModule68TextLogOutcomeNonZero = "Module68Texts.LogOutcomeNonZero";
inline constexpr const char* kModule68TextLogOutcomeZero = "Module68Texts.LogOutcomeZero";
// There is one text each for the values 0, 1 and 2. Nothing here covers another number, so code
// that picks a text by outcome has to decide for itself what a 3 or a -1 shows.
inline constexpr const char* kModule68TextOutcome0 = "Module68Texts.Outcome0";
inline constexpr const char* kModule68TextOutcome1 = "Module68Texts.Outcome1";
inline constexpr const char* kModule68TextOutcome2 = "Module68Texts.Outcome2";
inline constexpr const char* kModule68TextStageFormat = "Module68Texts.StageFormat";
inline constexpr const char* kModule68TextStageTitle = "Module68Texts.StageTitle";
inline constexpr const char* kModule68TextStateNotice = "Module68Texts.StateNotice";
}  // namespace features::names

namespace features {

// Text keys of Module68's windows and replies. (15)
struct Module68Texts {
    // Each member takes its pointer from the constant in features::names, so the key is written
    // once and a change there reaches both spellings. The names block has to come before this
    // struct, since the initialisers need the constants declared; that is why namespace features
    // is closed and opened again. Inside features, names:: resolves to features::names.
    static constexpr const char* CountdownFormat = names::kModule68TextCountdownFormat;
    static constexpr const char* EnterSprite = names::kModule68TextEnterSprite;
    static constexpr const char* HelpCaptionA = names::kModule68TextHelpCaptionA;
    static constexpr const char* HelpCaptionB = names::kModule68TextHelpCaptionB;
    static constexpr const char* JoinSprite = names::kModule68TextJoinSprite;
    static constexpr const char* LogLine = names::kModule68TextLogLine;
    static constexpr const char* LogName = names::kModule68TextLogName;
    static constexpr const char* LogOutcomeNonZero = names::kModule68TextLogOutcomeNonZero;
    static constexpr const char* LogOutcomeZero = names::kModule68TextLogOutcomeZero;
    static constexpr const char* Outcome0 = names::kModule68TextOutcome0;
    static constexpr const char* Outcome1 = names::kModule68TextOutcome1;
    static constexpr const char* Outcome2 = names::kModule68TextOutcome2;
    static constexpr const char* StageFormat = names::kModule68TextStageFormat;
    static constexpr const char* StageTitle = names::kModule68TextStageTitle;
    static constexpr const char* StateNotice = names::kModule68TextStateNotice;
};

// Help-text keys in Module65's configuration table. (3)
struct Module68ConfigKeys {
    // The texts carry Module68's name although the table they are looked up in is Module65's.
    // Looking them up in a table of Module68 would use the wrong source.
    static constexpr const char* HelpA = "Module68ConfigKeys.HelpA";
    static constexpr const char* HelpB = "Module68ConfigKeys.HelpB";
    static constexpr const char* PanelHelp = "Module68ConfigKeys.PanelHelp";
};

// Sounds played at the end of a match. (2)
struct Module68Sounds {
    static constexpr const char* Won = "Module68Sounds.Won";
    static constexpr const char* NotWon = "Module68Sounds.NotWon";
};

// Keys of the upgrade configuration table. (7)
struct Module65UpgradeKeys {
    // These are keys of the upgrade table itself. The highest level and the help text of the
    // upgrades are kept elsewhere: kModule65MaxLevelKey and kModule65UpgradeHelpKey are keys in
    // Module65's own table, so an upgrade screen needs both tables.
    static constexpr const char* IdList = "Module65UpgradeKeys.IdList";
    static constexpr const char* Name = "Module65UpgradeKeys.Name";
    static constexpr const char* LevelText = "Module65UpgradeKeys.LevelText";
    static constexpr const char* PreviousLevelText = "Module65UpgradeKeys.PreviousLevelText";
    static constexpr const char* LevelRequired = "Module65UpgradeKeys.LevelRequired";
    static constexpr const char* PointsCost = "Module65UpgradeKeys.PointsCost";
    static constexpr const char* CostPair = "Module65UpgradeKeys.CostPair";
};

}  // namespace features

// The ids, keys and names Module65 chose, one constant a line (read by the
// development server and tools/devdata too).
namespace features::names {

// ---------------------------------------------------------------- Module65 family
inline constexpr const char* kModule65EntryWindowName = "Module65FilteredListWindow";
// The constant speaks of text input while its value says Post. The value is what a window lookup
// by name needs, so search for "Module65PostWindow" as well as for the constant before renaming
// either.
inline constexpr const char* kModule65TextInputWindowName = "Module65PostWindow";
// GetConfigInt(n) reads the configuration table at this prefix and n - 1.
inline constexpr const char* kModule65ConfigIntPrefix = "levels.";
// The map on which no outside request is made, and the one of the labelled entities.
inline constexpr int32_t kModule65NoRequestMapId = 60100;
// This is a different map from the one above: 60100 is where outside requests are held back, 30001
// where the labelled entities are. A test for one says nothing about the other.
inline constexpr int32_t kModule65MapId = 30001;
// The models Module65 places on the map: their table, the list in it, the
// keys of a row, and the kind text they carry.
inline constexpr const char* kModule65SceneModelTable = "module65models";
// The list's key is "models" and the key inside a row is "model". They differ by one letter, so
// check which level of the table is being read: first the list in the table "module65models", then
// "model", "x" and "y" in each row.
inline constexpr const char* kModule65SceneModelRows = "models";
inline constexpr const char* kModule65SceneModelNameKey = "model";
inline constexpr const char* kModule65SceneModelXKey = "x";
inline constexpr const char* kModule65SceneModelYKey = "y";
// This kind text is the table's name "module65models" without the last letter. It marks the placed
// models and is not a table name, so the two cannot stand in for each other.
inline constexpr const char* kModule65SceneModelKindText = "module65model";
// The target model of the puzzle map: the map, the model and its tag.
inline constexpr int32_t kModule65TargetMapId = 10300;
// The target is described by three constants that belong together: map 10300, the model "tree" and
// the tag below. Map 10300 is also the value of kModule65PuzzleMapId, a separate literal. If the
// puzzle moves to another map, change both, or the two uses will point to different maps. Being
// equal, they also cannot both be case labels in one switch.
inline constexpr const char* kModule65TargetModelName = "tree";
inline constexpr const char* kModule65TargetTag = "module65target";
// The fixed scene entity whose effect child replays, and that child's name.
inline constexpr int32_t kModule65EffectEntityId = 100;
inline constexpr const char* kModule65EffectChildName = "effect";
// The shared selection frame's sprite (in the first shared atlas).
inline constexpr const char* kModule65SelectionFrameSprite = "dev_list_row";
// The window's own images (the hud icon, the badge, the info title and the
// countdown banner) live in the window's bundle of this folder.
inline constexpr const char* kModule65UiFolder = "ui";
// The countdown banner's image and the label's format.
inline constexpr const char* kModule65BannerName = "module65banner";
// The bracketed hex value opens a colour, red 255, green 210 and blue 0, and [-] ends it. {0} is
// where the number goes, so 12 becomes "[ffd200]12[-]". Keep both marks when the format changes,
// since a colour left open runs on into text that follows in the same label.
inline constexpr const char* kModule65BannerFormat = "[ffd200]{0}[-]";
// Module65's proxy, command and mediator names.
inline constexpr const char* kModule65ProxyName = "Module65Proxy";
// This names the mediator of Module65 itself. The filtered list, exchange and record list windows
// have mediator names of their own further down, and names must stay distinct for each mediator to
// be found under its own.
inline constexpr const char* kModule65MediatorName = "Module65Mediator";
// The ids of Module65's replies without payload, in the proxy's order.
inline constexpr int32_t kModule65PlainReply1Id = 10100681;
// The number in the name is the reply's place in the proxy's order, not a part of its id. For
// replies 1 to 13 the id is 10100680 plus the place, so reply 13 is 10100693. From reply 14 on
// this no longer holds, so do not compute ids from the place or loop over a numeric range.
inline constexpr int32_t kModule65PlainReply2Id = 10100682;
inline constexpr int32_t kModule65PlainReply3Id = 10100683;
inline constexpr int32_t kModule65PlainReply4Id = 10100684;
inline constexpr int32_t kModule65PlainReply5Id = 10100685;
inline constexpr int32_t kModule65PlainReply6Id = 10100686;
inline constexpr int32_t kModule65PlainReply7Id = 10100687;
inline constexpr int32_t kModule65PlainReply8Id = 10100688;
inline constexpr int32_t kModule65PlainReply9Id = 10100689;
inline constexpr int32_t kModule65PlainReply10Id = 10100690;
inline constexpr int32_t kModule65PlainReply11Id = 10100691;
inline constexpr int32_t kModule65PlainReply12Id = 10100692;
inline constexpr int32_t kModule65PlainReply13Id = 10100693;
// Here the sequence leaves the 101006xx ids: replies 14 and 15 are 10400381 and 10400382. Sorting
// the constants by value would break the match with the proxy's order.
inline constexpr int32_t kModule65PlainReply14Id = 10400381;
inline constexpr int32_t kModule65PlainReply15Id = 10400382;
// The sequence returns to the earlier range where reply 13 left off, at 10100694. The place is now
// two ahead of the id: 10100680 + 16 would give 10100696, which is reply 18.
inline constexpr int32_t kModule65PlainReply16Id = 10100694;
inline constexpr int32_t kModule65PlainReply17Id = 10100695;
inline constexpr int32_t kModule65PlainReply18Id = 10100696;
// Replies 19 and 20 continue from reply 15 in the other range, with 10400383 and 10400384. After
// them reply 21 resumes at 10100697, one past reply 18.
inline constexpr int32_t kModule65PlainReply19Id = 10400383;
inline constexpr int32_t kModule65PlainReply20Id = 10400384;
inline constexpr int32_t kModule65PlainReply21Id = 10100697;
inline constexpr int32_t kModule65PlainReply22Id = 10100698;
// The command ids of Module65's body-less requests.
inline constexpr int32_t kModule65Command10100606 = 10100606;
// The name of each of these constants repeats its value, so a changed id needs a new name as well.
// Only some have a notification: 10100626, 10100627, 10100631, 10400301, 10400304 and 10400319
// appear as Module65Notes::RequestCommand names, while 10100608, for one, does not.
inline constexpr int32_t kModule65Command10100608 = 10100608;
inline constexpr int32_t kModule65Command10100622 = 10100622;
inline constexpr int32_t kModule65Command10100626 = 10100626;
inline constexpr int32_t kModule65Command10100627 = 10100627;
inline constexpr int32_t kModule65Command10100631 = 10100631;
inline constexpr int32_t kModule65Command10100641 = 10100641;
inline constexpr int32_t kModule65Command10100643 = 10100643;
inline constexpr int32_t kModule65Command10100644 = 10100644;
inline constexpr int32_t kModule65Command10100647 = 10100647;
// The 104003xx commands lie in the same number block as the plain replies 10400381 to 10400384.
// Commands and replies are told apart by the exact id, so a range test over the block would take
// in both.
inline constexpr int32_t kModule65Command10400301 = 10400301;
inline constexpr int32_t kModule65Command10400304 = 10400304;
inline constexpr int32_t kModule65Command10400319 = 10400319;
inline constexpr int32_t kModule65Command10400320 = 10400320;
inline constexpr int32_t kModule65Command10400325 = 10400325;
// The map Msg0263 names, and the travel order's fallback (a failed Msg0759).
inline constexpr int32_t kModule65PuzzleMapId = 10300;
// The value fits the type: int32_t reaches 2147483647. It is a target id and not a map id like the
// constant above it, although both are plain int32_t and the compiler would accept a swap.
inline constexpr int32_t kModule65FallbackTargetId = 803040103;
// The timed number's image; the separator of the map overlay's first value;
// the info panel's layout key and the own row's wrapping.
inline constexpr const char* kModule65NumberImage = "module65number";
// The same "/" is also kModule65HudProgressSeparator, kept as a separate constant so that the
// overlay and the hud can be changed independently.
inline constexpr const char* kModule65OverlaySeparator = "/";
// The ranking replaces the rows the info panel shows.
inline constexpr const char* kModule65InfoLayoutKey = kInfoLayoutDefault;
// The opening and closing marks belong together: a row text "5" becomes "[00ff00]5[-]" and shows
// in green. Apply both to each text that is wrapped, because without the closing mark the green
// carries on through the rest of the label.
inline constexpr const char* kModule65OwnRowOpen = "[00ff00]";
inline constexpr const char* kModule65OwnRowClose = "[-]";
// Windows the family opens that other modules own.
inline constexpr const char* kModule65PickViewName = "Module65RecordListWindow";
// The constant says Option and the window is called Settings. The option sprites and texts of the
// choice window and the OptionA and OptionB objects are separate things that share only the word.
inline constexpr const char* kModule65OptionWindowName = "Module65SettingsWindow";
// The talk window that opens beside the overlay (the overlay's character
// opens it): both overlay buttons toggle it shut.
inline constexpr const char* kModule65Feature59WindowName = kGuideWindowName;
// The name is a literal, while the line above reuses kGuideWindowName. A change of the guide
// window's shared name therefore arrives here without an edit, but a renamed RegisteredWindow001
// has to be changed by hand.
inline constexpr const char* kModule65FirstRegistryWindowName = "RegisteredWindow001";
// Module65's window: object names, sprites (atlas A) and texts.
inline constexpr const char* kModule65ContentViewName = "Module65Content";
// Sprite names repeat under several constants, one for each place of use: "dev_panel" is also
// kModule65PanelSprite, and "dev_title_bar" is also kModule65BarSprite and
// kModule65ListHeaderSprite. That lets one place get another sprite without touching the rest. The
// price is that renaming a sprite in its atlas means changing every constant with that text.
inline constexpr const char* kModule65FrameSprite = "dev_panel";
inline constexpr const char* kModule65TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule65UpperTitleName = "UpperTitle";
inline constexpr const char* kModule65LowerTitleName = "LowerTitle";
// Texts are keyed in two ways in this block. The "module65." strings are text keys, while the
// refusals of the shop, such as kModule65TextSoldOut, are int32_t ids. The prefix kModule65Text is
// the same for both, so the type decides which kind of lookup fits.
inline constexpr const char* kModule65TextUpperTitle = "module65.upper_title";
inline constexpr const char* kModule65TextLowerTitle = "module65.lower_title";
inline constexpr const char* kModule65TextName = "module65.name";
inline constexpr const char* kModule65TextGroup = "module65.group";
inline constexpr const char* kModule65TextPoints = "module65.points";
inline constexpr const char* kModule65TextNumber = "module65.number";
inline constexpr const char* kModule65TextPointsSeparator = "module65.points_separator";
inline constexpr const char* kModule65TextMottoPrompt = "module65.motto_prompt";
inline constexpr const char* kModule65TextMottoRefused = "module65.motto_refused";
inline constexpr const char* kModule65TextList = "module65.list";
inline constexpr const char* kModule65TextConfirm = "module65.confirm";
inline constexpr const char* kModule65TextConfirmRefused = "module65.confirm_refused";
inline constexpr const char* kModule65TextConfirmAsk = "module65.confirm_ask";
inline constexpr const char* kModule65TextSave = "module65.save";
inline constexpr const char* kModule65TextAction = "module65.action";
// This and the next constant are plain words, not dotted keys like the "module65." texts above.
// Treat them as literal captions and do not send them through a key lookup.
inline constexpr const char* kModule65InitialCaption = "Button";
inline constexpr const char* kModule65InitialLabel = "Label";
inline constexpr const char* kModule65MottoInputName = "MottoInput";
inline constexpr const char* kModule65MottoLabelName = "MottoLabel";
inline constexpr const char* kModule65ActionButtonName = "ActionButton";
inline constexpr const char* kModule65DetailViewName = "DetailView";
inline constexpr const char* kModule65CooldownTimerName = "Module65Cooldown";
// This is a method's name held as text, so the compiler does not check it against any method.
// Renaming the method also means changing this string, or a call by name no longer finds it.
inline constexpr const char* kModule65BeginEditMethod = "BeginMottoEdit";
// The pages: titles, icons, object names and the configuration they read.
inline constexpr const char* kModule65TextHudTitle = "module65.hud_title";
inline constexpr const char* kModule65TextInfoTitle = "module65.info_title";
inline constexpr const char* kModule65TextRequestTitle = "module65.request_title";
inline constexpr const char* kModule65TextEntryListTitle = "module65.entry_list_title";
inline constexpr const char* kModule65TextRecordListTitle = "module65.record_list_title";
inline constexpr const char* kModule65EntryListIcon = "module65entries";
inline constexpr const char* kModule65RecordListIcon = "module65records";
inline constexpr const char* kModule65TextPanelButton = "module65.panel_button";
// The letters A and B do not tell which is which, but the values do: A is the key for the highest
// level and B the one for the level. Swapping them would still find a text, only the wrong one.
inline constexpr const char* kModule65TextHudFormatA = "module65.hud_max_level";
inline constexpr const char* kModule65TextHudFormatB = "module65.hud_level";
inline constexpr const char* kModule65TextOptionRefused = "module65.option_refused";
inline constexpr const char* kModule65HudIcon = "module65hud";
inline constexpr const char* kModule65InfoIcon = "module65info";
inline constexpr const char* kModule65RequestIcon = "module65request";
inline constexpr const char* kModule65PanelSprite = "dev_panel";
inline constexpr const char* kModule65BarSprite = "dev_title_bar";
inline constexpr const char* kModule65RowSprite = "dev_list_row";
inline constexpr const char* kModule65InfoTitleImage = "module65infotitle";
// The text equals kModule65HudIcon a few lines up. Both have to follow when the picture is
// renamed, otherwise one use keeps asking for the old name.
inline constexpr const char* kModule65HudImage = "module65hud";
inline constexpr const char* kModule65BadgeImage = "module65badge";
inline constexpr const char* kModule65EffectName = "module65effect";
// The configured entry the mode marks: the mode entry (Module69's).
inline constexpr const char* kModule65MarkedEntryName = "Module69Mode";
// The starting text has the same shape as a filled one: two numbers around the separator below, so
// 3 of 10 reads "3/10". If the separator changes, this literal has to change too, because it holds
// its own "/".
inline constexpr const char* kModule65HudProgressText = "0/0";
inline constexpr const char* kModule65HudProgressSeparator = "/";
inline constexpr const char* kModule65HudProgressStyle = "module65progressBar";
// The dot separates the steps of a path, here the key text under info, as in "exchange.text"
// further down. The prefix "levels." already ends in its dot, so a number follows it directly:
// GetConfigInt(3) reads "levels.2", and GetConfigInt(1) reads the first entry, "levels.0".
inline constexpr const char* kModule65InfoTextPath = "info.text";
inline constexpr const char* kModule65HudEntriesKey = "entries";
inline constexpr const char* kModule65HudEntryNameKey = "name";
// The spelling differs from the upgrade's key in the same table: "maxLevel" here and
// "upgrade_max_level" there. These are two keys for two limits, so do not unify the style without
// changing the data as well.
inline constexpr const char* kModule65HudMaxLevelKey = "maxLevel";
inline constexpr const char* kModule65HudHelpKey = "help";
inline constexpr const char* kModule65RequestGridName = "RequestGrid";
// Module65's overlay: its object and the cached scene object it goes under.
inline constexpr const char* kModule65OverlayName = "Module65Overlay";
// Module65's single windows: registry names (the shop's is in the shared
// names), object names, sprites and the notice texts.
inline constexpr const char* kModule65RankWindowName = "Module65RankWindow";
// ChoiceWindow, ChoiceRankWindow and the RankWindow above are three registry names for three
// windows. The choice ranking is not the same window as the ranking, so opening or closing one by
// name leaves the other alone.
inline constexpr const char* kModule65ChoiceWindowName = "Module65ChoiceWindow";
inline constexpr const char* kModule65ChoiceRankWindowName = "Module65ChoiceRankWindow";
// These notices are numeric ids and follow no order that code could count on. The ids for too low
// a level and too few points are neighbours, 100664 and 100663, so a slip of one shows a plausible
// but wrong reason for the refusal.
inline constexpr int32_t kModule65TextSoldOut = 100708;
inline constexpr int32_t kModule65TextLevelLow = 100664;
inline constexpr int32_t kModule65TextExchangeShort = 105494;
inline constexpr int32_t kModule65TextPointsShort = 100663;
inline constexpr int32_t kModule65TextCurrencyShort = 100656;
inline constexpr int32_t kModule65TextQuantityZero = 100710;
inline constexpr const char* kModule65BuyDialogName = "Module65BuyDialog";
inline constexpr const char* kModule65BuyBackdropSprite = "dev_menu_bg";
inline constexpr const char* kModule65BuyUnitName = "UnitPrice";
inline constexpr const char* kModule65BuyQuantityName = "Quantity";
inline constexpr const char* kModule65BuyTotalName = "Total";
// The cell and bar sprites come from the shop's own bundle, kModule65ShopBundle, and not from the
// shared art behind the dev_ names. That bundle has to be loaded before either sprite can be
// shown.
inline constexpr const char* kModule65ShopCellSprite = "module65shopcell";
inline constexpr const char* kModule65ShopBarSprite = "module65shopbar";
inline constexpr const char* kModule65ShopIconName = "ItemIcon";
inline constexpr const char* kModule65ShopRemainingName = "Remaining";
inline constexpr const char* kModule65ShopPriceName = "Price";
inline constexpr const char* kModule65ShopNameName = "ItemName";
inline constexpr const char* kModule65ShopGridName = "ShopGrid";
inline constexpr const char* kModule65ShopPointsName = "Points";
inline constexpr const char* kModule65ShopCaptionName = "PointsCaption";
inline constexpr const char* kModule65ShopJumpPanelName = "JumpPanel";
// The shop's own art: the cells' background and the bottom bar.
inline constexpr const char* kModule65ShopBundle = "module65shop";
// Several folder constants hold this same "ui", for the window, the shop, the choice ranking and
// the swipe contest. Each stands beside its own art, so one of them can move to another folder
// without the others.
inline constexpr const char* kModule65ShopFolder = "ui";
// The separator has no spaces around it: 2 and 5 joined by it read "2x5". A space wanted on screen
// would have to be added here or by the caller.
inline constexpr const char* kModule65ShopPairSeparator = "x";
inline constexpr const char* kModule65ShopLineSeparator = "\n";
// The shop table: a tab's items and value under the tab key and these
// suffixes, an entry under the tab key, the separator and the item id.
inline constexpr const char* kModule65ShopDefaultTab = "points";
// Keys are built by joining texts. For the tab "points" the items are under "points_items" and the
// value under "points_value", while the entry of item 12 is under "points.12". The underscore is
// already part of the suffixes, but the dot is a constant of its own that has to be put between
// the tab and the id.
inline constexpr const char* kModule65ShopItemsSuffix = "_items";
inline constexpr const char* kModule65ShopValueSuffix = "_value";
inline constexpr const char* kModule65ShopEntrySeparator = ".";
inline constexpr const char* kModule65ShopKindKey = "kind";
inline constexpr const char* kModule65ShopLevelKey = "level";
// The constant is called Unit and the key in the table is "count". Search the data for "count" and
// not for "unit".
inline constexpr const char* kModule65ShopUnitKey = "count";
inline constexpr const char* kModule65ShopRemainingKey = "remaining";
inline constexpr const char* kModule65ShopExchangeKey = "exchange";
// "points" here is a field inside an entry, while the same text in kModule65ShopDefaultTab names a
// tab. The two are read at different levels of the table, so renaming a tab must not touch this
// key.
inline constexpr const char* kModule65ShopPointsKey = "points";
inline constexpr const char* kModule65ShopPriceKey = "price";
// This is text and not a number, so it has to be converted before it is used in a sum. It has the
// same form as any digits read from the table and can pass through the same conversion.
inline constexpr const char* kModule65ShopDefaultNumber = "0";
inline constexpr const char* kModule65RankLineSprite = "dev_list_row";
// The ranking window's picture at the top (a file of its own).
inline constexpr const char* kModule65RankBackdropPicture = "module65rank_header";
inline constexpr const char* kModule65RankFrameSprite = "dev_window_frame";
inline constexpr const char* kModule65RankInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule65RankGridName = "RankGrid";
// The opening times in Module42's table: the node, an entry's keys, the separators.
inline constexpr const char* kModule65RankScheduleNode = "module65_schedule";
// With the separators below, an entry with hour 19 and minute 30 reads "19:30". The separators add
// no padding: hour 9 and minute 5 joined as they are would read "9:5", so a two-digit minute has
// to be formatted before joining.
inline constexpr const char* kModule65RankHourKey = "hour";
inline constexpr const char* kModule65RankMinuteKey = "minute";
inline constexpr const char* kModule65RankTimeSeparator = ":";
// This joins two times into a range, such as "19:30-20:15", and the line break below sets several
// ranges under each other. The order matters: times are joined first, then ranges, then lines.
inline constexpr const char* kModule65RankRangeSeparator = "-";
inline constexpr const char* kModule65RankLineBreak = "\n";
inline constexpr const char* kModule65TextLastPage = "module65.last_page";
inline constexpr const char* kModule65TextRankHelp = "module65.rank_help";
// The choice window's picture at the upper left (a file of its own).
inline constexpr const char* kModule65ChoicePicture = "module65choice_picture";
// The frame and the back have the same sprites as the ranking window's frame and inner panel,
// "dev_window_frame" and "dev_menu_bg", but under constants of their own. Changing the look of the
// choice window here leaves the ranking as it is.
inline constexpr const char* kModule65ChoiceFrameSprite = "dev_window_frame";
inline constexpr const char* kModule65ChoiceBackSprite = "dev_menu_bg";
inline constexpr const char* kModule65ChoiceDividerSprite = "dev_divider_v";
inline constexpr const char* kModule65ChoiceBarSprite = "dev_bar_bg";
// The rank icon and the three options, each an icon and its frame, from
// Module65's window's own atlas (named after the window, in the icon
// cells' atlas folder); the choice window releases it when it closes.
inline constexpr const char* kModule65ChoiceRankSprite = "module65choice_rank";
// This frame, the rank icon and the option sprites are taken from the atlas in
// kModule65ChoiceIconAtlas. Since the window releases that atlas on closing, nothing that outlives
// the window should go on showing one of them.
inline constexpr const char* kModule65ChoiceSelectedSprite = "module65choice_frame";
inline constexpr const char* kModule65ChoiceOption1Sprite = "module65choice_option1";
inline constexpr const char* kModule65ChoiceOption2Sprite = "module65choice_option2";
inline constexpr const char* kModule65ChoiceOption3Sprite = "module65choice_option3";
// Each option's selected look: its icon in a bright frame.
inline constexpr const char* kModule65ChoiceOption1SelectedSprite = "module65choice_option1_selected";
// Each selected name is the plain option's name with "_selected" added: module65choice_option2
// becomes module65choice_option2_selected. A new option therefore needs two sprites in the atlas
// and two constants here.
inline constexpr const char* kModule65ChoiceOption2SelectedSprite = "module65choice_option2_selected";
inline constexpr const char* kModule65ChoiceOption3SelectedSprite = "module65choice_option3_selected";
// The atlas has the same name as the window, the text also held by kModule65EventWindowName. The
// two are separate literals, so renaming the window does not rename the atlas, and each use has to
// be changed for itself.
inline constexpr const char* kModule65ChoiceIconAtlas = "Module65Window";
inline constexpr const char* kModule65ChoiceRulesKey = "choice_rules";
inline constexpr const char* kModule65TextChoiceConfirm = "module65.choice_confirm";
inline constexpr const char* kModule65TextChoiceLeave = "module65.choice_leave";
// The status texts are numbered from 1 to 3, like the options. There is no constant for 0, so code
// that counts from 0 must add one, and a status outside 1 to 3 needs a case of its own.
inline constexpr const char* kModule65TextChoiceStatus1 = "module65.choice_status1";
inline constexpr const char* kModule65TextChoiceStatus2 = "module65.choice_status2";
inline constexpr const char* kModule65TextChoiceStatus3 = "module65.choice_status3";
inline constexpr const char* kModule65ChoiceRankGridName = "ChoiceRankGrid";
inline constexpr const char* kModule65TextChoiceRankTitle = "module65.choice_rank_title";
inline constexpr const char* kModule65TextChoiceRankNumber = "module65.choice_rank_number";
inline constexpr const char* kModule65TextChoiceRankName = "module65.choice_rank_name";
inline constexpr const char* kModule65TextChoiceRankValue = "module65.choice_rank_value";
// The choice window's object names.
inline constexpr const char* kModule65ChoiceRulesPanelName = "RulesPanel";
inline constexpr const char* kModule65ChoiceRightFrameName = "RightFrame";
inline constexpr const char* kModule65ChoiceBackgroundName = "Background";
inline constexpr const char* kModule65ChoiceLowerFrameName = "LowerFrame";
// The choice ranking's own art bundle (released when it closes): the panel
// behind the list, the bar behind the title and the heads, a row's band.
inline constexpr const char* kModule65ChoiceRankBundle = "module65choicerank";
// The bundle's name starts every sprite in it: module65choicerank gives _back, _bar and _row.
// These sprites are available only while the bundle is held, so the ranking's rows and panels must
// not be used after it has closed.
inline constexpr const char* kModule65ChoiceRankFolder = "ui";
inline constexpr const char* kModule65ChoiceRankBackSprite = "module65choicerank_back";
inline constexpr const char* kModule65ChoiceRankBarSprite = "module65choicerank_bar";
inline constexpr const char* kModule65ChoiceRankRowSprite = "module65choicerank_row";
// The ranking window's object names.
inline constexpr const char* kModule65RankFrameName = "Frame";
inline constexpr const char* kModule65RankInnerFrameName = "InnerFrame";
inline constexpr const char* kModule65RankSeparatorName = "Separator";
// The upgrade window: its object, table, keys in Module65's table, sprites and marks.
inline constexpr const char* kModule65UpgradeTable = "module65upgrade";
// This key and the help key below are read from Module65's table, not from the table named on the
// line above. Looking in "module65upgrade" for the highest level would be the wrong place.
inline constexpr const char* kModule65MaxLevelKey = "upgrade_max_level";
inline constexpr const char* kModule65UpgradeHelpKey = "upgrade_help";
// The underscore is part of the prefix, so what identifies the upgrade follows at once: with 3
// added the name is "module65upgrade_3". The prefix without its underscore is the upgrade table's
// name, and the two are not interchangeable.
inline constexpr const char* kModule65UpgradeIconPrefix = "module65upgrade_";
inline constexpr const char* kModule65UpgradeCellSprite = "dev_list_row";
inline constexpr const char* kModule65UpgradeFrameSprite = "dev_badge";
inline constexpr const char* kModule65UpgradePanelSprite = "dev_menu_bg";
inline constexpr const char* kModule65UpgradeBarSprite = "dev_bar_bg";
inline constexpr const char* kModule65UpgradeGridName = "UpgradeGrid";
// The cell selected when its level arrives: the list's first.
inline constexpr const char* kModule65UpgradeSelectedCell = "Item000";
inline constexpr const char* kModule65UpgradeNameSeparator = " ";
// This is the full-width colon, not the ASCII ':' of kModule65RankTimeSeparator. In UTF-8 it takes
// three bytes, so the file has to stay in UTF-8, and code that splits on a single ':' character
// does not find it. A name and the value 3 are joined as "Level：3".
inline constexpr const char* kModule65UpgradeValueSeparator = "：";
inline constexpr const char* kModule65UpgradeLineSeparator = "\n";
// A condition that is met starts with green and one that is not starts with red. Both marks are
// closed by kModule65UpgradeCloseMark much further down: a met 5 reads "[00ff00]5[-]", an unmet
// one "[ff0000]5[-]". Pick exactly one opening mark and close it before the next line begins, or
// its colour spreads to the lines below.
inline constexpr const char* kModule65UpgradeMetMark = "[00ff00]";
inline constexpr const char* kModule65UpgradeUnmetMark = "[ff0000]";
// Module65's list, post, exchange, settings and record windows: registry
// and object names, grids, sprites, text keys and the values they choose.
inline constexpr const char* kModule65ExchangeWindowName = "Module65ExchangeWindow";
// The text is the same as the class name Module65PopupListWindow. That window is a single instance
// made by its Instance() method when first needed, and does not come from the window registration
// that the filtered list goes through.
inline constexpr const char* kModule65PopupListName = "Module65PopupListWindow";
// Two grid names are kept because the lists are built differently. The popup and filtered lists
// both derive from Module65PagedListWindow, whereas Module65RecordListWindow derives from
// ui::WindowBase and owns a ScrollGrid of its own, for which the next name stands.
inline constexpr const char* kModule65PagedGridName = "PagedListGrid";
inline constexpr const char* kModule65RecordGridName = "RecordGrid";
// The text repeats Module65FilteredListMediator::NAME, and kModule65RecordMediatorName below
// repeats Module65RecordListMediator::NAME. The classes hold their own literals and pass them to
// WindowMediator, so a rename must be made in both places for a lookup through these constants to
// keep matching.
inline constexpr const char* kModule65FilteredMediatorName = "Module65FilteredListMediator";
inline constexpr const char* kModule65ExchangeMediatorName = "Module65ExchangeMediator";
inline constexpr const char* kModule65RecordMediatorName = "Module65RecordListMediator";
inline constexpr const char* kModule65ListHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule65ListInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule65ListLineSprite = "dev_bar_bg";
// The settings window's divider: a light rule, not a bar's dark groove.
inline constexpr const char* kModule65DividerSprite = "dev_line";
inline constexpr const char* kModule65ListIconSprite = "dev_icon_gem";
// OpenMain, OwnValue, Caption and Header correspond to the popup list's openMainButton,
// ownValueLabel, captionLabel and headerLabel. The filtered list has a headerLabel as well, so the
// name Header alone does not tell which of the windows an object belongs to.
inline constexpr const char* kModule65OpenMainButtonName = "OpenMain";
inline constexpr const char* kModule65OwnValueName = "OwnValue";
inline constexpr const char* kModule65CaptionName = "Caption";
inline constexpr const char* kModule65HeaderName = "Header";
// ActionA and ActionB correspond to actionButtonA and actionButtonB of the filtered list window.
// Their captions are the keys module65.action_a and module65.action_b, so keep the letter the same
// for the object and its text.
inline constexpr const char* kModule65ActionAName = "ActionA";
inline constexpr const char* kModule65ActionBName = "ActionB";
inline constexpr const char* kModule65OptionAName = "OptionA";
inline constexpr const char* kModule65OptionBName = "OptionB";
inline constexpr const char* kModule65PostPlainName = "PostPlain";
inline constexpr const char* kModule65PostItemName = "PostItem";
inline constexpr const char* kModule65KeypadAName = "KeypadA";
inline constexpr const char* kModule65KeypadBName = "KeypadB";
inline constexpr const char* kModule65DescriptionName = "Description";
inline constexpr const char* kModule65HintName = "Hint";
inline constexpr const char* kModule65HiddenName = "Hidden";
// The exchange names come in A and B pairs that run through the block: usage, own amount, the
// three refusal texts and the icons. Code for one side should use only names with its letter,
// since a mixed pair compiles and shows the other side's value or reason.
inline constexpr const char* kModule65UsageAName = "UsageA";
inline constexpr const char* kModule65UsageBName = "UsageB";
inline constexpr const char* kModule65OwnAmountAName = "OwnAmountA";
inline constexpr const char* kModule65OwnAmountBName = "OwnAmountB";
inline constexpr const char* kModule65TextOpenMain = "module65.open_main";
inline constexpr const char* kModule65TextOwnCaption = "module65.own_caption";
inline constexpr const char* kModule65TextListHeader = "module65.list_header";
inline constexpr const char* kModule65TextEntryHeader = "module65.entry_header";
inline constexpr const char* kModule65TextActionA = "module65.action_a";
inline constexpr const char* kModule65TextActionB = "module65.action_b";
inline constexpr const char* kModule65TextFilter = "module65.filter";
inline constexpr const char* kModule65TextEntryDone = "module65.entry_done";
inline constexpr const char* kModule65TextEntryPending = "module65.entry_pending";
// These two keys are numbered while the objects OptionA and OptionB are lettered. Neither set
// refers to the other in the constants, so the code that fills the objects decides which text goes
// where.
inline constexpr const char* kModule65TextOption1 = "module65.option1";
inline constexpr const char* kModule65TextOption2 = "module65.option2";
inline constexpr const char* kModule65TextTitleHint = "module65.title_hint";
inline constexpr const char* kModule65TextTextHint = "module65.text_hint";
inline constexpr const char* kModule65TextPostButton = "module65.post_button";
inline constexpr const char* kModule65TextTitleForbidden = "module65.title_forbidden";
inline constexpr const char* kModule65TextWordsForbidden = "module65.words_forbidden";
inline constexpr const char* kModule65TextTitleEmpty = "module65.title_empty";
inline constexpr const char* kModule65TextPostConfirm = "module65.post_confirm";
inline constexpr const char* kModule65TextUsage = "module65.usage";
inline constexpr const char* kModule65TextExchangeButton = "module65.exchange_button";
inline constexpr const char* kModule65TextExchangeOption = "module65.exchange_option";
// Each side has three different refusals: none left, no amount entered and not enough. They are
// separate keys so that the player is told the actual reason. A new check needs a key for A and
// one for B.
inline constexpr const char* kModule65TextNoneLeftA = "module65.none_left_a";
inline constexpr const char* kModule65TextNoneLeftB = "module65.none_left_b";
inline constexpr const char* kModule65TextAmountMissingA = "module65.amount_missing_a";
inline constexpr const char* kModule65TextAmountMissingB = "module65.amount_missing_b";
inline constexpr const char* kModule65TextNotEnoughA = "module65.not_enough_a";
inline constexpr const char* kModule65TextNotEnoughB = "module65.not_enough_b";
// The exchange window's description in Module65's table.
inline constexpr const char* kModule65ExchangeTextPath = "exchange.text";
inline constexpr const char* kModule65ExchangeTitleImage = "module65exchange";
inline constexpr const char* kModule65ExchangeIconA = "module65amount_a";
inline constexpr const char* kModule65ExchangeIconB = "module65amount_b";
inline constexpr const char* kModule65SettingsHeaderImage = "module65settings";
// The checked and unchecked pictures are two states of one mark. Both come from the family's atlas
// described below, so a switch between them needs no second atlas.
inline constexpr const char* kModule65CheckedImage = "module65checked";
inline constexpr const char* kModule65UncheckedImage = "module65unchecked";
// The family's pictures: the first two texts of their picture paths
// (AssetPaths::BundlePathMapped(folder, picture, extension)), which make the
// atlas bundle ui/module65 whose sprites the pictures are.
inline constexpr const char* kModule65ImageFolder = "module65";
// This "ui" is the third argument of BundlePathMapped, the extension, although it has the same
// text as the folder constants. With the folder "module65" it leads to the bundle ui/module65.
// Changing either of the two moves the whole set of pictures, not a single one.
inline constexpr const char* kModule65ImageExtension = "ui";
// The settings input: digits only; an empty input reads as this number.
inline constexpr const char* kModule65DigitPattern = "[0-9]";
// The number is kept as text, like the content of the input field. The pattern above it matches
// one digit and has no anchors or repetition, so it has to be applied to each character: a search
// through "a1" would find the 1 and accept the whole text.
inline constexpr const char* kModule65DefaultNumber = "1000";
// The name is close to kModule65DefaultNumber but the value is not: "0" here and "1000" there.
// Check which of the two a caller needs, because both are texts of digits and a swap gives no
// error.
inline constexpr const char* kModule65NumberDefault = "0";
// The item a post with an item uses.
inline constexpr int32_t kModule65PostItemId = 300501;
// This is a mark for the eye and not a number. Code that reads a shown column back as a number
// must expect it, since "-" does not convert to a value.
inline constexpr const char* kModule65RecordPlaceholder = "-";
// This ends either of the colours opened by kModule65UpgradeMetMark and kModule65UpgradeUnmetMark.
// One mark serves both, so the code that closes need not know whether the condition was met.
inline constexpr const char* kModule65UpgradeCloseMark = "[-]";
// The value equals kModule65UpgradeLineSeparator, but this one comes before a text and the other
// between lines. Using both at the same spot leaves an empty line.
inline constexpr const char* kModule65UpgradeTextOpener = "\n";
// The swipe contest: its object, asset folder and sprites, the model and the texts.
inline constexpr const char* kModule65SwipeWindowName = "Module65SwipeWindow";
inline constexpr const char* kModule65SwipeFolder = "ui";
inline constexpr const char* kModule65SwipeVersusSprite = "module65versus";
inline constexpr const char* kModule65SwipeAreaSprite = "module65area";
// A is the sprite for a win and B the one for a loss. The letters alone do not say so, and a swap
// would show the opposite result without any error.
inline constexpr const char* kModule65SwipeResultSpriteA = "module65win";
inline constexpr const char* kModule65SwipeResultSpriteB = "module65lose";
// Left and right each have two sprites, numbered 1 and 2. The side and the number are both part of
// the name, so code that picks one has to settle both before it chooses among the four constants.
inline constexpr const char* kModule65SwipeLeftSprite1 = "module65left1";
inline constexpr const char* kModule65SwipeLeftSprite2 = "module65left2";
inline constexpr const char* kModule65SwipeRightSprite1 = "module65right1";
inline constexpr const char* kModule65SwipeRightSprite2 = "module65right2";
// A slot's object name is this prefix with something added, for example "Slot1". The prefix has no
// separator of its own, so building the name and looking it up must add exactly the same text.
inline constexpr const char* kModule65SwipeSlotPrefix = "Slot";
inline constexpr const char* kModule65SwipeStartText = "0";
// The start text is a plain "0" and this one is a row of dashes around a colon, which cannot be
// read as a time. Code that parses the label has to treat it as no value.
inline constexpr const char* kModule65SwipeEndText = "--:--";
inline constexpr const char* kModule65SwipeModelName = "module65swipe";
// The folder is "model", the same text as the row key kModule65SceneModelNameKey. One is part of
// an asset's location and the other a key in a table, so a change to either must leave the other
// alone.
inline constexpr const char* kModule65SwipeModelFolder = "model";
inline constexpr const char* kModule65SwipeModelObject = "SwipeModel";
inline constexpr const char* kModule65TextSwipeTitle = "module65.swipe_title";
inline constexpr const char* kModule65TextSwipeHint = "module65.swipe_hint";
inline constexpr const char* kModule65TextSwipeQuit = "module65.swipe_quit";
inline constexpr const char* kModule65TextSwipeNotice = "module65.swipe_notice";
// The event panel: its background, the window it opens and its bundle.
inline constexpr const char* kModule65EventPanelSprite = "dev_menu_bg";
// This is the window opened by the panel, not the panel itself, whose class name is the last
// constant of the block. The panel's art is in the bundle below, separate from the atlas that
// shares this window's name.
inline constexpr const char* kModule65EventWindowName = "Module65Window";
inline constexpr const char* kModule65EventPanelBundle = "module65panel";
// The event panel's class, by which Module82's map panels add it.
inline constexpr const char* kModule65EventPanelClass = "Module65EventPanel";

}  // namespace features::names
