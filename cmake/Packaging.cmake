# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder packs what `cmake --install` installs into
# tivane_<version>_<architecture>.deb, its dependencies computed from the programs.
set(CPACK_PACKAGE_NAME tivane)
set(CPACK_PACKAGE_VENDOR "The Tivane developers")
set(TIVANE_PACKAGE_MAINTAINER "The Tivane developers <tivane@example.org>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${TIVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "channel-list editor and service tool for a DVB-S receiver")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tivane edits the channel lists of a DVB-S satellite receiver: satellites,"
  "transponders, TV and radio programs. It opens and saves the receiver's DBM"
  "files, reads its database images, imports SatcoDX lists, copies the database"
  "to and from the receiver over a serial line, uploads receiver software and"
  "computes dish angles. tivane-cli does the same jobs without a window;"
  "tivane-stb-sim plays the receiver on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Staged through DESTDIR, so that the install step knows it is not installing into the system.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_TIVANE_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripUnneededSections.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tivane/tivane")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations of its buttons and dialogs, beside the window's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
