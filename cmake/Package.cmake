# The Debian package of what `cmake --install` puts on the head unit (the library, its
# translation files and images, and the trace recorder a start script may preload; never the stand-ins of the platform's libraries, which the head
# unit has itself). `cpack -G DEB` in a build folder makes it for that build's architecture.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME libtavrelcontrol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Head unit control library linking the HMI to the phone")
set(CPACK_PACKAGE_CONTACT "libtavrelControl developers <libtavrelcontrol@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# The platform's own libraries (phone link, JSON messages, host interaction, HMI framework) are
# part of the head unit's system, not of Debian; only the Debian libraries are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt5core5a (>= 5.15), libqt5gui5 (>= 5.15), libqt5qml5 (>= 5.15), libqt5quick5 (>= 5.15), libqrencode4")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
include(CPack)
