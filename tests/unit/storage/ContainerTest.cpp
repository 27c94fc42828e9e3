/*
 * Checks a container format made of a plain 4-byte tag followed by a body that TPC1Cypher, keyed
 * by a string, ciphers byte by byte. The deciphered body is a 4-byte little-endian length and then
 * the code. Format failures call the termination handler, which the fixture swaps for a counter,
 * and return false with the destination untouched. File errors instead throw filesystem_error. The
 * helpers build and take apart bodies directly, so damaged files can be crafted without going
 * through SaveContainer.
 */
#include "storage/Encp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "storage/ContainerKinds.h"
#include "storage/PC1Cypher.h"
#include "storage/Termination.h"
#include "storage/reg_rw.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A path that cannot be opened yields no bytes.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns the bytes SaveContainer writes instead of taking an out-parameter.
Bytes Save(const Bytes& data, std::string_view tag, std::u16string_view key) {
  Bytes file;
  SaveContainer(data, file, tag, key);
  return file;
}

// Replaces the deciphered body (length field and code) of a container with `body`.
Bytes WithBody(std::string_view tag, std::u16string_view key, const Bytes& body) {
  // One cypher built from the key runs over the whole body in order, the same way Decipher undoes
  // it from byte 4, just past the tag.
  Bytes file(tag.begin(), tag.end());
  TPC1Cypher cypher(key);
  for (uint8_t b : body) file.push_back(cypher.Cypher(b));
  return file;
}

Bytes Decipher(const Bytes& file, std::u16string_view key) {
  TPC1Cypher cypher(key);
  Bytes body;
  for (std::size_t i = 4; i < file.size(); ++i) body.push_back(cypher.Decypher(file[i]));
  return body;
}

// Counts termination requests instead of ending anything.
class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler returned by SetTerminationHandler is kept and put back in TearDown, so the
    // counting handler never outlives the test.
    previous_ = SetTerminationHandler([this] { ++terminations_; });
  }
  void TearDown() override { SetTerminationHandler(previous_); }

  int terminations_ = 0;

 private:
  TTerminationHandler previous_;
};

// The sample containers lie in shared/testdata/container beside the source tree, or one folder higher.
fs::path SamplesFolder() {
  // QUILO_SOURCE_DIR comes from the build. The parent and then the grandparent folder are tried,
  // and an empty path means no samples were found.
  const fs::path source = QUILO_SOURCE_DIR;
  for (const fs::path& base : {source.parent_path(), source.parent_path().parent_path()}) {
    const fs::path folder = base / "shared" / "testdata" / "container";
    if (fs::exists(folder)) return folder;
  }
  return {};
}

TEST_F(ContainerTest, SampleContainersReadAndWriteByteForByte) {
  const fs::path samples = SamplesFolder();
  // The test skips instead of failing when the sample data is absent.
  if (samples.empty()) GTEST_SKIP() << "sample containers not found in shared/testdata/container beside the source tree";
  struct Case {
    const char* container;
    const char* plain;
    std::string_view tag;
    std::u16string_view key;
  };
  const Case cases[] = {
      {"sample-layout.kbl", "sample-layout.xml", "KBL0", kDefaultLayoutKey},
      {"sample-postcorrections.dat", "sample-postcorrections.txt", "PCR0", kDefaultPostCorrectionKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.container);
    const Bytes container = ReadFile(samples / c.container);
    const Bytes plain = ReadFile(samples / c.plain);
    ASSERT_FALSE(plain.empty());
    Bytes loaded;
    EXPECT_TRUE(LoadContainer(loaded, samples / c.container, ContainerTag(c.tag), c.key));
    EXPECT_EQ(loaded, plain);
    // Saving the plain bytes must reproduce the sample exactly, so saving is deterministic for a
    // given tag and key.
    EXPECT_EQ(Save(plain, c.tag, c.key), container);
  }
  EXPECT_EQ(terminations_, 0);
}

TEST_F(ContainerTest, RoundTripsKeepTheBytes) {
  std::mt19937 rng(11);
  Bytes random(50000);
  for (auto& b : random) b = static_cast<uint8_t>(rng());
  // An escaped byte line ending in CR LF is repeated 2000 times, giving 2000 copies of the same
  // text. The empty and one-byte inputs cover the edges.
  const std::string text = "\xE0\xA6\x86\xE0\xA6\xAE\xE0\xA6\xBE\xE0\xA6\xB0 \xE0\xA6\xB8\xE0\xA7\x8B\xE0\xA6\xA8\xE0\xA6\xBE\r\n";
  Bytes repeated;
  for (int i = 0; i < 2000; ++i) repeated.insert(repeated.end(), text.begin(), text.end());
  for (const Bytes& data : {Bytes{}, Bytes{'a'}, random, repeated}) {
    const Bytes file = Save(data, "PME0", kDefaultMeaningKey);
    // The destination is pre-filled so the test shows that a load replaces its contents instead of
    // appending.
    Bytes loaded = {'o', 'l', 'd'};
    EXPECT_TRUE(LoadContainerBytes(loaded, file, ContainerTag("PME0"), kDefaultMeaningKey));
    EXPECT_EQ(loaded, data);
  }
  EXPECT_EQ(terminations_, 0);
}

TEST_F(ContainerTest, EmptyDataGivesTagAndZeroLengthOnly) {
  const Bytes file = Save({}, "EMO0", kDefaultEmojiKey);
  // Eight bytes: the 4-byte tag and a length field that deciphers to zero, with no code after it.
  ASSERT_EQ(file.size(), 8u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "EMO0");
  EXPECT_EQ(Decipher(file, kDefaultEmojiKey), Bytes(4, 0));
}

// Three trailing spaces on the key still read the file saved without them.
TEST_F(ContainerTest, ShortKeyAndTheSameKeyPaddedWithSpacesReadEachOther) {
  const Bytes data = {'k', 'e', 'y', 's'};
  Bytes loaded;
  EXPECT_TRUE(LoadContainerBytes(loaded, Save(data, "KBL0", u"PlumTreeWindy"), ContainerTag("KBL0"), u"PlumTreeWindy   "));
  EXPECT_EQ(loaded, data);
}

TEST_F(ContainerTest, WrongTagOrDamagedBodyAsksToTerminateAndGivesNoData) {
  const Bytes data(3000, 'q');
  const Bytes good = Save(data, "KBL0", kDefaultLayoutKey);
  // In little-endian order, 0xB8 0x0B is 0x0BB8 = 3000.
  Bytes lengthOnly = {0xB8, 0x0B, 0, 0};  // 3000, and no code
  Bytes huge = {0x01, 0x00, 0x00, 0x04};  // 64 MiB + 1
  const Bytes code = Decipher(good, kDefaultLayoutKey);
  // The real code, taken from past its length field, follows the oversized length, so only the
  // length is wrong.
  huge.insert(huge.end(), code.begin() + 4, code.end());
  struct Case {
    const char* name;
    Bytes file;
  };
  const std::vector<Case> cases = {
      {"another kind's tag", Save(data, "PCR0", kDefaultLayoutKey)},
      {"shorter than a tag", Bytes{'K', 'B', 'L'}},
      {"length field cut", Bytes(good.begin(), good.begin() + 6)},
      {"code cut short", Bytes(good.begin(), good.begin() + 8)},
      {"length without code", WithBody("KBL0", kDefaultLayoutKey, lengthOnly)},
      {"length above the bound", WithBody("KBL0", kDefaultLayoutKey, huge)},
  };
  // Each case must fail, keep "kept" in the destination, and ask for termination exactly once.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = terminations_;
    Bytes dest = {'k', 'e', 'p', 't'};
    EXPECT_FALSE(LoadContainerBytes(dest, c.file, ContainerTag("KBL0"), kDefaultLayoutKey));
    EXPECT_EQ(dest, (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_EQ(terminations_, before + 1);
  }
  // The request also stays visible through TerminationRequested after the handler has run.
  EXPECT_TRUE(TerminationRequested());
}

// A tag with no body at all counts as empty data, not damage: the destination is cleared and no
// termination is asked for.
TEST_F(ContainerTest, TagAloneYieldsNothing) {
  Bytes dest = {'x'};
  EXPECT_TRUE(LoadContainerBytes(dest, Bytes{'K', 'B', 'L', '0'}, ContainerTag("KBL0"), kDefaultLayoutKey));
  EXPECT_TRUE(dest.empty());
  EXPECT_EQ(terminations_, 0);
}

// Each kind has a fixed tag. Its key is the built-in one while the setting is empty and the
// setting's value otherwise. The pointer to member picks the setting, which is restored after each
// case.
TEST_F(ContainerTest, KindsUseTheirTagAndTheConfiguredKey) {
  struct Case {
    TContainerKind kind;
    std::string_view tag;
    std::u16string TSettings::*setting;
    std::u16string_view builtIn;
  };
  const Case cases[] = {
      {TContainerKind::Layout, "KBL0", &TSettings::layoutkey, u"PlumTreeWindy"},
      {TContainerKind::PostCorrections, "PCR0", &TSettings::postcorrectionkey, u"HarborLanternGlow"},
      {TContainerKind::Meanings, "PME0", &TSettings::meaningkey, u"CobaltRiversQx"},
      {TContainerKind::Emoji, "EMO0", &TSettings::emojikey, u"VelvetMoonArc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    std::u16string& setting = Settings().*c.setting;
    const std::u16string saved = setting;
    setting.clear();
    EXPECT_EQ(ContainerFormat(c.kind).tag, c.tag);
    EXPECT_EQ(ContainerFormat(c.kind).key, c.builtIn);
    setting = u"OtherKey";
    EXPECT_EQ(ContainerFormat(c.kind).key, u"OtherKey");
    setting = saved;
  }
}

// Each test gets its own temporary folder, named from the random seed and the test name, which is
// removed before and after the test.
class ContainerFileTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    dir_ = fs::temp_directory_path() / ("quilo-container-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ContainerTest::TearDown();
  }
  fs::path dir_;
};

// The old file is far larger than the new data, so an exact match shows no old tail survives. A
// single entry left in the folder shows no temporary file remains.
TEST_F(ContainerFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  const fs::path target = dir_ / "postcorrections.dat";
  WriteFile(target, Bytes(100000, 'o'));
  const Bytes data = {'a', 'm', 'r', ' ', 'a', 'm', 'a', 'r'};
  SaveContainerFile(target, data, "PCR0", kDefaultPostCorrectionKey);
  EXPECT_EQ(ReadFile(target), Save(data, "PCR0", kDefaultPostCorrectionKey));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  Bytes loaded;
  EXPECT_TRUE(LoadContainer(loaded, target, ContainerTag("PCR0"), kDefaultPostCorrectionKey));
  EXPECT_EQ(loaded, data);
}

// A folder at the target path cannot be replaced. The save throws after writing, and the folder is
// left intact with no temporary file beside it.
TEST_F(ContainerFileTest, FailedSaveLeavesTheOldTargetAndNoTemporary) {
  // A folder where the file should go cannot be replaced: the save fails after writing.
  const fs::path target = dir_ / "layout.kbl";
  fs::create_directories(target / "inside");
  EXPECT_THROW(SaveContainerFile(target, Bytes{'x'}, "KBL0", kDefaultLayoutKey), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A parent folder that does not exist also throws.
  EXPECT_THROW(SaveContainerFile(dir_ / "missing" / "x.kbl", Bytes{'x'}, "KBL0", kDefaultLayoutKey), fs::filesystem_error);
}

// An absent file and a folder in the file's place both throw filesystem_error instead of counting
// as damaged containers.
TEST_F(ContainerFileTest, UnreadableFileIsAFileErrorNotATermination) {
  fs::create_directories(dir_ / "folder.dat");
  for (const char* name : {"absent.dat", "folder.dat"}) {
    SCOPED_TRACE(name);
    Bytes dest;
    EXPECT_THROW(LoadContainer(dest, dir_ / name, ContainerTag("PCR0"), kDefaultPostCorrectionKey), fs::filesystem_error);
  }
  EXPECT_EQ(terminations_, 0);
}

}  // namespace
}  // namespace quilo
