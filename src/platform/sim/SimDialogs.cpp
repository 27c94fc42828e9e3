// The common dialogs on the simulated desktop: the user's answers are given beforehand.
#include "platform/sim/SimDesktop.h"

namespace quilo::sim {

// Each request is recorded, then queued answers are consumed in order, and with none left the
// result is empty. An answer without a backslash is joined to the request's folder, adding a
// separator only when the folder lacks one: folder "C:\Docs" and answer "a.txt" give
// "C:\Docs\a.txt".
std::optional<std::u16string> SimDesktop::FileDialog(Hwnd, const platform::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (fileAnswers_.empty()) return std::nullopt;
  std::u16string path = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  if (path.find(u'\\') == std::u16string::npos) {
    const bool endsInSeparator = !request.folder.empty() && request.folder.back() == u'\\';
    path = request.folder + (endsInSeparator ? u"" : u"\\") + path;
  }
  return path;
}

// The current choice is ignored: queued answers come back in order until none remain.
std::optional<platform::FontChoice> SimDesktop::FontDialog(Hwnd, const platform::FontChoice&) {
  if (fontAnswers_.empty()) return std::nullopt;
  platform::FontChoice font = std::move(fontAnswers_.front());
  fontAnswers_.pop_front();
  return font;
}

}  // namespace quilo::sim
