# Installation (`cmake --install`) and the Debian package (`cpack`): the executable,
# its menu entry and its icon in the hicolor theme. The page is inside the executable.
include(GNUInstallDirs)

# The executable's own identity is the one source of the names below: the entry and
# the icon are named by its identifier (the window's Wayland app id), and the window
# class is its product name.
file(READ ${CMAKE_SOURCE_DIR}/host/app_identity.hpp _identity_source)
if(NOT _identity_source MATCHES "appIdentity{\"([^\"]+)\", \"([^\"]+)\", \"([^\"]+)\"}")
  message(FATAL_ERROR "host/app_identity.hpp: cannot read the application identity")
endif()
set(TALLYFOLD_PRODUCT_NAME ${CMAKE_MATCH_1})
set(TALLYFOLD_APP_ID ${CMAKE_MATCH_3})
if(NOT CMAKE_MATCH_2 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The executable says version ${CMAKE_MATCH_2}, the project ${PROJECT_VERSION}")
endif()

# Installing and packing need only the executable, not the tests and benchmarks of
# the whole build: they take what is built (dev/package.sh builds the executable).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS tallyfold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/tallyfold.desktop.in ${CMAKE_BINARY_DIR}/packaging/${TALLYFOLD_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TALLYFOLD_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The window icon's renderings of /logo.svg (size=file pairs from host/), and the
# drawing itself as the scalable one.
get_directory_property(_icon_renderings DIRECTORY host DEFINITION TALLYFOLD_ICON_ARGUMENTS)
foreach(rendering IN LISTS _icon_renderings)
  string(REPLACE "=" ";" rendering ${rendering})
  list(GET rendering 0 size)
  list(GET rendering 1 png)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TALLYFOLD_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/page/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TALLYFOLD_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyfold)
set(CPACK_PACKAGE_VENDOR Vormelt)
set(CPACK_PACKAGE_CONTACT Vormelt)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline finance utilities for Chinese bookkeeping")
set(CPACK_PACKAGE_DESCRIPTION "\
RMB amounts in financial uppercase and back, cheque dates, amount formatting,
VAT price-tax separation, salary income tax, interest, loans, depreciation,
allocation, workday and due-date arithmetic over the statutory holidays, a
Gregorian and lunar calendar, and ID and bank card checks. Simplified Chinese
and English; nothing leaves the machine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the packages of the libraries the executable links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The page speaks Chinese and draws its navigation icons with emoji and symbols.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji, fonts-symbola")
include(CPack)

add_test(NAME install COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/test/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
add_test(NAME package COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/test/package_test.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR})
