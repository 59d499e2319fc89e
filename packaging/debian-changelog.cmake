# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack before it builds the Debian package: the package's changelog, signed by its
# maintainer (packaging/cpack.cmake) and compressed reproducibly (no name or time in the gzip
# header), as Debian wants it.
file(READ "${CPACK_ZELMORA_CHANGELOG}" changelog)
string(REPLACE "@MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog "${changelog}")
set(doc "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/zelmora")
file(WRITE "${doc}/changelog" "${changelog}")
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
