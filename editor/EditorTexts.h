#pragma once

// The editor's own texts, in GBK as the engine and the A functions take them.
namespace editor_texts {

extern const char WindowName[];
extern const char WindowNotCreated[];
extern const char DirectFunctionNotObtained[];
extern const char DirectPointerNotObtained[];
extern const char RangeEndsBeforeItStarts[];

} // namespace editor_texts
