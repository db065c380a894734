# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, built by `cpack` in the build folder (./run package):
# regfit, the command-line tool, which needs no Qt, and regfit-gui, the two
# window programs. Their files are what `cmake --install` installs of the
# components cli and gui, under /usr; the shared-library dependencies come
# from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(metainfo_files)
  list(APPEND CPACK_COMPONENTS_ALL gui)
endif()
set(CPACK_PACKAGE_NAME regfit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${REG_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${REG_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The first line of each description is its summary; CPack indents the rest.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME ${REG_PACKAGE_cli})
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "least-squares regression of measured data on the command line
regfit fits a polynomial of degree 1 to 5 to a file of measured (x, y)
points, or a linear function of up to 20 inputs to one column of a
measurement table, and writes the reports of the window programs polyreg
and multireg, with the statistics of the fit as text or JSON.")
set(CPACK_DEBIAN_GUI_PACKAGE_NAME ${REG_PACKAGE_gui})
set(CPACK_DEBIAN_GUI_DESCRIPTION
    "least-squares regression of measured data in a window
polyreg fits a polynomial of degree 1 to 5 to a file of measured (x, y)
points and draws the fitted curve; multireg fits a linear function of up to
20 inputs to one column of a measurement table. The windows and the reports
are in Romanian.")
# Qt's libraries do not depend on its platform plugins, without which no
# window opens; the windows were laid out for a font of Arial's widths.
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_GUI_PACKAGE_SUGGESTS "${REG_PACKAGE_cli}")

# The same bytes from the same build, whenever it is packaged: every time in
# the packages is SOURCE_DATE_EPOCH, the release's time unless the caller
# sets another; and the programs are stripped as Debian strips them.
set(REG_PACKAGE_EPOCH_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-project-config.cmake)
file(WRITE ${REG_PACKAGE_EPOCH_FILE}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  set(ENV{SOURCE_DATE_EPOCH} ${REG_RELEASE_EPOCH})\n"
     "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${REG_PACKAGE_EPOCH_FILE})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/stripprograms.cmake)
set(CPACK_REG_STRIP ${CMAKE_STRIP})
include(CPack)
