# The Debian package of the three programs, built by `cpack` in the build
# folder (./run package). Its files are what `cmake --install` installs,
# under /usr; the shared-library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME regfit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${REG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "least-squares regression of measured data")
# The summary above is the first line; this is the text under it (CPack
# indents it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "polyreg fits a polynomial of degree 1 to 5 to a file of measured (x, y)
points and draws the fitted curve; multireg fits a linear function of up to
20 inputs to one column of a measurement table; regfit runs both fits on
the command line. The windows and the reports are in Romanian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${REG_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries do not depend on its platform plugins, without which no
# window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
