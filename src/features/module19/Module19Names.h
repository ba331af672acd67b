// The ids, keys and names Module19 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module19
// Its notification names (the window and stage panel send the first two and
// the mediator hears the entry), proxy and mediator names, the map
// configuration table and the paths of the series' stages, the level
// formats, notices and countdown texts, the countdown view's name, the
// entry window that the enter button opens and the map enter request of the
// request hub.
inline constexpr const char* kModule19SelectEntryNote = "Module19Note.SelectEntry";
inline constexpr const char* kModule19OpenNote = "Module19Note.Open";
inline constexpr const char* kModule19RequestNote = "Module19Note.Request";
inline constexpr const char* kModule19EntryNote = "Module19Note.Entry";
inline constexpr const char* kModule19ProxyName = "Module19Proxy";
inline constexpr const char* kModule19MediatorName = "Module19Mediator";
inline constexpr const char* kModule19MapConfigTable = "map";
inline constexpr const char* kModule19StageListPath = "{0}.stages";
inline constexpr const char* kModule19StageValuePath = "{0}.stage{1}.value";
inline constexpr const char* kModule19StageLevelPath = "{0}.stage{1}.level";
inline constexpr const char* kModule19StageRewardPath = "{0}.stage{1}.rewards";
inline constexpr const char* kModule19LevelFormat1 = "module19.level1";
inline constexpr const char* kModule19LevelFormat2 = "module19.level2";
inline constexpr const char* kModule19LevelNotice = "module19.level_notice";
inline constexpr const char* kModule19CountdownResultKey = "module19.countdown_result";
inline constexpr const char* kModule19CountdownStartKey = "module19.countdown_start";
inline constexpr const char* kModule19CountdownTickKey = "module19.countdown_tick";
inline constexpr const char* kModule19CountdownViewName = "Module19CountdownView";
inline constexpr const char* kModule19FrameSprite = "dev_dialog_frame";
inline constexpr const char* kSharedEntryWindowName = "MapEntryWindowA";

// ---------------------------------------------------------------- Module19's window
// The window, its panel and entry cell. The page and target notifications
// are the texts Module19's command takes (its stage selection and its
// entry-window request).
inline constexpr const char* kModule19WindowName = "Module19Window";
inline constexpr const char* kModule19ClickForwarderName = "Module19ClickForwarder";
inline constexpr const char* kModule19PanelName = "Module19Panel";
inline constexpr const char* kModule19ContainerName = "Module19Container";
inline constexpr const char* kModule19GridName = "Module19Grid";
inline constexpr const char* kModule19RelatedName = "Module19Related";
inline constexpr const char* kModule19Module92Window = "Module92Window";
// The stage leader's figure shown in the window's left half (in UI units).
inline constexpr const char* kModule19ModelName = "module19_leader";
inline constexpr const char* kModule19ModelFolder = "model";
// The panel's background picture (a loose picture of the file folder).
inline constexpr const char* kModule19BackgroundPicture = "module19_background";
// The module's own art (the atlas bundle ui/module19_art): the four page
// pictures, the help button and the two decorations (the first is also the
// window's marker).
inline constexpr const char* kModule19ArtBundle = "module19_art";
inline constexpr const char* kModule19ArtFolder = "ui";
inline constexpr const char* kModule19PictureSprite1 = "page_1";
inline constexpr const char* kModule19PictureSprite2 = "page_2";
inline constexpr const char* kModule19PictureSprite3 = "page_3";
inline constexpr const char* kModule19PictureSprite4 = "page_4";
inline constexpr const char* kModule19HelpSprite = "help";
inline constexpr const char* kModule19DecorationSprite1 = "decoration_1";
inline constexpr const char* kModule19DecorationSprite2 = "decoration_2";
// The paging arrows' atlas (of the widgets' atlas folder): one arrow a way.
inline constexpr const char* kModule19ArrowAtlas = "module19_arrows";
inline constexpr const char* kModule19PreviousSprite = "arrow_previous";
inline constexpr const char* kModule19NextSprite = "arrow_next";
inline constexpr const char* kModule19ButtonSprite = "dev_button_normal";
// Texts.
inline constexpr const char* kModule19TextPage1 = "module19.page1";
inline constexpr const char* kModule19TextPage2 = "module19.page2";
inline constexpr const char* kModule19TextPage3 = "module19.page3";
inline constexpr const char* kModule19TextPage4 = "module19.page4";
inline constexpr const char* kModule19TextTitle = "module19.title";
inline constexpr const char* kModule19TextValue = "module19.value";
inline constexpr const char* kModule19TextText = "module19.text";
inline constexpr const char* kModule19TextInfo = "module19.info";
inline constexpr const char* kModule19TextRelated = "module19.related";
inline constexpr const char* kModule19TextTarget = "module19.target";
inline constexpr const char* kModule19TextFixedA = "module19.fixed_a";
inline constexpr const char* kModule19TextFixedB = "module19.fixed_b";

}  // namespace features::names
