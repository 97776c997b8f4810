// The load dialog's handlers: the file list following the folder list, Load
// (also a double-click on a file) and Cancel.
#pragma once

struct LoadContext;

void LoadFolderChanged(LoadContext& ctx);
void LoadClicked(LoadContext& ctx);
void LoadCancelClicked(LoadContext& ctx);
