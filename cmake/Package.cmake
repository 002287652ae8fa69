# What `cmake --install` puts in place, and the Debian package that CPack makes of it. Everything the game
# shows is packed into the programs, so an installation is the two programs, a desktop entry and an icon.
include(GNUInstallDirs)

install(TARGETS chess chess-backend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/install/chess.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/art/brand/app_icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME chess.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chess)
set(CPACK_PACKAGE_VENDOR "The Chess developers")
set(CPACK_PACKAGE_CONTACT "The Chess developers <chess@invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chess against the computer at twelve levels, challenges, a Book and online play")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CHESS_BUILD_NUMBER})
# The libraries are found by dpkg-shlibdeps; QML modules and plugins are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, libqt6sql6-sqlite, libgl1-mesa-dri")
include(CPack)

# An installation into a scratch folder starts and answers, so that a broken rule shows in the tests.
add_test(NAME install.TheInstalledGameStarts COMMAND ${CMAKE_COMMAND}
    -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
    -P ${CMAKE_CURRENT_LIST_DIR}/install/check_install.cmake)
set_tests_properties(install.TheInstalledGameStarts PROPERTIES LABELS install)
