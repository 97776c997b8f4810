# Removes what the install put under a prefix: the program, its browser
# scoreboard's and sound's libraries, its desktop entry, its icons, its
# software-centre entry, its manual page, its copyright and changelog, and the
# starter question set. The roster, the saved player lists and what the program
# remembers of the questions are the quiz master's and stay.
#   cmake -DPREFIX=<prefix> [-DBINDIR=bin] [-DLIBDIR=lib] [-DDATADIR=share] [-DMANDIR=share/man]
#         [-DAPP_ID=org.quandrel.Quandrel] -P data/Uninstall.cmake

if(NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DPREFIX=<prefix> -P Uninstall.cmake")
endif()
if(NOT BINDIR)
  set(BINDIR bin)
endif()
if(NOT LIBDIR)
  set(LIBDIR lib)
endif()
if(NOT DATADIR)
  set(DATADIR share)
endif()
if(NOT MANDIR)
  set(MANDIR "${DATADIR}/man")
endif()
if(NOT APP_ID)
  set(APP_ID org.quandrel.Quandrel)
endif()
foreach(folder BINDIR LIBDIR DATADIR MANDIR)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${PREFIX}/${${folder}}")
  endif()
endforeach()

file(GLOB icons "${DATADIR}/icons/hicolor/*/apps/quandrel.png")
set(removed 0)
foreach(installed "${BINDIR}/quandrel" "${LIBDIR}/quandrel/libquandrel_web.so"
        "${LIBDIR}/quandrel/libquandrel_sound.so"
        "${DATADIR}/applications/quandrel.desktop" ${icons}
        "${DATADIR}/metainfo/${APP_ID}.metainfo.xml" "${MANDIR}/man1/quandrel.1.gz"
        "${DATADIR}/doc/quandrel/copyright" "${DATADIR}/doc/quandrel/changelog.gz"
        "${DATADIR}/quandrel/starter-questions/general-knowledge.csv")
  if(EXISTS "${installed}" OR IS_SYMLINK "${installed}")
    file(REMOVE "${installed}")
    message(STATUS "Removed: ${installed}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
# The program's own folders go when nothing else is left in them; the data
# folder beside the starter question set's is the quiz master's.
foreach(own "${DATADIR}/doc/quandrel" "${LIBDIR}/quandrel" "${DATADIR}/quandrel/starter-questions")
  file(GLOB left "${own}/*")
  if(IS_DIRECTORY "${own}" AND NOT left)
    file(REMOVE_RECURSE "${own}")
  endif()
endforeach()
message(STATUS "${removed} installed files removed from ${PREFIX}")
