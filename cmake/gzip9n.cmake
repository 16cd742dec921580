# A file gzipped -9n: no name and no time inside, so the same text gives the
# same bytes, as Debian asks of its packages' documentation.
#   cmake -DWE=FILE -DWY=FILE.gz -DGZIP=/usr/bin/gzip -P gzip9n.cmake
execute_process(COMMAND ${GZIP} -9nc INPUT_FILE ${WE} OUTPUT_FILE ${WY} COMMAND_ERROR_IS_FATAL ANY)
