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
# Made in a folder of this install's own: two installs at once (a package being
# built, a test's scratch install) never write the same file.
string(RANDOM LENGTH 16 own)
set(made "${PLUMTIK_DESKTOP_BUILT}.${own}/plumtik-table.desktop")
configure_file("${PLUMTIK_DESKTOP_TEMPLATE}" "${made}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PLUMTIK_DATADIR}/applications" TYPE FILE FILES "${made}")
file(REMOVE_RECURSE "${PLUMTIK_DESKTOP_BUILT}.${own}")
