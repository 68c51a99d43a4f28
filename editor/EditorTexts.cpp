/*
 * Defines the editor's fixed texts, its window name and error messages, each a zero-ended char
 * array.
 */
#include "editor/EditorTexts.h"

namespace editor_texts {

const char WindowName[] = "代码编辑框";
const char WindowNotCreated[] = "创建窗口失败";
const char DirectFunctionNotObtained[] = "m_directFunction 获取失败";
const char DirectPointerNotObtained[] = "m_directPointer 获取失败";
const char RangeEndsBeforeItStarts[] = "没有选中任何文本 结束位置小于开始位置";

} // namespace editor_texts
