#pragma once
// The shared data folder, file listing and titles, and opening documents with the shell.
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

// The common application-data folder + "Quilo\" ("Quilo\" alone when the shell fails).
std::u16string GetDataFolder();
// The common application-data folder with a trailing "\", or "" when the shell fails.
std::u16string GetCommonAppDataFolder();
std::u16string AddBackslash(std::u16string_view text);
void OpenWithShell(std::u16string_view file);
// Appends the names of the files (not folders) matching `mask`; returns how many.
int ListFolderFiles(std::u16string_view mask, std::vector<std::u16string>& list);
// The file name without folder and without its last extension.
std::u16string FileTitleOf(std::u16string_view path);
// The folder of the program's executable, with a trailing "\".
std::u16string ExeFolder();

}  // namespace quilo
