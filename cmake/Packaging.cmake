# The Debian package: what `cmake --install` puts in place, under /usr, with the libraries it needs
# found by dpkg-shlibdeps from the ones the program links (Qt 6 Widgets and what that brings).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VERBES_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR "${VERBES_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${VERBES_CONTACT_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION} : cours, notes et quizz")
# Debian shows the description as it is written: lines within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Un gratuiciel pour apprendre les 209 verbes irréguliers anglais les plus
courants : leur sens en français, leurs prétérits et leurs participes passés,
classés en trois niveaux, avec une note par verbe et un quizz.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VERBES_WEB_ADDRESS}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VERBES_PUBLISHER} <${VERBES_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the first, a font metric-compatible with the one they were drawn
# with: in another, the course table's titles "part. passé 1" and "part. passé 2" lose their
# digit. The second holds Qt's own texts in French (a text box's context menu), loaded at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
