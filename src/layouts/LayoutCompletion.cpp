/*
 * Keeps the word being typed with a fixed layout in the typing context's candidate view and
 * completes it. Each change of the text refills the class's own candidate list from
 * CompletionCandidates over WordLists and shows it with nothing selected. An arrow or a click then
 * chooses an item; Choose asks the context's injector to retype the word on screen as that
 * completion and records it as the new word shown.
 */
#include "layouts/LayoutCompletion.h"

#include <algorithm>

#include "layouts/KBLayParser.h"
#include "storage/reg_rw.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordSearch.h"
#include "ui/HWND_Params.h"

namespace quilo {

TLayoutCompletion::TLayoutCompletion(TTypingContext& Context) : Context(Context) {}

void TLayoutCompletion::Feed(const std::u16string& text) {
  if (Settings().autocompletionwindow != u"true") {
    Context.Candidates().ChangeVisibility();
  } else if (Encoding == u"Unicode") {
    Context.Candidates().Reveal(false);
    SetText(Text() + text);
  }
}

void TLayoutCompletion::Trim(int n) {
  const std::u16string& text = Text();
  // The cut is clamped: trimming "ab" by 5 leaves "". The substr copy is made before SetText
  // changes the view.
  SetText(text.substr(0, text.size() - std::min<std::size_t>(n, text.size())));
}

const std::u16string& TLayoutCompletion::Text() const { return Context.Candidates().Text(); }

void TLayoutCompletion::SetText(const std::u16string& text) {
  TCandidateView& view = Context.Candidates();
  // An unchanged text returns early, so the list is not rebuilt.
  if (view.Text() == text) return;
  view.SetText(text);
  // The key-value dialog of the layout editor takes Bangla text without completions.
  if (text.empty() || Settings().autocompletionwindow != u"true" || FormShowing(u"EVal")) return;
  CompletionShown = text;
  Candidates.Items = CompletionCandidates(WordLists, text);
  // -1 means no completion is selected yet.
  Candidates.ItemIndex = -1;
  view.SetList(Candidates.Items, Candidates.ItemIndex);
  view.Reveal(true);
}

bool TLayoutCompletion::SelectByArrow(bool up) {
  if (Candidates.Items.size() < 2 || Text().empty()) return false;
  // The select calls may return null; Choose then only redraws the list.
  Choose(up ? Candidates.SelectPrevItem() : Candidates.SelectNextItem());
  return true;
}

void TLayoutCompletion::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(Candidates.Items.size())) return;
  Candidates.ItemIndex = index;
  Choose(&Candidates.Items[static_cast<std::size_t>(index)]);
}

void TLayoutCompletion::Choose(const std::u16string* item) {
  // The view is refreshed first, so it shows the new selection even when nothing is chosen.
  Context.Candidates().SetList(Candidates.Items, Candidates.ItemIndex);
  if (item == nullptr) return;
  CompletionChosen = *item;
  // With no word, the choice is recorded but nothing is retyped.
  if (Text().empty()) return;
  Context.Injector().Retype(CompletionShown, CompletionChosen);
  // The next choice then replaces what is now on screen.
  CompletionShown = CompletionChosen;
}

}  // namespace quilo
