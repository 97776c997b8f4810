// The save dialog's handlers: the path line following the name box, Save and Cancel.
#pragma once

struct SaveContext;

void SaveNameChanged(SaveContext& ctx);
void SaveClicked(SaveContext& ctx);
void SaveCancelClicked(SaveContext& ctx);
