# The Debian package, made by CPack from the install rules: the program, its
# desktop entry, icons, software-centre entry, manual page, copyright and
# changelog under /usr. The libraries it needs are read from the program itself
# (dpkg-shlibdeps), so the list cannot go stale.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quandrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quandrel's developers")
set(CPACK_PACKAGE_CONTACT "${QUANDREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz master's console for a studio elimination quiz")
set(CPACK_PACKAGE_DESCRIPTION
    "The Quandrel is run by the quiz master while up to twenty players answer in
turn. It keeps the roster, runs timed rounds against a one-second clock,
climbs a money chain of nine values on each correct answer, banks money,
keeps each player's statistics, and at the end of each round names the player
with the lowest link strength. Player lists can be saved and loaded, the
evening exported as CSV, the chain, the clock and the verdicts shown to the
room on a second screen, and a scoreboard served to web browsers on the
network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUANDREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUANDREL_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The panels are laid out for this face's widths; without it another sans-serif
# face is used.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
# Qt's own dialogs and buttons in the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
