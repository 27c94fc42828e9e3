#pragma once
// The document of the built-in fixed layout, selected by the source name "QuiloExDef[]".

namespace quilo {

inline constexpr char16_t BuiltInLayoutSource[] = u"QuiloExDef[]";

// UTF-8 XML text of the built-in layout.
extern const char QuiloExDef[];

}  // namespace quilo
