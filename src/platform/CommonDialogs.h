#pragma once
// The system's common dialogs: choosing a file to open or to save (GetOpenFileNameW,
// GetSaveFileNameW) and choosing a font (ChooseFontW). Each returns nothing when the user cancels.
#include <optional>
#include <string>
#include <vector>

#include "platform/Win32Types.h"

namespace quilo::platform {

struct FileType {
  std::u16string description;  // "Keyboard layouts (*.kbl)"
  std::u16string pattern;      // "*.kbl"
};

struct FileDialogRequest {
  bool save = false;
  std::u16string title;
  std::u16string folder;    // where the dialog starts
  std::u16string fileName;  // the name it proposes (save)
  std::vector<FileType> types;
  std::u16string defaultExtension;  // "kbl": added to a name typed without one
};

struct FontChoice {
  std::u16string name;
  int size = 0;  // points
};

class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;

  // The full path of the file chosen, or nothing when the dialog was cancelled.
  virtual std::optional<std::u16string> FileDialog(Hwnd owner, const FileDialogRequest& request) = 0;
  virtual std::optional<FontChoice> FontDialog(Hwnd owner, const FontChoice& initial) = 0;
};

}  // namespace quilo::platform
