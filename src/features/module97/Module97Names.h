// The ids, keys and names Module97 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module97, the party: its request notifications and what the proxy
// tells the panel and the other modules, the command ids it sends, the
// ids of its six payload-less replies, the notice text keys, the keys of a
// queued party request, the entry row's kind of the party requests, the
// party window it closes and toggles, and the party panel's names.
inline constexpr const char* kModule97FlaggedNote = "Module97Note.Flagged";
inline constexpr const char* kModule97CreateNote = "Module97Note.Create";
inline constexpr const char* kModule97SendMsg0192Note = "Module97Note.SendMsg0192";
inline constexpr const char* kModule97SendMsg0193Note = "Module97Note.SendMsg0193";
inline constexpr const char* kModule97LeaveNote = "Module97Note.Leave";
inline constexpr const char* kModule97SendMsg0195Note = "Module97Note.SendMsg0195";
inline constexpr const char* kModule97SendMsg0196Note = "Module97Note.SendMsg0196";
inline constexpr const char* kModule97SendMsg0194Note = "Module97Note.SendMsg0194";
inline constexpr const char* kModule97SendMsg0297Note = "Module97Note.SendMsg0297";
inline constexpr const char* kModule97Command10400009Note = "Module97Note.Command10400009";
inline constexpr const char* kModule97Command10400008Note = "Module97Note.Command10400008";
inline constexpr const char* kModule97MembersChangedNote = "Module97MembersChanged";
inline constexpr const char* kModule97ShowCreateNote = "Module97ShowCreate";
inline constexpr const char* kModule97MemberProgressNote = "Module97MemberProgress";
inline constexpr const char* kModule97ApplicationsChangedNote = "Module97ApplicationsChanged";
inline constexpr const char* kModule97MemberInfoNote = "Module97MemberInfo";
inline constexpr const char* kModule97MemberGoneNote = "Module97MemberGone";
inline constexpr int32_t kModule97FlagOnCommand = 10100301;
inline constexpr int32_t kModule97FlagOffCommand = 10100316;
inline constexpr int32_t kModule97CreateCommand = 10100302;
inline constexpr int32_t kModule97LeaveCommand = 10100306;
inline constexpr int32_t kModule97Command10400009 = 10400009;
inline constexpr int32_t kModule97Command10400008 = 10400008;
inline constexpr int32_t kModule97FailureResetReplyId = 10100303;
inline constexpr int32_t kModule97FormedReplyId = 10100304;
inline constexpr int32_t kModule97NoticeAReplyId = 10100305;
inline constexpr int32_t kModule97NoticeBReplyId = 10100307;
inline constexpr int32_t kModule97LeftReplyId = 10100308;
inline constexpr int32_t kModule97NoticeCReplyId = 10100309;
inline constexpr const char* kModule97TextRemoved = "module97.removed";
inline constexpr const char* kModule97TextAnswer = "module97.answer";
inline constexpr const char* kModule97TextFormed = "module97.formed";
inline constexpr const char* kModule97TextNoticeA = "module97.notice_a";
inline constexpr const char* kModule97TextNoticeB = "module97.notice_b";
inline constexpr const char* kModule97TextLeft = "module97.left";
inline constexpr const char* kModule97TextNoticeC = "module97.notice_c";
inline constexpr const char* kModule97TextNotHere = "module97.not_here";
inline constexpr const char* kModule97TextInParty = "module97.in_party";
inline constexpr const char* kModule97TextNoParty = "module97.no_party";
inline constexpr const char* kModule97TextState = "module97.state";
inline constexpr const char* kModule97RequestKindKey = "kind";
inline constexpr const char* kModule97RequestIdKey = "id";
inline constexpr const char* kModule97RequestNameKey = "name";
inline constexpr const char* kModule97RequestFirstKey = "first";
inline constexpr const char* kModule97RequestSecondKey = "second";
// A kind-2 request's record (the invitation it stands for).
inline constexpr const char* kModule97RequestRecordKey = "record";
inline constexpr const char* kModule97PartyEntryKind = "Module82EntryA";
inline constexpr int32_t kModule97NoPartyMap = 30201;
inline constexpr const char* kModule97MediatorName = "Module97Mediator";
inline constexpr const char* kModule97PanelName = "Module97Panel";
inline constexpr const char* kModule97CellName = "Module97Cell";
inline constexpr const char* kModule97BarName = "Module97Bar";
// Module82's notification that one of its panels changed (body: true).
inline constexpr const char* kModule97PanelChangedNote = "Module82PanelChanged";
inline constexpr const char* kModule97PortraitName = "Module97Portrait";
inline constexpr const char* kModule97CreateButtonName = "Module97Create";
inline constexpr const char* kModule97LeaveButtonName = "Module97Leave";
// The panel's background stands 47 units past the screen's left edge (the
// side panel's place): its picture starts 49 in from its left end.
inline constexpr const char* kModule97BackgroundSprite = "module97_panel";
inline constexpr const char* kModule97StateSprite = "module97_offline";
inline constexpr const char* kModule97LeaderSprite = "module97_leader";
inline constexpr const char* kModule97SelectionSprite = "dev_option";
inline constexpr const char* kModule97PortraitPrefix = "module97_portrait_";
inline constexpr const char* kModule97PortraitSuffix = "";
// The portrait pictures' last rows stay clear: the name label under the
// portrait (its middle 5 below the picture's foot) reaches into them.
inline constexpr int32_t kModule97PortraitClearRows = 6;
inline constexpr const char* kModule97ButtonFolder = "module97";
inline constexpr const char* kModule97CreateImage = "create";
inline constexpr const char* kModule97LeaveImage = "leave";
inline constexpr const char* kModule97ImageExtension = ".png";
inline constexpr const char* kModule97PercentSuffix = "%";
inline constexpr const char* kModule97SlideTweenText = "Module97Slide";

}  // namespace features::names
