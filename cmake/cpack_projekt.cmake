# Read by cpack before it makes each package: the .deb needs its maintainer,
# which the packager gives when configuring (QUORVEL_OPIEKUN in
# cmake/pakiety.cmake); without one, no .deb.
if(CPACK_GENERATOR STREQUAL "DEB" AND "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" STREQUAL "")
    message(FATAL_ERROR "The .deb needs a maintainer: configure the build with "
                        "-DQUORVEL_OPIEKUN=\"Name <address>\" (the packager's own), then run cpack again")
endif()
