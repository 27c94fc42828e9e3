#pragma once
// The data loaders in the start-up and exit order. Each unit that loads data calls its loader
// from one of these steps; until it does, the step does nothing.
#include <string>

namespace quilo {

// While the bar is created, before the settings are read: the word database.
void LoadWordDatabaseStep();
// First step of LoadApp: post-corrections, meanings, emoji. A failure asks the program to end.
void LoadCorrectionDictionariesStep();
// Fills the layout list and LayoutShortcuts from the layout folder.
void ScanLayoutShortcutsStep();
// Builds the tables of the fixed layout `name` ("Quilo": the built-in one); false when it cannot.
bool LoadFixedLayout(const std::u16string& name);
// At exit: frees the layout shortcut tables and the layout list.
void FreeLayoutTablesStep();

}  // namespace quilo
