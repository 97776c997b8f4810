// Keeps the Round menu's Undo and Redo items in step with the round's history:
// each names what it would undo or redo ("Undo Correct for Raj") and is greyed,
// as plain "Undo" or "Redo", when there is nothing to undo or redo.
#pragma once

class QAction;
class RoundHistory;

void FollowHistory(const RoundHistory& history, QAction* undo, QAction* redo);
