# The Debian packages, built by `cpack -G DEB` in a build folder configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both): tavrilo, the programs, and
# python3-tavrilo, the Python module, one per install component. Their dependencies come from
# the binaries (dpkg-shlibdeps); only what they load at run time without linking is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVRILO_MAINTAINER})
# Each package's description opens with its own summary line. CPack puts the common summary
# before a component's description unless the summary is CPack's default, so none is set.
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION
    "U-value calculator for insulating glass units
Tavrilo calculates the centre-of-glazing U-value of insulating glass units of
two to five panes, with low-e coatings and gas fillings of air, argon, krypton,
xenon or SF6, by the published methods JGJ/T 151, EN 673, ISO 15099, NFRC 100,
GB/T 22476 and ISO 10292.

The package contains the window, tavrilo, the command-line calculator,
tavrilo-calc, which also evaluates batches of units in JSON Lines, and the
same calculator as a static browser page in /usr/share/tavrilo/web.")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME tavrilo)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tavrilo.example")
if(TAVRILO_BUILD_UI)
    # Qt loads its platform plugin when the window starts; the Chinese captions need a font.
    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS qt6-qpa-plugins)
    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
endif()

if(TARGET tavrilo_python)
    list(APPEND CPACK_COMPONENTS_ALL python)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tavrilo)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
    set(CPACK_COMPONENT_PYTHON_DESCRIPTION
        "U-value calculator for insulating glass units (Python 3 module)
The module tavrilo evaluates insulating glass units by the published methods
JGJ/T 151, EN 673, ISO 15099, NFRC 100, GB/T 22476 and ISO 10292 from Python,
with the same results as the command-line calculator tavrilo-calc: one unit
in its notation or as a dict, or many at once on several threads.")
    # An extension module is built for one version of Python.
    string(REPLACE "." ";" python_version_parts ${TAVRILO_PYTHON_VERSION})
    list(GET python_version_parts 1 python_minor)
    math(EXPR python_next_minor "${python_minor} + 1")
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
        "python3 (>= ${TAVRILO_PYTHON_VERSION}~), python3 (<< 3.${python_next_minor})")
    # Compiled on installation and cleaned on removal, as Debian's Python policy asks.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/python3-tavrilo.postinst
        ${PROJECT_BINARY_DIR}/python-control/postinst COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/python3-tavrilo.prerm
        ${PROJECT_BINARY_DIR}/python-control/prerm COPYONLY)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
        ${PROJECT_BINARY_DIR}/python-control/postinst ${PROJECT_BINARY_DIR}/python-control/prerm)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
endif()

include(CPack)
