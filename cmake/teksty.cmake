# The texts' catalogue, teksty/pl.po, made at build time into the header every
# program's texts come from (katalog_tekstow.h) and the page's module of its
# own words (katalog_strony.mjs, bundled into the page's script): msgfmt
# --check first, so that a broken entry or header stops the build, then
# teksty/katalog.py, which stops it on a text without its Polish or its name.
# Nothing of it is loaded at run time.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
    message(FATAL_ERROR "msgfmt not found: the texts' catalogue is checked by GNU gettext (scripts/install-deps.sh installs it)")
endif()

# katalog.py reads the catalogue with polib: Debian's python3 has it from
# python3-polib, which another python on the PATH (pyenv, a venv) may lack.
find_package(Python3 COMPONENTS Interpreter)
set(PYTHON_KATALOGU "")
foreach(python IN ITEMS /usr/bin/python3 ${Python3_EXECUTABLE})
    if(NOT PYTHON_KATALOGU AND EXISTS ${python})
        execute_process(COMMAND ${python} -c "import polib" RESULT_VARIABLE bez_polib OUTPUT_QUIET ERROR_QUIET)
        if(bez_polib EQUAL 0)
            set(PYTHON_KATALOGU ${python})
        endif()
    endif()
endforeach()
if(NOT PYTHON_KATALOGU)
    message(FATAL_ERROR "No python3 with polib: the texts' catalogue is read with it (python3-polib; scripts/install-deps.sh installs it)")
endif()

set(KATALOG_PO ${PROJECT_SOURCE_DIR}/teksty/pl.po)
set(KATALOG_PY ${PROJECT_SOURCE_DIR}/teksty/katalog.py)
set(KATALOG_DIR ${PROJECT_BINARY_DIR}/katalog)
file(MAKE_DIRECTORY ${KATALOG_DIR})
add_custom_command(
    OUTPUT ${KATALOG_DIR}/katalog_tekstow.h ${KATALOG_DIR}/katalog_strony.mjs ${KATALOG_DIR}/pl.mo
    COMMAND ${MSGFMT} --check --statistics -o ${KATALOG_DIR}/pl.mo ${KATALOG_PO}
    COMMAND ${PYTHON_KATALOGU} ${KATALOG_PY} --po ${KATALOG_PO} --cpp ${KATALOG_DIR}/katalog_tekstow.h
            --js ${KATALOG_DIR}/katalog_strony.mjs
    DEPENDS ${KATALOG_PO} ${KATALOG_PY}
    COMMENT "Checking the texts' catalogue and making its tables")
add_custom_target(katalog_tekstow DEPENDS ${KATALOG_DIR}/katalog_tekstow.h ${KATALOG_DIR}/katalog_strony.mjs)
