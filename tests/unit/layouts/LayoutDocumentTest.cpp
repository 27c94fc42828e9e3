// Layout documents written as the editor writes them, read back by the editor and the loader.
#include "layouts/LayoutDocument.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>

#include "layouts/KBLayParser.h"
#include "layouts/LayoutFiles.h"
#include "layouts/LayoutKeys.h"
#include "layouts/QuiloExDef.h"
#include "platform/sim/SimDesktop.h"
#include "text/TextCase.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

// A layout that uses every part of the document, with texts that need escaping.
LayoutDocument RichLayout() {
  // Starting from NewLayoutDocument gives every key an entry; three keys are then overridden. The
  // Name holds all five XML special characters, and TILDE's Shift text holds markup characters and
  // a CR LF pair, so escaping and line ends must survive a round trip.
  LayoutDocument document = NewLayoutDocument();
  document.Name = u"Mine <&\"'>";
  document.Developer = u"\u0986\u09AE\u09BF";
  document.Options = true;
  document.Language = u"Bangla (Bangladesh)";
  document.Encoding = u"Unicode";
  // Shift is left at its default of false, so the shortcut written is Ctrl+Alt with the key code
  // of M.
  document.Keys = {.Ctrl = true, .Alt = true, .KeyCode = 'M'};
  // The six texts are, in order, Normal, Shift, AltGr, ShiftAltGr, NormalOption and ShiftOption,
  // the same order the reader test below uses.
  document.KeyTexts[u"K"] = {u"\u0995", u"\u0996", u"\u09CE", u"x", u"Pending", u"CharEx1"};
  document.KeyTexts[u"1"] = {u" ", u"", u"!", u"", u"", u"Left"};
  document.KeyTexts[u"TILDE"] = {u"\u200C", u"<&>\r\n", u"", u"", u"ExChar", u""};
  // The first sequence starts with a space, which must not be trimmed. The second maps to itself,
  // which must still be written and read back.
  document.Combinations = {{u" \u2019", u" \u2018"},
                           {u"\u09B0\u200C\u09CD\u09AF", u"\u09B0\u200C\u09CD\u09AF"},
                           {u"\u09CD\u09BE", u"\u0986"}};
  return document;
}

// Holds a copy of all the parser's global results, so that two parses can be compared with a
// single defaulted ==.
struct Tables {
  LayoutTable normal, shift, altGr, shiftAltGr, normalOption, shiftOption, combinations;
  bool options;
  std::u16string language, encoding;
  bool operator==(const Tables&) const = default;
};

// The tables are reset before parsing, so the copy holds only this document's results. A failed
// parse is reported, but the copy is still returned.
Tables LoadTables(const std::string& xml) {
  NewLayoutTables();
  EXPECT_TRUE(ParseLayoutText(xml));
  return {Normal, Shift, AltGr, ShiftAltGr, NormalOption, ShiftOption, Combinations, OptionsFlag, Language, Encoding};
}

TEST(LayoutWriter, SavingThenLoadingGivesTheSameTables) {
  // The built-in document, read as the editor reads it and written again.
  EXPECT_EQ(LoadTables(WriteLayoutDocument(ReadLayoutDocument(QuiloExDef))), LoadTables(QuiloExDef));

  const LayoutDocument rich = RichLayout();
  const Tables tables = LoadTables(WriteLayoutDocument(rich));
  // The lookup in rich.KeyTexts with at() relies on NewLayoutDocument having an entry for every
  // key in LayoutKeys. Each of the six columns must come back from the loader unchanged.
  for (const LayoutKey& key : LayoutKeys) {
    const LayoutKeyTexts& texts = rich.KeyTexts.at(key.Name());
    const std::string name = ToUtf8(key.Name());
    EXPECT_EQ(tables.normal.at(key.Name()), texts.Normal) << name;
    EXPECT_EQ(tables.shift.at(key.Name()), texts.Shift) << name;
    EXPECT_EQ(tables.altGr.at(key.Name()), texts.AltGr) << name;
    EXPECT_EQ(tables.shiftAltGr.at(key.Name()), texts.ShiftAltGr) << name;
    EXPECT_EQ(tables.normalOption.at(key.Name()), texts.NormalOption) << name;
    EXPECT_EQ(tables.shiftOption.at(key.Name()), texts.ShiftOption) << name;
  }
  EXPECT_EQ(tables.combinations, rich.Combinations);
  // Options is true and the language is Bangla (Bangladesh), which is why the option columns above
  // load at all.
  EXPECT_TRUE(tables.options);
  EXPECT_EQ(tables.language, rich.Language);
  EXPECT_EQ(tables.encoding, rich.Encoding);
}

TEST(LayoutWriter, LoadingAndSavingAFileWeWroteGivesTheSameBytes) {
  // Writing what was read must give the very same bytes in both file forms. This shows the reader
  // loses nothing and the writer produces a fixed output for a given document.
  for (const TLayoutFileForm form : {TLayoutFileForm::Container, TLayoutFileForm::Plain}) {
    const std::vector<uint8_t> written = LayoutFileBytes(RichLayout(), form);
    // The bytes are viewed as chars without copying, as LayoutTextOfBytes takes a string_view.
    const std::string_view bytes(reinterpret_cast<const char*>(written.data()), written.size());
    const LayoutDocument read = ReadLayoutDocument(LayoutTextOfBytes(bytes, form));
    EXPECT_EQ(read, RichLayout());
    EXPECT_EQ(LayoutFileBytes(read, form), written);
  }
}

// The Key element written for one key of a new layout, as its element and attribute names.
std::string WrittenKey(const std::u16string& name, const LayoutKeyTexts& texts) {
  // Returns each attribute name prefixed with @, then each child element name, each followed by
  // one space. A key written with only its two required texts gives "@Value Normal Shift ".
  LayoutDocument document = NewLayoutDocument();
  document.KeyTexts[name] = texts;
  pugi::xml_document xml;
  const std::string text = WriteLayoutDocument(document);
  EXPECT_TRUE(xml.load_buffer(text.data(), text.size()));
  // The first Key in KeyData whose Value equals the UTF-8 key name is found. If none matches, the
  // null node gives an empty shape.
  const pugi::xml_node key = xml.child("Layout").child("KeyData").find_child_by_attribute("Key", "Value", ToUtf8(name).c_str());
  std::string shape;
  for (pugi::xml_attribute a : key.attributes()) shape += std::string("@") + a.name() + " ";
  for (pugi::xml_node child : key.children()) shape += std::string(child.name()) + " ";
  return shape;
}

TEST(LayoutWriter, LeavesOutWhatTheReaderGivesAnyway) {
  struct Case {
    std::u16string key;
    LayoutKeyTexts texts;
    std::string shape;
  };
  // Normal and Shift are always written. AltGr and ShiftAltGr are left out when empty or equal to
  // the key's default, which for K is k and K (see the key table test). Swapping them to K and k
  // therefore writes both. Key 1 has no default, so its texts are written. Option attributes
  // appear only when their text is not empty.
  const Case cases[] = {
      {u"K", {u"", u"", u"", u"", u"", u""}, "@Value Normal Shift "},  // Normal and Shift always
      {u"K", {u"k", u"K", u"k", u"K", u"", u""}, "@Value Normal Shift "},  // the letter itself
      {u"K", {u"k", u"K", u"K", u"k", u"", u""}, "@Value Normal Shift AltGr ShiftAltGr "},  // other case
      {u"K", {u"k", u"K", u"\u0995", u"", u"", u""}, "@Value Normal Shift AltGr "},
      {u"K", {u"k", u"K", u"", u"\u0996", u"", u""}, "@Value Normal Shift ShiftAltGr "},
      {u"1", {u"1", u"!", u"1", u"!", u"", u""}, "@Value Normal Shift AltGr ShiftAltGr "},  // no default
      {u"COMMA", {u",", u"<", u"", u"", u"", u""}, "@Value Normal Shift "},
      {u"K", {u"k", u"K", u"", u"", u"Pending", u""}, "@Value @Normal_Option Normal Shift "},
      {u"K", {u"k", u"K", u"", u"", u"", u"Left"}, "@Value @Shift_Option Normal Shift "},
      {u"K", {u"k", u"K", u"", u"", u"CharEx1", u"ExChar"}, "@Value @Normal_Option @Shift_Option Normal Shift "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrittenKey(c.key, c.texts), c.shape) << ToUtf8(c.key) << " " << ToUtf8(c.texts.AltGr) << "/"
                                                   << ToUtf8(c.texts.ShiftAltGr);
}

TEST(LayoutWriter, WritesTheDocumentInTheEditorsShape) {
  // The read document is changed before writing so the sort check below also covers an entry that
  // was not in the built-in document.
  LayoutDocument document = ReadLayoutDocument(QuiloExDef);
  document.Combinations[u"\u0985"] = u"z";  // sorts among the others by code unit
  const std::string text = WriteLayoutDocument(document);
  // rfind with position 0 can only find the text at the very start, so this checks the exact
  // opening: the declaration, two-space indentation and LF line ends.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Layout>\n  <Data>\n    <Name>Quilo</Name>\n", 0), 0u)
      << text.substr(0, 200);
  // Booleans are written as lowercase true or false, and the key code element is spelled keyCode.
  EXPECT_NE(text.find("  <Shortcut>\n    <Ctrl>true</Ctrl>\n    <Shift>false</Shift>\n    <Alt>true</Alt>\n"
                      "    <keyCode>66</keyCode>\n  </Shortcut>\n"),
            std::string::npos);

  pugi::xml_document written, builtIn;
  ASSERT_TRUE(written.load_string(text.c_str()));
  ASSERT_TRUE(builtIn.load_string(QuiloExDef));
  std::vector<std::string> data, keys, builtInKeys;
  for (pugi::xml_node n : written.child("Layout").child("Data").children()) data.push_back(n.name());
  // The Data children must appear in exactly this order. The KeyData keys must follow the built-in
  // document's order.
  EXPECT_EQ(data, (std::vector<std::string>{"Name", "Developer", "Options", "Language", "Encoding"}));
  for (pugi::xml_node n : written.child("Layout").child("KeyData").children()) keys.push_back(n.attribute("Value").value());
  for (pugi::xml_node n : builtIn.child("Layout").child("KeyData").children()) builtInKeys.push_back(n.attribute("Value").value());
  EXPECT_EQ(keys, builtInKeys);

  // previous starts empty and EXPECT_LT is strict, so sequences must rise by code unit with no
  // duplicates. The count is 36: the built-in 35 plus the one added above.
  std::u16string previous;
  int count = 0;
  for (pugi::xml_node n : written.child("Layout").child("Combinations").children()) {
    const std::u16string sequence = FromUtf8(n.child_value("Sequence"));
    EXPECT_LT(previous, sequence);
    previous = sequence;
    ++count;
  }
  EXPECT_EQ(count, 36);
}

// A document with the given KeyData children, and other parts as given.
std::string Document(const std::string& keyData, const std::string& data = "<Options>true</Options>",
                     const std::string& rest = "") {
  // Unlike the parser test's helper, this one writes no XML declaration, and Data holds only
  // Options unless a test gives more. Anything in rest follows KeyData.
  return "<Layout><Data>" + data + "</Data><KeyData>" + keyData + "</KeyData>" + rest + "</Layout>";
}

TEST(LayoutReader, ReadsOverANewLayoutAsTheEditorOpensIt) {
  // The document has a lowercase key name, a Blank element, an unreadable Options value, a Shift
  // value of "True", an empty Combination, and a repeated sequence.
  const LayoutDocument document = ReadLayoutDocument(Document(
      R"(<Key Value="k"><Normal>x</Normal></Key><Blank Value="B"/><Key Value="C" Normal_Option="Pending"><AltGr>c</AltGr></Key>)",
      "<Options>yes</Options>",
      "<Shortcut><Ctrl>true</Ctrl><Shift>True</Shift><Alt>true</Alt><keyCode>75</keyCode></Shortcut>"
      "<Combinations><Combination><Sequence>a</Sequence><Output>1</Output></Combination><Combination/>"
      "<Combination><Sequence>a</Sequence><Output>2</Output></Combination></Combinations>"));
  // K was never set in the document, so everything it holds was written over a fresh layout.
  EXPECT_EQ(document.KeyTexts.at(u"K"), (LayoutKeyTexts{u"x", u"", u"", u"", u"", u""}));  // name ignores case
  EXPECT_EQ(document.KeyTexts.at(u"B"), LayoutKeyTexts{});  // not a Key: emptied
  EXPECT_EQ(document.KeyTexts.at(u"C"), (LayoutKeyTexts{u"", u"", u"c", u"", u"Pending", u""}));
  EXPECT_EQ(document.KeyTexts.at(u"PERIOD"), (LayoutKeyTexts{u".", u">", u"", u"", u"", u""}));  // left out: US
  EXPECT_FALSE(document.Options);  // "yes" leaves the switch as it was
  EXPECT_EQ(document.Keys, (Shortcut{.Ctrl = true, .Alt = true, .KeyCode = 75}));  // only the exact "true" ticks
  // The empty Combination adds an empty-to-empty entry. For the repeated "a", the later Output
  // wins, which is the reverse of the parser, where a repeat is an error.
  EXPECT_EQ(document.Combinations, (LayoutTable{{u"", u""}, {u"a", u"2"}}));

  LayoutDocument shown = document;
  // Empty Normal and Shift texts are filled with the key's US characters, while filled ones are
  // kept. K keeps x and gets K; B gets b and B. The AltGr columns are left alone.
  ShowUsCharactersForEmptyKeys(shown);
  EXPECT_EQ(shown.KeyTexts.at(u"K"), (LayoutKeyTexts{u"x", u"K", u"", u"", u"", u""}));
  EXPECT_EQ(shown.KeyTexts.at(u"B"), (LayoutKeyTexts{u"b", u"B", u"", u"", u"", u""}));
}

TEST(LayoutReader, RefusesWhatIsNoLayoutOfOurKeys) {
  // The inputs are an unclosed document, a wrong root, empty text, a key name outside the layout's
  // keys, and a Key without Value. Unlike the parser, the reader throws LayoutError for each.
  for (const std::string& text : {std::string("<Layout><Data>"), std::string("<Other/>"), std::string(""),
                                  Document(R"(<Key Value="F1"><Normal>x</Normal></Key>)"),
                                  Document(R"(<Key><Normal>x</Normal></Key>)")})
    EXPECT_THROW(ReadLayoutDocument(text), LayoutError) << text;
}

TEST(LayoutKeysTable, NamesUsCharactersAndShortcutLetters) {
  struct Case {
    std::u16string name;
    char16_t us, usShifted;
    std::u16string altGrDefault, shiftAltGrDefault;
  };
  // Only letter keys have AltGr defaults, the lower- and upper-case letter. Keys with punctuation
  // names map to their unshifted and shifted US characters.
  const Case cases[] = {{u"0", u'0', u')', u"", u""},           {u"K", u'k', u'K', u"k", u"K"},
                        {u"SEMICOLON", u';', u':', u"", u""},   {u"TILDE", u'`', u'~', u"", u""},
                        {u"BACKSLASH", u'\\', u'|', u"", u""}, {u"APOSTROPHE", u'\'', u'"', u"", u""}};
  for (const Case& c : cases) {
    // The name is looked up in lowercase, yet Name() returns the uppercase form, so the match
    // ignores ASCII case.
    const std::optional<LayoutKey> key = FindLayoutKey(AsciiLower(c.name));
    ASSERT_TRUE(key) << ToUtf8(c.name);
    EXPECT_EQ(key->Name(), c.name);
    EXPECT_EQ(key->Us(false), c.us) << ToUtf8(c.name);
    EXPECT_EQ(key->Us(true), c.usShifted) << ToUtf8(c.name);
    EXPECT_EQ(key->AltGrDefault(false), c.altGrDefault);
    EXPECT_EQ(key->AltGrDefault(true), c.shiftAltGrDefault);
  }
  EXPECT_FALSE(FindLayoutKey(u"Num0"));
  EXPECT_FALSE(FindLayoutKey(u""));

  // ScanKey and EncryptKey are inverses for codes 65 to 90 and the single capitals they give.
  for (const auto& [code, letter] : std::vector<std::pair<int, std::u16string>>{{65, u"A"}, {75, u"K"}, {90, u"Z"}}) {
    EXPECT_EQ(ScanKey(code), letter);
    EXPECT_EQ(EncryptKey(letter), code);
  }
  // Codes outside 65 to 90 give an empty name. EncryptKey gives 0 for anything but one capital
  // letter, including a lowercase letter or two letters.
  for (int code : {0, 64, 91, 49, 97}) EXPECT_EQ(ScanKey(code), u"") << code;
  for (const char16_t* text : {u"", u"a", u"AB", u"1", u"["}) EXPECT_EQ(EncryptKey(text), 0) << ToUtf8(text);
}

class LayoutFilesTest : public ::testing::Test {
 protected:
  // Tests address files by the Windows-style path in folder_, but check them under root_/Keyboard
  // Layouts. So the simulated desktop, given root_ as its data folder, is relied on to map one
  // onto the other. The folder is removed first so files from an earlier run cannot leak in.
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_ / "Keyboard Layouts");
    desktop_.SetDataFolder(root_.string());
  }
  const fs::path root_ = fs::path(::testing::TempDir()) / "quilo-layout-files";
  const std::u16string folder_ = u"C:\\ProgramData\\Quilo\\Keyboard Layouts\\";
  sim::SimDesktop desktop_;
};

TEST_F(LayoutFilesTest, ASavedLayoutIsLoadedAndFoundByItsShortcut) {
  SaveLayoutFile(folder_ + u"Mine.kbl", RichLayout(), TLayoutFileForm::Container);
  SaveLayoutFile(folder_ + u"Mine.xml", RichLayout(), TLayoutFileForm::Plain);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_ / "Keyboard Layouts")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mine.kbl", "Mine.xml"}));  // no temporary file left

  // Opening ignores the case of both the file name and the extension: mine.XML finds Mine.xml.
  EXPECT_EQ(OpenLayoutFile(folder_ + u"Mine.kbl"), RichLayout());
  EXPECT_EQ(OpenLayoutFile(folder_ + u"mine.XML"), RichLayout());
  // LoadLayout takes the bare name and fills the parser's global tables. ScanLayoutShortcuts maps
  // each layout's shortcut to its name.
  ASSERT_TRUE(LoadLayout(u"Mine"));
  EXPECT_EQ(Normal[u"K"], u"\u0995");
  EXPECT_EQ((ScanLayoutShortcuts()[Shortcut{.Ctrl = true, .Alt = true, .KeyCode = 'M'}]), u"Mine");
}

TEST_F(LayoutFilesTest, ASaveNeverTakesTheBuiltInNamesAndAFailedSaveKeepsTheOldFile) {
  // Both built-in names are refused with this exact message, whatever the case of the name or
  // extension. ADD_FAILURE runs only if no exception was thrown.
  for (const char16_t* name : {u"Quilo.kbl", u"quilo phonetic.KBL"}) {
    try {
      SaveLayoutFile(folder_ + name, RichLayout(), TLayoutFileForm::Container);
      ADD_FAILURE() << ToUtf8(name);
    } catch (const LayoutError& e) {
      EXPECT_STREQ(e.what(), "Please enter a different name.");
    }
  }
  // The same name with .xml and the plain form is accepted.
  SaveLayoutFile(folder_ + u"Quilo.xml", RichLayout(), TLayoutFileForm::Plain);  // an export is no layout file

  SaveLayoutFile(folder_ + u"Mine.kbl", RichLayout(), TLayoutFileForm::Container);
  // A directory with a child now sits where the temporary file would go, so the save cannot create
  // it. The exception must come before Mine.kbl is touched, so the old content still opens.
  fs::create_directories(root_ / "Keyboard Layouts" / "Mine.kbl.tmp" / "x");  // the temporary cannot be made
  EXPECT_THROW(SaveLayoutFile(folder_ + u"Mine.kbl", NewLayoutDocument(), TLayoutFileForm::Container), LayoutError);
  EXPECT_EQ(OpenLayoutFile(folder_ + u"Mine.kbl"), RichLayout());
}

TEST_F(LayoutFilesTest, DamagedAndForeignFilesAreRefused) {
  // The first file is a few bytes too short to be a whole container. The second is plain text
  // under the container extension. The third has a foreign extension, and the fourth does not
  // exist. Each must throw LayoutError.
  std::ofstream(root_ / "Keyboard Layouts" / "Cut.kbl", std::ios::binary) << "KBL0\x01\x02";
  std::ofstream(root_ / "Keyboard Layouts" / "Plain.kbl", std::ios::binary) << WriteLayoutDocument(RichLayout());
  std::ofstream(root_ / "Keyboard Layouts" / "Notes.txt", std::ios::binary) << WriteLayoutDocument(RichLayout());
  for (const char16_t* name : {u"Cut.kbl", u"Plain.kbl", u"Notes.txt", u"Missing.kbl"})
    EXPECT_THROW(OpenLayoutFile(folder_ + name), LayoutError) << ToUtf8(name);
}

}  // namespace
}  // namespace quilo
