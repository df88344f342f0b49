// Fixture of the tests that drive the controller linked into the test program. The controller
// is a singleton, made once per process; each suite gets a temporary root of its own, in
// which the controller's fixed paths lie while the suite runs. What the controller and its
// feature libraries read at construction (the language, the saved city list) comes from the
// root of the first suite only: a suite that needs its own start state writes it before the
// first instance() of the process, or rebuilds the feature library it tests.
#pragma once

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "NifTestSupport.h"
#include "TestSupport.h"

namespace tavreltest {

class ControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = new TempRoot;
        s_control = CMultileton<CTavrelControl>::instance();
    }

    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    static inline TempRoot *s_root = nullptr;
    static inline CTavrelControl *s_control = nullptr;
};

} // namespace tavreltest
