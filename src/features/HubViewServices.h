// The request hub's views in the running game: the action bar made with the
// hub panels of Module82's map tab and taken down with them (together with
// the hub's stats panel and map countdown label), and the stats panel shown
// on Module82's panels.
#pragma once

namespace features {

// Installs the hub views beside Module82's map panels (IModule82HubViews).
void InstallHubViewServices();
// Whether Module82's map panels exist (the hub's stats panel waits for them).
bool HubMapPanelsExist();

}  // namespace features
