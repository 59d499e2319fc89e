# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it runs: the Debian package's maintainer is whoever builds it, named as
# Debian's own packaging tools take it, by DEBFULLNAME and DEBEMAIL (or NAME and EMAIL). The
# project has no address of its own to put there.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(name "$ENV{DEBFULLNAME}")
  if(name STREQUAL "")
    set(name "$ENV{NAME}")
  endif()
  set(address "$ENV{DEBEMAIL}")
  if(address STREQUAL "")
    set(address "$ENV{EMAIL}")
  endif()
  # DEBEMAIL may hold the name too, as "Name <address>".
  if(address MATCHES "^(.+) <(.+)>$")
    set(name "${CMAKE_MATCH_1}")
    set(address "${CMAKE_MATCH_2}")
  endif()
  if(name STREQUAL "" OR address STREQUAL "")
    message(FATAL_ERROR "the package needs a maintainer: set DEBFULLNAME to your name and DEBEMAIL to your mail address")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${name} <${address}>")
endif()
