// The ids, keys and names Module23 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module23
inline constexpr const char* kModule23ProxyName = "Module23Proxy";
inline constexpr const char* kModule23MediatorName = "Module23Mediator";
inline constexpr const char* kModule23InfoWindowName = "Module23SecondWindow";
// The request the unregistered command would send for its query.
inline constexpr int32_t kModule23QueryCommand = 11403701;
// The option table: under the node, one object an option keyed by its
// index, read at "index" + suffix.
inline constexpr const char* kModule23ConfigTable = "module23";
inline constexpr const char* kModule23ConfigNode = "options";
inline constexpr const char* kModule23NameSuffix = ".name";
inline constexpr const char* kModule23AmountSuffix = ".amount";
inline constexpr const char* kModule23CostSuffix = ".cost";
inline constexpr const char* kModule23CostKindSuffix = ".costKind";
inline constexpr const char* kModule23InfoRowSuffix = ".info";
inline constexpr const char* kModule23InfoKindA = "kindA";
inline constexpr const char* kModule23InfoTextA = "textA";
inline constexpr const char* kModule23InfoKindB = "kindB";
inline constexpr const char* kModule23InfoTextB = "textB";
// Object names of the two buttons (they must differ) and the name formats.
inline constexpr const char* kModule23ConfirmButton = "Module23Confirm";
inline constexpr const char* kModule23InfoButton = "Module23Info";
inline constexpr const char* kModule23RowNamePrefix = "Row";
inline constexpr const char* kModule23InfoLabelPrefix = "InfoLine";
// Sprites (the development skin) and colour codes.
inline constexpr const char* kModule23HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule23PanelSprite = "dev_panel";
inline constexpr const char* kModule23SeparatorSprite = "dev_line";
// The module's own atlas (its UI bundle in the atlas folder): the rows'
// three option icons, and the info window's icons named "0", "1", ... by
// the option's number.
inline constexpr const char* kModule23UiFolder = "module23";
inline constexpr const char* kModule23AtlasKind = "ui";
inline constexpr const char* kModule23IconSprite0 = "m23_icon_0";
inline constexpr const char* kModule23IconSprite1 = "m23_icon_1";
inline constexpr const char* kModule23IconSprite2 = "m23_icon_2";
inline constexpr const char* kModule23Color0 = "[ffffff]";
inline constexpr const char* kModule23Color1 = "[60c0ff]";
inline constexpr const char* kModule23Color2 = "[e070ff]";
inline constexpr const char* kModule23ColorEnd = "[-]";
// Texts: the kind names are module23.kind0, module23.kind1 ...
inline constexpr const char* kModule23KindNamePrefix = "module23.kind";
inline constexpr const char* kModule23KindName0 = "module23.kind0";
inline constexpr const char* kModule23KindName1 = "module23.kind1";
inline constexpr const char* kModule23KindName2 = "module23.kind2";
inline constexpr const char* kModule23KindName3 = "module23.kind3";
inline constexpr const char* kModule23ConfirmTextKey = "module23.confirm";
inline constexpr const char* kModule23LogTextOk = "Module23: the choice went through";
inline constexpr const char* kModule23LogTextOther = "Module23: the choice was refused";
inline constexpr const char* kModule23InfoPrefix0 = "module23.prefix0";
inline constexpr const char* kModule23InfoPrefix1 = "module23.prefix1";
inline constexpr const char* kModule23InfoPrefix2 = "module23.prefix2";
inline constexpr const char* kModule23InfoSeparator = "：";
inline constexpr const char* kModule23InfoJoin = "，";
inline constexpr const char* kModule23InfoEnd = "。";

}  // namespace features::names
