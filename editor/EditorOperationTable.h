#pragma once

// Every operation of CodeEditor, in the fixed order of its positions. The
// class's declarations, the definitions of the operations that only send a
// message, the editor's events and their handler slots, and the notification
// routes are all made from this one table; the operations with more logic are
// written by hand in CodeEditor.cpp and EditorOperations.cpp.
//
// Rows, by kind:
//   OWN(position, result, name, (parameters), qualifier)    written by hand
//   SEND(position, name, (parameters), message, wParam, lParam)
//       sends the message with the two expressions and returns its result
//   FILL(position, name, (parameters), message, wParam, output text)
//       lets the engine write its answer into the caller's text
//   NONE(position, name)                                    does nothing
//   NOTIFY(position, Event, Handler, parameter, notification, call)
//       registers the event's handler, given as the parameter type; the
//       routing calls it for the notification with the record's fields
//       that `call` picks
//   KEY(position, Event, Handler)                           a keyboard event
// Position 0 is the destructor. In the wParam and lParam expressions, wordOf,
// flag, addressOf and wordAddressOf are EditorArguments.h's.
// An expansion that leaves out the rows of a kind.
#define QUILLERY_NO_ROW(...)

// clang-format off
#define QUILLERY_EDITOR_OPERATIONS(OWN, SEND, FILL, NONE, NOTIFY, KEY) \
    /* Drives the same window, with its own copies of the texts it owns. */ \
    OWN(1, std::unique_ptr<CodeEditor>, copy, (), const) \
    /* Through the direct function when the engine handed one out with its pointer, otherwise through */ \
    /* SendMessageA to the window (0 without one). */ \
    OWN(2, LRESULT, sendMessage, (UINT message, WPARAM wParam = 0, LPARAM lParam = 0),) \
    /* Makes the Scintilla window inside the host, takes over the host's window procedure and installs the */ \
    /* keyboard hook; 1 when the window exists afterwards. An editor that has its window makes no other. */ \
    OWN(3, std::int32_t, create, (HWND host),) \
    OWN(4, void, show, (),) \
    SEND(5, setMarginTypeN, (std::intptr_t margin, std::intptr_t type), SCI_SETMARGINTYPEN, wordOf(margin), type) \
    SEND(6, setMarginWidthN, (std::intptr_t margin, std::intptr_t width), SCI_SETMARGINWIDTHN, wordOf(margin), width) \
    SEND(7, getMarginWidthN, (), SCI_GETMARGINWIDTHN, 0, 0) \
    OWN(8, void, setStyle, (std::intptr_t style, std::intptr_t foreground, std::intptr_t background, std::intptr_t points, const std::string& fontName),) \
    SEND(9, setMarginMaskN, (std::intptr_t margin, std::intptr_t mask), SCI_SETMARGINMASKN, wordOf(margin), mask) \
    SEND(10, setMarginSensitiveN, (std::intptr_t margin, bool sensitive), SCI_SETMARGINSENSITIVEN, wordOf(margin), flag(sensitive)) \
    SEND(11, markerAdd, (std::intptr_t line, std::intptr_t marker), SCI_MARKERADD, wordOf(line), marker) \
    SEND(12, markerSetFore, (std::intptr_t marker, std::intptr_t colour), SCI_MARKERSETFORE, wordOf(marker), colour) \
    SEND(13, markerSetBack, (std::intptr_t marker, std::intptr_t colour), SCI_MARKERSETBACK, wordOf(marker), colour) \
    SEND(14, markerDefine, (std::intptr_t marker, std::intptr_t symbol), SCI_MARKERDEFINE, wordOf(marker), symbol) \
    SEND(15, markerDefinePixmap, (std::intptr_t marker, const std::string& pixmap), SCI_MARKERDEFINEPIXMAP, wordOf(marker), addressOf(pixmap)) \
    SEND(16, setProperty, (const std::string& key, const std::string& value), SCI_SETPROPERTY, wordAddressOf(key), addressOf(value)) \
    SEND(17, setLexer, (std::intptr_t lexer), SCI_SETLEXER, wordOf(lexer), 0) \
    OWN(18, LRESULT, setLexerLanguage, (std::string& language),) \
    NONE(19, reserved19) \
    SEND(20, styleClearAll, (), SCI_STYLECLEARALL, 0, 0) \
    SEND(21, styleSetFont, (std::intptr_t style, const std::string& fontName), SCI_STYLESETFONT, wordOf(style), addressOf(fontName)) \
    SEND(22, styleSetSize, (std::intptr_t style, std::intptr_t points), SCI_STYLESETSIZE, wordOf(style), points) \
    SEND(23, setKeyWords, (std::intptr_t keyWordSet, const std::string& keyWords), SCI_SETKEYWORDS, wordOf(keyWordSet), addressOf(keyWords)) \
    SEND(24, styleSetFore, (std::intptr_t style, std::intptr_t colour), SCI_STYLESETFORE, wordOf(style), colour) \
    SEND(25, styleSetBold, (std::intptr_t style, bool bold), SCI_STYLESETBOLD, wordOf(style), flag(bold)) \
    SEND(26, setCaretLineVisible, (bool visible), SCI_SETCARETLINEVISIBLE, flag(visible), 0) \
    SEND(27, setCaretLineBack, (std::intptr_t colour), SCI_SETCARETLINEBACK, wordOf(colour), 0) \
    NONE(28, reserved28) \
    SEND(29, setCodePage, (std::intptr_t codePage), SCI_SETCODEPAGE, wordOf(codePage), 0) \
    SEND(30, setCodePageUtf8, (), SCI_SETCODEPAGE, SC_CP_UTF8, 0) \
    /* The Scintilla window; 0 until create succeeds. */ \
    OWN(31, HWND, windowHandle, (), const) \
    /* Places the window in its host's client coordinates. */ \
    OWN(32, void, move, (std::intptr_t x, std::intptr_t y, std::intptr_t width, std::intptr_t height, bool repaint = false),) \
    SEND(33, getFocus, (), SCI_GETFOCUS, 0, 0) \
    SEND(34, setFocus, (bool focus), SCI_SETFOCUS, flag(focus), 0) \
    OWN(35, void, grabFocus, (),) \
    NONE(36, reserved36) \
    OWN(37, LRESULT, getText, (std::intptr_t length, std::string& text),) \
    SEND(38, setText, (const std::string& text), SCI_SETTEXT, 0, addressOf(text)) \
    SEND(39, setSavePoint, (), SCI_SETSAVEPOINT, 0, 0) \
    OWN(40, LRESULT, getLine, (std::intptr_t line, std::string& text),) \
    SEND(41, replaceSel, (const std::string& text), SCI_REPLACESEL, 0, addressOf(text)) \
    SEND(42, setReadOnly, (bool readOnly), SCI_SETREADONLY, flag(readOnly), 0) \
    SEND(43, getReadOnly, (), SCI_GETREADONLY, 0, 0) \
    OWN(44, std::string, getTextRange, (std::intptr_t start, std::intptr_t end),) \
    SEND(45, allocate, (std::intptr_t bytes), SCI_ALLOCATE, wordOf(bytes), 0) \
    SEND(46, appendText, (const std::string& text), SCI_APPENDTEXT, text.size(), addressOf(text)) \
    SEND(47, addText, (const std::string& text), SCI_ADDTEXT, text.size(), addressOf(text)) \
    OWN(48, LRESULT, addStyledText, (const std::string& text, std::intptr_t style),) \
    SEND(49, insertText, (std::intptr_t position, const std::string& text), SCI_INSERTTEXT, wordOf(position), addressOf(text)) \
    SEND(50, clearAll, (), SCI_CLEARALL, 0, 0) \
    SEND(51, deleteRange, (std::intptr_t start, std::intptr_t lengthDelete), SCI_DELETERANGE, wordOf(start), lengthDelete) \
    SEND(52, clearDocumentStyle, (), SCI_CLEARDOCUMENTSTYLE, 0, 0) \
    SEND(53, getCharAt, (std::intptr_t position), SCI_GETCHARAT, wordOf(position), 0) \
    SEND(54, getStyleAt, (std::intptr_t position), SCI_GETSTYLEAT, wordOf(position), 0) \
    SEND(55, setStyleBits, (std::intptr_t bits), SCI_SETSTYLEBITS, wordOf(bits), 0) \
    SEND(56, getStyleBits, (), SCI_GETSTYLEBITS, 0, 0) \
    SEND(57, releaseAllExtendedStyles, (), SCI_RELEASEALLEXTENDEDSTYLES, 0, 0) \
    SEND(58, allocateExtendedStyles, (std::intptr_t numberStyles), SCI_ALLOCATEEXTENDEDSTYLES, wordOf(numberStyles), 0) \
    NONE(59, reserved59) \
    OWN(60, LRESULT, findText, (std::intptr_t flags, std::intptr_t start, std::intptr_t end, const std::string& text, std::intptr_t& foundStart, std::intptr_t& foundEnd),) \
    SEND(61, searchAnchor, (), SCI_SEARCHANCHOR, 0, 0) \
    SEND(62, searchNext, (std::intptr_t flags, const std::string& text), SCI_SEARCHNEXT, wordOf(flags), addressOf(text)) \
    SEND(63, searchPrev, (std::intptr_t flags, const std::string& text), SCI_SEARCHPREV, wordOf(flags), addressOf(text)) \
    SEND(64, setTargetStart, (std::intptr_t start), SCI_SETTARGETSTART, wordOf(start), 0) \
    SEND(65, getTargetStart, (), SCI_GETTARGETSTART, 0, 0) \
    SEND(66, setTargetEnd, (std::intptr_t end), SCI_SETTARGETEND, wordOf(end), 0) \
    SEND(67, getTargetEnd, (), SCI_GETTARGETEND, 0, 0) \
    SEND(68, targetFromSelection, (), SCI_TARGETFROMSELECTION, 0, 0) \
    SEND(69, setSearchFlags, (std::intptr_t flags), SCI_SETSEARCHFLAGS, wordOf(flags), 0) \
    SEND(70, getSearchFlags, (), SCI_GETSEARCHFLAGS, 0, 0) \
    SEND(71, searchInTarget, (std::intptr_t length, const std::string& text), SCI_SEARCHINTARGET, wordOf(length), addressOf(text)) \
    SEND(72, replaceTarget, (std::intptr_t length, const std::string& text), SCI_REPLACETARGET, wordOf(length), addressOf(text)) \
    SEND(73, replaceTargetRE, (std::intptr_t length, const std::string& text), SCI_REPLACETARGETRE, wordOf(length), addressOf(text)) \
    FILL(74, getTag, (std::intptr_t tagNumber, std::string& text), SCI_GETTAG, wordOf(tagNumber), text) \
    NONE(75, reserved75) \
    SEND(76, setOvertype, (std::intptr_t overtype), SCI_SETOVERTYPE, wordOf(overtype), 0) \
    SEND(77, getOvertype, (), SCI_GETOVERTYPE, 0, 0) \
    NONE(78, reserved78) \
    SEND(79, cut, (), SCI_CUT, 0, 0) \
    SEND(80, copySelection, (), SCI_COPY, 0, 0) \
    SEND(81, paste, (), SCI_PASTE, 0, 0) \
    SEND(82, clear, (), SCI_CLEAR, 0, 0) \
    SEND(83, canPaste, (), SCI_CANPASTE, 0, 0) \
    SEND(84, copyRange, (std::intptr_t start, std::intptr_t end), SCI_COPYRANGE, wordOf(start), end) \
    SEND(85, copyText, (std::intptr_t length, const std::string& text), SCI_COPYTEXT, wordOf(length), addressOf(text)) \
    SEND(86, copyAllowLine, (), SCI_COPYALLOWLINE, 0, 0) \
    SEND(87, setPasteConvertEndings, (bool convert), SCI_SETPASTECONVERTENDINGS, flag(convert), 0) \
    SEND(88, getPasteConvertEndings, (), SCI_GETPASTECONVERTENDINGS, 0, 0) \
    NONE(89, reserved89) \
    SEND(90, setStatus, (std::intptr_t status), SCI_SETSTATUS, wordOf(status), 0) \
    SEND(91, getStatus, (), SCI_GETSTATUS, 0, 0) \
    SEND(92, undo, (), SCI_UNDO, 0, 0) \
    SEND(93, canUndo, (), SCI_CANUNDO, 0, 0) \
    SEND(94, emptyUndoBuffer, (), SCI_EMPTYUNDOBUFFER, 0, 0) \
    SEND(95, redo, (), SCI_REDO, 0, 0) \
    SEND(96, canRedo, (), SCI_CANREDO, 0, 0) \
    SEND(97, setUndoCollection, (bool collectUndo), SCI_SETUNDOCOLLECTION, flag(collectUndo), 0) \
    SEND(98, getUndoCollection, (), SCI_GETUNDOCOLLECTION, 0, 0) \
    SEND(99, beginUndoAction, (), SCI_BEGINUNDOACTION, 0, 0) \
    SEND(100, endUndoAction, (), SCI_ENDUNDOACTION, 0, 0) \
    SEND(101, addUndoAction, (std::intptr_t token, std::intptr_t flags), SCI_ADDUNDOACTION, wordOf(token), flags) \
    NONE(102, reserved102) \
    SEND(103, getTextLength, (), SCI_GETTEXTLENGTH, 0, 0) \
    SEND(104, getLength, (), SCI_GETLENGTH, 0, 0) \
    SEND(105, getLineCount, (), SCI_GETLINECOUNT, 0, 0) \
    SEND(106, setFirstVisibleLine, (std::intptr_t displayLine), SCI_SETFIRSTVISIBLELINE, wordOf(displayLine), 0) \
    SEND(107, getFirstVisibleLine, (), SCI_GETFIRSTVISIBLELINE, 0, 0) \
    SEND(108, linesOnScreen, (), SCI_LINESONSCREEN, 0, 0) \
    SEND(109, getModify, (), SCI_GETMODIFY, 0, 0) \
    SEND(110, setSel, (std::intptr_t anchor, std::intptr_t caret), SCI_SETSEL, wordOf(anchor), caret) \
    SEND(111, gotoPos, (std::intptr_t caret), SCI_GOTOPOS, wordOf(caret), 0) \
    SEND(112, gotoLine, (std::intptr_t line), SCI_GOTOLINE, wordOf(line), 0) \
    SEND(113, setCurrentPos, (std::intptr_t caret), SCI_SETCURRENTPOS, wordOf(caret), 0) \
    SEND(114, getCurrentPos, (), SCI_GETCURRENTPOS, 0, 0) \
    SEND(115, setAnchor, (std::intptr_t anchor), SCI_SETANCHOR, wordOf(anchor), 0) \
    SEND(116, getAnchor, (), SCI_GETANCHOR, 0, 0) \
    SEND(117, setSelectionStart, (std::intptr_t anchor), SCI_SETSELECTIONSTART, wordOf(anchor), 0) \
    SEND(118, getSelectionStart, (), SCI_GETSELECTIONSTART, 0, 0) \
    SEND(119, setSelectionEnd, (std::intptr_t caret), SCI_SETSELECTIONEND, wordOf(caret), 0) \
    SEND(120, getSelectionEnd, (), SCI_GETSELECTIONEND, 0, 0) \
    SEND(121, setEmptySelection, (std::intptr_t caret), SCI_SETEMPTYSELECTION, wordOf(caret), 0) \
    SEND(122, selectAll, (), SCI_SELECTALL, 0, 0) \
    SEND(123, lineFromPosition, (std::intptr_t position), SCI_LINEFROMPOSITION, wordOf(position), 0) \
    SEND(124, positionFromLine, (std::intptr_t line), SCI_POSITIONFROMLINE, wordOf(line), 0) \
    SEND(125, getLineEndPosition, (std::intptr_t line), SCI_GETLINEENDPOSITION, wordOf(line), 0) \
    SEND(126, lineLength, (std::intptr_t line), SCI_LINELENGTH, wordOf(line), 0) \
    SEND(127, getColumn, (std::intptr_t position), SCI_GETCOLUMN, wordOf(position), 0) \
    SEND(128, findColumn, (std::intptr_t line, std::intptr_t column), SCI_FINDCOLUMN, wordOf(line), column) \
    SEND(129, positionFromPoint, (std::intptr_t x, std::intptr_t y), SCI_POSITIONFROMPOINT, wordOf(x), y) \
    SEND(130, positionFromPointClose, (std::intptr_t x, std::intptr_t y), SCI_POSITIONFROMPOINTCLOSE, wordOf(x), y) \
    SEND(131, charPositionFromPoint, (std::intptr_t x, std::intptr_t y), SCI_CHARPOSITIONFROMPOINT, wordOf(x), y) \
    SEND(132, charPositionFromPointClose, (std::intptr_t x, std::intptr_t y), SCI_CHARPOSITIONFROMPOINTCLOSE, wordOf(x), y) \
    SEND(133, pointXFromPosition, (std::intptr_t position), SCI_POINTXFROMPOSITION, 0, position) \
    SEND(134, pointYFromPosition, (std::intptr_t position), SCI_POINTYFROMPOSITION, 0, position) \
    SEND(135, hideSelection, (bool hide), SCI_HIDESELECTION, flag(hide), 0) \
    FILL(136, getSelText, (std::string& text), SCI_GETSELTEXT, 0, text) \
    OWN(137, LRESULT, getCurLine, (std::intptr_t length, std::string& text),) \
    SEND(138, selectionIsRectangle, (), SCI_SELECTIONISRECTANGLE, 0, 0) \
    SEND(139, setSelectionMode, (std::intptr_t selectionMode), SCI_SETSELECTIONMODE, wordOf(selectionMode), 0) \
    SEND(140, getSelectionMode, (), SCI_GETSELECTIONMODE, 0, 0) \
    SEND(141, getLineSelStartPosition, (std::intptr_t line), SCI_GETLINESELSTARTPOSITION, wordOf(line), 0) \
    SEND(142, getLineSelEndPosition, (std::intptr_t line), SCI_GETLINESELENDPOSITION, wordOf(line), 0) \
    SEND(143, moveCaretInsideView, (), SCI_MOVECARETINSIDEVIEW, 0, 0) \
    SEND(144, wordEndPosition, (std::intptr_t position, bool onlyWordCharacters), SCI_WORDENDPOSITION, wordOf(position - 1), flag(onlyWordCharacters)) \
    SEND(145, wordStartPosition, (std::intptr_t position, bool onlyWordCharacters), SCI_WORDSTARTPOSITION, wordOf(position - 1), flag(onlyWordCharacters)) \
    SEND(146, positionBefore, (std::intptr_t position), SCI_POSITIONBEFORE, wordOf(position), 0) \
    SEND(147, positionAfter, (std::intptr_t position), SCI_POSITIONAFTER, wordOf(position), 0) \
    SEND(148, positionRelative, (std::intptr_t position, std::intptr_t relative), SCI_POSITIONRELATIVE, wordOf(position), relative) \
    SEND(149, countCharacters, (std::intptr_t start, std::intptr_t end), SCI_COUNTCHARACTERS, wordOf(start), end) \
    SEND(150, textWidth, (std::intptr_t style, const std::string& text), SCI_TEXTWIDTH, wordOf(style), addressOf(text)) \
    SEND(151, textHeight, (std::intptr_t line), SCI_TEXTHEIGHT, wordOf(line), 0) \
    SEND(152, chooseCaretX, (), SCI_CHOOSECARETX, 0, 0) \
    SEND(153, moveSelectedLinesUp, (), SCI_MOVESELECTEDLINESUP, 0, 0) \
    SEND(154, moveSelectedLinesDown, (), SCI_MOVESELECTEDLINESDOWN, 0, 0) \
    SEND(155, setMouseSelectionRectangularSwitch, (bool rectangularSwitch), SCI_SETMOUSESELECTIONRECTANGULARSWITCH, flag(rectangularSwitch), 0) \
    SEND(156, getMouseSelectionRectangularSwitch, (), SCI_GETMOUSESELECTIONRECTANGULARSWITCH, 0, 0) \
    NONE(157, reserved157) \
    SEND(158, visibleFromDocLine, (std::intptr_t docLine), SCI_VISIBLEFROMDOCLINE, wordOf(docLine), 0) \
    SEND(159, docLineFromVisible, (std::intptr_t displayLine), SCI_DOCLINEFROMVISIBLE, wordOf(displayLine), 0) \
    SEND(160, showLines, (std::intptr_t lineStart, std::intptr_t lineEnd), SCI_SHOWLINES, wordOf(lineStart), lineEnd) \
    SEND(161, hideLines, (std::intptr_t lineStart, std::intptr_t lineEnd), SCI_HIDELINES, wordOf(lineStart), lineEnd) \
    SEND(162, getLineVisible, (std::intptr_t line), SCI_GETLINEVISIBLE, wordOf(line), 0) \
    SEND(163, getAllLinesVisible, (), SCI_GETALLLINESVISIBLE, 0, 0) \
    SEND(164, setFoldLevel, (std::intptr_t line, std::intptr_t level), SCI_SETFOLDLEVEL, wordOf(line), level) \
    SEND(165, getFoldLevel, (std::intptr_t line), SCI_GETFOLDLEVEL, wordOf(line), 0) \
    SEND(166, setAutomaticFold, (std::intptr_t automaticFold), SCI_SETAUTOMATICFOLD, wordOf(automaticFold), 0) \
    SEND(167, getAutomaticFold, (), SCI_GETAUTOMATICFOLD, 0, 0) \
    SEND(168, setFoldFlags, (std::intptr_t flags), SCI_SETFOLDFLAGS, wordOf(flags), 0) \
    SEND(169, getLastChild, (std::intptr_t line, std::intptr_t level), SCI_GETLASTCHILD, wordOf(line), level) \
    SEND(170, getFoldParent, (std::intptr_t line), SCI_GETFOLDPARENT, wordOf(line), 0) \
    SEND(171, setFoldExpanded, (std::intptr_t line, bool expanded), SCI_SETFOLDEXPANDED, wordOf(line), flag(expanded)) \
    SEND(172, getFoldExpanded, (std::intptr_t line), SCI_GETFOLDEXPANDED, wordOf(line), 0) \
    SEND(173, contractedFoldNext, (std::intptr_t lineStart), SCI_CONTRACTEDFOLDNEXT, wordOf(lineStart), 0) \
    SEND(174, toggleFold, (std::intptr_t line), SCI_TOGGLEFOLD, wordOf(line), 0) \
    SEND(175, foldLine, (std::intptr_t line, std::intptr_t action), SCI_FOLDLINE, wordOf(line), action) \
    SEND(176, foldChildren, (std::intptr_t line, std::intptr_t action), SCI_FOLDCHILDREN, wordOf(line), action) \
    SEND(177, foldAll, (std::intptr_t action), SCI_FOLDALL, wordOf(action), 0) \
    SEND(178, expandChildren, (std::intptr_t line, std::intptr_t level), SCI_EXPANDCHILDREN, wordOf(line), level) \
    SEND(179, ensureVisible, (std::intptr_t line), SCI_ENSUREVISIBLE, wordOf(line), 0) \
    SEND(180, ensureVisibleEnforcePolicy, (std::intptr_t line), SCI_ENSUREVISIBLEENFORCEPOLICY, wordOf(line), 0) \
    NONE(181, reserved181) \
    SEND(182, autoCShow, (std::intptr_t lengthEntered, const std::string& itemList), SCI_AUTOCSHOW, wordOf(lengthEntered), addressOf(itemList)) \
    SEND(183, autoCCancel, (), SCI_AUTOCCANCEL, 0, 0) \
    SEND(184, autoCActive, (), SCI_AUTOCACTIVE, 0, 0) \
    SEND(185, autoCPosStart, (), SCI_AUTOCPOSSTART, 0, 0) \
    SEND(186, autoCComplete, (), SCI_AUTOCCOMPLETE, 0, 0) \
    SEND(187, autoCStops, (const std::string& characterSet), SCI_AUTOCSTOPS, 0, addressOf(characterSet)) \
    SEND(188, autoCSetSeparator, (std::intptr_t separator), SCI_AUTOCSETSEPARATOR, wordOf(separator & 0xFF), 0) \
    SEND(189, autoCGetSeparator, (), SCI_AUTOCGETSEPARATOR, 0, 0) \
    SEND(190, autoCSelect, (const std::string& select), SCI_AUTOCSELECT, 0, addressOf(select)) \
    SEND(191, autoCGetCurrent, (), SCI_AUTOCGETCURRENT, 0, 0) \
    FILL(192, autoCGetCurrentText, (std::string& text), SCI_AUTOCGETCURRENTTEXT, 0, text) \
    SEND(193, autoCSetCancelAtStart, (bool cancel), SCI_AUTOCSETCANCELATSTART, flag(cancel), 0) \
    SEND(194, autoCGetCancelAtStart, (), SCI_AUTOCGETCANCELATSTART, 0, 0) \
    SEND(195, autoCSetFillUps, (const std::string& characterSet), SCI_AUTOCSETFILLUPS, 0, addressOf(characterSet)) \
    SEND(196, autoCSetChooseSingle, (bool chooseSingle), SCI_AUTOCSETCHOOSESINGLE, flag(chooseSingle), 0) \
    SEND(197, autoCGetChooseSingle, (), SCI_AUTOCGETCHOOSESINGLE, 0, 0) \
    SEND(198, autoCSetIgnoreCase, (bool ignoreCase), SCI_AUTOCSETIGNORECASE, flag(ignoreCase), 0) \
    SEND(199, autoCGetIgnoreCase, (), SCI_AUTOCGETIGNORECASE, 0, 0) \
    SEND(200, autoCSetCaseInsensitiveBehaviour, (std::intptr_t behaviour), SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR, wordOf(behaviour), 0) \
    SEND(201, autoCGetCaseInsensitiveBehaviour, (), SCI_AUTOCGETCASEINSENSITIVEBEHAVIOUR, 0, 0) \
    SEND(202, autoCSetOrder, (std::intptr_t order), SCI_AUTOCSETORDER, wordOf(order), 0) \
    SEND(203, autoCGetOrder, (), SCI_AUTOCGETORDER, 0, 0) \
    SEND(204, autoCSetAutoHide, (bool autoHide), SCI_AUTOCSETAUTOHIDE, flag(autoHide), 0) \
    SEND(205, autoCGetAutoHide, (), SCI_AUTOCGETAUTOHIDE, 0, 0) \
    SEND(206, autoCSetDropRestOfWord, (bool dropRestOfWord), SCI_AUTOCSETDROPRESTOFWORD, flag(dropRestOfWord), 0) \
    SEND(207, registerImage, (std::intptr_t type, const std::string& xpmData), SCI_REGISTERIMAGE, wordOf(type), addressOf(xpmData)) \
    SEND(208, registerRGBAImage, (std::intptr_t type, const std::string& pixels), SCI_REGISTERRGBAIMAGE, wordOf(type), addressOf(pixels)) \
    SEND(209, clearRegisteredImages, (), SCI_CLEARREGISTEREDIMAGES, 0, 0) \
    SEND(210, autoCSetTypeSeparator, (std::intptr_t separator), SCI_AUTOCSETTYPESEPARATOR, wordOf(separator & 0xFF), 0) \
    SEND(211, autoCGetTypeSeparator, (), SCI_AUTOCGETTYPESEPARATOR, 0, 0) \
    SEND(212, autoCSetMaxHeight, (std::intptr_t rowCount), SCI_AUTOCSETMAXHEIGHT, wordOf(rowCount), 0) \
    SEND(213, autoCGetMaxHeight, (), SCI_AUTOCGETMAXHEIGHT, 0, 0) \
    SEND(214, autoCSetMaxWidth, (std::intptr_t characterCount), SCI_AUTOCSETMAXWIDTH, wordOf(characterCount), 0) \
    SEND(215, autoCGetMaxWidth, (), SCI_AUTOCGETMAXWIDTH, 0, 0) \
    NONE(216, reserved216) \
    SEND(217, setTabWidth, (std::intptr_t width), SCI_SETTABWIDTH, wordOf(width), 0) \
    SEND(218, getTabWidth, (), SCI_GETTABWIDTH, 0, 0) \
    SEND(219, setUseTabs, (bool useTabs), SCI_SETUSETABS, flag(useTabs), 0) \
    SEND(220, getUseTabs, (), SCI_GETUSETABS, 0, 0) \
    SEND(221, setIndent, (std::intptr_t indentSize), SCI_SETINDENT, wordOf(indentSize), 0) \
    SEND(222, getIndent, (), SCI_GETINDENT, 0, 0) \
    SEND(223, setTabIndents, (bool tabIndents), SCI_SETTABINDENTS, flag(tabIndents), 0) \
    SEND(224, getTabIndents, (), SCI_GETTABINDENTS, 0, 0) \
    SEND(225, setBackspaceUnindents, (bool backspaceUnindents), SCI_SETBACKSPACEUNINDENTS, flag(backspaceUnindents), 0) \
    SEND(226, getBackspaceUnindents, (), SCI_GETBACKSPACEUNINDENTS, 0, 0) \
    SEND(227, setLineIndentation, (std::intptr_t line, std::intptr_t indentation), SCI_SETLINEINDENTATION, wordOf(line), indentation) \
    SEND(228, getLineIndentation, (std::intptr_t line), SCI_GETLINEINDENTATION, wordOf(line), 0) \
    SEND(229, getLineIndentPosition, (std::intptr_t line), SCI_GETLINEINDENTPOSITION, wordOf(line), 0) \
    SEND(230, setIndentationGuides, (std::intptr_t indentView), SCI_SETINDENTATIONGUIDES, wordOf(indentView), 0) \
    SEND(231, getIndentationGuides, (), SCI_GETINDENTATIONGUIDES, 0, 0) \
    SEND(232, setHighlightGuide, (std::intptr_t column), SCI_SETHIGHLIGHTGUIDE, wordOf(column), 0) \
    SEND(233, getHighlightGuide, (), SCI_GETHIGHLIGHTGUIDE, 0, 0) \
    NONE(234, reserved234) \
    SEND(235, callTipShow, (std::intptr_t position, const std::string& definition), SCI_CALLTIPSHOW, wordOf(position), addressOf(definition)) \
    SEND(236, callTipCancel, (), SCI_CALLTIPCANCEL, 0, 0) \
    SEND(237, callTipActive, (), SCI_CALLTIPACTIVE, 0, 0) \
    SEND(238, callTipPosStart, (), SCI_CALLTIPPOSSTART, 0, 0) \
    SEND(239, callTipSetHlt, (std::intptr_t highlightStart, std::intptr_t highlightEnd), SCI_CALLTIPSETHLT, wordOf(highlightStart), highlightEnd) \
    SEND(240, callTipSetBack, (std::intptr_t colour), SCI_CALLTIPSETBACK, wordOf(colour), 0) \
    SEND(241, callTipSetFore, (std::intptr_t colour), SCI_CALLTIPSETFORE, wordOf(colour), 0) \
    SEND(242, callTipSetForeHlt, (std::intptr_t colour), SCI_CALLTIPSETFOREHLT, wordOf(colour), 0) \
    SEND(243, callTipSetPosition, (bool above), SCI_CALLTIPSETPOSITION, flag(above), 0) \
    SEND(244, callTipUseStyle, (std::intptr_t tabSize), SCI_CALLTIPUSESTYLE, wordOf(tabSize), 0) \
    NONE(245, reserved245) \
    NOTIFY(246, StyleNeeded, PositionHandler, PositionHandler, SCN_STYLENEEDED, callWithPosition) \
    NOTIFY(247, CharAdded, CharAddedHandler, CharAddedHandler, SCN_CHARADDED, callWithCharacter) \
    NOTIFY(248, SavePointReached, NoArgumentHandler, NoArgumentHandler, SCN_SAVEPOINTREACHED, callWithNothing) \
    NOTIFY(249, ModifyAttemptRO, NoArgumentHandler, NoArgumentHandler, SCN_MODIFYATTEMPTRO, callWithNothing) \
    NOTIFY(250, SavePointLeft, NoArgumentHandler, NoArgumentHandler, SCN_SAVEPOINTLEFT, callWithNothing) \
    NOTIFY(251, UpdateUI, UpdateUIHandler, UpdateUIHandler, SCN_UPDATEUI, callWithUpdate) \
    NOTIFY(252, Modified, ModifiedHandler, ModifiedHandler, SCN_MODIFIED, callWithModification) \
    NOTIFY(253, MacroRecord, MacroRecordHandler, MacroRecordHandler, SCN_MACRORECORD, callWithRecordedMessage) \
    NOTIFY(254, MarginClick, MarginClickHandler, MarginClickHandler, SCN_MARGINCLICK, callWithMarginClick) \
    NOTIFY(255, NeedShown, PositionHandler, PositionHandler, SCN_NEEDSHOWN, callWithPosition) \
    NOTIFY(256, Painted, NoArgumentHandler, NoArgumentHandler, SCN_PAINTED, callWithNothing) \
    NOTIFY(257, UserListSelection, UserListSelectionHandler, UserListSelectionHandler, SCN_USERLISTSELECTION, callWithUserListChoice) \
    NOTIFY(258, DwellStart, DwellHandler, DwellHandler, SCN_DWELLSTART, callWithPositionAndPoint) \
    NOTIFY(259, DwellEnd, DwellHandler, DwellHandler, SCN_DWELLEND, callWithPositionAndPoint) \
    NOTIFY(260, Zoom, NoArgumentHandler, NoArgumentHandler, SCN_ZOOM, callWithNothing) \
    NOTIFY(261, HotSpotClick, PositionModifiersHandler, PositionModifiersHandler, SCN_HOTSPOTCLICK, callWithPositionAndModifiers) \
    NOTIFY(262, HotSpotDoubleClick, PositionModifiersHandler, PositionModifiersHandler, SCN_HOTSPOTDOUBLECLICK, callWithPositionAndModifiers) \
    NOTIFY(263, HotSpotReleaseClick, NoArgumentHandler, NoArgumentHandler, SCN_HOTSPOTRELEASECLICK, callWithNothing) \
    NOTIFY(264, IndicatorClick, PositionModifiersHandler, PositionModifiersHandler, SCN_INDICATORCLICK, callWithPositionAndModifiers) \
    NOTIFY(265, IndicatorRelease, PositionModifiersHandler, PositionModifiersHandler, SCN_INDICATORRELEASE, callWithPositionAndModifiers) \
    /* Takes the handler's address as a plain integer. */ \
    NOTIFY(266, CallTipClick, PositionHandler, std::intptr_t, SCN_CALLTIPCLICK, callWithPosition) \
    NOTIFY(267, AutoCSelection, AutoCSelectionHandler, AutoCSelectionHandler, SCN_AUTOCSELECTION, callWithListChoice) \
    NOTIFY(268, AutoCCancelled, NoArgumentHandler, NoArgumentHandler, SCN_AUTOCCANCELLED, callWithNothing) \
    NOTIFY(269, AutoCCharDeleted, NoArgumentHandler, NoArgumentHandler, SCN_AUTOCCHARDELETED, callWithNothing) \
    KEY(270, KeyRepeatOrRelease, KeyHandler) \
    KEY(271, KeyPress, KeyHandler)
// clang-format on
