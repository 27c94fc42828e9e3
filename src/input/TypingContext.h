#pragma once
// What a typing engine works with, handed to it by the dispatcher: the mode and layout as the
// shell shows them, the injector that types into the focused window, and the candidate window.
// Engines reach nothing else of the shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

enum class enumMode { ASCII, UNICODE };

// Typing into the focused window.
class TInjector {
 public:
  virtual ~TInjector() = default;
  // n <= 0 counts as 1.
  virtual void SendBackspaces(int n) = 0;
  virtual void SendUnicodeText(std::u16string_view text) = 0;
  virtual void TapKey(int vk) = 0;
  // An arrow key, with the held Shift keys released around it.
  virtual void TapCaretKey(int vk) = 0;
  // While on, SendUnicodeText injects nothing.
  virtual void SuppressOutput(bool on) = 0;

  // Replaces `shown` on screen by `wanted`: erases the tail that differs and types the rest.
  void Retype(std::u16string_view shown, std::u16string_view wanted);
};

// The candidate window as the engines see it. The engine that is current owns the list and the
// selection and puts them here; a click on a candidate comes back through the dispatcher.
class TCandidateView {
 public:
  virtual ~TCandidateView() = default;
  // The text shown above the list: the English spelling, or the word typed with a fixed layout.
  virtual const std::u16string& Text() const = 0;
  // Hides the window when the text becomes empty, then places it.
  virtual void SetText(const std::u16string& text) = 0;
  virtual void SetList(const std::vector<std::u16string>& items, int selected) = 0;
  // Makes the window's form exist on screen; it stays transparent until a word shows it.
  virtual void Present() = 0;
  // Shows the text (the phonetic spelling) and makes the window visible.
  virtual void DataUpdate(const std::u16string& text) = 0;
  // Makes the window visible with the text it has, in the fixed layouts' font when `layoutText`.
  virtual void Reveal(bool layoutText) = 0;
  // Hides the window.
  virtual void ChangeVisibility() = 0;
  // Whether the user can see the window.
  virtual bool PreviewWVisible() const = 0;

  // The user clicked the candidate at this index.
  std::function<void(int Index)> OnPick;
};

class TTypingContext {
 public:
  virtual ~TTypingContext() = default;
  virtual enumMode GetEncoding() const = 0;
  virtual const std::u16string& GetMyCurrentLayout() const = 0;
  virtual TInjector& Injector() = 0;
  virtual TCandidateView& Candidates() = 0;
};

}  // namespace quilo
