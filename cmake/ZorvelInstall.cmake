# Installation and the Debian package.
#
# The program opens its database (zorvel.ini, Dbase/) and help (zorvelhelp.rtf) in the working
# directory, so the data go to share/zorvel and the desktop entry starts the program there.
include(GNUInstallDirs)

set(ZORVEL_APP_ID org.zorvel.Zorvel)
set(ZORVEL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/zorvel)

install(TARGETS zorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/zorvel.ini data/zorvelhelp.rtf DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvel)
install(DIRECTORY data/Dbase DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvel)

install(FILES data/zorvel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZORVEL_APP_ID}.svg)
install(FILES data/zorvel-32.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${ZORVEL_APP_ID}.png)

configure_file(data/zorvel.desktop.in ${CMAKE_BINARY_DIR}/${ZORVEL_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ZORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${ZORVEL_APP_ID}.metainfo.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvel")
set(CPACK_PACKAGE_CONTACT "Zorvel support <support@zorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interior lighting design by the utilization-factor method")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Interior lighting design by the utilization-factor (lumen) method.\n Computes how many luminaires of a chosen type give a rectangular room the\n required illuminance, or what illuminance a given number of luminaires gives,\n and prints a one-page report. The interface is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, fonts-liberation2, libc6, libstdc++6")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)

# The package test: build the .deb, unpack it into a scratch root, validate what it installs and
# start the installed program there until its main window shows.
if(BUILD_TESTING AND NOT ZORVEL_SANITIZE)
  add_test(NAME package_install
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check_package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package_install PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
endif()
