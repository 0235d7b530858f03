# Run by CPack on the Debian package it has made. Its outer ar archive gives each
# member the mode that the member's temporary file had under the builder's umask;
# they become rw-r--r--, as dpkg-deb writes them, so that no umask reaches the package.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${deb}" end)
    set(header 8) # past the archive's "!<arch>\n"
    while(header LESS end)
        # A member's header: name 16, date 12, owner 6, group 6, mode 8, size 10 and "`\n".
        file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 48 10 size)
        string(STRIP "${size}" size)
        math(EXPR mode "${header} + 40")
        execute_process(COMMAND sh -c [[printf '100644  ' | dd of="$0" bs=1 seek="$1" conv=notrunc status=none]]
                                "${deb}" ${mode} COMMAND_ERROR_IS_FATAL ANY)
        # Members start on even offsets.
        math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
