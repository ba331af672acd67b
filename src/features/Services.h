// The services that the feature area offers to the layers below
// (framework/mvc/Services.h), installed by the program at start in
// start-up order with the other areas' (app/Startup.cpp).
#pragma once

namespace features {

void InstallServices();
// The action bar's neighbours (Module33, the scene-instance tick panel).
void InstallHubBarNeighbours();
// Module65's links to Module66's data and the map overlay.
void InstallModule65FamilyServices();
// The map entry's reads of Module46 together with Module68's arena switch.
void InstallModule68MapEntry();
// Module65's neighbours (Module69's puzzle, lists and shortcut cells,
// Module68's panel, Module65's own list windows) and Module69's rows in
// Module65's state lists.
void InstallModule69NeighbourServices();
// Module75's record popup's links to the chat and Module81, and its player
// list as the picker of Module81's compose window and of the chat.
void InstallModule75PopupServices();
// The player menus' actions on another player (Module97, Module75).
void InstallPlayerActions();
// The character, player-view, travel and HUD modules' links to the features
// around them (Module77To85Services.h).
void InstallModule77To85Services();

}  // namespace features
