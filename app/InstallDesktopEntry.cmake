# Run by `make install`: the menu entry, with the installed executable's absolute
# path (a user's ~/.local/bin is not on every desktop's PATH). The path is quoted
# and escaped as the Desktop Entry format asks, so a prefix with spaces or quotes
# still starts the game. PLUMTIK_DESKTOP_TEMPLATE, PLUMTIK_DESKTOP_BUILT,
# PLUMTIK_BINDIR and PLUMTIK_DATADIR are set before it runs.
set(exec "${CMAKE_INSTALL_PREFIX}/${PLUMTIK_BINDIR}/plumtik-table")
# Inside a quoted argument: \ " ` $ take a backslash.
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
# Then the value's own escapes: a backslash is written twice, a percent sign twice.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(PLUMTIK_EXEC "\"${exec}\"")
configure_file("${PLUMTIK_DESKTOP_TEMPLATE}" "${PLUMTIK_DESKTOP_BUILT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PLUMTIK_DATADIR}/applications" TYPE FILE
     FILES "${PLUMTIK_DESKTOP_BUILT}")
