// The system's open, save and font dialogs.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "platform/win32/Win32Os.h"
#include "platform/win32/WideText.h"

namespace quilo::platform::win32 {

namespace {

HWND AsHwnd(Hwnd window) { return reinterpret_cast<HWND>(window); }

// "Description\0*.ext\0...\0\0", as the dialogs take their filter.
std::wstring Filter(const std::vector<FileType>& types) {
  // Each type adds its description and its pattern, each followed by a zero, and one more zero
  // ends the list: one type "Text" with "*.txt" gives "Text\0*.txt\0\0".
  std::wstring filter;
  for (const FileType& type : types) {
    filter += Wide(type.description);
    filter += L'\0';
    filter += Wide(type.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  return filter;
}

}  // namespace

// The buffer is at least 32768 wide characters and always one longer than the proposed name, so
// the dialog can write back a long path; nMaxFile passes the same size.
std::optional<std::u16string> Win32Os::FileDialog(Hwnd owner, const FileDialogRequest& request) {
  std::wstring file = Wide(request.fileName);
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  const std::wstring filter = Filter(request.types);
  const std::wstring folder = Wide(request.folder);
  const std::wstring title = Wide(request.title);
  const std::wstring extension = Wide(request.defaultExtension);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = AsHwnd(owner);
  // With no types, no filter is passed; otherwise index 1 preselects the first pair.
  dialog.lpstrFilter = request.types.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<::DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // A save dialog asks before it overwrites a file, and an open dialog accepts only an existing
  // file; both require an existing folder and leave the current directory unchanged.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                 (request.save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = request.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  // The chosen path is cut at its first zero, which drops the padding left from the resize.
  file.resize(std::wcslen(file.c_str()));
  return FromWide(file);
}

std::optional<FontChoice> Win32Os::FontDialog(Hwnd owner, const FontChoice& initial) {
  const HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW font{};
  // Points become pixels at the screen's vertical resolution; the negative height selects by
  // character height, so 12 points at 96 pixels per inch gives -16.
  font.lfHeight = -MulDiv(initial.size, pixelsPerInch, 72);
  font.lfCharSet = DEFAULT_CHARSET;
  // At most LF_FACESIZE - 1 characters are copied, so the zeroed last slot keeps the face name
  // terminated.
  Wide(initial.name).copy(font.lfFaceName, LF_FACESIZE - 1);
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = AsHwnd(owner);
  dialog.lpLogFont = &font;
  dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS;
  if (!::ChooseFontW(&dialog)) return std::nullopt;
  // iPointSize is in tenths of a point, so integer division gives whole points: 105 becomes 10.
  return FontChoice{FromWide(font.lfFaceName), dialog.iPointSize / 10};
}

}  // namespace quilo::platform::win32
