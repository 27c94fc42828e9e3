/*
 * Tests the Win32Os wrapper against the real system: registry values under a scratch key in
 * HKEY_CURRENT_USER, files in a scratch folder under the temp path, the app-data and executable
 * paths, and named mutexes. Each fixture derives from Win32OsTest, which owns one Win32Os.
 * RegistryTest and FilesTest remove their scratch key or folder in TearDown, so no test sees
 * another's leftovers. The registry test also reads one value with RegQueryValueExW directly, so
 * it checks the stored type and not just a round trip through the wrapper.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <map>

#include "platform/win32/Win32Os.h"

namespace quilo::platform::win32 {
namespace {

class Win32OsTest : public ::testing::Test {
 protected:
  Win32Os os;
};

// A key of our own under HKEY_CURRENT_USER, removed again after each test.
class RegistryTest : public Win32OsTest {
 protected:
  // OpenKey uses this path and TearDown deletes the same key by its wide literal, so the two must
  // name one key.
  static constexpr char16_t Path[] = u"software\\QuiloWin32Test";
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"software\\QuiloWin32Test"); }
};

TEST_F(RegistryTest, StringsRoundTripAndOtherTypesAreNoStrings) {
  // This passes only because TearDown deleted the key with all its values after any earlier run.
  EXPECT_EQ(os.OpenKey(Path, false), 0u) << "a missing key opens only with create";
  const RegKey key = os.OpenKey(Path, true);
  ASSERT_NE(key, 0u);
  EXPECT_FALSE(os.ValueExists(key, u"switchingkey"));
  EXPECT_FALSE(os.ReadString(key, u"switchingkey").has_value());

  ASSERT_TRUE(os.WriteString(key, u"switchingkey", u"F10"));
  ASSERT_TRUE(os.WriteString(key, u"theme", u"বাংলা \"quoted\""));
  ASSERT_TRUE(os.WriteString(key, u"empty", u""));
  ASSERT_TRUE(os.WriteInteger(key, u"number", 5000));
  os.CloseKey(key);

  // Key and value names ignore case.
  const RegKey again = os.OpenKey(u"SOFTWARE\\quilowin32test", false);
  ASSERT_NE(again, 0u);
  EXPECT_EQ(os.ReadString(again, u"SwitchingKey"), u"F10");
  EXPECT_EQ(os.ReadString(again, u"theme"), u"বাংলা \"quoted\"");
  EXPECT_EQ(os.ReadString(again, u"empty"), u"");
  EXPECT_TRUE(os.ValueExists(again, u"number"));
  // The value exists but is a REG_DWORD, and ReadString yields nothing for a value that is not a
  // string.
  EXPECT_FALSE(os.ReadString(again, u"number").has_value());

  ::DWORD data = 0, size = sizeof data, type = 0;
  // This treats RegKey as the HKEY it wraps, so the value is read past the wrapper.
  ASSERT_EQ(RegQueryValueExW(reinterpret_cast<HKEY>(again), L"number", nullptr, &type,
                             reinterpret_cast<BYTE*>(&data), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<::DWORD>(REG_DWORD));
  EXPECT_EQ(data, 5000u);

  EXPECT_TRUE(os.DeleteValue(again, u"switchingkey"));
  EXPECT_FALSE(os.ValueExists(again, u"switchingkey"));
  // A second delete of the same name reports false rather than succeeding quietly.
  EXPECT_FALSE(os.DeleteValue(again, u"switchingkey"));
  os.CloseKey(again);
}

class FilesTest : public Win32OsTest {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The folder name ends in the last digit of the process id; for example, process 4321 gives
    // "quilo-win32-test-1".
    folder = std::u16string(temp, temp + wcslen(temp)) + u"quilo-win32-test-" +
             std::u16string(u"0123456789").substr(GetCurrentProcessId() % 10, 1);
    const std::wstring wide(folder.begin(), folder.end());
    CreateDirectoryW(wide.c_str(), nullptr);
    // This folder has a .kbl name so FindFiles on "*.kbl" must report it as a directory.
    CreateDirectoryW((wide + L"\\Keyboard Layouts.kbl").c_str(), nullptr);
  }
  void TearDown() override {
    // The "\\*" listing includes "." and "..", which are skipped. RemoveDirectoryW removes only
    // empty folders, and the one made in SetUp stays empty.
    for (const auto& entry : os.FindFiles(folder + u"\\*")) {
      const std::wstring path(folder.begin(), folder.end());
      const std::wstring name(entry.name.begin(), entry.name.end());
      if (entry.directory && name != L"." && name != L"..") RemoveDirectoryW((path + L"\\" + name).c_str());
      if (!entry.directory) DeleteFileW((path + L"\\" + name).c_str());
    }
    const std::wstring wide(folder.begin(), folder.end());
    RemoveDirectoryW(wide.c_str());
  }
  std::u16string folder;
};

TEST_F(FilesTest, BytesRoundTripUnderABanglaNameWithoutLineEndTranslation) {
  const std::u16string path = folder + u"\\বাংলা লেআউট.kbl";
  // CR LF, a lone LF, a NUL, Ctrl-Z and 0xFF are bytes a text-mode read or write would alter or
  // stop at. The explicit length keeps the NUL inside the string.
  const std::string bytes("line\r\nnext\nzero\0end\x1a\xff", 24);
  ASSERT_TRUE(os.WriteFile(path, bytes));
  EXPECT_TRUE(os.FileExists(path));
  EXPECT_FALSE(os.DirectoryExists(path));
  // A limit equal to the file's size still reads it whole.
  EXPECT_EQ(os.ReadFile(path, bytes.size()), bytes);
  EXPECT_FALSE(os.ReadFile(folder + u"\\missing.kbl", 100).has_value());
  // Only regular files, and none longer than the caller allows: a folder or a device (the null
  // device, as "CON.kbl" would open the console) is no file to read.
  EXPECT_FALSE(os.ReadFile(path, bytes.size() - 1).has_value());
  EXPECT_FALSE(os.ReadFile(folder, 100).has_value());
  EXPECT_FALSE(os.ReadFile(u"NUL", 100).has_value());
  // WriteFile does not create missing folders on the way.
  EXPECT_FALSE(os.WriteFile(folder + u"\\no such folder\\x.kbl", "x"));
}

TEST_F(FilesTest, FindFilesTellsFoldersFromFiles) {
  ASSERT_TRUE(os.WriteFile(folder + u"\\Quilo Dhoni.kbl", "x"));
  ASSERT_TRUE(os.WriteFile(folder + u"\\notes.txt", "x"));
  std::map<std::u16string, bool> found;
  for (const auto& entry : os.FindFiles(folder + u"\\*.kbl")) found[entry.name] = entry.directory;
  // The map makes the check independent of listing order. notes.txt is left out by the pattern.
  EXPECT_EQ(found, (std::map<std::u16string, bool>{{u"Keyboard Layouts.kbl", true}, {u"Quilo Dhoni.kbl", false}}));
  EXPECT_TRUE(os.DirectoryExists(folder + u"\\Keyboard Layouts.kbl"));
  EXPECT_FALSE(os.FileExists(folder + u"\\Keyboard Layouts.kbl"));
  // A missing folder gives an empty listing, not an error.
  EXPECT_TRUE(os.FindFiles(folder + u"\\missing\\*.kbl").empty());
}

TEST_F(Win32OsTest, FoldersAndTheExecutable) {
  const auto common = os.CommonAppDataFolder();
  ASSERT_TRUE(common.has_value());
  EXPECT_FALSE(common->empty());
  // Without a trailing backslash, callers can append "\\name" directly.
  EXPECT_NE(common->back(), u'\\');
  EXPECT_TRUE(os.DirectoryExists(*common));
  const std::u16string exe = os.ExecutablePath();
  // This depends on the test binary's own file name.
  EXPECT_TRUE(exe.ends_with(u"\\quilo_win32_tests.exe")) << std::string(exe.begin(), exe.end());
  EXPECT_TRUE(os.FileExists(exe));
}

TEST_F(Win32OsTest, NamedMutexTellsASecondInstance) {
  const std::u16string name = u"QuiloWin32TestMutex";
  // The first creation in a clean session reports that the mutex did not exist before.
  const MutexResult first = os.CreateMutexW(true, name);
  ASSERT_NE(first.handle, 0u);
  EXPECT_FALSE(first.alreadyExists);
  // Opening the same name again, even from this process, reports that it exists.
  const MutexResult second = os.CreateMutexW(true, name);
  EXPECT_TRUE(second.alreadyExists);
  os.CloseHandle(second.handle);
  os.CloseHandle(first.handle);
  // Both handles were closed first, so the name is free again; closing only one would keep the
  // mutex alive.
  const MutexResult third = os.CreateMutexW(true, name);
  EXPECT_FALSE(third.alreadyExists);
  os.CloseHandle(third.handle);
}

}  // namespace
}  // namespace quilo::platform::win32
