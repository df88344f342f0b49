# Running built programs when cross-building (see cmake/armhf-toolchain.cmake).
# CMake starts every test whose command is a built program through CMAKE_CROSSCOMPILING_EMULATOR.
# Test scripts that start a built program put $TAVREL_EMULATOR in front of it: every test gets
# that variable in its environment, the emulator command in a cross build and empty otherwise.
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    # qemu-user: the programs it runs get the pidfd shim preloaded (see no_pidfd.c), set in the
    # emulated program's environment only (-E), so the host's own programs never see it.
    set(no_pidfd_dir ${CMAKE_BINARY_DIR}/emulation)
    add_library(tavrel_no_pidfd SHARED ${CMAKE_CURRENT_LIST_DIR}/no_pidfd.c)
    target_link_libraries(tavrel_no_pidfd PRIVATE ${CMAKE_DL_LIBS})
    set_target_properties(tavrel_no_pidfd PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${no_pidfd_dir})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR
         -E LD_PRELOAD=${no_pidfd_dir}/${CMAKE_SHARED_LIBRARY_PREFIX}tavrel_no_pidfd${CMAKE_SHARED_LIBRARY_SUFFIX})
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " TAVREL_EMULATOR)
    # The simulated head unit's tour stretches its timeline by this factor under emulation.
    set(timeline_scale 2)
else()
    set(TAVREL_EMULATOR "")
    set(timeline_scale 1)
endif()

# ctest reads this file with the tests of the top folder; the variables it sets are inherited by
# every test ctest starts, in every folder.
file(WRITE ${CMAKE_BINARY_DIR}/TavrelEmulator.cmake
     "set(ENV{TAVREL_EMULATOR} \"${TAVREL_EMULATOR}\")\nset(ENV{TAVREL_TIMELINE_SCALE} ${timeline_scale})\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TavrelEmulator.cmake)
