// The services that the feature area offers to the layers below
// (framework/mvc/Services.h), installed by the program at start in
// start-up order with the other areas' (app/Startup.cpp).
#pragma once

namespace features {

void InstallServices();
// The guide's views behind the touch mask's and the flying entities' hooks
// (part of InstallServices).
void InstallGuideViewServices();
// The scene-instance panels behind the request hub's replies (part of
// InstallServices).
void InstallInstanceHubViews();
// The action bar's neighbours (Module33, the scene-instance tick panel).
void InstallHubBarNeighbours();
// Module65's links to its single windows, Module66's data and the map overlay.
void InstallModule65FamilyServices();
// The map entry's reads of Module46 together with Module68's arena switch.
void InstallModule68MapEntry();
// Module65's neighbours (Module69's puzzle, lists and shortcut cells,
// Module68's panel, Module65's own list windows), Module69's board on
// Module68's panel, and Module72's close showing Module71's model.
void InstallModule69NeighbourServices();
// Module95's choice window's link to Module97's party state.
void InstallModule95Services();
// The character module's name sink and Module77's popup.
void InstallModule78FamilyServices();
// Module97's party panel for Module82's main UI.
void InstallModule97Services();
// Module75's record popup's links to the chat and Module81.
void InstallModule75PopupServices();
// The main scene as the modules ask about it (Module69's map).
void InstallSceneServices();
// The player menus' actions on another player (Module97, Module75).
void InstallPlayerActions();
// The character, player-view, travel and HUD modules' links to the features
// around them (Module77To85Services.h).
void InstallModule77To85Services();
// The guide session's item panels (the item detail panel).
void InstallGuidePanelServices();

}  // namespace features
