# Run at install time: writes the desktop entry with the installed program's full
# path, so that the entry starts it even when its folder is not on the PATH, and
# installs it. Expects QUANDREL_BINDIR, QUANDREL_DATADIR (as given to the install
# rules), QUANDREL_ENTRY_TEMPLATE and QUANDREL_ENTRY_WORK (a folder to write in).

if(IS_ABSOLUTE "${QUANDREL_BINDIR}")
  set(program "${QUANDREL_BINDIR}/quandrel")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${QUANDREL_BINDIR}/quandrel")
endif()
if(IS_ABSOLUTE "${QUANDREL_DATADIR}")
  set(applications "${QUANDREL_DATADIR}/applications")
else()
  set(applications "${CMAKE_INSTALL_PREFIX}/${QUANDREL_DATADIR}/applications")
endif()
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "The install path may not hold a line break: ${program}")
endif()

# The entry's own string escape: a backslash is written twice.
string(REPLACE "\\" "\\\\" QUANDREL_TRY_EXEC "${program}")

# Exec is a command line: the path is quoted, with ", `, $ and \ escaped inside
# the quotes, then given the string escape above; a % is written twice.
string(REPLACE "\\" "\\\\" quoted "${program}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "\"${quoted}\"")
string(REPLACE "%" "%%" QUANDREL_EXEC "${quoted}")

configure_file("${QUANDREL_ENTRY_TEMPLATE}" "${QUANDREL_ENTRY_WORK}/quandrel.desktop" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${QUANDREL_ENTRY_WORK}/quandrel.desktop")
