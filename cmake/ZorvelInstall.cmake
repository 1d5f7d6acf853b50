# Installation and the Debian package.
#
# The program opens its database (zorvel.ini, Dbase/) and help (zorvelhelp.rtf) in the working
# directory; started elsewhere it changes to the user's own database, or to the bundled one in
# share/zorvel, which it finds from its own folder (so an unpacked package works from any root).
include(GNUInstallDirs)

set(ZORVEL_APP_ID org.zorvel.Zorvel)
set(ZORVEL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/zorvel)
set(ZORVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zorvel)
# Debian revision of this package of the program's version: 2.92-1.
set(ZORVEL_PACKAGE_RELEASE 1)

# The programs. Installed stripped (CPACK_STRIP_FILES below) and without the compiler's
# version notes in .comment, as Debian strips its binaries.
function(zorvel_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}")
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                        \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
zorvel_install_program(zorvel)
if(TARGET zorvel-db)
  zorvel_install_program(zorvel-db)
endif()

# The bundled database and help.
install(FILES data/zorvel.ini data/zorvelhelp.rtf DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvel)
install(DIRECTORY data/Dbase DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvel)

# Desktop integration: icons, the menu entry (which opens photometric files with the program),
# the AppStream metainfo.
install(FILES data/zorvel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZORVEL_APP_ID}.svg)
install(FILES data/zorvel-32.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${ZORVEL_APP_ID}.png)
configure_file(data/zorvel.desktop.in ${CMAKE_BINARY_DIR}/${ZORVEL_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ZORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${ZORVEL_APP_ID}.metainfo.xml)
# The file types of manufacturers' photometric files (EULUMDAT .ldt, IES .ies), which the menu
# entry opens: the system's MIME database is rebuilt by shared-mime-info's dpkg trigger.
install(FILES data/zorvel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZORVEL_APP_ID}.xml)

# Documentation: every manual page in docs/man, the user documentation, the copyright and the
# package's changelog. Compressed as Debian wants them, without a name or a time stamp in the
# gzip header, so that the same sources give the same package.
file(GLOB ZORVEL_MAN_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/*.1)
set(ZORVEL_COMPRESSED_DOCS)
function(zorvel_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
  set(ZORVEL_COMPRESSED_DOCS ${ZORVEL_COMPRESSED_DOCS} ${output} PARENT_SCOPE)
endfunction()
foreach(page ${ZORVEL_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  zorvel_gzip(${page} ${CMAKE_BINARY_DIR}/man/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# Manual pages translated into Russian, docs/man/ru, for "man" under a Russian locale.
file(GLOB ZORVEL_RUSSIAN_MAN_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/ru/*.1)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man/ru)
foreach(page ${ZORVEL_RUSSIAN_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  zorvel_gzip(${page} ${CMAKE_BINARY_DIR}/man/ru/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/ru/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
endforeach()
# zorvel-db's Russian messages (compiled from po/ru.po in dbtool/).
if(ZORVEL_MESSAGES_MO)
  install(FILES ${ZORVEL_MESSAGES_MO} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/ru/LC_MESSAGES)
endif()
zorvel_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_target(zorvel_compressed_docs ALL DEPENDS ${ZORVEL_COMPRESSED_DOCS})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz packaging/copyright README.md
              docs/database-format.md
        DESTINATION ${ZORVEL_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME zorvel)

# The Debian package. Depends: what dpkg-shlibdeps finds from the linked libraries, plus what the
# program loads at run time where shlibdeps cannot see it: Qt's platform plugins, the fonts of
# the report, and Qt's own translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvel")
set(CPACK_PACKAGE_CONTACT "Zorvel support <support@zorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interior lighting design by the utilization-factor method")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Interior lighting design by the utilization-factor (lumen) method.\n Computes how many luminaires of a chosen type give a rectangular room the\n required illuminance, or what illuminance a given number of luminaires gives,\n and prints a one-page report. The interface is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZORVEL_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)

# The package test: build the .deb, check it with lintian, unpack it into a scratch root,
# validate what it installs and start the installed program there as the menu starts it.
if(BUILD_TESTING AND NOT ZORVEL_SANITIZE)
  add_test(NAME package_install
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check_package.sh ${CMAKE_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}-${ZORVEL_PACKAGE_RELEASE})
  set_tests_properties(package_install PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
endif()
