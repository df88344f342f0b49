# Cross-building for the head unit: 32-bit ARM Linux (arm-linux-gnueabihf), with Debian's cross
# compiler and the armhf libraries of Debian's multiarch. Built programs run through qemu-user.
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# Every test (add_test with a built program) starts through the emulator; scripts get it from
# the ctest property TAVREL_EMULATOR set in tests/CMakeLists.txt. "-L /" finds the armhf loader
# and libraries where multiarch installed them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static -L /)

# Multiarch puts armhf libraries beside the amd64 ones under /usr, so the root stays "/" and only
# the library folders differ; the build tools (moc, rcc, lrelease) are the amd64 ones.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
