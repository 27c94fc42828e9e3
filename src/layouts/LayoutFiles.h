#pragma once
// Layout documents in files: a ".kbl" file holds the document in the protected container, a
// ".xml" export holds it as plain text. Saves write a temporary file and then replace the
// target, so a failed save leaves the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/LayoutDocument.h"

namespace quilo {

enum class TLayoutFileForm { Container, Plain };

// ".kbl" or ".xml" (in any letter case); nothing for other files.
std::optional<TLayoutFileForm> LayoutFileFormOf(std::u16string_view path);

// The document text of a file's bytes. Throws LayoutError for a damaged container or one of
// another kind.
std::string LayoutTextOfBytes(std::string_view bytes, TLayoutFileForm form);
// The file's bytes for a document.
std::vector<uint8_t> LayoutFileBytes(const LayoutDocument& document, TLayoutFileForm form);

// Reads a ".kbl" or ".xml" file. Throws LayoutError.
LayoutDocument OpenLayoutFile(std::u16string_view path);
// The document text of a ".kbl" file. Throws LayoutError.
std::string ReadLayoutFileText(std::u16string_view path);

// Writes the document to path in the given form. A ".kbl" file named like the built-in or the
// phonetic layout is refused: the program would never read it. Throws LayoutError.
void SaveLayoutFile(std::u16string_view path, const LayoutDocument& document, TLayoutFileForm form);

}  // namespace quilo
