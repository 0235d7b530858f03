# Run by CPack on the staged tree, last before it is packed: the builder's umask
# and clock leave no trace in the package. Folders and programs get rwxr-xr-x,
# other files rw-r--r--, and everything the date of SOURCE_DATE_EPOCH.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
execute_process(COMMAND chmod -R u+rwX,go=rX "${staged}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${staged}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
