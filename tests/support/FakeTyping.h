#pragma once
// A typing context without a desktop: a keyboard whose keys the test holds, an injector that
// applies what the engines type to a plain text, a candidate view that only remembers, and the
// mode and layout the test sets. The hook and both engines run on it alone.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "input/TypingContext.h"
#include "platform/KeyboardInput.h"
#include "platform/Os.h"
#include "storage/reg_rw.h"

namespace quilo::testing {

// Key state from the keys the test holds; hook calls and injected events are counted.
class FakeKeyboard : public platform::KeyboardInput {
 public:
  FakeKeyboard() { platform::InstallKeyboard(this); }
  ~FakeKeyboard() override { platform::InstallKeyboard(nullptr); }

  std::set<int> down;
  bool capsLock = false;
  int passedOn = 0;
  std::vector<INPUT> injected;

  Hhook SetWindowsHookExW(int, HOOKPROC, Handle, ThreadId) override { return 1; }
  LRESULT CallNextHookEx(Hhook, int, WPARAM, LPARAM) override {
    ++passedOn;
    return 0;
  }
  bool UnhookWindowsHookEx(Hhook) override { return true; }
  std::int16_t GetKeyState(int vk) override {
    std::int16_t state = down.contains(vk) ? 0x80 : 0;
    if (vk == VK_CAPITAL && capsLock) state |= 0x01;
    return state;
  }
  UINT SendInput(std::span<const INPUT> inputs, int) override {
    injected.insert(injected.end(), inputs.begin(), inputs.end());
    return static_cast<UINT>(inputs.size());
  }
  UINT MapVirtualKeyW(UINT, UINT) override { return 0; }
};

// Applies the engines' output to `field`, as an edit control would.
class FakeInjector : public TInjector {
 public:
  std::u16string field;
  std::size_t caret = 0;
  int backspaces = 0;
  void SendBackspaces(int n) override {
    for (int i = 0; i < (n <= 0 ? 1 : n); ++i) TapKey(VK_BACK);
  }
  void SendUnicodeText(std::u16string_view text) override {
    if (suppressed) return;
    field.insert(caret, text);
    caret += text.size();
  }
  void TapKey(int vk) override {
    if (vk != VK_BACK) return;
    ++backspaces;
    if (caret > 0) field.erase(--caret, 1);
  }
  void TapCaretKey(int vk) override {
    if (vk == VK_LEFT && caret > 0) --caret;
    if (vk == VK_RIGHT && caret < field.size()) ++caret;
  }
  void SuppressOutput(bool on) override { suppressed = on; }

 private:
  bool suppressed = false;
};

class FakeCandidateView : public TCandidateView {
 public:
  std::u16string text;
  std::vector<std::u16string> items;
  int selected = -1;
  bool visible = false;
  const std::u16string& Text() const override { return text; }
  void SetText(const std::u16string& value) override {
    text = value;
    if (text.empty()) visible = false;
  }
  void SetList(const std::vector<std::u16string>& list, int index) override {
    items = list;
    selected = index;
  }
  void Present() override {}
  void DataUpdate(const std::u16string& value) override {
    text = value;
    visible = true;
  }
  void Reveal(bool) override { visible = true; }
  void ChangeVisibility() override { visible = false; }
  bool PreviewWVisible() const override { return visible; }
};

class FakeContext : public TTypingContext {
 public:
  enumMode mode = enumMode::UNICODE;
  std::u16string layout;
  FakeInjector injector;
  FakeCandidateView view;
  enumMode GetEncoding() const override { return mode; }
  const std::u16string& GetMyCurrentLayout() const override { return layout; }
  TInjector& Injector() override { return injector; }
  TCandidateView& Candidates() override { return view; }
};

// The settings of a first start: the defaults, as the validation leaves them ("f10" becomes "F10").
inline void DefaultSettings() {
  Settings() = TSettings{};
  for (const SettingDef& def : SettingDefs()) {
    std::u16string& value = Settings().*def.member;
    value = def.defaultValue;
    if (def.rule == SettingRule::OneOf && std::find(def.allowed.begin(), def.allowed.end(), value) == def.allowed.end())
      value = def.replacement;
  }
}

}  // namespace quilo::testing
