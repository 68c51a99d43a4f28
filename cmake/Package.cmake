# The portable archive Quillery-<version>-Linux-<arch>.tar.gz: one folder,
# Quillery/, that runs wherever it is unpacked, since the program keeps its
# notes and writes its skin library beside itself. The sample store travels
# as CodeData.sample, so that unpacking over an older folder never touches a
# note; quillery-menu.sh puts it in place where no CodeData is.

# What the archive needs of a Debian machine to run; named in its README.txt.
set(QUILLERY_RUNTIME_PACKAGES libqt6widgets6 libqt6svg6 libqscintilla2-qt6-15 qt6-qpa-plugins fonts-liberation
                              fonts-wqy-microhei)

set(folder Quillery)
install(TARGETS Quillery RUNTIME DESTINATION ${folder})
install(TARGETS SciLexer LIBRARY DESTINATION ${folder})
install(DIRECTORY resources/sample/CodeData/ DESTINATION ${folder}/CodeData.sample)
install(FILES resources/pictures/program_icon.svg DESTINATION ${folder} RENAME quillery.svg)
install(FILES resources/package/quillery.desktop DESTINATION ${folder})
install(PROGRAMS resources/package/quillery-menu.sh DESTINATION ${folder})
list(JOIN QUILLERY_RUNTIME_PACKAGES " " QUILLERY_RUNTIME_PACKAGES_TEXT)
configure_file(resources/package/README.txt.in ${CMAKE_BINARY_DIR}/package/README.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt DESTINATION ${folder})

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME Quillery)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quillery-${PROJECT_VERSION}-Linux-${CMAKE_SYSTEM_PROCESSOR})
# The folder inside is Quillery/ whatever the version, so that a newer archive
# unpacks over an older one.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
