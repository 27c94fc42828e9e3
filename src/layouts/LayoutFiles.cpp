/*
 * Turns layout documents into file bytes and back. A path's extension picks plain XML text or the
 * container of the Layout kind. Reading checks the extension, reads the file, unpacks a container
 * and parses the text. Saving serializes the document, packs it when needed and replaces the file.
 * Every failure, whether an unreadable file, a bad container, a refused name or a write error,
 * ends as a LayoutError with a UTF-8 reason.
 */
#include "layouts/LayoutFiles.h"

#include <filesystem>
#include <span>

#include "platform/Os.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "storage/FILE_IO.h"
#include "text/TextCase.h"
#include "text/Utf16.h"

namespace quilo {

namespace {

// The size limit of container files applies to .xml exports as well. When no bytes come back, the
// error names the path.
std::string ReadFileBytes(std::u16string_view path) {
  std::optional<std::string> bytes = platform::Os().ReadFile(path, kMaxContainerFileSize);
  if (!bytes) throw LayoutError("Cannot read the file " + ToUtf8(path) + ".");
  return std::move(*bytes);
}

// Compared without ASCII letter case, so QUILO and Quilo Phonetic are refused too.
bool IsReservedLayoutName(std::u16string_view title) {
  const std::u16string lower = AsciiLower(title);
  return lower == u"quilo" || lower == u"quilo phonetic";
}

}  // namespace

// Takes the text from the last dot. My.Layout.KBL gives .kbl, so Container. A path with a dot only
// in a folder name gives a text such as .b\file, so nothing.
std::optional<TLayoutFileForm> LayoutFileFormOf(std::u16string_view path) {
  const std::size_t dot = path.rfind(u'.');
  if (dot == std::u16string_view::npos) return std::nullopt;
  const std::u16string extension = AsciiLower(path.substr(dot));
  if (extension == u".kbl") return TLayoutFileForm::Container;
  if (extension == u".xml") return TLayoutFileForm::Plain;
  return std::nullopt;
}

// Plain bytes are already the text. A container is unpacked with the Layout kind's tag and key,
// and an empty result means damage or another kind.
std::string LayoutTextOfBytes(std::string_view bytes, TLayoutFileForm form) {
  if (form == TLayoutFileForm::Plain) return std::string(bytes);
  const TContainerFormat format = ContainerFormat(TContainerKind::Layout);
  const std::optional<std::vector<uint8_t>> plain = UnpackContainer(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), ContainerTag(format.tag), format.key);
  if (!plain) throw LayoutError("The file is damaged or is no layout file.");
  return std::string(plain->begin(), plain->end());
}

// The XML text is built first. The Plain form writes that text as it is, and the Container form
// packs it.
std::vector<uint8_t> LayoutFileBytes(const LayoutDocument& document, TLayoutFileForm form) {
  const std::string text = WriteLayoutDocument(document);
  const std::span plain(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (form == TLayoutFileForm::Plain) return {plain.begin(), plain.end()};
  const TContainerFormat format = ContainerFormat(TContainerKind::Layout);
  std::vector<uint8_t> container;
  SaveContainer(plain, container, format.tag, format.key);
  return container;
}

// The form is checked before the file is read, so any other extension fails without opening the
// file.
LayoutDocument OpenLayoutFile(std::u16string_view path) {
  const std::optional<TLayoutFileForm> form = LayoutFileFormOf(path);
  if (!form) throw LayoutError("A layout file ends with .kbl or .xml.");
  return ReadLayoutDocument(LayoutTextOfBytes(ReadFileBytes(path), *form));
}

// The bytes are always unpacked as a container, whatever the path's extension.
std::string ReadLayoutFileText(std::u16string_view path) {
  return LayoutTextOfBytes(ReadFileBytes(path), TLayoutFileForm::Container);
}

// The reserved-name test applies only to containers and uses the file's title, so plain exports
// may carry those names. A filesystem_error from ReplaceFile becomes a LayoutError naming the
// path.
void SaveLayoutFile(std::u16string_view path, const LayoutDocument& document, TLayoutFileForm form) {
  if (form == TLayoutFileForm::Container && IsReservedLayoutName(FileTitleOf(path)))
    throw LayoutError("Please enter a different name.");
  const std::string native = platform::Os().NativePath(path, platform::FileAccess::Write);
  try {
    ReplaceFile(std::filesystem::path(std::u8string(native.begin(), native.end())), LayoutFileBytes(document, form));
  } catch (const std::filesystem::filesystem_error&) {
    throw LayoutError("Cannot write the file " + ToUtf8(path) + ".");
  }
}

}  // namespace quilo
