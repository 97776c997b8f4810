# Removes what the install put under a prefix: the program, its desktop entry and
# its icons. The roster and saved player lists are the quiz master's and stay.
#   cmake -DPREFIX=<prefix> [-DBINDIR=bin] [-DDATADIR=share] -P data/Uninstall.cmake

if(NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DPREFIX=<prefix> -P Uninstall.cmake")
endif()
if(NOT BINDIR)
  set(BINDIR bin)
endif()
if(NOT DATADIR)
  set(DATADIR share)
endif()
foreach(folder BINDIR DATADIR)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${PREFIX}/${${folder}}")
  endif()
endforeach()

file(GLOB icons "${DATADIR}/icons/hicolor/*/apps/quandrel.png")
set(removed 0)
foreach(installed "${BINDIR}/quandrel" "${DATADIR}/applications/quandrel.desktop" ${icons})
  if(EXISTS "${installed}" OR IS_SYMLINK "${installed}")
    file(REMOVE "${installed}")
    message(STATUS "Removed: ${installed}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
message(STATUS "${removed} installed files removed from ${PREFIX}")
